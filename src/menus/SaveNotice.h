#pragma once
#include "platform/core/Behaviour.h"
#include "platform/core/Handle.h"

namespace ql {
class Text;
}

/// The title screen's message box about the player's saved files: when the game had to set a
/// saved file aside, or cannot save at all, it shows the waiting messages (ql::PlayerNotices) in
/// plain words, once, until the player presses OK. It looks for new messages every frame, so a
/// problem found while the title is open is shown too.
class SaveNotice : public ql::Behaviour {
public:
    /// The box (scene value), hidden while there is nothing to tell; it covers the title so a tap
    /// on it does not start the game.
    ql::Ref<ql::GameObject> Panel;
    /// Where the messages go (scene value).
    ql::Ref<ql::Text> Message;

    void Awake() override;
    void Update() override;
    /// Bound to the box's OK button: hides it (messages that came meanwhile follow next frame).
    void PressOk();
    const ql::OperationTable* Operations() const override;
};
