#include "api/stores/CDatabaseTree.h"

namespace gorq {
namespace {

// The control is known under two class ids.
constexpr CLSID kClass = {0xEF298114, 0x3E4A, 0x482C, {0xAF, 0x9D, 0xCB, 0x53, 0xFD, 0x8D, 0x55, 0x63}};
constexpr CLSID kOtherClass = {0xE2D469D4, 0x59B4, 0x11D5, {0x91, 0x19, 0x00, 0xC0, 0xF0, 0x3E, 0x42, 0xFD}};

constexpr DISPID kGetSelection = 2;

}  // namespace

bool CDatabaseTree::Host(HWND placeholder, const kit::EventHandler& onEvent) {
    return host_.Host(placeholder, kClass, onEvent) || host_.Host(placeholder, kOtherClass, onEvent);
}

CDatabaseTree::Selection CDatabaseTree::GetSelection() const {
    kit::Variant name;
    kit::Variant storeType;
    host_.Caller().Call(kGetSelection, kit::Variant::Reference(VT_VARIANT, name.Receive()),
                        kit::Variant::Reference(VT_VARIANT, storeType.Receive()));
    return {kit::ValueOf<std::wstring>(name), kit::ValueOf<std::wstring>(storeType)};
}

}  // namespace gorq
