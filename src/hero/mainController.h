#pragma once
#include <array>
#include <optional>
#include <string>
#include <vector>

#include "data/MCDb.h"
#include "data/MonsterFxDb.h"
#include "hero/HeroHud.h"
#include "hero/HeroSprite.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Handle.h"
#include "stage/CameraTarget.h"

class mc;
class player;
class skill;
namespace ql {
class Animator;
class BoxCollider2D;
class Button;
class CircleCollider2D;
class Collider2D;
class Image;
class Rigidbody2D;
class Text;
class WorldRenderer;
}  // namespace ql

/// The playable hero of a campaign level; there is exactly one, tagged "Player". It owns the
/// hero's live numbers, reads the joystick ("Horizontal", "Attack", the "btnJump" button), moves
/// the body, runs jumping and ground contact, counts "Attack" releases into the attack step the
/// state machine plays, deals the hero's normal hits (to a HeroHitReceiver), takes hits and
/// monster effects, keeps the HUD current and ends the level when the hero dies.
///
/// Facing: the hero faces right while its object's x scale is positive and left while it is
/// negative (the puppet and every hit area mirror with it); FacingSign() gives +1 or −1.
///
/// Needs on its object: a Rigidbody2D, an Animator, the holders `mc`, `player` and `skill`, a
/// solid BoxCollider2D (the body) and, on a child, the CircleCollider2D hit area. Works without
/// any of the HUD objects (a warning names the missing ones once).
class mainController : public ql::Behaviour, public CameraTarget {
public:
    /// Set by the sword hero's animation events while one of its hit events has just fired;
    /// while set, the hero's circular hit area is enabled. Cleared by any trigger contact ending.
    inline static bool check_herodao_event1 = false;
    static constexpr int DefaultFlashCount = 3;
    static constexpr int ConstantPlayerDie = 1;

    // ---- identity and records ----
    /// Hero kind 1..5 (template setting).
    int MyID = 1;
    mc* MCs = nullptr;
    /// Private copy of the hero's record: HpDefault and MpDefault are the *current* HP and MP.
    MCDb myMC;
    player* MyPlayer = nullptr;
    skill* skills = nullptr;
    /// The monster effect acting on the hero, or none.
    std::optional<MonsterFxDb> monsterFx;

    // ---- animation, physics and HUD ----
    ql::Animator* myAnim = nullptr;
    ql::Rigidbody2D* myRg = nullptr;
    /// The HUD objects the hero writes (found when it wakes).
    HeroHud hud;
    ql::Ref<ql::Animator> CameraSkaing;
    /// Icons (template settings): normal attack, skill 1, skill 2, dash, jump.
    std::array<HeroSprite, 5> ImageSkill;
    HeroSprite ImageLockSkill;
    HeroSprite ImageAvata;
    /// Foot point of the run dust (template setting) and the dust's template name.
    ql::Ref<ql::GameObject> Footer;
    std::string EffectRun;
    /// Template of the full-screen blood overlay spawned under the main camera on every hit.
    std::string BloodScreenEffect;
    /// The two weapon hit areas of a hero whose IndexMCSpeedMove is 1 (template settings).
    ql::Ref<ql::GameObject> boxcollider2d_weapon_1, boxcollider2d_weapon;
    /// Where the bow and gun heroes reappear after their entrance show (template setting).
    ql::Ref<ql::GameObject> pointMoveXuatHien;

    // ---- state flags ----
    bool update = false;
    bool jump = false;
    bool gethit = false;
    bool die = false;
    bool start = true;
    bool useSkill = false;
    bool HCrist = false;
    bool isDamge = false;
    bool checkXuatHien = false;
    bool inbag = true;
    bool isUpDamgeLanDau = false;
    bool jumpAttack4 = false;
    bool IsGround = false;
    bool ZeroDame = false;

    // ---- numbers ----
    float speed = 0.f;
    int attack = 0;
    int jumpcount = 0;
    /// Upward speed of a jump, world units per second (template setting).
    float jumpHeight = 11.f;
    float maxHp = 0.f;
    float maxMp = 0.f;
    int damgeAttack = 0;
    float moveSpeed = 0.f;
    float Crist = 0.f;
    float Vamp = 0.f;
    int flashCount = DefaultFlashCount;
    ql::Color flashColor = ql::Colors::White;
    float interval = 0.016666668f;
    std::string fillPhaseProperty = "_FillPhase";
    std::string fillColorProperty = "_FillColor";
    /// Phases of the level, taken from what the level told (SetLevelPhase) when the hero is
    /// released; the phase bar fills by phases started / MaxPhase.
    int MaxPhase = 0;
    /// The template of each hero kind, in kind order, as the level that spawned the hero told it
    /// (empty without a level: "Hero" + kind). The copy that replaces a shown hero is made from it.
    std::vector<std::string> levelHeroTemplates;
    /// How the hero moves during a ground attack step (template setting): 1 or 3 at
    /// moveSpeed − 3.7, 2 or 4 at moveSpeed − 1, 5 turning only, other values not at all.
    int IndexMCSpeedMove = 1;
    float InBagDelay = 4.f;
    double lastInBag = 0.0;
    float JumpHeightCungSkill1 = 8.f;
    float speedGiatLuiHeroCung = 1.5f;
    double TimeJump2Ground = 0.0;
    float TimeJumpDelay = 1.f;
    int countHit = 0;
    double timeLastGetMonsterFx = 0.0;

