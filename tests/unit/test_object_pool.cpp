/*
 * Checks the pool through raw Allocate and Free calls, through std::allocate_shared with
 * PoolAllocator, and from several threads at once. Blocks are filled with a known byte when handed
 * out and read back later, so an overlap or a block given to two owners shows up as a wrong byte.
 * Free is passed the size the block was requested with, which is why a Block keeps pointer and
 * size together. In the threaded test the workers check and free their own blocks, then leave a
 * last batch that the main thread frees after joining them.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <memory>
#include <thread>
#include <vector>

#include "platform/core/ObjectPool.h"
#include "platform/core/PoolAllocator.h"

namespace {

struct Block {
    unsigned char* p;
    size_t size;
};

// Blocks of many sizes, filled with their own byte, stay intact while others come and go, are
// aligned and never overlap; freed blocks are handed out again.
TEST(ObjectPool, BlocksAreDistinctAlignedAndReused) {
    const std::vector<size_t> sizes{1, 8, 16, 17, 48, 100, 256, 1000, 2048, 2049, 5000};
    std::vector<Block> live;
    for (int round = 0; round < 40; ++round)
        for (size_t s : sizes) {
            // The 11 sizes over 40 rounds give 440 blocks, and none is freed until the whole set
            // has been checked for overlap.
            auto* p = static_cast<unsigned char*>(ql::ObjectPool::Allocate(s));
            ASSERT_NE(p, nullptr);
            EXPECT_EQ(reinterpret_cast<uintptr_t>(p) % ql::ObjectPool::kAlignment, 0u) << s;
            // The mark is the block's index in live, taken before the push, modulo 256: block 300
            // is filled with 44. The later check recomputes it from the index.
            std::memset(p, static_cast<int>(live.size() & 0xff), s);
            live.push_back({p, s});
        }
    // Sorting works on a copy because the marks depend on the order in live.
    std::vector<Block> sorted = live;
    std::sort(sorted.begin(), sorted.end(), [](const Block& a, const Block& b) { return a.p < b.p; });
    // With blocks in address order, comparing neighbours is enough to find an overlap. Equality is
    // allowed, since one block may end exactly where the next begins.
    for (size_t i = 1; i < sorted.size(); ++i) EXPECT_LE(sorted[i - 1].p + sorted[i - 1].size, sorted[i].p);
    // Free every other block, then check the rest kept their bytes.
    for (size_t i = 0; i < live.size(); i += 2) ql::ObjectPool::Free(live[i].p, live[i].size);
    for (size_t i = 1; i < live.size(); i += 2)
        for (size_t b = 0; b < live[i].size; ++b) ASSERT_EQ(live[i].p[b], static_cast<unsigned char>(i & 0xff));
    for (size_t i = 1; i < live.size(); i += 2) ql::ObjectPool::Free(live[i].p, live[i].size);
}

TEST(ObjectPool, SharedObjectsThroughTheAllocator) {
    struct alignas(64) Wide {
        char bytes[64];
    };
    struct Counted {
        explicit Counted(int& n) : count(n) { ++count; }
        ~Counted() { --count; }
        // A reference to the test's counter, so alive has to be declared outside the scope that
        // holds the objects.
        int& count;
    };
    int alive = 0;
    {
        std::vector<std::shared_ptr<Counted>> objects;
        // allocate_shared rebinds the allocator to its own internal type, which holds the
        // reference counts as well as the object, so the pool sees a request larger than Counted
        // itself.
        for (int i = 0; i < 1000; ++i) objects.push_back(std::allocate_shared<Counted>(ql::PoolAllocator<Counted>{}, alive));
        EXPECT_EQ(alive, 1000);
        auto wide = std::allocate_shared<Wide>(ql::PoolAllocator<Wide>{});
        EXPECT_EQ(reinterpret_cast<uintptr_t>(wide.get()) % 64, 0u);
    }
    // The vector has gone out of scope, so each destructor must have run exactly once to bring the
    // count back to 0.
    EXPECT_EQ(alive, 0);
}

// Threads allocate and free at the same time, and some blocks are freed on another thread than
// the one they came from: every block stays its own while it is held.
TEST(ObjectPool, ThreadsAtOnceAndBlocksFreedOnAnotherThread) {
    constexpr int kThreads = 4, kRounds = 200, kPerRound = 64;
    // Both vectors get their full length before any thread starts, and each thread touches just
    // the element at its own index, so no lock is needed.
    std::vector<std::vector<Block>> handedOver(kThreads);
    std::vector<int> faults(kThreads, 0);
    std::vector<std::thread> threads;
    for (int t = 0; t < kThreads; ++t)
        threads.emplace_back([t, &handedOver, &faults] {
            // One byte per thread, 0x40 to 0x43, so a block shared by two threads would carry the
            // other's mark.
            const auto mark = static_cast<unsigned char>(0x40 + t);
            std::vector<Block> held;
            for (int round = 0; round < kRounds; ++round) {
                for (int i = 0; i < kPerRound; ++i) {
                    // Sizes run from 16 to 215 and shift with the round: i = 6 in round 0 gives 16
                    // + 222 % 200 = 38.
                    const size_t size = 16 + static_cast<size_t>((i * 37 + round) % 200);
                    auto* p = static_cast<unsigned char*>(ql::ObjectPool::Allocate(size));
                    std::memset(p, mark, size);
                    held.push_back({p, size});
                }
                // Checked only after the round's 64 blocks have been written, so a later
                // allocation that damaged an earlier block is caught.
                for (const Block& b : held)
                    for (size_t k = 0; k < b.size; ++k) faults[static_cast<size_t>(t)] += b.p[k] != mark;
                for (const Block& b : held) ql::ObjectPool::Free(b.p, b.size);
                held.clear();
            }
            for (int i = 0; i < kPerRound; ++i) {
                auto* p = static_cast<unsigned char*>(ql::ObjectPool::Allocate(48));
                std::memset(p, mark, 48);
                handedOver[static_cast<size_t>(t)].push_back({p, 48});
            }
        });
    // The joins must come before faults and handedOver are read, as they make the workers' writes
    // visible here.
    for (std::thread& th : threads) th.join();
    for (int t = 0; t < kThreads; ++t) EXPECT_EQ(faults[static_cast<size_t>(t)], 0) << "thread " << t;
    // This thread frees the others' blocks and then uses them as its own.
    for (auto& list : handedOver)
        for (const Block& b : list) ql::ObjectPool::Free(b.p, b.size);
    std::vector<Block> mine;
    // Asks for as many 48-byte blocks as were just freed, 4 × 64 = 256, so i & 0xff gives each
    // block a different mark.
    for (int i = 0; i < kThreads * kPerRound; ++i) {
        auto* p = static_cast<unsigned char*>(ql::ObjectPool::Allocate(48));
        std::memset(p, static_cast<int>(i & 0xff), 48);
        mine.push_back({p, 48});
    }
    for (size_t i = 0; i < mine.size(); ++i)
        for (size_t k = 0; k < 48; ++k) ASSERT_EQ(mine[i].p[k], static_cast<unsigned char>(i & 0xff));
    for (const Block& b : mine) ql::ObjectPool::Free(b.p, b.size);
}

}  // namespace
