#pragma once

namespace ql {
class Engine;
}

/// "MonsterGallery": every monster puppet on its own plate, playing each of its clips in turn with
/// the clip's name under it — the living sample of the monster art (the engine's "Gallery" shows
/// them too, among every other puppet).
void BuildMonsterGalleryScene(ql::Engine& engine);
