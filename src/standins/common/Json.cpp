#include "standins/common/Json.h"

#include <cmath>
#include <utility>

#include <nlohmann/json.hpp>

#include "standins/common/Utf8.h"

namespace standins {

// Turns the parser's events into values.
class JsonBuilder final : public nlohmann::json::json_sax_t {
public:
    JsonBuilder(std::vector<JsonValue>& values, std::vector<char>& texts) : values_(values), texts_(texts) {}

    bool null() override {
        Add(JsonKind::Null);
        return true;
    }
    bool boolean(bool value) override {
        Add(JsonKind::Boolean).integer_ = value ? 1 : 0;
        return true;
    }
    bool number_integer(std::int64_t value) override {
        Add(JsonKind::Integer).integer_ = value;
        return true;
    }
    bool number_unsigned(std::uint64_t value) override {
        return std::in_range<std::int64_t>(value) ? number_integer(static_cast<std::int64_t>(value))
                                                  : number_float(static_cast<double>(value), {});
    }
    bool number_float(double value, const std::string& /*text*/) override {
        Add(JsonKind::Real).real_ = value;
        return true;
    }
    bool string(std::string& value) override {
        Add(JsonKind::Text).text_ = Keep(value);
        return true;
    }
    bool key(std::string& value) override {
        key_ = Keep(value);
        return true;
    }
    bool start_object(std::size_t /*size*/) override { return Open(JsonKind::Object); }
    bool end_object() override { return Close(); }
    bool start_array(std::size_t /*size*/) override { return Open(JsonKind::Array); }
    bool end_array() override { return Close(); }
    bool binary(binary_t& /*value*/) override { return false; }
    bool parse_error(std::size_t /*position*/, const std::string& /*token*/,
                     const nlohmann::json::exception& /*error*/) override {
        return false;
    }

private:
    static constexpr std::size_t kDeepestNesting = 64;

    JsonValue& Add(JsonKind kind) {
        JsonValue& value = values_.emplace_back();
        value.kind_ = kind;
        value.key_ = std::exchange(key_, {});
        return value;
    }

    std::string_view Keep(const std::string& text) {
        const std::size_t start = texts_.size();
        texts_.insert(texts_.end(), text.begin(), text.end());
        return {texts_.data() + start, text.size()};
    }

    bool Open(JsonKind kind) {
        open_.push_back(values_.size());
        Add(kind);
        return open_.size() <= kDeepestNesting;
    }

    bool Close() {
        values_[open_.back()].extent_ = static_cast<std::uint32_t>(values_.size() - open_.back());
        open_.pop_back();
        return true;
    }

    std::vector<JsonValue>& values_;
    std::vector<char>& texts_;
    std::vector<std::size_t> open_;
    std::string_view key_;
};

JsonDocument::JsonDocument(std::string_view text) {
    // Unescaping never lengthens a text, so this buffer never moves and views into it stay valid.
    texts_.reserve(text.size());
    constexpr std::size_t kFewBytesPerValue = 10;
    values_.reserve(text.size() / kFewBytesPerValue);
    JsonBuilder builder(values_, texts_);
    if (!nlohmann::json::sax_parse(text, &builder)) throw JsonError("not JSON");
}

bool JsonValue::IsWholeNumber() const {
    // Beyond this a real may be another number than the one that was written.
    constexpr double kExactLimit = 0x1p53;
    return kind_ == JsonKind::Integer ||
           (kind_ == JsonKind::Real && std::abs(real_) < kExactLimit && std::trunc(real_) == real_);
}

std::int64_t JsonValue::Integer() const {
    return kind_ == JsonKind::Real && IsWholeNumber() ? static_cast<std::int64_t>(real_)
                                                      : Expect(JsonKind::Integer).integer_;
}

double JsonValue::Real() const {
    return kind_ == JsonKind::Integer ? static_cast<double>(integer_) : Expect(JsonKind::Real).real_;
}

std::wstring JsonValue::Text() const {
    return FromUtf8(Utf8());
}

const JsonValue* JsonValue::Find(std::string_view key) const {
    for (const JsonValue& member : Members()) {
        if (member.key_ == key) return member.kind_ == JsonKind::Null ? nullptr : &member;
    }
    return nullptr;
}

const JsonValue& JsonValue::At(std::string_view key) const {
    const JsonValue* member = Find(key);
    if (!member) throw JsonError("a member is missing");
    return *member;
}

const JsonValue& JsonValue::Expect(JsonKind kind) const {
    if (kind_ != kind) throw JsonError("a value is of the wrong kind");
    return *this;
}

}  // namespace standins
