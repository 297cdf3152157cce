/*
 * Passes log lines to standard error and to the subscribed listeners, all from one shared
 * LogState. Write picks the receivers under the mutex, then echoes and calls them once it is
 * released. The noted main thread decides whether listeners of main-thread lines get a line. The
 * text helpers at the end need no shared state.
 */
#include "engine/system/Log.h"

#include <atomic>
#include <cstdio>
#include <mutex>
#include <thread>
#include <vector>

namespace engine {
namespace {

struct Subscription {
    Log::ListenerId id;
    Log::Threads threads;
    // Shared so that a line being delivered keeps its listener alive even when
    // the listener is removed meanwhile from another thread.
    std::shared_ptr<Log::Listener> listener;
};

// The mutex guards the subscriptions, the next id and the main thread's id; echo is atomic and is
// read without it.
struct LogState {
    std::mutex mutex;
    std::vector<Subscription> subscriptions;
    Log::ListenerId nextId = 1;
    std::thread::id mainThread = std::this_thread::get_id();
    std::atomic<bool> echo{true};
};

LogState& State()
{
    // Built on first use, so static initialisers in other files can log before this file's own
    // have run.
    static LogState state;
    return state;
}

// Initialised during static initialisation, which runs on the thread that
// starts the process.
[[maybe_unused]] const bool mainThreadNoted = (State(), true);

} // namespace

void Log::Info(std::string_view message) { Write(LogType::Log, message); }
void Log::Warning(std::string_view message) { Write(LogType::Warning, message); }
void Log::Error(std::string_view message) { Write(LogType::Error, message); }

void Log::Write(LogType type, std::string_view message)
{
    LogState& state = State();
    // Must come before the lock below: IsMainThread takes the same mutex, which is not recursive,
    // so asking while holding it would deadlock.
    const bool onMainThread = IsMainThread();
    std::vector<std::shared_ptr<Listener>> receivers;
    {
        std::lock_guard lock(state.mutex);
        for (const Subscription& subscription : state.subscriptions) {
            if (onMainThread || subscription.threads == Threads::AllThreads) {
                // Only the pointer is copied. A listener removed after this point can still
                // receive this one line.
                receivers.push_back(subscription.listener);
            }
        }
    }
    if (state.echo.load(std::memory_order_relaxed)) {
        // A string view need not end in a null character, so the length is passed as the
        // precision.
        std::fprintf(stderr, "%.*s: %.*s\n", static_cast<int>(TypeName(type).size()), TypeName(type).data(),
                     static_cast<int>(message.size()), message.data());
    }
    // Called outside the lock: a listener may write to the log or unsubscribe.
    const std::string line(message);
    // Listeners run on the writing thread in the order they subscribed. One that logs from here
    // enters Write again and can receive its own line, so it needs a condition that ends the
    // recursion.
    for (const auto& receiver : receivers) {
        (*receiver)(type, line);
    }
}

bool Log::IsDevelopmentBuild()
{
#ifdef TACTICS_DEVELOPMENT
    return true;
#else
    return false;
#endif
}

Log::ListenerId Log::AddListener(Threads threads, Listener listener)
{
    LogState& state = State();
    std::lock_guard lock(state.mutex);
    // Ids count up and are not reused, so an old id cannot remove a newer listener.
    const ListenerId id = state.nextId++;
    state.subscriptions.push_back({id, threads, std::make_shared<Listener>(std::move(listener))});
    return id;
}

bool Log::RemoveListener(ListenerId id)
{
    LogState& state = State();
    std::lock_guard lock(state.mutex);
    for (auto it = state.subscriptions.begin(); it != state.subscriptions.end(); ++it) {
        if (it->id == id) {
            // Erasing invalidates the iterator, so the loop must end here; ids are unique and
            // there is no second match to look for.
            state.subscriptions.erase(it);
            return true;
        }
    }
    return false;
}

void Log::SetMainThread()
{
    LogState& state = State();
    std::lock_guard lock(state.mutex);
    // Affects lines written from now on; Write asks for the main thread afresh each time.
    state.mainThread = std::this_thread::get_id();
}

bool Log::IsMainThread()
{
    LogState& state = State();
    std::lock_guard lock(state.mutex);
    return state.mainThread == std::this_thread::get_id();
}

void Log::SetEcho(bool echo) { State().echo.store(echo, std::memory_order_relaxed); }

namespace {

// Takes an unsigned char because plain char may be signed: bytes from 0x80 up, as in UTF-8 text,
// would then be negative and pass as control characters.
bool IsControl(unsigned char c)
{
    return c < 0x20 || c == 0x7F;
}

} // namespace

// True exactly when EscapeControls would change the text, as both use the same test.
bool Log::HasControls(std::string_view text)
{
    for (const char c : text)
        if (IsControl(static_cast<unsigned char>(c))) return true;
    return false;
}

// Meant for reading, not for decoding: a backslash already in the text is left alone, so an
// escaped line feed and a literal \n look the same.
std::string Log::EscapeControls(std::string_view text)
{
    static constexpr char Hex[] = "0123456789ABCDEF";
    std::string escaped;
    escaped.reserve(text.size());
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        if (!IsControl(byte)) {
            escaped.push_back(c);
            continue;
        }
        switch (byte) {
        case '\n': escaped += "\\n"; break;
        case '\r': escaped += "\\r"; break;
        case '\t': escaped += "\\t"; break;
        default:
            escaped += "\\x";
            // High half first, then the low half: 0x1B becomes \x1B.
            escaped.push_back(Hex[byte >> 4]);
            escaped.push_back(Hex[byte & 0x0F]);
            break;
        }
    }
    return escaped;
}

std::string_view Log::TypeName(LogType type)
{
    switch (type) {
    case LogType::Log: return "info";
    case LogType::Warning: return "warning";
    case LogType::Error: return "error";
    case LogType::Assert: return "assert";
    case LogType::Exception: return "exception";
    }
    // Reached only by a value outside the enumerators.
    return "info";
}

} // namespace engine
