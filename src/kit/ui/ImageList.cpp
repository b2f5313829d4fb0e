#include "kit/ui/ImageList.h"

#include "kit/ui/Module.h"

namespace kit {
namespace {

constexpr COLORREF kMaskColor = RGB(255, 255, 255);

}  // namespace

// Without LR_CREATEDIBSECTION the pictures would be reduced to 16 colours.
ImageList::ImageList(UINT bitmapId)
    : images_(ImageList_LoadImageW(ModuleHandle(), MAKEINTRESOURCEW(bitmapId), kImageSize, 0, kMaskColor,
                                   IMAGE_BITMAP, LR_CREATEDIBSECTION)) {}

}  // namespace kit
