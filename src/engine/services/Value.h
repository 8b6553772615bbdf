#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace nimbo {

/// A property list or a JSON document, read-only and cheap to copy. Asking for what is not there gives a null value,
/// so a chain of look-ups needs one test at its end.
class Value {
public:
    using Array = std::vector<Value>;
    using Dictionary = std::map<std::string, Value, std::less<>>;

    Value() = default;
    explicit Value(bool value);
    explicit Value(int64_t value);
    explicit Value(double value);
    explicit Value(std::string value);
    explicit Value(Array value);
    explicit Value(Dictionary value);

    bool isNull() const;
    bool isNumber() const;
    bool isString() const;
    bool isArray() const;
    bool isDictionary() const;

    const Value& operator[](std::string_view key) const;
    const Value& at(size_t index) const;
    /// Empty for a value of another kind.
    const Array& items() const;
    const Dictionary& entries() const;

    /// Numbers, truth values and strings convert to each other; anything else gives 0, false or "".
    int asInt() const;
    int64_t asInt64() const;
    double asDouble() const;
    bool asBool() const;
    std::string asString() const;

private:
    std::variant<std::monostate, bool, int64_t, double, std::string, std::shared_ptr<const Array>,
                 std::shared_ptr<const Dictionary>>
        data_;
};

/// Null when the text is not well formed.
Value parseJson(std::string_view text);
Value parsePropertyList(std::string_view text);
/// Through `files()`; null when missing too.
Value readJson(std::string_view name);
Value readPropertyList(std::string_view name);

/// The text as a JSON string, quotes included.
std::string quoteJson(std::string_view text);

}  // namespace nimbo
