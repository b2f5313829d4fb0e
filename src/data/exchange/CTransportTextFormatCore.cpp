#include "data/exchange/CTransportTextFormatCore.h"

#include "data/exchange/GlobalData.h"

namespace gorq {
namespace {

// Not through ICU: the receiver decodes with the platform's own tables.
std::string ToSystemCodePage(const std::wstring& text) {
    const auto convert = [&](char* buffer, int size) {
        return WideCharToMultiByte(CP_ACP, 0, text.data(), static_cast<int>(text.size()), buffer, size,
                                   nullptr, nullptr);
    };
    std::string converted(convert(nullptr, 0), '\0');
    convert(converted.data(), static_cast<int>(converted.size()));
    return converted;
}

}  // namespace

HRESULT CTransportTextFormatCore::SetFormat(CLIPFORMAT format) {
    if (format == CF_TEXT || format == CF_UNICODETEXT) wide_ = format == CF_UNICODETEXT;
    return CTransportDataCore::SetFormat(format);
}

HRESULT CTransportTextFormatCore::Render(IDataObject& dataObject) {
    return wide_ ? SetTextData(dataObject, GetFormat(), text_.c_str())
                 : SetTextData(dataObject, GetFormat(), ToSystemCodePage(text_).c_str());
}

}  // namespace gorq
