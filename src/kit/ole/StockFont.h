#pragma once

#include <windows.h>

#include <ocidl.h>

#include <functional>

#include "kit/ole/ComPtr.h"
#include "kit/ui/Handles.h"

namespace kit {

// A control's Font property: an OLE font object of its own, and a GDI font that follows it.
class StockFont {
public:
    // `changed` receives the GDI font after every change; it stays valid until the next call has returned.
    explicit StockFont(std::function<void(HFONT)> changed);
    ~StockFont();
    StockFont(const StockFont&) = delete;
    StockFont& operator=(const StockFont&) = delete;

    // Until one is set, the platform's font for controls. Changing the object changes the property.
    ComPtr<IFontDisp> Get();
    // Takes a copy of `font`; null brings the first font back.
    void Set(IFontDisp* font);
    // Stops following the font object, which others may still hold.
    void Disconnect();

private:
    class Listener;

    void Follow(const ComPtr<IFont>& font);
    void Realize();

    std::function<void(HFONT)> changed_;
    ComPtr<IFont> font_;
    ComPtr<IConnectionPoint> changes_;
    DWORD cookie_ = 0;
    UniqueFont handle_;
};

}  // namespace kit
