#pragma once
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "app/CampaignReport.h"

/// The campaign matrix: the whole campaign played by the bot for every hero kind × seed, each in
/// its own headless process of this program with a fresh data folder, several at once. Writes
/// one CSV row a run (its summary), one a level attempt, and a chart (CampaignChart).
class CampaignMatrix {
public:
    struct Plan {
        std::vector<int> heroes;
        std::vector<uint64_t> seeds;
        std::string policy = "balanced";
        double days = 30.0;
        int untilLevel = 0;
        int jobs = 1;
        std::filesystem::path out;
        std::filesystem::path program;
        std::string assetsDir;
    };
    /// One campaign of the matrix: its attempts and summary, or why there are none.
    struct Run {
        int hero = 0;
        uint64_t seed = 0;
        bool ok = false;
        std::vector<CampaignAttempt> attempts;
        CampaignSummary summary;
        std::string failure;
    };

    static std::string CsvHeader();
    static std::string CsvRow(const Run& run);
    static std::string AttemptsHeader();
    static std::string AttemptRow(const Run& run, const CampaignAttempt& a);
    /// Reads a campaign's output: its attempt lines and its summary line (ok when there is one).
    static Run FromOutput(int hero, uint64_t seed, const std::string& output);

    explicit CampaignMatrix(Plan plan) : plan_(std::move(plan)) {}
    /// Plays the matrix, printing progress on stderr; writes the files. 0 when every run ended
    /// with a summary and no fault, 1 otherwise, 2 when nothing could be written.
    int Execute();

private:
    Run PlayOne(int hero, uint64_t seed, const std::filesystem::path& dataDir) const;
    Plan plan_;
};
