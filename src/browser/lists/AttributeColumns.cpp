/*
 * Builds the columns of a list from the attributes selected in the tree and converts their order
 * and widths to and from the settings. Column 0 is special in every function: it must exist,
 * stands for no attribute and comes first. Ranks, not positions in the set, decide the display
 * order. Settings hold widths as thousandths of the list width, so they carry over to a list of
 * another size.
 */
#include "browser/lists/AttributeColumns.h"

#include <algorithm>
#include <climits>
#include <cstdint>
#include <unordered_map>

#include "data/text/AttribSelTree.h"

namespace gorq {
namespace {

using hv::vek::String;

constexpr std::int64_t kThousand = 1000;
constexpr std::int64_t kMinimumWidth = 30;
constexpr std::int64_t kMaximumWidth = SHRT_MAX;

// Rounds up where ShareOf rounds down; otherwise a column would lose a pixel whenever it is restored.
int PixelsOf(int share, int listWidth) {
    // A column of 100 pixels in a list of 700 is stored as 142; restoring gives (99400 + 999) /
    // 1000 = 100, where rounding down would give 99. The 64-bit product cannot overflow.
    const std::int64_t pixels = (std::int64_t{share} * listWidth + kThousand - 1) / kThousand;
    return static_cast<int>(std::clamp(pixels, kMinimumWidth, kMaximumWidth));
}

int ShareOf(int pixels, int listWidth) {
    return listWidth == 0 ? 0 : static_cast<int>(pixels * kThousand / listWidth);
}

// The attribute columns by their attributes, since several spellings of a path may name one.
std::unordered_map<const AttribSelItem*, size_t> IndexColumns(const ColumnSet& columns,
                                                              const AttribSelTree& tree) {
    // Columns whose path the tree does not know are left out. If two columns name one attribute,
    // the first stays in the index.
    std::unordered_map<const AttribSelItem*, size_t> index;
    for (size_t column = 1; column < columns.size(); ++column) {
        if (const AttribSelItem* item = tree.FindItemByPath(columns[column].path))
            index.emplace(item, column);
    }
    return index;
}

// Attributes may differ only in case, so the exact spelling comes first.
ListColumn* FindColumnByName(ColumnSet& columns, const String& path) {
    ListColumn* found = nullptr;
    for (auto column = columns.begin() + 1; column != columns.end(); ++column) {
        if (column->path == path.View()) return &*column;
        // Only the first loose match is remembered, and the search goes on in case an exact one
        // follows.
        if (!found && path == column->path.c_str()) found = &*column;
    }
    return found;
}

}  // namespace

ColumnSet ColumnsOfSelection(const ColumnSet& current, const AttribSelTree& tree) {
    ColumnSet columns = {current.front()};
    const auto index = IndexColumns(current, tree);
    // New columns line up behind the one displayed last: if its rank is 2, they get 3, 4 and so
    // on.
    int lastRank = current[DisplayOrder(current).back()].rank;
    for (const String& path : tree.GetSelectedPaths()) {
        const AttribSelItem* item = tree.FindItemByPath(path);
        if (!item) continue;
        const auto shown = index.find(item);
        // A column already shown keeps its width and rank, while title, path, type and image are
        // taken afresh from the tree.
        ListColumn column = shown != index.end() ? current[shown->second] : ListColumn{.rank = ++lastRank};
        column.title = item->GetName().View();
        column.path = path.View();
        column.type = item->GetValueType();
        column.image = item->GetImage();
        columns.push_back(std::move(column));
    }
    return columns;
}

void ArrangeColumns(ColumnSet& columns, const ListColumns& settings, const AttribSelTree& tree) {
    // Higher than any rank given out below: with three columns in the settings those end at 3, and
    // columns the settings do not name share rank 4. It also marks a column as not yet placed, so
    // a second mention of it changes nothing.
    const int unplaced = static_cast<int>(settings.columns.size()) + 1;
    for (ListColumn& column : columns) column.rank = unplaced;
    int rank = columns.front().rank = 0;
    const auto index = IndexColumns(columns, tree);
    for (const ListColumns::Column& named : settings.columns) {
        // An unknown name gives a null item, which the index never contains, so it uses up no
        // rank.
        const auto found = index.find(tree.FindItemByPath(named.name));
        if (found != index.end() && columns[found->second].rank == unplaced)
            columns[found->second].rank = ++rank;
    }
}

// Columns that the settings do not name keep their width.
void ApplyWidths(ColumnSet& columns, const ListColumns& settings, int listWidth) {
    columns.front().width = PixelsOf(settings.zeroWidth, listWidth);
    for (const ListColumns::Column& named : settings.columns) {
        if (ListColumn* column = FindColumnByName(columns, named.name)) {
            column->width = PixelsOf(named.width, listWidth);
        }
    }
}

ListColumns SettingsOf(const ColumnSet& columns, int listWidth) {
    ListColumns settings;
    // Without a list width there is no share to compute, so zeroWidth keeps its default.
    if (listWidth != 0) settings.zeroWidth = ShareOf(columns.front().width, listWidth);
    // Saved in display order, because ArrangeColumns derives the ranks from the sequence of the
    // names.
    for (const int index : DisplayOrder(columns)) {
        if (index == 0) continue;
        settings.columns.push_back({columns[index].path.c_str(), ShareOf(columns[index].width, listWidth)});
    }
    return settings;
}

}  // namespace gorq
