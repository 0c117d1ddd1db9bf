/*
 * Takes the player from a kind's preview to a named character in a slot. Start loads the holders
 * and looks for the first empty slot, then either opens the tutorial or selects the last kind
 * shown. SelectCharacter sets indexCharacter, which the skill texts, buying, trying and confirming
 * all depend on, so a kind must be selected before those do anything. Buying and trying reload the
 * player's record before charging it, and commit the charge through a PurchaseJournal. Confirming
 * writes the kind, level and name into the slot found by Start and loads the hub.
 */
#include "menus/SelectHero.h"

#include "data/PrefKeys.h"
#include "data/PublicClass.h"
#include "data/PurchaseJournal.h"
#include "data/holders/chooseCharacter.h"
#include "data/holders/mc.h"
#include "data/holders/player.h"
#include "data/holders/skill.h"
#include "menus/ConstantBuyHero.h"
#include "menus/ConstantThongSoDemo.h"
#include "menus/HolderLoad.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/files/PreferenceStore.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "services/Ads.h"
#include "services/AdGate.h"

namespace {
using ql::PreferenceStore;
// Refused hands these numbers to the notice box through PublicClass::indexAlertShop.
constexpr int kAlertEmptyName = 3;
constexpr int kAlertNoFreeSlot = 4;
constexpr int kAlertNoGems = 5;

// Scene values may be left unset, so a null object is skipped rather than treated as an error.
void Show(ql::GameObject* o, bool shown) {
    if (o) o->SetActive(shown);
}
void ShowButton(ql::Button* b, bool shown) {
    if (b) b->gameObject().SetActive(shown);
}
}  // namespace

SelectHero::~SelectHero() {
    // The constructor and Awake of a newer screen may already have replaced the pointer; clearing
    // it without this check would lose that newer screen.
    if (InstanceSelectHero == this) InstanceSelectHero = nullptr;
}

void SelectHero::Awake() {
    InstanceSelectHero = this;
    // A holder set by the scene is kept; only an unset one is looked up on this object.
    if (!MCs) MCs = gameObject().GetComponent<mc>();
    if (!Player) Player = gameObject().GetComponent<player>();
    if (!choose) choose = gameObject().GetComponent<chooseCharacter>();
    if (!skills) skills = gameObject().GetComponent<skill>();
}

void SelectHero::Start() {
    if (AdGate::CountVisit(PrefKeys::CountAdmodChooseCharacter, 2)) {
        ql::Log::Info("show ads");
        Ads::Get().ShowInterstitial();
    }
    // Each load has its own statement so that a failed one doesn't stop the rest, as chaining the
    // calls with && would.
    const bool heroes = LoadHolder(MCs, "hero choice", "MCDbs");
    const bool profile = LoadHolder(Player, "hero choice", "PlayerDb");
    const bool slots = LoadHolder(choose, "hero choice", "ChooseCharacters");
    const bool skillList = LoadHolder(skills, "hero choice", "SkillDbs");
    loaded_ = heroes && profile && slots && skillList;
    indexChoose = 0;
    // The first slot with kind 0 is the one to fill: with kinds 2, 4, 0, 0, 0 it is the third
    // entry's IdChoose. If all are taken or the load failed, indexChoose stays 0, which the
    // confirm refuses.
    if (slots)
        for (const CharacterDb& c : choose->choose.CharacterPlayerList)
            if (c.IdMC == 0) {
                indexChoose = c.IdChoose;
                break;
            }
    if (PreferenceStore::GetInt(PrefKeys::IsTutorialChooseGame, 0) != 0) {
        ShowTutorialStep(false, false, false, false);
        Show(Tutorial_01_Che_Name_Random, false);
        const int last = PreferenceStore::GetInt(PrefKeys::MCCreateCharater, 0);
        // With no kind stored yet, GetInt gives 0 and kind 2 is shown.
        SelectCharacter(last == 0 ? 2 : last);
    } else {
        ShowTutorialStep(true, false, false, false);
        Show(Tutorial_01_Che_Name_Random, true);
        // No kind is selected at this point, so there is nothing to preview, buy, try or confirm
        // until SelectCharacter runs.
        for (ql::GameObject* p : previews) Show(p, false);
        ShowButton(btnBuy, false);
        ShowButton(btnTry, false);
        ShowButton(btnNext, false);
    }
}

