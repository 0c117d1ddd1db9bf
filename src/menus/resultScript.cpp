/*
 * Plays out the end of a level: Awake caches the components, Start loads the records, raises the
 * hero's level and shows the win or the loss, and the button handlers then leave the screen or pay
 * extra gold. The level's outcome arrives through the statics of resultStatic and PublicClass. The
 * flags set by LoadRecords gate later writes, so a record that failed to load is neither changed
 * nor saved. RecordScore remembers in heroProfile_ which profile took the win, and PayDoubleGold
 * later pays that same one.
 */
#include "menus/resultScript.h"

#include <exception>

#include "data/PrefKeys.h"
#include "data/PublicClass.h"
#include "data/RecordLoadError.h"
#include "data/holders/levelPlayer.h"
#include "data/holders/mc.h"
#include "data/holders/player.h"
#include "data/holders/saveMap.h"
#include "data/resultStatic.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/Saturating.h"
#include "platform/files/PreferenceStore.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "services/AdGate.h"
#include "services/Ads.h"
#include "services/CheckInternet.h"

namespace {
// Loads one holder's record; false (after one log line) when it cannot be read, so the caller
// leaves that record alone instead of saving defaults over it.
template <class Holder>
bool TryLoad(Holder* holder, const char* what) {
    // A holder is null when Awake found no such component; the load then counts as failed instead
    // of ending the screen.
    if (!holder) {
        ql::Log::Error(std::string("result screen: no ") + what + " holder on its object");
        return false;
    }
    // Load reports an unreadable record by throwing. Turning that into false lets Start carry on
    // with the other records and still show the result.
    try {
        holder->Load();
        return true;
    } catch (const std::exception& e) {
        ql::Log::Error(std::string("result screen: cannot load ") + what + ": " + e.what());
        return false;
    }
}
}  // namespace

// Scene references may be left unset, so this and SetText skip null and callers need no checks of
// their own.
void resultScript::SetActive(ql::GameObject* o, bool active) {
    if (o) o->SetActive(active);
}

void resultScript::SetText(ql::Text* t, const std::string& s) {
    if (t) t->text = s;
}

// The limits are tested from the top: 80 gives 3 stars, 79 and 60 give 2, 59 and 1 give 1, and 0
// or less gives none. ShowStars has the same limits written out again, so change both together.
int resultScript::StarsFor(int health) {
    if (health > 79) return 3;
    if (health > 59) return 2;
    if (health > 0) return 1;
    return 0;
}

// Any of these lookups may come back null; TryLoad, SetVolume and PlaySound check before use.
void resultScript::Awake() {
    InstanceResultScript = this;
    mc_ = gameObject().GetComponent<mc>();
    saveMap_ = gameObject().GetComponent<saveMap>();
    player_ = gameObject().GetComponent<player>();
    levelPlayer_ = gameObject().GetComponent<levelPlayer>();
    audio_ = gameObject().GetComponent<ql::AudioSource>();
}

void resultScript::OnDestroy() {
    // Cleared only while it still points here, so a screen that has since registered itself is not
    // forgotten when an older one goes.
    if (InstanceResultScript == this) InstanceResultScript = nullptr;
}

void resultScript::Start() {
    if (AdGate::CountVisit(PrefKeys::CountAdmod, 2)) Ads::Get().ShowInterstitial();
    ql::PreferenceStore::SetInt(PrefKeys::IsTutorialGame, 1);
    LoadRecords();
    // Runs before ShowWin, so the hero is judged by the score as loaded; this win's bonus counts
    // only at a later result screen.
    LevelUpHero();
    // The source needs its volume before ShowWin or ShowLose plays a clip. From the first
    // LateUpdate on, the music setting takes over.
    SetVolume(PublicClass::sound);
    if (resultStatic::win)
        ShowWin();
    else
        ShowLose();
}

void resultScript::LateUpdate() { SetVolume(PublicClass::music); }

void resultScript::SetVolume(float v) {
    volume_ = v;
    if (audio_) audio_->SetVolume(v);
}

