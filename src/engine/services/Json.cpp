/*
 * Turns JSON text into `Value` trees and quotes text for JSON output. The library builds its own
 * tree first, then `convert` copies it node by node; a refusal at any depth travels up as nullopt,
 * and `parseJson` makes the whole document null.
 */
#include <nlohmann/json.hpp>

#include "engine/services/Files.h"
#include "engine/services/Value.h"

namespace nimbo {
namespace {

using Json = nlohmann::json;

/// Values are built and freed by recursion, so a document may not choose the depth of the stack.
constexpr int deepest = 64;

std::optional<Value> convert(const Json& json, int depth) {
    // The root has depth 0, so a number inside 64 nested arrays passes and one inside 65 refuses
    // the document.
    if (depth > deepest) return std::nullopt;
    if (json.is_array()) {
        Value::Array items;
        for (const Json& element : json) {
            auto item = convert(element, depth + 1);
            if (!item) return std::nullopt;
            items.push_back(std::move(*item));
        }
        return Value(std::move(items));
    }
    if (json.is_object()) {
        Value::Dictionary entries;
        for (auto member = json.begin(); member != json.end(); ++member) {
            auto entry = convert(member.value(), depth + 1);
            if (!entry) return std::nullopt;
            entries.emplace(member.key(), std::move(*entry));
        }
        return Value(std::move(entries));
    }
    if (json.is_string()) return Value(json.get<std::string>());
    if (json.is_boolean()) return Value(json.get<bool>());
    if (json.is_number_integer()) return Value(json.get<int64_t>());
    if (json.is_number_float()) return Value(json.get<double>());
    return Value();
}

}  // namespace

Value parseJson(std::string_view text) {
    // A syntax error yields a discarded value, which matches none of the kinds in `convert` and
    // ends as null.
    const Json json = Json::parse(text, nullptr, /*allow_exceptions=*/false, /*ignore_comments=*/true);
    return convert(json, 0).value_or(Value());
}

Value readJson(std::string_view name) {
    return parseJson(files().readText(name).value_or(""));
}

std::string quoteJson(std::string_view text) {
    // Broken UTF-8 becomes the replacement character; the default handler would throw.
    return Json(text).dump(-1, ' ', /*ensure_ascii=*/false, Json::error_handler_t::replace);
}

}  // namespace nimbo
