/*
 * Escapes values for the analytics JSON, formats the local time and joins fields, with a
 * replaceable clock shared by the whole process.
 */
#include "player/platform/SpriglyText.h"

#include <nlohmann/json.hpp>

#include <cstdio>

namespace game {

namespace {

// A function-local static is constructed on first use, so callers during static initialisation
// find it ready.
std::function<std::time_t()>& Clock()
{
    static std::function<std::time_t()> clock;
    return clock;
}

} // namespace

std::string SpriglyText::Value(std::string_view text)
{
    std::string plain;
    plain.reserve(text.size());
    for (char c : text)
        if (c != '\n')
            plain += c;
    // The replace handler substitutes invalid UTF-8 instead of throwing. The dump adds outer
    // quotes, which the substr below removes.
    const std::string quoted =
        nlohmann::json(std::move(plain)).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
    return quoted.substr(1, quoted.size() - 2);
}

std::string SpriglyText::Now()
{
    const std::time_t now = Clock() ? Clock()() : std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    char text[80];
    std::snprintf(text, sizeof text, "%04d%02d%02d %02d%02d%02d", local.tm_year + 1900, local.tm_mon + 1, local.tm_mday,
                  local.tm_hour, local.tm_min, local.tm_sec);
    return text;
}

void SpriglyText::SetClock(std::function<std::time_t()> clock) { Clock() = std::move(clock); }

void SpriglyText::Field(std::string_view key, std::string_view value)
{
    // The separator precedes every field but the first, so Text can close without trimming.
    if (!first_)
        text_ += ", ";
    first_ = false;
    text_ += '"';
    text_ += key;
    text_ += "\": \"";
    text_ += Value(value);
    text_ += '"';
}

} // namespace game
