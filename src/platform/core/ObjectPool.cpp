#include "platform/core/ObjectPool.h"

#include <array>

namespace ql {
namespace {

#if defined(__SANITIZE_ADDRESS__)
constexpr bool kPooled = false;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
constexpr bool kPooled = false;
#else
constexpr bool kPooled = true;
#endif
#else
constexpr bool kPooled = true;
#endif

constexpr size_t kGrain = ObjectPool::kAlignment;
constexpr size_t kLargest = ObjectPool::kLargestClass;
constexpr size_t kClasses = kLargest / kGrain;
constexpr size_t kChunk = 64 * 1024;

struct FreeBlock {
    FreeBlock* next;
};

// Each thread cuts and reuses its own blocks, so taking one needs no lock (the game makes and
// drops hundreds of objects a second on its main thread). A block freed on another thread than
// the one it came from simply joins that thread's free list.
struct Pools {
    std::array<FreeBlock*, kClasses> free{};
    // The chunk being cut, per class: next unused byte and its end.
    std::array<char*, kClasses> cut{};
    std::array<char*, kClasses> end{};
};

Pools& pools() {
    // Never destroyed: objects may be freed during static teardown, and the chunks live on anyway.
    thread_local Pools* p = nullptr;
    if (!p) p = new Pools;
    return *p;
}

size_t ClassOf(size_t bytes) { return (bytes + kGrain - 1) / kGrain - 1; }

}  // namespace

void* ObjectPool::Allocate(size_t bytes) {
    if (!kPooled || bytes == 0 || bytes > kLargest) return ::operator new(bytes);
    const size_t c = ClassOf(bytes);
    const size_t size = (c + 1) * kGrain;
    Pools& p = pools();
    if (FreeBlock* b = p.free[c]) {
        p.free[c] = b->next;
        return b;
    }
    if (!p.cut[c] || p.cut[c] + size > p.end[c]) {
        char* chunk = static_cast<char*>(::operator new(kChunk));
        p.cut[c] = chunk;
        p.end[c] = chunk + kChunk;
    }
    void* block = p.cut[c];
    p.cut[c] += size;
    return block;
}

void ObjectPool::Free(void* ptr, size_t bytes) noexcept {
    if (!ptr) return;
    if (!kPooled || bytes == 0 || bytes > kLargest) {
        ::operator delete(ptr);
        return;
    }
    const size_t c = ClassOf(bytes);
    Pools& p = pools();
    auto* b = static_cast<FreeBlock*>(ptr);
    b->next = p.free[c];
    p.free[c] = b;
}

}  // namespace ql
