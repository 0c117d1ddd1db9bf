#pragma once

#include <string>

#include "platform/core/Vec2.h"

namespace ql {
class Camera;
class Engine;
class GameObject;
class Text;
}  // namespace ql

/// Registers the scene "Gallery": every puppet of the puppet library playing its clips in turn,
/// with names, and a row of particle effects. Where the art is reviewed.
void RegisterGalleryScene();
void BuildGalleryScene(ql::Engine& engine);

/// A centred, unwrapped label on `canvas` at a world point seen through `cam` (review scenes).
ql::Text& GalleryLabel(ql::GameObject& canvas, const ql::Camera& cam, const std::string& name, ql::Vec2 world,
                       const std::string& text, float size, ql::Color color);