void SelectHero::ShowTutorialStep(bool first, bool second, bool secondCover, bool third) {
    Show(Tutorial_01, first);
    Show(Tutorial_02, second);
    Show(Tutorial_02_CheNhanVat, secondCover);
    Show(Tutorial_03, third);
}

void SelectHero::SelectCharacter(int index) {
    // Kinds run from 1 to 5; this check keeps every index - 1 below inside the five-entry arrays.
    if (index < 1 || index > 5) return;
    // Start reads this back to open on the same kind next time.
    PreferenceStore::SetInt(PrefKeys::MCCreateCharater, index);
    indexCharacter = index;
    for (int k = 1; k <= 5; ++k) Show(previews[static_cast<size_t>(k - 1)], k == index);
    // During the tutorial, only kinds 1 to 3 move it on to its second step.
    if (index <= 3 && PreferenceStore::GetInt(PrefKeys::IsTutorialChooseGame, 0) == 0) {
        Show(Tutorial_01_Che_Name_Random, false);
        ShowTutorialStep(false, true, true, false);
    }
    // Must come after indexCharacter is set, since the skill text is looked up by it.
    DescriptSkillHero(1);
    ShowBtnBuy_Try(index);
    if (NameCharacter) NameCharacter->text = ListNameCharacter[static_cast<size_t>(index - 1)];
    const auto& icons = ImageSkill[static_cast<size_t>(index - 1)];
    ql::Image* const slots[4] = {pAttack, pSkill1, pSkill2, PSkill3};
    for (size_t i = 0; i < 4; ++i)
        if (slots[i]) slots[i]->paint = icons[i];
    const auto stats = ConstantThongSoDemo::ThongSoDemoHero(index);
    ql::Image* const bars[4] = {amountATK, amountDEK, amountHP, amountEVA};
    // A stat without an entry leaves its bar as it was. With the default maximum of 100, a ChiSo
    // of 45 fills 0.45 of the bar.
    for (size_t i = 0; i < 4; ++i)
        if (bars[i] && stats[i]) bars[i]->fillAmount = static_cast<float>(stats[i]->ChiSo) / maxAmountThongSo;
}

void SelectHero::DescriptSkillHero(int indexSkill) {
    // Slot 5 has no skill behind it, so it gets a fixed title and an empty description, whatever
    // kind is selected.
    if (indexSkill == 5) {
        if (TenSkill_Text) TenSkill_Text->text = "Comming soon";
        if (ThongTinSkill_Text) ThongTinSkill_Text->text.clear();
        return;
    }
    if (indexSkill < 1 || indexSkill > 4 || indexCharacter < 1 || !skills) return;
    const auto& list = skills->Skill.SkillList;
    // Skills are found by position, so the list must hold four entries per kind, in kind order.
    // Kind 3 with skill 2 gives (3 - 1) * 4 + 1 = 9. An index past the end leaves the texts
    // unchanged.
    const size_t at = static_cast<size_t>((indexCharacter - 1) * 4 + (indexSkill - 1));
    if (at >= list.size()) return;
    static const char* const kPrefix[4] = {"Attack: ", "Skill 1: ", "Skill 2: ", "Skill 3: "};
    if (ThongTinSkill_Text) ThongTinSkill_Text->text = list[at].Descript.str();
    if (TenSkill_Text) TenSkill_Text->text = kPrefix[indexSkill - 1] + list[at].NameSkill;
}

// An owned kind offers only Next; any other offers Buy and Try with their prices, and Next stays
// hidden.
void SelectHero::ShowBtnBuy_Try(int IDMC) {
    if (ConstantBuyHero::IsOwned(IDMC)) {
        ShowButton(btnBuy, false);
        ShowButton(btnTry, false);
        ShowButton(btnNext, true);
        return;
    }
    ShowButton(btnBuy, true);
    ShowButton(btnTry, true);
    ShowButton(btnNext, false);
    if (btnBuyText) btnBuyText->text = std::to_string(ConstantBuyHero::PriceHeroFromIdMC(IDMC));
    const char* tryKey = ConstantBuyHero::TryKey(IDMC);
    // A stored 1 means the free trial is used up, so the label shows the gem price; otherwise it
    // shows 0.
    if (btnTryText) btnTryText->text = std::to_string(tryKey && PreferenceStore::GetInt(tryKey, 0) == 1 ? ConstantBuyHero::TrialGems : 0);
}

