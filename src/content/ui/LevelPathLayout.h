#pragma once
#include <functional>

#include "platform/core/Behaviour.h"
#include "platform/core/Vec2.h"

namespace ql {
class ScrollRect;
}

/// Lays the level buttons of a map out along its trail: the children of its object tagged
/// "buttonChoose", in order, go to `place(index)` (index from 0), and the content grows to
/// `width(count)`. The first time there are buttons it scrolls `scroll` to centre the one of
/// index `focus()`.
class LevelPathLayout : public ql::Behaviour {
public:
    std::function<ql::Vec2(int index)> place;
    std::function<float(int count)> width;
    std::function<int()> focus;
    ql::ScrollRect* scroll = nullptr;

    void LateUpdate() override;
    int count() const { return count_; }

private:
    int count_ = 0;
    bool focused_ = false;
};
