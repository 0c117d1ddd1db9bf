#pragma once
#include <string>

#include "platform/core/Behaviour.h"

class Notify;
class NotifyDb;
namespace ql {
class Button;
class Text;
}  // namespace ql

/// The confirmation box: the overlay "NotifyBoxGame", and the shops' small box "notifyBox". When
/// it starts it shows the notice of the shipped `Notifys` whose Id is PublicClass::indexNotify,
/// read through the `Notify` holder on the object "NotiFyLoad", and wires its buttons by the
/// notice's Type:
///   1: "Yes" and "No", calling Yes and No;
///   2: one "Ok" (BtnNo; BtnYes goes) calling No;
///   3, 4: one "Ok" calling Ok; type 4 shows PublicClass::stringNotify instead of its Content.
/// A notice id that is not shipped leaves the box as the scene built it, with no button actions.
///
/// Yes unfreezes time (the pause menu left it at 0), then: 100 deletes the selected character on
/// the running slot screen; 101 quits; 102 reopens ScenePrev over the open scenes and closes the
/// box; any other id loads SceneNext alone (restart, other level, main menu).
/// No: 100 loads "MainMenu"; 102 lets the running lucky wheel skip its video step, then as any
/// other id: reopens ScenePrev over the open scenes (the screen that opened the box, e.g.
/// "PauseMenu", which freezes time again) and closes the box. A ScenePrev that is empty or
/// already open is not opened again. The box takes one answer: the next scene may take a
/// moment to load while the box is still shown.
class notifyControll : public ql::Behaviour {
public:
    // Scene values.
    ql::Text* Content = nullptr;
    ql::Button* BtnYes = nullptr;
    ql::Button* BtnNo = nullptr;
    /// The overlay scene this box is; closing the box unloads it.
    std::string SceneName = "NotifyBoxGame";

    /// The messages' holder, taken from the object "NotiFyLoad" when the box starts.
    Notify* notication = nullptr;

    void Start() override;
    void Yes();
    void No();
    /// Closes the box.
    void Ok();
    void QuitGame();
    const ql::OperationTable* Operations() const override;

    /// The shipped notice with that id; nullptr when there is none.
    static const NotifyDb* Find(const Notify& holder, int id);

private:
    void Close();
    void ReopenPrevious();
    static void Label(ql::Button* button, const std::string& text);
    bool answered_ = false;
};
