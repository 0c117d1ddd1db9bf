#pragma once
#include <cstddef>
#include <cstdint>
#include <utility>
#include <vector>

namespace ql {

/// A map from non-zero 64-bit pair keys to 32-bit slots, kept in one flat table (open addressing,
/// linear probing, at most half full): the contact tracker looks up every touching pair every
/// step, and a flat table keeps those lookups within a few cache lines.
class PairIndex {
public:
    /// The value stored under `key`, or null. Valid until the next insert or erase.
    uint32_t* Find(uint64_t key);
    const uint32_t* Find(uint64_t key) const;
    bool Contains(uint64_t key) const { return Find(key) != nullptr; }
    /// Stores key → value unless the key is present; the stored value and whether it was added.
    std::pair<uint32_t*, bool> Insert(uint64_t key, uint32_t value);
    void Erase(uint64_t key);
    void Clear();
    size_t size() const { return count_; }

private:
    struct Slot {
        uint64_t key = 0;  // 0: empty
        uint32_t value = 0;
    };
    size_t Home(uint64_t key) const;
    size_t SlotOf(uint64_t key) const;  // index of the key's slot, or slots_.size()
    void Grow();

    std::vector<Slot> slots_;
    size_t count_ = 0;
};

}  // namespace ql
