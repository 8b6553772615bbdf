/*
 * Turns XML property lists into `Value` trees with libplist. The text is first scanned by
 * `nestsSoundly`, then parsed into the library's tree, which the convert functions copy by calling
 * each other. That tree is freed once the copy is made, so a `Value` keeps no pointer into it.
 */
#include <cstdlib>
#include <cstring>
#include <limits>

#include <plist/plist.h>

#include "engine/services/Files.h"
#include "engine/services/Value.h"

namespace nimbo {
namespace {

// Counts open tags, with the outer `plist` among them: `<plist><array><string>` is at 3.
constexpr int deepest = 64;

template <class T>
using Allocated = std::unique_ptr<T, decltype([](T* memory) { std::free(memory); })>;

/// The length of the tag, comment or character data that `text` begins with; npos when it never ends.
size_t markupLength(std::string_view text) {
    // The search starts behind the opening mark, so the dashes of `<!-->` do not close the comment
    // they open.
    const auto through = [text](std::string_view end, size_t from) {
        const size_t at = text.find(end, from);
        return at == text.npos ? at : at + end.size();
    };
    if (text.starts_with("<!--")) return through("-->", 4);
    if (text.starts_with("<![CDATA[")) return through("]]>", 9);

    // A `>` inside double quotes does not end the tag: `<a b=">">` has length 9.
    bool quoted = false;
    for (size_t at = 1; at < text.size(); ++at) {
        if (text[at] == '"') quoted = !quoted;
        if (text[at] == '>' && !quoted) return at + 1;
    }
    return text.npos;
}

/// The parser frees its tree by recursion and takes a file that was cut short for a whole one, so the nesting is
/// checked before it sees the text.
bool nestsSoundly(std::string_view text) {
    int depth = 0;
    for (size_t at = text.find('<'); at != text.npos; at = text.find('<')) {
        text.remove_prefix(at);
        const size_t length = markupLength(text);
        if (length == text.npos) return false;
        const std::string_view tag = text.substr(0, length);
        text.remove_prefix(length);

        // Comments, character data, declarations and self-closing tags leave the depth as it is.
        if (tag.starts_with("<!") || tag.starts_with("<?") || tag.ends_with("/>")) continue;
        depth += tag.starts_with("</") ? -1 : 1;
        if (depth < 0 || depth > deepest) return false;
    }
    return depth == 0;
}

// Turns a getter that writes through a pointer into one that returns its result, with the type
// taken from the getter. The result is zero or null if the getter writes nothing.
template <class T>
T scalar(plist_t node, void (*get)(plist_t, T*)) {
    T value{};
    get(node, &value);
    return value;
}

Value convert(plist_t node);

Value convertArray(plist_t node) {
    Value::Array items;
    for (uint32_t index = 0; index < plist_array_get_size(node); ++index) {
        items.push_back(convert(plist_array_get_item(node, index)));
    }
    return Value(std::move(items));
}

Value convertDictionary(plist_t node) {
    Value::Dictionary entries;
    // The library allocates the iterator and leaves freeing it to the caller.
    const Allocated<void> cursor(scalar(node, plist_dict_new_iter));
    while (true) {
        char* keyText = nullptr;
        plist_t entry = nullptr;
        plist_dict_next_item(node, cursor.get(), &keyText, &entry);
        // The key is a copy that belongs to the caller, freed on each turn; the entry still
        // belongs to the tree. Both are null after the last item, which ends the loop.
        const Allocated<char> key(keyText);
        if (!key || !entry) return Value(std::move(entries));
        entries.emplace(key.get(), convert(entry));
    }
}

Value convert(plist_t node) {
    switch (plist_get_node_type(node)) {
        case PLIST_DICT: return convertDictionary(node);
        case PLIST_ARRAY: return convertArray(node);
        case PLIST_BOOLEAN: return Value(scalar(node, plist_get_bool_val) != 0);
        // The cast keeps the bits, so an unsigned 2^64 - 1 comes out as -1.
        case PLIST_UINT: return Value(static_cast<int64_t>(scalar(node, plist_get_uint_val)));
        case PLIST_REAL: return Value(scalar(node, plist_get_real_val));
        case PLIST_STRING: {
            // The copying reader aborts the process on a string that holds a zero byte; the text ends there.
            uint64_t length = 0;
            const char* text = plist_get_string_ptr(node, &length);
            return Value(text ? std::string(text, strnlen(text, length)) : std::string());
        }
        default: return {};
    }
}

}  // namespace

Value parsePropertyList(std::string_view text) {
    constexpr std::string_view byteOrderMark = "\xEF\xBB\xBF";
    if (text.starts_with(byteOrderMark)) text.remove_prefix(byteOrderMark.size());
    // The parser takes its length as 32 bits; a longer text would lose the upper part of its size
    // in the cast below.
    if (text.size() > std::numeric_limits<uint32_t>::max() || !nestsSoundly(text)) return {};

    // A view need not end in a zero byte, so the parser gets a copy that does.
    const std::string terminated(text);
    plist_t root = nullptr;
    plist_from_xml(terminated.c_str(), static_cast<uint32_t>(terminated.size()), &root);
    // Frees the tree after `convert` has returned. When parsing fails the root is null, which has
    // no node type and converts to a null value.
    const std::unique_ptr<void, decltype(&plist_free)> owner(root, plist_free);
    return convert(root);
}

Value readPropertyList(std::string_view name) {
    return parsePropertyList(files().readText(name).value_or(""));
}

}  // namespace nimbo
