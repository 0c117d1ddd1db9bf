/*
 * Replaces the object's scale once, on a timer begun in Start.
 */
#include "hero/EffectVienDan.h"

#include "platform/core/GameObject.h"

void EffectVienDan::Start() {
    Invoke([this] { transform().SetLocalScale({1.5f, 1.5f}); }, timeEffectZoomIn);
}
