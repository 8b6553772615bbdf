#pragma once

#include <string>
#include <string_view>

namespace nimbo {

/// Returns at once.
void showMessageBox(std::string_view title, std::string_view message);

/// A two-letter code such as "zh".
const std::string& systemLanguage();

}  // namespace nimbo
