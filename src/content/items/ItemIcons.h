#pragma once
#include <string_view>

#include "platform/ui/Image.h"

/// The inventory's pictures: one drawn icon per shipped item, the seven stat icons of the item
/// detail and the detail's backdrop. Weapons take their hero kind's silhouette (blade, bow, mace,
/// gun, staff); armour and boots take the kind's colours and crest, so every icon reads apart at
/// 64 pixels.
namespace ItemIcons {

/// The icon of item `idItem`; empty when the game ships no such item.
ql::Image::Paint ForItem(int idItem);
/// The icon of a stat by its field name ("DameAtk", "CristUp", "Vamp", "AMIncrease",
/// "HpIncrease", "MRIncrease", "DodgeIncrease"); empty for any other name.
ql::Image::Paint ForStat(std::string_view stat);
/// The round tile in hero kind `idMC`'s colours that item and skill icons sit on.
void KindPlate(ql::Painter& p, const ql::Rect& r, int idMC, ql::Color tint);
/// The stone-and-glow backdrop behind a hero in the temple's detail.
void Ground(ql::Painter& p, const ql::Rect& r, ql::Color tint);

}  // namespace ItemIcons
