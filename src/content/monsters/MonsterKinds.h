#pragma once
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/Vec2.h"

namespace ql {
class PuppetData;
}

/// A melee swing's weapon area "Weapon<rank>", in world units for a monster facing −x with its
/// feet on the origin: a box centred `center` of `size`. Its reach matches the attack range of the
/// shipped monster table. When it is open, and what the strike does, is the kind's state machine's
/// (assets/anim/monsters: the MonsterWeaponSwing of the state "atk_<rank>" and its clip's events).
struct MonsterWeaponDef {
    int rank = 1;
    ql::Vec2 center{};
    ql::Vec2 size{};
};

/// What one monster template is made of beyond the behaviour and the state machine
/// (assets/anim/monsters/<puppet>.json, with a state "atk_<rank>" playing the clip
/// "Attack<rank>" for each of its attacks): its look, its size, its weapons.
struct MonsterKind {
    int id = 0;
    /// Name in the puppet library ("Monster" + a word, e.g. "MonsterMossling").
    std::string puppet;
    bool boss = false;
    /// Melee weapon areas; attacks without one (bows, spells) hurt by other means.
    std::vector<MonsterWeaponDef> weapons;
    /// The hit box (world units, standing on the origin) and the height the health bar floats at.
    ql::Vec2 body{0.8f, 1.4f};
    float barHeight = 1.7f;
    float barWidth = 0.9f;
    /// Uniform scale of the drawing object.
    float scale = 1.f;
    /// The strikes' point ("Attack2Effect").
    ql::Vec2 strikePoint{-0.8f, 0.2f};
    /// An archer's bow: where its arrows leave ("pointMuiTen", world units like the weapons); an
    /// archer shoots on its drawing's event "attack_01" (SkeletonEventMonsterCung).
    std::optional<ql::Vec2> arrowPoint{};
};

/// Every monster template of the campaign, in id order: the twelve foes, the bosses 15 and 16,
/// and the timed Powder Imp 18.
const std::vector<MonsterKind>& MonsterKinds();
/// The kind with `id`, or null.
const MonsterKind* FindMonsterKind(int id);
/// The template name the level spawns a kind by: "Monster" + id.
std::string MonsterTemplateName(int id);

/// The puppets (built in code; registered in the puppet library under MonsterKind::puppet).
namespace MonsterPuppets {
std::shared_ptr<const ql::PuppetData> Mossling();
std::shared_ptr<const ql::PuppetData> GoblinCutter();
std::shared_ptr<const ql::PuppetData> BrambleArcher();
std::shared_ptr<const ql::PuppetData> BogHound();
std::shared_ptr<const ql::PuppetData> StoneGrub();
std::shared_ptr<const ql::PuppetData> SkeletonSpearman();
std::shared_ptr<const ql::PuppetData> HexCaster();
std::shared_ptr<const ql::PuppetData> IronBrute();
std::shared_ptr<const ql::PuppetData> GhoulStalker();
std::shared_ptr<const ql::PuppetData> FrostWraith();
std::shared_ptr<const ql::PuppetData> OgreCrusher();
std::shared_ptr<const ql::PuppetData> DreadKnight();
std::shared_ptr<const ql::PuppetData> Thornmother();
std::shared_ptr<const ql::PuppetData> CinderWyrm();
std::shared_ptr<const ql::PuppetData> PowderImp();
/// The builder of a kind's puppet by id (null for an unknown id).
std::shared_ptr<const ql::PuppetData> (*BuilderFor(int id))();
}  // namespace MonsterPuppets
