#pragma once

#include <cstddef>
#include <string_view>
#include <utility>

#include "hv/vek/Memory.h"

namespace hv::vek {

// The storage of String and AnsiString: three pointers into a terminated block of the product's allocator.
// The product's libraries share this layout. Every buffer owns a block, the empty one too, except one that
// was moved from into a new buffer: a block for it would cost an allocation on every move of a sort. It reads
// as the empty text and can be written again.
template <class Unit>
class TextBuffer {
public:
    using Text = std::basic_string_view<Unit>;

    // Holds `first` followed by `second`, without spare room.
    explicit TextBuffer(Text first = {}, Text second = {});
    TextBuffer(const TextBuffer& other) : TextBuffer(other.View()) {}
    TextBuffer(TextBuffer&& other) noexcept { Swap(other); }
    ~TextBuffer() { MemFree(begin_); }

    TextBuffer& operator=(const TextBuffer& other) {
        if (this != &other) Assign(other.View());
        return *this;
    }
    // The source keeps the target's old block, emptied.
    TextBuffer& operator=(TextBuffer&& other) noexcept {
        if (this == &other) return *this;
        Swap(other);
        other.end_ = other.begin_;
        if (other.begin_) *other.end_ = kTerminator;
        return *this;
    }

    // The text may lie inside this buffer. A failed allocation leaves the buffer as it was.
    void Assign(Text text);
    void Append(Text text);

    void Swap(TextBuffer& other) noexcept {
        std::swap(begin_, other.begin_);
        std::swap(end_, other.end_);
        std::swap(limit_, other.limit_);
    }

    const Unit* CStr() const noexcept { return begin_ ? begin_ : &kTerminator; }
    Text View() const noexcept { return {CStr(), Length()}; }
    Unit& operator[](std::size_t index) noexcept { return begin_[index]; }
    std::size_t Length() const noexcept { return static_cast<std::size_t>(end_ - begin_); }
    std::size_t Capacity() const noexcept { return static_cast<std::size_t>(limit_ - begin_); }

private:
    static constexpr Unit kTerminator = 0;

    bool Holds(Text text) const noexcept;
    void Grow(std::size_t length);
    void Adopt(void* block, std::size_t length, std::size_t capacity) noexcept;
    void Write(std::size_t offset, Text text) noexcept;

    Unit* begin_ = nullptr;
    Unit* end_ = nullptr;    // holds the terminator
    Unit* limit_ = nullptr;  // the last unit of the block
};

extern template class TextBuffer<char>;
extern template class TextBuffer<wchar_t>;

}  // namespace hv::vek
