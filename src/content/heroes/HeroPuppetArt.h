#pragma once
#include "content/heroes/HeroKinds.h"

namespace ql {
class PuppetBuilder;
}

/// The look of each hero kind: the slots and shape attachments on the shared skeleton
/// (HeroRig), back to front. Every kind has the slots "trail" (swing arcs on the torso:
/// attachments "arcH", "arcV", "arcRing", hidden in the setup pose) and "fxGlow" on the fx bone
/// (muzzle flash, orb glow, bow release: "flash", hidden), which the animations switch on.
namespace HeroPuppetArt {

void Dress(ql::PuppetBuilder& b, HeroKind kind);

}  // namespace HeroPuppetArt