// The alert number is set before the box is loaded, so it is in place when the box opens. The
// additive load keeps this screen underneath.
void SelectHero::Refused(int alert) {
    PublicClass::indexAlertShop = alert;
    if (alert == kAlertNoGems) PreferenceStore::SetInt(PrefKeys::IsBuyNotGem, 1);
    engine().LoadScene("NotifyBoxBuySuccess", ql::LoadSceneMode::Additive);
}

void SelectHero::PressBuy() {
    // The ownership check keeps a second press from charging for the same hero again.
    if (indexCharacter < 1 || !Player || ConstantBuyHero::IsOwned(indexCharacter)) return;
    const char* ownedKey = ConstantBuyHero::OwnedKey(indexCharacter);
    if (!ownedKey) return;
    // Gems bought in the shop on top of this screen count.
    LoadHolder(Player, "hero choice", "PlayerDb");
    const int price = ConstantBuyHero::PriceHeroFromIdMC(indexCharacter);
    // Having exactly the price is enough: 50 gems against a price of 50 leaves 0.
    if (Player->Player.Gem < price) {
        Refused(kAlertNoGems);
        return;
    }
    Player->Player.Gem -= price;
    // Gems and the hero together, or neither.
    PurchaseJournal purchase;
    purchase.Stage(Player->Player);
    purchase.StagePref(ownedKey, 1);
    purchase.Commit();
    ShowBtnBuy_Try(indexCharacter);
}

// Charges the energy and records the kind to play; the caller loads the level afterwards. Player
// must not be null. Gems for a paid trial must already be taken off, so that they are stored in
// the same commit. A null key means there is no free trial to mark as used.
void SelectHero::StartTrial(const char* freeTrialKey) {
    PublicClass::level = 1;
    Player->Player.MC = indexCharacter;
    Player->Player.Energy -= ConstantBuyHero::TrialEnergy;
    // The charge and the used free trial together: stored before the level loads.
    PurchaseJournal purchase;
    purchase.Stage(Player->Player);
    if (freeTrialKey) purchase.StagePref(freeTrialKey, 1);
    purchase.Commit();
}

void SelectHero::PressTry() {
    if (indexCharacter < 1 || !Player) return;
    const char* tryKey = ConstantBuyHero::TryKey(indexCharacter);
    if (!tryKey) return;
    PublicClass::IsTryGame = true;
    LoadHolder(Player, "hero choice", "PlayerDb");
    // Once the preference is 1, a trial costs gems and no key is passed on; before that, the key
    // goes to StartTrial, which marks the free trial as used.
    if (PreferenceStore::GetInt(tryKey, 0) == 1) {
        if (Player->Player.Gem < ConstantBuyHero::TrialGems) {
            Refused(kAlertNoGems);
            return;
        }
        Player->Player.Gem -= ConstantBuyHero::TrialGems;
        StartTrial(nullptr);
    } else {
        StartTrial(tryKey);
    }
    engine().LoadScene("Loading", ql::LoadSceneMode::Single);
}

// The input field wins over the label; with neither set the name is empty.
std::string SelectHero::Name() const {
    if (InputField) return InputField->text;
    return TextName ? TextName->text : std::string();
}

void SelectHero::SetName(const std::string& name) {
    if (InputField) InputField->text = name;
    if (TextName) TextName->text = name;
}

void SelectHero::PressLetter(int letter) {
    if (letter < 0 || letter >= 26) return;
    std::string name = Name();
    if (name.size() >= kMaxNameLength) return;
    // Letter 2 gives "C" in an empty name and "c" after other letters. Erasing the whole name
    // makes the next letter a capital again.
    name += static_cast<char>((name.empty() ? 'A' : 'a') + letter);
    SetName(name);
}

