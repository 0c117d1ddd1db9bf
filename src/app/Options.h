#pragma once
#include <cstdint>
#include <optional>
#include <string>

/// The command line of the game.
struct Options {
    bool help = false;
    bool headless = false;
    std::string dataDir;
    std::string assetsDir;
    std::optional<uint64_t> seed;
    std::string clock;  // "YYYY-MM-DD HH:MM:SS"
    int fps = 60;
    bool fpsGiven = false;
    std::optional<long> frames;
    std::string scene = "StartGame";
    std::string script;
    std::string screenshot;
    int width = 1280;
    int height = 720;
    bool offline = false;
    bool trace = false;
    bool verbose = false;
    bool autoplay = false;
    int hero = 1;
    int level = 1;
    int mode = 1;
    /// --balance: play a matrix of levels × heroes × seeds with the bot and chart it.
    bool balance = false;
    std::string balanceLevels = "1-5";
    std::string balanceHeroes = "1-5";
    std::string balanceSeeds = "1-10";
    std::string balanceOut = "balance";
    int jobs = 0;  // 0: one per processor core
    /// --upgrade-policy: gold spent on stat upgrades before each level (--autoplay, --balance).
    std::string upgradePolicy;
    /// --campaign: the bot plays the whole campaign through the menus (CampaignBot).
    bool campaign = false;
    std::string policy = "balanced";
    double days = 30.0;
    int untilLevel = 0;  // 0: the last level
    std::string recordInputs;
    std::string replay;

    /// Parses argv. On error returns false and sets `error` to a one-line reason.
    bool Parse(int argc, char** argv, std::string& error);
    static std::string Usage();
};
