#pragma once

#include <windows.h>

#include "browser/filter/DialogImages.h"

namespace gorq {

// What filters and searches need of the browser window.
class IFilterHost {
public:
    // Null while there is no window.
    virtual HWND GetDialogParent() const = 0;
    virtual DialogImages GetDialogImages() const = 0;
    // The filter was switched, which the trees' caption shows.
    virtual void RefreshCaption() = 0;
    // Brings the search results to the front.
    virtual void ShowSearchResults() = 0;

protected:
    ~IFilterHost() = default;
};

}  // namespace gorq
