/*
 * Writes a text report when the process gets one of a few fatal signals. Install checks the folder
 * in normal code and keeps its absolute path as plain characters in one static State. The signal
 * handler later reads those characters, builds the file name on its stack and writes through raw
 * system calls, so Install has to have prepared the state and the back trace library before the
 * handler can run. Uninstall puts back the handlers that Install found.
 */
#include "engine/platform/CrashReporter.h"

#include "engine/system/Log.h"

#include <execinfo.h>
#include <fcntl.h>
#include <signal.h>
#include <unistd.h>

#include <cstring>
#include <ctime>

namespace engine {
namespace {

// State::previous has one slot for each entry here, under the same index. A signal added here also
// needs a case in signalName, or its report says "unknown signal".
constexpr int kSignals[] = {SIGSEGV, SIGABRT, SIGBUS, SIGILL, SIGFPE};

struct State {
    bool installed = false;
    std::filesystem::path folder;
    // The handler's own copy of the folder, as a plain array because turning a path into text may
    // allocate.
    char folderText[1024] = {};
    struct sigaction previous[sizeof kSignals / sizeof kSignals[0]] = {};
    char altStack[64 * 1024];
};

State& state() {
    static State instance;
    return instance;
}

const char* signalName(int signal) {
    switch (signal) {
    case SIGSEGV: return "SIGSEGV (segmentation fault)";
    case SIGABRT: return "SIGABRT (abort)";
    case SIGBUS: return "SIGBUS (bus error)";
    case SIGILL: return "SIGILL (illegal instruction)";
    case SIGFPE: return "SIGFPE (arithmetic fault)";
    default: return "unknown signal";
    }
}

// Async-signal-safe helpers: no allocation, no stdio.
void append(char* buffer, std::size_t size, std::size_t& at, const char* text) {
    while (*text && at + 1 < size) buffer[at++] = *text++;
    // The loop stops one byte short of the size, so the terminator fits and longer text is cut.
    buffer[at] = '\0';
}

void appendNumber(char* buffer, std::size_t size, std::size_t& at, long long value) {
    char digits[24];
    int count = 0;
    const bool negative = value < 0;
    // Negating as unsigned also works for the lowest long long, whose magnitude does not fit the
    // signed type.
    unsigned long long v = negative ? 0ull - static_cast<unsigned long long>(value) : static_cast<unsigned long long>(value);
    do {
        // Digits come out lowest first: 305 is stored as 5, 0, 3 and copied backwards below. The
        // do loop still gives one digit for 0.
        digits[count++] = char('0' + v % 10);
        v /= 10;
    } while (v && count < 23);
    if (negative) append(buffer, size, at, "-");
    while (count > 0 && at + 1 < size) buffer[at++] = digits[--count];
    buffer[at] = '\0';
}

void writeAll(int fd, const char* text) {
    std::size_t length = std::strlen(text);
    while (length > 0) {
        // write may take only part of the text, so the loop goes on from where it stopped; an
        // error ends it and leaves the report shorter.
        const ssize_t written = ::write(fd, text, length);
        if (written <= 0) return;
        text += written;
        length -= std::size_t(written);
    }
}

void onFatalSignal(int signal) {
    auto& s = state();
    char path[1200];
    std::size_t at = 0;
    append(path, sizeof path, at, s.folderText);
    append(path, sizeof path, at, "/crash-");
    appendNumber(path, sizeof path, at, ::getpid());
    append(path, sizeof path, at, "-");
    appendNumber(path, sizeof path, at, static_cast<long long>(std::time(nullptr)));
    append(path, sizeof path, at, ".txt");
    // O_EXCL: never write through a link someone placed under the same name.
    const int fd = ::open(path, O_WRONLY | O_CREAT | O_EXCL, 0600);
    if (fd >= 0) {
        char header[256];
        std::size_t h = 0;
        append(header, sizeof header, h, "Tactics crash report\nsignal: ");
        append(header, sizeof header, h, signalName(signal));
        append(header, sizeof header, h, "\nprocess: ");
        appendNumber(header, sizeof header, h, ::getpid());
        append(header, sizeof header, h, "\nback trace:\n");
        writeAll(fd, header);
        void* frames[64];
        const int count = ::backtrace(frames, 64);
        ::backtrace_symbols_fd(frames, count, fd);
        ::close(fd);
    }
    // The handler was installed with SA_RESETHAND: raising again ends the
    // process the way the signal would have (and lets a core dump happen).
    ::raise(signal);
}

} // namespace

bool CrashReporter::Install(const std::filesystem::path& folder) {
    auto& s = state();
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    const bool usable = !error && std::filesystem::is_directory(folder, error);
    const std::string text = usable ? std::filesystem::absolute(folder, error).string() : std::string();
    // At most 1023 characters pass, which leaves room for the terminator here and for the rest of
    // the file name in the handler's 1200 bytes.
    if (!usable || error || text.empty() || text.size() >= sizeof s.folderText) {
        Log::Error("crash reports cannot be written to " + folder.string());
        return false;
    }
    std::memcpy(s.folderText, text.c_str(), text.size() + 1);
    s.folder = folder;
    if constexpr (LeavesSignalsToSanitizer) {
        Log::Info("crash reports: the sanitizer's handlers report fatal signals in this build");
        return true;
    }
    // Also report a stack overflow: the handler runs on a stack of its own.
    // backtrace() loads its helper library on first use, which is not safe in a handler: do it now.
    void* warmUp[1];
    ::backtrace(warmUp, 1);
    stack_t stack{};
    stack.ss_sp = s.altStack;
    stack.ss_size = sizeof s.altStack;
    ::sigaltstack(&stack, nullptr);
    // A repeated Install passes no place for the old action; otherwise it would store
    // onFatalSignal itself as the previous handler and Uninstall could not restore the real one.
    for (std::size_t i = 0; i < sizeof kSignals / sizeof kSignals[0]; ++i) {
        struct sigaction action {};
        action.sa_handler = onFatalSignal;
        action.sa_flags = SA_RESETHAND | SA_ONSTACK;
        sigemptyset(&action.sa_mask);
        ::sigaction(kSignals[i], &action, s.installed ? nullptr : &s.previous[i]);
    }
    s.installed = true;
    return true;
}

void CrashReporter::Uninstall() {
    auto& s = state();
    if (!s.installed) return;
    for (std::size_t i = 0; i < sizeof kSignals / sizeof kSignals[0]; ++i) ::sigaction(kSignals[i], &s.previous[i], nullptr);
    s.installed = false;
}

bool CrashReporter::IsInstalled() { return state().installed; }
const std::filesystem::path& CrashReporter::Folder() { return state().folder; }

} // namespace engine
