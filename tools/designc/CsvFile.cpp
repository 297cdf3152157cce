/*
 * Splits CSV text into records in one pass over its characters, after checking the encoding of the
 * whole text. Parse clears the earlier result, then tracks whether it is inside quotes and whether
 * the current cell had any; commas close cells, line feeds close records, and the end of the text
 * closes the last one. Records read before a fault stay in the object, so they count only when
 * Parse returned true.
 */
#include "designc/CsvFile.h"

#include <algorithm>
#include <cstdint>

namespace designc {

std::size_t FirstInvalidUtf8(std::string_view text) {
    std::size_t i = 0;
    while (i < text.size()) {
        const auto c = static_cast<unsigned char>(text[i]);
        int extra = 0;
        std::uint32_t point = 0;
        if (c < 0x80) {
            ++i;
            continue;
        } else if ((c & 0xE0) == 0xC0) {
            extra = 1;
            point = c & 0x1F;
        } else if ((c & 0xF0) == 0xE0) {
            extra = 2;
            point = c & 0x0F;
        } else if ((c & 0xF8) == 0xF0) {
            extra = 3;
            point = c & 0x07;
        } else {
            return i;
        }
        // A sequence cut short by the end of the text is reported at its lead byte, before any
        // byte past the end is read.
        if (i + extra >= text.size()) return i;
        for (int k = 1; k <= extra; ++k) {
            const auto next = static_cast<unsigned char>(text[i + k]);
            if ((next & 0xC0) != 0x80) return i;
            // Each following byte adds six bits: E2 82 AC goes from 0x2 to 0x82 to 0x20AC.
            point = (point << 6) | (next & 0x3F);
        }
        // Overlong forms, surrogates and points past U+10FFFF are not UTF-8.
        static constexpr std::uint32_t kMinimum[] = {0, 0x80, 0x800, 0x10000};
        // The minimum is looked up by the number of extra bytes: C0 80 decodes to 0 with one extra
        // byte, below 0x80, and is refused.
        if (point < kMinimum[extra] || point > 0x10FFFF || (point >= 0xD800 && point <= 0xDFFF)) return i;
        i += extra + 1;
    }
    return std::string_view::npos;
}

bool IsValidUtf8(std::string_view text) { return FirstInvalidUtf8(text) == std::string_view::npos; }

bool CsvFile::Parse(std::string_view text, std::string* error) {
    records_.clear();
    // Left in place, the byte-order mark would become part of the first cell.
    if (text.substr(0, 3) == "\xEF\xBB\xBF") text.remove_prefix(3);
    if (const auto bad = FirstInvalidUtf8(text); bad != std::string_view::npos) {
        const auto line = 1 + std::count(text.begin(), text.begin() + static_cast<std::ptrdiff_t>(bad), '\n');
        if (error) *error = "line " + std::to_string(line) + ": the text is not UTF-8";
        return false;
    }

    CsvRecord record;
    std::string cell;
    int line = 1;
    record.line = 1;
    bool quoted = false;
    bool cellWasQuoted = false;
    int quoteLine = 0;
    // The column in the message is the number of the cell, counted from 1, not of the character.
    auto fail = [&](const std::string& why) {
        if (error) *error = "line " + std::to_string(line) + ", column " + std::to_string(record.cells.size() + 1) + ": " + why;
        return false;
    };
    auto endCell = [&] {
        record.cells.push_back(std::move(cell));
        // A moved-from string has no promised content, so it is cleared before the next cell uses
        // it.
        cell.clear();
        cellWasQuoted = false;
    };
    // The caller has already counted the line feed, so the next record gets the right starting
    // line. A blank line makes one empty cell and is dropped, yet still counts as a line.
    auto endRecord = [&] {
        endCell();
        bool empty = true;
        for (const auto& c : record.cells) empty = empty && c.empty();
        if (!empty) records_.push_back(std::move(record));
        record = CsvRecord{};
        record.line = line;
    };
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        // No table holds control text; a NUL is a damaged or mis-encoded file.
        if (c == '\0') return fail("the cell holds a NUL byte");
        if (quoted) {
            if (c == '"') {
                // A doubled quote stands for one: "a""b" in the file gives the cell a"b.
                if (i + 1 < text.size() && text[i + 1] == '"') {
                    cell += '"';
                    ++i;
                } else {
                    quoted = false;
                }
            } else {
                if (c == '\n') ++line;
                cell += c;
            }
            continue;
        }
        switch (c) {
        case '"':
            if (!cell.empty() || cellWasQuoted) return fail("a quote inside an unquoted cell");
            quoted = true;
            cellWasQuoted = true;
            quoteLine = line;
            break;
        case ',': endCell(); break;
        case '\r':
            // The line feed that follows closes the record. Inside quotes a carriage return never
            // gets here and is kept as text.
            if (i + 1 < text.size() && text[i + 1] == '\n') break;
            // Old Mac files end their lines in CR alone: one message for the
            // file, not one for every cell that would run into the next line.
            if (error) {
                *error = "line " + std::to_string(line) +
                         ": the line ends in a carriage return alone (CR line ends); save the file with LF or CRLF line "
                         "ends";
            }
            return false;
        case '\n':
            ++line;
            endRecord();
            break;
        default:
            if (cellWasQuoted) return fail("text after the closing quote of a cell");
            cell += c;
        }
    }
    if (quoted) {
        // By now the line counter is at the end of the text, so the message uses the line where
        // the quote opened.
        if (error) {
            *error = "line " + std::to_string(quoteLine) + ", column " + std::to_string(record.cells.size() + 1) +
                     ": the quote that opens here is never closed";
        }
        return false;
    }
    // Closes a last line that has no line feed. After a final line feed this is a single empty
    // cell, which is dropped.
    endRecord();
    return true;
}

} // namespace designc
