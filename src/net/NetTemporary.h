/*
 * Gives network code a step-driven task interface and a logger that writes level-tagged lines to
 * the standard error stream.
 */
#pragma once

// Stand-ins until the core log and scheduler are merged in.
#include <cstdio>
#include <memory>
#include <string>
#include <string_view>

namespace game {

class Routine {
public:
    virtual ~Routine() = default;
    virtual bool Step() = 0;
};
using RoutinePtr = std::shared_ptr<Routine>;

struct NetLog {
    // The precision argument bounds the print, since a string_view need not end in a null
    // character.
    static void Warn(std::string_view text) { std::fprintf(stderr, "W %.*s\n", int(text.size()), text.data()); }
    static void Error(std::string_view text) { std::fprintf(stderr, "E %.*s\n", int(text.size()), text.data()); }
    static void Info(std::string_view text) { std::fprintf(stderr, "I %.*s\n", int(text.size()), text.data()); }
};

} // namespace game