// Each record has a flag of its own, so one bad file stops only the steps that need it:
// LevelUpHero needs the hero, profile and level table, RecordStars the map, and RecordScore the
// profile.
void resultScript::LoadRecords() {
    mcLoaded_ = TryLoad(mc_, "MCDbs");
    mapLoaded_ = TryLoad(saveMap_, "SaveMaps");
    playerLoaded_ = TryLoad(player_, "PlayerDb");
    levelLoaded_ = TryLoad(levelPlayer_, "LevelPlayers");
}

void resultScript::LevelUpHero() {
    if (!mcLoaded_ || !playerLoaded_ || !levelLoaded_) return;
    auto& heroes = mc_->Player.MC;
    const int kind = player_->Player.MC;
    // The kind counts from 1 while the list counts from 0: with three heroes, kinds 1 to 3 use
    // entries 0 to 2, and 0 or 4 is logged and skipped.
    if (kind < 1 || kind > static_cast<int>(heroes.size())) {
        ql::Log::Warning("result screen: the profile's hero kind " + std::to_string(kind) + " has no hero record");
        return;
    }
    MCDb& hero = heroes[static_cast<size_t>(kind - 1)];
    const int L = hero.LevelUp;
    const auto& table = levelPlayer_->Level.LevelPlayerList;
    // A hero at the cap is a normal end, so it leaves quietly before the range check below could
    // log a warning for it.
    if (L >= MAXLEVELPLAYER) return;
    if (L < 0 || L >= static_cast<int>(table.size())) {
        ql::Log::Warning("result screen: hero level " + std::to_string(L) + " is outside the level table");
        return;
    }
    // Entry L holds the score to pass and the health gained for going from level L to L + 1.
    const LevelDb& step = table[static_cast<size_t>(L)];
    // The score must be above the limit: with a limit of 1000, a score of 1000 stays and 1001
    // rises. There is no loop, so a score that passes several limits still gives one level per
    // screen.
    if (player_->Player.Score <= step.Score) return;
    hero.LevelUp = L + 1;
    hero.HpDefault += static_cast<float>(step.HpUp);
    mc_->Save();
}

void resultScript::ShowWin() {
    const int health = resultStatic::Health;
    SetActive(ContentWinLose, true);
    SetText(txtGold, std::to_string(resultStatic::Coin));
    // Integer division drops the remainder: a Bonus of 57 shows as +5. RecordScore adds the same
    // tenth to the profile.
    std::string bonusText = std::to_string(resultStatic::Bonus / 10);
    bonusText.insert(bonusText.begin(), '+');
    SetText(txtBonus, bonusText);
    SetText(txtHearth, std::to_string(health));
    SetActive(btnContinue, true);
    PlaySound(soundWin);

    RecordStars(StarsFor(health));
    ShowStars(health);

    SetActive(PanelLose, false);
    SetActive(PanelWin, true);

    RecordScore();

    // A missing preference reads as 0, meaning not answered yet; both answers to the prompt store
    // 1.
    if (ql::PreferenceStore::GetInt(PrefKeys::CheckRate, 0) == 0 && PublicClass::level == LEVEL_SHOW_POPUPRATE)
        SetActive(PanelLikeGame, true);

    if (btnVideo) {
        // Without gold there is nothing to double, so the button is hidden as well as disabled.
        // PlayVideo tests the same condition again.
        const bool offer = resultStatic::Coin > 0;
        btnVideo->gameObject().SetActive(offer);
        btnVideo->SetInteractable(offer);
        if (offer) SetText(txtVideo, "Watch a video: x2 gold");
    }
}

void resultScript::ShowLose() {
    SetActive(ContentWinLose, false);
    SetActive(btnContinue, false);
    PlaySound(soundLose);
    SetActive(PanelWin, false);
    SetActive(PanelLose, true);
}

void resultScript::RecordStars(int stars) {
    if (!mapLoaded_) return;
    // The first entry of the level takes the stars, the latest win's count replacing any earlier.
    for (MapDb& map : saveMap_->Map.SaveMapList) {
        // When no entry carries this level's number, the loop ends without saving.
        if (map.IdMap != PublicClass::level) continue;
        map.Star = stars;
        saveMap_->Save();
        return;
    }
}

