#include "standins/brelto/ContentReader.h"

#include <algorithm>
#include <charconv>
#include <unordered_map>
#include <utility>

#include "standins/brelto/SchemaReader.h"
#include "standins/common/Utf8.h"

namespace standins {
namespace {

constexpr std::string_view kInstanceAttributesKey = "instance_attributes";

template <class T>
T Require(std::optional<T> value) {
    if (!value) throw Refusal{cErrCodeDa::WrongType};
    return std::move(*value);
}

std::optional<Value> ReadPlain(const JsonValue& source) {
    if (source.Kind() == JsonKind::Integer) return source.Integer();
    if (source.Kind() == JsonKind::Real) return source.Real();
    if (source.Kind() == JsonKind::Text) return source.Text();
    return std::nullopt;
}

// A text stays as it is; an array of bytes becomes hexadecimal digits.
std::wstring ReadBlob(const JsonValue& source) {
    if (source.Kind() != JsonKind::Array) return source.Text();
    constexpr std::wstring_view kDigits = L"0123456789ABCDEF";
    std::wstring text;
    for (const JsonValue& item : source.Items()) {
        if (!std::in_range<std::uint8_t>(item.Integer())) throw Refusal{cErrCodeDa::WrongType};
        text += kDigits[item.Integer() / kDigits.size()];
        text += kDigits[item.Integer() % kDigits.size()];
    }
    return text;
}

// Its type is the widest among its values: integer, real, text. Values of other kinds are passed over.
Quellbase::InstanceAttributeDa ReadInstanceAttribute(const JsonValue& source) {
    Quellbase::InstanceAttributeDa attribute{String(FromUtf8(source.Key())), ValueTypeDa::I64};
    const auto add = [&](const JsonValue& item) {
        const std::optional<Value> value = ReadPlain(item);
        if (!value) return;
        if (item.Kind() == JsonKind::Text) attribute.type = ValueTypeDa::String;
        if (item.Kind() == JsonKind::Real) attribute.type = std::max(attribute.type, ValueTypeDa::R64);
        attribute.texts.emplace_back(FormatValue(*value, ValueTypeDa::R64));
    };
    if (source.Kind() != JsonKind::Array) {
        add(source);
    } else {
        for (const JsonValue& item : source.Items()) add(item);
    }
    return attribute;
}

// The key is spelled as the entity spells its attribute.
std::optional<std::int64_t> ReadId(const JsonValue& instance) {
    for (const std::string_view key : {"id", "Id", "ID"}) {
        if (const JsonValue* id = instance.Find(key)) return id->Integer();
    }
    return std::nullopt;
}

// Reads the object "instances": first all ids, then the values, whose references need them.
class RowReader {
public:
    explicit RowReader(const Schema& schema) : schema_(schema), tables_(schema.entities.size()) {}

    std::vector<std::vector<Row>> Read(const JsonValue& instances) {
        for (const JsonValue& list : instances.Members()) IndexIds(list);
        std::vector<std::vector<Row>> rows(tables_.size());
        for (std::uint32_t entity = 0; entity < tables_.size(); ++entity) {
            rows[entity].reserve(tables_[entity].sources.size());
            for (const JsonValue* source : tables_[entity].sources) {
                rows[entity].push_back(ReadRow(entity, *source));
            }
        }
        return rows;
    }

private:
    struct Table {
        std::vector<const JsonValue*> sources;
        std::unordered_map<std::int64_t, std::uint32_t> rowOfId;
        std::unordered_map<std::string_view, const std::uint32_t*> attributeOfKey;
        std::int64_t spareId = INT64_MIN;

        // An instance without an id is known by its place among those that have none.
        std::int64_t TakeSpareId() {
            while (rowOfId.contains(spareId)) ++spareId;
            return spareId++;
        }
    };

    std::uint32_t EntityNamed(std::string_view name) {
        const auto [known, isNew] = entityOfName_.try_emplace(name);
        if (isNew) known->second = RequireEntity(schema_, FromUtf8(name));
        return known->second;
    }

    const std::uint32_t* AttributeNamed(std::uint32_t entity, std::string_view key) {
        const auto [known, isNew] = tables_[entity].attributeOfKey.try_emplace(key);
        if (isNew) known->second = schema_.entities[entity].attributeIndex.Find(FromUtf8(key));
        return known->second;
    }

