#pragma once
#include <string>

#include "platform/render/WorldMesh.h"
#include "platform/render/WorldRenderer.h"

namespace ql {
class Text;
}

/// Draws the Text on the same object in the world, centred on the object: the damage numbers over
/// a monster. Digits and "-" are drawn as stroked vector figures with a dark rim, so they stay
/// sharp at any zoom and batch with the rest of the world; other characters leave a gap. The
/// text's size (canvas pixels at the battle camera's zoom), weight and colour apply, times this
/// renderer's colour (which the label's rise-and-fade animation changes).
class MonsterLabelRenderer : public ql::WorldRenderer {
public:
    /// Canvas pixels per world unit the font size is measured in (the battle camera's).
    static constexpr float kPixelsPerUnit = 1280.f / 16.6f;

    ql::Rect bounds() const override;
    void Draw(ql::WorldDrawList& list) override;
    void Awake() override;

    /// The figures of `text` at `height` world units, stroke `width` (in units of the height).
    static ql::WorldMesh Figures(const std::string& text, float height, float width);

private:
    void Rebuild();
    ql::Text* text_ = nullptr;
    ql::WorldMesh mesh_;
    std::string builtText_;
    float builtSize_ = -1.f;
    bool builtBold_ = false;
};