void SelectHero::PressErase() {
    std::string name = Name();
    // pop_back on an empty string is undefined behaviour, hence the check.
    if (!name.empty()) name.pop_back();
    SetName(name);
}

void SelectHero::ChooseCharacterPlayGame() {
    PreferenceStore::SetInt(PrefKeys::IsTutorialChooseGame, 1);
    if (Name().empty()) {
        Refused(kAlertEmptyName);
        return;
    }
    // SelectCharacter also accepts kinds that aren't owned, so ownership is checked again here.
    // loaded_ ensures that the slot and hero lists used below were read.
    if (indexCharacter < 1 || !loaded_ || !ConstantBuyHero::IsOwned(indexCharacter)) return;
    auto& slots = choose->choose.CharacterPlayerList;
    // Every slot taken (the screen can be reached from the pause menu): nothing is overwritten.
    if (indexChoose < 1 || indexChoose > static_cast<int>(slots.size()) || slots[static_cast<size_t>(indexChoose - 1)].IdMC != 0) {
        Refused(kAlertNoFreeSlot);
        return;
    }
    // Slot numbers start at 1 and list positions at 0, so slot 3 is entry 2; the check above keeps
    // this in range.
    CharacterDb& slot = slots[static_cast<size_t>(indexChoose - 1)];
    slot.IdMC = indexCharacter;
    // The new character starts at the level stored for its kind; if the kind has no entry, the
    // slot keeps the level it had.
    for (const MCDb& hero : MCs->Player.MC)
        if (hero.IdMC == indexCharacter) {
            slot.Level = hero.LevelUp;
            break;
        }
    slot.Name = Name();
    choose->Save();
    // Makes the slot just filled the chosen one, after it has been saved.
    PreferenceStore::SetInt(PrefKeys::IndexChooseHero, indexChoose);
    engine().LoadScene("MainMenu", ql::LoadSceneMode::Single);
}

void SelectHero::PressBackInCreateCharacter() {
    // Slot numbers accepted by the confirm start at 1, so -1 can't match one of them.
    PreferenceStore::SetInt(PrefKeys::IndexChooseHero, -1);
    engine().LoadScene("MainMenu", ql::LoadSceneMode::Single);
}

std::string SelectHero::GetStringFromRandom() {
    static const char* const kNames[9] = {"Sun", "Mercury", "Venus", "Earth", "Mars", "Jupiter", "Saturn", "Uranus", "Neptune"};
    // The index must stay within 0 to 8, so this relies on Range leaving out its upper bound.
    return kNames[ql::Random::Range(0, 9)];
}

void SelectHero::PressRandom() {
    // Only a running tutorial moves on to its third step here; afterwards the button just replaces
    // the name.
    if (PreferenceStore::GetInt(PrefKeys::IsTutorialChooseGame, 0) == 0) {
        Show(Tutorial_01_Che_Name_Random, false);
        ShowTutorialStep(false, false, true, true);
    }
    SetName(GetStringFromRandom());
}

// Puts the kind's stored level back to 1. The confirm copies that level into a new slot, so
// without this a new character of the same kind would inherit the deleted one's level.
void SelectHero::ResetLevelUpAfterDeleteHero(int IdMC) {
    if (!MCs) return;
    for (MCDb& hero : MCs->Player.MC)
        if (hero.IdMC == IdMC) {
            hero.LevelUp = 1;
            break;
        }
    MCs->Save();
}

const ql::OperationTable* SelectHero::Operations() const {
    using C = SelectHero;
    // Built on the first call and shared by all instances, which works because it holds member
    // pointers and no object.
    static const auto table = ql::OperationTable::Of<C>({
        {"SelectCharacter", &C::SelectCharacter},
        {"DescriptSkillHero", &C::DescriptSkillHero},
        {"PressBuy", &C::PressBuy},
        {"PressTry", &C::PressTry},
        {"ChooseCharacterPlayGame", &C::ChooseCharacterPlayGame},
        {"PressBackInCreateCharacter", &C::PressBackInCreateCharacter},
        {"PressRandom", &C::PressRandom},
        {"PressLetter", &C::PressLetter},
        {"PressErase", &C::PressErase},
    });
    return &table;
}
