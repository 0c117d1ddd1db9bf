/*
 * Runs the lucky wheel from the press of the button to the prize panel. spin() sends the stored
 * ladder step to a free, video or paid spin; a spin that goes ahead passes through Settle, which
 * draws the segment and books price and prize, and then Turn, which animates to that segment and
 * ends in ShowResult. The step lives in the preferences and is read again through Step() whenever
 * it is needed, while indexDay is read once in Start and governs price, label and prize alike.
 */
#include "economy/Spins.h"

#include <exception>

#include "data/PrefKeys.h"
#include "data/PublicClass.h"
#include "data/Stamp.h"
#include "data/holders/player.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/files/PreferenceStore.h"
#include "platform/tween/Tween.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "services/Ads.h"
#include "services/CheckInternet.h"

using ql::PreferenceStore;

namespace {
constexpr const char* kScene = "SpinWheel";
constexpr int kLastStep = 6;

// A ladder that was never stored counts as step 1, the free spin.
int Step() { return PreferenceStore::GetInt(PrefKeys::NumberQuayThuong, 1); }
}  // namespace

// Each bound closes a band whose width is its chance in percent. Segment 4 (10 gold) takes draws 0
// to 19, so 20%; segment 7 (1000 gold) takes 65 to 72, so 8%; segment 6 (100 gems) takes only 99,
// so 1%. The tests must stay in rising order, and a new band has to take its width from another.
int Spins::SegmentFor(int draw) {
    if (draw < 20) return 4;
    if (draw < 30) return 1;
    if (draw < 45) return 5;
    if (draw < 50) return 2;
    if (draw < 65) return 3;
    if (draw < 73) return 7;
    if (draw < 99) return 0;
    return 6;
}

int Spins::PriceOf(int step, int day) {
    // From day 2 on the price doubles along with the prize in Factor(): step 4 costs 100 instead
    // of 50.
    const int f = day >= 2 ? 2 : 1;
    switch (step) {
        case 3: return 30 * f;
        case 4: return 50 * f;
        case 5: return 70 * f;
        default: return 0;
    }
}

std::string Spins::LabelOf(int step, int day) {
    switch (step) {
        case 1: return "Free";
        case 2: return "Watch video";
        case 3:
        case 4:
        case 5: return std::to_string(PriceOf(step, day));
        case 6: return "Max";
        default: return {};
    }
}

void Spins::SkipVideoStep() {
    const int step = Step();
    if (step <= 4) PreferenceStore::SetInt(PrefKeys::NumberQuayThuong, step + 1);
}

void Spins::Awake() {
    if (!Player) Player = gameObject().GetComponent<player>();
}

void Spins::Start() {
    InstanceSpins = this;
    if (Player) {
        try {
            Player->Load();
        } catch (const std::exception& e) {
            ql::Log::Error(std::string("lucky wheel: cannot load the profile: ") + e.what());
        }
    }
    // Kept for the life of the screen. Settle resets the stored day to 1 on the last spin, but
    // this copy still doubles that spin's prize and its message.
    indexDay = PreferenceStore::GetInt(PrefKeys::IndexDayLucky, 1);
    if (TextX2Gift) TextX2Gift->text = indexDay > 1 ? "Reward x2" : "";
    if (EffectPanel) EffectPanel->SetActive(false);
    if (PanelAlerts) PanelAlerts->SetActive(false);
    for (ql::GameObject* fx : spins_effect)
        if (fx) fx->SetActive(false);
    ResetSpins();
    showTextFromNumerQuay(Step());
}

void Spins::OnDestroy() {
    // A newer wheel may have registered itself already; only the wheel still registered clears the
    // pointer.
    if (InstanceSpins == this) InstanceSpins = nullptr;
}

void Spins::showTextFromNumerQuay(int number) {
    if (Spin_price_text) Spin_price_text->text = LabelOf(number, indexDay);
}

void Spins::spin() {
    // A press during a turn is dropped, since the ladder has already moved on and would otherwise
    // start the next step.
    if (!spinning_) PressByNumberQuay(Step());
}

