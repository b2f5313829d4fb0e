/*
 * Copies the client area of a window from the screen into a bitmap and writes that through GDI+,
 * which runs only for the length of the call. As the pixels come from the screen, whatever covers
 * the window is in the picture too.
 */
#include "Picture.h"

#include <objidl.h>

#include <stdexcept>
// gdiplus.h needs objidl.h before it.
#include <gdiplus.h>

namespace example {
namespace {

constexpr CLSID kPngEncoder = {0x557cf406, 0x1a04, 0x11d3, {0x9a, 0x73, 0x00, 0x00, 0xf8, 0x1e, 0xf3, 0x2e}};

// Bitmap and canvas are destroyed on return, which must happen before SavePicture shuts GDI+ down.
bool SaveScreenArea(const RECT& area, const std::wstring& file) {
    const int width = area.right - area.left;
    const int height = area.bottom - area.top;
    Gdiplus::Bitmap picture(width, height, PixelFormat24bppRGB);
    Gdiplus::Graphics canvas(&picture);
    HDC screen = GetDC(nullptr);
    HDC target = canvas.GetHDC();
    const bool copied = BitBlt(target, 0, 0, width, height, screen, area.left, area.top, SRCCOPY);
    // The canvas must get its device context back before the bitmap can be used again for saving.
    canvas.ReleaseHDC(target);
    ReleaseDC(nullptr, screen);
    return copied && picture.Save(file.c_str(), &kPngEncoder, nullptr) == Gdiplus::Ok;
}

}  // namespace

void SavePicture(HWND window, const std::wstring& file) {
    RECT area = {};
    GetClientRect(window, &area);
    // The count of 2 converts both corners of the rectangle to screen coordinates.
    MapWindowPoints(window, nullptr, reinterpret_cast<POINT*>(&area), 2);
    const Gdiplus::GdiplusStartupInput input;
    ULONG_PTR token = 0;
    if (Gdiplus::GdiplusStartup(&token, &input, nullptr) != Gdiplus::Ok)
        throw std::runtime_error("GDI+ does not start.");
    const bool saved = SaveScreenArea(area, file);
    Gdiplus::GdiplusShutdown(token);
    if (!saved) throw std::runtime_error("The picture cannot be written.");
}

}  // namespace example
