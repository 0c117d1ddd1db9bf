/*
 * Builds a currency pill and hangs a profile holder and an InfoShow on the box around its value
 * text, with the InfoShow pointed at that text and switched to show only the premium balance.
 */
#include "content/ui/PremiumBalance.h"

#include "content/ui/MenuKit.h"
#include "content/ui/PremiumIcon.h"
#include "data/holders/player.h"
#include "menus/InfoShow.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Text.h"

InfoShow& PremiumBalance::Build(ql::GameObject& parent, const std::string& name, ql::Vec2 at, ql::Vec2 offset, float width) {
    MenuKit::Pill pill = MenuKit::CurrencyPill(parent, name, PaintPremiumIcon, "txtIAP", at, offset, width, "");
    ql::GameObject& box = *pill.value.gameObject().parent();
    box.AddComponent<player>();
    auto& info = box.AddComponent<InfoShow>();
    info.coinShow = false;
    info.IAPShow = true;
    info.IAPSuffix.clear();
    info.txtIAP = &pill.value;
    // A zero stands in the pill until the InfoShow writes the balance.
    pill.value.text = std::string(1, '0');  // (a literal here trips a false -Wrestrict in GCC 12)
    return info;
}
