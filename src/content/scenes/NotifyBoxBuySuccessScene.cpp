/*
 * Builds the purchase alert: a card with an emblem, a message and one OK button. The message
 * starts empty, and AlertShopGame gets a pointer to it; the button and the back key both lead to
 * the same PauseMenuGame operation.
 */
#include "content/scenes/NoticeScenes.h"
#include "content/ui/BackKey.h"
#include "content/ui/DialogKit.h"
#include "menus/AlertShopGame.h"
#include "menus/PauseMenuGame.h"
#include "platform/core/Engine.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"

void BuildNotifyBoxBuySuccessScene(ql::Engine& engine) {
    ql::GameObject& canvas = DialogKit::Overlay(engine, "NotifyBoxBuySuccessCanvas", 420);
    const ql::Vec2 size{580.f, 300.f};
    ql::GameObject& card = DialogKit::Card(canvas, "AlertCard", size);
    DialogKit::Badge(card, "AlertBadge", DialogKit::Emblem::Notice);
    // The text box is 80 narrower than the card, so 500 of 580 here, and follows the card if its
    // size changes.
    ql::Text& content = DialogKit::Message(card, "Content", "", 70.f, {size.x - 80.f, 110.f}, 28.f);
    auto& ok = DialogKit::Action(card, "PressOkBuySuccess", "OK", {0.5f, 1.f}, {0.f, -34.f}, {230.f, 68.f}, DialogKit::Role::Primary);

    canvas.AddComponent<AlertShopGame>().Content = &content;
    auto& routes = canvas.AddComponent<PauseMenuGame>();
    ok.AddOperation(routes, "PressOkBuySuccess");
    canvas.AddComponent<BackKey>().target = &ok;
}
