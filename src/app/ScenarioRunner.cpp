#include "app/ScenarioRunner.h"

#include <cmath>
#include <cstdio>
#include <regex>
#include <sstream>

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/core/WallClock.h"
#include "platform/files/PreferenceStore.h"
#include "platform/input/Input.h"
#include "platform/ui/Button.h"
#include "platform/ui/PointerHandler.h"
#include "platform/ui/Text.h"

namespace {
constexpr int kScriptSource = 77;  // input source id of script presses

std::string Fmt(double v) {
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.6g", v);
    return buf;
}

bool ParseInt(const std::string& s, int& out) {
    try {
        size_t pos = 0;
        long v = std::stol(s, &pos);
        if (pos != s.size() || v < INT32_MIN || v > INT32_MAX) return false;
        out = static_cast<int>(v);
        return true;
    } catch (...) {
        return false;
    }
}
}  // namespace

ql::GameObject* ScenarioRunner::Resolve(ql::Engine& engine, const std::string& path) {
    if (auto* g = engine.Find(path)) return g;
    return engine.FindIncludingInactive(path);
}

bool ScenarioRunner::ExpectNumber(const std::string& what, double actual, const std::string& expectation, std::string& reason) {
    std::string op;
    double expected = 0;
    if (!ScenarioScript::ParseComparison(expectation, op, expected)) {
        reason = what + ": \"" + expectation + "\" is not a number";
        return false;
    }
    if (ScenarioScript::Compare(actual, op, expected)) return true;
    reason = what + " is " + Fmt(actual) + ", expected " + (op == "==" ? "" : op) + Fmt(expected);
    return false;
}

