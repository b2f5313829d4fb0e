/*
 * Stores a window's rectangle as four integers in a settings section and turns them back into a
 * rectangle. The size is kept as width and height, so a stored position can be joined with a size
 * from elsewhere.
 */
#include "kit/ui/Placement.h"

#include <algorithm>
#include <climits>

#include "kit/ui/Geometry.h"

namespace kit {
namespace {

constexpr wchar_t kPositionX[] = L"PositionX";
constexpr wchar_t kPositionY[] = L"PositionY";
constexpr wchar_t kWidth[] = L"Width";
constexpr wchar_t kHeight[] = L"Height";

}  // namespace

Placement Placement::Read(const SettingsSection& section, int noPosition) {
    // Window coordinates have 16 bits; holding damaged values to that keeps their sums from overflowing.
    const auto read = [&](const wchar_t* key, int absent) {
        return std::clamp(section.ReadInt(key).value_or(absent), SHRT_MIN, SHRT_MAX);
    };
    return {read(kPositionX, noPosition), read(kPositionY, noPosition), read(kWidth, -1), read(kHeight, -1)};
}

void Placement::Write(SettingsSection& section, const RECT& window) {
    section.WriteInt(kPositionX, window.left);
    section.WriteInt(kPositionY, window.top);
    section.WriteInt(kWidth, Width(window));
    section.WriteInt(kHeight, Height(window));
}

RECT Placement::RectFor(const RECT& present) const {
    // One missing dimension drops both: a stored width of 300 with height -1 gives a window now
    // 200 by 100 its 200 by 100 back.
    if (width < 0 || height < 0) return {x, y, x + Width(present), y + Height(present)};
    return {x, y, x + width, y + height};
}

}  // namespace kit
