#pragma once

#include "kit/ui/Handles.h"

namespace kit {

// Owns the images of a bitmap resource: a strip of 16-pixel pictures in which white is transparent.
// Windows only borrow the handle, so the image list must outlive them.
class ImageList {
public:
    static constexpr int kImageSize = 16;

    explicit ImageList(UINT bitmapId);

    // Null when this module has no such bitmap.
    HIMAGELIST Handle() const { return images_.get(); }

private:
    UniqueImageList images_;
};

}  // namespace kit
