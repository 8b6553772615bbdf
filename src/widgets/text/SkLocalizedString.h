#pragma once

#include <string>
#include <string_view>

namespace nimbo {

/// The text of `key` in the strings file of the device's language ("Localized_fr" and so on, "Localized_en" for a
/// language without one), or the key itself. The file is read on the first call, and again after a purge or while it
/// gives nothing. Its lines read `"key" = "text";`; a line with a comment mark anywhere in it is skipped.
std::string SkLocalizedString(std::string_view key, std::string_view comment = {});
void PurgeSkLocalizedStringCached();

}  // namespace nimbo
