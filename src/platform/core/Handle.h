#pragma once
#include <memory>
#include <type_traits>

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"

namespace ql {

/// A reference to an object or component that may be removed while the reference is kept
/// (targets, shooters, captures in routines). get() is null once the object is gone; alive() is
/// false already when its removal has been asked for.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(T* p) { Reset(p); }  // NOLINT: implicit on purpose, like a pointer
    void Reset(T* p = nullptr) {
        raw_ = nullptr;
        if (!p) {
            ptr_.reset();
            return;
        }
        if constexpr (std::is_base_of_v<GameObject, T>) {
            ptr_ = std::static_pointer_cast<T>(p->shared_from_this());
        } else {
            ptr_ = std::static_pointer_cast<T>(p->gameObject().SharedComponent(p));
        }
        if (!ptr_.expired()) raw_ = p;
    }
    // The engine runs on one thread: while the owner's count is above zero the pointer is good,
    // and reading the count is cheaper than locking.
    T* get() const { return ptr_.expired() ? nullptr : raw_; }
    bool alive() const {
        T* p = get();
        return p && !p->destroyed();
    }
    T* operator->() const { return get(); }
    explicit operator bool() const { return get() != nullptr; }
    bool operator==(const T* p) const { return get() == p; }

private:
    std::weak_ptr<T> ptr_;
    T* raw_ = nullptr;
};

}  // namespace ql
