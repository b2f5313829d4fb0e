/*
 * Stores each definition as one binary registry value under the current user, named after the
 * definition. Saving packs name, type and parameter into one text and encrypts it; reading goes
 * the opposite way, through ReadValue, Unprotect and Unpack. Listing enumerates only the value
 * names and fetches each definition through GetDefinition. The store types, by contrast, come from
 * a fixed table.
 */
#include "standins/Qlm/SourceManager.h"

#include <windows.h>

#include <shlobj.h>

#include <algorithm>
#include <array>
#include <memory>
#include <type_traits>

#include "binding/Exception.h"
#include "standins/Qlm/PluginControl.h"
#include "standins/Qlm/Protection.h"
#include "standins/common/Names.h"

namespace standins {
namespace {

using hv::vek::String;
using PlgCfg::StoreDefinition;

constexpr wchar_t kDefinitionsKey[] = L"Software\\Halvorn\\Common\\Qlm\\Definitions";
// The registry's limit for a value name, in characters without the final zero.
constexpr DWORD kLongestValueName = 16383;

struct StoreType {
    const wchar_t* name;
    const wchar_t* defaultExtension = L"";
    const wchar_t* fileFilter = L"";
    const wchar_t* controlName = L"";
    GUID controlClass{};
};

// A type without a control name has a file filter instead, and so is edited by a file dialog.
// ListStoreTypes reports the types in this order.
constexpr StoreType kStoreTypes[] = {
    {.name = kPluginStoreType, .controlName = kPluginControlProgId, .controlClass = kPluginControlClass},
    {L"ATF", L"json", L"Stores (*.json)|*.json|All files (*.*)|*.*||"},
    {L"MODEL", L"exp", L"Models (*.exp;*.json)|*.exp;*.json|All files (*.*)|*.*||"},
};

struct KeyCloser {
    void operator()(HKEY key) const { RegCloseKey(key); }
};

// The text of a value: name, type and parameter, with a zero after each of the first two.
std::wstring Pack(const StoreDefinition& definition) {
    return std::wstring(definition.name.CStr()) + L'\0' + definition.type.CStr() + L'\0' +
           std::wstring(definition.parameter);
}

// For "Lab", zero, "ATF", zero, "x.json", nameEnd is 3, typeEnd is 7 and the parameter starts at
// 8. Without any zero, nameEnd + 1 wraps to 0 and the second search fails too, so one check covers
// both. Name and type are read up to their zeros; the parameter is all the rest.
std::optional<StoreDefinition> Unpack(std::wstring_view text) {
    const std::size_t nameEnd = text.find(L'\0');
    const std::size_t typeEnd = text.find(L'\0', nameEnd + 1);
    if (typeEnd == std::wstring_view::npos) return std::nullopt;
    return StoreDefinition{text.data(), text.data() + nameEnd + 1, String(text.substr(typeEnd + 1))};
}

std::optional<std::vector<BYTE>> ReadValue(const wchar_t* name) {
    std::vector<BYTE> bytes(1);
    LSTATUS status = ERROR_MORE_DATA;
    // The first call offers one byte and normally learns the needed size from the failure. It
    // loops because another process may enlarge the value between two calls.
    while (status == ERROR_MORE_DATA) {
        auto size = static_cast<DWORD>(bytes.size());
        status = RegGetValueW(HKEY_CURRENT_USER, kDefinitionsKey, name, RRF_RT_REG_BINARY, nullptr,
                              bytes.data(), &size);
        // Grows the buffer for the next attempt or, after success, cuts it to the bytes received.
        bytes.resize(size);
    }
    return status == ERROR_SUCCESS ? std::optional(bytes) : std::nullopt;
}

}  // namespace

std::vector<String> SourceManager::ListStoreTypes() const {
    std::vector<String> names;
    for (const StoreType& type : kStoreTypes) names.emplace_back(type.name);
    return names;
}

std::optional<PlgCfg::PluginConfiguration> SourceManager::GetPluginConfiguration(const String& type) const {
    for (const StoreType& known : kStoreTypes) {
        // Both sides are folded, so "atf" finds "ATF".
        if (Folded(type) != Folded(known.name)) continue;
        return PlgCfg::PluginConfiguration{known.defaultExtension, known.fileFilter, known.controlName,
                                           known.controlClass};
    }
    return std::nullopt;
}

String SourceManager::GetDataFolder() const {
    // Starts out zeroed, so that a failed call yields the empty text.
    std::array<wchar_t, MAX_PATH> documents{};
    SHGetFolderPathW(nullptr, CSIDL_PERSONAL, nullptr, SHGFP_TYPE_CURRENT, documents.data());
    return documents.data();
}

std::vector<StoreDefinition> SourceManager::ListDefinitions() const {
    HKEY opened = nullptr;
    if (RegOpenKeyExW(HKEY_CURRENT_USER, kDefinitionsKey, 0, KEY_QUERY_VALUE, &opened) != ERROR_SUCCESS)
        return {};
    const std::unique_ptr<std::remove_pointer_t<HKEY>, KeyCloser> key(opened);

    std::vector<StoreDefinition> definitions;
    std::wstring name(kLongestValueName + 1, L'\0');
    for (DWORD index = 0;; ++index) {
        // Reset on each pass, since the call replaces the capacity with the length of the name it
        // found.
        auto length = static_cast<DWORD>(name.size());
        if (RegEnumValueW(key.get(), index, name.data(), &length, nullptr, nullptr, nullptr, nullptr) !=
            ERROR_SUCCESS) {
            break;
        }
        // A value that cannot be decrypted or unpacked is left out, and the listing goes on.
        if (auto definition = GetDefinition(name.c_str())) definitions.push_back(std::move(*definition));
    }
    // The registry enumerates in no promised order. Folding sorts "alpha" before "Beta", which
    // plain character codes would not.
    std::sort(definitions.begin(), definitions.end(), [](const StoreDefinition& a, const StoreDefinition& b) {
        return Folded(a.name) < Folded(b.name);
    });
    return definitions;
}

std::optional<StoreDefinition> SourceManager::GetDefinition(const String& name) const {
    const std::optional<std::vector<BYTE>> bytes = ReadValue(name.CStr());
    const std::optional<std::wstring> text = bytes ? Unprotect(*bytes) : std::nullopt;
    // The returned name is the one packed inside the value. As the registry ignores case, asking
    // for "lab" can return a definition named "Lab".
    return text ? Unpack(*text) : std::nullopt;
}

void SourceManager::SaveDefinition(const StoreDefinition& definition) {
    using hv::orq::ErrorCode;
    // An empty name would address the key's default value.
    if (definition.name.IsEmpty())
        RaiseOrqError(L"A store definition needs a name", ErrorCode::InvalidArgument);
    const std::optional<std::vector<BYTE>> bytes = Protect(Pack(definition));
    // If encryption fails, nothing is written and an earlier definition of that name stays.
    if (!bytes || RegSetKeyValueW(HKEY_CURRENT_USER, kDefinitionsKey, definition.name.CStr(), REG_BINARY,
                                  bytes->data(), static_cast<DWORD>(bytes->size())) != ERROR_SUCCESS) {
        RaiseOrqError(L"The store definition cannot be saved", ErrorCode::InvalidArgument);
    }
}

void SourceManager::RemoveDefinition(const String& name) {
    // The status is not looked at, so a name without a definition is no error.
    RegDeleteKeyValueW(HKEY_CURRENT_USER, kDefinitionsKey, name.CStr());
}

}  // namespace standins
