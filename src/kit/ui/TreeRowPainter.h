#pragma once

#include <string_view>

#include "kit/ui/Handles.h"
#include "kit/ui/TreeItems.h"

namespace kit {

// What an item shows besides its texts.
struct ItemLook {
    int image = -1;
    int stateImage = 0;        // 0 shows none and takes no room.
    bool hasChildren = false;  // Shows a button even before children are inserted.
};

enum class Highlight { None, Inactive, Active };

// Where the parts of an item lie within the first column. A part that is not shown has no width.
struct RowLayout {
    RECT button = {};
    RECT stateImage = {};
    RECT image = {};
    RECT label = {};  // As wide as its text needs, whatever the column's width.
};

// Measures and draws the rows of a tree in the system's colours, with the font selected into `dc`.
class TreeRowPainter {
public:
    // The room to the left and to the right of a text.
    static constexpr int kTextMargin = 3;

    TreeRowPainter(HDC dc, HIMAGELIST images, HIMAGELIST stateImages)
        : dc_(dc), images_(images), stateImages_(stateImages) {}

    RowLayout Layout(const TreeItem& item, const ItemLook& look, std::wstring_view label,
                     const RECT& cell) const;
    // The part of a cell that a text needs, or would need.
    RECT TextRect(std::wstring_view text, const RECT& cell) const;

    // Draws the lines, the button, open when `expanded`, and the images of the item in row `row`, clipped to
    // `cell`.
    void DrawOutline(const TreeItem& item, bool expanded, int row, const ItemLook& look,
                     const RowLayout& layout, const RECT& cell) const;
    void DrawLabel(std::wstring_view text, const RECT& rect, Highlight highlight, COLORREF plainColor) const;
    // An image list of one picture: the image with the label beside it.
    UniqueImageList CreateDragImage(int image, std::wstring_view label, int height) const;

private:
    int Indent() const;
    void DrawLines(const TreeItem& item, int row, const RowLayout& layout) const;
    void DrawButton(const RECT& area, bool expanded) const;

    HDC dc_;
    HIMAGELIST images_;
    HIMAGELIST stateImages_;
};

}  // namespace kit
