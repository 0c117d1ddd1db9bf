#pragma once
#include <filesystem>
#include <string>
#include <vector>

#include "app/CampaignMatrix.h"

/// The campaign chart: a 1280×720 PNG drawn offscreen. The upper panel shows the level reached
/// against simulated play time (hours, waiting included), one line per campaign coloured by hero
/// kind, ending in a dot where the run stopped (a cross for a wall or a fault); the lower row
/// shows each balance (gold, gems, power, energy) after every attempt over the same time.
namespace CampaignChart {

/// Draws the runs and writes `file`; false with a reason when it cannot.
bool Save(const std::vector<CampaignMatrix::Run>& runs, const std::string& policy, const std::filesystem::path& file, std::string& error);

}  // namespace CampaignChart
