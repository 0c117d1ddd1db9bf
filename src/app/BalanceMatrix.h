#pragma once
#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "app/AutoplayResult.h"

/// The balance matrix: every level × hero kind × seed played by the bot, each run in its own
/// headless process of this program with a fresh data directory (so no run sees another's
/// gold, stars or hero levels), several at once. Writes one CSV row a run, a summary a level and
/// hero, and a chart (BalanceChart).
class BalanceMatrix {
public:
    struct Plan {
        std::vector<int> levels;
        std::vector<int> heroes;
        std::vector<uint64_t> seeds;
        int mode = 1;
        int jobs = 1;
        std::filesystem::path out;
        /// This program, and the resources directory to hand on (empty: its default).
        std::filesystem::path program;
        std::string assetsDir;
        /// With an upgrade policy (UpgradePolicy) each hero kind and seed is one career: the
        /// levels in order in one data directory, the gold spent by the policy before each.
        std::string upgradePolicy;
    };
    /// One run of the matrix: its result line, or why there is none.
    struct Run {
        int level = 0;
        int hero = 0;
        uint64_t seed = 0;
        bool ok = false;
        AutoplayResult result;
        std::string failure;
    };
    /// Totals of one level and hero kind.
    struct Cell {
        int level = 0;
        int hero = 0;
        int runs = 0;
        int wins = 0;
        int failures = 0;
        /// Mean seconds left on the clock over the won runs (0 with no win).
        double meanTimeLeft = 0.0;
        double WinRate() const { return runs > 0 ? static_cast<double>(wins) / runs : 0.0; }
    };

    /// Parses "1-5", "3", "1,4,10-12" into numbers in [lo, hi]; false with a reason otherwise.
    static bool ParseList(const std::string& text, long long lo, long long hi, std::vector<long long>& out, std::string& error);
    static std::vector<Cell> Summarize(const std::vector<Run>& runs);
    static std::string CsvRow(const Run& run);
    static std::string CsvHeader();

    explicit BalanceMatrix(Plan plan) : plan_(std::move(plan)) {}
    /// Plays the matrix, printing progress on stderr; writes the files. Returns the process
    /// exit code: 0 when every run gave a result, 1 when some failed, 2 when nothing could run.
    int Execute();

    /// Plays one run (a child process); used by Execute on its worker threads. A run of a career
    /// keeps what the earlier levels left in `dataDir`.
    Run PlayOne(int level, int hero, uint64_t seed, const std::filesystem::path& dataDir, bool career = false) const;

private:
    bool WriteFiles(const std::vector<Run>& runs, std::string& error) const;
    Plan plan_;
};
