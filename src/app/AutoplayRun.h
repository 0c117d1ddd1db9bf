#pragma once
#include <chrono>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "app/AutoplayBot.h"
#include "app/AutoplayResult.h"
#include "platform/core/Handle.h"

namespace ql {
class Engine;
class GameObject;
}  // namespace ql

/// One level played by the bot, from the choice of hero and level to the result line.
///
/// Prepare() does what the level map and hero choice would: the profile's hero kind
/// (PlayerDb.MC), the play mode ("ModePlay"), the in-level lesson marked done (the bot plays the
/// level, not the lesson) and the level (PublicClass.level); then it opens "Loading", which opens
/// the battle. The caller runs frames, calling BeforeFrame() and AfterFrame() around each, until
/// finished(). The run is finished once the level has ended and its result overlay has opened
/// and run its start (so the records it writes are final), or the trial buy panel has opened;
/// or, for a level that cannot end, once its clock plus 30 s of game time has passed since the
/// battle opened ("timeout"; also after three times that much frame time for a game whose clock
/// has stopped), or when the battle never opens within a minute ("no-level").
class AutoplayRun {
public:
    struct Setup {
        int hero = 1;
        int level = 1;
        int mode = 1;
        uint64_t seed = 0;
    };
    /// Game seconds a level may run past its clock before it counts as unable to end.
    static constexpr double GraceSeconds = 30.0;
    /// Seconds (frame time, whatever the time scale) the battle may take to open.
    static constexpr double OpenSeconds = 60.0;
    /// A game stuck with its clock stopped (time scale 0) never reaches the cut-off in game time;
    /// it is cut off after this many times as much frame time.
    static constexpr double StuckFactor = 3.0;

    AutoplayRun(ql::Engine& engine, Setup setup);
    ~AutoplayRun();

    /// Writes the choices and opens the level. False, with a one-line reason, when the level is
    /// not in the campaign or the profile cannot be read or written; nothing is changed then.
    bool Prepare(std::string& error);
    /// Plays the level a player has just chosen (PublicClass.level, being opened or open) with
    /// the profile's hero kind and the stored mode, changing nothing first; the setup's hero,
    /// level and mode are replaced by those. False, with a reason, when the level is not in the
    /// campaign or the records cannot be read.
    bool Attach(std::string& error);
    void BeforeFrame();
    void AfterFrame();
    bool finished() const { return finished_; }
    /// Valid once finished.
    const AutoplayResult& result() const { return result_; }
    /// The level's clock from its record (seconds).
    double levelSeconds() const { return levelSeconds_; }

private:
    /// The level's record (its clock), or false with a reason.
    bool ReadLevel(std::string& error);
    void StartBot();
    bool LevelOver() const;
    void CountKills();
    void Finish(const char* error);

    ql::Engine& engine_;
    Setup setup_;
    std::unique_ptr<AutoplayBot> bot_;
    AutoplayResult result_;
    double levelSeconds_ = 0.0;
    double startReal_ = 0.0;
    double battleOpenedAt_ = -1.0;
    double battleOpenedReal_ = 0.0;
    long frames_ = 0;
    bool finished_ = false;
    std::chrono::steady_clock::time_point wallStart_;
    std::vector<ql::Ref<ql::GameObject>> monsters_;
    int kills_ = 0;
};
