#pragma once

#include <functional>
#include <string_view>

#include <fmt/format.h>

namespace nimbo {

using LogSink = std::function<void(std::string_view tag, std::string_view line)>;

/// Sends the log elsewhere; an empty sink restores standard output. The sink is called by one thread at a time.
void setLogSink(LogSink sink);

void writeLog(std::string_view tag, fmt::string_view format, fmt::format_args arguments);

/// Writes one line, from any thread.
template <class... Args>
void logLine(std::string_view tag, fmt::format_string<Args...> format, Args&&... arguments) {
    writeLog(tag, format, fmt::make_format_args(arguments...));
}

}  // namespace nimbo
