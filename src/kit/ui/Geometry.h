#pragma once

#include <windows.h>

namespace kit {

inline int Width(const RECT& rect) {
    return rect.right - rect.left;
}

inline int Height(const RECT& rect) {
    return rect.bottom - rect.top;
}

inline POINT Center(const RECT& rect) {
    return {(rect.left + rect.right) / 2, (rect.top + rect.bottom) / 2};
}

// The signed position that a mouse message carries.
inline POINT PointFromParam(LPARAM param) {
    return {static_cast<short>(LOWORD(param)), static_cast<short>(HIWORD(param))};
}

// Converts between the client coordinates of two windows; null stands for the screen.
inline POINT MapPoint(HWND from, HWND to, POINT point) {
    MapWindowPoints(from, to, &point, 1);
    return point;
}

inline RECT MapRect(HWND from, HWND to, RECT rect) {
    MapWindowPoints(from, to, reinterpret_cast<POINT*>(&rect), 2);
    return rect;
}

}  // namespace kit
