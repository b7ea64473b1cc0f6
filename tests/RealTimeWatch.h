#pragma once

// Counts the heap allocations and mutex locks that the calling thread makes while a watch is open. This
// executable defines malloc, calloc, realloc and pthread_mutex_lock itself, which puts them in front
// of the C library's (operator new, JUCE's HeapBlock and CriticalSection all end up there).
// Not for builds with a sanitizer, which brings its own allocator.
struct RealTimeWatch
{
    RealTimeWatch();
    ~RealTimeWatch();

    int allocations() const;
    int locks() const;
};
