#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "browser/lists/RowSort.h"
#include "data/access/ValueType.h"

namespace Quellbase {
class ToInstDa;
}

namespace gorq {

class CDataBaseIF;

// For each instance the display text of the attribute that the path leads to. The text is empty for an
// instance that is null or has left the store, and where a reference on the way leads nowhere.
std::vector<std::wstring> AttributeCells(const CDataBaseIF& dataBase, std::wstring_view path,
                                         std::vector<Quellbase::ToInstDa*> instances);

// The same as a sort reads them when it takes the texts for values of type `shownAs`.
std::vector<SortCell> AttributeSortCells(const CDataBaseIF& dataBase, std::wstring_view path,
                                         std::vector<Quellbase::ToInstDa*> instances, ValueType shownAs);

}  // namespace gorq
