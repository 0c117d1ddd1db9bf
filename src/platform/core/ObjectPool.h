#pragma once
#include <cstddef>

namespace ql {

/// Size-class storage for the engine's many small long-lived blocks: game objects, their
/// components and the small lists inside them (through PoolAllocator and PoolVector). Blocks of one size class are cut from 64 KB chunks in order, so objects of one
/// kind spawned together sit together in memory, and a system walking its list in spawn order
/// walks through few pages and cache lines. Freed blocks are kept for the next object of their
/// class; chunks live until the program ends. Blocks above the largest class, and every block
/// in sanitizer builds (so they still see each object's bounds), come from the global heap.
/// Thread-safe without locks: every thread has pools of its own.
class ObjectPool {
public:
    /// Every block is aligned to this many bytes.
    static constexpr size_t kAlignment = 16;
    /// Blocks up to this size come from the size classes.
    static constexpr size_t kLargestClass = 2048;

    static void* Allocate(size_t bytes);
    /// `bytes` must be the size the block was asked for with.
    static void Free(void* p, size_t bytes) noexcept;
};

}  // namespace ql