bool ScenarioRunner::Execute(const ScenarioScript::Command& c, std::string& reason) {
    const auto& a = c.args;
    auto& input = engine_.input();
    if (c.name == "wait") {
        long frames = std::lround(std::strtod(a[0].c_str(), nullptr) * host_.fps);
        host_.runFrames(frames);
        return true;
    }
    if (c.name == "frames") {
        host_.runFrames(std::strtol(a[0].c_str(), nullptr, 10));
        return true;
    }
    if (c.name == "wait-scene") {
        double limit = a.size() > 1 ? std::strtod(a[1].c_str(), nullptr) : 10.0;
        long maxFrames = std::lround(limit * host_.fps);
        for (long i = 0; i < maxFrames && !engine_.IsSceneLoaded(a[0]); ++i) host_.runFrames(1);
        if (engine_.IsSceneLoaded(a[0])) return true;
        reason = "scene \"" + a[0] + "\" was not loaded within " + Fmt(limit) + " s";
        return false;
    }
    if (c.name == "log") {
        std::printf("# %s\n", a[0].c_str());
        return true;
    }
    if (c.name == "tap") {
        ql::GameObject* g = Resolve(engine_, a[0]);
        if (!g) {
            reason = "no object \"" + a[0] + "\"";
            return false;
        }
        if (!g->activeInHierarchy()) {
            reason = "\"" + a[0] + "\" is hidden";
            return false;
        }
        if (auto* b = g->GetComponent<ql::Button>()) {
            if (!b->interactable || !b->enabled()) {
                reason = "\"" + a[0] + "\" is not interactable";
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
        reason = "\"" + a[0] + "\" cannot be tapped (no button)";
        return false;
    }
    if (c.name == "press" || c.name == "release") {
        input.SetButton(a[0], c.name == "press", kScriptSource);
        return true;
    }
    if (c.name == "click") {
        input.SetButton(a[0], true, kScriptSource);
        host_.runFrames(1);
        input.SetButton(a[0], false, kScriptSource);
        return true;
    }
    if (c.name == "axis") {
        input.SetAxis("Horizontal", std::strtof(a[0].c_str(), nullptr), kScriptSource);
        return true;
    }
    if (c.name == "type") {
        reason = "no text input field at \"" + a[0] + "\"";
        return false;
    }
    if (c.name == "expect-scene") {
        if (engine_.IsSceneLoaded(a[0])) return true;
        std::string loaded;
        for (auto* s : engine_.LoadedScenes()) loaded += (loaded.empty() ? "" : ", ") + s->name();
        reason = "scene \"" + a[0] + "\" is not loaded (loaded: " + (loaded.empty() ? "none" : loaded) + ")";
        return false;
    }
    if (c.name == "expect-no-scene") {
        if (!engine_.IsSceneLoaded(a[0])) return true;
        reason = "scene \"" + a[0] + "\" is loaded";
        return false;
    }
    if (c.name == "expect-active" || c.name == "expect-inactive") {
        ql::GameObject* g = Resolve(engine_, a[0]);
        bool want = c.name == "expect-active";
        if (!g) {
            if (!want) return true;
            reason = "no object \"" + a[0] + "\"";
            return false;
        }
        if (g->activeInHierarchy() == want) return true;
        reason = "\"" + a[0] + "\" is " + (want ? "inactive" : "active");
        return false;
    }
    if (c.name == "expect-text") {
        ql::GameObject* g = Resolve(engine_, a[0]);
        ql::Text* t = g ? g->GetComponent<ql::Text>() : nullptr;
        if (!t && g) t = g->GetComponentInChildren<ql::Text>(true);
        if (!t) {
            reason = "no text at \"" + a[0] + "\"";
            return false;
        }
        const std::string& want = a[1];
        if (!want.empty() && want[0] == '~') {
            try {
                if (std::regex_search(t->text, std::regex(want.substr(1)))) return true;
            } catch (const std::regex_error& e) {
                reason = "bad regular expression \"" + want.substr(1) + "\": " + e.what();
                return false;
            }
        } else if (t->text == want) {
            return true;
        }
        reason = "text of \"" + a[0] + "\" is \"" + t->text + "\", expected \"" + want + "\"";
        return false;
    }
    if (c.name == "expect-pref") {
        if (!ql::PreferenceStore::HasKey(a[0])) {
            reason = "preference \"" + a[0] + "\" is not set";
            return false;
        }
        if (auto num = ql::PreferenceStore::IntValue(a[0])) return ExpectNumber("preference \"" + a[0] + "\"", *num, a[1], reason);
        std::string s = ql::PreferenceStore::GetString(a[0]);
        if (s == a[1]) return true;
        reason = "preference \"" + a[0] + "\" is \"" + s + "\", expected \"" + a[1] + "\"";
        return false;
    }
    if (c.name == "set-pref") {
        int v = 0;
        if (ParseInt(a[1], v)) ql::PreferenceStore::SetInt(a[0], v);
        else ql::PreferenceStore::SetString(a[0], a[1]);
        ql::PreferenceStore::Flush();
        return true;
    }
    if (c.name == "expect-record" || c.name == "set-record") {
        if (!host_.getRecord || !host_.setRecord) {
            reason = "records are not available";
            return false;
        }
        std::string err;
        if (c.name == "set-record") {
            if (host_.setRecord(a[0], a[1], a[2], err)) return true;
            reason = err;
            return false;
        }
        std::string value;
        if (!host_.getRecord(a[0], a[1], value, err)) {
            reason = err;
            return false;
        }
        std::string op;
        double expected;
        char* end = nullptr;
        double actual = std::strtod(value.c_str(), &end);
        bool numeric = !value.empty() && end == value.c_str() + value.size();
        if (numeric && ScenarioScript::ParseComparison(a[2], op, expected))
            return ExpectNumber(a[0] + "." + a[1], actual, a[2], reason);
        if (value == a[2]) return true;
        reason = a[0] + "." + a[1] + " is \"" + value + "\", expected \"" + a[2] + "\"";
        return false;
    }
    if (c.name == "clock") {
        auto t = ql::WallClock::ParseLocal(a[0]);
        ql::WallClock::Simulate(*t);
        return true;
    }
    if (c.name == "advance-clock") {
        ql::WallClock::AddOffset(std::strtod(a[0].c_str(), nullptr));
        return true;
    }
    if (c.name == "screenshot") {
        if (host_.screenshot && host_.screenshot(a[0])) return true;
        reason = "cannot write screenshot " + a[0];
        return false;
    }
    if (c.name == "expect-tag") {
        return ExpectNumber("objects tagged \"" + a[0] + "\"", static_cast<double>(engine_.FindGameObjectsWithTag(a[0]).size()),
                            a[1], reason);
    }
    if (c.name == "expect-pos") {
        ql::GameObject* g = nullptr;
        if (a[0].rfind("tag:", 0) == 0) g = engine_.FindWithTag(a[0].substr(4));
        else g = Resolve(engine_, a[0]);
        if (!g) {
            reason = "no object \"" + a[0] + "\"";
            return false;
        }
        ql::Vec2 p = g->transform().position();
        return ExpectNumber("position " + a[1] + " of \"" + a[0] + "\"", a[1] == "x" ? p.x : p.y, a[2], reason);
    }
    reason = "unknown command " + c.name;
    return false;
}

int ScenarioRunner::Run(const ScenarioScript& script) {
    for (const auto& c : script.commands()) {
        std::string reason;
        if (!Execute(c, reason)) {
            std::printf("FAIL line %d: %s\n", c.line, reason.c_str());
            std::fflush(stdout);
            return 1;
        }
        std::printf("ok %s\n", c.text.c_str());
        std::fflush(stdout);
        if (engine_.quitRequested()) break;
    }
    return 0;
}
