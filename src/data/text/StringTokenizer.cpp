#include "data/text/StringTokenizer.h"

#include <algorithm>

namespace gorq {

std::optional<std::wstring_view> StringTokenizer::NextToken(std::wstring_view skip,
                                                            std::wstring_view stop) noexcept {
    const std::size_t start = text_.find_first_not_of(skip, position_);
    if (start == std::wstring_view::npos) return std::nullopt;
    const std::size_t end = std::min(text_.find_first_of(stop, start), text_.size());
    position_ = end + 1;
    return text_.substr(start, end - start);
}

std::wstring_view Trim(std::wstring_view text, std::wstring_view characters) noexcept {
    const std::size_t first = text.find_first_not_of(characters);
    if (first == std::wstring_view::npos) return {};
    return text.substr(first, text.find_last_not_of(characters) + 1 - first);
}

}  // namespace gorq