    // ---- called by other game code ----
    /// Hits `destination` with the hero's current attack: 0 while blinded, twice the attack
    /// value when the last "Attack" roll was critical. `Crist` has no effect. Does nothing when
    /// the object has no HeroHitReceiver. Afterwards current HP is clamped to maxHp and the
    /// camera's "shake2" is set.
    void DealDamage(ql::GameObject& destination, bool Crist = false, int countHit = 0);
    /// Receives a hit of `Damage` points, with the monster effect `FX` (null: none, which also
    /// ends a running effect). The damage type, source and critical flag have no effect.
    void TakeDamage(int Damage, int m_nDamageType, ql::GameObject* source, bool critical, const MonsterFxDb* FX);
    /// Rewards; each saves the profile at once.
    void GetScore(int score);
    void GetCoin(int coin);
    void GetIAP(int IAP);
    void GetEnergy(int Energy);
    /// The level's phase state: phases started and phases in the level. The level controller
    /// tells the hero when it spawns it and whenever a phase starts.
    void SetLevelPhase(int started, int count);
    /// Strong camera shake through the camera-shake behaviour of the object tagged "MainCamera".
    void ShakingEnableHero();
    /// Shows `Damage` on "txtDamage" ("Miss" for 0), bold 28 when critical, else normal 18.
    void TextEffectDamage(int Damage, bool Crist);

    // ---- operations of the hero's animation clips (also callable by name) ----
    void jumpButton();
    void JumpDown();
    void jumpButtonHeroCungSkill1();
    void jumpButtonSungAttack4();
    void GetAttack2Zero();
    void WaitRun();
    void StartEffect();
    void ShakingEnable();
    void ShakingDisable();
    void ShakingEnable2();
    void ShakingDisable2();
    void DameUp(int indexDamge);
    void DameDown(int indexDamge);
    void InBag(int Type);
    /// Shows or hides the circular hit area and sets its centre offset and radius.
    void SetPropertiesCircleCollider2D(bool showCollider, ql::Vec2 xy, float radius);
    /// The clip form: "show x y radius" ("1 0.9 0.2 1.1"), or "0" alone to hide the area.
    /// A malformed text changes nothing (warning).
    void SetPropertiesCircleCollider2DText(const std::string& args);
    void MoveHeroCungAfterShow();
    void MoveHeroSungAfterShow();
    void AfterDie();
    void ExitGame();
    void OnUpdateFirst();

    // ---- queries ----
    float FacingSign() const;
    bool FacingRight() const { return FacingSign() > 0.f; }
    /// The multiplier the active monster effect puts on running speed: 1 − MoveSlow (clamped to
    /// 0..1) while the effect lasts, 1 otherwise.
    float MoveSlowFactor() const;
    /// True while the active effect's knock-back pushes the hero (Knock ≠ 0, before Cooldown).
    bool KnockBackActive() const;
    bool IsGunHero() const;
    ql::CircleCollider2D* circleHitArea() const { return circle_; }
    ql::BoxCollider2D* bodyCollider() const { return body_.get(); }
    /// What the battle camera follows: the kind's marker, and a faster camera while a skill runs.
    int CameraMarkerKind() const override { return MyID; }
    bool CameraHurries() const override { return useSkill; }

    // ---- engine hooks ----
    void Awake() override;
    void Start() override;
    void Update() override;
    void FixedUpdate() override;
    void LateUpdate() override;
    void OnCollisionEnter2D(const ql::Contact2D& c) override;
    void OnCollisionStay2D(const ql::Contact2D& c) override;
    void OnCollisionExit2D(const ql::Contact2D& c) override;
    void OnTriggerEnter2D(const ql::Contact2D& c) override;
    void OnTriggerExit2D(const ql::Contact2D& c) override;
    const ql::OperationTable* Operations() const override;

private:
    struct StepState;
    /// The parts of a physics step: an "Attack" release (false: the step ends here), the two
    /// weapon areas, running, then the attack value, air attacks and the jump button.
    bool CountAttackPress(const StepState& state);
    void ShowWeaponAreas();
    void Run(const StepState& state, float axis);
    void StepAttackAndJump(const StepState& state);

    int levelPhase_ = 0;
    int levelPhaseCount_ = 0;
    void OnStart();
    void Die();
    void MonsterFxStep();
    void PushAnimationParameters();
    void Move(float runSpeed);
    void SetVelocity(ql::Vec2 v);
    ql::Vec2 Velocity() const;
    void SetCameraBool(const char* name, bool value);
    void SetJumpButtonUsable(bool usable);
    void RespawnAfterShow(int heroKind);
    void SettleBodyAfterDeath();
    bool IsGroundContact(const ql::Contact2D& c) const;
    ql::Routine WaitRunRoutine();
    void LeaveEnemyContact();
    void HitAreaClosed(const ql::Collider2D* area);

    // Monsters inside the hero's hit areas, by area (see HitAreaClosed).
    struct EnemyContact {
        const ql::Collider2D* area;
        const ql::Collider2D* other;
    };
    std::vector<EnemyContact> enemyContacts_;

    ql::CircleCollider2D* circle_ = nullptr;
    ql::Ref<ql::BoxCollider2D> body_;
    ql::WorldRenderer* mesh_ = nullptr;
    int groundContacts_ = 0;
};
