// The benchmark program's own global operator new: malloc underneath, with a
// count of the calls, so that a benchmark can report allocations per move.
#include "AllocationCounter.h"

#include <cstdlib>
#include <new>

namespace {

// A plain integer, so the count is exact only while one thread allocates. It is initialised as a
// constant, which makes it ready for allocations by other globals' constructors.
uint64_t calls = 0;

void* allocate(std::size_t size) {
    ++calls;
    // malloc(0) may return null, which orThrow would take for a failure, so an empty request asks
    // for one byte.
    return std::malloc(size == 0 ? 1 : size);
}

void* allocateAligned(std::size_t size, std::align_val_t alignment) {
    ++calls;
    void* memory = nullptr;
    std::size_t align = static_cast<std::size_t>(alignment);
    // posix_memalign refuses an alignment below the size of a pointer: where pointers have 8
    // bytes, 4 is raised to 8.
    if (align < sizeof(void*)) align = sizeof(void*);
    return posix_memalign(&memory, align, size == 0 ? 1 : size) == 0 ? memory : nullptr;
}

// Used by the throwing forms; the nothrow forms pass the null on to their caller.
void* orThrow(void* memory) {
    if (memory == nullptr) throw std::bad_alloc();
    return memory;
}

}  // namespace

namespace m3bench {

// A running total that frees do not lower; the difference between two readings gives the
// allocations made in between.
uint64_t allocations() {
    return calls;
}

}  // namespace m3bench

void* operator new(std::size_t size) {
    return orThrow(allocate(size));
}
// Calls allocate rather than the single-object form, and each request adds one to the count.
void* operator new[](std::size_t size) {
    return orThrow(allocate(size));
}
void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
    return allocate(size);
}
void* operator new[](std::size_t size, const std::nothrow_t&) noexcept {
    return allocate(size);
}
void* operator new(std::size_t size, std::align_val_t alignment) {
    return orThrow(allocateAligned(size, alignment));
}
void* operator new[](std::size_t size, std::align_val_t alignment) {
    return orThrow(allocateAligned(size, alignment));
}
void* operator new(std::size_t size, std::align_val_t alignment, const std::nothrow_t&) noexcept {
    return allocateAligned(size, alignment);
}
void* operator new[](std::size_t size, std::align_val_t alignment, const std::nothrow_t&) noexcept {
    return allocateAligned(size, alignment);
}

// malloc and posix_memalign memory both go back through free, so the forms below can ignore size
// and alignment. Deleting null does nothing, as free accepts it.
void operator delete(void* memory) noexcept {
    std::free(memory);
}
void operator delete[](void* memory) noexcept {
    std::free(memory);
}
void operator delete(void* memory, std::size_t) noexcept {
    std::free(memory);
}
void operator delete[](void* memory, std::size_t) noexcept {
    std::free(memory);
}
// The nothrow forms run when a constructor throws inside a nothrow new expression.
void operator delete(void* memory, const std::nothrow_t&) noexcept {
    std::free(memory);
}
void operator delete[](void* memory, const std::nothrow_t&) noexcept {
    std::free(memory);
}
void operator delete(void* memory, std::align_val_t) noexcept {
    std::free(memory);
}
void operator delete[](void* memory, std::align_val_t) noexcept {
    std::free(memory);
}
void operator delete(void* memory, std::size_t, std::align_val_t) noexcept {
    std::free(memory);
}
void operator delete[](void* memory, std::size_t, std::align_val_t) noexcept {
    std::free(memory);
}
void operator delete(void* memory, std::align_val_t, const std::nothrow_t&) noexcept {
    std::free(memory);
}
void operator delete[](void* memory, std::align_val_t, const std::nothrow_t&) noexcept {
    std::free(memory);
}
