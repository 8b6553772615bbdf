#include "platform/CrashHandler.h"

#include <array>
#include <atomic>
#include <csignal>
#include <cstdint>
#include <cstring>
#include <random>

#include <fcntl.h>
#include <fmt/format.h>
#include <sys/mman.h>
#include <sys/syscall.h>
#include <sys/utsname.h>
#include <ucontext.h>
#include <unistd.h>

#if !defined(__x86_64__)
#error "the crash handler reads the registers of x86-64 only"
#endif

// The file is a minidump, the format that debuggers and crash collectors read: a header, a directory of streams, and
// the streams, little-endian, each found by its offset from the start of the file.

namespace nimbo {
namespace {

constexpr std::array handledSignals{SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGABRT, SIGTRAP};
constexpr size_t alternateStackSize = 256 * 1024;
constexpr size_t mostStackBytes = 64 * 1024;
constexpr size_t redZone = 128;  ///< Below the stack pointer, where a leaf function keeps its locals.
constexpr size_t mostModules = 1024;
constexpr size_t longestPath = 256;

// Stream types and the constants that readers know them by.
constexpr uint32_t threadListStream = 3, moduleListStream = 4, memoryListStream = 5, exceptionStream = 6,
                   systemInfoStream = 7, linuxMapsStream = 0x47670009;
constexpr uint32_t dumpSignature = 0x504d444d;  // "MDMP"
constexpr uint32_t dumpVersion = 0xa793;
constexpr uint16_t amd64Architecture = 9;
constexpr uint32_t linuxPlatform = 0x8201;
constexpr uint32_t amd64FullContext = 0x0010000f;  // control, integer, segment and floating-point registers
constexpr size_t amd64ContextSize = 1232;
constexpr size_t streamCount = 6;
constexpr size_t headerSize = 32, directoryEntrySize = 12, threadSize = 48, moduleSize = 108;
constexpr size_t systemInfoSize = 56, exceptionStreamSize = 168, memoryDescriptorSize = 16;

/// Little-endian fields, put together in a fixed area.
template <size_t capacity>
class Record {
public:
    Record& u8(uint8_t value) { return bytes(&value, 1); }
    Record& u16(uint16_t value) { return bytes(&value, 2); }
    Record& u32(uint32_t value) { return bytes(&value, 4); }
    Record& u64(uint64_t value) { return bytes(&value, 8); }
    Record& zeros(size_t count) {
        for (size_t i = 0; i < count && size_ < capacity; ++i) data_[size_++] = 0;
        return *this;
    }
    Record& bytes(const void* from, size_t count) {
        count = count < capacity - size_ ? count : capacity - size_;
        std::memcpy(data_.data() + size_, from, count);
        size_ += count;
        return *this;
    }
    const uint8_t* data() const { return data_.data(); }
    size_t size() const { return size_; }

private:
    std::array<uint8_t, capacity> data_{};
    size_t size_ = 0;
};

/// Writes on, keeping count of the offset; one failed write fails the dump.
class DumpFile {
public:
    explicit DumpFile(int descriptor) : descriptor_(descriptor) {}

    uint32_t offset() const { return static_cast<uint32_t>(offset_); }
    bool ok() const { return ok_; }

