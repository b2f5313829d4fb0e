#pragma once

#include <string>
#include <string_view>

#include "data/exchange/CTransportDataCore.h"

namespace gorq {

// A text: 8-bit in the system's code page as CF_TEXT, wide as CF_UNICODETEXT. Any other format number leaves
// the width as it was, which is wide at first.
class CTransportTextFormatCore : public CTransportDataCore {
public:
    const std::wstring& GetText() const noexcept { return text_; }
    void SetText(std::wstring_view text) { text_ = text; }

    TransportKind GetKind() const noexcept override { return TransportKind::Text; }
    HRESULT SetFormat(CLIPFORMAT format) override;
    HRESULT Render(IDataObject& dataObject) override;

private:
    std::wstring text_;
    bool wide_ = true;
};

}  // namespace gorq
