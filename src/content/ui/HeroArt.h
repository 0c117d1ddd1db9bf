#pragma once
#include <array>

#include "platform/ui/Image.h"

/// The pictures the hero and progression screens show for a kind (1 sword … 5 magic): its
/// portrait and its four skill icons (attack, skill 1, skill 2, skill 3). One place, so the
/// screens do not care where the art comes from.
namespace HeroArt {

ql::Image::Paint Portrait(int idmc);
std::array<ql::Image::Paint, 4> SkillIcons(int idmc);
/// An empty slot: a silhouette behind a plus.
ql::Image::Paint NoCharacter();
ql::Image::Paint Lock();
/// The skill level pips, lit and unlit.
ql::Image::Paint PipLit();
ql::Image::Paint PipUnlit();

}  // namespace HeroArt
