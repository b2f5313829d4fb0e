/*
 * Answers a control's questions about its surroundings: ambient properties through Invoke, window
 * and frame through GetWindow and GetWindowContext. The font is converted once, at construction,
 * while the bounds are read afresh on each call. After Detach the window methods fail, but ambient
 * properties are still answered.
 */
#include "kit/ole/ControlSite.h"

#include <olectl.h>

#include <cstdlib>

#include "kit/ole/Variant.h"
#include "kit/ui/Handles.h"

namespace kit {
namespace {

// A COM caller may look at an out-pointer even after a failure, so it is nulled before the code is
// returned.
template <class Interface>
HRESULT GiveNothing(Interface** object, HRESULT code) {
    if (!object) return E_POINTER;
    *object = nullptr;
    return code;
}

ComPtr<IDispatch> MakeOleFont(HFONT font) {
    constexpr int kCurrencyUnitsPerInch = 72 * 10000;  // The size is in points, as a currency value.
    LOGFONTW logical = {};
    if (!font || !GetObjectW(font, sizeof logical, &logical)) return nullptr;

    FONTDESC description = {};
    description.cbSizeofstruct = sizeof description;
    // Only borrowed: `logical` has to live until OleCreateFontIndirect has run.
    description.lpstrName = logical.lfFaceName;
    // The height is in pixels and may be negative, hence the abs. At 96 dpi, -16 gives 16 * 720000
    // / 96 = 120000, which is 12 points in currency units of 1/10000.
    description.cySize.int64 = MulDiv(std::abs(logical.lfHeight), kCurrencyUnitsPerInch,
                                      GetDeviceCaps(ClientDc(nullptr).Get(), LOGPIXELSY));
    description.sWeight = static_cast<SHORT>(logical.lfWeight);
    description.sCharset = logical.lfCharSet;
    description.fItalic = logical.lfItalic;
    ComPtr<IDispatch> oleFont;
    // On failure the pointer stays null, and Invoke then reports the font as a missing property.
    OleCreateFontIndirect(&description, IID_IFontDisp, reinterpret_cast<void**>(oleFont.GetAddressOf()));
    return oleFont;
}

}  // namespace

ControlSite::ControlSite(HWND window, HFONT font) : window_(window), font_(MakeOleFont(font)) {}

void ControlSite::Detach() {
    window_ = nullptr;
}

RECT ControlSite::Bounds() const {
    RECT bounds = {};
    GetClientRect(window_, &bounds);
    return bounds;
}

STDMETHODIMP ControlSite::Invoke(DISPID property, REFIID, LCID, WORD, DISPPARAMS*, VARIANT* result,
                                 EXCEPINFO*, UINT*) {
    if (!result) return E_POINTER;
    switch (property) {
        // User mode means that the control is being used and not designed, so the grab handles and
        // hatching of a design surface are refused below.
        case DISPID_AMBIENT_USERMODE:
            *result = Variant(true).Detach();
            return S_OK;
        case DISPID_AMBIENT_SHOWGRABHANDLES:
        case DISPID_AMBIENT_SHOWHATCHING:
            *result = Variant(false).Detach();
            return S_OK;
        case DISPID_AMBIENT_FONT:
            if (!font_) return DISP_E_MEMBERNOTFOUND;
            *result = Variant(font_.Get()).Detach();
            return S_OK;
        default:
            return DISP_E_MEMBERNOTFOUND;
    }
}

STDMETHODIMP ControlSite::GetMoniker(DWORD, DWORD, IMoniker** moniker) {
    return GiveNothing(moniker, E_NOTIMPL);
}

STDMETHODIMP ControlSite::GetContainer(IOleContainer** container) {
    return GiveNothing(container, E_NOINTERFACE);
}

STDMETHODIMP ControlSite::GetExtendedControl(IDispatch** control) {
    return GiveNothing(control, E_NOTIMPL);
}

STDMETHODIMP ControlSite::GetWindow(HWND* window) {
    if (!window) return E_POINTER;
    *window = window_;
    return window_ ? S_OK : E_FAIL;
}

STDMETHODIMP ControlSite::GetWindowContext(IOleInPlaceFrame** frame, IOleInPlaceUIWindow** document,
                                           RECT* position, RECT* clip, OLEINPLACEFRAMEINFO* frameInfo) {
    if (!frame || !document || !position || !clip || !frameInfo) return E_POINTER;
    *document = nullptr;
    // After Detach there is no window to describe, so the frame pointer is nulled as well.
    if (!window_) return GiveNothing(frame, E_UNEXPECTED);
    *frame = this;
    // The site is its own frame. The caller will release the pointer, so it needs a reference of
    // its own.
    AddRef();
    *position = *clip = Bounds();
    frameInfo->fMDIApp = FALSE;
    // The frame window is the top-level window around the host, not the host itself.
    frameInfo->hwndFrame = GetAncestor(window_, GA_ROOT);
    frameInfo->haccel = nullptr;
    frameInfo->cAccelEntries = 0;
    return S_OK;
}

}  // namespace kit
