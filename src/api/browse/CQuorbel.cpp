#include "api/browse/CQuorbel.h"

#include <type_traits>
#include <utility>

#include "kit/ole/ComError.h"

namespace gorq {
namespace {

constexpr CLSID kClass = {0xDAA4DFC5, 0x10BC, 0x11D2, {0x9A, 0xE6, 0x00, 0x80, 0x48, 0xD9, 0x90, 0x10}};

enum Method : DISPID {
    kSetConfigurationFile = 8,
    kSetStoreHandle = 12,
    kGetSelectedCount = 18,
    kGetSelectedItem = 19,
    kDeselectItem = 26,
    kGetItemText = 28,
    kGetMarkedCount = 30,
    kGetMarkedItem = 31,
    kUnmarkItem = 33,
    kGetItemId = 35,
    kSetCaption = 36,
    kGetProperties = 41,
    kSetProperties = 42,
    kSetFilterFileName = 45,
    kGetFilterFileName = 46,
    kGetOpenBranches = 47,
    kSetOpenBranches = 48,
    kSetFirstVisible = 50,
    kGetFirstVisible = 51,
};

// Stands in an argument list for the VARIANT that receives the answer.
struct Answer {};

template <class Argument>
kit::Variant AsArgument(const Argument& argument, VARIANT* answer) {
    if constexpr (std::is_same_v<Argument, Answer>) {
        return kit::Variant::Reference(VT_VARIANT, answer);
    } else {
        return kit::Variant(argument);
    }
}

}  // namespace

// Every method gives 0 when it succeeds.
template <class... Arguments>
bool CQuorbel::Call(DISPID method, const Arguments&... arguments) const {
    long result = -1;
    kit::ComBoundary([&] { result = kit::ValueOf<long>(host_.Caller().Call(method, arguments...)); });
    return result == 0;
}

template <class Value, class... Arguments>
std::optional<Value> CQuorbel::Ask(DISPID method, const Arguments&... arguments) const {
    kit::Variant answer;
    std::optional<Value> value;
    if (Call(method, AsArgument(arguments, &answer)...)) {
        kit::ComBoundary([&] { value = kit::ValueOf<Value>(answer); });
    }
    return value;
}

bool CQuorbel::Host(HWND placeholder, kit::EventHandler onEvent) {
    return host_.Host(placeholder, kClass, std::move(onEvent));
}

void CQuorbel::SetStoreHandle(std::intptr_t handle) const {
    Call(kSetStoreHandle, handle, false);
}

bool CQuorbel::SetConfigurationFile(const std::wstring& file) const {
    return Call(kSetConfigurationFile, file, true);
}

void CQuorbel::SetCaption(const std::wstring& caption) const {
    Call(kSetCaption, caption);
}

std::optional<CQuorbel::Items> CQuorbel::GetItems(DISPID getCount, DISPID getItem) const {
    const auto count = Ask<long>(getCount, Answer{});
    if (!count) return std::nullopt;
    Items items;
    for (long index = 0; index < *count; ++index) {
        if (auto item = Ask<Item>(getItem, index + 1, Answer{})) items.push_back(std::move(*item));
    }
    return items;
}

std::optional<CQuorbel::Items> CQuorbel::GetSelectedItems() const {
    return GetItems(kGetSelectedCount, kGetSelectedItem);
}

std::optional<CQuorbel::Items> CQuorbel::GetMarkedItems() const {
    return GetItems(kGetMarkedCount, kGetMarkedItem);
}

void CQuorbel::DeselectItem(const Item& item) const {
    Call(kDeselectItem, item);
}

void CQuorbel::UnmarkItem(const Item& item) const {
    Call(kUnmarkItem, item);
}

std::wstring CQuorbel::GetItemText(const Item& item) const {
    return Ask<std::wstring>(kGetItemText, item, Answer{}).value_or(L"");
}

std::optional<std::intptr_t> CQuorbel::GetItemId(const Item& item) const {
    return Ask<std::intptr_t>(kGetItemId, item, Answer{});
}

bool CQuorbel::GetFlag(Flag flag) const {
    bool value = false;
    kit::ComBoundary([&] { value = kit::ValueOf<bool>(host_.Caller().Get(static_cast<DISPID>(flag))); });
    return value;
}

void CQuorbel::SetFlag(Flag flag, bool value) const {
    kit::ComBoundary([&] { host_.Caller().Put(static_cast<DISPID>(flag), value); });
}

std::wstring CQuorbel::GetProperties() const {
    return Ask<std::wstring>(kGetProperties, Answer{}).value_or(L"");
}

void CQuorbel::SetProperties(const std::wstring& properties) const {
    Call(kSetProperties, properties, true);
}

std::wstring CQuorbel::GetFilterFileName() const {
    return Ask<std::wstring>(kGetFilterFileName, Answer{}).value_or(L"");
}

void CQuorbel::SetFilterFileName(const std::wstring& file) const {
    Call(kSetFilterFileName, file);
}

std::wstring CQuorbel::GetOpenBranches() const {
    return Ask<std::wstring>(kGetOpenBranches, Answer{}, L"").value_or(L"");
}

void CQuorbel::SetOpenBranches(const std::wstring& branches) const {
    Call(kSetOpenBranches, branches, L"");
}

std::wstring CQuorbel::GetFirstVisible() const {
    return Ask<std::wstring>(kGetFirstVisible, Answer{}, L"").value_or(L"");
}

void CQuorbel::SetFirstVisible(const std::wstring& item) const {
    Call(kSetFirstVisible, item, L"");
}

}  // namespace gorq
