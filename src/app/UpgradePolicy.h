#pragma once
#include <string>
#include <string_view>

class UpgradeMainMenu;
namespace ql {
class Engine;
}

/// A simple way a player spends gold between levels, for balance runs: buy stat levels through
/// the upgrade hall's own rules (prices, increments, top levels, the all-or-nothing save) until
/// the gold runs out.
///
/// "attack-health": spend all gold on attack (row 1) and health (row 3) of the kind in play,
/// always the cheaper of the two next levels (attack on a tie), until neither can be paid.
class UpgradePolicy {
public:
    /// The policies there are, for --upgrade-policy.
    static bool Known(std::string_view name);
    static std::string Names() { return "attack-health"; }

    struct Spent {
        int gold = 0;
        int levels = 0;
    };
    /// Spends for `heroKind` in an upgrade hall whose records are loaded (its Start has run).
    static Spent Apply(std::string_view name, UpgradeMainMenu& hall, int heroKind);
    /// Opens an upgrade hall on the stored records, spends as `name` says for `heroKind` and
    /// closes it again (before a level is prepared).
    static Spent ApplyStored(ql::Engine& engine, std::string_view name, int heroKind);
};