// With health 0 or less no branch runs, and the star objects keep the state the scene gave them.
void resultScript::ShowStars(int health) {
    if (health > 79) {
        SetActive(Star1, true);
        SetActive(Star2, true);
        SetActive(Star3, true);
    } else if (health >= 60) {
        SetActive(Star1, true);
        SetActive(Star2, true);
        SetActive(Star3, false);
    } else if (health >= 1) {
        SetActive(Star1, true);
        SetActive(Star2, false);
        SetActive(Star3, false);
    }
}

// Looks only at the root objects of "Game". The first live root tagged "Player" decides, so the
// result is null if that one has no profile holder, and also when the scene is not loaded.
player* resultScript::FindHeroProfile() const {
    if (ql::Scene* game = engine().GetScene("Game"))
        for (ql::GameObject* root : game->RootObjects())
            if (!root->destroyed() && root->CompareTag("Player")) return root->GetComponent<player>();
    return nullptr;
}

void resultScript::RecordScore() {
    // A profile file that could not be read is left as it is, whichever holder would write it.
    player* profile = nullptr;
    // If the profile failed to load, it stays null here: the level's score is still shown below,
    // but nothing is added or saved.
    if (playerLoaded_) {
        profile = FindHeroProfile();
        if (!profile) {
            ql::Log::Info("result screen: no hero profile in \"Game\"; the win is recorded on the screen's own profile");
            profile = player_;
        }
    }
    // Kept for PayDoubleGold, which may run much later, after a video.
    heroProfile_.Reset(profile);

    const int bonus = resultStatic::Bonus / 10;
    const bool hard = ql::PreferenceStore::GetInt(PrefKeys::ModePlay, 1) == 2;
    // Kills already added the level's score to the profile during play; hard mode counts it twice.
    SetText(txtScore, std::to_string(hard ? ql::MulSaturated(resultStatic::Score, 2) : resultStatic::Score));
    if (!profile) return;
    PlayerDb& p = profile->Player;
    // With 1000 in the profile, a level score of 200 and a Bonus of 57, normal mode ends at 1005
    // and hard mode at 1205. The saturating sums keep a huge total from wrapping round.
    p.Score = ql::AddSaturated(p.Score, hard ? ql::AddSaturated(bonus, resultStatic::Score) : bonus);
    SetText(txtHightScore, std::to_string(p.Score));
    // Progress moves one step at most: 4 becomes 5 after winning level 5, and replaying level 3
    // leaves it at 4.
    if (p.LvCamping < PublicClass::level) p.LvCamping += 1;
    profile->Save();
}

void resultScript::RequestInterstitial() { Ads::Get().ShowInterstitial(); }

void resultScript::ReplayClick(int Type) {
    RequestInterstitial();
    // PublicClass::level is left alone, which is what makes this a replay. Other Type values still
    // request the ad but load nothing.
    if (Type >= 1 && Type <= 3) engine().LoadScene("Loading", ql::LoadSceneMode::Single);
}

void resultScript::SelectLevel() {
    RequestInterstitial();
    Ads::Get().HideBanner();
    engine().LoadScene("MainMenu", ql::LoadSceneMode::Single);
}

void resultScript::SelectMain() {
    RequestInterstitial();
    Ads::Get().HideBanner();
    PublicClass::IsTryGame = false;
    // Past the last campaign level (one star entry per level) there is no level to load.
    bool nextExists = !mapLoaded_;
    // Without a loaded map the end of the campaign is unknown, so a next level is assumed.
    // Otherwise a win on level 7 goes on only if the list has an entry numbered 8.
    if (mapLoaded_)
        for (const MapDb& map : saveMap_->Map.SaveMapList)
            if (map.IdMap == PublicClass::level + 1) nextExists = true;
    if (!nextExists) {
        ql::Log::Info("result screen: level " + std::to_string(PublicClass::level) + " is the last; back to the hub");
        engine().LoadScene("MainMenu", ql::LoadSceneMode::Single);
        return;
    }
    PublicClass::level = PublicClass::level + 1;
    engine().LoadScene("Loading", ql::LoadSceneMode::Single);
}

