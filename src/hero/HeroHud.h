#pragma once
#include <array>
#include <string>

#include "hero/HeroSprite.h"
#include "platform/core/Handle.h"

namespace ql {
class Button;
class Engine;
class Image;
class Text;
}  // namespace ql

/// The hero's side of the battle HUD: the objects it writes, found by name when the hero
/// wakes, and the writes themselves. Every object is optional: a missing one is named in one
/// warning and its writes do nothing.
class HeroHud {
public:
    /// HP, mana and phase bars (fills), the gold and level read-outs.
    ql::Ref<ql::Image> hpBar, mpBar, imagePhase;
    ql::Ref<ql::Text> textGold, textdamage, TextLevelPlayer, TextHit;
    ql::Ref<ql::Button> BtnJump;
    /// Button pictures: normal attack, skill 1, skill 2, dash, jump; the two lock badges; the portrait.
    ql::Ref<ql::Image> ImageAttack, ImageSkill1, ImageSkill2, ImageLuot, ImageJump, ImageKhoa1, ImageKhoa2, AvataImage;
    /// The mana price tags of the two skill buttons (optional).
    ql::Ref<ql::Text> TextMpSkill1, TextMpSkill2;

    /// Finds the HUD objects of the loaded scenes ("HPImage", "LevelProgesImage", "WavePathImage",
    /// "txtGold", "LevelTxt", "btnJump", the button pictures, "ImageKhoa1/2", "AvataImage"; the
    /// optional "txtDamage" and "TextHit").
    void Find(ql::Engine& engine);
    /// Finds "TextHit" again (it may be built after the hero wakes).
    void FindHitText(ql::Engine& engine);
    /// Puts the hero's pictures on the buttons: `icons` are normal attack, skill 1, skill 2, dash
    /// and jump; the skill buttons show `lock` until their skill is open (with the lock badges
    /// "ImageKhoa1" and "ImageKhoa2" shown), and the unused skill slots 3 and 4 always do.
    void ShowIcons(ql::Engine& engine, const std::array<HeroSprite, 5>& icons, const HeroSprite& lock, const HeroSprite& avatar,
                   bool skill1Open, bool skill2Open);
    /// The mana each skill button costs, on its price tag ("txtMpSkill1", "txtMpSkill2"), as
    /// a whole number.
    void ShowSkillCosts(ql::Engine& engine, float skill1, float skill2);
    /// Bar fills, each 0..1.
    void ShowBars(float hp, float mp, float phase);
    void ShowGold(int coin);
    void ShowLevel(int level);
    /// Shows `damage` on "txtDamage" ("Miss" for 0), bold 28 when critical, else normal 18.
    void ShowDamage(int damage, bool critical);
    /// "Hit N" once there is a hit (nothing below 1); ClearHits empties the text.
    void ShowHits(int hits);
    void ClearHits();
    void SetJumpUsable(bool usable);
    /// The HP bar hangs under the hero: it stays level however the hero turns.
    void KeepHpBarLevel();
};
