#pragma once

#include <cstddef>

// Counts the heap allocations and frees that the calling thread makes between start() and stop().
// Linked only into the real-time test binary, which replaces the global allocation functions (or,
// under a sanitizer that owns the allocator, installs its allocation hooks).
namespace AllocationCounter
{
    struct Counts
    {
        std::size_t allocations = 0;
        std::size_t frees = 0;
    };

    void start() noexcept;
    Counts stop() noexcept;
}
