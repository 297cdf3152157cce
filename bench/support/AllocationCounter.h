#pragma once

#include <cstddef>
#include <cstdint>

// The benchmarks' count of the process's allocations: a program that links
// bench_support replaces the global operator new and delete with counting
// ones (each block keeps its size in front of it, so that delete counts the
// bytes too).
namespace bench_support {

// Calls of operator new since the program started.
std::uint64_t Allocations();
// Bytes allocated and not yet released.
std::size_t LiveBytes();
// The most bytes live at once since the last ResetPeak (which sets it to
// the live bytes now).
std::size_t PeakBytes();
void ResetPeak();
// Bytes allocated since the last ResetAllocatedBytes.
std::size_t AllocatedBytes();
void ResetAllocatedBytes();

} // namespace bench_support