    void write(const void* data, size_t size) {
        const auto* from = static_cast<const uint8_t*>(data);
        while (ok_ && size > 0) {
            // Straight to the system: a checking library must not look into the stack it is given.
            const auto written = static_cast<ssize_t>(syscall(SYS_write, descriptor_, from, size));
            if (written < 0 && errno == EINTR) continue;
            if (written <= 0) {
                ok_ = false;
                return;
            }
            from += written;
            size -= static_cast<size_t>(written);
            offset_ += static_cast<size_t>(written);
        }
    }
    template <size_t capacity>
    void write(const Record<capacity>& record) {
        write(record.data(), record.size());
    }
    void align() {
        static constexpr std::array<uint8_t, 8> padding{};
        write(padding.data(), (8 - offset_ % 8) % 8);
    }
    void seek(size_t offset) {
        if (lseek(descriptor_, static_cast<off_t>(offset), SEEK_SET) < 0) ok_ = false;
        offset_ = offset;
    }

private:
    int descriptor_;
    size_t offset_ = 0;
    bool ok_ = true;
};

struct Module {
    uint64_t base = 0;
    uint64_t end = 0;
    bool code = false;  ///< Some of it is mapped to run: a program or a library, not a data file.
    std::array<char, longestPath> path{};
    uint32_t nameOffset = 0;
};

struct Mapping {
    uint64_t start = 0;
    uint64_t end = 0;
    uint64_t offset = 0;
    bool executable = false;
    const char* path = nullptr;  ///< Into the line; empty for anonymous memory.
};

/// What the handler needs, gathered when it is installed. A process has one crash handler, so this is process-wide.
struct Installed {
    std::array<char, 1024> path{};
    CrashCallback callback = nullptr;
    void* context = nullptr;

