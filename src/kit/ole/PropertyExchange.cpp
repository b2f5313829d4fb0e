#include "kit/ole/PropertyExchange.h"

#include <utility>

#include "kit/ole/ComError.h"

namespace kit {
namespace {

constexpr ULONG kLongestStoredText = 0xFFFF;

}  // namespace

void PropertyExchange::ExchangeVersion(WORD major, WORD minor) {
    const long version = MAKELONG(minor, major);
    Exchange(L"_Version", version, version);
}

void StreamWriter::Transfer(const wchar_t* /*name*/, Variant& value) {
    if (value.vt == VT_BSTR) {
        const ULONG length = SysStringLen(value.bstrVal);
        if (length > kLongestStoredText) throw ComError(STG_E_CANTSAVE);
        Append(&length, sizeof length);
        Append(value.bstrVal, length * sizeof(wchar_t));
    } else {
        const long number = value.vt == VT_BOOL ? long{ValueOf<bool>(value)} : value.lVal;
        Append(&number, sizeof number);
    }
}

void StreamWriter::Append(const void* data, size_t size) {
    const auto* first = static_cast<const BYTE*>(data);
    bytes_.insert(bytes_.end(), first, first + size);
}

void StreamReader::Transfer(const wchar_t* /*name*/, Variant& value) {
    ULONG number = 0;
    Read(&number, sizeof number);
    if (value.vt == VT_BSTR) {
        if (number > kLongestStoredText) throw ComError(STG_E_DOCFILECORRUPT);
        std::wstring text(number, L'\0');
        Read(text.data(), number * static_cast<ULONG>(sizeof(wchar_t)));
        value = Variant(text);
    } else {
        value = value.vt == VT_BOOL ? Variant(number != 0) : Variant(static_cast<long>(number));
    }
}

void StreamReader::Read(void* data, ULONG size) {
    ULONG read = 0;
    ThrowIfFailed(stream_.Read(data, size, &read));
    if (read != size) throw ComError(STG_E_READFAULT);
}

void BagWriter::Transfer(const wchar_t* name, Variant& value) {
    ThrowIfFailed(bag_.Write(name, &value));
}

void BagReader::Transfer(const wchar_t* name, Variant& value) {
    Variant stored;
    stored.vt = value.vt;  // The type asked for; not every bag heeds it.
    if (FAILED(bag_.Read(name, &stored, log_)) || stored.vt == VT_EMPTY || !CanFollow(stored)) return;
    if (SUCCEEDED(VariantChangeType(&stored, &stored, 0, value.vt))) value = std::move(stored);
}

}  // namespace kit
