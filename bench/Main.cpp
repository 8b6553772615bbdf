#include <algorithm>
#include <fstream>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include <benchmark/benchmark.h>
#include <fmt/format.h>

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

/// The console's table, and after it the run's figures set against what the game must reach: ratios within one
/// run, of the medians when benchmarks are repeated, since the machine may be shared.
class TargetReporter : public benchmark::ConsoleReporter {
public:
    TargetReporter() : ConsoleReporter(OO_None) {}

    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& run : runs) {
            if (run.run_type == Run::RT_Aggregate && run.aggregate_name != "median") continue;
            const std::string name = run.benchmark_name();
            runs_[name.substr(0, name.find("/real_time"))] = run;
        }
        ConsoleReporter::ReportRuns(runs);
    }

    void printTargets() const {
        const Run* sdl = find("spritesInSdlRenderer/process_time");
        const Run* town = find("crowdedTown/100/pages:1/process_time");
        const Run* crowd = find("crowdedTown/400/pages:1/process_time");
        fmt::print("\nTargets of this run\n");
        if (sdl) fmt::print("  SDL_Renderer, 10,000 sprites: {:.2f} ms a frame\n", milliseconds(*sdl));
        // Judged by the frames drawn in turn: the rounds of the two apart differ by more than what is judged.
        if (const Run* turn = find("spritesInTurn/process_time")) {
            const double ratio = counter(*turn, "ratio");
            fmt::print(
                "  10,000 sprites as our nodes against one hand-filled buffer, a frame of each in turn: x{:.3f} "
                "(at most x1.05): {}\n",
                ratio, verdict(ratio <= 1.05));
            fmt::print(
                "        building the frame {:.2f} ms against {:.2f} ms, drawing it {:.2f} ms against {:.2f} ms\n",
                counter(*turn, "nodes_build_ms"), counter(*turn, "bare_build_ms"), counter(*turn, "nodes_draw_ms"),
                counter(*turn, "bare_draw_ms"));
        }
        const Run* nodes = find("spritesInSceneGraph/process_time");
        if (const Run* bare = find("spritesInBareBuffer/process_time"); nodes && bare) {
            fmt::print(
                "  the same, each in rounds of its own: x{:.3f}; building the frame {:.2f} ms against {:.2f} ms, "
                "drawing it {:.2f} ms against {:.2f} ms\n",
                milliseconds(*nodes) / milliseconds(*bare), counter(*nodes, "build_ms"), counter(*bare, "build_ms"),
                counter(*nodes, "draw_ms"), counter(*bare, "draw_ms"));
        }
        if (sdl && town) {
            const double own = counter(*town, "logic_build_ms");
            fmt::print(
                "  town of 100 players and 50 monsters: logic and building {:.2f} ms, {:.2f} of that frame "
                "(at most 0.25): {}\n",
                own, own / milliseconds(*sdl), verdict(own <= milliseconds(*sdl) / 4));
        }
        if (town && crowd) {
            const double own = counter(*crowd, "logic_build_ms") / counter(*town, "logic_build_ms");
            const double whole = milliseconds(*crowd) / milliseconds(*town);
            fmt::print(
                "  four times the actors: logic and building x{:.2f}, the whole frame x{:.2f} (at most x5): {}\n", own,
                whole, verdict(own <= 5 && whole <= 5));
        }
        for (const auto& [name, shown] : {std::pair{"openFullBag/pages:1/process_time", "the 200-cell bag"},
                                          {"openFullChat/pages:1/process_time", "a full chat"}}) {
            const Run* opening = find(name);
            if (!sdl || !opening) continue;
            const double own = counter(*opening, "open_logic_ms") + counter(*opening, "open_build_ms");
            const double frame = counter(*opening, "open_frame_ms");
            fmt::print(
                "  opening {}: its frame {:.2f} ms, of which its logic and building {:.2f} ms; the frame after "
                "{:.2f} ms; below the 10,000-sprite frame: {}\n",
                shown, frame, own, counter(*opening, "next_frame_ms"), verdict(frame < milliseconds(*sdl)));
        }
        printPages();
        if (const Run* request = find("requestOnLoopback")) {
            fmt::print("  a request on loopback: {:.0f} us on average, {:.0f} us at the fastest\n",
                       request->GetAdjustedRealTime(), counter(*request, "fastest_us"));
        }
        if (const Run* idle = find("idleLink/iterations:1")) {
            fmt::print("  an idle link: {:.4f} % of a core\n", counter(*idle, "cpu_percent"));
        }
    }

