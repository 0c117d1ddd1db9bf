#pragma once

namespace ql {
class Engine;
}

/// Registers the scene "Gallery": every puppet of the puppet library playing its clips in turn,
/// with names, and a row of particle effects. Where the art is reviewed.
void RegisterGalleryScene();
void BuildGalleryScene(ql::Engine& engine);
