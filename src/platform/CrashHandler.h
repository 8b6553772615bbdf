#pragma once

#include <string>

namespace nimbo {

/// A dump as the crash handler hands it over.
struct MinidumpDescriptor {
    const char* path;  ///< Full path of the "*.dmp" file.
};

/// Runs in the crashing thread, on the handler's own stack, once the dump is written or has failed. Whatever it does
/// runs in a signal handler, so the less the better. Returns what it was given.
using CrashCallback = bool (*)(const MinidumpDescriptor& descriptor, void* context, bool succeeded);

/// On a crash (a bad address, a bad instruction, an arithmetic fault, an abort) writes a minidump of the process to
/// the directory: the system, the signal, the crashing thread with its registers and stack, and the loaded modules.
/// Then it calls the callback, and the process dies of its signal as it would have without the handler.
///
/// The handler allocates nothing and makes only async-signal-safe calls; what it can know in advance (the file's name,
/// the system) is gathered when it is installed. Its own stack serves the thread that installed it, where a stack
/// overflow is handled too; other threads crash on their own stacks. It stays installed for the rest of the process;
/// installing again moves it to another directory.
void installCrashHandler(const std::string& directory, CrashCallback callback, void* context = nullptr);

}  // namespace nimbo
