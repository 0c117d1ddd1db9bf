#pragma once
#include <string>
#include <string_view>

#include "platform/core/Behaviour.h"
#include "platform/ui/Image.h"

namespace ql {
class GameObject;
class Text;
}  // namespace ql

/// The first-level tutorial: a panel on the battle screen that asks for move, attack, jump and
/// rush in turn, until "IsTutorialGame" is 1. Touching the joystick asks for an attack (or, at
/// the rush prompt, finishes); the "Attack" button asks for a jump; the "Jump" button asks for
/// the rush, even before any attack; the rush button at the rush prompt finishes. Finishing
/// shows "Tutorial Complete!", stores "IsTutorialGame" 1 and hides the panel 2 seconds later.
///
/// Each prompt lights the control it asks for (a glow over it). Keys and gamepad buttons count
/// as the controls they drive; once one was used without a touch, the prompt also names the key.
/// The tutorial only shows and listens: it never holds the hero or the clock.
class TutorialGame : public ql::Behaviour {
public:
    static constexpr const char* TutorialPressJump = "Press to jump character";
    static constexpr const char* TutorialPressLuot = "Press to rush character";
    static constexpr const char* TutorialPressAttack = "Press to attack enemy";
    static constexpr const char* TutorialComplete = "Tutorial Complete!";
    static constexpr float HideDelay = 2.f;

    // Scene values.
    ql::GameObject* PanelTutorialGame = nullptr;
    ql::Text* TextTutorial = nullptr;
    /// The prompt's picture, and the pictures of each prompt.
    ql::Image* ImageTutorial = nullptr;
    ql::Image::Paint ImagePressMove, ImagePressAttack, ImagePressJump, ImagePressLuot, ImageComplete;
    /// The first prompt, shown before the joystick was touched.
    std::string FirstPrompt = "Move the joystick to walk";
    /// The glows over the controls each prompt asks for.
    ql::GameObject* PointJoystick = nullptr;
    ql::GameObject* PointAttack = nullptr;
    ql::GameObject* PointJump = nullptr;
    ql::GameObject* PointLuot = nullptr;
    /// Names the key of the prompt, once keys are in use (may be absent).
    ql::Text* TextKey = nullptr;
    /// The keys (as the key bindings name them) of each control; empty when unbound.
    std::string KeyMove, KeyAttack, KeyJump, KeyLuot;

    void Start() override;
    void Update() override;

    /// Bound to the rush button.
    void PressBtnLuot();
    /// The joystick's touch-down.
    void PressJoystick();
    /// A button's touch-down, by its button name ("Attack" or "Jump"; others are ignored).
    void PressButton(std::string_view buttonName);
    /// What the HUD reports: "Horizontal" for the joystick, else a button name.
    void OnControlTouched(std::string_view control);

    bool Running() const { return running_; }

    const ql::OperationTable* Operations() const override;

private:
    enum class Step { Move, Attack, Jump, Luot, Complete };
    void Show(Step step);
    void Finish();

    Step step_ = Step::Move;
    bool running_ = false;
    bool keyboard_ = false;
    bool axisHeld_ = false;
    float hideIn_ = -1.f;
};
