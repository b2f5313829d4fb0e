/*
 * Stands in for a whole container towards one hosted control. ComExtension adds the OLE interfaces
 * to the dispatch object below, so a control can get from one to another through QueryInterface.
 * Many answers are fixed: S_OK acknowledges a notice that needs no action, and E_NOTIMPL refuses a
 * service. The others depend on window_, which Detach clears, or on font_, which is set at
 * construction.
 */
#pragma once

#include "kit/ole/DispatchReceiver.h"

namespace kit {

// What a control sees of the ControlHost around it: client site, in-place site, frame and ambient properties.
// The control always fills the host's window, and gets neither menus nor border space.
class ControlSite final : public ComExtension<DispatchReceiver, IOleClientSite, IOleInPlaceSite,
                                              IOleInPlaceFrame, IOleControlSite> {
public:
    // `font` is the ambient font, and may be null.
    ControlSite(HWND window, HFONT font);

    // The window is gone. A control that keeps the site gets failures from now on.
    void Detach();
    // In client coordinates, so left and top are 0; empty after Detach.
    RECT Bounds() const;

    // IDispatch
    STDMETHODIMP Invoke(DISPID property, REFIID, LCID, WORD, DISPPARAMS*, VARIANT* result, EXCEPINFO*,
                        UINT*) override;

    // IOleClientSite
    STDMETHODIMP SaveObject() override { return E_NOTIMPL; }
    STDMETHODIMP GetMoniker(DWORD, DWORD, IMoniker** moniker) override;
    // There is no container object, so a control cannot reach its neighbours through the site.
    STDMETHODIMP GetContainer(IOleContainer** container) override;
    STDMETHODIMP ShowObject() override { return S_OK; }
    STDMETHODIMP OnShowWindow(BOOL) override { return S_OK; }
    // The control's size follows the host's window, so a request for another layout is refused.
    STDMETHODIMP RequestNewObjectLayout() override { return E_NOTIMPL; }

    // IOleWindow
    STDMETHODIMP GetWindow(HWND* window) override;
    STDMETHODIMP ContextSensitiveHelp(BOOL) override { return E_NOTIMPL; }

    // IOleInPlaceSite
    STDMETHODIMP CanInPlaceActivate() override { return window_ ? S_OK : S_FALSE; }
    // The site keeps no activation state, so this and the related notices are merely acknowledged.
    STDMETHODIMP OnInPlaceActivate() override { return S_OK; }
    STDMETHODIMP OnUIActivate() override { return S_OK; }
    STDMETHODIMP GetWindowContext(IOleInPlaceFrame** frame, IOleInPlaceUIWindow** document, RECT* position,
                                  RECT* clip, OLEINPLACEFRAMEINFO* frameInfo) override;
    STDMETHODIMP Scroll(SIZE) override { return E_NOTIMPL; }
    STDMETHODIMP OnUIDeactivate(BOOL) override { return S_OK; }
    STDMETHODIMP OnInPlaceDeactivate() override { return S_OK; }
    STDMETHODIMP DiscardUndoState() override { return S_OK; }
    STDMETHODIMP DeactivateAndUndo() override { return E_NOTIMPL; }
    // Accepted without a call to SetObjectRects, so the control keeps the rectangles that the host
    // last gave it.
    STDMETHODIMP OnPosRectChange(const RECT*) override { return S_OK; }

    // IOleInPlaceFrame
    STDMETHODIMP GetBorder(RECT*) override { return INPLACE_E_NOTOOLSPACE; }
    STDMETHODIMP RequestBorderSpace(LPCBORDERWIDTHS) override { return INPLACE_E_NOTOOLSPACE; }
    // Succeeds although no space is granted, since a control without tools may call it just to say
    // so.
    STDMETHODIMP SetBorderSpace(LPCBORDERWIDTHS) override { return S_OK; }
    // The pointer is not kept: ControlHost asks the control itself for its active object whenever
    // a key message comes.
    STDMETHODIMP SetActiveObject(IOleInPlaceActiveObject*, LPCOLESTR) override { return S_OK; }
    STDMETHODIMP InsertMenus(HMENU, LPOLEMENUGROUPWIDTHS) override { return E_NOTIMPL; }
    // InsertMenus refuses, so no shared menu exists to be shown here.
    STDMETHODIMP SetMenu(HMENU, HOLEMENU, HWND) override { return S_OK; }
    STDMETHODIMP RemoveMenus(HMENU) override { return E_NOTIMPL; }
    STDMETHODIMP SetStatusText(LPCOLESTR) override { return S_OK; }
    STDMETHODIMP EnableModeless(BOOL) override { return S_OK; }
    // The frame has no accelerators, in keeping with the empty table from GetWindowContext;
    // S_FALSE says that the key was not used.
    STDMETHODIMP TranslateAccelerator(MSG*, WORD) override { return S_FALSE; }

    // IOleControlSite
    STDMETHODIMP OnControlInfoChanged() override { return S_OK; }
    // No lock is recorded; ControlHost::Close deactivates the control regardless.
    STDMETHODIMP LockInPlaceActive(BOOL) override { return S_OK; }
    STDMETHODIMP GetExtendedControl(IDispatch** control) override;
    STDMETHODIMP TransformCoords(POINTL*, POINTF*, DWORD) override { return E_NOTIMPL; }
    // A separate overload from the frame's: the last parameter is a DWORD here and a WORD there,
    // and each overrides its own interface.
    STDMETHODIMP TranslateAccelerator(MSG*, DWORD) override { return S_FALSE; }
    STDMETHODIMP OnFocus(BOOL) override { return S_OK; }
    STDMETHODIMP ShowPropertyFrame() override { return E_NOTIMPL; }

private:
    // Belongs to the host; null once Detach has run.
    HWND window_;
    // Null when there was no font or it could not be converted.
    ComPtr<IDispatch> font_;
};

}  // namespace kit
