#pragma once
#include <cstddef>
#include <cstdint>
#include <typeinfo>
#include <unordered_map>

#include "platform/core/Component.h"

namespace ql {

/// `dynamic_cast<T*>(c)` for the component lookups of every frame, without walking the class
/// hierarchy each time. Within one complete object every base sits at a fixed distance from the
/// Component part, so the answer for a class (does it have a T part, and where) is worked out
/// once with dynamic_cast and kept; after that a lookup is a type compare and an add. `c` may be
/// null.
template <class T>
T* ComponentCast(Component* c) {
    if (!c) return nullptr;
    constexpr std::ptrdiff_t kNone = PTRDIFF_MIN;  // the class has no T part
    struct Answer {
        const std::type_info* type = nullptr;
        std::ptrdiff_t offset = kNone;
    };
    // Each thread keeps its own answers, so lookups take no lock: a few recent ones by the type's
    // address, all of them in the map behind.
    thread_local Answer recent[16];
    thread_local std::unordered_map<const std::type_info*, std::ptrdiff_t> all;
    const std::type_info* type = &typeid(*c);
    Answer& slot = recent[(reinterpret_cast<std::uintptr_t>(type) >> 4) & 15];
    if (slot.type != type) {
        auto it = all.find(type);
        if (it == all.end()) {
            T* t = dynamic_cast<T*>(c);
            it = all.emplace(type, t ? reinterpret_cast<char*>(t) - reinterpret_cast<char*>(c) : kNone).first;
        }
        slot = {type, it->second};
    }
    return slot.offset == kNone ? nullptr : reinterpret_cast<T*>(reinterpret_cast<char*>(c) + slot.offset);
}

}  // namespace ql
