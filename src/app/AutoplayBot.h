#pragma once
#include <string>

namespace ql {
class Engine;
class GameObject;
}  // namespace ql
class mainController;

/// The autoplay player. Each frame, before the engine runs it, the bot looks at the battle — the
/// hero (tag "Player"), the monsters (tag "Enemy"), the camera — and works the same virtual
/// controls a player's thumbs do: the "Horizontal" axis and the "Attack", "Jump" and skill
/// buttons, under its own input source. It never writes game state; whatever it achieves goes
/// through the hero controller exactly as a touch would.
///
/// Plan: with no monster standing, walk right (the camera opens the next phase as the hero
/// moves on). Otherwise go for the nearest living monster: close in to the hero kind's reach,
/// turn to face it, and strike at a steady beat; a ranged hero whose shots have been seen to
/// hurt steps back from a monster that comes too close, and any hero backs off from an attacker when its health runs low while
/// other monsters are far; a ranged hero whose strikes leave its monster unhurt for a while
/// fights at arm's length from then on. A hero held by the camera's wall short of its monster walks back a
/// little so the monster follows it into the open, and goes for it again as soon as the other wall
/// holds it; one that is held with no monster about jumps.
///
/// Skills go through their on-screen buttons, only while a button is usable (its skill open,
/// cooled down, paid for, no other skill running): skill 1 and skill 2 when a monster is close
/// (the shield bearer raises its red shield only once it is hurt or crowded), the dash to close a
/// long distance to the monster it goes for, or to escape, facing away, when it is badly hurt and
/// a monster swings at it. A press counts (skillsUsed) when the skill it asks for starts.
class AutoplayBot {
public:
    /// Input source id of the bot's presses (the HUD, keyboard and scripts have their own).
    static constexpr int Source = 90;

    /// How a hero kind fights: the distance (world units, hero to monster) from which it strikes,
    /// and the distance inside which a ranged kind steps back (0: it never does).
    struct Reach {
        float strike;
        float tooClose;
    };
    static Reach ReachOf(int heroKind);

    AutoplayBot(ql::Engine& engine, int heroKind);
    ~AutoplayBot();

    /// Reads the battle and sets this frame's controls.
    void Think();
    /// Lets go of every control (the level is over).
    void Release();

    /// The bot's choice of this frame, for tests and tracing.
    float axis() const { return axis_; }
    bool attacking() const { return attackHeld_; }
    /// Skill button presses that started their skill.
    int skillsUsed() const { return skillsUsed_; }
    const std::string& target() const { return targetName_; }

private:
    struct Target {
        ql::GameObject* object = nullptr;
        float dx = 0.f;  // monster x − hero x
        bool swinging = false;
        int alive = 0;   // living monsters in the battle
        float nearestOther = 1e9f;
    };
    Target Choose(const ql::GameObject& hero) const;
    void Strike();
    void Press(const char* button, bool down);
    /// Picks a skill to press this frame (0: none; 1, 2; 3 the dash).
    int ChooseSkill(const ql::GameObject& hero, const mainController& mc, const Target& t, float axis) const;
    void UseSkills(const ql::GameObject& hero, const mainController& mc, const Target& t, float& axis);
    bool ButtonUsable(const char* name) const;
    void WatchStuck(float heroX, float axis, bool chasing);
    void WatchDamage(const Target& t);

    ql::Engine& engine_;
    int kind_;
    Reach reach_;
    float axis_ = 0.f;
    bool attackHeld_ = false;
    int attackBeat_ = 0;
    bool jumpHeld_ = false;
    int jumpCooldown_ = 0;
    float lastX_ = 0.f;
    int stuckFrames_ = 0;
    int lureFrames_ = 0;
    const ql::GameObject* strikeTarget_ = nullptr;
    float strikeTargetHp_ = 0.f;
    int strikeFrames_ = 0;
    /// A strike from beyond arm's length has hurt a monster: keeping distance pays.
    bool rangedProven_ = false;
    int skillBeat_ = 0;
    std::string heldSkill_;
    /// The skill pressed last, whose start the next frame checks (0: none).
    int pressedSkill_ = 0;
    int skillsUsed_ = 0;
    /// Frames left of turning away before an escape dash.
    int escapeFrames_ = 0;
    std::string targetName_;
};
