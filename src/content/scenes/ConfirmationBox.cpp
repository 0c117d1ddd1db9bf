/*
 * Builds a Yes/No dialog whose text and button actions are filled in later from a notice. The
 * Notify holder is created before the canvas, and notifyControll then receives the text, both
 * buttons and the scene name, so several scenes can share this builder.
 */
#include "content/scenes/ConfirmationBox.h"

#include "content/ui/BackKey.h"
#include "content/ui/ButtonRow.h"
#include "content/ui/UiKit.h"
#include "data/holders/Notify.h"
#include "menus/notifyControll.h"
#include "platform/core/Engine.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"

void BuildConfirmationBox(ql::Engine& engine, const std::string& sceneName, int sortOrder, ql::Vec2 size, DialogKit::Emblem emblem) {
    // The messages' holder, created first so the record is there when the box starts.
    engine.CreateObject("NotiFyLoad").AddComponent<Notify>();

    ql::GameObject& canvas = DialogKit::Overlay(engine, (sceneName + "Canvas").c_str(), sortOrder);
    ql::GameObject& card = DialogKit::Card(canvas, "NoticeCard", size);
    DialogKit::Badge(card, "NoticeBadge", emblem);
    // Leaves room for the button row, which is 70 high and 34 above the card's bottom edge. With a
    // height of 360 this gives 252: the message runs from 66 to 242 and the buttons start at 256.
    // The card must be taller than 184, or the message height drops to zero or below.
    const float buttonsTop = size.y - 108.f;
    ql::Text& content = DialogKit::Message(card, "Content", "", 66.f, {size.x - 80.f, buttonsTop - 76.f}, 27.f);

    ql::GameObject& row = UiKit::Element(card, "Buttons", {0.5f, 1.f}, {0.f, -34.f}, {size.x - 60.f, 70.f});
    row.AddComponent<ButtonRow>().spacing = 36.f;
    const ql::Vec2 buttonSize{210.f, 68.f};
    auto& yes = DialogKit::Action(row, "BtnYes", "Yes", {0.5f, 0.5f}, {-125.f, 0.f}, buttonSize, DialogKit::Role::Confirm);
    auto& no = DialogKit::Action(row, "BtnNo", "No", {0.5f, 0.5f}, {125.f, 0.f}, buttonSize, DialogKit::Role::Cancel);

    auto& box = canvas.AddComponent<notifyControll>();
    box.Content = &content;
    box.BtnYes = &yes;
    box.BtnNo = &no;
    box.SceneName = sceneName;
    // The back key presses No, so leaving the box this way counts as declining.
    canvas.AddComponent<BackKey>().target = &no;
}
