#include "platform/Log.h"

#include <cstdio>
#include <mutex>

namespace nimbo {
namespace {

std::mutex logMutex;
LogSink logSink;

}  // namespace

void setLogSink(LogSink sink) {
    std::lock_guard lock(logMutex);
    logSink = std::move(sink);
}

void writeLog(std::string_view tag, fmt::string_view format, fmt::format_args arguments) {
    const std::string line = fmt::vformat(format, arguments);
    std::lock_guard lock(logMutex);
    if (logSink) {
        logSink(tag, line);
        return;
    }
    std::fputs(fmt::format("[{}] {}\n", tag, line).c_str(), stdout);
    std::fflush(stdout);
}

}  // namespace nimbo
