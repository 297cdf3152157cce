#pragma once

#include <cstdint>
#include <ctime>
#include <functional>
#include <string>
#include <string_view>

namespace game {

// The one-line JSON texts the publisher's analytics take: fields written by
// plain concatenation in a fixed layout, `{ "KEY": "VALUE", "KEY": "VALUE"}`.
// Every value is text; it is escaped as JSON (a quote or a backslash in a
// player's or a guild's name must not break the text) and loses its line
// feeds, which the service's one-line texts cannot hold.
class SpriglyText {
public:
    // The value as it goes between its quotes.
    static std::string Value(std::string_view text);
    // The device's local time, "yyyyMMdd HHmmss".
    static std::string Now();
    // The clock Now reads (tests hold it); null: the device's.
    static void SetClock(std::function<std::time_t()> clock);

    // A customised event's text: Field for each field in order, then Text.
    void Field(std::string_view key, std::string_view value);
    void Field(std::string_view key, std::int64_t value) { Field(key, std::string_view(std::to_string(value))); }
    std::string Text() const { return text_ + "}"; }

private:
    std::string text_ = "{ ";
    bool first_ = true;
};

} // namespace game
