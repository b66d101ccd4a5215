#pragma once
// Every allocation of the program is counted, so a test or a benchmark can see what a call
// allocates. Replaces the global operator new and delete: include it in one source file of a
// program only.

#include <atomic>
#include <cstdlib>
#include <new>

namespace ferolka::test {
inline std::atomic<long long> Allocations = 0;
} // namespace ferolka::test

void* operator new(std::size_t size) {
    ferolka::test::Allocations.fetch_add(1, std::memory_order_relaxed);
    if (void* p = std::malloc(size ? size : 1)) return p;
    throw std::bad_alloc();
}
void operator delete(void* p) noexcept {
    std::free(p);
}
void operator delete(void* p, std::size_t) noexcept {
    std::free(p);
}