    void IndexIds(const JsonValue& list) {
        if (list.Kind() == JsonKind::Null) return;
        Table& table = tables_[EntityNamed(list.Key())];
        for (const JsonValue& source : list.Items()) {
            const auto row = static_cast<std::uint32_t>(table.sources.size());
            const std::optional<std::int64_t> id = ReadId(source);
            if (id && !table.rowOfId.emplace(*id, row).second) throw Refusal{cErrCodeDa::MalformedFile};
            table.sources.push_back(&source);
        }
    }

    Row ReadRow(std::uint32_t entity, const JsonValue& source) {
        const std::optional<std::int64_t> id = ReadId(source);
        Row row{.id = id ? *id : tables_[entity].TakeSpareId()};
        row.cells.reserve(source.CountDescendants());
        for (const JsonValue& member : source.Members()) {
            if (member.Kind() == JsonKind::Null) continue;
            if (const std::uint32_t* position = AttributeNamed(entity, member.Key())) {
                const AttributeDefinition& attribute = schema_.entities[entity].attributes[*position];
                ReadCells(member, attribute, *position, attribute.rank, row.cells);
            } else if (member.Key() == kInstanceAttributesKey && member.Kind() == JsonKind::Object) {
                for (const JsonValue& extra : member.Members()) {
                    row.instanceAttributes.push_back(ReadInstanceAttribute(extra));
                }
            }
        }
        const auto byAttribute = [](const Cell& a, const Cell& b) { return a.attribute < b.attribute; };
        if (!std::is_sorted(row.cells.begin(), row.cells.end(), byAttribute)) {
            std::stable_sort(row.cells.begin(), row.cells.end(), byAttribute);
        }
        return row;
    }

    // A matrix is held row after row.
    void ReadCells(const JsonValue& source, const AttributeDefinition& attribute, std::uint32_t position,
                   int rank, std::vector<Cell>& cells) {
        if (rank > 0 && source.Kind() == JsonKind::Array) {
            for (const JsonValue& item : source.Items())
                ReadCells(item, attribute, position, rank - 1, cells);
        } else {
            cells.push_back({position, ReadValue(source, attribute)});
        }
    }

    Value ReadValue(const JsonValue& source, const AttributeDefinition& attribute) {
        if (source.Kind() == JsonKind::Null) return {};
        switch (attribute.type) {
            case ValueTypeDa::Instance:
                return ReadLink(source.Utf8(), attribute);
            case ValueTypeDa::Time:
                return Require(ParseTime(source.Utf8()));
            case ValueTypeDa::Blob:
                return ReadBlob(source);
            default:
                const bool whole = IsInteger(attribute.type) && source.IsWholeNumber();
                return Require(
                    FitToType(whole ? source.Integer() : Require(ReadPlain(source)), attribute.type));
        }
    }

    Link ReadLink(std::string_view text, const AttributeDefinition& attribute) {
        const std::size_t colon = text.rfind(':');
        if (colon == std::string_view::npos) throw Refusal{cErrCodeDa::WrongType};
        std::int64_t id = 0;
        const char* end = text.data() + text.size();
        const auto parsed = std::from_chars(text.data() + colon + 1, end, id);
        if (parsed.ec != std::errc() || parsed.ptr != end) throw Refusal{cErrCodeDa::WrongType};

        const std::uint32_t entity = EntityNamed(text.substr(0, colon));
        const auto row = tables_[entity].rowOfId.find(id);
        if (row == tables_[entity].rowOfId.end()) throw Refusal{cErrCodeDa::DanglingReference};
        if (!IsTarget(entity, attribute)) throw Refusal{cErrCodeDa::WrongType};
        return {entity, row->second};
    }

    bool IsTarget(std::uint32_t entity, const AttributeDefinition& attribute) const {
        for (std::optional<std::uint32_t> at = entity; at; at = schema_.entities[*at].base) {
            if (std::count(attribute.targets.begin(), attribute.targets.end(), *at) > 0) return true;
        }
        return attribute.targets.empty();
    }

    const Schema& schema_;
    std::vector<Table> tables_;
    std::unordered_map<std::string_view, std::uint32_t> entityOfName_;
};

}  // namespace

Content ReadContent(const JsonValue& file, const std::optional<Schema>& schema) {
    Content content;
    for (const JsonValue& member : file.Members()) {
        if (member.Kind() == JsonKind::Text) content.properties.emplace(member.Key(), member.Text());
    }
    const JsonValue* caseSensitive = file.Find("caseSensitive");
    content.schema =
        schema ? *schema : ReadSchema(file.At("entities"), caseSensitive && caseSensitive->Boolean());
    if (const JsonValue* instances = file.Find("instances")) {
        content.rows = RowReader(content.schema).Read(*instances);
    }
    return content;
}

}  // namespace standins