void Spins::PressByNumberQuay(int number) {
    switch (number) {
        case 1: actionQuaySpin(); break;
        case 2: ShowAdsVideo(); break;
        case 3: PaidSpin(PriceOf(3, indexDay), false); break;
        case 4: PaidSpin(PriceOf(4, indexDay), false); break;
        case 5: PaidSpin(PriceOf(5, indexDay), true); break;
        case kLastStep:
            if (PanelAlerts) PanelAlerts->SetActive(true);
            break;
        default: break;
    }
}

bool Spins::PaidSpin(int price, bool completesDay) {
    // A quick test on the profile in memory, enough to choose the alert. Settle tests the price
    // again on the record it loads, because the balance may have changed since.
    const bool enough = Player && Player->Player.Coin >= price;
    if (!enough) {
        // Step 5 closes the lucky day even when the gold is short; steps 3 and 4 leave the day's
        // records alone.
        if (completesDay) {
            PreferenceStore::SetInt(PrefKeys::CheckDaNhanLuckyDay, 1);
            PreferenceStore::SetInt(PrefKeys::IndexDayLucky, 1);
            PreferenceStore::SetString(PrefKeys::DateLucky, Stamp::Now());
        }
        PublicClass::indexAlertShop = AlertNoGold;
        // Loaded additively, so the wheel stays open beneath the alert.
        engine().LoadScene("NotifyBoxBuySuccess", ql::LoadSceneMode::Additive);
        return false;
    }
    if (!Settle(price, Step() + 1, completesDay)) return false;
    Turn();
    return true;
}

// Draws the result and settles it before anything turns: the ladder first, then one write of the
// profile with the price taken and the prize given.
bool Spins::Settle(int price, int nextStep, bool completesDay) {
    if (!Player) return false;
    try {
        Player->Load();
    } catch (const std::exception& e) {
        ql::Log::Error(std::string("lucky wheel: cannot load the profile: ") + e.what());
        return false;
    }
    // All refusals come before this point, so a false return leaves the ladder, the drawn segment
    // and the balance as they were.
    if (Player->Player.Coin < price) return false;
    // Turn needs the segment the wheel rests on now to work out the way to the new one, so it is
    // kept before the draw replaces it.
    oldnumberitem = numberItem;
    numberItem = SegmentFor(ql::Random::Range(0, 100));
    _quantity = Prizes[numberItem].amount;

    PreferenceStore::SetInt(PrefKeys::NumberQuayThuong, nextStep);
    if (completesDay) {
        PreferenceStore::SetInt(PrefKeys::CheckDaNhanLuckyDay, 1);
        PreferenceStore::SetInt(PrefKeys::IndexDayLucky, 1);
        PreferenceStore::SetString(PrefKeys::DateLucky, Stamp::Now());
    }
    // Forces the new step out before the profile is written. In the opposite order, a kill in
    // between would leave a prize paid with its step still open.
    if (!PreferenceStore::Flush()) ql::Log::Error("lucky wheel: the ladder could not be stored");

    PlayerDb& p = Player->Player;
    p.Coin -= price;
    // On a doubled day, step 4 landing on segment 3 takes 100 gold and gives 250 × 2 = 500, a net
    // gain of 400.
    const int won = _quantity * Factor();
    switch (Prizes[numberItem].kind) {
        case Prize::Gold: p.Coin += won; break;
        case Prize::Gem: p.Gem += won; break;
        case Prize::Power: p.Power += won; break;
    }
    Player->Save();
    return true;
}

void Spins::actionQuaySpin() {
    if (spinning_) return;
    const int step = Step();
    if (Settle(0, step < kLastStep ? step + 1 : step, step == 5)) Turn();
}

