#pragma once
#include <filesystem>
#include <string>
#include <vector>

#include "app/BalanceMatrix.h"

/// The balance chart: a 1280×720 PNG drawn offscreen. The upper panel shows the win rate of each
/// hero kind per level as grouped bars; the lower one the mean seconds left on the clock when
/// the level was won, one line per hero kind. Runs that failed are marked under their level.
namespace BalanceChart {

/// Draws the cells and writes `file`; false with a reason when it cannot.
bool Save(const std::vector<BalanceMatrix::Cell>& cells, int mode, int runs, const std::filesystem::path& file, std::string& error);

}  // namespace BalanceChart
