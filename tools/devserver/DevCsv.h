#pragma once

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

namespace devserver::csv {

// The fields of one CSV line; a quoted field may hold commas and doubled quotes.
inline std::vector<std::string> Fields(const std::string& line)
{
    std::vector<std::string> fields(1);
    bool quoted = false;
    for (std::size_t i = 0; i < line.size(); ++i) {
        const char c = line[i];
        if (quoted) {
            if (c == '"' && i + 1 < line.size() && line[i + 1] == '"') {
                fields.back() += '"';
                ++i;
            } else if (c == '"') {
                quoted = false;
            } else {
                fields.back() += c;
            }
        } else if (c == '"') {
            quoted = true;
        } else if (c == ',') {
            fields.emplace_back();
        } else if (c != '\r') {
            fields.back() += c;
        }
    }
    return fields;
}

// An empty field reads 0.
inline bool Number(const std::string& text, std::int32_t& value)
{
    if (text.empty()) {
        value = 0;
        return true;
    }
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    return error == std::errc() && end == text.data() + text.size();
}

// The whole of a table's file, handed to `parse`; a file that cannot be
// read fails with the table's name.
template <class Parse>
bool LoadTable(const std::string& path, const std::string& table, std::string& error, Parse parse)
{
    std::ifstream file(path, std::ios::binary);
    if (!file) {
        error = "cannot read the " + table + " table " + path;
        return false;
    }
    std::ostringstream read;
    read << file.rdbuf();
    return parse(read.str(), error);
}

// The first line's fields; false for a table without one.
inline bool ReadHeader(std::istream& lines, const std::string& table, std::vector<std::string>& header,
                       std::string& error)
{
    std::string line;
    if (!std::getline(lines, line)) {
        error = "the " + table + " table is empty";
        return false;
    }
    header = Fields(line);
    return true;
}

// The index of a header's column; -1 when the header lacks it.
inline int Column(const std::vector<std::string>& header, const std::string& name)
{
    for (std::size_t i = 0; i < header.size(); ++i)
        if (header[i] == name)
            return static_cast<int>(i);
    return -1;
}

// A line's field at a column; empty past the line's end or for no column.
inline std::string Field(const std::vector<std::string>& fields, int at)
{
    return at >= 0 && std::size_t(at) < fields.size() ? fields[std::size_t(at)] : std::string();
}

// One price column of a usenum.csv text, by use count ("num"): `prices[n]`
// is the price after n uses, for the counts 0, 1, 2 ... without a gap.
inline bool UseNumberPrices(const std::string& useNum, const std::string& column, std::vector<std::int32_t>& prices,
                            std::string& error)
{
    std::istringstream lines(useNum);
    std::vector<std::string> header;
    if (!ReadHeader(lines, "use-number", header, error))
        return false;
    const int count = Column(header, "num");
    const int price = Column(header, column);
    if (count < 0 || price < 0) {
        error = "the use-number table has no num or " + column + " column";
        return false;
    }
    std::map<std::int32_t, std::int32_t> rows;
    std::string line;
    while (std::getline(lines, line)) {
        if (line.empty() || line == "\r")
            continue;
        const std::vector<std::string> fields = Fields(line);
        std::int32_t uses = 0, value = 0;
        if (!Number(Field(fields, count), uses) || !Number(Field(fields, price), value)) {
            error = "the use-number table has a row that is not a number: " + line;
            return false;
        }
        rows[uses] = value;
    }
    prices.clear();
    for (const auto& [uses, value] : rows)
        if (uses == static_cast<std::int32_t>(prices.size()))
            prices.push_back(value);
    return true;
}

// The price after `uses` uses, clamped to 0..`mostUses` and to the table's
// rows; 0 without a table.
inline std::int32_t UseNumberPrice(const std::vector<std::int32_t>& prices, std::int32_t uses, int mostUses)
{
    if (prices.empty())
        return 0;
    const auto at = static_cast<std::size_t>(std::clamp(uses, 0, mostUses));
    return at < prices.size() ? prices[at] : prices.back();
}

} // namespace devserver::csv
