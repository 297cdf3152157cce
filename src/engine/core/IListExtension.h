#pragma once

#include <concepts>
#include <memory>
#include <ranges>
#include <type_traits>
#include <vector>

namespace engine {

// Copies of lists as new arrays.
struct IListExtension {
    IListExtension() = delete;

    // The list's elements in order, as they are: pointers stay pointers to the
    // same objects.
    template <std::ranges::sized_range List>
    static std::vector<std::ranges::range_value_t<List>> ToArray(const List& list) {
        std::vector<std::ranges::range_value_t<List>> out;
        out.reserve(std::ranges::size(list));
        for (const auto& element : list) out.push_back(element);
        return out;
    }

    // A clone of each element, in order, made by the element's own Clone (a
    // member of the element, or of what it points to), so the array shares
    // nothing with the list. An empty pointer stays empty.
    template <std::ranges::sized_range List>
    static std::vector<std::ranges::range_value_t<List>> ToCloneArray(const List& list) {
        std::vector<std::ranges::range_value_t<List>> out;
        out.reserve(std::ranges::size(list));
        for (const auto& element : list) out.push_back(cloneOf(element));
        return out;
    }

private:
    template <typename T>
    static T cloneOf(const T& element) {
        if constexpr (requires { element.Clone(); }) {
            return T(element.Clone());
        } else {
            static_assert(requires { element->Clone(); }, "ToCloneArray needs elements with a Clone operation");
            if (!element) return T();
            return T(element->Clone());
        }
    }
};

} // namespace engine
