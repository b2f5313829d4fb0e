#pragma once

#include <cstddef>
#include <string_view>

#include "hv/vek/TextBuffer.h"

namespace hv::vek {

class String;

// The 8-bit companion of String, with the same layout: for library names, symbol names and system messages.
class AnsiString {
public:
    AnsiString() = default;
    // A null pointer gives the empty text.
    AnsiString(const char* text) : buffer_(text ? text : "") {}
    explicit AnsiString(std::string_view text) : buffer_(text) {}
    // Converts to the default code page; what it cannot represent becomes "?".
    explicit AnsiString(const String& text);

    const char* CStr() const noexcept { return buffer_.CStr(); }
    std::string_view View() const noexcept { return buffer_.View(); }
    bool IsEmpty() const noexcept { return buffer_.Length() == 0; }
    void Swap(AnsiString& other) noexcept { buffer_.Swap(other.buffer_); }

private:
    TextBuffer<char> buffer_;
};

static_assert(sizeof(AnsiString) == 3 * sizeof(char*));

}  // namespace hv::vek
