/*
 * Counts the heap allocations and frees made by the current thread between start and stop, for use
 * in tests. Under AddressSanitizer or ThreadSanitizer it registers the sanitizer's malloc and free
 * hooks. Otherwise it replaces glibc's allocation functions with counting wrappers that forward to
 * the __libc_ versions, and sends every global operator new and delete through them. The counters
 * are thread-local, so allocations on other threads are never counted, and each call to start
 * resets both counts.
 */
#include "AllocationCounter.h"

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <new>

#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
// GCC signals the sanitizers with predefined macros and Clang through __has_feature; either one
// sets this flag and selects the hook path below.
#define TAMBERLOW_SANITIZER_OWNS_ALLOCATOR 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer) || __has_feature(thread_sanitizer)
#define TAMBERLOW_SANITIZER_OWNS_ALLOCATOR 1
#endif
#endif

namespace
{
    // Initial-exec TLS: reading these inside malloc must not itself allocate.
    __attribute__ ((tls_model ("initial-exec"))) thread_local bool counting = false;
    __attribute__ ((tls_model ("initial-exec"))) thread_local std::size_t allocations = 0;
    __attribute__ ((tls_model ("initial-exec"))) thread_local std::size_t frees = 0;

    void noteAllocation() noexcept
    {
        // Outside a start/stop window nothing is counted, so allocations made during test setup do
        // not show up.
        if (counting)
            ++allocations;
    }

    void noteFree (const volatile void* ptr) noexcept
    {
        // A free of a null pointer does nothing and is not counted, so frees matches the real
        // releases.
        if (counting && ptr != nullptr)
            ++frees;
    }
}

void AllocationCounter::start() noexcept
{
    allocations = 0;
    frees = 0;
    counting = true;
}

AllocationCounter::Counts AllocationCounter::stop() noexcept
{
    counting = false;
    return { allocations, frees };
}

#if TAMBERLOW_SANITIZER_OWNS_ALLOCATOR

// The sanitizer's allocator serves malloc and operator new alike and reports each call to these hooks.
#include <sanitizer/allocator_interface.h>

namespace
{
    void mallocHook (const volatile void*, std::size_t) { noteAllocation(); }
    void freeHook (const volatile void* ptr) { noteFree (ptr); }

    [[maybe_unused]] const int hooksInstalled = __sanitizer_install_malloc_and_free_hooks (mallocHook, freeHook);
}

#else

// glibc lets a program replace malloc and friends; the replacements count and forward to glibc's own.
extern "C"
{
    void* __libc_malloc (std::size_t);
    void* __libc_calloc (std::size_t, std::size_t);
    void* __libc_realloc (void*, std::size_t);
    void* __libc_memalign (std::size_t, std::size_t);
    void* __libc_valloc (std::size_t);
    void* __libc_pvalloc (std::size_t);
    void __libc_free (void*);

    void* malloc (std::size_t size) noexcept
    {
        noteAllocation();
        return __libc_malloc (size);
    }

    void* calloc (std::size_t count, std::size_t size) noexcept
    {
        noteAllocation();
        return __libc_calloc (count, size);
    }

    void* realloc (void* ptr, std::size_t size) noexcept
    {
        noteAllocation();
        // realloc counts once per call, whether it moves the block, resizes it in place or is
        // given a null pointer.
        return __libc_realloc (ptr, size);
    }

    void* memalign (std::size_t alignment, std::size_t size) noexcept
    {
        noteAllocation();
        return __libc_memalign (alignment, size);
    }

    void* aligned_alloc (std::size_t alignment, std::size_t size) noexcept
    {
        noteAllocation();
        return __libc_memalign (alignment, size);
    }

    int posix_memalign (void** result, std::size_t alignment, std::size_t size) noexcept
    {
        // Alignment must be a power of two and a multiple of the pointer size. On a 64-bit build,
        // 24 is a multiple of 8 but not a power of two, so it returns EINVAL without being
        // counted.
        if (alignment % sizeof (void*) != 0 || (alignment & (alignment - 1)) != 0)
            return EINVAL;

        noteAllocation();
        *result = __libc_memalign (alignment, size);
        // Failure is reported only by the return code, and the attempt stays counted even when
        // glibc returns null.
        return *result != nullptr ? 0 : ENOMEM;
    }

    void* valloc (std::size_t size) noexcept
    {
        noteAllocation();
        return __libc_valloc (size);
    }

    void* pvalloc (std::size_t size) noexcept
    {
        noteAllocation();
        return __libc_pvalloc (size);
    }

    void free (void* ptr) noexcept
    {
        noteFree (ptr);
        __libc_free (ptr);
    }
}

