#pragma once

#include <concepts>
#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>

namespace game {

// Types that format as the plain value they carry (the protected values).
template <class T>
concept FormatsAsPlain = requires(const T& value) {
    { value.Plain() };
};

// Types that know their own text.
template <class T>
concept HasToString = requires(const T& value) {
    { value.ToString() } -> std::convertible_to<std::string>;
};

// One argument of a formatted text. Built implicitly from the values that
// callers pass, so that `TextFormat::Format("{0:X4}", code)` reads naturally.
class FormatArg {
public:
    enum class Kind { Signed, Unsigned, Floating, Boolean, Character, Text };

    template <std::signed_integral T>
        requires(!std::same_as<T, char>)
    FormatArg(T value) : kind_(Kind::Signed), signed_(value), bits_(sizeof(T) * 8)
    {
    }
    template <std::unsigned_integral T>
        requires(!std::same_as<T, bool> && !std::same_as<T, char>)
    FormatArg(T value) : kind_(Kind::Unsigned), unsigned_(value), bits_(sizeof(T) * 8)
    {
    }
    template <class T>
        requires std::is_enum_v<T>
    FormatArg(T value) : FormatArg(static_cast<std::underlying_type_t<T>>(value))
    {
    }
    FormatArg(bool value) : kind_(Kind::Boolean), unsigned_(value ? 1 : 0) {}
    FormatArg(char value) : kind_(Kind::Character), text_(1, value) {}
    FormatArg(float value) : kind_(Kind::Floating), floating_(value), single_(true) {}
    FormatArg(double value) : kind_(Kind::Floating), floating_(value) {}
    FormatArg(const char* value) : kind_(Kind::Text), text_(value ? value : "") {}
    // Any other pointer would silently format as a truth value.
    template <class T>
    FormatArg(const T* pointer) = delete;
    FormatArg(std::string_view value) : kind_(Kind::Text), text_(value) {}
    FormatArg(const std::string& value) : kind_(Kind::Text), text_(value) {}
    template <FormatsAsPlain T>
    FormatArg(const T& value) : FormatArg(value.Plain())
    {
    }
    template <HasToString T>
        requires(!FormatsAsPlain<T>)
    FormatArg(const T& value) : kind_(Kind::Text), text_(value.ToString())
    {
    }

    Kind GetKind() const { return kind_; }
    std::int64_t Signed() const { return signed_; }
    std::uint64_t Unsigned() const { return unsigned_; }
    double Floating() const { return floating_; }
    bool IsSingle() const { return single_; }
    bool Boolean() const { return unsigned_ != 0; }
    const std::string& Text() const { return text_; }
    // Width of the integer type in bits: hexadecimal shows negative numbers as
    // the two's complement of their own width.
    int Bits() const { return bits_; }

private:
    Kind kind_;
    std::int64_t signed_ = 0;
    std::uint64_t unsigned_ = 0;
    double floating_ = 0.0;
    bool single_ = false;
    int bits_ = 0;
    std::string text_;
};

} // namespace game
