/*
 * The handle taken in Start drives the screen: until the load is done, Update copies its progress
 * to the bar and sets the status line, which FixedUpdate puts in the label.
 */
#include "menus/loadScreenControll.h"

#include "platform/core/Engine.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

void loadScreenControll::Start() {
    if (ql::GameObject* bar = engine().Find("ProcessBar")) ProcessBar = bar->GetComponent<ql::Image>();
    load_ = engine().LoadSceneAsync("Game", ql::LoadSceneMode::Single);
}

void loadScreenControll::Update() {
    if (!load_ || load_->isDone()) return;
    status = "Loading ....";
    if (ProcessBar) ProcessBar->fillAmount = load_->progress();
}

void loadScreenControll::FixedUpdate() {
    if (Status) Status->text = status;
}
