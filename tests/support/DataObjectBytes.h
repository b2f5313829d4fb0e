#pragma once

#include <windows.h>

#include <objidl.h>

#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The bytes of a data object's global memory blocks.
namespace gorq::test {

// Throws when the data object refuses them.
void SetBytes(IDataObject& dataObject, CLIPFORMAT format, std::string_view bytes);
// None when the data object does not have the format.
std::optional<std::string> GetBytes(IDataObject& dataObject, CLIPFORMAT format);
std::vector<CLIPFORMAT> ListFormats(IDataObject& dataObject);

}  // namespace gorq::test
