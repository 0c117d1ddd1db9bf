#pragma once
#include <array>

#include "content/heroes/HeroKinds.h"
#include "hero/HeroSprite.h"

/// The HUD pictures of each hero kind (its template's sprite settings): the icons of its plain
/// attack, skill 1, skill 2, rush and jump, in that order, and its portrait.
namespace HeroIcons {

std::array<HeroSprite, 5> Skills(HeroKind kind);
HeroSprite Avatar(HeroKind kind);
/// The padlock shown over skills the level has not opened.
HeroSprite Lock();

}  // namespace HeroIcons
