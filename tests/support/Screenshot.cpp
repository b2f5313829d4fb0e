#include "support/Screenshot.h"

#include <objbase.h>
#include <wincodec.h>
#include <wrl/client.h>

#include <filesystem>

#include "kit/ui/Geometry.h"
#include "kit/ui/Handles.h"
#include "support/Program.h"

namespace gorq::test {
namespace {

using Microsoft::WRL::ComPtr;

void PaintNow(HWND window) {
    RedrawWindow(window, nullptr, nullptr, RDW_UPDATENOW | RDW_ALLCHILDREN);
    // What was painted reaches the display when the thread finds nothing to do; this finds nothing.
    MSG message;
    PeekMessageW(&message, nullptr, WM_APP, WM_APP, PM_NOREMOVE);
}

kit::UniqueBitmap CaptureScreen(const RECT& rect) {
    const kit::ClientDc screen(nullptr);
    const kit::UniqueMemoryDc memory(CreateCompatibleDC(screen.Get()));
    kit::UniqueBitmap bitmap(CreateCompatibleBitmap(screen.Get(), kit::Width(rect), kit::Height(rect)));
    const kit::SelectedObject selected(memory.get(), bitmap.get());
    BitBlt(memory.get(), 0, 0, kit::Width(rect), kit::Height(rect), screen.Get(), rect.left, rect.top,
           SRCCOPY);
    return bitmap;
}

bool WritePng(HBITMAP bitmap, const std::filesystem::path& file) {
    ComPtr<IWICImagingFactory> factory;
    ComPtr<IWICBitmap> source;
    ComPtr<IWICStream> stream;
    ComPtr<IWICBitmapEncoder> encoder;
    ComPtr<IWICBitmapFrameEncode> frame;
    return SUCCEEDED(CoCreateInstance(CLSID_WICImagingFactory, nullptr, CLSCTX_INPROC_SERVER,
                                      IID_PPV_ARGS(factory.GetAddressOf()))) &&
           SUCCEEDED(factory->CreateBitmapFromHBITMAP(bitmap, nullptr, WICBitmapIgnoreAlpha, &source)) &&
           SUCCEEDED(factory->CreateStream(&stream)) &&
           SUCCEEDED(stream->InitializeFromFilename(file.c_str(), GENERIC_WRITE)) &&
           SUCCEEDED(factory->CreateEncoder(GUID_ContainerFormatPng, nullptr, &encoder)) &&
           SUCCEEDED(encoder->Initialize(stream.Get(), WICBitmapEncoderNoCache)) &&
           SUCCEEDED(encoder->CreateNewFrame(&frame, nullptr)) && SUCCEEDED(frame->Initialize(nullptr)) &&
           SUCCEEDED(frame->WriteSource(source.Get(), nullptr)) && SUCCEEDED(frame->Commit()) &&
           SUCCEEDED(encoder->Commit());
}

std::filesystem::path ScreenshotFolder() {
    std::filesystem::path folder = ProgramFolder() / L"screenshots";
    std::filesystem::create_directories(folder);
    return folder;
}

}  // namespace

bool SaveScreenshot(HWND window, const std::wstring& name) {
    RECT rect = {};
    if (!GetWindowRect(window, &rect)) return false;
    PaintNow(window);
    const std::filesystem::path file = ScreenshotFolder() / (name + L".png");
    const HRESULT started = CoInitialize(nullptr);
    const bool written = WritePng(CaptureScreen(rect).get(), file);
    if (SUCCEEDED(started)) CoUninitialize();
    return written;
}

COLORREF PixelAt(HWND window, POINT client) {
    PaintNow(window);
    return GetPixel(kit::ClientDc(window).Get(), client.x, client.y);
}

}  // namespace gorq::test
