#pragma once

#include "design/DesignBlock.h"

#include <initializer_list>
#include <span>
#include <string_view>
#include <vector>

namespace testing_support {

// The texts and arrays of design rows that a test builds by hand. A loaded
// row points into its table's block; a hand-made one points here, into a
// block kept for the whole run, so a row copied into a fixture never dangles.
inline game::DesignBlock& HeldDesignValues() {
    static game::DesignBlock block;
    return block;
}

// Not templates: a list of enum constants is taken as ints.
inline game::DesignArray<std::int32_t> Held(std::initializer_list<std::int32_t> values) {
    return HeldDesignValues().Store(values);
}
inline game::DesignArray<float> Held(std::initializer_list<float> values) { return HeldDesignValues().Store(values); }
template <class T>
game::DesignArray<T> Held(const std::vector<T>& values) {
    return HeldDesignValues().Store(values);
}
inline game::DesignString HeldText(std::string_view text) { return HeldDesignValues().Store(text); }
inline game::DesignArray<game::DesignString> HeldTexts(std::initializer_list<std::string_view> texts) {
    return HeldDesignValues().StoreStrings(texts);
}

// The elements of `array` to change in place: an array not held here yet
// (the shared zeros of a default row, say) is first replaced by a held copy.
template <class T>
std::span<T> Writable(game::DesignArray<T>& array) {
    game::DesignBlock& block = HeldDesignValues();
    if (array.empty()) return {};
    if (!block.Holds(array.data(), array.size() * sizeof(T))) array = block.Store(std::span<const T>(array));
    return block.Writable(array);
}
// A fixed-size array lives in its row, which the test owns.
template <class T, std::size_t N>
std::span<T> Writable(game::DesignFixedArray<T, N>& array) {
    return array.Elements();
}

} // namespace testing_support
