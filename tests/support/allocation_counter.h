#pragma once
// Counts the allocations made through operator new while a counter lives, so
// that a test can show that a hot path allocates nothing per point. A test
// target that uses it lists tests/support/allocation_counter.cpp among its
// sources: that file replaces the global operator new.

namespace veltrane::test {

class AllocationCounter {
public:
    AllocationCounter();
    ~AllocationCounter();
    AllocationCounter(const AllocationCounter&) = delete;
    AllocationCounter& operator=(const AllocationCounter&) = delete;

    //! The allocations since the counter was made.
    long count() const;

private:
    long m_start;
    bool m_wasCounting;
};

} // namespace veltrane::test
