/*
 * Sets up the energy regeneration engine with this game's limits and connects it to its two text
 * read-outs. The hub version builds the pill and countdown first, because attaching the engine
 * needs both labels.
 */
#include "content/ui/EnergyMeter.h"

#include "content/ui/MenuIcons.h"
#include "content/ui/MenuKit.h"
#include "content/ui/UiKit.h"
#include "data/holders/realtime.h"
#include "economy/ReplayProperties.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Text.h"

ReplayProperties& EnergyMeter::Attach(ql::GameObject& holderObject, ql::Text* amount, ql::Text* countdown) {
    // A timer record already on the holder is reused. The engine has no such check, so each
    // further call on the same holder adds another one.
    if (!holderObject.GetComponent<realtime>()) holderObject.AddComponent<realtime>();
    auto& engine = holderObject.AddComponent<ReplayProperties>();
    engine.Energy.maxTimeDelay = Period;
    engine.Energy.maxItemIn = Cap;
    engine.Energy.Show = true;
    engine.Energy.textView = amount;
    engine.Energy.textViewRegen = countdown;
    if (amount) amount->minFontSize = 14.f;
    // The blood and defense cooldowns belong to modes this game does not open: never shown.
    engine.Blood.Show = engine.Defense.Show = false;
    return engine;
}

ql::Text& EnergyMeter::CountdownLabel(ql::GameObject& parent, ql::Vec2 at, ql::Vec2 offset, ql::Vec2 size) {
    ql::GameObject& box = UiKit::Element(parent, "TextEnergyRegen", at, offset, size);
    // Starts out empty; the text comes from the engine this label is attached to.
    auto& t = UiKit::Label(box, "TextEnergyRegenText", "", 18, true, UiKit::Palette::Cream);
    t.shadow = 2.f;
    return t;
}

ReplayProperties& EnergyMeter::Hub(ql::GameObject& canvas, ql::GameObject& holderObject, ql::Vec2 offset, float width) {
    auto pill = MenuKit::CurrencyPill(canvas, "EnergyPill", MenuIcons::Energy, "TextEnergy", {0.f, 0.f}, offset, width);
    // Placed on the canvas beside the pill, not inside it. A width of 200 gives a label from 50 to
    // 190, ending 10 pixels short of the pill's right edge.
    ql::Text& countdown = CountdownLabel(canvas, {0.f, 0.f}, {offset.x + 50.f, offset.y + 46.f}, {width - 60.f, 24.f});
    return Attach(holderObject, &pill.value, &countdown);
}
