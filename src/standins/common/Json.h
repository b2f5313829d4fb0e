#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace standins {

// A text that is no JSON, or a value of another kind than its reader expects.
class JsonError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

enum class JsonKind : std::uint8_t { Null, Boolean, Integer, Real, Text, Array, Object };

// A value inside a JsonDocument. What it contains follows it in memory, so it is never copied.
// The accessors throw JsonError for a value of another kind.
class JsonValue {
public:
    // Walks the items of an array, or the members of an object.
    class Iterator {
    public:
        explicit Iterator(const JsonValue* at) : at_(at) {}
        const JsonValue& operator*() const { return *at_; }
        Iterator& operator++() {
            at_ += at_->extent_;
            return *this;
        }
        bool operator==(const Iterator&) const = default;

    private:
        const JsonValue* at_;
    };

    struct Children {
        Iterator first;
        Iterator last;
        Iterator begin() const { return first; }
        Iterator end() const { return last; }
    };

    JsonValue() = default;
    JsonValue(JsonValue&&) = default;

    JsonKind Kind() const { return kind_; }
    // The name under which an object holds this value.
    std::string_view Key() const { return key_; }
    // The number of values inside this one, at any depth.
    std::size_t CountDescendants() const { return extent_ - 1; }

    bool Boolean() const { return Expect(JsonKind::Boolean).integer_ != 0; }
    // Some writers know only one kind of number, so 7.0 and 1e3 are whole numbers too.
    bool IsWholeNumber() const;
    std::int64_t Integer() const;
    // Takes an integer too.
    double Real() const;
    std::string_view Utf8() const { return Expect(JsonKind::Text).text_; }
    std::wstring Text() const;

    Children Items() const { return Expect(JsonKind::Array).Inside(); }
    Children Members() const { return Expect(JsonKind::Object).Inside(); }
    // Null for a member that is absent or null; At throws instead.
    const JsonValue* Find(std::string_view key) const;
    const JsonValue& At(std::string_view key) const;

private:
    friend class JsonBuilder;

    const JsonValue& Expect(JsonKind kind) const;
    Children Inside() const { return {Iterator(this + 1), Iterator(this + extent_)}; }

    JsonKind kind_ = JsonKind::Null;
    std::uint32_t extent_ = 1;
    std::string_view key_;
    union {
        std::int64_t integer_;
        double real_;
        std::string_view text_{};
    };
};

// A parsed JSON text in two flat arrays. A tree would allocate for every value, which takes most of the
// time that a large store needs to load.
class JsonDocument {
public:
    // Throws JsonError, also for nesting far deeper than any of our formats.
    explicit JsonDocument(std::string_view text);

    const JsonValue& Root() const { return values_.front(); }

private:
    std::vector<JsonValue> values_;
    std::vector<char> texts_;
};

}  // namespace standins
