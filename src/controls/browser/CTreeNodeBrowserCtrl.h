/*
 * Declares the control a host creates, which ties together the COM interface, the browser behind
 * adapter_ and the sub-objects handed out for trees, lists and element collections. Calls from the
 * host go through the adapter to the browser, and the sub-objects find the same browser through
 * link_. The order of the data members is part of the design, since they are built from top to
 * bottom and destroyed in reverse.
 */
#pragma once

#include <GorqLib.h>

#include <memory>

#include "controls/browser/CBrowseTreeIntEx.h"
#include "controls/browser/CViewConnectTNBInt.h"
#include "controls/browser/OwnerEvents.h"
#include "kit/ole/OleControl.h"

namespace gorq {

// The Tree Node Browser control: a thin COM shell around the browser, which lives as long as the control
// does, with or without a window.
class CTreeNodeBrowserCtrl final : public kit::AutomationControl<IORQTreeNodeBrowser> {
public:
    static const kit::ComClass& Class();
    CTreeNodeBrowserCtrl();

    STDMETHODIMP AboutBox() override;
    STDMETHODIMP OpenStore(IUnknown* store, BSTR configFileName) override;
    STDMETHODIMP RefreshAll() override;
    STDMETHODIMP FilterDialog() override;

    STDMETHODIMP get_Store(IUnknown** value) override;
    STDMETHODIMP get_ConfigFileName(BSTR* value) override;
    STDMETHODIMP put_ConfigFileName(BSTR value) override;
    STDMETHODIMP get_BrowseTree(ITNBBrowseTree** value) override;
    STDMETHODIMP get_AttributeList(ITNBAttributeList** value) override;
    STDMETHODIMP get_SearchList(ITNBAttributeList** value) override;
    STDMETHODIMP get_SelectedElements(ITNBElements** value) override;
    STDMETHODIMP get_MarkedElements(ITNBElements** value) override;
    STDMETHODIMP get_EnableDragDrop(long* value) override;
    STDMETHODIMP put_EnableDragDrop(long value) override;
    STDMETHODIMP get_EnableContextMenu(long* value) override;
    STDMETHODIMP put_EnableContextMenu(long value) override;
    STDMETHODIMP get_EnableMultipleSelection(long* value) override;
    STDMETHODIMP put_EnableMultipleSelection(long value) override;
    STDMETHODIMP get_ShowAttributeList(long* value) override;
    STDMETHODIMP put_ShowAttributeList(long value) override;
    STDMETHODIMP get_ShowSearchList(long* value) override;
    STDMETHODIMP put_ShowSearchList(long value) override;
    STDMETHODIMP get_ShowPropertyList(long* value) override;
    STDMETHODIMP put_ShowPropertyList(long value) override;
    STDMETHODIMP get_SelectType(IUnknown** value) override;
    STDMETHODIMP put_SelectType(IUnknown* value) override;
    STDMETHODIMP get_MarkType(IUnknown** value) override;
    STDMETHODIMP put_MarkType(IUnknown* value) override;
    STDMETHODIMP get_UserSettings(BSTR* value) override;
    STDMETHODIMP put_UserSettings(BSTR value) override;
    STDMETHODIMP get_FilterFileName(BSTR* value) override;
    STDMETHODIMP put_FilterFileName(BSTR value) override;
    STDMETHODIMP get_FilterActive(long* value) override;
    STDMETHODIMP put_FilterActive(long value) override;
    STDMETHODIMP get_Font(IFontDisp** value) override;
    STDMETHODIMP put_Font(IFontDisp* value) override;

private:
    // owner_ is built with a reference to this control, and the friendship lets it use what is not
    // public here.
    friend class OwnerEvents;

    const kit::DispatchTable& Members() const override;
    void CreateContent(HWND parent, const RECT& bounds) override;
    void OnFontChanged(HFONT font) override;
    // Saves and loads with the same sequence of calls, so a change to it alters the stored form.
    void DoPropExchange(kit::PropertyExchange& exchange) override;
    void OnFinalRelease() override;

    // The browser belongs to the adapter, so there is no second pointer to keep in step.
    CViewConnect& Browser() { return adapter_.Browser(); }

    // Must stay ahead of adapter_, which is built from it and is destroyed before it.
    OwnerEvents owner_;
    CViewConnectTNBInt adapter_;
    // Holds the address of adapter_, so it is declared after it. The sub-objects get it as a weak
    // pointer; resetting it in OnFinalRelease makes their links expire even if a host keeps the
    // objects.
    std::shared_ptr<const ControlLink> link_;
    // Kept by its class, unlike the members below, because DoPropExchange is called on it and is
    // not a COM method.
    kit::ComPtr<CBrowseTreeIntEx> browseTree_;
    kit::ComPtr<ITNBAttributeList> attributeList_;
    kit::ComPtr<ITNBAttributeList> searchList_;
    kit::ComPtr<ITNBElements> selectedElements_;
    kit::ComPtr<ITNBElements> markedElements_;
};

}  // namespace gorq
