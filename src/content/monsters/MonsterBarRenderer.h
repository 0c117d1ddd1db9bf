#pragma once
#include "platform/core/Vec2.h"
#include "platform/render/WorldRenderer.h"

namespace ql {
class Image;
}

/// Draws a monster's health bar in the world: the Image on the same object holds the state (its
/// fill amount and colour, as the monster sets them) and this draws it as a bar of `size` world
/// units centred on the object, filled from its left end. Mirroring the object turns the bar with
/// it.
class MonsterBarRenderer : public ql::WorldRenderer {
public:
    ql::Vec2 size{1.f, 0.1f};

    ql::Rect bounds() const override;
    void Draw(ql::WorldDrawList& list) override;
    void Awake() override;

private:
    ql::Image* image_ = nullptr;
};
