/*
 * Runs the sandbox as a command-line process. The arguments are parsed straight into the server's
 * own fields, so the server is built before them. The main thread then serves: it waits for SIGINT
 * or SIGTERM and uses the wait's time limit as the clock that advances the listeners. An ending by
 * signal leads on to keepRoles, while a runtime error skips it and exits with 1.
 */
#include <chrono>
#include <csignal>
#include <filesystem>
#include <fstream>

#include <CLI/CLI.hpp>
#include <fmt/format.h>

#include "sandbox/server/Listeners.h"
#include "sandbox/server/Server.h"
#include "sandbox/server/features/Character.h"
#include "sandbox/server/features/Roles.h"

namespace sandbox {
namespace {

/// The file appears whole, so whoever waits for it knows that the ports are open.
void writeClientConfig(const Address& address, const std::string& path) {
    const std::string draft = path + ".draft";
    // The temporary stream closes at the end of this statement, so the draft is written out before
    // the rename. It lies beside the final path, hence on the same file system, where a rename
    // replaces an older file in one step.
    std::ofstream(draft) << address.clientConfig();
    std::filesystem::rename(draft, path);
}

// The listeners are destroyed on return, so they are gone before main calls keepRoles.
void serveUntilSignalled(Server& server, const std::string& configPath) {
    sigset_t endings;
    sigemptyset(&endings);
    sigaddset(&endings, SIGINT);
    sigaddset(&endings, SIGTERM);
    pthread_sigmask(SIG_BLOCK, &endings, nullptr);  // before the threads start, which inherit it

    Listeners listeners(server);
    server.log(fmt::format("log-in on {0}:{1}, game on {0}:{2}", Address::host, server.address.loginPort,
                           server.address.gamePort));
    if (!configPath.empty()) writeClientConfig(server.address, configPath);

    constexpr timespec tickInterval{.tv_nsec = 33'000'000};
    auto last = std::chrono::steady_clock::now();
    // Gives -1 when 33 ms pass without a signal, and the signal's number, which is above zero, to
    // end the loop.
    while (sigtimedwait(&endings, nullptr, &tickInterval) < 0) {
        const auto now = std::chrono::steady_clock::now();
        // The measured time is passed on, not the nominal interval: 7 ms of work and a 33 ms wait
        // make about 0.04 s.
        listeners.advance(std::chrono::duration<float>(now - last).count());
        last = now;
    }
}

}  // namespace
}  // namespace sandbox

int main(int argc, char** argv) {
    sandbox::Server server;
    std::string configPath, rolesPath;

    CLI::App arguments(
        "A stand-in for Nimbo's servers, on loopback, for development. It keeps nothing when it ends but the roles of "
        "--keep.");
    const CLI::Range port(0, 65535);
    arguments.add_option("--login-port", server.address.loginPort, "The HTTP port (default: any)")->check(port);
    arguments.add_option("--game-port", server.address.gamePort, "The TCP port (default: any)")->check(port);
    arguments.add_option("--write-config", configPath, "Write a config.plist that leads the client here");
    arguments
        .add_option("--level", server.state<sandbox::FirstLevel>().level, "The level a role begins at (default: 12)")
        ->check(CLI::Range(1, 100));
    arguments.add_option("--keep", rolesPath,
                         "Keep the accounts and their roles in this file, for a server started again with it");
    CLI11_PARSE(arguments, argc, argv);

    try {
        if (!rolesPath.empty()) sandbox::keepRolesIn(server, rolesPath);
        sandbox::serveUntilSignalled(server, configPath);
        sandbox::keepRoles(server);
    } catch (const std::runtime_error& error) {
        fmt::print(stderr, "nimbo-sandbox: {}\n", error.what());
        return 1;
    }
}
