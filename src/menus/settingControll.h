#pragma once
#include <string>

#include "platform/core/Behaviour.h"

namespace ql {
class Engine;
class Slider;
}  // namespace ql

/// The settings overlay "settingMenu": the music and sound-effect sliders, which write
/// PublicClass::music and PublicClass::sound straight through on every change (the sound
/// sources take them up after the frame), and its close button.
///
/// Open it with Open, naming the screen that closed itself to make room for it ("PauseMenu"),
/// or none: that sets PublicClass::ScenePrev and indexNotify for it and remembers the screen,
/// and Close reopens exactly that screen. Closing an overlay opened any other way (or from no
/// screen) only removes it: ScenePrev and indexNotify may still hold what an earlier screen left
/// there (a level's pause menu), and reopening that would bring a stale screen back over the
/// hub. The exit question (SettingMenu::PressExitGame) closes the overlay and its No opens it
/// again; the screen to return to is kept across that round trip. Close never reopens the
/// overlay itself or a screen that is open already.
///
/// Keys: Up, Down or Tab give the keyboard to the other slider (the music slider has it when
/// the overlay opens), Left and Right move it; Esc or the gamepad's Start closes the overlay.
class settingControll : public ql::Behaviour {
public:
    // Scene values.
    ql::Slider* Music = nullptr;
    ql::Slider* soundFx = nullptr;

    void Start() override;
    void Update() override;
    void OnDestroy() override;
    void MusicOnChange();
    void SoundFxOnChange();
    void Close();
    const ql::OperationTable* Operations() const override;

    /// Opens the overlay over the open scenes; `returnTo` is reopened when it closes (empty:
    /// nothing is).
    static void Open(ql::Engine& engine, const std::string& returnTo);
    /// The exit question is about to close the overlay; the screen to return to stays for when
    /// its No opens the overlay again.
    static void KeepReturnForExitQuestion();
    /// The screen the open overlay returns to (empty: none).
    static const std::string& ReturnTo() { return returnTo_; }

private:
    inline static std::string returnTo_;
    inline static bool exitQuestion_ = false;
    /// Open has asked for the overlay, which has not started yet.
    inline static bool opening_ = false;
};
