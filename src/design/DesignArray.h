#pragma once

#include "design/DesignString.h"

#include <algorithm>
#include <cassert>
#include <cstddef>
#include <cstdint>
#include <iterator>
#include <ostream>
#include <ranges>
#include <span>
#include <stdexcept>
#include <vector>

namespace game {

class DesignBlock;

// An array field of a design row: a view of elements that the row's table
// owns (in its DesignBlock). Rows hold these instead of std::vector so that
// loading a table does not allocate once per array. Valid as long as the
// table it came from; read-only to everybody but the owning table.
template <class T>
class DesignArray {
public:
    using value_type = T;
    using size_type = std::size_t;
    using const_iterator = const T*;
    using iterator = const T*;
    using const_reference = const T&;
    using reference = const T&;

    constexpr DesignArray() = default;

    constexpr const T* data() const { return data_; }
    constexpr std::size_t size() const { return size_; }
    constexpr bool empty() const { return size_ == 0; }
    constexpr const T* begin() const { return data_; }
    constexpr const T* end() const { return data_ + size_; }
    constexpr const T* cbegin() const { return data_; }
    constexpr const T* cend() const { return data_ + size_; }
    constexpr std::reverse_iterator<const T*> rbegin() const { return std::reverse_iterator<const T*>(end()); }
    constexpr std::reverse_iterator<const T*> rend() const { return std::reverse_iterator<const T*>(begin()); }
    constexpr const T& operator[](std::size_t i) const {
        assert(i < size_);
        return data_[i];
    }
    const T& at(std::size_t i) const {
        if (i >= size_) throw std::out_of_range("design array index out of range");
        return data_[i];
    }
    constexpr const T& front() const {
        assert(size_ > 0);
        return data_[0];
    }
    constexpr const T& back() const {
        assert(size_ > 0);
        return data_[size_ - 1];
    }

    // Empties this row's view; the elements it showed are left alone.
    constexpr void clear() { *this = DesignArray(); }

    constexpr operator std::span<const T>() const { return {data_, size_}; }
    // A copy that the caller owns (and may change).
    std::vector<T> ToVector() const { return std::vector<T>(begin(), end()); }
    operator std::vector<T>() const { return ToVector(); }

    friend bool operator==(const DesignArray& a, const DesignArray& b) { return std::ranges::equal(a, b); }
    friend bool operator==(const DesignArray& a, const std::vector<T>& b) { return std::ranges::equal(a, b); }

    friend std::ostream& operator<<(std::ostream& out, const DesignArray& a) {
        out << '{';
        for (std::size_t i = 0; i < a.size(); ++i) out << (i ? ", " : "") << a[i];
        return out << '}';
    }

private:
    friend class DesignBlock;
    // The tag keeps a braced list of numbers from ever choosing this constructor.
    struct Viewed {};
    constexpr DesignArray(const T* data, std::uint32_t size, Viewed) : data_(data), size_(size) {}

    // An empty array still points somewhere valid.
    static constexpr T kNone[1] = {};

    const T* data_ = kNone;
    std::uint32_t size_ = 0;
};

} // namespace game

template <class T>
inline constexpr bool std::ranges::enable_borrowed_range<game::DesignArray<T>> = true;
