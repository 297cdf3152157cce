/*
 * Hands out room from the newest chunk by moving at_ towards end_, and adds a chunk when a request
 * does not fit, so stored addresses stay put.
 */
#include "design/DesignBlock.h"

#include <cstring>
#include <functional>

namespace game {

namespace {
// Chunks that later stores add when the reserved room runs out.
constexpr std::size_t kGrowthChunk = 4096;
} // namespace

void DesignBlock::Reserve(std::size_t bytes) {
    if (bytes == 0 || static_cast<std::size_t>(end_ - at_) >= bytes) return;
    Chunk chunk{std::make_unique_for_overwrite<std::byte[]>(bytes), bytes};
    // The old chunk's unused tail is given up here; later stores use only the new one.
    at_ = chunk.bytes.get();
    end_ = at_ + bytes;
    capacity_ += bytes;
    chunks_.push_back(std::move(chunk));
}

void* DesignBlock::AllocateInNewChunk(std::size_t bytes, std::size_t align) {
    // Covers the worst padding, so the retry fits: 5000 bytes aligned to 8 reserve 5007.
    Reserve(std::max(bytes + align - 1, kGrowthChunk));
    return AllocateBytes(bytes, align);
}

DesignString DesignBlock::Store(std::string_view text) {
    if (text.empty()) return {};
    char* out = Allocate<char>(text.size() + 1);
    std::memcpy(out, text.data(), text.size());
    out[text.size()] = '\0';
    return DesignString(out, static_cast<std::uint32_t>(text.size()));
}

bool DesignBlock::Holds(const void* data, std::size_t size) const {
    const auto* p = static_cast<const std::byte*>(data);
    for (const Chunk& chunk : chunks_) {
        const std::byte* begin = chunk.bytes.get();
        // These function objects order pointers across separate chunks, which the built-in
        // operators do not guarantee.
        if (std::greater_equal<>{}(p, begin) && std::less_equal<>{}(p + size, begin + chunk.size)) return true;
    }
    return false;
}

} // namespace game
