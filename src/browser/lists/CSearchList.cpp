#include "browser/lists/CSearchList.h"

#include "browser/filter/ResourceIds.h"
#include "browser/lists/ResourceIds.h"
#include "browser/model/BrowserModel.h"
#include "data/config/ITNBConfig.h"
#include "kit/ui/Module.h"

namespace gorq {

void CSearchList::UpdateCaption(bool filterActive) {
    SetHeading(0,
               (filterActive ? kit::LoadText(IDS_FILTER_PREFIX) : L"") + kit::LoadText(IDS_SEARCH_RESULTS));
}

std::wstring CSearchList::GetCaption() const {
    return Model().GetConfig().GetSearchListCaption();
}

}  // namespace gorq