    uint32_t majorVersion = 0, minorVersion = 0, buildNumber = 0;
    uint8_t processors = 0;
    std::array<uint16_t, 256> description{};  ///< The system in words, as UTF-16, for the dump's version text.
    uint32_t descriptionLength = 0;
    std::array<uint32_t, 3> vendor{};  ///< The processor maker's twelve letters, as the processor gives them.
    uint32_t cpuVersion = 0, cpuFeatures = 0;
};

Installed installed;
std::atomic<bool> crashing = false;

// Scratch for the handler, which must not allocate.
std::array<Module, mostModules> modules;
std::array<uint16_t, longestPath> wideName;
std::array<char, 4096> readBuffer;
std::array<char, 512> line;

/// Calls `each(line)` for each line of a file, with reads only; a line too long for the buffer is cut.
template <class Each>
bool forEachLine(const char* path, Each each) {
    const int descriptor = open(path, O_RDONLY | O_CLOEXEC);
    if (descriptor < 0) return false;
    size_t length = 0;
    while (true) {
        const ssize_t count = read(descriptor, readBuffer.data(), readBuffer.size());
        if (count < 0 && errno == EINTR) continue;
        if (count <= 0) break;
        for (ssize_t i = 0; i < count; ++i) {
            if (readBuffer[i] != '\n') {
                if (length + 1 < line.size()) line[length++] = readBuffer[i];
                continue;
            }
            line[length] = 0;
            each(line.data());
            length = 0;
        }
    }
    close(descriptor);
    return true;
}

uint64_t readHex(const char*& text) {
    uint64_t value = 0;
    for (;; ++text) {
        const char c = *text;
        if (c >= '0' && c <= '9') {
            value = value * 16 + static_cast<uint64_t>(c - '0');
        } else if (c >= 'a' && c <= 'f') {
            value = value * 16 + static_cast<uint64_t>(c - 'a' + 10);
        } else {
            return value;
        }
    }
}

void skipField(const char*& text) {
    while (*text && *text != ' ') ++text;
    while (*text == ' ') ++text;
}

/// "start-end perms offset device inode path"
Mapping readMapping(const char* text) {
    Mapping mapping;
    mapping.start = readHex(text);
    ++text;
    mapping.end = readHex(text);
    skipField(text);
    mapping.executable = text[0] && text[1] && text[2] == 'x';
    skipField(text);
    mapping.offset = readHex(text);
    skipField(text);
    skipField(text);
    skipField(text);
    mapping.path = text;
    return mapping;
}

/// The modules are the files mapped from their start with code in them; a file's later mappings extend its module.
size_t collectModules(uint64_t stackPointer, uint64_t& stackEnd) {
    size_t count = 0;
    stackEnd = 0;
    forEachLine("/proc/self/maps", [&](const char* text) {
        const Mapping mapping = readMapping(text);
        if (stackPointer >= mapping.start && stackPointer < mapping.end) stackEnd = mapping.end;
        if (mapping.path[0] != '/') return;
        if (count > 0 && std::strncmp(modules[count - 1].path.data(), mapping.path, longestPath - 1) == 0) {
            modules[count - 1].end = mapping.end;
            modules[count - 1].code |= mapping.executable;
            return;
        }
        if (count > 0 && !modules[count - 1].code) --count;  // a data file: its place goes to the next
        if (mapping.offset != 0 || count == modules.size()) return;
        Module& module = modules[count++];
        module.base = mapping.start;
        module.end = mapping.end;
        module.code = mapping.executable;
        std::strncpy(module.path.data(), mapping.path, longestPath - 1);
        module.path[longestPath - 1] = 0;
    });
    if (count > 0 && !modules[count - 1].code) --count;
    return count;
}

/// A length in bytes, the UTF-16 letters and a terminating zero. Paths are written a byte a letter.
void writeString(DumpFile& file, const char* text) {
    size_t length = 0;
    while (text[length] && length + 1 < wideName.size()) {
        wideName[length] = static_cast<uint8_t>(text[length]);
        ++length;
    }
    wideName[length] = 0;
    const auto bytes = static_cast<uint32_t>(length * 2);
    file.write(&bytes, 4);
    file.write(wideName.data(), (length + 1) * 2);
}

void putContext(Record<amd64ContextSize>& context, const ucontext_t& crashed) {
    const greg_t* r = crashed.uc_mcontext.gregs;
    const auto reg = [&](int index) { return static_cast<uint64_t>(r[index]); };
    const fpregset_t floating = crashed.uc_mcontext.fpregs;
    const auto segments = reg(REG_CSGSFS);  // cs, gs, fs, padding: 16 bits each

    context.zeros(6 * 8);  // the home slots of a calling convention that is not this one
    context.u32(amd64FullContext).u32(floating ? floating->mxcsr : 0);
    context
        .u16(static_cast<uint16_t>(segments))  // cs
        .u16(0)                                // ds
        .u16(0)                                // es
        .u16(static_cast<uint16_t>(segments >> 32))
        .u16(static_cast<uint16_t>(segments >> 16))
        .u16(0);  // ss
    context.u32(static_cast<uint32_t>(reg(REG_EFL)));
    context.zeros(6 * 8);  // debug registers
    for (const int index : {REG_RAX, REG_RCX, REG_RDX, REG_RBX, REG_RSP, REG_RBP, REG_RSI, REG_RDI, REG_R8, REG_R9,
                            REG_R10, REG_R11, REG_R12, REG_R13, REG_R14, REG_R15, REG_RIP}) {
        context.u64(reg(index));
    }
    // The floating-point area is saved in the processor's own 512-byte layout, which the format takes as it is.
    if (floating) {
        context.bytes(floating, 512);
    } else {
        context.zeros(512);
    }
    context.zeros(amd64ContextSize - context.size());
}

bool writeDump(int signal, const siginfo_t& info, const ucontext_t& crashed) {
    const int descriptor = open(installed.path.data(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    if (descriptor < 0) return false;
    DumpFile file(descriptor);
    const auto threadId = static_cast<uint32_t>(syscall(SYS_gettid));
    const auto stackPointer = static_cast<uint64_t>(crashed.uc_mcontext.gregs[REG_RSP]);

    std::array<uint32_t, streamCount> types{};
    std::array<uint32_t, streamCount> sizes{};
    std::array<uint32_t, streamCount> offsets{};
    size_t stream = 0;
    const auto beginStream = [&](uint32_t type) {
        file.align();
        types[stream] = type;
        offsets[stream] = file.offset();
    };
    const auto endStream = [&] {
        sizes[stream] = file.offset() - offsets[stream];
        ++stream;
    };

    file.seek(headerSize + streamCount * directoryEntrySize);

    // The system.
    const uint32_t descriptionOffset = file.offset();
    file.write(&installed.descriptionLength, 4);
    file.write(installed.description.data(), installed.descriptionLength + 2);
    beginStream(systemInfoStream);
    Record<systemInfoSize> system;
    system.u16(amd64Architecture).u16(0).u16(0).u8(installed.processors).u8(1);
    system.u32(installed.majorVersion).u32(installed.minorVersion).u32(installed.buildNumber).u32(linuxPlatform);
    system.u32(descriptionOffset).u16(0).u16(0);
    system.u32(installed.vendor[0]).u32(installed.vendor[1]).u32(installed.vendor[2]);
    system.u32(installed.cpuVersion).u32(installed.cpuFeatures).u32(0);
    file.write(system);
    endStream();

    // The registers, which the exception and the thread share.
    file.align();
    const uint32_t contextOffset = file.offset();
    Record<amd64ContextSize> context;
    putContext(context, crashed);
    file.write(context);

    beginStream(exceptionStream);
    Record<exceptionStreamSize> exception;
    exception.u32(threadId).u32(0);
    exception.u32(static_cast<uint32_t>(signal)).u32(static_cast<uint32_t>(info.si_code)).u64(0);
    exception.u64(reinterpret_cast<uint64_t>(info.si_addr)).u32(0).u32(0).zeros(15 * 8);
    exception.u32(amd64ContextSize).u32(contextOffset);
    file.write(exception);
    endStream();

    // The stack, from just below the stack pointer to the end of its mapping, or as much of it as is kept.
    uint64_t stackEnd = 0;
    const size_t moduleCount = collectModules(stackPointer, stackEnd);
    const uint64_t stackStart = stackPointer - redZone;
    uint64_t stackSize = stackEnd > stackPointer ? stackEnd - stackStart : 0;
    if (stackSize > mostStackBytes) stackSize = mostStackBytes;
    file.align();
    const uint32_t stackOffset = file.offset();
    file.write(reinterpret_cast<const void*>(stackStart), stackSize);
    Record<memoryDescriptorSize> stackMemory;
    stackMemory.u64(stackStart).u32(static_cast<uint32_t>(stackSize)).u32(stackOffset);

    beginStream(threadListStream);
    Record<4 + threadSize> threads;
    threads.u32(1).u32(threadId).u32(0).u32(0).u32(0).u64(0);
    threads.bytes(stackMemory.data(), stackMemory.size()).u32(amd64ContextSize).u32(contextOffset);
    file.write(threads);
    endStream();

    beginStream(memoryListStream);
    Record<4 + memoryDescriptorSize> memory;
    memory.u32(1).bytes(stackMemory.data(), stackMemory.size());
    file.write(memory);
    endStream();

    for (size_t i = 0; i < moduleCount; ++i) {
        file.align();
        modules[i].nameOffset = file.offset();
        writeString(file, modules[i].path.data());
    }
    beginStream(moduleListStream);
    const auto count = static_cast<uint32_t>(moduleCount);
    file.write(&count, 4);
    for (size_t i = 0; i < moduleCount; ++i) {
        Record<moduleSize> module;
        module.u64(modules[i].base).u32(static_cast<uint32_t>(modules[i].end - modules[i].base)).u32(0).u32(0);
        module.u32(modules[i].nameOffset).zeros(moduleSize - module.size());
        file.write(module);
    }
    endStream();

    // The memory map as the system gives it, which lets a debugger place the modules.
    beginStream(linuxMapsStream);
    forEachLine("/proc/self/maps", [&](const char* text) {
        file.write(text, std::strlen(text));
        file.write("\n", 1);
    });
    endStream();

    file.seek(0);
    Record<headerSize + streamCount * directoryEntrySize> head;
    head.u32(dumpSignature).u32(dumpVersion).u32(streamCount).u32(headerSize).u32(0).u32(0).u64(0);
    for (size_t i = 0; i < streamCount; ++i) head.u32(types[i]).u32(sizes[i]).u32(offsets[i]);
    file.write(head);

    const bool written = file.ok();
    close(descriptor);
    return written;
}

void handleCrash(int signal, siginfo_t* info, void* context) {
    // A second thread that crashes while the first writes waits for the process to die with the first.
    if (!crashing.exchange(true)) {
        const bool written = writeDump(signal, *info, *static_cast<const ucontext_t*>(context));
        if (installed.callback) installed.callback({installed.path.data()}, installed.context, written);
    } else {
        while (true) pause();
    }
    // With the default action back, the signal kills the process as soon as this handler returns: a fault happens
    // again, and the one sent here is delivered once it is no longer blocked.
    struct sigaction fallback {};
    fallback.sa_handler = SIG_DFL;
    sigemptyset(&fallback.sa_mask);
    sigaction(signal, &fallback, nullptr);
    syscall(SYS_tgkill, getpid(), syscall(SYS_gettid), signal);
}

uint32_t versionPart(const char*& text) {
    uint32_t value = 0;
    while (*text >= '0' && *text <= '9') value = value * 10 + static_cast<uint32_t>(*text++ - '0');
    if (*text == '.') ++text;
    return value;
}

void describeSystem() {
    utsname names{};
    uname(&names);
    const char* release = names.release;
    installed.majorVersion = versionPart(release);
    installed.minorVersion = versionPart(release);
    installed.buildNumber = versionPart(release);
    const long processors = sysconf(_SC_NPROCESSORS_ONLN);
    installed.processors = static_cast<uint8_t>(processors > 255 ? 255 : processors > 0 ? processors : 1);

    const std::string description =
        fmt::format("{} {} {} {}", names.sysname, names.release, names.version, names.machine);
    size_t length = 0;
    for (; length < description.size() && length + 1 < installed.description.size(); ++length) {
        installed.description[length] = static_cast<uint8_t>(description[length]);
    }
    installed.descriptionLength = static_cast<uint32_t>(length * 2);

    uint32_t highest = 0, b = 0, c = 0, d = 0;
    asm volatile("cpuid" : "=a"(highest), "=b"(b), "=c"(c), "=d"(d) : "a"(0), "c"(0));
    installed.vendor = {b, d, c};
    if (highest >= 1) asm volatile("cpuid" : "=a"(installed.cpuVersion), "=b"(b), "=c"(c), "=d"(d) : "a"(1), "c"(0));
    installed.cpuFeatures = d;
}

std::string dumpName() {
    std::random_device source;
    std::mt19937_64 random(static_cast<uint64_t>(source()) << 32 | source());
    const uint64_t high = random(), low = random();
    return fmt::format("{:08x}-{:04x}-4{:03x}-{:04x}-{:012x}.dmp", high >> 32, (high >> 16) & 0xffff, high & 0xfff,
                       0x8000 | ((low >> 48) & 0x3fff), low & 0xffffffffffff);
}

void giveThisThreadAStack() {
    void* area = mmap(nullptr, alternateStackSize, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (area == MAP_FAILED) return;
    stack_t stack{};
    stack.ss_sp = area;
    stack.ss_size = alternateStackSize;
    if (sigaltstack(&stack, nullptr) != 0) munmap(area, alternateStackSize);
}

}  // namespace

void installCrashHandler(const std::string& directory, CrashCallback callback, void* context) {
    const bool first = installed.path[0] == 0;
    std::string path = directory;
    if (!path.empty() && path.back() != '/') path += '/';
    path += dumpName();
    std::strncpy(installed.path.data(), path.c_str(), installed.path.size() - 1);
    installed.callback = callback;
    installed.context = context;
    if (!first) return;

    describeSystem();
    giveThisThreadAStack();
    struct sigaction action {};
    action.sa_sigaction = handleCrash;
    action.sa_flags = SA_SIGINFO | SA_ONSTACK;
    sigemptyset(&action.sa_mask);
    for (const int signal : handledSignals) sigaddset(&action.sa_mask, signal);
    for (const int signal : handledSignals) sigaction(signal, &action, nullptr);
}

}  // namespace nimbo