// Every global operator new and delete goes through the counted functions above.
namespace
{
    void* allocateOrThrow (std::size_t size)
    {
        // A zero-byte request asks for 1 byte, so new returns a non-null pointer or throws.
        if (auto* ptr = std::malloc (size != 0 ? size : 1))
            return ptr;

        throw std::bad_alloc();
    }

    void* allocateAlignedOrThrow (std::size_t size, std::align_val_t alignment)
    {
        void* ptr = nullptr;
        // The alignment is raised to at least the pointer size so that posix_memalign's
        // multiple-of-pointer check passes; on a 64-bit build, an alignment of 4 becomes 8.
        const auto align = std::max (static_cast<std::size_t> (alignment), sizeof (void*));

        if (posix_memalign (&ptr, align, size != 0 ? size : 1) == 0)
            return ptr;

        throw std::bad_alloc();
    }
}

void* operator new (std::size_t size) { return allocateOrThrow (size); }
void* operator new[] (std::size_t size) { return allocateOrThrow (size); }
// The nothrow forms call malloc directly and return null on failure instead of throwing.
void* operator new (std::size_t size, const std::nothrow_t&) noexcept { return std::malloc (size != 0 ? size : 1); }
void* operator new[] (std::size_t size, const std::nothrow_t&) noexcept { return std::malloc (size != 0 ? size : 1); }
void* operator new (std::size_t size, std::align_val_t alignment) { return allocateAlignedOrThrow (size, alignment); }
void* operator new[] (std::size_t size, std::align_val_t alignment) { return allocateAlignedOrThrow (size, alignment); }

void* operator new (std::size_t size, std::align_val_t alignment, const std::nothrow_t&) noexcept
{
    void* ptr = nullptr;
    const auto align = std::max (static_cast<std::size_t> (alignment), sizeof (void*));
    return posix_memalign (&ptr, align, size != 0 ? size : 1) == 0 ? ptr : nullptr;
}

void* operator new[] (std::size_t size, std::align_val_t alignment, const std::nothrow_t& tag) noexcept
{
    return operator new (size, alignment, tag);
}

// Every delete form ends in the counting free and ignores the size and alignment, because glibc's
// free also releases blocks obtained from memalign.
void operator delete (void* ptr) noexcept { std::free (ptr); }
void operator delete[] (void* ptr) noexcept { std::free (ptr); }
void operator delete (void* ptr, std::size_t) noexcept { std::free (ptr); }
void operator delete[] (void* ptr, std::size_t) noexcept { std::free (ptr); }
void operator delete (void* ptr, const std::nothrow_t&) noexcept { std::free (ptr); }
void operator delete[] (void* ptr, const std::nothrow_t&) noexcept { std::free (ptr); }
void operator delete (void* ptr, std::align_val_t) noexcept { std::free (ptr); }
void operator delete[] (void* ptr, std::align_val_t) noexcept { std::free (ptr); }
void operator delete (void* ptr, std::size_t, std::align_val_t) noexcept { std::free (ptr); }
void operator delete[] (void* ptr, std::size_t, std::align_val_t) noexcept { std::free (ptr); }
void operator delete (void* ptr, std::align_val_t, const std::nothrow_t&) noexcept { std::free (ptr); }
void operator delete[] (void* ptr, std::align_val_t, const std::nothrow_t&) noexcept { std::free (ptr); }

#endif
