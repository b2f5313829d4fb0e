#pragma once

#include <windows.h>

#include <string>
#include <vector>

// Reads any list view as a user sees it, also one of another module. Points are on the screen.
namespace gorq::test {

// The headings from left to right.
std::vector<std::wstring> ListHeadings(HWND list);
// The texts of a column from top to bottom.
std::vector<std::wstring> ListColumnTexts(HWND list, int column);
// The image of each row; negative for none.
std::vector<int> ListImages(HWND list);

POINT ListHeadingPoint(HWND list, int column);
// A point at the start of the cell's text.
POINT ListCellPoint(HWND list, int row, int column = 0);
POINT ListStateImagePoint(HWND list, int row);
// The middle of a tab of the tab control among the window's children.
POINT TabPoint(HWND window, int tab);

}  // namespace gorq::test
