#pragma once

#include <windows.h>

#include <ocidl.h>

#include <concepts>
#include <string>
#include <vector>

#include "kit/ole/Variant.h"

namespace kit {

// One pass over a control's persistent values, in either direction. Failures are thrown as ComError.
class PropertyExchange {
public:
    virtual ~PropertyExchange() = default;

    virtual bool IsLoading() const = 0;
    // True when values are found by their position, so that a name may occur more than once.
    virtual bool IsSequential() const { return false; }

    // Saving writes `current` and gives it back. Loading gives the stored value, or else `fallback`.
    template <class T>
    requires std::same_as<T, bool> || std::same_as<T, long> || std::same_as<T, std::wstring> T
    Exchange(const wchar_t* name, const T& current, const T& fallback) {
        Variant value(IsLoading() ? fallback : current);
        Transfer(name, value);
        return ValueOf<T>(value);
    }

    // The value "_Version": always written as given, and read only to pass over it.
    void ExchangeVersion(WORD major, WORD minor);

protected:
    // `value` is of type VT_BOOL, VT_I4 or VT_BSTR and keeps that type. When loading it holds the fallback.
    virtual void Transfer(const wchar_t* name, Variant& value) = 0;
};

// Loads every value's fallback.
class DefaultsReader final : public PropertyExchange {
public:
    bool IsLoading() const override { return true; }

private:
    void Transfer(const wchar_t* /*name*/, Variant& /*value*/) override {}
};

// The stream form has no names. Flags and numbers take 32 bits; a text is its length in 32 bits, followed
// by that many UTF-16 units.
class StreamWriter final : public PropertyExchange {
public:
    bool IsLoading() const override { return false; }
    bool IsSequential() const override { return true; }
    const std::vector<BYTE>& Bytes() const { return bytes_; }

private:
    void Transfer(const wchar_t* name, Variant& value) override;
    void Append(const void* data, size_t size);

    std::vector<BYTE> bytes_;
};

// Throws STG_E_READFAULT at the end of the stream and STG_E_DOCFILECORRUPT for a text of an absurd length.
class StreamReader final : public PropertyExchange {
public:
    explicit StreamReader(IStream& stream) : stream_(stream) {}

    bool IsLoading() const override { return true; }
    bool IsSequential() const override { return true; }

private:
    void Transfer(const wchar_t* name, Variant& value) override;
    void Read(void* data, ULONG size);

    IStream& stream_;
};

class BagWriter final : public PropertyExchange {
public:
    explicit BagWriter(IPropertyBag& bag) : bag_(bag) {}

    bool IsLoading() const override { return false; }

private:
    void Transfer(const wchar_t* name, Variant& value) override;

    IPropertyBag& bag_;
};

// A value that cannot be converted counts as missing.
class BagReader final : public PropertyExchange {
public:
    BagReader(IPropertyBag& bag, IErrorLog* log) : bag_(bag), log_(log) {}

    bool IsLoading() const override { return true; }

private:
    void Transfer(const wchar_t* name, Variant& value) override;

    IPropertyBag& bag_;
    IErrorLog* log_;
};

}  // namespace kit
