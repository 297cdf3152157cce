#pragma once

#include "design/DesignArray.h"
#include "design/DesignString.h"

#include <algorithm>
#include <cassert>
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <memory>
#include <span>
#include <string_view>
#include <vector>

namespace game {

// The memory that the texts and arrays of a table's rows point into. Whatever
// is stored keeps its address until the block dies: the block grows by adding
// chunks, never by moving one. A table decodes into a block reserved to the
// exact size its rows need, so a load makes one allocation per table for all
// of them.
class DesignBlock {
public:
    DesignBlock() = default;
    DesignBlock(const DesignBlock&) = delete;
    DesignBlock& operator=(const DesignBlock&) = delete;
    DesignBlock(DesignBlock&&) noexcept = default;
    DesignBlock& operator=(DesignBlock&&) noexcept = default;

    // Room for `bytes` more bytes in one chunk (what BytesFor* add up to).
    void Reserve(std::size_t bytes);

    // What storing a text, or an array of `count` elements of T, takes at most.
    static constexpr std::size_t BytesForString(std::size_t size) { return size + 1; }
    template <class T>
    static constexpr std::size_t BytesForArray(std::size_t count) {
        return count * sizeof(T) + alignof(T) - 1;
    }

    // A copy of `text`, NUL-terminated.
    DesignString Store(std::string_view text);
    // A copy of `values`. For texts, the views are copied, not the characters
    // (use StoreStrings for texts that the block does not hold yet).
    template <class T>
    DesignArray<T> Store(std::span<const T> values) {
        if (values.empty()) return {};
        T* out = Allocate<T>(values.size());
        std::copy(values.begin(), values.end(), out);
        return View<T>(out, values.size());
    }
    template <class T>
    DesignArray<T> Store(std::initializer_list<T> values) {
        return Store(std::span<const T>(values.begin(), values.size()));
    }
    template <class T>
    DesignArray<T> Store(const std::vector<T>& values) {
        return Store(std::span<const T>(values));
    }
    // Copies of the texts and an array of them.
    template <class Texts>
    DesignArray<DesignString> StoreStrings(const Texts& texts) {
        std::vector<DesignString> stored;
        stored.reserve(std::size(texts));
        for (const auto& text : texts) stored.push_back(Store(std::string_view(text)));
        return Store(std::span<const DesignString>(stored));
    }

    // Room for `count` elements of T, uninitialised (trivial T only), and the
    // view of them once filled. Decoding writes straight into the block.
    template <class T>
    T* Allocate(std::size_t count) {
        return static_cast<T*>(AllocateBytes(count * sizeof(T), alignof(T)));
    }
    template <class T>
    static DesignArray<T> View(const T* data, std::size_t count) {
        return DesignArray<T>(data, static_cast<std::uint32_t>(count), typename DesignArray<T>::Viewed{});
    }
    // `text` must be followed by a NUL (as Allocate'd and filled by the caller).
    static DesignString ViewText(const char* text, std::size_t size) {
        return DesignString(text, static_cast<std::uint32_t>(size));
    }

    // The elements of an array this block holds, for the table that owns the
    // block to change (carried values, say). An array that points elsewhere
    // (shared zeros, a literal, another table) is never written: it is a
    // fault of the caller.
    template <class T>
    std::span<T> Writable(const DesignArray<T>& array) {
        assert(Holds(array.data(), array.size() * sizeof(T)));
        return {const_cast<T*>(array.data()), array.size()};
    }
    // True when `size` bytes at `data` lie in one of the block's chunks.
    bool Holds(const void* data, std::size_t size) const;

    // Bytes the block has taken from the heap.
    std::size_t Capacity() const { return capacity_; }

private:
    // Inline: decoding takes room once per text and array.
    void* AllocateBytes(std::size_t bytes, std::size_t align) {
        assert(align > 0 && (align & (align - 1)) == 0);
        const auto address = reinterpret_cast<std::uintptr_t>(at_);
        const std::uintptr_t aligned = (address + align - 1) & ~static_cast<std::uintptr_t>(align - 1);
        if (at_ && aligned + bytes <= reinterpret_cast<std::uintptr_t>(end_)) {
            at_ = reinterpret_cast<std::byte*>(aligned + bytes);
            return reinterpret_cast<void*>(aligned);
        }
        return AllocateInNewChunk(bytes, align);
    }
    void* AllocateInNewChunk(std::size_t bytes, std::size_t align);

    struct Chunk {
        std::unique_ptr<std::byte[]> bytes;
        std::size_t size = 0;
    };
    std::vector<Chunk> chunks_;
    std::byte* at_ = nullptr;
    std::byte* end_ = nullptr;
    std::size_t capacity_ = 0;
};

} // namespace game
