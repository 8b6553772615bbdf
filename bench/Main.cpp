#include <fstream>
#include <string>

#include <benchmark/benchmark.h>

#include "platform/Log.h"

namespace {

/// The processor's own name, which the library's context leaves out.
std::string processorName() {
    std::ifstream info("/proc/cpuinfo");
    for (std::string line; std::getline(info, line);) {
        if (line.starts_with("model name")) return line.substr(line.find(':') + 2);
    }
    return "unknown";
}

}  // namespace

int main(int argc, char** argv) {
    // The game logs what it loads; here that would only bury the figures.
    nimbo::setLogSink([](std::string_view, std::string_view) {});
    benchmark::AddCustomContext("cpu", processorName());
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
}
