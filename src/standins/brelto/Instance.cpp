/*
 * Reads and writes the values of one row, a flat list of cells sorted by attribute position. A
 * read finds the position by name, checks the type, cuts out the attribute's run of cells and
 * converts them. A write fits the value to the type, inserts it where the order is kept, and then
 * reports the change to the structure. The instance name is a stored copy that both adoption and
 * writing bring up to date.
 */
#include "standins/brelto/Instance.h"

#include <algorithm>
#include <utility>

#include "standins/brelto/Entity.h"
#include "standins/brelto/Structure.h"

namespace standins {
namespace {

// A cell that holds something else, such as no value, reads as T's default, which is 0 for
// numbers.
template <class T>
T HeldOrDefault(const Cell& cell) {
    const T* held = std::get_if<T>(&cell.value);
    return held ? *held : T{};
}

}  // namespace

// The cells must arrive sorted by attribute, as Cells bisects them. ReadName comes last because it
// reads the new row.
void Instance::Adopt(Row row) {
    row_ = std::move(row);
    exists_ = true;
    name_ = ReadName();
}

// The id survives, so GetId still answers, while the cells are dropped. The name keeps its last
// text, as it is not read again here.
void Instance::Vanish() {
    row_ = Row{.id = row_.id};
    exists_ = false;
}

// Two bisections find the run of equal positions. With cells of attributes 0, 2, 2, 5, asking for
// 2 gives the range from 1 to 3, and asking for 3 gives an empty one.
std::span<const Cell> Instance::Cells(std::uint32_t attribute) const {
    const auto first = std::partition_point(row_.cells.begin(), row_.cells.end(),
                                            [&](const Cell& cell) { return cell.attribute < attribute; });
    const auto last = std::partition_point(first, row_.cells.end(),
                                           [&](const Cell& cell) { return cell.attribute == attribute; });
    return {first, last};
}

Instance* Instance::TargetOf(const Cell& cell) const {
    const Link* link = std::get_if<Link>(&cell.value);
    return link ? &entity_.Owner().Resolve(*link) : nullptr;
}

// A reference reads as its target's name, so FormatValue is left with plain values.
std::wstring Instance::TextOf(const Cell& cell) const {
    if (std::holds_alternative<std::monostate>(cell.value))
        return std::wstring(entity_.Owner().GetNoValueText());
    if (const Instance* target = TargetOf(cell)) return target->name_;
    return FormatValue(cell.value, entity_.GetAttributes()[cell.attribute].type);
}

Quellbase::ToEntityDa* Instance::GetMyEntity() const {
    return exists_ ? &entity_ : nullptr;
}

// An unknown attribute and one without cells both count as 0.
std::size_t Instance::CountValues(const String& attribute) const {
    const std::uint32_t* position = entity_.PositionOf(attribute);
    return position ? Cells(*position).size() : 0;
}

// Makes all checks before the first conversion, so on an error the caller's values stay untouched.
template <class T, class Convert>
cErrCodeDa Instance::Read(const String& attribute, std::span<T> values, std::size_t first,
                          bool (*isReadable)(ValueTypeDa), Convert convert) const {
    const std::uint32_t* position = entity_.PositionOf(attribute);
    if (!position) return cErrCodeDa::UnknownAttribute;
    if (!isReadable(entity_.GetAttributes()[*position].type)) return cErrCodeDa::WrongType;
    const std::span<const Cell> cells = Cells(*position);
    // Subtracting after the first test avoids the overflow that first + size could run into. With
    // 3 cells, first 2 and room for 2 is refused because 2 > 1.
    if (first > cells.size() || values.size() > cells.size() - first) return cErrCodeDa::IndexOutOfRange;
    const std::span<const Cell> wanted = cells.subspan(first, values.size());
    std::transform(wanted.begin(), wanted.end(), values.begin(), convert);
    return cErrCodeDa::Ok;
}

cErrCodeDa Instance::GetVal(const String& attribute, std::span<String> values, std::size_t first) const {
    const auto anyType = [](ValueTypeDa) { return true; };
    return Read(attribute, values, first, anyType, [this](const Cell& cell) { return String(TextOf(cell)); });
}

cErrCodeDa Instance::GetVal(const String& attribute, std::span<std::int64_t> values,
                            std::size_t first) const {
    return Read(attribute, values, first, IsInteger, HeldOrDefault<std::int64_t>);
}

cErrCodeDa Instance::GetVal(const String& attribute, std::span<double> values, std::size_t first) const {
    return Read(attribute, values, first, IsReal, HeldOrDefault<double>);
}

cErrCodeDa Instance::GetVal(const String& attribute, std::span<ToTimeDa> values, std::size_t first) const {
    const auto isTime = [](ValueTypeDa type) { return type == ValueTypeDa::Time; };
    return Read(attribute, values, first, isTime, HeldOrDefault<ToTimeDa>);
}

// A reference cell without a link yields a null pointer, and the call still returns Ok.
cErrCodeDa Instance::GetVal(const String& attribute, std::span<ToInstDa*> values, std::size_t first) const {
    const auto isReference = [](ValueTypeDa type) { return type == ValueTypeDa::Instance; };
    return Read(attribute, values, first, isReference, [this](const Cell& cell) { return TargetOf(cell); });
}

cErrCodeDa Instance::SetVal(const String& attribute, const ToValueDa& value) {
    return Write(attribute, value, Writing::Replace);
}

cErrCodeDa Instance::AddVal(const String& attribute, const ToValueDa& value) {
    return Write(attribute, value, Writing::Append);
}

cErrCodeDa Instance::Write(const String& attribute, const ToValueDa& value, Writing writing) {
    // An instance that has vanished answers as if it had no attributes.
    const std::uint32_t* position = exists_ ? entity_.PositionOf(attribute) : nullptr;
    if (!position) return cErrCodeDa::UnknownAttribute;
    const Quellbase::ToAttributeDa& definition = entity_.GetAttributes()[*position];
    std::optional<Value> fitted = FitToType(FromOperand(value), definition.type);
    // The value is fitted and checked before a cell is touched, so a refused write leaves the row
    // as it was. Rank 0 takes no appended value, even while it is empty.
    if (!fitted || (writing == Writing::Append && definition.rank == 0)) return cErrCodeDa::WrongType;

    std::vector<Cell>& cells = row_.cells;
    if (writing == Writing::Replace) {
        // All values of the attribute go, so a list shrinks to the one new value.
        std::erase_if(cells, [&](const Cell& cell) { return cell.attribute == *position; });
    }
    // Searching with <= puts the new cell behind those of the same attribute, which keeps both the
    // sorting and the order of appending.
    const auto behind = std::partition_point(cells.begin(), cells.end(),
                                             [&](const Cell& cell) { return cell.attribute <= *position; });
    cells.insert(behind, {*position, std::move(*fitted)});

    // The name is read again after each write, whichever attribute it was; the entity is told only
    // if the text differs.
    if (std::wstring name = ReadName(); name != name_) {
        name_ = std::move(name);
        entity_.ForgetNames();
    }
    entity_.Owner().NoteChange();
    return cErrCodeDa::Ok;
}

// Takes the first cell, or an empty name if there is none. It formats the cell directly instead of
// using TextOf, so a name never depends on another instance.
std::wstring Instance::ReadName() const {
    const std::uint32_t* position = entity_.PositionOf(kNameAttribute);
    if (!position) return {};
    const std::span<const Cell> cells = Cells(*position);
    return cells.empty() ? L"" : FormatValue(cells.front().value, entity_.GetAttributes()[*position].type);
}

}  // namespace standins
