/*
 * Replaces the global operator new and delete so that they go through Allocate and Release, which
 * keep process-wide atomic counters. Allocate stores the requested size in front of the block and
 * Release reads it back, so Release may only be given pointers that came from Allocate. The
 * bench_support functions read or reset the counters.
 */
#include "AllocationCounter.h"

#include <atomic>
#include <cstdlib>
#include <new>

namespace {

std::atomic<std::uint64_t> allocations{0};
std::atomic<std::size_t> liveBytes{0};
std::atomic<std::size_t> peakBytes{0};
std::atomic<std::size_t> allocatedBytes{0};

// The block's size sits in front of it, one maximal alignment wide.
constexpr std::size_t Header = sizeof(std::max_align_t);

[[gnu::noinline]] void* Allocate(std::size_t size)
{
    auto* block = static_cast<std::size_t*>(std::malloc(size + Header));
    if (!block)
        throw std::bad_alloc();
    *block = size;
    allocations.fetch_add(1, std::memory_order_relaxed);
    allocatedBytes.fetch_add(size, std::memory_order_relaxed);
    const std::size_t live = liveBytes.fetch_add(size, std::memory_order_relaxed) + size;
    std::size_t peak = peakBytes.load(std::memory_order_relaxed);
    // A failed exchange reloads peak, so the loop ends as soon as another thread has stored a peak
    // at least as high as live.
    while (live > peak && !peakBytes.compare_exchange_weak(peak, live, std::memory_order_relaxed)) {
    }
    return reinterpret_cast<char*>(block) + Header;
}

[[gnu::noinline]] void Release(void* pointer) noexcept
{
    if (!pointer)
        return;
    auto* block = reinterpret_cast<std::size_t*>(static_cast<char*>(pointer) - Header);
    liveBytes.fetch_sub(*block, std::memory_order_relaxed);
    std::free(block);
}

} // namespace

namespace bench_support {

std::uint64_t Allocations() { return allocations.load(); }
std::size_t LiveBytes() { return liveBytes.load(); }
std::size_t PeakBytes() { return peakBytes.load(); }
// The new peak starts at the live bytes, not at zero: with 500 bytes live it begins at 500.
void ResetPeak() { peakBytes.store(liveBytes.load()); }
std::size_t AllocatedBytes() { return allocatedBytes.load(); }
void ResetAllocatedBytes() { allocatedBytes.store(0); }

} // namespace bench_support

void* operator new(std::size_t size) { return Allocate(size); }
void* operator new[](std::size_t size) { return Allocate(size); }
void operator delete(void* pointer) noexcept { Release(pointer); }
void operator delete[](void* pointer) noexcept { Release(pointer); }
// The size passed in is ignored, since the header already holds it.
void operator delete(void* pointer, std::size_t) noexcept { Release(pointer); }
void operator delete[](void* pointer, std::size_t) noexcept { Release(pointer); }
