#pragma once

#include "design/DesignArray.h"

#include <algorithm>
#include <cassert>
#include <cstddef>
#include <initializer_list>
#include <iterator>
#include <ostream>
#include <ranges>
#include <span>
#include <stdexcept>
#include <vector>

namespace game {

// An array field of a design row that always holds N elements: the numbered
// authoring columns of one field. The elements live inside the row, next to
// its other numbers, so a table decodes a whole run of them with one copy and
// keeps nothing for them in its block. Reads like DesignArray (size, indexing,
// iteration, spans, comparison with vectors); a row that code builds may also
// assign a list of up to N values, the rest become 0 (or the empty text).
template <class T, std::size_t N>
class DesignFixedArray {
public:
    static_assert(N > 0, "a fixed-size array field has at least one element");

    using value_type = T;
    using size_type = std::size_t;
    using iterator = T*;
    using const_iterator = const T*;
    using reference = T&;
    using const_reference = const T&;

    constexpr DesignFixedArray() = default;
    constexpr DesignFixedArray(std::initializer_list<T> values) { Assign(std::span<const T>(values.begin(), values.size())); }

    DesignFixedArray& operator=(std::span<const T> values) {
        Assign(values);
        return *this;
    }
    DesignFixedArray& operator=(std::initializer_list<T> values) {
        Assign(std::span<const T>(values.begin(), values.size()));
        return *this;
    }
    DesignFixedArray& operator=(const DesignArray<T>& values) { return *this = std::span<const T>(values); }
    DesignFixedArray& operator=(const std::vector<T>& values) { return *this = std::span<const T>(values); }

    static constexpr std::size_t size() { return N; }
    static constexpr bool empty() { return false; }
    constexpr T* data() { return elements_; }
    constexpr const T* data() const { return elements_; }
    constexpr T* begin() { return elements_; }
    constexpr T* end() { return elements_ + N; }
    constexpr const T* begin() const { return elements_; }
    constexpr const T* end() const { return elements_ + N; }
    constexpr const T* cbegin() const { return elements_; }
    constexpr const T* cend() const { return elements_ + N; }
    constexpr std::reverse_iterator<const T*> rbegin() const { return std::reverse_iterator<const T*>(end()); }
    constexpr std::reverse_iterator<const T*> rend() const { return std::reverse_iterator<const T*>(begin()); }
    constexpr T& operator[](std::size_t i) {
        assert(i < N);
        return elements_[i];
    }
    constexpr const T& operator[](std::size_t i) const {
        assert(i < N);
        return elements_[i];
    }
    const T& at(std::size_t i) const {
        if (i >= N) throw std::out_of_range("design array index out of range");
        return elements_[i];
    }
    constexpr const T& front() const { return elements_[0]; }
    constexpr const T& back() const { return elements_[N - 1]; }

    constexpr operator std::span<const T>() const { return {elements_, N}; }
    // The elements to change, for the code that builds the row.
    constexpr std::span<T> Elements() { return {elements_, N}; }
    // A copy that the caller owns (and may change).
    std::vector<T> ToVector() const { return std::vector<T>(begin(), end()); }
    operator std::vector<T>() const { return ToVector(); }

    friend bool operator==(const DesignFixedArray& a, const DesignFixedArray& b) { return std::ranges::equal(a, b); }
    friend bool operator==(const DesignFixedArray& a, const std::vector<T>& b) { return std::ranges::equal(a, b); }
    friend bool operator==(const DesignFixedArray& a, const DesignArray<T>& b) { return std::ranges::equal(a, b); }

    friend std::ostream& operator<<(std::ostream& out, const DesignFixedArray& a) {
        out << '{';
        for (std::size_t i = 0; i < N; ++i) out << (i ? ", " : "") << a[i];
        return out << '}';
    }

private:
    void Assign(std::span<const T> values) {
        assert(values.size() <= N);
        const std::size_t count = std::min(values.size(), N);
        std::copy_n(values.begin(), count, elements_);
        std::fill(elements_ + count, elements_ + N, T{});
    }

    // Zeros (empty texts) until decoded or assigned: a default row shows them.
    T elements_[N] = {};
};

} // namespace game
