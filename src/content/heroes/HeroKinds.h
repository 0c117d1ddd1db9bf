#pragma once
#include <string>

/// The five hero kinds as the templates, puppets and HUD icons know them.
enum class HeroKind { Sword = 1, Bow = 2, Shield = 3, Gun = 4, Magic = 5 };

namespace HeroKinds {

inline constexpr int kCount = 5;

inline HeroKind FromId(int id) { return static_cast<HeroKind>(id); }
inline int Id(HeroKind k) { return static_cast<int>(k); }
/// Template name of a hero kind: "Hero" followed by its id.
inline std::string TemplateName(HeroKind k) { return "Hero" + std::to_string(Id(k)); }
/// Puppet library name of a hero kind.
inline std::string PuppetName(HeroKind k) {
    switch (k) {
        case HeroKind::Sword: return "HeroSword";
        case HeroKind::Bow: return "HeroBow";
        case HeroKind::Shield: return "HeroShield";
        case HeroKind::Gun: return "HeroGun";
        case HeroKind::Magic: return "HeroMagic";
    }
    return "HeroSword";
}
/// The two kinds that enter with a show and then give way to a fresh copy.
inline bool HasEntranceShow(HeroKind k) { return k == HeroKind::Bow || k == HeroKind::Gun; }

}  // namespace HeroKinds
