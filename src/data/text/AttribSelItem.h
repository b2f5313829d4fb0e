#pragma once

#include <utility>

#include "data/access/ValueType.h"
#include "hv/vek/String.h"

namespace gorq {

// One attribute that an instance list can show as a column. It belongs to an AttribSelNode.
class AttribSelItem {
public:
    AttribSelItem(hv::vek::String name, ValueType valueType, int image)
        : name_(std::move(name)), valueType_(valueType), image_(image) {}

    const hv::vek::String& GetName() const noexcept { return name_; }
    ValueType GetValueType() const noexcept { return valueType_; }
    int GetImage() const noexcept { return image_; }

    // Chosen for display.
    bool IsSelected() const noexcept { return selected_; }
    void SetSelected(bool selected) noexcept { selected_ = selected; }

    // May be offered for choice.
    bool IsAvailable() const noexcept { return available_; }
    void SetAvailable(bool available) noexcept { available_ = available; }

private:
    hv::vek::String name_;
    ValueType valueType_;
    int image_;
    bool selected_ = false;
    bool available_ = true;
};

}  // namespace gorq
