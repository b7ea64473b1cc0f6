/*
 * Replaces malloc, calloc, realloc and pthread_mutex_lock for the whole test executable. Each
 * wrapper bumps a thread-local counter while a watch is open on that thread, then forwards to the
 * C library. RealTimeWatch's constructor zeroes the counts and opens the watch, and its destructor
 * closes it.
 */
#include "RealTimeWatch.h"

#include <atomic>
#include <cstdlib>
#include <dlfcn.h>
#include <pthread.h>

namespace
{
    // Per thread: JUCE's own threads (timers, message posting) may allocate meanwhile.
    thread_local bool watching = false;
    // thread_local, so each thread has its own count and the watch sees only its own thread.
    thread_local int allocationCount = 0;
    thread_local int lockCount = 0;

    // Counts only between a watch's construction and its destruction on this thread.
    void count (int& counter)
    {
        if (watching)
            ++counter;
    }

    using MutexLock = int (*) (pthread_mutex_t*);
    std::atomic<MutexLock> libraryMutexLock { nullptr };
}

extern "C"
{
    // glibc's internal entry points, called directly so the wrappers never recurse into
    // themselves.
    void* __libc_malloc (size_t size);
    void* __libc_calloc (size_t count, size_t size);
    void* __libc_realloc (void* block, size_t size);

    void* malloc (size_t size) noexcept
    {
        count (allocationCount);
        return __libc_malloc (size);
    }

    void* calloc (size_t n, size_t size) noexcept
    {
        count (allocationCount);
        return __libc_calloc (n, size);
    }

    void* realloc (void* block, size_t size) noexcept
    {
        count (allocationCount);
        return __libc_realloc (block, size);
    }

    int pthread_mutex_lock (pthread_mutex_t* mutex) noexcept
    {
        count (lockCount);

        // Looked up without a function-local static, whose guard could lock.
        auto lock = libraryMutexLock.load (std::memory_order_acquire);

        if (lock == nullptr)
        {
            // RTLD_NEXT finds the next definition after this one, which is the library's; it is
            // cached after the first call.
            lock = reinterpret_cast<MutexLock> (dlsym (RTLD_NEXT, "pthread_mutex_lock"));
            libraryMutexLock.store (lock, std::memory_order_release);
        }

        return lock (mutex);
    }
}

RealTimeWatch::RealTimeWatch()
{
    allocationCount = 0;
    // The counts are zeroed before watching starts, so earlier activity on this thread is not
    // included.
    lockCount = 0;
    watching = true;
}

// Stops counting, while the counts already taken stay readable.
RealTimeWatch::~RealTimeWatch() { watching = false; }

int RealTimeWatch::allocations() const { return allocationCount; }
int RealTimeWatch::locks() const { return lockCount; }
