#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace designc {

// One record of a CSV file and the line it starts on (from 1).
struct CsvRecord {
    int line = 0;
    std::vector<std::string> cells;
};

// A UTF-8 CSV file as the designers' spreadsheets write it: commas between
// cells, double quotes around cells that hold commas, quotes or line breaks
// (a quote inside written twice), LF or CRLF line ends, an optional byte-order
// mark. Records whose cells are all empty are dropped.
class CsvFile {
public:
    // Parses `text`; on failure `error` gives the line and the fault.
    bool Parse(std::string_view text, std::string* error);
    const std::vector<CsvRecord>& Records() const { return records_; }

private:
    std::vector<CsvRecord> records_;
};

// True when `text` is well-formed UTF-8.
bool IsValidUtf8(std::string_view text);
// The offset of the first byte that is not well-formed UTF-8, or npos.
std::size_t FirstInvalidUtf8(std::string_view text);

} // namespace designc
