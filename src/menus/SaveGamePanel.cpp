/*
 * Sums up the saved game in three texts when the panel is enabled. It loads the profile, the map
 * stars and the level list straight from their records, and the number of levels sets the upper
 * bound of both the levels and the stars line.
 */
#include "menus/SaveGamePanel.h"

#include <algorithm>
#include <exception>
#include <string>

#include "data/CampaingDbs.h"
#include "data/DataRader.h"
#include "data/PlayerDb.h"
#include "data/SaveMaps.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/ui/Text.h"

namespace {
void Set(ql::Text* t, const std::string& s) {
    if (t) t->text = s;
}
}  // namespace

void SaveGamePanel::OnEnable() {
    try {
        // All three records are loaded before any text is written, so a load that throws turns the
        // whole panel to dashes.
        const auto profile = DataRader::Load<PlayerDb>(DataRader::RecordName(PlayerDb::RecordName));
        const auto maps = DataRader::Load<SaveMaps>(DataRader::RecordName(SaveMaps::RecordName));
        const auto levels = DataRader::Load<CampaingDbs>(DataRader::RecordName(CampaingDbs::RecordName));
        int stars = 0;
        for (const MapDb& m : maps.SaveMapList) stars += m.Star;
        const int count = static_cast<int>(levels.CampaingDbList.size());
        // Capped at the number of levels: LvCamping 12 with 10 levels shows "10 / 10".
        Set(TextLevels, std::to_string(std::min(profile.LvCamping, count)) + " / " + std::to_string(count));
        // Each level counts for three stars, so 10 levels give "/ 30".
        Set(TextStars, std::to_string(stars) + " / " + std::to_string(count * 3));
        Set(TextScore, std::to_string(profile.Score));
    } catch (const std::exception& e) {
        ql::Log::Error(std::string("save panel: cannot read the saved game: ") + e.what());
        Set(TextLevels, "-");
        Set(TextStars, "-");
        Set(TextScore, "-");
    }
}

void SaveGamePanel::PressBackSaveGame() { gameObject().SetActive(false); }

const ql::OperationTable* SaveGamePanel::Operations() const {
    static const auto table = ql::OperationTable::Of<SaveGamePanel>({{"PressBackSaveGame", &SaveGamePanel::PressBackSaveGame}});
    return &table;
}
