#pragma once

// How the columns of an instance list follow its attribute-selection tree and the user's settings.

#include <vector>

#include "browser/lists/ListColumn.h"
#include "hv/vek/String.h"

namespace gorq {

class AttribSelTree;

// The columns of an instance list as user settings keep them. Widths are thousandths of the list's width.
struct ColumnSettings {
    int firstWidth = -1;
    std::vector<hv::vek::String> names;
    std::vector<int> widths;
};

// Column 0, then one column for each attribute that the tree has selected. Those among `current` keep their
// widths and places; the others follow in the tree's order.
ListColumns ColumnsOfSelection(const ListColumns& current, const AttribSelTree& tree);

// Puts the columns of the paths first, behind column 0 and in this order.
void ArrangeColumns(ListColumns& columns, const std::vector<hv::vek::String>& paths,
                    const AttribSelTree& tree);

// Gives column 0 and the named columns their shares of the list's width, but never less than 30 pixels.
void ApplyWidths(ListColumns& columns, const ColumnSettings& settings, int listWidth);

// The attribute columns from left to right.
ColumnSettings SettingsOf(const ListColumns& columns, int listWidth);

}  // namespace gorq