void Spins::Turn() {
    spinning_ = true;
    for (ql::GameObject* fx : spins_effect)
        if (fx) fx->SetActive(true);
    if (spinsbtn) spinsbtn->SetInteractable(false);
    if (closebtn) closebtn->SetInteractable(false);
    // The first turn after a reset adds a fixed 23 degrees. Later turns start from a wheel that
    // already has this offset, so adding it again would make it drift.
    const float extra = isfirst ? 0.f : 23.f;
    isfirst = true;
    // The rotation is relative: full turns, the new segment's angle, and the rest of the circle
    // from the old segment. A first spin to segment 4 gives 23 + 3600 + 180 + 360 = 4163 degrees,
    // which rests at 203, or 180 + 23. Going on to segment 1 adds 3600 + 45 + 180 = 3825 and rests
    // at 68, or 45 + 23.
    const float degrees = -(extra + static_cast<float>(count) * angle + static_cast<float>(numberItem) * 45.f +
                            (360.f - static_cast<float>(oldnumberitem) * 45.f));
    showTextFromNumerQuay(Step());
    // count serves as both the number of full turns and the seconds they take. Without a wheel
    // object the result is shown at once, so spinning_ cannot stay set.
    if (obj) ql::Tween::RotateBy(*obj, degrees, static_cast<float>(count), [this] { ShowResult(); });
    else ShowResult();
}

void Spins::ShowResult() {
    spinning_ = false;
    for (ql::GameObject* fx : spins_effect)
        if (fx) fx->SetActive(false);
    if (closebtn) closebtn->SetInteractable(true);
    if (spinsbtn) spinsbtn->SetInteractable(true);
    for (size_t k = 0; k < icons.size(); ++k)
        if (icons[k]) icons[k]->SetActive(static_cast<int>(k) == numberItem);
    // Indexed by Prize::Kind, so the order has to match that enum.
    static constexpr const char* kKinds[] = {"Power", "Gold", "Gem"};
    if (quantity)
        quantity->text = "Check it out! You've received +" + std::to_string(_quantity) + " " + kKinds[Prizes[numberItem].kind] +
                         (Factor() == 2 ? " X 2 " : " ");
    if (EffectPanel) EffectPanel->SetActive(true);
}

void Spins::Claim() {
    // The ladder moved on when the prize was paid; Claim only closes the result.
    if (Step() == kLastStep && PanelAlerts) PanelAlerts->SetActive(true);
    if (EffectPanel) EffectPanel->SetActive(false);
    showTextFromNumerQuay(Step());
}

void Spins::HideSpins() { engine().LoadScene("MainMenu", ql::LoadSceneMode::Single); }

void Spins::ShowAdsVideo() {
    if (CheckInternet::IsConnected()) {
        Ads::Get().ShowRewardedVideo([this](bool completed, const std::string& advertiser) { CompleteMethod(completed, advertiser); });
        return;
    }
    PublicClass::ScenePrev = kScene;
    PublicClass::SceneNext = kScene;
    PublicClass::indexNotify = NoticeVideoOffline;
    engine().LoadScene("NotifyBoxGame", ql::LoadSceneMode::Additive);
    engine().UnloadScene(kScene);
}

void Spins::CompleteMethod(bool completed, const std::string&) {
    // The step is tested again when the video ends, because it may have been skipped meanwhile. A
    // second report for the same video finds step 3 and gives nothing.
    if (completed && Step() == 2 && !spinning_ && Settle(0, 3, false)) Turn();
}

void Spins::actionSkipWatchVideo() {
    SkipVideoStep();
    showTextFromNumerQuay(Step());
}

void Spins::ResetSpins() {
    // The angle and both segment numbers are reset together, since Turn assumes that the wheel
    // rests at oldnumberitem.
    if (obj) obj->transform().SetLocalRotation(0.f);
    numberItem = oldnumberitem = 0;
    isfirst = false;
}

const ql::OperationTable* Spins::Operations() const {
    static const auto table = ql::OperationTable::Of<Spins>({{"spin", &Spins::spin},
                                                             {"Claim", &Spins::Claim},
                                                             {"HideSpins", &Spins::HideSpins},
                                                             {"actionQuaySpin", &Spins::actionQuaySpin},
                                                             {"ShowAdsVideo", &Spins::ShowAdsVideo},
                                                             {"actionSkipWatchVideo", &Spins::actionSkipWatchVideo}});
    return &table;
}
