#include "browser/lists/AttributeColumns.h"

#include <algorithm>
#include <climits>
#include <cstdint>

#include "data/text/AttribSelTree.h"

namespace gorq {
namespace {

using hv::vek::String;

constexpr std::int64_t kThousand = 1000;
constexpr std::int64_t kMinimumWidth = 30;
constexpr std::int64_t kMaximumWidth = SHRT_MAX;

int PixelsOf(int share, int listWidth) {
    return static_cast<int>(
        std::clamp(std::int64_t{share} * listWidth / kThousand, kMinimumWidth, kMaximumWidth));
}

int ShareOf(int pixels, int listWidth) {
    return listWidth == 0 ? 0 : static_cast<int>(pixels * kThousand / listWidth);
}

// Several spellings of a path may name one attribute, so the attributes are compared.
template <class Columns>
auto FindColumnOf(Columns& columns, const AttribSelItem* item, const AttribSelTree& tree) {
    return std::find_if(columns.begin() + 1, columns.end(),
                        [&](const ListColumn& column) { return tree.FindItemByPath(column.path) == item; });
}

// Attributes may differ only in case, so the exact spelling comes first.
ListColumn* FindColumnByName(ListColumns& columns, const String& path) {
    ListColumn* found = nullptr;
    for (auto column = columns.begin() + 1; column != columns.end(); ++column) {
        if (column->path == path.View()) return &*column;
        if (!found && path == column->path.c_str()) found = &*column;
    }
    return found;
}

}  // namespace

ListColumns ColumnsOfSelection(const ListColumns& current, const AttribSelTree& tree) {
    ListColumns columns = {current.front()};
    int lastRank = current[DisplayOrder(current).back()].rank;
    for (const String& path : tree.GetSelectedPaths()) {
        const AttribSelItem* item = tree.FindItemByPath(path);
        if (!item) continue;
        const auto shown = FindColumnOf(current, item, tree);
        ListColumn column = shown != current.end() ? *shown : ListColumn{.rank = ++lastRank};
        column.title = item->GetName().View();
        column.path = path.View();
        column.type = item->GetValueType();
        column.image = item->GetImage();
        columns.push_back(std::move(column));
    }
    return columns;
}

void ArrangeColumns(ListColumns& columns, const std::vector<String>& paths, const AttribSelTree& tree) {
    const int unplaced = static_cast<int>(paths.size()) + 1;
    for (ListColumn& column : columns) column.rank = unplaced;
    int rank = columns.front().rank = 0;
    for (const String& path : paths) {
        const auto column = FindColumnOf(columns, tree.FindItemByPath(path), tree);
        if (column != columns.end() && column->rank == unplaced) column->rank = ++rank;
    }
}

void ApplyWidths(ListColumns& columns, const ColumnSettings& settings, int listWidth) {
    columns.front().width = PixelsOf(settings.firstWidth, listWidth);
    for (size_t i = 0; i < std::min(settings.names.size(), settings.widths.size()); ++i) {
        if (ListColumn* column = FindColumnByName(columns, settings.names[i])) {
            column->width = PixelsOf(settings.widths[i], listWidth);
        }
    }
}

ColumnSettings SettingsOf(const ListColumns& columns, int listWidth) {
    ColumnSettings settings;
    if (listWidth != 0) settings.firstWidth = ShareOf(columns.front().width, listWidth);
    for (const int index : DisplayOrder(columns)) {
        if (index == 0) continue;
        settings.names.emplace_back(std::wstring_view(columns[index].path));
        settings.widths.push_back(ShareOf(columns[index].width, listWidth));
    }
    return settings;
}

}  // namespace gorq
