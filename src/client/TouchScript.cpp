/*
 * Turns a text of timed touches into a list ordered by frame, then plays it into the engine's
 * input. Parse rejects the whole script at the first faulty line, and Step relies on the order
 * Parse enforces: it walks the list with one index that only moves forward.
 */
#include "client/TouchScript.h"

#ifdef TACTICS_DEVELOPMENT

#include "engine/core/Input.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <fstream>
#include <sstream>

namespace game {

namespace {

constexpr int FingerId = 0;
// The largest screen a script may name, in pixels.
constexpr float MaxCoordinate = 16384.0f;

// Accepts a number only if it uses up the whole word and lies from 0 to MaxCoordinate. from_chars
// also reads "inf" and "nan", which the finite check turns away.
bool Float(const std::string& text, float& value)
{
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    return error == std::errc() && end == text.data() + text.size() && std::isfinite(value) && value >= 0.0f &&
           value <= MaxCoordinate;
}

} // namespace

std::optional<TouchScript> TouchScript::Parse(const std::string& text, std::string& error)
{
    TouchScript script;
    std::istringstream lines(text);
    std::string line;
    int number = 0;
    int lastFrame = 0;
    while (std::getline(lines, line)) {
        // Blank and comment lines count too, so the number in an error matches the line in the
        // file.
        ++number;
        // getline strips only the newline, and Load reads in binary mode, so a file with CRLF
        // endings leaves a carriage return here.
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        const std::size_t first = line.find_first_not_of(" \t");
        if (first == std::string::npos || line[first] == '#')
            continue;
        std::istringstream words(line);
        std::string frameText, xText, yText, kind, extra;
        words >> frameText >> xText >> yText >> kind;
        const std::string where = "line " + std::to_string(number) + ": ";
        // An empty kind means fewer than four words; a fifth word is a fault as well.
        if (kind.empty() || (words >> extra)) {
            error = where + "expected \"frame x y kind\"";
            return std::nullopt;
        }
        int frame = 0;
        const auto [end, failed] = std::from_chars(frameText.data(), frameText.data() + frameText.size(), frame);
        if (failed != std::errc() || end != frameText.data() + frameText.size() || frame < 1) {
            error = where + "the frame must be a whole number from 1";
            return std::nullopt;
        }
        // Equal frames are allowed, so a down and a move may share frame 5, but 4 after 5 is
        // refused. Step stops at the first touch that is still ahead and would hold back an
        // earlier frame listed behind it.
        if (frame < lastFrame) {
            error = where + "the frames must not go back";
            return std::nullopt;
        }
        glm::vec2 at{0.0f};
        if (!Float(xText, at.x) || !Float(yText, at.y)) {
            error = where + "x and y must be pixels from 0 to 16384";
            return std::nullopt;
        }
        engine::InputEvent event;
        if (kind == "down")
            event = engine::InputEvent::TouchDown(FingerId, at);
        else if (kind == "move")
            event = engine::InputEvent::TouchMove(FingerId, at);
        else if (kind == "up")
            event = engine::InputEvent::TouchUp(FingerId, at);
        else if (kind == "cancel")
            event = engine::InputEvent::TouchCancel(FingerId, at);
        else {
            error = where + "the kind must be down, move, up or cancel";
            return std::nullopt;
        }
        lastFrame = frame;
        script.touches_.push_back({frame, event});
    }
    return script;
}

std::optional<TouchScript> TouchScript::Load(const std::string& path, std::string& error)
{
    std::ifstream file(path, std::ios::binary);
    if (!file) {
        error = "cannot read " + path;
        return std::nullopt;
    }
    std::ostringstream text;
    text << file.rdbuf();
    return Parse(text.str(), error);
}

void TouchScript::Step(int drawn, engine::Input& input)
{
    // With touches at frames 1, 1 and 4, drawn 0 pushes the first two and drawn 3 the third.
    // Comparing with <= also delivers touches whose frame was passed without a call, and next_
    // keeps any touch from being pushed twice.
    while (next_ < touches_.size() && touches_[next_].frame <= drawn + 1) {
        input.Push(touches_[next_].event);
        ++next_;
    }
}

} // namespace game

#endif // TACTICS_DEVELOPMENT
