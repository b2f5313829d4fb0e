#pragma once

#include <windows.h>

#include <oleauto.h>

#include <string>
#include <utility>

namespace gorq {

// One entry of a context menu, owned by a CMenuPointsCore.
class CMenuPointCore {
public:
    CMenuPointCore(std::wstring text, int id) : text_(std::move(text)), id_(id) {}
    CMenuPointCore(const CMenuPointCore&) = delete;
    CMenuPointCore& operator=(const CMenuPointCore&) = delete;
    ~CMenuPointCore() { VariantClear(&tag_); }

    // An empty text makes the point a separator.
    const std::wstring& GetText() const { return text_; }
    void SetText(std::wstring text) { text_ = std::move(text); }

    int GetId() const { return id_; }
    void SetId(int id) { id_ = id; }

    // The tag is the host's own value. GetValue initialises `copy`, which the caller then clears.
    HRESULT GetValue(VARIANT& copy) const {
        VariantInit(&copy);
        return VariantCopy(&copy, &tag_);
    }
    // A value given by reference is copied, as the host's variable may go before the point does.
    HRESULT SetValue(const VARIANT& value) { return VariantCopyInd(&tag_, const_cast<VARIANT*>(&value)); }

    bool IsEnabled() const { return enabled_; }
    void SetEnabled(bool enabled) { enabled_ = enabled; }

    bool IsChecked() const { return checked_; }
    void SetChecked(bool checked) { checked_ = checked; }

private:
    std::wstring text_;
    int id_;
    mutable VARIANT tag_{};  // VariantCopy takes its source as non-const
    bool enabled_ = true;
    bool checked_ = false;
};

}  // namespace gorq
