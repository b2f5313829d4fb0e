#pragma once

#include <GorqLib.h>

#include <string>

#include "kit/ole/ControlHost.h"
#include "kit/ole/OleControl.h"

namespace standins {

// The instance browser control, as a shell around gorq's own Tree Node Browser control, which lives as long
// as the shell's window. An item is the key of an instance. Methods give 0, or throw.
class InstanceBrowser final : public kit::AutomationControl<> {
public:
    static const kit::ComClass& Class();
    InstanceBrowser();

private:
    using Collection = HRESULT (IORQTreeNodeBrowser::*)(ITNBElements**);
    template <class Interface>
    using FlagGetter = HRESULT (Interface::*)(long*);
    template <class Interface>
    using FlagSetter = HRESULT (Interface::*)(long);

    const kit::DispatchTable& Members() const override;
    static kit::DispatchMember TreeFlag(DISPID id, const wchar_t* name, FlagGetter<ITNBBrowseTree> get,
                                        FlagSetter<ITNBBrowseTree> put);
    void CreateContent(HWND parent, const RECT& bounds) override;
    void OnBrowserEvent(DISPID event, const kit::EventArguments& arguments);

    kit::ComPtr<IORQTreeNodeBrowser> Browser() const;
    kit::ComPtr<ITNBBrowseTree> Tree() const;
    std::wstring UserSettings() const;
    long Apply(const std::wstring& userSettings) const;

    long SetStoreHandle(long long handle, bool refresh);
    long SetConfigurationFile(const std::wstring& file, bool refresh) const;
    long SetCaption(const std::wstring& caption) const;

    template <Collection Which>
    kit::ComPtr<ITNBElements> Elements() const;
    template <Collection Which>
    long GetCount(kit::VariantRef count) const;
    template <Collection Which>
    long GetItem(long index, kit::VariantRef item) const;
    template <Collection Which>
    long RemoveItem(long long item) const;
    long GetItemText(long long item, kit::VariantRef text) const;
    long GetItemId(long long item, kit::VariantRef id) const;

    bool IsFilterActive() const;
    void SetFilterActive(bool active) const;
    long GetFilterFileName(kit::VariantRef file) const;
    long SetFilterFileName(const std::wstring& file) const;
    long GetProperties(kit::VariantRef text) const;
    long SetProperties(const std::wstring& text, bool refresh) const;
    long GetOpenBranches(kit::VariantRef text, const std::wstring& options) const;
    long GetFirstVisible(kit::VariantRef text, const std::wstring& options) const;
    long SetOpenBranches(const std::wstring& text, const std::wstring& options) const;
    long SetFirstVisible(const std::wstring& text, const std::wstring& options) const;

    kit::ControlHost host_;
    kit::ComPtr<IUnknown> store_;
};

}  // namespace standins
