#pragma once

#include <windows.h>

#include <commctrl.h>

#include <memory>
#include <type_traits>

namespace kit {

struct HandleDeleter {
    void operator()(HFONT font) const { DeleteObject(font); }
    void operator()(HBITMAP bitmap) const { DeleteObject(bitmap); }
    void operator()(HBRUSH brush) const { DeleteObject(brush); }
    void operator()(HDC memoryDc) const { DeleteDC(memoryDc); }
    void operator()(HMENU menu) const { DestroyMenu(menu); }
    void operator()(HIMAGELIST images) const { ImageList_Destroy(images); }
    void operator()(HANDLE object) const { CloseHandle(object); }
    void operator()(HKEY key) const { RegCloseKey(key); }
    void operator()(HMODULE module) const { FreeLibrary(module); }
};

// Owns a platform handle.
template <class Handle>
using Unique = std::unique_ptr<std::remove_pointer_t<Handle>, HandleDeleter>;

using UniqueFont = Unique<HFONT>;
using UniqueBitmap = Unique<HBITMAP>;
using UniqueBrush = Unique<HBRUSH>;
using UniqueMemoryDc = Unique<HDC>;
using UniqueMenu = Unique<HMENU>;
using UniqueImageList = Unique<HIMAGELIST>;
using UniqueHandle = Unique<HANDLE>;
using UniqueKey = Unique<HKEY>;
using UniqueModule = Unique<HMODULE>;

// Owns a file handle, which the platform gives as INVALID_HANDLE_VALUE rather than null when it has none.
inline UniqueHandle AdoptFile(HANDLE file) {
    return UniqueHandle(file == INVALID_HANDLE_VALUE ? nullptr : file);
}

// The device context of a window's client area (of the screen for null), for one scope.
class ClientDc {
public:
    explicit ClientDc(HWND window) : window_(window), dc_(GetDC(window)) {}
    ~ClientDc() { ReleaseDC(window_, dc_); }
    ClientDc(const ClientDc&) = delete;
    ClientDc& operator=(const ClientDc&) = delete;

    HDC Get() const { return dc_; }

private:
    HWND window_;
    HDC dc_;
};

// Keeps a font, bitmap, brush or pen selected into a device context for one scope.
class SelectedObject {
public:
    SelectedObject(HDC dc, HGDIOBJ object) : dc_(dc), previous_(SelectObject(dc, object)) {}
    ~SelectedObject() { SelectObject(dc_, previous_); }
    SelectedObject(const SelectedObject&) = delete;
    SelectedObject& operator=(const SelectedObject&) = delete;

private:
    HDC dc_;
    HGDIOBJ previous_;
};

}  // namespace kit
