#pragma once

// How the columns of an instance list follow its attribute-selection tree and the user's settings.

#include "browser/lists/ListColumn.h"
#include "data/xml/ListColumns.h"

namespace gorq {

class AttribSelTree;

// Column 0, then one column for each attribute that the tree has selected. Those among `current` keep their
// widths and places; the others follow in the tree's order.
ColumnSet ColumnsOfSelection(const ColumnSet& current, const AttribSelTree& tree);

// Puts the named columns first, behind column 0 and in this order.
void ArrangeColumns(ColumnSet& columns, const ListColumns& settings, const AttribSelTree& tree);

// Gives column 0 and the named columns their shares of the list's width, but never less than 30 pixels.
void ApplyWidths(ColumnSet& columns, const ListColumns& settings, int listWidth);

// The attribute columns from left to right.
ListColumns SettingsOf(const ColumnSet& columns, int listWidth);

}  // namespace gorq
