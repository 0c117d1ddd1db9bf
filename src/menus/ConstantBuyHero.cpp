/*
 * Answers what a hero kind costs and whether the player owns it, reading the flag afresh on each
 * call. The three switches list the same kinds, so another kind for sale needs a case in each.
 */
#include "menus/ConstantBuyHero.h"

#include "data/PrefKeys.h"
#include "platform/files/PreferenceStore.h"

int ConstantBuyHero::PriceHeroFromIdMC(int idmc) {
    switch (idmc) {
        case 2: return PriceHeroCung;
        case 4: return PriceHeroSung;
        case 5: return PriceHeroPhep;
        // Kinds 1 and 3 land here too, although IsOwned counts them as owned.
        default: return 200;
    }
}

const char* ConstantBuyHero::OwnedKey(int idmc) {
    switch (idmc) {
        case 2: return PrefKeys::IsBuySuccessCung;
        case 4: return PrefKeys::IsBuySuccessSung;
        case 5: return PrefKeys::IsBuySuccessPhep;
        default: return nullptr;
    }
}

const char* ConstantBuyHero::TryKey(int idmc) {
    switch (idmc) {
        case 2: return PrefKeys::IsTryCung;
        case 4: return PrefKeys::IsTrySung;
        case 5: return PrefKeys::IsTryPhep;
        default: return nullptr;
    }
}

bool ConstantBuyHero::IsOwned(int idmc) {
    if (idmc == 1 || idmc == 3) return true;
    const char* key = OwnedKey(idmc);
    // A kind without a key is not owned, and a missing flag reads as 0.
    return key && ql::PreferenceStore::GetInt(key, 0) == 1;
}
