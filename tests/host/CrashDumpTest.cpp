/*
 * Crashes a forked child on purpose and checks that the minidump it leaves is one a debugger can
 * read. The child installs the handler and writes to a page that allows no access; its callback
 * sends a success digit and the dump's path through a pipe. The parent reads the pipe to its end,
 * reaps the child and learns the signal. The obj2yaml tool then turns the dump into text, and
 * searches in that text compare streams, registers and module ranges with what the parent knows,
 * such as the page's address.
 */
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <regex>

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sys/mman.h>
#include <sys/wait.h>
#include <unistd.h>

#include "platform/CrashHandler.h"

namespace nimbo {
namespace {

namespace fs = std::filesystem;
using testing::HasSubstr;
using testing::MatchesRegex;

/// The handler's callback, in the dying child: it says where the dump went on a pipe.
int reportTo = -1;

// Runs in a process that has just faulted, so it calls write directly and neither allocates nor
// uses stdio. The first byte is the result and the rest is the path without a terminator; the
// closing of the pipe marks its end.
bool reportDump(const MinidumpDescriptor& descriptor, void*, bool succeeded) {
    const char* path = descriptor.path;
    [[maybe_unused]] auto written = write(reportTo, succeeded ? "1" : "0", 1);
    written = write(reportTo, path, std::strlen(path));
    return succeeded;
}

// The volatile store cannot be optimised away, and staying out of line keeps the faulting
// instruction in a function of this binary, whose range the test checks.
[[gnu::noinline]] void writeTo(volatile int* forbidden) {
    *forbidden = 7;
}

/// Crashes in a child of this process, as a player's game would, and returns how it ended and what its callback said.
std::pair<int, std::string> crashChild(const fs::path& directory, volatile int* forbidden) {
    int pipeEnds[2];
    if (pipe(pipeEnds) != 0) return {};
    const pid_t child = fork();
    if (child == 0) {
        close(pipeEnds[0]);
        reportTo = pipeEnds[1];
        installCrashHandler(directory, reportDump);
        writeTo(forbidden);
        // Reached only if the write did not fault. It skips the exit handlers and buffered output
        // inherited from the parent, and the parent then gets -1 in place of a signal.
        _exit(0);
    }
    // The parent must drop its own write end before it reads: read returns 0 only when no write
    // end is left open, so the loop would otherwise never finish.
    close(pipeEnds[1]);
    std::string report;
    char buffer[256];
    for (ssize_t count; (count = read(pipeEnds[0], buffer, sizeof buffer)) > 0;) report.append(buffer, count);
    close(pipeEnds[0]);
    int status = 0;
    waitpid(child, &status, 0);
    return {WIFSIGNALED(status) ? WTERMSIG(status) : -1, report};
}

/// The first capture of the pattern, or empty.
std::string find(const std::string& text, const std::string& pattern) {
    std::smatch match;
    return std::regex_search(text, match, std::regex(pattern)) ? match[1].str() : std::string();
}

// A search that found nothing arrives here as an empty string and becomes 0, where stoull would
// throw.
uint64_t hexNumber(const std::string& text) {
    return text.empty() ? 0 : std::stoull(text, nullptr, 16);
}

/// A register of the context, which obj2yaml shows as the bytes in their order.
uint64_t registerAt(const std::string& context, size_t offset) {
    uint64_t value = 0;
    // Goes from the highest byte down, because the lowest is stored first. For offset 0x98 the
    // first turn reads the two digits at 318 and the last those at 304, so the bytes 80 10
    // followed by zeros give 0x1080.
    for (size_t i = 8; i-- > 0;) value = value << 8 | hexNumber(context.substr((offset + i) * 2, 2));
    return value;
}

std::string readThroughObj2yaml(const fs::path& dump) {
    std::string yaml;
    FILE* reader = popen(("obj2yaml '" + dump.string() + "' 2>&1").c_str(), "r");
    char buffer[4096];
    for (size_t count; (count = fread(buffer, 1, sizeof buffer, reader)) > 0;) yaml.append(buffer, count);
    EXPECT_EQ(pclose(reader), 0) << yaml.substr(0, 2000);
    return yaml;
}

TEST(CrashDumpTest, ARealCrashLeavesADumpThatADebuggerReadsAndTheProcessDiesOfItsSignal) {
    const fs::path directory = fs::temp_directory_path() / fmt::format("nimbo-crash-{}", getpid());
    fs::create_directories(directory);
    const long page = sysconf(_SC_PAGESIZE);
    // Mapped before the fork, so the page has the same address in the child, and the parent can
    // look for that address in the dump.
    void* forbidden = mmap(nullptr, page, PROT_NONE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    ASSERT_NE(forbidden, MAP_FAILED);

    const auto [signal, report] = crashChild(directory, static_cast<volatile int*>(forbidden));
    EXPECT_EQ(signal, SIGSEGV);
    ASSERT_FALSE(report.empty());
    EXPECT_EQ(report[0], '1') << "the callback is told that the dump was written";
    const fs::path dump = report.substr(1);
    EXPECT_EQ(dump.parent_path(), directory);
    EXPECT_EQ(dump.extension(), ".dmp");
    ASSERT_TRUE(fs::exists(dump));

    const std::string yaml = readThroughObj2yaml(dump);
    EXPECT_THAT(yaml, HasSubstr("--- !minidump"));
    EXPECT_THAT(yaml, HasSubstr("- Type:            SystemInfo\n    Processor Arch:  AMD64"));
    EXPECT_THAT(yaml, HasSubstr("Platform ID:     Linux"));
    EXPECT_THAT(yaml, HasSubstr("CSD Version:     'Linux "));
    EXPECT_THAT(yaml, HasSubstr("- Type:            Exception"));
    EXPECT_THAT(yaml, HasSubstr("Exception Code:  0xB"));  // SIGSEGV
    EXPECT_THAT(yaml, HasSubstr(fmt::format("Exception Address: 0x{:X}", reinterpret_cast<uintptr_t>(forbidden))));
    EXPECT_THAT(yaml, HasSubstr("- Type:            ThreadList"));
    EXPECT_THAT(
        yaml, MatchesRegex("(.|\n)*Stack:\n +Start of Memory Range: 0x[0-9A-F]+\n +Content: +[0-9A-F]{1000,}(.|\n)*"));
    EXPECT_THAT(yaml, HasSubstr("- Type:            ModuleList"));
    EXPECT_THAT(yaml, MatchesRegex("(.|\n)*Module Name: +'?/[^\n]*test_host'?\n(.|\n)*"));
    EXPECT_THAT(yaml, MatchesRegex("(.|\n)*Module Name: +'?/[^\n]*libc[.-][^\n]*\n(.|\n)*"));
    EXPECT_THAT(yaml, HasSubstr("- Type:            LinuxMaps"));

    // The registers are where a debugger looks for them: the stack pointer just above the stack kept, and the
    // instruction pointer in the test's own code, where it wrote.
    const std::string context = find(yaml, "Thread Context: +([0-9A-F]+)");
    // Two hex digits stand for each byte. The size is asserted first because registerAt cuts its
    // digits out at fixed offsets.
    ASSERT_EQ(context.size(), 1232 * 2);
    const uint64_t stackStart = hexNumber(find(yaml, "Stack:\n +Start of Memory Range: 0x([0-9A-F]+)"));
    // The kept memory begins 128 bytes below the stack pointer: a pointer of 0x7f80 needs a start
    // of 0x7f00.
    EXPECT_EQ(registerAt(context, 0x98), stackStart + 128);
    const uint64_t base =
        hexNumber(find(yaml, "Base of Image: +0x([0-9A-F]+)\n[^\n]*\n +Module Name: +'?/[^\n]*test_host"));
    const uint64_t size = hexNumber(find(yaml, "Size of Image: +0x([0-9A-F]+)\n +Module Name: +'?/[^\n]*test_host"));
    const uint64_t instruction = registerAt(context, 0xf8);
    // A size that was not found reads as 0, which leaves the range empty and fails the check.
    EXPECT_TRUE(instruction >= base && instruction < base + size) << std::hex << instruction;

    munmap(forbidden, page);
    fs::remove_all(directory);
}

}  // namespace
}  // namespace nimbo
