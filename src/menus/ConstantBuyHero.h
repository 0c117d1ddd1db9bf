#pragma once

/// The gem prices of the hero kinds that must be bought, and which preference flags say a kind is
/// owned or has had its free trial.
class ConstantBuyHero {
public:
    static constexpr int PriceHeroCung = 399;
    static constexpr int PriceHeroSung = 50;
    static constexpr int PriceHeroPhep = 100;
    /// The gem fee of every trial after the free one, and the energy every trial costs.
    static constexpr int TrialGems = 5;
    static constexpr int TrialEnergy = 5;

    /// The price of kind `idmc`: 399 bow, 50 gun, 100 magic, 200 for any other kind.
    static int PriceHeroFromIdMC(int idmc);
    /// The owned flag's preference key of a kind that must be bought; nullptr for the others.
    static const char* OwnedKey(int idmc);
    /// The trial flag's preference key of a kind that must be bought; nullptr for the others.
    static const char* TryKey(int idmc);
    /// Sword and shield always; bow, gun and magic once their owned flag is 1.
    static bool IsOwned(int idmc);
};
