/*
 * Supplies reproducible damaged bytes and keeps one process-wide report function, which runs when
 * a sanitizer or an abort ends the test.
 */
#include "support/engine/Garble.h"

#include <csignal>
#include <cstdlib>

#include <fmt/format.h>

#if __has_include(<sanitizer/common_interface_defs.h>)
#include <sanitizer/common_interface_defs.h>
#define NIMBO_SANITIZER_DEATH_CALLBACK 1
#endif

namespace nimbo {
namespace {

void (*lastWord)() = nullptr;

void reportAbort(int signal) {
    if (lastWord) lastWord();
    // The default action is put back first, so that the raise ends the process as an abort instead
    // of coming back here.
    std::signal(signal, SIG_DFL);
    std::raise(signal);
}

}  // namespace

unsigned seedOfRun() {
    const char* given = std::getenv("NIMBO_SEED");
    // A value that is no number reads as 0.
    return given ? static_cast<unsigned>(std::strtoul(given, nullptr, 10)) : 13u;
}

std::string hexOf(std::string_view bytes) {
    std::string out;
    for (unsigned char byte : bytes) out += fmt::format("{:02X}", byte);
    return out;
}

std::string randomBytes(std::mt19937& random, size_t length) {
    std::uniform_int_distribution<int> byte(0, 255);
    std::string bytes(length, '\0');
    for (char& c : bytes) c = static_cast<char>(byte(random));
    return bytes;
}

// Widths of 1, 2 and 4 bytes, highest byte first. The explicit lengths keep the zero bytes, at
// which a plain C string would end.
const std::vector<std::string>& extremes() {
    static const std::vector<std::string> values = {
        std::string("\xFF", 1),
        std::string("\x7F", 1),
        std::string("\x80", 1),
        std::string("\xFF\xFF", 2),
        std::string("\x7F\xFF", 2),
        std::string("\x80\x00", 2),
        std::string("\xFF\xFF\xFF\xFF", 4),
        std::string("\x7F\xFF\xFF\xFF", 4),
        std::string("\x80\x00\x00\x00", 4),
    };
    return values;
}

void reportOnEveryEnd(void (*report)()) {
    // Set before the handler is installed, as reportAbort reads it.
    lastWord = report;
#ifdef NIMBO_SANITIZER_DEATH_CALLBACK
    __sanitizer_set_death_callback(report);
#endif
    std::signal(SIGABRT, reportAbort);
}

}  // namespace nimbo
