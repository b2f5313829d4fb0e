#include "browser/lists/CSearchList.h"

#include "browser/filter/ResourceIds.h"
#include "browser/lists/ResourceIds.h"
#include "browser/model/BrowserModel.h"
#include "data/config/ITNBConfig.h"
#include "kit/ui/Module.h"

namespace gorq {

// Without a caption of its own the list is named as its tab is.
void CSearchList::UpdateCaption(bool filterActive) {
    const std::wstring caption = GetCaption();
    SetHeading(0, (filterActive ? kit::LoadText(IDS_FILTER_PREFIX) : L"") +
                      (caption.empty() ? kit::LoadText(IDS_SEARCH_RESULTS) : caption));
}

std::wstring CSearchList::GetCaption() const {
    return Model().GetConfig().GetSearchListCaption();
}

}  // namespace gorq
