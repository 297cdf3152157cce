#pragma once

#include <charconv>
#include <cstdint>
#include <fstream>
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

} // namespace devserver::csv
