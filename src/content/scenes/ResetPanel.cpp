/*
 * Adds a confirmation step for wiping progress to a card supplied by the caller. A red button on
 * the card activates a panel that fills it. That panel carries a ResetThongSo component and the
 * data holders it points to, so the reset reaches its data through objects that live beside it.
 * One action runs the reset, the other hides the panel again.
 */
#include "content/scenes/CharacterScenes.h"
#include "content/ui/DialogKit.h"
#include "content/ui/UiKit.h"
#include "data/holders/chooseCharacter.h"
#include "data/holders/item.h"
#include "data/holders/mc.h"
#include "data/holders/player.h"
#include "data/holders/quest.h"
#include "data/holders/saveMap.h"
#include "data/holders/skill.h"
#include "data/holders/upgradePlayer.h"
#include "menus/ResetThongSo.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

void BuildResetPanel(ql::GameObject& card) {
    using P = UiKit::Palette;
    // The button first, so the panel covers it when open.
    auto& open = UiKit::PillButton(card, "PressShowReset", "Reset progress", {0.f, 0.f}, {30, 24}, {190, 40}, P::Red, P::Red);
    ql::GameObject& panel = UiKit::Fill(card, "PanelReset");
    // The listener keeps a reference to the panel, so both must stay alive together; they hang
    // from the same card.
    open.AddListener([&panel] { panel.SetActive(true); });
    UiKit::Panel(panel, ql::Color::Hex(0x2A2350), ql::Color::Hex(0x171331), 18.f);
    auto& reset = panel.AddComponent<ResetThongSo>();
    reset.Player = &panel.AddComponent<player>();
    reset.chooseHero = &panel.AddComponent<chooseCharacter>();
    reset.pitem = &panel.AddComponent<item>();
    reset.pmc = &panel.AddComponent<mc>();
    reset.savemap = &panel.AddComponent<saveMap>();
    reset.pSkill = &panel.AddComponent<skill>();
    reset.upgrade = &panel.AddComponent<upgradePlayer>();
    reset.QuestDb = &panel.AddComponent<quest>();
    DialogKit::Heading(panel, "ResetTitle", "Start over?", 60.f);
    DialogKit::Message(panel, "ResetText",
                       "Every character, upgrade, skill, star, quest and coin is gone for good and the game starts fresh. "
                       "Nothing is refunded.",
                       130.f, {560.f, 120.f}, 22.f);
    ql::GameObject& status = UiKit::Element(panel, "TextSuccess", {0.5f, 0.f}, {0, 262}, {500, 40});
    // Starts empty, so the line shows nothing until text is written through this pointer.
    reset.TextSuccess = &UiKit::Label(status, "TextSuccessText", "", 24, true, P::Gold);
    auto& yes = DialogKit::Action(panel, "PressReset", "Reset", {0.5f, 1.f}, {-130.f, -40.f}, {230.f, 62.f}, DialogKit::Role::Danger);
    // Bound by a string, so the compiler does not notice when the operation is renamed on one side
    // only.
    yes.AddOperation(reset, "PressReset");
    auto& no = DialogKit::Action(panel, "PressCloseReset", "Back", {0.5f, 1.f}, {130.f, -40.f}, {230.f, 62.f}, DialogKit::Role::Cancel);
    no.AddListener([&panel] { panel.SetActive(false); });
    // Hidden once it is wired up, so the card opens without the warning on top.
    panel.SetActive(false);

}