private:
    /// The same scenes with shared texture pages and with a texture for every picture.
    void printPages() const {
        struct Scene {
            std::string name, shown, calls, frame;
            double mostCalls;
        };
        const std::vector<Scene> scenes = {
            {"crowdedTown/100", "the town of 100 players", "draw_calls", "", 60},
            {"crowdedTown/400", "the town of 400", "draw_calls", "", 120},
            {"openFullBag", "opening the bag", "open_draw_calls", "open_frame_ms", 12},
            {"openFullChat", "opening the chat", "open_draw_calls", "open_frame_ms", 12}};
        for (const Scene& scene : scenes) {
            const Run* paged = find(scene.name + "/pages:1/process_time");
            const Run* own = find(scene.name + "/pages:0/process_time");
            if (!paged || !own) continue;
            const auto frame = [&](const Run& run) {
                return scene.frame.empty() ? milliseconds(run) : counter(run, scene.frame);
            };
            const double calls = counter(*paged, scene.calls), ratio = frame(*paged) / frame(*own);
            // The processor's time of every thread, the rasteriser's too, which a shared machine disturbs less.
            const double work = paged->GetAdjustedCPUTime() / own->GetAdjustedCPUTime();
            fmt::print(
                "  {} with shared pages: {:.0f} draw calls against {:.0f} (at most {:.0f}), the whole frame {:.2f} ms "
                "against {:.2f} ms, x{:.2f} (at most x1), the processor's time x{:.2f}: {}\n",
                scene.shown, calls, counter(*own, scene.calls), scene.mostCalls, frame(*paged), frame(*own), ratio,
                work, verdict(calls <= scene.mostCalls && ratio <= 1));
        }
        const Run* paged = find("crowdedTown/100/pages:1/process_time");
        const Run* own = find("crowdedTown/100/pages:0/process_time");
        if (paged && own) {
            const double with = counter(*paged, "texture_mb"), without = counter(*own, "texture_mb");
            fmt::print(
                "  texture memory of the town of 100 with shared pages: {:.1f} MB against {:.1f} MB, x{:.2f} "
                "(at most x1.25): {}\n",
                with, without, with / without, verdict(with <= 1.25 * without));
        }
    }

    const Run* find(const std::string& name) const {
        const auto found = runs_.find(name);
        return found == runs_.end() || found->second.error_occurred ? nullptr : &found->second;
    }
    static double milliseconds(const Run& run) {
        return run.GetAdjustedRealTime() * 1000 / benchmark::GetTimeUnitMultiplier(run.time_unit);
    }
    static double counter(const Run& run, const std::string& name) {
        const auto found = run.counters.find(name);
        return found == run.counters.end() ? 0 : found->second.value;
    }
    static const char* verdict(bool reached) { return reached ? "reached" : "NOT reached"; }

    std::map<std::string, Run> runs_;
};

}  // namespace

int main(int argc, char** argv) {
    // The game logs what it loads; here that would only bury the figures.
    nimbo::setLogSink([](std::string_view, std::string_view) {});
    benchmark::AddCustomContext("cpu", processorName());
    // Five rounds of each, and their medians, unless the command line says otherwise: a passing load on a shared
    // machine then moves a round or two, not the figure. The rounds of all the benchmarks come in a random order, so
    // that a load that rises or falls during the run weighs on the two ways of drawing a scene alike.
    std::vector<char*> arguments(argv, argv + argc);
    std::string repetitions = "--benchmark_repetitions=5", aggregatesOnly = "--benchmark_report_aggregates_only=true",
                interleaving = "--benchmark_enable_random_interleaving=true";
    const bool repetitionsGiven = std::any_of(arguments.begin(), arguments.end(), [](std::string_view argument) {
        return argument.starts_with("--benchmark_repetitions");
    });
    if (!repetitionsGiven) {
        arguments.insert(arguments.begin() + 1, {repetitions.data(), aggregatesOnly.data(), interleaving.data()});
    }
    int count = static_cast<int>(arguments.size());
    benchmark::Initialize(&count, arguments.data());
    if (benchmark::ReportUnrecognizedArguments(count, arguments.data())) return 1;
    TargetReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    reporter.printTargets();
    benchmark::Shutdown();
}
