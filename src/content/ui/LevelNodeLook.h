#pragma once
#include "platform/core/Behaviour.h"

class chooseLevel;
namespace ql {
class Button;
class GameObject;
class Text;
}  // namespace ql

/// How a level button of the map looks, from its state each frame: won (a gold medallion),
/// the next to play (green, with a ring that breathes), or locked (grey stone with a padlock in
/// place of its number). Its energy price turns red while the profile holds less energy.
class LevelNodeLook : public ql::Behaviour {
public:
    enum class State { Won, Next, Open, Locked };

    chooseLevel* level = nullptr;
    ql::Button* button = nullptr;
    ql::GameObject* number = nullptr;
    /// Shows the button's level number.
    ql::Text* numberText = nullptr;
    ql::GameObject* lockIcon = nullptr;
    /// The empty star sockets, shown once the level is open.
    ql::GameObject* sockets = nullptr;
    ql::Text* price = nullptr;

    void Awake() override;
    void LateUpdate() override;
    State state() const { return state_; }

private:
    State state_ = State::Open;
};
