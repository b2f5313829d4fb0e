#pragma once

#include <cstddef>
#include <string_view>

#include "hv/vek/Memory.h"
#include "hv/vek/TextBuffer.h"

namespace hv::vek {

// The product's text type: terminated UTF-16 with value semantics, which can be handed between the product's
// libraries. A null pointer counts as the empty text everywhere.
//
// ==, != and < IGNORE CASE, and so does every ordered container keyed by String. Use Compare, or compare
// the View()s, where case counts.
class String {
public:
    static constexpr std::size_t kToEnd = static_cast<std::size_t>(-1);

    String() = default;
    String(const wchar_t* text) : buffer_(ViewOf(text)) {}
    // Converts from the default code page; what it does not map becomes "?".
    String(const char* text);
    // Also takes a std::wstring.
    explicit String(std::wstring_view text) : buffer_(text) {}
    // `first` followed by `second`.
    String(const String& first, const String& second) : buffer_(first.View(), second.View()) {}

    String& operator=(const wchar_t* text) { return *this = ViewOf(text); }
    String& operator=(const char* text) { return *this = String(text); }
    String& operator=(std::wstring_view text) {
        buffer_.Assign(text);
        return *this;
    }

    String& operator+=(const wchar_t* text) { return *this += ViewOf(text); }
    // Also takes a String or a std::wstring.
    String& operator+=(std::wstring_view text) {
        buffer_.Append(text);
        return *this;
    }

    const wchar_t* CStr() const noexcept { return buffer_.CStr(); }
    const wchar_t* End() const noexcept { return CStr() + Length(); }
    // Free of cost; valid until the string changes. std::wstring(text) makes a lasting copy.
    std::wstring_view View() const noexcept { return buffer_.View(); }
    operator std::wstring_view() const noexcept { return View(); }

    // Not checked: the index must be below the length.
    wchar_t& operator[](std::size_t index) noexcept { return buffer_[index]; }
    const wchar_t& operator[](std::size_t index) const noexcept { return CStr()[index]; }

    std::size_t Length() const noexcept { return buffer_.Length(); }
    std::size_t Capacity() const noexcept { return buffer_.Capacity(); }
    bool IsEmpty() const noexcept { return Length() == 0; }

    // At most `count` units from `start`; empty when `start` lies beyond the end.
    String SubString(std::size_t start, std::size_t count = kToEnd) const;
    void Swap(String& other) noexcept { buffer_.Swap(other.buffer_); }

    // Negative, 0 or positive. Compare orders by code unit, CompareNoCase after full case folding.
    int Compare(const String& other) const noexcept;
    // Each side ends at its first 0 unit. A null pointer is the empty text.
    int CompareNoCase(const String& other) const { return CompareNoCase(other.View()); }
    int CompareNoCase(const wchar_t* other) const { return CompareNoCase(ViewOf(other)); }
    int CompareNoCase(std::wstring_view other) const;

    bool operator==(const String& other) const { return CompareNoCase(other) == 0; }
    bool operator==(const wchar_t* other) const { return CompareNoCase(other) == 0; }
    // Without this, a comparison with a view would quietly respect case.
    bool operator==(std::wstring_view other) const { return CompareNoCase(other) == 0; }
    bool operator<(const String& other) const { return CompareNoCase(other) < 0; }

    // A String on the heap comes from the product's allocator too, so any module may delete it.
    static void* operator new(std::size_t size) { return MemAllocOrThrow(size); }
    static void operator delete(void* block) noexcept { MemFree(block); }

private:
    static std::wstring_view ViewOf(const wchar_t* text) noexcept { return text ? text : L""; }

    TextBuffer<wchar_t> buffer_;
};

static_assert(sizeof(String) == 3 * sizeof(wchar_t*));

// Either side may be a plain wide text.
inline String operator+(const String& first, const String& second) {
    return {first, second};
}

}  // namespace hv::vek
