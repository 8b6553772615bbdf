#include "widgets/text/SkLocalizedString.h"

#include <map>

#include "core/util/Strings.h"
#include "engine/services/Files.h"
#include "engine/services/System.h"
#include "platform/Singleton.h"

namespace nimbo {
namespace {

class LocalizedStrings : public Singleton<LocalizedStrings> {
public:
    std::map<std::string, std::string, std::less<>> texts;
};

std::string_view stringsFile() {
    static constexpr std::pair<std::string_view, std::string_view> files[] = {
        {"zh", "Localized_zh"}, {"fr", "Localized_fr"}, {"it", "Localized_it"},
        {"de", "Localized_ge"}, {"es", "Localized_sp"}, {"ru", "Localized_ru"},
        {"ko", "Localized_ko"}, {"ja", "Localized_jp"}, {"hu", "Localized_hu"},
    };
    for (const auto& [language, file] : files) {
        if (systemLanguage() == language) return file;
    }
    return "Localized_en";
}

std::string_view strip(std::string_view text, char mark, bool front, bool back) {
    while (front && text.starts_with(mark)) text.remove_prefix(1);
    while (back && text.ends_with(mark)) text.remove_suffix(1);
    return text;
}

void load(std::map<std::string, std::string, std::less<>>& texts) {
    const std::string contents = files().readText(stringsFile()).value_or("");
    for (const std::string& line : SplitString(contents, '\n')) {
        const size_t equals = line.find('=');
        if (line.find("/*") != std::string::npos || line.find("//") != std::string::npos) continue;
        if (equals == std::string::npos) continue;
        // The character before "=" is its blank or the key's closing quote.
        std::string_view key = trimmed(std::string_view(line).substr(0, equals == 0 ? 0 : equals - 1));
        key = strip(key, '"', true, true);
        std::string_view text = trimmed(std::string_view(line).substr(equals + 1));
        if (text.ends_with('\r')) text = trimmed(text.substr(0, text.size() - 1));
        text = strip(strip(strip(text, '"', true, false), ';', false, true), '"', false, true);
        std::string value(text);
        texts.try_emplace(std::string(key), Trim_line_feed(value));
    }
}

}  // namespace

std::string SkLocalizedString(std::string_view key, std::string_view /*comment*/) {
    auto& texts = LocalizedStrings::getInstance().texts;
    if (texts.empty()) load(texts);
    const auto found = texts.find(key);
    return found != texts.end() && !found->second.empty() ? found->second : std::string(key);
}

void PurgeSkLocalizedStringCached() {
    if (LocalizedStrings* strings = LocalizedStrings::existingInstance()) strings->texts.clear();
}

}  // namespace nimbo
