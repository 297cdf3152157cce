#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

namespace engine {

// Kinds of line the engine's log carries. Game code writes the first three
// levels; assertion and exception lines come from the engine itself.
enum class LogType { Log, Warning, Error, Assert, Exception };

// The engine's log: every diagnostic line of the process passes here, is echoed
// to standard error and handed to the listeners (the debug console among them).
//
// Listeners subscribe either to lines written on the main thread or to lines of
// every thread. A listener of all threads is called on the writing thread, so it
// must hand the line over to the main loop itself before touching anything that
// is not thread-safe.
class Log {
public:
    using Listener = std::function<void(LogType type, const std::string& message)>;
    using ListenerId = std::uint64_t;
    enum class Threads { MainThread, AllThreads };

    static void Info(std::string_view message);
    static void Warning(std::string_view message);
    static void Error(std::string_view message);
    static void Write(LogType type, std::string_view message);

    // Whether this is a development build (TACTICS_DEVELOPMENT), the flag that
    // decides, among other things, whether log lines carry their caller's name.
    static bool IsDevelopmentBuild();

    // Returns an id for RemoveListener; 0 is never handed out.
    static ListenerId AddListener(Threads threads, Listener listener);
    static bool RemoveListener(ListenerId id);

    // The thread that counts as the main thread: the one that started the
    // process, unless the main loop names another.
    static void SetMainThread();
    static bool IsMainThread();

    // Whether lines are echoed to standard error (on by default).
    static void SetEcho(bool echo);

    static std::string_view TypeName(LogType type);

    // Outside text (a server's, a peer's, a file's, an address) as a log line
    // may quote it: every control character (below 0x20, and DEL) is written
    // as \n, \r, \t or \xHH, so that quoted text can never end the line
    // it stands in or plant another. Other bytes stay as they are.
    static std::string EscapeControls(std::string_view text);
    static bool HasControls(std::string_view text);
};

} // namespace engine
