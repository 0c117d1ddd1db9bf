/*
 * Holds the table of monster kinds and the lookups into it. Build fills the table once, with Reach
 * turning an attack range into a weapon box, and MonsterKinds shares that one copy with
 * FindMonsterKind and outside callers. BuilderFor is a separate list keyed by the same ids, so a
 * new kind needs an entry in both.
 */
#include "content/monsters/MonsterKinds.h"

namespace {

/// A melee area reaching `range` (the attack's RangerATK) past the body's centre, over the body's
/// height band from `low` to `high`: the hero's near edge stands about 0.4 beyond the range when
/// the monster stops to swing.
MonsterWeaponDef Reach(int rank, float range, float low, float high) {
    // The monster faces -x, so the far edge is the more negative one and nearX - farX is a
    // positive width. For range 1 the box runs from -0.1 to -1.45: centre -0.775, width 1.35.
    const float nearX = -0.1f, farX = -(range + 0.45f);
    MonsterWeaponDef w;
    w.rank = rank;
    w.center = {(nearX + farX) * 0.5f, (low + high) * 0.5f};
    w.size = {nearX - farX, high - low};
    return w;
}

// Fields an entry leaves out keep the defaults of MonsterKind, such as a barWidth of 0.9. The
// named fields must follow the order of their declaration, or the entry does not compile.
std::vector<MonsterKind> Build() {
    std::vector<MonsterKind> k;
    auto add = [&k](MonsterKind m) { k.push_back(std::move(m)); };

    add({.id = 1, .puppet = "MonsterMossling", .weapons = {Reach(1, 1, 0.f, 0.8f)},
         .body = {0.9f, 0.8f}, .barHeight = 1.15f, .barWidth = 0.8f, .strikePoint = {-0.6f, 0.1f}});
    add({.id = 2, .puppet = "MonsterGoblinCutter", .weapons = {Reach(1, 1, 0.2f, 1.2f), Reach(2, 2, 0.2f, 1.2f)},
         .body = {0.7f, 1.25f}, .barHeight = 1.6f, .barWidth = 0.8f});
    // Has no weapon box, as its arrows do the hurting; it is the one entry that sets arrowPoint.
    add({.id = 3, .puppet = "MonsterBrambleArcher", .weapons = {}, .body = {0.7f, 1.6f}, .barHeight = 2.f,
         .arrowPoint = ql::Vec2{-0.55f, 1.05f}});
    add({.id = 4, .puppet = "MonsterBogHound", .weapons = {Reach(1, 1, 0.f, 0.9f), Reach(2, 1, 0.f, 0.9f)},
         .body = {1.3f, 0.9f}, .barHeight = 1.35f, .strikePoint = {-0.9f, 0.1f}});
    add({.id = 5, .puppet = "MonsterStoneGrub",
         .weapons = {Reach(1, 1, 0.f, 0.9f), Reach(2, 2, 0.f, 0.9f)},
         .body = {1.4f, 0.9f}, .barHeight = 1.3f, .barWidth = 1.f, .strikePoint = {-1.f, 0.05f}});
    add({.id = 6, .puppet = "MonsterSkeletonSpearman",
         .weapons = {Reach(1, 2, 0.5f, 1.5f), Reach(2, 3, 0.5f, 1.5f), Reach(3, 2, 0.3f, 1.6f)},
         .body = {0.7f, 1.75f}, .barHeight = 2.15f});
    add({.id = 7, .puppet = "MonsterHexCaster", .weapons = {}, .body = {0.75f, 1.7f}, .barHeight = 2.1f});
    add({.id = 8, .puppet = "MonsterIronBrute",
         .weapons = {Reach(1, 2, 0.f, 2.f), Reach(2, 2, 0.f, 2.f)},
         .body = {1.f, 2.f}, .barHeight = 2.45f, .barWidth = 1.1f, .strikePoint = {-1.3f, 0.05f}});
    add({.id = 9, .puppet = "MonsterGhoulStalker", .weapons = {Reach(1, 1, 0.3f, 1.4f), Reach(2, 1, 0.3f, 1.4f)},
         .body = {0.8f, 1.5f}, .barHeight = 1.95f});
    add({.id = 10, .puppet = "MonsterFrostWraith", .weapons = {}, .body = {0.8f, 1.8f}, .barHeight = 2.3f});
    add({.id = 11, .puppet = "MonsterOgreCrusher",
         .weapons = {Reach(1, 2, 0.f, 2.4f), Reach(2, 2, 0.f, 2.4f), Reach(3, 3, 0.f, 2.4f)},
         .body = {1.3f, 2.4f}, .barHeight = 2.85f, .barWidth = 1.2f, .strikePoint = {-1.5f, 0.05f}});
    add({.id = 12, .puppet = "MonsterDreadKnight",
         .weapons = {Reach(1, 2, 0.3f, 2.f), Reach(2, 2, 0.3f, 2.f), Reach(3, 3, 0.f, 2.1f)},
         .body = {0.9f, 2.1f}, .barHeight = 2.55f, .barWidth = 1.f, .strikePoint = {-1.4f, 0.05f}});
    // The ids jump from 12 to 15 here and skip 17 later, so an id must never be used as an index
    // into the vector.
    add({.id = 15, .puppet = "MonsterThornmother", .boss = true,
         .weapons = {Reach(1, 3, 0.3f, 2.6f), Reach(2, 4, 0.f, 2.6f), Reach(3, 5, 0.f, 2.8f)},
         .body = {2.f, 3.f}, .barHeight = 3.5f, .barWidth = 1.8f, .strikePoint = {-2.2f, 0.05f}});
    add({.id = 16, .puppet = "MonsterCinderWyrm", .boss = true,
         .weapons = {Reach(1, 3, 0.2f, 2.4f), Reach(2, 6, 0.2f, 2.2f), Reach(3, 8, 0.f, 2.4f)},
         .body = {2.4f, 2.6f}, .barHeight = 3.2f, .barWidth = 2.f, .strikePoint = {-2.4f, 0.05f}});
    add({.id = 18, .puppet = "MonsterPowderImp", .weapons = {Reach(1, 1, 0.f, 0.9f)}, .body = {0.6f, 0.95f},
         .barHeight = 1.3f, .barWidth = 0.7f, .strikePoint = {-0.5f, 0.2f}});
    return k;
}

}  // namespace

