/*
 * Runs the tutorial as a small state machine. Start reads the stored flag and either hides
 * everything or shows the first prompt. From then on touches arrive through the Press methods and
 * OnControlTouched, while Update polls keys and gamepad and calls those same Press methods. Show
 * sets the step and redraws the panel to match; Finish stores the flag and starts the countdown
 * with which Update hides the panel.
 */
#include "campaign/TutorialGame.h"

#include <cmath>

#include "data/PrefKeys.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/files/PreferenceStore.h"
#include "platform/input/Input.h"
#include "platform/ui/Text.h"

void TutorialGame::Start() {
    running_ = ql::PreferenceStore::GetInt(PrefKeys::IsTutorialGame, 0) == 0;
    if (!running_) {
        if (PanelTutorialGame) PanelTutorialGame->SetActive(false);
        for (ql::GameObject* glow : {PointJoystick, PointAttack, PointJump, PointLuot})
            if (glow) glow->SetActive(false);
        return;
    }
    if (PanelTutorialGame) PanelTutorialGame->SetActive(true);
    Show(Step::Move);
}

void TutorialGame::Update() {
    // A negative hideIn_ means no countdown. Finish sets it to HideDelay, and the frame that takes
    // it below zero hides the panel once.
    if (hideIn_ >= 0.f) {
        hideIn_ -= ql::Time::deltaTime();
        if (hideIn_ < 0.f && PanelTutorialGame) PanelTutorialGame->SetActive(false);
        return;
    }
    if (!running_) return;
    // Keys and gamepad buttons: the same steps as the controls they drive. A touch on the
    // screen presses the same virtual buttons, which changes nothing twice (each step is
    // idempotent), so only input without a pointer counts as a keyboard.
    ql::Input& input = engine().input();
    const bool byKey = !input.pointerHeld();
    const bool axis = std::fabs(input.GetAxis("Horizontal")) > 0.01f;
    // Only the moment the axis leaves its rest counts as a press. Without this, a stick still held
    // when the rush prompt appears would finish the tutorial on the next frame.
    const bool axisDown = axis && !axisHeld_;
    axisHeld_ = axis;
    // Passes `down` through unchanged. The first press without a pointer also sets keyboard_,
    // which stays set, and redraws the current prompt so that its key name appears.
    auto key = [&](bool down) {
        if (down && byKey && !keyboard_) {
            keyboard_ = true;
            Show(step_);
        }
        return down;
    };
    if (key(axisDown)) PressJoystick();
    if (key(input.GetButtonDown("Attack"))) PressButton("Attack");
    if (key(input.GetButtonDown("Jump"))) PressButton("Jump");
}

void TutorialGame::OnControlTouched(std::string_view control) {
    if (control == "Horizontal") PressJoystick();
    else PressButton(control);
}

void TutorialGame::PressJoystick() {
    if (!running_) return;
    if (step_ == Step::Luot) Finish();
    else Show(Step::Attack);
}

void TutorialGame::PressButton(std::string_view buttonName) {
    if (!running_) return;
    // The button alone picks the next prompt, whatever the current step: "Attack" at the rush
    // prompt leads back to the jump prompt.
    if (buttonName == "Attack") Show(Step::Jump);
    else if (buttonName == "Jump") Show(Step::Luot);
}

void TutorialGame::PressBtnLuot() {
    if (running_ && step_ == Step::Luot) Finish();
}

void TutorialGame::Finish() {
    Show(Step::Complete);
    // Later presses are ignored from here on, so the closing text stays until the panel is hidden.
    running_ = false;
    ql::PreferenceStore::SetInt(PrefKeys::IsTutorialGame, 1);
    ql::PreferenceStore::Flush();
    hideIn_ = HideDelay;
}

void TutorialGame::Show(Step step) {
    step_ = step;
    // These defaults are the Move prompt; each other step replaces all four.
    const char* text = FirstPrompt.c_str();
    const ql::Image::Paint* picture = &ImagePressMove;
    const std::string* keyName = &KeyMove;
    ql::GameObject* point = PointJoystick;
    switch (step) {
        case Step::Move: break;
        case Step::Attack: text = TutorialPressAttack, picture = &ImagePressAttack, keyName = &KeyAttack, point = PointAttack; break;
        case Step::Jump: text = TutorialPressJump, picture = &ImagePressJump, keyName = &KeyJump, point = PointJump; break;
        case Step::Luot: text = TutorialPressLuot, picture = &ImagePressLuot, keyName = &KeyLuot, point = PointLuot; break;
        case Step::Complete: text = TutorialComplete, picture = &ImageComplete, keyName = nullptr, point = nullptr; break;
    }
    if (TextTutorial) TextTutorial->text = text;
    if (ImageTutorial && *picture) ImageTutorial->paint = *picture;
    // At Complete `point` is null and matches no glow, so all of them go dark.
    for (ql::GameObject* glow : {PointJoystick, PointAttack, PointJump, PointLuot})
        if (glow) glow->SetActive(glow == point);
    if (TextKey) {
        const bool named = keyboard_ && keyName && !keyName->empty();
        TextKey->text = named ? "Key: " + *keyName : std::string();
        TextKey->gameObject().SetActive(named);
    }
}

const ql::OperationTable* TutorialGame::Operations() const {
    static const auto table = ql::OperationTable::Of<TutorialGame>({
        {"PressBtnLuot", &TutorialGame::PressBtnLuot},
        {"PressJoystick", &TutorialGame::PressJoystick},
    });
    return &table;
}
