#pragma once
#include <cstddef>
#include <new>
#include <vector>

#include "platform/core/ObjectPool.h"

namespace ql {

/// Standard allocator over ObjectPool: std::allocate_shared of game objects and components, and
/// PoolVector. Over-aligned types go to the global heap.
template <class T>
struct PoolAllocator {
    using value_type = T;
    PoolAllocator() = default;
    template <class U>
    PoolAllocator(const PoolAllocator<U>&) noexcept {}

    T* allocate(size_t n) {
        if constexpr (alignof(T) > ObjectPool::kAlignment)
            return static_cast<T*>(::operator new(n * sizeof(T), std::align_val_t{alignof(T)}));
        else
            return static_cast<T*>(ObjectPool::Allocate(n * sizeof(T)));
    }
    void deallocate(T* p, size_t n) noexcept {
        if constexpr (alignof(T) > ObjectPool::kAlignment)
            ::operator delete(p, std::align_val_t{alignof(T)});
        else
            ObjectPool::Free(p, n * sizeof(T));
    }
    template <class U>
    bool operator==(const PoolAllocator<U>&) const noexcept { return true; }
};

/// A vector whose storage comes from ObjectPool: for the small lists inside game objects and
/// components that the frame loops read.
template <class T>
using PoolVector = std::vector<T, PoolAllocator<T>>;

}  // namespace ql
