#include "core/util/CAppLog.h"

#include <algorithm>

#include <fmt/chrono.h>

#include "engine/time/Clock.h"

namespace nimbo {

namespace {

constexpr int hoursPerDay = 24;

std::tm localNow() {
    const std::time_t seconds = std::chrono::duration_cast<std::chrono::seconds>(gameClock().timeOfDay()).count();
    std::tm now{};
    localtime_r(&seconds, &now);
    return now;
}

}  // namespace

void CAppLog::OpenLog(std::string directory, std::string name, LOG_LEVEL level, uint16_t filesPerDay) {
    CloseLog();
    directory_ = std::move(directory);
    name_ = std::move(name);
    level_ = level;
    filesPerDay_ = filesPerDay > hoursPerDay ? 2 : std::max<int>(filesPerDay, 1);
}

bool CAppLog::CloseLog() {
    if (!file_.is_open()) return true;
    file_.clear();
    file_.close();
    return file_.good();
}

bool CAppLog::WriteLog(std::string_view message, LOG_LEVEL level, bool exact) {
    if (!accepts(level, exact)) return false;
    const auto now = localNow();
    return append(now, fmt::format("{}, {:%F %T}\n", message, now));
}

bool CAppLog::WriteLog(std::string_view message, std::string_view source, int line, LOG_LEVEL level, bool exact) {
    if (!accepts(level, exact)) return false;
    const auto now = localNow();
    return append(now, fmt::format("{:%F %T}; Source:{},{} \n{}\n", now, source, line, message));
}

bool CAppLog::accepts(LOG_LEVEL level, bool exact) const {
    return level_ != silent && (exact ? level == level_ : level >= level_);
}

bool CAppLog::BuildFile(const std::tm& now) {
    auto wanted = fmt::format("{}{:%F}_{}.log", name_, now, filesPerDay_ * now.tm_hour / hoursPerDay + 1);
    if (file_.is_open() && wanted == currentFile_) return true;
    CloseLog();
    currentFile_ = std::move(wanted);
    file_.open(directory_ + currentFile_, std::ios::app);
    return file_.is_open();
}

bool CAppLog::append(const std::tm& now, std::string_view lines) {
    if (!BuildFile(now)) return false;
    file_.clear();
    return (file_ << lines << std::flush).good();
}

}  // namespace nimbo
