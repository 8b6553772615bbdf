#pragma once

#include <cstdint>
#include <ctime>
#include <fstream>
#include <string>
#include <string_view>

namespace nimbo {

/// Writes time-stamped lines to files named by date and by part of the day: "<name>2014-03-02_3.log".
class CAppLog {
public:
    using LOG_LEVEL = int;
    static constexpr LOG_LEVEL silent = 0;

    /// The directory ends in a separator. No files a day means one, more than 24 two. The first write opens the file.
    void OpenLog(std::string directory, std::string name, LOG_LEVEL level, uint16_t filesPerDay);
    bool CloseLog();

    /// A line is written when its level reaches the log's or, with `exact`, equals it. False when nothing was written.
    bool WriteLog(std::string_view message, LOG_LEVEL level, bool exact = false);
    bool WriteLog(std::string_view message, std::string_view source, int line, LOG_LEVEL level, bool exact = false);

private:
    bool accepts(LOG_LEVEL level, bool exact) const;
    bool BuildFile(const std::tm& now);
    bool append(const std::tm& now, std::string_view lines);

    std::ofstream file_;
    std::string directory_;
    std::string name_;
    std::string currentFile_;
    LOG_LEVEL level_ = silent;
    int filesPerDay_ = 1;
};

}  // namespace nimbo
