#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "kit/ole/ControlHost.h"

namespace gorq {

// The product's instance browser control, driven by dispid. A call that the control refuses, or answers with
// something unusable, gives false, nothing or the empty text.
class CQuorbel {
public:
    static constexpr DISPID kHelpEvent = 9;         // (context)
    static constexpr DISPID kFilterFileEvent = 11;  // (true to open, false to save)

    // The Boolean properties, by dispid.
    enum class Flag : DISPID { FilterActive = 1, ShowMetaInfo = 3, ShowTypeInfo = 4, ShowValInfo = 5 };

    // Means something to the control only.
    using Item = kit::Variant;
    using Items = std::vector<Item>;

    bool Host(HWND placeholder, kit::EventHandler onEvent);
    const kit::Window& Window() const { return host_; }

    void SetStoreHandle(std::intptr_t handle) const;
    bool SetConfigurationFile(const std::wstring& file) const;
    void SetCaption(const std::wstring& caption) const;

    // Nothing when they cannot be counted; an item that cannot be read is left out.
    std::optional<Items> GetSelectedItems() const;
    std::optional<Items> GetMarkedItems() const;
    void DeselectItem(const Item& item) const;
    void UnmarkItem(const Item& item) const;
    std::wstring GetItemText(const Item& item) const;
    // The key of the item's instance.
    std::optional<std::intptr_t> GetItemId(const Item& item) const;

    bool GetFlag(Flag flag) const;
    void SetFlag(Flag flag, bool value) const;
    std::wstring GetProperties() const;
    void SetProperties(const std::wstring& properties) const;
    std::wstring GetFilterFileName() const;
    void SetFilterFileName(const std::wstring& file) const;
    std::wstring GetOpenBranches() const;
    void SetOpenBranches(const std::wstring& branches) const;
    std::wstring GetFirstVisible() const;
    void SetFirstVisible(const std::wstring& item) const;

private:
    template <class... Arguments>
    bool Call(DISPID method, const Arguments&... arguments) const;
    template <class Value, class... Arguments>
    std::optional<Value> Ask(DISPID method, const Arguments&... arguments) const;
    std::optional<Items> GetItems(DISPID getCount, DISPID getItem) const;

    kit::ControlHost host_;
};

}  // namespace gorq
