#pragma once

#include <windows.h>

#include <objidl.h>

#include <span>
#include <string_view>

#include "kit/ole/GlobalMemory.h"
#include "kit/ole/Medium.h"

namespace gorq {

// Hands the block to the data object. When that refuses it, the block stays with the caller.
inline HRESULT SetGlobalData(IDataObject& dataObject, CLIPFORMAT format, kit::UniqueGlobal& block) {
    FORMATETC description = kit::GlobalFormat(format);
    STGMEDIUM medium{.tymed = TYMED_HGLOBAL};
    medium.hGlobal = block.get();
    const HRESULT result = dataObject.SetData(&description, &medium, TRUE);
    if (FAILED(result)) return result;
    static_cast<void>(block.release());
    return S_OK;
}

// Hands the data object a block that holds the text and its terminator.
template <class Unit>
HRESULT SetTextData(IDataObject& dataObject, CLIPFORMAT format, const Unit* text) {
    const std::size_t length = std::char_traits<Unit>::length(text);
    kit::UniqueGlobal block = kit::MakeGlobal(std::as_bytes(std::span(text, length + 1)));
    return SetGlobalData(dataObject, format, block);
}

}  // namespace gorq
