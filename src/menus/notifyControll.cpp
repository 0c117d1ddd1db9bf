/*
 * Shows one notice as a dialog and acts on the answer. The opener passes its request through
 * PublicClass: indexNotify selects the notice in Start and the action again when the player
 * answers, while SceneNext and ScenePrev say where Yes and No lead. These values must therefore
 * stay unchanged while the box is open. The answers share answered_, so the first one wins and
 * later presses do nothing.
 */
#include "menus/notifyControll.h"

#include "data/Notifys.h"
#include "data/PublicClass.h"
#include "data/holders/Notify.h"
#include "economy/Spins.h"
#include "economy/WheelVideoOffer.h"
#include "menus/CharacterDeleter.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "platform/core/Time.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"

namespace {
constexpr int kDeleteCharacter = 100;
constexpr int kExitGame = 101;
constexpr int kWheelVideo = 102;
}  // namespace

const NotifyDb* notifyControll::Find(const Notify& holder, int id) {
    for (const NotifyDb& n : holder.Notication.NotifyDbList)
        if (n.Id == id) return &n;
    return nullptr;
}

void notifyControll::Start() {
    // The box's own holder first: another box may be open under this one.
    ql::GameObject* load = nullptr;
    if (ql::Scene* own = gameObject().scene())
        for (ql::GameObject* root : own->RootObjects())
            if (root->name() == "NotiFyLoad") load = root;
    // Used when the box's own scene has no root object of that name; this search is not limited to
    // that scene.
    if (!load) load = engine().Find("NotiFyLoad");
    notication = load ? load->GetComponent<Notify>() : nullptr;
    const NotifyDb* notice = notication ? Find(*notication, PublicClass::indexNotify) : nullptr;
    if (!notice) {
        ql::Log::Warning("notice box: no notice " + std::to_string(PublicClass::indexNotify));
        return;
    }
    switch (notice->Type) {
        case 1:
            Label(BtnYes, "Yes");
            Label(BtnNo, "No");
            if (BtnYes) BtnYes->AddOperation(*this, "Yes");
            if (BtnNo) BtnNo->AddOperation(*this, "No");
            break;
        case 2:
        // These types share one layout, with BtnNo as the only button; they differ in what it
        // calls and, for type 4, in the text.
        case 3:
        case 4:
            Label(BtnNo, "Ok");
            if (BtnYes) {
                engine().Destroy(BtnYes->gameObject());
                // Cleared because the button's object has just been given to Destroy and the
                // member must not keep pointing at it.
                BtnYes = nullptr;
            }
            if (BtnNo) BtnNo->AddOperation(*this, notice->Type == 2 ? "No" : "Ok");
            break;
        default:
            break;
    }
    if (Content) Content->text = notice->Type == 4 ? PublicClass::stringNotify.str() : notice->Content.str();
}

void notifyControll::Yes() {
    if (answered_) return;
    answered_ = true;
    // Done before the action is chosen, so each Yes lets time run again, including the one that
    // loads a new level from a frozen pause.
    ql::Time::SetTimeScale(1.f);
    switch (PublicClass::indexNotify) {
        case kDeleteCharacter:
            if (CharacterDeleter* slots = CharacterDeleter::Running()) slots->actionDelete();
            else ql::Log::Warning("notice box: no character screen to delete from");
            break;
        case kExitGame:
            QuitGame();
            break;
        case kWheelVideo:
            ReopenPrevious();
            Close();
            break;
        default:
            // The box is not closed here: the Single load replaces the open scenes, this one
            // included. Until that happens, answered_ holds off a second press.
            engine().LoadSceneAsync(PublicClass::SceneNext, ql::LoadSceneMode::Single);
            break;
    }
}

void notifyControll::No() {
    // Unlike Yes, this leaves the time scale alone, so a level paused behind the box stays frozen
    // while the pause menu comes back.
    if (answered_) return;
    answered_ = true;
    switch (PublicClass::indexNotify) {
        case kDeleteCharacter:
            // Returns at once, since the hub replaces the open scenes and there is nothing left to
            // reopen or close.
            engine().LoadScene("MainMenu", ql::LoadSceneMode::Single);
            return;
        case kWheelVideo:
            // The wheel has closed itself to ask; the skip is a stored step, no live wheel needed.
            if (WheelVideoOffer* wheel = WheelVideoOffer::Running()) wheel->actionSkipWatchVideo();
            else Spins::SkipVideoStep();
            break;
        default:
            break;
    }
    ReopenPrevious();
    Close();
}

// Closes without reopening ScenePrev, which is where a type 3 or 4 notice differs from type 2.
void notifyControll::Ok() {
    if (answered_) return;
    answered_ = true;
    Close();
}

void notifyControll::QuitGame() { engine().RequestQuit(); }

void notifyControll::Close() { engine().UnloadScene(SceneName); }

void notifyControll::ReopenPrevious() {
    const std::string& previous = PublicClass::ScenePrev;
    // The comparison with SceneName keeps the box from opening itself again, and the loaded check
    // prevents a second copy of a screen that is still open underneath.
    if (previous.empty() || previous == SceneName || engine().IsSceneLoaded(previous)) return;
    engine().LoadScene(previous, ql::LoadSceneMode::Additive);
}

void notifyControll::Label(ql::Button* button, const std::string& text) {
    if (!button) return;
    if (auto* t = button->gameObject().GetComponentInChildren<ql::Text>(true)) t->text = text;
}

const ql::OperationTable* notifyControll::Operations() const {
    static const auto table = ql::OperationTable::Of<notifyControll>({{"Yes", &notifyControll::Yes},
                                                                      {"No", &notifyControll::No},
                                                                      {"Ok", &notifyControll::Ok},
                                                                      {"QuitGame", &notifyControll::QuitGame}});
    return &table;
}
