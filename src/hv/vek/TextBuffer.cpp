/*
 * Keeps a growable, terminated text in one allocated block, compiled here for char and wchar_t.
 * Capacity leaves out the terminator, so a block has room for one unit more than it. Adopt points
 * the buffer at a block, and Write then puts in the text and closes it with the terminator.
 */
#include "hv/vek/TextBuffer.h"

#include <functional>

namespace hv::vek {
namespace {

template <class Unit>
constexpr std::size_t BlockSize(std::size_t capacity) {
    return (capacity + 1) * sizeof(Unit);
}

}  // namespace

template <class Unit>
TextBuffer<Unit>::TextBuffer(Text first, Text second) {
    const std::size_t length = first.size() + second.size();
    Adopt(MemAllocOrThrow(BlockSize<Unit>(length)), 0, length);
    Write(0, first);
    if (!second.empty()) Write(first.size(), second);
}

template <class Unit>
void TextBuffer<Unit>::Assign(Text text) {
    const std::size_t length = text.size();
    if (text.data() == begin_ && length == Length()) return;
    // The block is reused if the text fits and fills at least half of it: with a capacity of 100,
    // 50 units are written in place and 49 get a new block. The new block is filled before the old
    // one is freed, so `text` may point into the old one.
    if (begin_ && length <= Capacity() && Capacity() <= 2 * length) {
        Write(0, text);
    } else {
        *this = TextBuffer(text);
    }
}

template <class Unit>
void TextBuffer<Unit>::Append(Text text) {
    if (text.empty()) return;
    const std::size_t length = Length() + text.size();
    if (length > Capacity()) {
        const bool isOwnText = Holds(text);
        // Taken before Grow, which may move the block and leave `text` pointing at freed memory.
        const std::size_t offset = isOwnText ? text.data() - begin_ : 0;
        Grow(length);
        if (isOwnText) text = Text(begin_ + offset, text.size());
    }
    Write(Length(), text);
}

template <class Unit>
bool TextBuffer<Unit>::Holds(Text text) const noexcept {
    // std::less orders pointers into unrelated blocks too, which the built-in < does not promise.
    const std::less<const Unit*> before;
    return !before(text.data(), begin_) && before(text.data(), end_);
}

// Twice the need keeps repeated appends linear; when memory is short, the need alone will do.
template <class Unit>
void TextBuffer<Unit>::Grow(std::size_t length) {
    const std::size_t oldLength = Length();
    // The second attempt passes begin_ again, so it relies on a failed MemRealloc leaving the old
    // block in place.
    if (void* block = MemRealloc(begin_, BlockSize<Unit>(2 * length))) {
        Adopt(block, oldLength, 2 * length);
    } else {
        Adopt(MemReallocOrThrow(begin_, BlockSize<Unit>(length)), oldLength, length);
    }
}

template <class Unit>
void TextBuffer<Unit>::Adopt(void* block, std::size_t length, std::size_t capacity) noexcept {
    begin_ = static_cast<Unit*>(block);
    end_ = begin_ + length;
    limit_ = begin_ + capacity;
}

// Ends the buffer's text with `text`, which may overlap its place.
template <class Unit>
void TextBuffer<Unit>::Write(std::size_t offset, Text text) noexcept {
    Text::traits_type::move(begin_ + offset, text.data(), text.size());
    end_ = begin_ + offset + text.size();
    *end_ = kTerminator;
}

template class TextBuffer<char>;
template class TextBuffer<wchar_t>;

}  // namespace hv::vek
