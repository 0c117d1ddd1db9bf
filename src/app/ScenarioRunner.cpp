/*
 * Plays the commands of a parsed script in order and turns each outcome into a printed line and an
 * exit code. Run passes each command to Execute, which finds it in the command table and calls its
 * function with this runner, the arguments and a string for the reason. Tap and ExpectNumber fill
 * the same kind of string, so a reason written there can end up in the FAIL line.
 */
#include "app/ScenarioRunner.h"

#include <cstdio>

#include "app/ScenarioCommand.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/PointerHandler.h"

namespace {
// Six significant digits keep rounding noise out of messages: 0.1 + 0.2 prints as 0.3 and 3.0 as
// 3.
std::string Fmt(double v) {
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.6g", v);
    return buf;
}
}  // namespace

ql::GameObject* ScenarioRunner::Resolve(ql::Engine& engine, const std::string& path) {
    if (auto* g = engine.Find(path)) return g;
    return engine.FindIncludingInactive(path);
}

bool ScenarioRunner::Tap(ql::Engine& engine, const std::string& path, std::string& reason) {
    const std::string quoted = "\"" + path + "\"";
    ql::GameObject* g = Resolve(engine, path);
    if (!g) {
        reason = "no object " + quoted;
        return false;
    }
    if (!g->activeInHierarchy()) {
        reason = quoted + " is hidden";
        return false;
    }
    if (auto* b = g->GetComponent<ql::Button>()) {
        // A button decides the tap alone: when it is not interactable the tap fails here, and
        // other pointer handlers on the object are not tried.
        if (!b->interactable || !b->enabled()) {
            reason = quoted + " is not interactable";
            return false;
        }
        b->OnPointerDown({});
        b->OnPointerUp({}, true);
        return true;
    }
    for (auto& comp : g->components())
        if (auto* h = dynamic_cast<ql::PointerHandler*>(comp.get()); h && comp->isActiveAndEnabled()) {
            h->OnPointerDown({});
            h->OnPointerUp({}, true);
            return true;
        }
    reason = quoted + " cannot be tapped (no button)";
    return false;
}

bool ScenarioRunner::ExpectNumber(const std::string& what, double actual, const std::string& expectation, std::string& reason) {
    std::string op;
    double expected = 0;
    if (!ScenarioScript::ParseComparison(expectation, op, expected)) {
        reason = what + ": \"" + expectation + "\" is not a number";
        return false;
    }
    if (ScenarioScript::Compare(actual, op, expected)) return true;
    // Equality is left unwritten: "7" gives "expected 7", while ">=7" gives "expected >=7".
    reason = what + " is " + Fmt(actual) + ", expected " + (op == "==" ? "" : op) + Fmt(expected);
    return false;
}

bool ScenarioRunner::Execute(const ScenarioScript::Command& c, std::string& reason) {
    if (const ScenarioCommand* command = ScenarioCommand::Find(c.name)) return command->run(*this, c.args, reason);
    reason = "unknown command " + c.name;
    return false;
}

int ScenarioRunner::Run(const ScenarioScript& script) {
    for (const auto& c : script.commands()) {
        std::string reason;
        const bool passed = Execute(c, reason);
        // Asked before the result is looked at, so a command cut short by the stop ends the run
        // with 2 and is not reported as a failure.
        if (host_.stopRequested && host_.stopRequested()) {
            std::printf("STOPPED line %d: the run was asked to end\n", c.line);
            std::fflush(stdout);
            return 2;
        }
        if (!passed) {
            std::printf("FAIL line %d: %s\n", c.line, reason.c_str());
            std::fflush(stdout);
            return 1;
        }
        std::printf("ok %s\n", c.text.c_str());
        std::fflush(stdout);
        // A command that makes the game quit still counts as passed; the commands after it are
        // skipped and the run returns 0.
        if (engine_.quitRequested()) break;
    }
    return 0;
}
