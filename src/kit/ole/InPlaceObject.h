#pragma once

#include "kit/ole/EmbeddedObject.h"
#include "kit/ui/Window.h"

namespace kit {

// The second layer of OleControl: activation, and the window that exists while the object is active.
// That window holds one child, the content, which fills it and receives its focus.
class InPlaceObject : public ComExtension<EmbeddedObject, IOleInPlaceObject, IOleInPlaceActiveObject> {
public:
    STDMETHODIMP DoVerb(LONG verb, LPMSG message, IOleClientSite* site, LONG index, HWND parent,
                        LPCRECT position) override;

    STDMETHODIMP GetWindow(HWND* window) override;
    STDMETHODIMP ContextSensitiveHelp(BOOL) override { return E_NOTIMPL; }

    STDMETHODIMP InPlaceDeactivate() override;
    STDMETHODIMP UIDeactivate() override;
    STDMETHODIMP SetObjectRects(LPCRECT position, LPCRECT clip) override;
    STDMETHODIMP ReactivateAndUndo() override { return INPLACE_E_NOTUNDOABLE; }

    // Offers the message to PreTranslateMessage of the content's windows, then to the site.
    STDMETHODIMP TranslateAccelerator(LPMSG message) override;
    STDMETHODIMP OnFrameWindowActivate(BOOL) override { return S_OK; }
    STDMETHODIMP OnDocWindowActivate(BOOL) override { return S_OK; }
    STDMETHODIMP ResizeBorder(LPCRECT, IOleInPlaceUIWindow*, BOOL) override { return S_OK; }
    STDMETHODIMP EnableModeless(BOOL) override { return S_OK; }

protected:
    explicit InPlaceObject(const ComClass& description);

    // Creates the content as a child of `parent`; called for each new window of the control. A kit::Window
    // made here keeps the control alive while it handles a message. The content is destroyed with the
    // control's window, at the latest before the control's destructor runs.
    // No window in it may have WS_EX_CONTROLPARENT unless `parent` is given that style too: the dialog
    // manager of Windows would walk out of the control, never find its way back in, and loop forever.
    virtual void CreateContent(HWND parent, const RECT& bounds) = 0;
    virtual HRESULT ShowProperties(HWND parent) = 0;

    // Null while the control has no window.
    HWND ControlWindow() const { return window_.Handle(); }

    void Deactivate() override;
    void OnFinalRelease() override;

private:
    class Frame final : public Window {
    public:
        explicit Frame(InPlaceObject& owner) : owner_(owner) {}

    private:
        LRESULT HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) override;
        bool OnCreate() override;
        void OnSize(int width, int height) override;
        void OnSetFocus() override;
        HWND Content() const { return ::GetWindow(Handle(), GW_CHILD); }

        InPlaceObject& owner_;
    };

    HRESULT ActivateInPlace();
    HRESULT ActivateUi();
    void DeactivateUi();
    void SetActiveObject(IOleInPlaceActiveObject* object);
    void TellSiteOfFocus(bool focused);

    Frame window_;
    ComPtr<IOleInPlaceSite> activeSite_;  // Set while the object is active in place.
    ComPtr<IOleInPlaceFrame> frame_;
    ComPtr<IOleInPlaceUIWindow> document_;
    bool uiActive_ = false;
};

}  // namespace kit