void resultScript::setCointX2() { SetText(txtGold, std::to_string(ql::MulSaturated(resultStatic::Coin, 2))); }

void resultScript::PlayVideo() {
    // videoOpen_ blocks a second press while a video is showing, and videoClaimed_ blocks one
    // after the gold has been paid.
    if (videoClaimed_ || videoOpen_ || !resultStatic::win || resultStatic::Coin <= 0) return;
    if (!CheckInternet::IsConnected()) {
        SetText(txtVideo, "No connection - try again later");
        return;
    }
    videoOpen_ = true;
    // The callback may come after the screen has gone, so it captures a handle instead of this and
    // does nothing once the screen is destroyed.
    ql::Ref<resultScript> self(this);
    Ads::Get().ShowRewardedVideo([self](bool completed, const std::string&) {
        resultScript* screen = self.get();
        if (!screen || screen->destroyed()) return;
        // Reset for either outcome, so a video that was broken off can be started again.
        screen->videoOpen_ = false;
        if (completed)
            screen->PayDoubleGold();
        else
            SetText(screen->txtVideo, "Watch to the end for x2 gold");
    });
}

void resultScript::PayDoubleGold() {
    // The profile on disk is newer than any copy held since the screen started (the win was
    // saved through the hero's holder), so the gold goes on a fresh load.
    player* profile = heroProfile_.get();
    // The hero's holder may have gone with its scene; the screen's own holder then stands in, but
    // only if its first load worked.
    if (!profile && playerLoaded_) profile = player_;
    if (!profile || !TryLoad(profile, "PlayerDb")) {
        SetText(txtVideo, "Could not pay the reward");
        return;
    }
    // The old amount is kept to undo the payment in memory if saving fails; otherwise a later save
    // through this holder would write gold the player was told was not paid.
    const int before = profile->Player.Coin;
    profile->Player.Coin = ql::AddSaturated(before, resultStatic::Coin);
    if (!profile->Save()) {
        profile->Player.Coin = before;
        SetText(txtVideo, "Could not pay the reward");
        return;
    }
    // Set only after the save succeeded, so a failed payment can be tried again with another
    // video.
    videoClaimed_ = true;
    setCointX2();
    SetText(txtVideo, "Gold doubled!");
    if (btnVideo) btnVideo->SetInteractable(false);
}

void resultScript::PressYesLike() {
    ql::PreferenceStore::SetInt(PrefKeys::CheckRate, 1);
    SetActive(PanelLikeGame, false);
    SetActive(PanelRate, true);
}

void resultScript::PressNoLike() {
    ql::PreferenceStore::SetInt(PrefKeys::CheckRate, 1);
    SetActive(PanelLikeGame, false);
}

void resultScript::PressRateNow() { SetActive(PanelRate, false); }
void resultScript::PressRateLater() { SetActive(PanelRate, false); }

void resultScript::PlaySound(const std::string& clip) {
    if (audio_) audio_->PlayOneShot(clip);
}

const ql::OperationTable* resultScript::Operations() const {
    // Built on the first call and then shared by every instance. It pairs each button handler with
    // the name it is called by, so a renamed handler needs its entry here updated too.
    static const auto table = ql::OperationTable::Of<resultScript>({
        {"ReplayClick", &resultScript::ReplayClick},
        {"SelectLevel", &resultScript::SelectLevel},
        {"SelectMain", &resultScript::SelectMain},
        {"setCointX2", &resultScript::setCointX2},
        {"PlayVideo", &resultScript::PlayVideo},
        {"PressYesLike", &resultScript::PressYesLike},
        {"PressNoLike", &resultScript::PressNoLike},
        {"PressRateNow", &resultScript::PressRateNow},
        {"PressRateLater", &resultScript::PressRateLater},
    });
    return &table;
}