// Built on the first call and constant from then on, so references and pointers into it stay valid
// while the program runs.
const std::vector<MonsterKind>& MonsterKinds() {
    static const std::vector<MonsterKind> kinds = Build();
    return kinds;
}

const MonsterKind* FindMonsterKind(int id) {
    // The result points into the shared table and must not be deleted. An id from a gap, such as
    // 13, gives null.
    for (const MonsterKind& k : MonsterKinds())
        if (k.id == id) return &k;
    return nullptr;
}

// Not the puppet's name: id 4 gives "Monster4", while its puppet is "MonsterBogHound". The id is
// not checked against the table.
std::string MonsterTemplateName(int id) { return "Monster" + std::to_string(id); }

namespace MonsterPuppets {
// Returns the function itself, so no puppet is built until the caller invokes it. Test for null
// before calling.
std::shared_ptr<const ql::PuppetData> (*BuilderFor(int id))() {
    switch (id) {
        case 1: return &Mossling;
        case 2: return &GoblinCutter;
        case 3: return &BrambleArcher;
        case 4: return &BogHound;
        case 5: return &StoneGrub;
        case 6: return &SkeletonSpearman;
        case 7: return &HexCaster;
        case 8: return &IronBrute;
        case 9: return &GhoulStalker;
        case 10: return &FrostWraith;
        case 11: return &OgreCrusher;
        case 12: return &DreadKnight;
        case 15: return &Thornmother;
        case 16: return &CinderWyrm;
        case 18: return &PowderImp;
        default: return nullptr;
    }
}
}  // namespace MonsterPuppets
