#pragma once
#include <string>

#include "platform/core/Behaviour.h"
#include "platform/core/Handle.h"

class mc;
class saveMap;
class player;
class levelPlayer;
namespace ql {
class AudioSource;
class Button;
class GameObject;
class Text;
}  // namespace ql

/// The result screen, overlay scene "winloseMenu", opened over the battle when a level ends.
/// It sits on an object with the holders `mc`, `saveMap`, `player` and `levelPlayer`, and the
/// screen's own AudioSource, which plays the win or lose sting and follows the music volume.
///
/// When it starts it counts a visit for the interstitial gate ("CountAdmod", every third visit,
/// date rule), marks the in-level tutorial done, reloads its records, raises the hero's level by
/// at most one when the profile score passes the level table, and shows the outcome of the
/// level in `resultStatic`:
/// - won: the gold, time bonus (a tenth of resultStatic::Bonus), health, score and total score;
///   the stars (3 above 79 health, 2 above 59, 1 above 0, else 0) replace the level's stars in
///   SaveMaps; the hero's own profile (its `player` holder in "Game") gains the bonus, and in
///   hard mode the level's score once more, and the campaign progress moves on by one when the
///   level is above it; the like prompt appears on level 5 until answered;
/// - lost: the lose panel, and nothing is recorded.
///
/// A record that cannot be loaded is left alone (never saved over); the screen still shows the
/// level's results and its buttons work.
class resultScript : public ql::Behaviour {
public:
    static constexpr int MAXLEVELPLAYER = 12;
    static constexpr int LEVEL_SHOW_POPUPRATE = 5;

    /// The open result screen (null when none).
    inline static resultScript* InstanceResultScript = nullptr;

    // Scene values.
    ql::Text* txtGold = nullptr;
    ql::Text* txtScore = nullptr;
    ql::Text* txtBonus = nullptr;
    ql::Text* txtHearth = nullptr;
    ql::Text* txtHightScore = nullptr;
    /// The double-gold offer's read-out.
    ql::Text* txtVideo = nullptr;
    ql::GameObject* PanelWin = nullptr;
    ql::GameObject* PanelLose = nullptr;
    ql::GameObject* ContentWinLose = nullptr;
    ql::GameObject* PanelLikeGame = nullptr;
    ql::GameObject* PanelRate = nullptr;
    ql::GameObject* Star1 = nullptr;
    ql::GameObject* Star2 = nullptr;
    ql::GameObject* Star3 = nullptr;
    /// The next-level button (shown on a win only).
    ql::GameObject* btnContinue = nullptr;
    /// The double-gold video button (optional).
    ql::Button* btnVideo = nullptr;
    /// Sound clips (resource paths) played once on a win and on a loss.
    std::string soundWin = "Sounds/win";
    std::string soundLose = "Sounds/lose";

    /// Request an interstitial; Type 1, 2 or 3 replays the level through "Loading".
    void ReplayClick(int Type);
    /// Request an interstitial, hide the banner and go to the hub "MainMenu".
    void SelectLevel();
    /// Request an interstitial, hide the banner and play the next level through "Loading" (the
    /// trial flag is cleared). After the last campaign level it goes to the hub instead.
    void SelectMain();
    /// Shows twice the level's gold in txtGold (display only; PlayVideo pays).
    void setCointX2();
    /// Offers a rewarded video that doubles the gold of a won level: watched to the end, the
    /// level's gold is paid once more to the profile and txtGold shows the doubled amount. Once
    /// per result screen; offline it only says so.
    void PlayVideo();
    /// The like prompt: both answers are final ("CheckRate" 1); yes leads to the rating panel.
    void PressYesLike();
    void PressNoLike();
    /// The rating panel's buttons: both close it.
    void PressRateNow();
    void PressRateLater();

    /// Stars for a won level with `health` percent left.
    static int StarsFor(int health);

    /// The profile the win was recorded on (the hero's, or this screen's own); null before start.
    player* heroProfile() const { return heroProfile_.get(); }
    /// Volume of the screen's sound source (follows PublicClass::music after every frame).
    float volume() const { return volume_; }
    ql::AudioSource* audioSource() const { return audio_; }
    bool videoClaimed() const { return videoClaimed_; }

    void Awake() override;
    void Start() override;
    void LateUpdate() override;
    void OnDestroy() override;
    const ql::OperationTable* Operations() const override;

private:
    void LoadRecords();
    void LevelUpHero();
    void ShowWin();
    void ShowLose();
    void RecordStars(int stars);
    void ShowStars(int health);
    void RecordScore();
    player* FindHeroProfile() const;
    void PayDoubleGold();
    void RequestInterstitial();
    void PlaySound(const std::string& clip);
    void SetVolume(float v);
    static void SetActive(ql::GameObject* o, bool active);
    static void SetText(ql::Text* t, const std::string& s);

    mc* mc_ = nullptr;
    saveMap* saveMap_ = nullptr;
    player* player_ = nullptr;
    levelPlayer* levelPlayer_ = nullptr;
    ql::AudioSource* audio_ = nullptr;
    bool mcLoaded_ = false;
    bool mapLoaded_ = false;
    bool playerLoaded_ = false;
    bool levelLoaded_ = false;
    ql::Ref<player> heroProfile_;
    float volume_ = 0.f;
    bool videoClaimed_ = false;
    bool videoOpen_ = false;
};
