/*
 * Shows the skills of the kind in play and sells their upgrades for coins. Start loads prices,
 * profile and skills, and loaded_ guards the lookups that need them. Selecting a skill stores
 * IndexSkill and redraws the details; upgrading acts on that stored choice, commits skills and
 * coins together, then goes through the same redraw.
 */
#include "menus/SkillMenu.h"

#include <string>

#include "data/PurchaseJournal.h"
#include "data/holders/coinUpgrade.h"
#include "data/holders/player.h"
#include "data/holders/skill.h"
#include "menus/FloatText.h"
#include "menus/HolderLoad.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Text.h"

namespace {
void Set(ql::Text* t, const std::string& text) {
    if (t) t->text = text;
}
}  // namespace

void SkillMenu::Awake() {
    if (!Items) Items = gameObject().GetComponent<skill>();
    if (!coinup) coinup = gameObject().GetComponent<coinUpgrade>();
    if (!Player) Player = gameObject().GetComponent<player>();
}

void SkillMenu::Start() {
    // All three loads run even if one fails; a single && chain would skip those after the failure.
    const bool prices = LoadHolder(coinup, "skill tree", "CoinUpgrades");
    const bool profile = LoadHolder(Player, "skill tree", "PlayerDb");
    const bool skills = LoadHolder(Items, "skill tree", "SkillDbs");
    loaded_ = prices && profile && skills;
    Set(VangCanUpSkill, "");
    Set(ThongTinSkill, "");
    Set(LevelSkill, "");
    Set(TenSkill, "Select Kill");
    // Without loaded data the kind counts as 0, which fails the range check and leaves the icons
    // alone.
    const int k = loaded_ ? Player->Player.MC : 0;
    if (k >= 1 && k <= 5)
        for (size_t i = 0; i < 4; ++i)
            if (pSkills[i]) pSkills[i]->paint = ImageSkillByKind[static_cast<size_t>(k - 1)][i];
    PressButtonSkill(1);
}

SkillDb* SkillMenu::Skill(int slot) const {
    if (!loaded_) return nullptr;
    // Skill ids count from 1, four to a kind: kind 3, slot 2 gives (3 - 1) * 4 + 2 = 10. The
    // search goes by id, so list order doesn't matter. The result points into the holder's own
    // list, so changes made through it are what UpgradeSkill stages.
    const int id = (Player->Player.MC - 1) * 4 + slot;
    for (SkillDb& s : Items->Skill.SkillList)
        if (s.IdSkill == id) return &s;
    return nullptr;
}

int SkillMenu::Price(const SkillDb& s) const {
    const auto& list = coinup->upgrade.UpgradePlayerList;
    const int at = s.UpLevel - 1;
    if (at < 0 || at >= static_cast<int>(list.size())) return 0;
    return list[static_cast<size_t>(at)].CoinUp;
}

void SkillMenu::PressButtonSkill(int index_skill) {
    // Stored before the range check, so UpgradeSkill has to check the number itself.
    IndexSkill = index_skill;
    if (index_skill == 5) {
        Set(VangCanUpSkill, "");
        Set(ThongTinSkill, "");
        Set(LevelSkill, "");
        Set(TenSkill, "Comming soon");
        setImageSkillLevel(0);
        if (pImageSkillRight) {
            // The lock picture is drawn at half size; choosing a real skill below sets the scale
            // back to 1.
            pImageSkillRight->gameObject().transform().SetLocalScale({0.5f, 0.5f});
            pImageSkillRight->paint = ImageLock;
        }
        return;
    }
    if (index_skill < 1 || index_skill > 4) return;
    if (pImageSkillRight) {
        pImageSkillRight->gameObject().transform().SetLocalScale({1.f, 1.f});
        const int k = loaded_ ? Player->Player.MC : 0;
        if (k >= 1 && k <= 5) pImageSkillRight->paint = ImageSkillByKind[static_cast<size_t>(k - 1)][static_cast<size_t>(index_skill - 1)];
    }
    SkillDb* s = Skill(index_skill);
    if (!s) return;
    Set(TenSkill, s->NameSkill.str());
    setImageSkillLevel(s->UpLevel);
    Set(LevelSkill, std::to_string(s->UpLevel) + "/" + std::to_string(s->UpMax));
    // Returns before a price is looked up, since a skill at its top level has no next step.
    if (s->UpLevel >= s->UpMax) {
        Set(VangCanUpSkill, "Max Level");
        Set(ThongTinSkill, "In Max Level Upgrade");
        return;
    }
    const int price = Price(*s);
    Set(VangCanUpSkill, std::to_string(price));
    // Previews the damage now and after one upgrade, using the same sum as UpgradeSkill. With
    // DameSkill 10, DameUp 4 and AblityUp 0.5 it goes from 10 to 12.
    if (Player->Player.Coin >= price)
        Set(ThongTinSkill, FloatText(s->DameSkill) + " -> " + FloatText(s->DameUp * s->AblityUp + s->DameSkill));
    else
        Set(ThongTinSkill, "Not enough coin");
}

void SkillMenu::UpgradeSkill() {
    SkillDb* s = IndexSkill >= 1 && IndexSkill <= 4 ? Skill(IndexSkill) : nullptr;
    if (s && s->UpLevel < s->UpMax) {
        const int price = Price(*s);
        if (Player->Player.Coin >= price) {
            Player->Player.Coin -= price;
            // Worked out once, before either value changes, so that damage and step grow by the
            // same amount. DameSkill 10, DameUp 4 and AblityUp 0.5 give a gain of 2, so they
            // become 12 and 6, and the next gain is 3.
            const float gain = s->DameUp * s->AblityUp;
            s->DameSkill += gain;
            s->DameUp += gain;
            ++s->UpLevel;
            // Skills and coins go into one commit so that the payment and the raised level are
            // stored together.
            PurchaseJournal purchase;
            purchase.Stage(Items->Skill);
            purchase.Stage(Player->Player);
            purchase.Commit();
            setImageSkillLevel(s->UpLevel);
        }
    }
    // Runs after a refused upgrade too, so the price or the reason for refusal is shown afresh.
    PressButtonSkill(IndexSkill);
}

void SkillMenu::PressBackToMainMenu() { engine().LoadScene("MainMenu", ql::LoadSceneMode::Single); }

void SkillMenu::setImageSkillLevel(int levelSkill) {
    // Nine markers can show levels 0 to 9; other levels leave them unchanged. Level 3 gives the
    // first three ImageTrue and the other six ImageFalse.
    if (levelSkill < 0 || levelSkill > 9) return;
    for (int i = 0; i < 9; ++i)
        if (level[static_cast<size_t>(i)]) level[static_cast<size_t>(i)]->paint = i < levelSkill ? ImageTrue : ImageFalse;
}

const ql::OperationTable* SkillMenu::Operations() const {
    using C = SkillMenu;
    static const auto table = ql::OperationTable::Of<C>({
        {"PressButtonSkill", &C::PressButtonSkill},
        {"UpgradeSkill", &C::UpgradeSkill},
        {"PressBackToMainMenu", &C::PressBackToMainMenu},
    });
    return &table;
}
