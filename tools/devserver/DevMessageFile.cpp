/*
 * Turns commented hex text into message byte lists, one line at a time, gathering bytes until a
 * separator or the end of the text. The first fault ends parsing and yields a result with an error
 * and no messages, so callers never get a partial list.
 */
#include "devserver/DevMessageFile.h"

#include <fstream>
#include <sstream>

namespace devserver {

namespace {

int HexDigit(char c)
{
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

bool IsSpace(char c) { return c == ' ' || c == '\t' || c == '\r'; }

} // namespace

DevMessageFile DevMessageFile::Parse(std::string_view text)
{
    DevMessageFile file;
    std::vector<std::uint8_t> current;
    int lineNumber = 0;
    // Empty blocks are dropped, so a leading separator or two in a row add no message. The clear
    // puts the moved-from vector back into a known empty state before it is filled again.
    auto finish = [&] {
        if (!current.empty()) file.messages.push_back(std::move(current));
        current.clear();
    };
    while (!text.empty()) {
        ++lineNumber;
        const std::size_t end = text.find('\n');
        std::string_view line = text.substr(0, end);
        text = end == std::string_view::npos ? std::string_view{} : text.substr(end + 1);
        // The comment is cut before trimming and before the separator test, so "--- # next" still
        // separates. Trimming also removes the '\r' of Windows line ends.
        if (const std::size_t hash = line.find('#'); hash != std::string_view::npos) line = line.substr(0, hash);
        while (!line.empty() && IsSpace(line.back())) line.remove_suffix(1);
        while (!line.empty() && IsSpace(line.front())) line.remove_prefix(1);
        if (line == "---") {
            finish();
            continue;
        }
        // The first digit of a pair, or -1 when none is waiting. It starts anew on each line, so a
        // pair can't be split across a line break.
        int high = -1;
        for (char c : line) {
            if (IsSpace(c)) {
                if (high >= 0) {
                    file.error = "line " + std::to_string(lineNumber) + ": a hex digit without its pair";
                    return {{}, file.error};
                }
                continue;
            }
            const int digit = HexDigit(c);
            if (digit < 0) {
                file.error = "line " + std::to_string(lineNumber) + ": '" + std::string(1, c) + "' is no hex digit";
                return {{}, file.error};
            }
            if (high < 0) {
                high = digit;
            } else {
                // For "88 01" this gives 8 * 16 + 8 = 136, then 1: the id 392 with its low byte
                // first.
                current.push_back(static_cast<std::uint8_t>(high * 16 + digit));
                high = -1;
            }
        }
        if (high >= 0) {
            file.error = "line " + std::to_string(lineNumber) + ": a hex digit without its pair";
            return {{}, file.error};
        }
    }
    // The last message needs no separator after it.
    finish();
    for (const auto& message : file.messages) {
        // The id takes two bytes; a message of the id alone is accepted.
        if (message.size() < 2) return {{}, "a message is shorter than its id"};
    }
    return file;
}

DevMessageFile DevMessageFile::Load(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    if (!in) return {{}, "cannot read " + path};
    std::ostringstream text;
    text << in.rdbuf();
    DevMessageFile file = Parse(text.str());
    if (!file.error.empty()) file.error = path + ": " + file.error;
    return file;
}

} // namespace devserver
