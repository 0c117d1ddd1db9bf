/*
 * Hashes a key to a home slot and walks forward from there until it meets the key or an empty
 * slot. Insert grows the table before it passes half full, which guarantees the empty slot that
 * ends each walk. Erase closes the gap it leaves, so no walk stops too early.
 */
#include "platform/physics/PairIndex.h"

namespace ql {

size_t PairIndex::Home(uint64_t key) const {
    // splitmix64's finaliser: ids that differ in a few low bits land far apart.
    key ^= key >> 30;
    key *= 0xbf58476d1ce4e5b9ull;
    key ^= key >> 27;
    key *= 0x94d049bb133111ebull;
    key ^= key >> 31;
    // The mask works as a modulo only because the table size is a power of two: 64, then doubled.
    return static_cast<size_t>(key) & (slots_.size() - 1);
}

size_t PairIndex::SlotOf(uint64_t key) const {
    if (slots_.empty() || key == 0) return slots_.size();
    const size_t mask = slots_.size() - 1;
    for (size_t i = Home(key);; i = (i + 1) & mask) {
        if (slots_[i].key == key) return i;
        if (slots_[i].key == 0) return slots_.size();
    }
}

uint32_t* PairIndex::Find(uint64_t key) {
    const size_t i = SlotOf(key);
    return i < slots_.size() ? &slots_[i].value : nullptr;
}

const uint32_t* PairIndex::Find(uint64_t key) const {
    const size_t i = SlotOf(key);
    return i < slots_.size() ? &slots_[i].value : nullptr;
}

std::pair<uint32_t*, bool> PairIndex::Insert(uint64_t key, uint32_t value) {
    if (key == 0) return {nullptr, false};
    // With 64 slots the 33rd key doubles the table to 128. The test comes before the search, so
    // even a key already present can trigger growth and move the values.
    if ((count_ + 1) * 2 > slots_.size()) Grow();
    const size_t mask = slots_.size() - 1;
    for (size_t i = Home(key);; i = (i + 1) & mask) {
        if (slots_[i].key == key) return {&slots_[i].value, false};
        if (slots_[i].key == 0) {
            slots_[i] = {key, value};
            ++count_;
            return {&slots_[i].value, true};
        }
    }
}

void PairIndex::Erase(uint64_t key) {
    size_t i = SlotOf(key);
    if (i >= slots_.size()) return;
    // Backward-shift deletion: pull later members of the probe run into the hole, so that no
    // tombstones are needed and every run stays unbroken.
    const size_t mask = slots_.size() - 1;
    for (size_t j = (i + 1) & mask; slots_[j].key != 0; j = (j + 1) & mask) {
        const size_t home = Home(slots_[j].key);
        // An entry stays if its home lies after the hole, going round the end. With the hole at 5
        // and an entry at 7, home 6 stays but home 5 moves into the hole.
        const bool staysPut = i <= j ? (i < home && home <= j) : (i < home || home <= j);
        if (staysPut) continue;
        slots_[i] = slots_[j];
        i = j;
    }
    slots_[i] = {};
    --count_;
}

void PairIndex::Clear() {
    slots_.clear();
    count_ = 0;
}

void PairIndex::Grow() {
    std::vector<Slot> old = std::move(slots_);
    slots_.assign(old.empty() ? 64 : old.size() * 2, Slot{});
    count_ = 0;
    for (const Slot& s : old)
        if (s.key != 0) Insert(s.key, s.value);
}

}  // namespace ql
