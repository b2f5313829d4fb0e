#pragma once

#include <GorqLib.h>

#include <string>

#include "browser/lists/CPropertyList.h"
#include "browser/lists/IInfoWndContainer.h"
#include "controls/CGORQApp.h"
#include "kit/ole/OleControl.h"
#include "kit/ui/ImageList.h"

namespace gorq {

// The Property List control: the browser's property list on its own, for any element that a host binds to
// it. The control is the list's container and turns its requests into events.
class CPropertyListCtrl final : public kit::AutomationControl<IORQPropertyList>, private IInfoWndContainer {
public:
    static const kit::ComClass& Class();
    CPropertyListCtrl();

    STDMETHODIMP AboutBox() override;
    STDMETHODIMP get_Font(IFontDisp** font) override;
    STDMETHODIMP put_Font(IFontDisp* font) override;
    STDMETHODIMP get_Instance(IUnknown** instance) override;
    STDMETHODIMP put_Instance(IUnknown* instance) override;
    STDMETHODIMP Refresh() override;

private:
    const kit::DispatchTable& Members() const override;
    void CreateContent(HWND parent, const RECT& bounds) override;
    void DoPropExchange(kit::PropertyExchange& exchange) override;
    void OnFontChanged(HFONT font) override { list_.SetFont(font); }

    void OnHelp(unsigned context) override;
    bool OnContextMenu(CMenuPointsCore& points, const std::wstring& attribute) override;
    void OnMenuPointSelected(CMenuPointCore& point, const std::wstring& attribute) override;

    void ShowAboutBox();
    // Anything but an element empties the list.
    void SetInstance(const kit::ComPtr<IUnknown>& instance);

    CoreLease core_;
    kit::ImageList images_;
    CPropertyList list_;
};

}  // namespace gorq
