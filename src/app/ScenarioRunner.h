#pragma once
#include <functional>
#include <string>

#include "app/ScenarioScript.h"

namespace ql {
class Engine;
class GameObject;
}  // namespace ql

/// Runs a parsed scenario script against a running engine. Prints "ok …" for each command and
/// "FAIL line N: reason" for the first failure, which ends the run. What each command does is
/// in the command table (ScenarioCommand).
class ScenarioRunner {
public:
    struct Host {
        /// Advances the game by n frames.
        std::function<void(long frames)> runFrames;
        /// Draws the current state and writes a PNG; false on failure.
        std::function<bool(const std::string& path)> screenshot;
        /// Record field access through the record store.
        std::function<bool(const std::string& cls, const std::string& field, std::string& value, std::string& error)> getRecord;
        std::function<bool(const std::string& cls, const std::string& field, const std::string& value, std::string& error)> setRecord;
        /// Lets the bot play the level being entered until its result opens, telling whether it
        /// won; false with the reason when it cannot or the level does not end.
        std::function<bool(bool& won, std::string& reason)> playLevel;
        int fps = 60;
        /// True when the run has been asked to end (a stop signal): the script ends after the
        /// command that was running.
        std::function<bool()> stopRequested;
    };

    ScenarioRunner(ql::Engine& engine, Host host) : engine_(engine), host_(std::move(host)) {}
    /// Returns 0 when every command passed, 1 on the first failure, 2 when it was asked to stop.
    int Run(const ScenarioScript& script);
    /// Runs one command; false with `reason` on failure.
    bool Execute(const ScenarioScript::Command& c, std::string& reason);

    ql::Engine& engine() { return engine_; }
    const Host& host() const { return host_; }

    /// The object a script PATH names: a name or slash path, searched in the loaded scenes, the most
    /// recently loaded first (inactive objects too, so errors can say "hidden").
    static ql::GameObject* Resolve(ql::Engine& engine, const std::string& path);
    /// Taps the control at `path` as a finger would (press and release on its button, or on its
    /// first enabled pointer handler); false with a reason when it is absent, hidden, not
    /// interactable or no control.
    static bool Tap(ql::Engine& engine, const std::string& path, std::string& reason);
    /// Checks `actual` against a numeric expectation (">=3", "<0.5", "7"); false with a reason
    /// naming `what` when it does not hold or `expectation` is not a number.
    static bool ExpectNumber(const std::string& what, double actual, const std::string& expectation, std::string& reason);

private:
    ql::Engine& engine_;
    Host host_;
};
