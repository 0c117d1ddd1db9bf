#pragma once
#include <functional>
#include <string>
#include <string_view>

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
/// fights at arm's length from then on; a close fighter whose blows leave its monster unhurt for a
/// while steps back and comes again. A hero held by the camera's wall short of its monster walks back a
/// little so the monster follows it into the open, and goes for it again as soon as the other wall
/// holds it; one that is held with no monster about jumps.
///
/// A ranged hero (bow, gun, magic) fights from its reach, turned to the nearest monster; it holds
/// its ground a little inside the edge of the view rather than walk out of it after a monster
/// still beyond (the camera's walls move with the camera), and shoots from there. It keeps its
/// area skill (arrow rain, bullet rain, storm) for a group in front of it and spends the other
/// skill on a single monster; the bow hero never leaps back (its skill 1) with the view's left
/// edge close behind.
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
    /// Told of every control the bot sets, as it sets it: the control's name, whether it is an
    /// axis, and the value (buttons 1 or 0). For recording a run's inputs.
    using Observer = std::function<void(std::string_view control, bool axis, float value)>;
    void Observe(Observer observer) { observer_ = std::move(observer); }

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
    void Steer(float value);
    /// Picks a skill to press this frame (0: none; 1, 2; 3 the dash).
    int ChooseSkill(const ql::GameObject& hero, const mainController& mc, const Target& t, float axis) const;
    void UseSkills(const ql::GameObject& hero, const mainController& mc, const Target& t, float& axis);
    bool ButtonUsable(const char* name) const;
    /// Moving by `axis` takes the hero at `heroX` to within a few units of the view's edge.
    bool NearViewEdge(float heroX, float axis) const;
    /// Moving by `axis` takes the hero at `heroX` to within a little of a camera wall.
    bool NearWall(float heroX, float axis) const;
    void WatchStuck(float heroX, float axis, bool chasing);
    void WatchDamage(const Target& t);
    /// x distance (monster − hero) to the nearest timed monster about to blow up within its
    /// blast's reach; 0 when there is none.
    float BlastAt(float heroX) const;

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
    /// Running from a blast this frame.
    bool fleeing_ = false;
    std::string targetName_;
    Observer observer_;
};
