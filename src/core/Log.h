#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "core/FormatArg.h"

namespace game {

// A log format together with the place that wrote it. Built implicitly from
// the format text, so that the caller's file and function are captured where
// the call is written.
struct LogFormat {
    LogFormat(const char* text, const char* file = __builtin_FILE(), const char* function = __builtin_FUNCTION())
        : text(text ? text : ""), file(file), function(function)
    {
    }
    LogFormat(std::string_view text, const char* file = __builtin_FILE(), const char* function = __builtin_FUNCTION())
        : text(text), file(file), function(function)
    {
    }
    LogFormat(const std::string& text, const char* file = __builtin_FILE(),
              const char* function = __builtin_FUNCTION())
        : text(text), file(file), function(function)
    {
    }

    std::string_view text;
    const char* file;
    const char* function;
};

// The one entry point for the system's diagnostic lines:
//   Log::Warn("hero {0} has no skin {1}", heroId, skinIndex);
// Lines go to the engine's log at the level of the function called. In
// development builds a line starts with "[Class] Function: ", the class being
// the caller's source file (one class per file).
//
// Never pass secrets (tokens, passwords, authentication codes): the debug
// console mirrors every line.
class Log {
public:
    template <class... Args>
    static void Info(LogFormat format, const Args&... args)
    {
        Write(Level::Info, format, Pack(args...));
    }
    template <class... Args>
    static void Warn(LogFormat format, const Args&... args)
    {
        Write(Level::Warn, format, Pack(args...));
    }
    template <class... Args>
    static void Error(LogFormat format, const Args&... args)
    {
        Write(Level::Error, format, Pack(args...));
    }

    enum class Level { Info, Warn, Error };

    // The text of a line as it is written; `withCaller` is the development
    // build's prefix. A format that does not fit its arguments is written as
    // it stands, followed by what is wrong with it, so that the line is not lost.
    static std::string BuildLine(bool withCaller, const LogFormat& format, std::span<const FormatArg> args);

    // The simple class name for a source file path: "src/core/AsyncOpManager.cpp" -> "AsyncOpManager".
    static std::string_view ClassOfFile(std::string_view file);

    // Lines this thread has written so far: work that keeps what it worked
    // out only when working it out reported nothing compares it before and
    // after, so that a fault is still reported every time it is met.
    static std::uint64_t LinesWritten();

private:
    template <class... Args>
    struct Packed {
        FormatArg list[sizeof...(Args) == 0 ? 1 : sizeof...(Args)];
        std::size_t count;
    };
    template <class... Args>
    static auto Pack(const Args&... args)
    {
        if constexpr (sizeof...(Args) == 0) {
            return std::span<const FormatArg>();
        } else {
            return Packed<Args...>{{FormatArg(args)...}, sizeof...(Args)};
        }
    }
    template <class... Args>
    static void Write(Level level, const LogFormat& format, const Packed<Args...>& packed)
    {
        Write(level, format, std::span<const FormatArg>(packed.list, packed.count));
    }
    static void Write(Level level, const LogFormat& format, std::span<const FormatArg> args);
};

} // namespace game
