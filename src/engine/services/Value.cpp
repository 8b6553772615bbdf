/*
 * Stores a value of one kind and converts it when asked. Look-ups go through `items` and
 * `entries`, which answer with a shared empty container for other kinds, so `at` and `operator[]`
 * need no test of the kind. Conversions fall through from the exact kind to `asDouble`, which
 * gives 0 for null and containers.
 */
#include "engine/services/Value.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>

#include <fmt/format.h>

namespace nimbo {
namespace {

// Lives as long as the program, so that a failed look-up can return a reference and be looked into
// again.
const Value& nothing() {
    static const Value null;
    return null;
}

/// The number that the text begins with, or 0.
template <class Number>
Number leadingNumber(std::string_view text) {
    // `from_chars` accepts neither leading blanks nor a plus sign. For a text of nothing else the
    // search gives npos, which `min` turns into the full length.
    text.remove_prefix(std::min(text.find_first_not_of(" \t\r\n+"), text.size()));
    Number number = 0;
    // Stops at the first character that does not fit and leaves 0 on failure: "12px" gives 12,
    // "px" gives 0, and so does a whole number too large for the type.
    std::from_chars(text.data(), text.data() + text.size(), number);
    return number;
}

int64_t truncated(double number) {
    constexpr double limit = 9.2e18;  // just inside int64_t
    // Casting NaN or a number out of range is undefined, and `clamp` would let NaN through, so it
    // is tested first.
    return std::isnan(number) ? 0 : static_cast<int64_t>(std::clamp(number, -limit, limit));
}

}  // namespace

Value::Value(bool value) : data_(value) {}
Value::Value(int64_t value) : data_(value) {}
Value::Value(double value) : data_(value) {}
Value::Value(std::string value) : data_(std::move(value)) {}
// The container is shared and constant, so copying a `Value` copies a pointer and not the
// elements.
Value::Value(Array value) : data_(std::make_shared<const Array>(std::move(value))) {}
Value::Value(Dictionary value) : data_(std::make_shared<const Dictionary>(std::move(value))) {}

bool Value::isNull() const {
    return std::holds_alternative<std::monostate>(data_);
}

bool Value::isNumber() const {
    return std::holds_alternative<int64_t>(data_) || std::holds_alternative<double>(data_);
}

bool Value::isString() const {
    return std::holds_alternative<std::string>(data_);
}

bool Value::isArray() const {
    return std::holds_alternative<std::shared_ptr<const Array>>(data_);
}

bool Value::isDictionary() const {
    return std::holds_alternative<std::shared_ptr<const Dictionary>>(data_);
}

const Value& Value::operator[](std::string_view key) const {
    const auto found = entries().find(key);
    return found != entries().end() ? found->second : nothing();
}

const Value& Value::at(size_t index) const {
    return index < items().size() ? items()[index] : nothing();
}

const Value::Array& Value::items() const {
    static const Array none;
    const auto* array = std::get_if<std::shared_ptr<const Array>>(&data_);
    // The pointer itself can be null in a value that was moved from.
    return array && *array ? **array : none;
}

const Value::Dictionary& Value::entries() const {
    static const Dictionary none;
    const auto* dictionary = std::get_if<std::shared_ptr<const Dictionary>>(&data_);
    return dictionary && *dictionary ? **dictionary : none;
}

int Value::asInt() const {
    using Limits = std::numeric_limits<int>;
    // Clamped before narrowing, so 3000000000 gives 2147483647 instead of wrapping.
    return static_cast<int>(std::clamp<int64_t>(asInt64(), Limits::min(), Limits::max()));
}

int64_t Value::asInt64() const {
    // Whole numbers skip the detour through double, which is exact only up to 2^53. Texts are read
    // as whole numbers too: "1e3" gives 1 here but 1000 from `asDouble`.
    if (const auto* whole = std::get_if<int64_t>(&data_)) return *whole;
    if (const auto* text = std::get_if<std::string>(&data_)) return leadingNumber<int64_t>(*text);
    return truncated(asDouble());
}

double Value::asDouble() const {
    if (const auto* real = std::get_if<double>(&data_)) return *real;
    if (const auto* whole = std::get_if<int64_t>(&data_)) return static_cast<double>(*whole);
    if (const auto* truth = std::get_if<bool>(&data_)) return *truth;
    if (const auto* text = std::get_if<std::string>(&data_)) return leadingNumber<double>(*text);
    return 0;
}

bool Value::asBool() const {
    const auto* text = std::get_if<std::string>(&data_);
    // The word must match exactly: "true" and "1" are true, "TRUE" and "yes" are false.
    return (text && *text == "true") || asDouble() != 0;
}

std::string Value::asString() const {
    if (const auto* text = std::get_if<std::string>(&data_)) return *text;
    if (const auto* whole = std::get_if<int64_t>(&data_)) return fmt::to_string(*whole);
    if (const auto* real = std::get_if<double>(&data_)) return fmt::to_string(*real);
    if (const auto* truth = std::get_if<bool>(&data_)) return fmt::to_string(*truth);
    return {};
}

}  // namespace nimbo
