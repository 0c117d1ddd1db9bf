#pragma once

namespace ql {
class GameObject;
class PuppetView;
}  // namespace ql

/// The animated model of a hero kind (1 sword … 5 magic) inside a UI element: the kind's own
/// battle puppet, idling, fitted into the element's rectangle. The previews of the slot screen,
/// the hero choice, the temple and the shop all show heroes this way.
namespace HeroModel {

/// Adds the view to `element` (or reuses the one there) and shows kind `idmc`; an unknown kind
/// shows nothing.
ql::PuppetView& Show(ql::GameObject& element, int idmc);

}  // namespace HeroModel
