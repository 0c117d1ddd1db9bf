/*
 * Draws the bar by stretching one shared unit square, so a changed fill needs a new matrix but no
 * new mesh. Without an Image it shows full, in the renderer's own colour.
 */
#include "content/monsters/MonsterBarRenderer.h"

#include <algorithm>

#include "platform/core/GameObject.h"
#include "platform/render/WorldDrawList.h"
#include "platform/render/WorldMesh.h"
#include "platform/ui/Image.h"

namespace {
const ql::WorldMesh& UnitBar() {
    static const ql::WorldMesh mesh = [] {
        ql::WorldMesh m;
        m.Rect({0.f, 0.f, 1.f, 1.f}, ql::Color(1, 1, 1, 1), ql::Color(0.78f, 0.78f, 0.78f, 1));
        return m;
    }();
    return mesh;
}
}  // namespace

void MonsterBarRenderer::Awake() { image_ = gameObject().GetComponent<ql::Image>(); }

ql::Rect MonsterBarRenderer::bounds() const { return WorldBoundsOf({-size.x * 0.5f, -size.y * 0.5f, size.x, size.y}); }

void MonsterBarRenderer::Draw(ql::WorldDrawList& list) {
    const float fill = image_ ? std::clamp(image_->fillAmount, 0.f, 1.f) : 1.f;
    if (fill <= 0.f) return;
    const ql::Color tint = (image_ ? image_->color : ql::Colors::White) * color;
    // Read from the right: scale, then move the left end to minus half the width. At width 1 and
    // fill 0.25 the bar spans -0.5 to -0.25.
    const ql::Affine m = list.view() * transform().LocalToWorld() *
                         ql::Affine::Translate({-size.x * 0.5f, -size.y * 0.5f}) * ql::Affine::Scale({size.x * fill, size.y});
    list.AddMesh(UnitBar(), m, ql::WorldColorEffect::From(tint, properties()));
}
