#include "support/allocation_counter.h"

#include <atomic>
#include <cstdlib>
#include <new>

namespace {
std::atomic<long> g_allocations { 0 };
std::atomic<bool> g_counting { false };
} // namespace

// Not inlined, so that the compiler does not pair malloc() and free() with the
// operators it sees in the library's code. Every form of new counts: the
// aligned and the nothrow ones as well.
[[gnu::noinline]] void* operator new(std::size_t size)
{
    if (g_counting)
        ++g_allocations;
    if (void* p = std::malloc(size == 0 ? 1 : size))
        return p;
    throw std::bad_alloc();
}
[[gnu::noinline]] void* operator new[](std::size_t size)
{
    return ::operator new(size);
}
[[gnu::noinline]] void* operator new(std::size_t size, const std::nothrow_t&) noexcept
{
    if (g_counting)
        ++g_allocations;
    return std::malloc(size == 0 ? 1 : size);
}
[[gnu::noinline]] void* operator new[](std::size_t size, const std::nothrow_t& tag) noexcept
{
    return ::operator new(size, tag);
}
[[gnu::noinline]] void operator delete(void* p) noexcept
{
    std::free(p);
}
[[gnu::noinline]] void operator delete[](void* p) noexcept
{
    std::free(p);
}
[[gnu::noinline]] void operator delete(void* p, std::size_t) noexcept
{
    std::free(p);
}
[[gnu::noinline]] void operator delete[](void* p, std::size_t) noexcept
{
    std::free(p);
}

namespace veltrane::test {

AllocationCounter::AllocationCounter()
    : m_start(g_allocations.load())
    , m_wasCounting(g_counting.exchange(true))
{
}

AllocationCounter::~AllocationCounter()
{
    g_counting = m_wasCounting;
}

long AllocationCounter::count() const
{
    return g_allocations.load() - m_start;
}

} // namespace veltrane::test
