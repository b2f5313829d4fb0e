#pragma once

#include <string>
#include <utility>

#include "kit/ole/Variant.h"

namespace gorq {

// One entry of a context menu, owned by a CMenuPointsCore.
class CMenuPointCore {
public:
    CMenuPointCore(std::wstring text, int id) : text_(std::move(text)), id_(id) {}
    CMenuPointCore(const CMenuPointCore&) = delete;
    CMenuPointCore& operator=(const CMenuPointCore&) = delete;

    // An empty text makes the point a separator.
    const std::wstring& GetText() const { return text_; }
    void SetText(std::wstring text) { text_ = std::move(text); }

    int GetId() const { return id_; }
    void SetId(int id) { id_ = id; }

    // The tag is the host's own value.
    const kit::Variant& GetValue() const { return tag_; }
    // A value given by reference is copied, as the host's variable may go before the point does. One whose
    // references cannot be followed is refused with a kit::ComError.
    void SetValue(const VARIANT& value) { tag_ = kit::Variant(value); }

    bool IsEnabled() const { return enabled_; }
    void SetEnabled(bool enabled) { enabled_ = enabled; }

    bool IsChecked() const { return checked_; }
    void SetChecked(bool checked) { checked_ = checked; }

private:
    std::wstring text_;
    int id_;
    kit::Variant tag_;
    bool enabled_ = true;
    bool checked_ = false;
};

}  // namespace gorq
