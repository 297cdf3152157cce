#pragma once

#include <compare>
#include <cstddef>
#include <cstdint>
#include <fmt/format.h>
#include <functional>
#include <ostream>
#include <string>
#include <string_view>

namespace game {

class DesignBlock;

// A text of a design row: a view of characters that the row's table owns
// (in its DesignBlock), always followed by a NUL so that c_str() needs no
// copy. Rows hold these instead of std::string so that loading a table does
// not allocate once per text. A DesignString is valid as long as the table
// it came from; it reads like a std::string_view and converts to one.
class DesignString {
public:
    constexpr DesignString() = default;
    // A string literal lives for the whole run, so a row may point at it
    // (tests and built-in rows); consteval keeps a char buffer that could
    // die from sneaking in.
    template <std::size_t N>
    consteval DesignString(const char (&literal)[N]) : data_(literal), size_(static_cast<std::uint32_t>(N - 1)) {}

    constexpr const char* data() const { return data_; }
    constexpr const char* c_str() const { return data_; }
    constexpr std::size_t size() const { return size_; }
    constexpr std::size_t length() const { return size_; }
    constexpr bool empty() const { return size_ == 0; }
    constexpr const char* begin() const { return data_; }
    constexpr const char* end() const { return data_ + size_; }
    constexpr char operator[](std::size_t i) const { return data_[i]; }
    constexpr char front() const { return data_[0]; }
    constexpr char back() const { return data_[size_ - 1]; }

    constexpr std::string_view view() const { return {data_, size_}; }
    constexpr operator std::string_view() const { return view(); }
    // A copy that the caller owns.
    operator std::string() const { return std::string(data_, size_); }
    std::string str() const { return std::string(data_, size_); }

    constexpr std::size_t find(std::string_view part, std::size_t from = 0) const { return view().find(part, from); }
    constexpr std::size_t find(char c, std::size_t from = 0) const { return view().find(c, from); }
    constexpr std::string_view substr(std::size_t from, std::size_t count = std::string_view::npos) const {
        return view().substr(from, count);
    }
    constexpr bool starts_with(std::string_view part) const { return view().starts_with(part); }
    constexpr bool ends_with(std::string_view part) const { return view().ends_with(part); }

    friend constexpr bool operator==(const DesignString& a, const DesignString& b) { return a.view() == b.view(); }
    friend constexpr bool operator==(const DesignString& a, std::string_view b) { return a.view() == b; }
    friend constexpr bool operator==(const DesignString& a, const char* b) { return a.view() == std::string_view(b); }
    friend bool operator==(const DesignString& a, const std::string& b) { return a.view() == std::string_view(b); }
    friend constexpr std::strong_ordering operator<=>(const DesignString& a, const DesignString& b) {
        return a.view() <=> b.view();
    }
    friend constexpr std::strong_ordering operator<=>(const DesignString& a, std::string_view b) {
        return a.view() <=> b;
    }
    friend constexpr std::strong_ordering operator<=>(const DesignString& a, const char* b) {
        return a.view() <=> std::string_view(b);
    }
    friend std::strong_ordering operator<=>(const DesignString& a, const std::string& b) {
        return a.view() <=> std::string_view(b);
    }

    friend std::string operator+(const std::string& a, const DesignString& b) { return std::string(a).append(b.view()); }
    friend std::string operator+(std::string&& a, const DesignString& b) { return std::move(a.append(b.view())); }
    friend std::string operator+(const DesignString& a, const std::string& b) { return a.str() + b; }
    friend std::string operator+(const char* a, const DesignString& b) { return std::string(a).append(b.view()); }
    friend std::string operator+(const DesignString& a, const char* b) { return a.str().append(b); }

    friend std::ostream& operator<<(std::ostream& out, const DesignString& s) { return out << s.view(); }

private:
    friend class DesignBlock;
    // `text[size]` is the NUL the block wrote.
    constexpr DesignString(const char* text, std::uint32_t size) : data_(text), size_(size) {}

    const char* data_ = "";
    std::uint32_t size_ = 0;
};

} // namespace game

template <>
struct fmt::formatter<game::DesignString> : fmt::formatter<fmt::string_view> {
    template <class Context>
    auto format(const game::DesignString& s, Context& context) const {
        return fmt::formatter<fmt::string_view>::format(fmt::string_view(s.data(), s.size()), context);
    }
};

template <>
struct std::hash<game::DesignString> {
    std::size_t operator()(const game::DesignString& s) const noexcept { return std::hash<std::string_view>{}(s); }
};
