#include "kit/ui/TreeRowPainter.h"

#include <algorithm>

#include "kit/ui/Geometry.h"

namespace kit {
namespace {

constexpr int kMinimumIndent = 19;
constexpr int kImageGap = 2;
constexpr int kButtonRadius = 4;
constexpr int kSignRadius = 2;

SIZE ImageSize(HIMAGELIST images) {
    int width = 0;
    int height = 0;
    if (images) ImageList_GetIconSize(images, &width, &height);
    return {width, height};
}

RECT NextTo(const RECT& left, int width) {
    return {left.right, left.top, left.right + width, left.bottom};
}

void DrawImage(HDC dc, HIMAGELIST images, int index, const RECT& area) {
    if (!images || index < 0 || Width(area) == 0) return;
    ImageList_Draw(images, index, dc, area.left, area.top + (Height(area) - ImageSize(images).cy) / 2,
                   ILD_TRANSPARENT);
}

void Fill(HDC dc, const RECT& rect, int systemColor) {
    FillRect(dc, &rect, GetSysColorBrush(systemColor));
}

// The highlight shining faintly through the window. The usual button face can hardly be told from white.
COLORREF InactiveHighlightColor() {
    const COLORREF window = GetSysColor(COLOR_WINDOW);
    const COLORREF highlight = GetSysColor(COLOR_HIGHLIGHT);
    return RGB((3 * GetRValue(window) + GetRValue(highlight)) / 4,
               (3 * GetGValue(window) + GetGValue(highlight)) / 4,
               (3 * GetBValue(window) + GetBValue(highlight)) / 4);
}

// Sets every other pixel of a line. Counting rows from `yOrigin` keeps the dots in step while scrolling.
void DrawDots(HDC dc, const RECT& line, int yOrigin) {
    const COLORREF color = GetSysColor(COLOR_GRAYTEXT);
    for (int y = line.top; y < line.bottom; ++y) {
        for (int x = line.left; x < line.right; ++x) {
            if ((x - line.left + y - yOrigin) % 2 == 0) SetPixelV(dc, x, y, color);
        }
    }
}

}  // namespace

int TreeRowPainter::Indent() const {
    return std::max<int>(kMinimumIndent, ImageSize(images_).cx + kImageGap);
}

RECT TreeRowPainter::TextRect(std::wstring_view text, const RECT& cell) const {
    SIZE size = {};
    GetTextExtentPoint32W(dc_, text.data(), static_cast<int>(text.size()), &size);
    return {cell.left, cell.top, cell.left + size.cx + 2 * kTextMargin, cell.bottom};
}

RowLayout TreeRowPainter::Layout(const TreeItem& item, const ItemLook& look, std::wstring_view label,
                                 const RECT& cell) const {
    const int left = cell.left + item.level * Indent();
    RowLayout layout;
    layout.button = {left, cell.top, left + Indent(), cell.bottom};
    layout.stateImage = NextTo(layout.button, look.stateImage > 0 ? ImageSize(stateImages_).cx : 0);
    layout.image = NextTo(layout.stateImage, images_ ? ImageSize(images_).cx + kImageGap : 0);
    layout.label = TextRect(label, NextTo(layout.image, 0));
    return layout;
}

void TreeRowPainter::DrawOutline(const TreeItem& item, bool expanded, int row, const ItemLook& look,
                                 const RowLayout& layout, const RECT& cell) const {
    const int saved = SaveDC(dc_);
    IntersectClipRect(dc_, cell.left, cell.top, cell.right, cell.bottom);
    DrawLines(item, row, layout);
    if (look.hasChildren || !item.children.empty()) DrawButton(layout.button, expanded);
    DrawImage(dc_, stateImages_, look.stateImage, layout.stateImage);
    DrawImage(dc_, images_, look.image, layout.image);
    RestoreDC(dc_, saved);
}

void TreeRowPainter::DrawLines(const TreeItem& item, int row, const RowLayout& layout) const {
    const RECT& area = layout.button;
    const POINT joint = Center(area);
    const int yOrigin = area.top - row * Height(area);
    DrawDots(dc_, {joint.x, joint.y, area.right, joint.y + 1}, yOrigin);
    DrawDots(
        dc_,
        {joint.x, row == 0 ? joint.y : area.top, joint.x + 1, item.IsLastChild() ? joint.y : area.bottom},
        yOrigin);
    int x = joint.x;
    for (const TreeItem* ancestor = item.parent; ancestor->level >= 0; ancestor = ancestor->parent) {
        x -= Indent();
        if (!ancestor->IsLastChild()) DrawDots(dc_, {x, area.top, x + 1, area.bottom}, yOrigin);
    }
}

void TreeRowPainter::DrawButton(const RECT& area, bool expanded) const {
    const POINT center = Center(area);
    const auto around = [&](int dx, int dy) {
        return RECT{center.x - dx, center.y - dy, center.x + dx + 1, center.y + dy + 1};
    };
    Fill(dc_, around(kButtonRadius, kButtonRadius), COLOR_GRAYTEXT);
    Fill(dc_, around(kButtonRadius - 1, kButtonRadius - 1), COLOR_WINDOW);
    Fill(dc_, around(kSignRadius, 0), COLOR_WINDOWTEXT);
    if (!expanded) Fill(dc_, around(0, kSignRadius), COLOR_WINDOWTEXT);
}

void TreeRowPainter::DrawLabel(std::wstring_view text, const RECT& rect, Highlight highlight,
                               COLORREF plainColor) const {
    if (Width(rect) <= 0) return;
    COLORREF color = plainColor;
    if (highlight == Highlight::Active) {
        Fill(dc_, rect, COLOR_HIGHLIGHT);
        color = GetSysColor(COLOR_HIGHLIGHTTEXT);
    } else if (highlight == Highlight::Inactive) {
        FillRect(dc_, &rect, UniqueBrush(CreateSolidBrush(InactiveHighlightColor())).get());
    }
    RECT inner = {rect.left + kTextMargin, rect.top, rect.right, rect.bottom};
    if (text.empty() || Width(inner) <= 0) return;
    const COLORREF previous = SetTextColor(dc_, color);
    SetBkMode(dc_, TRANSPARENT);
    DrawTextW(dc_, text.data(), static_cast<int>(text.size()), &inner,
              DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX | DT_END_ELLIPSIS);
    SetTextColor(dc_, previous);
}

UniqueImageList TreeRowPainter::CreateDragImage(int image, std::wstring_view label, int height) const {
    const RECT imageRect = {0, 0, ImageSize(images_).cx + kImageGap, height};
    const RECT labelRect = TextRect(label, NextTo(imageRect, 0));
    const UniqueBitmap bitmap(CreateCompatibleBitmap(dc_, labelRect.right, height));
    {
        const UniqueMemoryDc memory(CreateCompatibleDC(dc_));
        const SelectedObject canvas(memory.get(), bitmap.get());
        const SelectedObject font(memory.get(), GetCurrentObject(dc_, OBJ_FONT));
        Fill(memory.get(), {0, 0, labelRect.right, height}, COLOR_WINDOW);
        DrawImage(memory.get(), images_, image, imageRect);
        TreeRowPainter(memory.get(), images_, stateImages_).DrawLabel(label, labelRect, Highlight::Active, 0);
    }
    UniqueImageList result(ImageList_Create(labelRect.right, height, ILC_COLOR24 | ILC_MASK, 1, 0));
    if (result) ImageList_AddMasked(result.get(), bitmap.get(), GetSysColor(COLOR_WINDOW));
    return result;
}

}  // namespace kit
