#include "support/DataObjectBytes.h"

#include "kit/ole/ComError.h"
#include "kit/ole/ComPtr.h"
#include "kit/ole/GlobalMemory.h"
#include "kit/ole/Medium.h"

namespace gorq::test {

void SetBytes(IDataObject& dataObject, CLIPFORMAT format, std::string_view bytes) {
    FORMATETC description = kit::GlobalFormat(format);
    const kit::UniqueGlobal block = kit::MakeGlobal(std::as_bytes(std::span(bytes)));
    STGMEDIUM medium{.tymed = TYMED_HGLOBAL};
    medium.hGlobal = block.get();
    kit::ThrowIfFailed(dataObject.SetData(&description, &medium, FALSE));
}

std::optional<std::string> GetBytes(IDataObject& dataObject, CLIPFORMAT format) {
    FORMATETC description = kit::GlobalFormat(format);
    STGMEDIUM received{};
    if (FAILED(dataObject.GetData(&description, &received))) return std::nullopt;
    const kit::Medium medium(received);
    const kit::GlobalView block(received.hGlobal);
    return std::string(reinterpret_cast<const char*>(block.Bytes().data()), block.Bytes().size());
}

std::vector<CLIPFORMAT> ListFormats(IDataObject& dataObject) {
    kit::ComPtr<IEnumFORMATETC> enumerator;
    kit::ThrowIfFailed(dataObject.EnumFormatEtc(DATADIR_GET, enumerator.GetAddressOf()));
    std::vector<CLIPFORMAT> formats;
    for (FORMATETC format; enumerator->Next(1, &format, nullptr) == S_OK;) formats.push_back(format.cfFormat);
    return formats;
}

}  // namespace gorq::test
