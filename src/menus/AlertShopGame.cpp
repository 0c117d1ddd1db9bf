/*
 * Turns the alert code in PublicClass::indexAlertShop into its message, read once when the box
 * starts, so the code must be set before the box opens.
 */
#include "menus/AlertShopGame.h"

#include "data/PublicClass.h"
#include "platform/ui/Text.h"

std::string AlertShopGame::TextFor(int indexAlertShop) {
    switch (indexAlertShop) {
        case 1: return "Buy Success!";
        case 2:
        case 5: return "Not enough gem, you need to buy more!!";
        case 3: return "You need to enter a character name";
        case 4: return "Max only create 5 characters";
        case 10: return "Not enough gold, you need to buy more!!";
        case 11: return "Not enough gold!!";
        case 12: return "Check connect internet!";
        case 13: return "You need to choose a character!";
        // An unknown code, such as 6, blanks the label.
        default: return {};
    }
}

void AlertShopGame::Start() {
    if (Content) Content->text = TextFor(PublicClass::indexAlertShop);
}
