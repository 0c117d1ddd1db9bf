/*
 * Defines the commands of a scenario script as one table: name, argument shape, help line,
 * optional check and run function. A check sees just the argument text and returns an empty string
 * when it is fine, else the reason. A run function acts on the live game through ScenarioRunner
 * and returns true, or false with a reason. Run functions convert their arguments again without
 * testing them, so they count on the check of the same row having passed. The shape text also
 * yields the argument counts and the usage column of the help.
 */
#include "app/ScenarioCommand.h"

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
// GCC 12 warns inside <regex>'s own std::function members when the sanitizers instrument them
// (-Wmaybe-uninitialized, a known false report); the warning is kept for everything else.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmaybe-uninitialized"
#include <regex>
#pragma GCC diagnostic pop

#include "app/ScenarioRunner.h"
#include "app/ScenarioScript.h"
#include "data/PublicClass.h"
#include "platform/anim/Animator.h"
#include "platform/anim/AnimatorController.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/SceneRegistry.h"
#include "platform/core/WallClock.h"
#include "platform/files/PreferenceStore.h"
#include "platform/input/Input.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"

namespace {

using Args = ScenarioCommand::Args;

// press, release, click and axis must all pass this same id, so that a release speaks for the
// source that pressed.
constexpr int kScriptSource = 77;  // input source id of script presses

// Six significant digits without trailing zeros: 3600.0 gives "3600" and 0.5 gives "0.5", but 1e9
// gives "1e+09", which is how the advance-clock limits appear in messages.
std::string Fmt(double v) {
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.6g", v);
    return buf;
}

std::string Quoted(const std::string& s) { return "\"" + s + "\""; }

bool IsNumber(const std::string& s) { return ScenarioScript::IsNumber(s); }

// Tells whether the text parses as a comparison; the operator and number are dropped, since
// ExpectNumber is later handed the text itself.
bool IsComparison(const std::string& s) {
    std::string op;
    double v;
    return ScenarioScript::ParseComparison(s, op, v);
}

// Sets out just when the whole text is an integer that fits 32 bits; otherwise out keeps its old
// value, which the setters below rely on.
bool ParseInt(const std::string& s, int& out) {
    try {
        size_t pos = 0;
        long v = std::stol(s, &pos);
        // stol stops at the first non-digit, so "12a" gives pos 2 of 3 and is refused. The range
        // test matters where long is 64 bits wide.
        if (pos != s.size() || v < INT32_MIN || v > INT32_MAX) return false;
        out = static_cast<int>(v);
        return true;
    } catch (...) {
        // stol throws for text without digits, empty text included, and for numbers too large for
        // a long; both simply mean no integer here.
        return false;
    }
}


// ---- the process-wide values of PublicClass a script may read and set ----

/// A PublicClass value by name: its text now, and a way to set it from text (false when the
/// text does not fit its kind).
struct PublicValue {
    const char* name;
    // Plain function pointers: the lambdas in the table below must not capture anything.
    std::string (*get)();
    bool (*set)(const std::string& text);
};

bool SetIntText(const std::string& text, int& out) { return ParseInt(text, out); }
bool SetFloatText(const std::string& text, float& out) {
    if (!IsNumber(text)) return false;
    // IsNumber has vetted the text, so no end pointer is checked.
    out = std::strtof(text.c_str(), nullptr);
    return true;
}

// A row added here is at once known to expect-public, set-public and the error that lists the
// names. The text values accept anything, their setters returning true through the comma operator.
// Floats are read back through Fmt, so a music of 0.1f reads "0.1" and not its longer float
// expansion.
const PublicValue kPublicValues[] = {
    {"ScenePrev", [] { return PublicClass::ScenePrev; }, [](const std::string& t) { return PublicClass::ScenePrev = t, true; }},
    {"SceneNext", [] { return PublicClass::SceneNext; }, [](const std::string& t) { return PublicClass::SceneNext = t, true; }},
    {"typeLoading", [] { return std::to_string(PublicClass::typeLoading); },
     [](const std::string& t) { return SetIntText(t, PublicClass::typeLoading); }},
    {"indexNotify", [] { return std::to_string(PublicClass::indexNotify); },
     [](const std::string& t) { return SetIntText(t, PublicClass::indexNotify); }},
    {"indexAlertShop", [] { return std::to_string(PublicClass::indexAlertShop); },
     [](const std::string& t) { return SetIntText(t, PublicClass::indexAlertShop); }},
    {"stringNotify", [] { return PublicClass::stringNotify.str(); },
     [](const std::string& t) { return PublicClass::stringNotify = t, true; }},
    {"level", [] { return std::to_string(PublicClass::level); }, [](const std::string& t) { return SetIntText(t, PublicClass::level); }},
    {"music", [] { return Fmt(PublicClass::music); }, [](const std::string& t) { return SetFloatText(t, PublicClass::music); }},
    {"sound", [] { return Fmt(PublicClass::sound); }, [](const std::string& t) { return SetFloatText(t, PublicClass::sound); }},
};

// The match is exact, case included. The result points into the static table and is null for an
// unknown name.
const PublicValue* FindPublic(const std::string& name) {
    for (const PublicValue& v : kPublicValues)
        if (name == v.name) return &v;
    return nullptr;
}

// Guards the unchecked use of FindPublic in RunSetPublic and RunExpectPublic. Just the name is
// tested; a value that does not fit is reported when set-public runs.
std::string CheckPublic(const Args& a) {
    if (FindPublic(a[0])) return {};
    std::string names;
    for (const PublicValue& v : kPublicValues) names += std::string(names.empty() ? "" : ", ") + v.name;
    return "no process-wide value " + Quoted(a[0]) + " (there are " + names + ")";
}

// The longest a script may run the game in one command: an hour of game time, or that many
// frames at 60 frames a second. Anything longer is a mistake, not a test.
constexpr double kMaxWaitSeconds = 3600.0;
// 3600 s at 60 frames a second. The two limits are independent: at 30 frames a second this many
// frames is two hours of game time.
constexpr long kMaxFrames = 216000;
// The furthest one advance-clock may move the wall clock: about 30 years either way.
constexpr double kMaxClockStep = 1e9;

// A finite number from `low` to `high`; "" when it is one, else why not ("wait needs …").
std::string CheckRange(const std::string& command, const std::string& what, const std::string& text, double low,
                       double high) {
    if (!IsNumber(text)) return command + " needs " + what + ", got " + Quoted(text);
    const double v = std::strtod(text.c_str(), nullptr);
    // strtod turns a number like 1e999 into infinity, and a NaN would pass both comparisons of the
    // range test, so this has to come before it.
    if (!std::isfinite(v)) return command + " needs a finite number, got " + Quoted(text);
    if (v < low || v > high) return command + " needs " + what + " from " + Fmt(low) + " to " + Fmt(high) + ", got " + Quoted(text);
    return {};
}

// ---- checks (when the script is read) ----

std::string CheckWait(const Args& a) {
    // Gives a negative time its own short message; CheckRange would refuse it too, but by quoting
    // the range 0 to 3600.
    if (IsNumber(a[0]) && std::strtod(a[0].c_str(), nullptr) < 0) return "wait needs a non-negative number";
    return CheckRange("wait", "a number of seconds", a[0], 0.0, kMaxWaitSeconds);
}

std::string CheckFrames(const Args& a) {
    char* end = nullptr;
    // strtol sets errno on overflow but does not clear it on success, so an old ERANGE would make
    // a good number fail.
    errno = 0;
    const long v = std::strtol(a[0].c_str(), &end, 10);
    // Empty text needs its own test: strtol then leaves end at the start, which is also the end of
    // the text.
    if (a[0].empty() || end != a[0].c_str() + a[0].size() || v < 0 || errno == ERANGE)
        return "frames needs a non-negative integer, got " + Quoted(a[0]);
    if (v > kMaxFrames) return "frames needs at most " + std::to_string(kMaxFrames) + " frames, got " + Quoted(a[0]);
    return {};
}

std::string CheckWaitScene(const Args& a) {
    // The limit is optional, and RunWaitScene supplies 10 s without it. A limit of 0 is allowed
    // and means the scene must be loaded already.
    if (a.size() == 2) return CheckRange("wait-scene", "a time limit in seconds", a[1], 0.0, kMaxWaitSeconds);
    return {};
}

std::string CheckAxis(const Args& a) { return CheckRange("axis", "a number", a[0], -1.0, 1.0); }

std::string CheckSlide(const Args& a) {
    // The value's range is not tested: the slider is looked up when the command runs.
    return IsNumber(a[1]) ? std::string() : "slide needs a value, got " + Quoted(a[1]);
}

std::string CheckClock(const Args& a) {
    std::string why;
    if (ql::WallClock::ParseLocal(a[0], &why)) return {};
    return "clock needs \"YYYY-MM-DD HH:MM:SS\", got " + Quoted(a[0]) + ": " + why;
}

std::string CheckAdvanceClock(const Args& a) {
    // Negative steps are allowed, so -3600 asks for one hour back.
    return CheckRange("advance-clock", "a number of seconds", a[0], -kMaxClockStep, kMaxClockStep);
}

std::string CheckExpectTag(const Args& a) {
    return IsComparison(a[1]) ? std::string() : "expect-tag needs a count, got " + Quoted(a[1]);
}

std::string CheckExpectPos(const Args& a) {
    // RunExpectPos treats whatever is not x or y as z, so a wrong axis name has to be stopped
    // here.
    if (a[1] != "x" && a[1] != "y" && a[1] != "z") return "expect-pos needs x, y or z, got " + Quoted(a[1]);
    if (!IsComparison(a[2])) return "expect-pos needs a number, got " + Quoted(a[2]);
    return {};
}

// ---- runs ----

bool RunWait(ScenarioRunner& r, const Args& a, std::string&) {
    // Rounds to the nearest whole frame: at 60 frames a second 0.25 s runs 15 frames, 0.01 s runs
    // 1 and 0.005 s runs none.
    r.host().runFrames(std::lround(std::strtod(a[0].c_str(), nullptr) * r.host().fps));
    return true;
}

bool RunFrames(ScenarioRunner& r, const Args& a, std::string&) {
    r.host().runFrames(std::strtol(a[0].c_str(), nullptr, 10));
    return true;
}

bool RunWaitScene(ScenarioRunner& r, const Args& a, std::string& reason) {
    const double limit = a.size() > 1 ? std::strtod(a[1].c_str(), nullptr) : 10.0;
    // The limit is game time, not real time: 10 s at 60 frames a second is 600 frames.
    const long maxFrames = std::lround(limit * r.host().fps);
    // Looks before each frame, so a scene that is already loaded costs no frames.
    for (long i = 0; i < maxFrames && !r.engine().IsSceneLoaded(a[0]); ++i) r.host().runFrames(1);
    // Asked again because the loop may have run out of frames just as the last one loaded the
    // scene.
    if (r.engine().IsSceneLoaded(a[0])) return true;
    reason = "scene " + Quoted(a[0]) + " was not loaded within " + Fmt(limit) + " s";
    return false;
}

bool RunTap(ScenarioRunner& r, const Args& a, std::string& reason) { return ScenarioRunner::Tap(r.engine(), a[0], reason); }

bool RunSlide(ScenarioRunner& r, const Args& a, std::string& reason) {
    ql::GameObject* g = ScenarioRunner::Resolve(r.engine(), a[0]);
    // A missing object and an object without a slider both leave s null; the reason below tells
    // them apart.
    ql::Slider* s = g ? g->GetComponent<ql::Slider>() : nullptr;
    if (!s) {
        reason = g ? Quoted(a[0]) + " is no slider" : "no object " + Quoted(a[0]);
        return false;
    }
    // A hidden or disabled slider is refused before its value is touched, so a script cannot move
    // what a player could not.
    if (!g->activeInHierarchy() || !s->interactable) {
        reason = Quoted(a[0]) + (g->activeInHierarchy() ? " is not interactable" : " is hidden");
        return false;
    }
    s->Select();
    s->SetValue(std::strtof(a[1].c_str(), nullptr));
    return true;
}

bool RunClick(ScenarioRunner& r, const Args& a, std::string&) {
    r.engine().input().SetButton(a[0], true, kScriptSource);
    // The frame between press and release is what lets the game see the button down; back to back,
    // no frame would run while it is held.
    r.host().runFrames(1);
    r.engine().input().SetButton(a[0], false, kScriptSource);
    return true;
}

bool RunExpectScene(ScenarioRunner& r, const Args& a, std::string& reason) {
    if (r.engine().IsSceneLoaded(a[0])) return true;
    std::string loaded;
    for (auto* s : r.engine().LoadedScenes()) loaded += (loaded.empty() ? "" : ", ") + s->name();
    reason = "scene " + Quoted(a[0]) + " is not loaded (loaded: " + (loaded.empty() ? "none" : loaded) + ")";
    return false;
}

// Shared by expect-active and expect-inactive, with want as the expected state.
bool ExpectActive(ScenarioRunner& r, const Args& a, std::string& reason, bool want) {
    ql::GameObject* g = ScenarioRunner::Resolve(r.engine(), a[0]);
    if (!g) {
        // A missing object satisfies expect-inactive, while expect-active fails on it.
        if (!want) return true;
        reason = "no object " + Quoted(a[0]);
        return false;
    }
    if (g->activeInHierarchy() == want) return true;
    reason = Quoted(a[0]) + " is " + (want ? "inactive" : "active");
    return false;
}

// Shared by expect-enabled and expect-disabled. Unlike ExpectActive, a missing object or button
// fails both. Just the button's own flag is compared, not whether it is visible.
bool ExpectEnabled(ScenarioRunner& r, const Args& a, std::string& reason, bool want) {
    ql::GameObject* g = ScenarioRunner::Resolve(r.engine(), a[0]);
    auto* b = g ? g->GetComponent<ql::Button>() : nullptr;
    if (!b) {
        reason = g ? Quoted(a[0]) + " is no button" : "no object " + Quoted(a[0]);
        return false;
    }
    if (b->interactable == want) return true;
    reason = Quoted(a[0]) + (want ? " is not interactable" : " is interactable");
    return false;
}

bool RunExpectText(ScenarioRunner& r, const Args& a, std::string& reason) {
    ql::GameObject* g = ScenarioRunner::Resolve(r.engine(), a[0]);
    ql::Text* t = g ? g->GetComponent<ql::Text>() : nullptr;
    // Lets a script name a button or panel and reach the label below it; a text on the object
    // itself goes first.
    if (!t && g) t = g->GetComponentInChildren<ql::Text>(true);
    if (!t) {
        reason = "no text at " + Quoted(a[0]);
        return false;
    }
    const std::string& want = a[1];
    // A leading ~ makes the rest a regular expression that may match anywhere in the text: "~Gold"
    // accepts "Gold: 50". Use ^ and $ to bind it to the whole text.
    if (!want.empty() && want[0] == '~') {
        try {
            if (std::regex_search(t->text, std::regex(want.substr(1)))) return true;
        } catch (const std::regex_error& e) {
            reason = "bad regular expression " + Quoted(want.substr(1)) + ": " + e.what();
            return false;
        }
    } else if (t->text == want) {
        return true;
    }
    reason = "text of " + Quoted(a[0]) + " is " + Quoted(t->text) + ", expected " + Quoted(want);
    return false;
}

bool RunExpectPref(ScenarioRunner&, const Args& a, std::string& reason) {
    if (!ql::PreferenceStore::HasKey(a[0])) {
        reason = "preference " + Quoted(a[0]) + " is not set";
        return false;
    }
    // A value held as an int goes to ExpectNumber, so the script may write ">=3"; other values
    // must equal the text exactly.
    if (auto num = ql::PreferenceStore::IntValue(a[0]))
        return ScenarioRunner::ExpectNumber("preference " + Quoted(a[0]), *num, a[1], reason);
    const std::string s = ql::PreferenceStore::GetString(a[0]);
    if (s == a[1]) return true;
    reason = "preference " + Quoted(a[0]) + " is " + Quoted(s) + ", expected " + Quoted(a[1]);
    return false;
}

bool RunSetPref(ScenarioRunner&, const Args& a, std::string& reason) {
    int v = 0;
    // The whole text decides the stored type: "3" becomes an int, while "3.5" and "3 gems" become
    // strings. RunExpectPref then compares by that type.
    if (ParseInt(a[1], v)) ql::PreferenceStore::SetInt(a[0], v);
    else ql::PreferenceStore::SetString(a[0], a[1]);
    // Flushed at once so that a failed write is reported by this command and not lost later.
    if (ql::PreferenceStore::Flush()) return true;
    reason = "the preference " + Quoted(a[0]) + " could not be written to " + ql::PreferenceStore::FilePath().string() +
             " (see the log)";
    return false;
}

bool RecordsAvailable(ScenarioRunner& r, std::string& reason) {
    // The host may leave these callbacks unset, and calling an empty one would throw. Both are
    // asked for, even by a command that uses one.
    if (r.host().getRecord && r.host().setRecord) return true;
    reason = "records are not available";
    return false;
}

bool RunExpectRecord(ScenarioRunner& r, const Args& a, std::string& reason) {
    if (!RecordsAvailable(r, reason)) return false;
    std::string value, err;
    if (!r.host().getRecord(a[0], a[1], value, err)) {
        reason = err;
        return false;
    }
    char* end = nullptr;
    const double actual = std::strtod(value.c_str(), &end);
    // The value is a number when strtod used up all of it. Empty text is ruled out first, as its
    // end pointer would match too.
    const bool numeric = !value.empty() && end == value.c_str() + value.size();
    // Both sides have to be numeric: "10" against ">=3" is compared as numbers, while "10" against
    // "ten" falls through to the text comparison and fails there.
    if (numeric && IsComparison(a[2])) return ScenarioRunner::ExpectNumber(a[0] + "." + a[1], actual, a[2], reason);
    if (value == a[2]) return true;
    reason = a[0] + "." + a[1] + " is " + Quoted(value) + ", expected " + Quoted(a[2]);
    return false;
}

bool RunSetRecord(ScenarioRunner& r, const Args& a, std::string& reason) {
    if (!RecordsAvailable(r, reason)) return false;
    std::string err;
    if (r.host().setRecord(a[0], a[1], a[2], err)) return true;
    reason = err;
    return false;
}

bool RunSetPublic(ScenarioRunner&, const Args& a, std::string& reason) {
    // The pointer is not tested because CheckPublic has accepted the name. A number that does not
    // parse leaves the old value in place.
    if (FindPublic(a[0])->set(a[1])) return true;
    reason = Quoted(a[1]) + " does not fit " + a[0];
    return false;
}

bool RunExpectPublic(ScenarioRunner&, const Args& a, std::string& reason) {
    const std::string value = FindPublic(a[0])->get();
    char* end = nullptr;
    const double actual = std::strtod(value.c_str(), &end);
    // Same rule as in RunExpectRecord: a level of "3" can be compared with ">=2", while a scene
    // name has to match as text.
    const bool numeric = !value.empty() && end == value.c_str() + value.size();
    if (numeric && IsComparison(a[1])) return ScenarioRunner::ExpectNumber(a[0], actual, a[1], reason);
    if (value == a[1]) return true;
    reason = a[0] + " is " + Quoted(value) + ", expected " + Quoted(a[1]);
    return false;
}

bool RunScreenshot(ScenarioRunner& r, const Args& a, std::string& reason) {
    // A host without a screenshot callback fails with the same reason as a file that cannot be
    // written.
    if (r.host().screenshot && r.host().screenshot(a[0])) return true;
    reason = "cannot write screenshot " + a[0];
    return false;
}

std::string CheckAutoplay(const Args& a) {
    return a[0] == "win" || a[0] == "end" ? std::string() : "autoplay needs win or end, got " + Quoted(a[0]);
}

bool RunAutoplay(ScenarioRunner& r, const Args& a, std::string& reason) {
    if (!r.host().playLevel) {
        reason = "the bot is not available here";
        return false;
    }
    bool won = false;
    // A run that could not be completed fails here for win and end alike, with the reason set by
    // the host.
    if (!r.host().playLevel(won, reason)) return false;
    // "end" accepts a lost level; "win" does not.
    if (won || a[0] == "end") return true;
    reason = "the bot lost the level";
    return false;
}

// "tag:Player" looks up the tag "Player"; other text is resolved as a path. rfind from position 0
// tests just the start of the string, and the 4 is the length of "tag:".
ql::GameObject* ResolveOrTag(ScenarioRunner& r, const std::string& path) {
    return path.rfind("tag:", 0) == 0 ? r.engine().FindWithTag(path.substr(4)) : ScenarioRunner::Resolve(r.engine(), path);
}

bool RunExpectPos(ScenarioRunner& r, const Args& a, std::string& reason) {
    ql::GameObject* g = ResolveOrTag(r, a[0]);
    if (!g) {
        reason = "no object " + Quoted(a[0]);
        return false;
    }
    const ql::Vec2 p = g->transform().position();
    // position() is two-dimensional, so the depth is read from the transform separately.
    // CheckExpectPos leaves z as the one remaining case.
    const double v = a[1] == "x" ? p.x : a[1] == "y" ? p.y : g->transform().z();
    return ScenarioRunner::ExpectNumber("position " + a[1] + " of " + Quoted(a[0]), v, a[2], reason);
}

std::string CheckExpectFill(const Args& a) {
    return IsComparison(a[1]) ? std::string() : "expect-fill needs a number, got " + Quoted(a[1]);
}

bool RunExpectFill(ScenarioRunner& r, const Args& a, std::string& reason) {
    ql::GameObject* g = ScenarioRunner::Resolve(r.engine(), a[0]);
    // Looks at the object itself, not at its children as expect-text does.
    const ql::Image* img = g ? g->GetComponent<ql::Image>() : nullptr;
    if (!img) {
        reason = "no image at " + Quoted(a[0]);
        return false;
    }
    return ScenarioRunner::ExpectNumber("fill of " + Quoted(a[0]), img->fillAmount, a[1], reason);
}

bool RunExpectAnim(ScenarioRunner& r, const Args& a, std::string& reason) {
    ql::GameObject* g = ResolveOrTag(r, a[0]);
    const ql::Animator* anim = g ? g->GetComponent<ql::Animator>() : nullptr;
    // The controller is needed as well, since its source gives the machine's name.
    if (!anim || !anim->controller()) {
        reason = "no state machine on " + Quoted(a[0]);
        return false;
    }
    // "Machine/State": the machine's file name without folder and extension, and the state of
    // its first layer.
    std::string machine = anim->controller()->source;
    // The folder goes first, then the extension: "a/b/Hero.json" becomes "Hero". The other way
    // round, a dot in a folder name could cut a file name that has no extension.
    if (const size_t slash = machine.find_last_of('/'); slash != std::string::npos) machine.erase(0, slash + 1);
    if (const size_t dot = machine.rfind('.'); dot != std::string::npos) machine.erase(dot);
    const std::string actual = machine + "/" + anim->CurrentStateName(0);
    const std::string& want = a[1];
    bool match = actual == want;
    // With a leading ~ the outcome of the search replaces the plain comparison; the pattern sees
    // the joined text, so "~^Hero/" accepts any state of that machine.
    if (!want.empty() && want[0] == '~') {
        try {
            match = std::regex_search(actual, std::regex(want.substr(1)));
        } catch (const std::regex_error& e) {
            reason = "bad regular expression " + Quoted(want.substr(1)) + ": " + e.what();
            return false;
        }
    }
    if (match) return true;
    reason = "the state machine of " + Quoted(a[0]) + " plays " + Quoted(actual) + ", expected " + Quoted(want);
    return false;
}

std::string CheckSetLevel(const Args& a) {
    int n = 0;
    // 0 is accepted, and the level is not compared with how many levels exist.
    if (!ParseInt(a[0], n) || n < 0) return "set-level needs a level number from 0, got " + Quoted(a[0]);
    if (a.size() > 1 && a[1] != "trial") return "set-level takes \"trial\" after the level, got " + Quoted(a[1]);
    return {};
}

bool RunSetLevel(ScenarioRunner&, const Args& a, std::string&) {
    // The result is ignored because CheckSetLevel has already parsed the same text.
    ParseInt(a[0], PublicClass::level);
    // A second argument can just be "trial" after the check. Without it the flag is cleared, so an
    // earlier trial does not carry over.
    PublicClass::IsTryGame = a.size() > 1;
    return true;
}

bool RunLoadScene(ScenarioRunner& r, const Args& a, std::string& reason) {
    // Tested first so that a wrong name fails with a clear reason. The scene opens at the end of
    // the frame, so a script has to run frames, for instance with wait-scene, before it uses the
    // new objects.
    if (!ql::SceneRegistry::HasScene(a[0])) {
        reason = "no scene named " + Quoted(a[0]);
        return false;
    }
    r.engine().LoadScene(a[0], ql::LoadSceneMode::Single);
    return true;
}

// In a shape, a word in square brackets is optional and a last word ending in "..." takes the rest
// of the line, which the run functions read as one argument. A null check means the arguments'
// content is not tested before the run. The help lists the rows in this order.
const ScenarioCommand kCommands[] = {
    {"wait", "SECONDS", "run the game for that long at the frame rate", CheckWait, RunWait},
    {"frames", "N", "run N frames", CheckFrames, RunFrames},
    {"wait-scene", "NAME [LIMIT]", "run until the scene is loaded (LIMIT s, default 10)", CheckWaitScene,
     RunWaitScene},
    {"tap", "PATH", "click a UI element; fails if absent, hidden or disabled", nullptr, RunTap},
    {"slide", "PATH VALUE", "move a slider to VALUE as a drag would", CheckSlide, RunSlide},
    {"press", "BUTTON", "hold a named button", nullptr,
     [](ScenarioRunner& r, const Args& a, std::string&) {
         // Runs no frame, so the button stays down over the commands that follow, until a release
         // or the end of a click on the same button.
         r.engine().input().SetButton(a[0], true, kScriptSource);
         return true;
     }},
    {"release", "BUTTON", "let go of a named button", nullptr,
     [](ScenarioRunner& r, const Args& a, std::string&) {
         r.engine().input().SetButton(a[0], false, kScriptSource);
         return true;
     }},
    {"click", "BUTTON", "press a named button for one frame", nullptr, RunClick},
    {"axis", "VALUE", "push the \"Horizontal\" axis (-1 to 1)", CheckAxis,
     [](ScenarioRunner& r, const Args& a, std::string&) {
         // Nothing here brings the axis back to the centre; a script ends the push with "axis 0".
         r.engine().input().SetAxis("Horizontal", std::strtof(a[0].c_str(), nullptr), kScriptSource);
         return true;
     }},
    {"type", "PATH TEXT...", "type into a text input field (there are none yet)", nullptr,
     [](ScenarioRunner&, const Args& a, std::string& reason) {
         reason = "no text input field at " + Quoted(a[0]);
         return false;
     }},
    {"expect-scene", "NAME", "the scene is loaded", nullptr, RunExpectScene},
    {"expect-no-scene", "NAME", "the scene is not loaded", nullptr,
     [](ScenarioRunner& r, const Args& a, std::string& reason) {
         if (!r.engine().IsSceneLoaded(a[0])) return true;
         reason = "scene " + Quoted(a[0]) + " is loaded";
         return false;
     }},
    {"expect-active", "PATH", "the object exists and is active", nullptr,
     [](ScenarioRunner& r, const Args& a, std::string& reason) { return ExpectActive(r, a, reason, true); }},
    {"expect-inactive", "PATH", "the object is absent or inactive", nullptr,
     [](ScenarioRunner& r, const Args& a, std::string& reason) { return ExpectActive(r, a, reason, false); }},
    {"expect-enabled", "PATH", "the object's button can be used", nullptr,
     [](ScenarioRunner& r, const Args& a, std::string& reason) { return ExpectEnabled(r, a, reason, true); }},
    {"expect-disabled", "PATH", "the object's button cannot be used", nullptr,
     [](ScenarioRunner& r, const Args& a, std::string& reason) { return ExpectEnabled(r, a, reason, false); }},
    {"expect-text", "PATH TEXT...", "the object's text (\"~REGEX\": matches)", nullptr, RunExpectText},
    {"expect-pref", "KEY VALUE...", "a preference's value", nullptr, RunExpectPref},
    {"set-pref", "KEY VALUE...", "write a preference (a number is stored as an int)", nullptr, RunSetPref},
    {"expect-record", "CLASS FIELD.PATH VALUE...", "a field of a record as loaded afresh", nullptr, RunExpectRecord},
    {"set-record", "CLASS FIELD.PATH VALUE...", "set a field of a record and save it", nullptr, RunSetRecord},
    {"expect-public", "NAME VALUE...", "a process-wide value (ScenePrev, indexNotify, music, ...)", CheckPublic, RunExpectPublic},
    {"set-public", "NAME VALUE...", "set a process-wide value (ScenePrev, indexNotify, music, ...)", CheckPublic, RunSetPublic},
    {"clock", "WHEN...", "set the wall clock to local time \"YYYY-MM-DD HH:MM:SS\"", CheckClock,
     [](ScenarioRunner&, const Args& a, std::string&) {
         // Dereferenced without a test because CheckClock has parsed this very text.
         ql::WallClock::Simulate(*ql::WallClock::ParseLocal(a[0]));
         return true;
     }},
    {"advance-clock", "SECONDS", "move the wall clock on", CheckAdvanceClock,
     [](ScenarioRunner&, const Args& a, std::string&) {
         ql::WallClock::AddOffset(std::strtod(a[0].c_str(), nullptr));
         return true;
     }},
    {"screenshot", "FILE", "draw the game and write a PNG", nullptr, RunScreenshot},
    {"autoplay", "win|end", "the bot plays the level being entered until its result opens (win: and wins it)", CheckAutoplay,
     RunAutoplay},
    {"expect-tag", "TAG N", "the number of active objects with the tag", CheckExpectTag,
     [](ScenarioRunner& r, const Args& a, std::string& reason) {
         // Finding nothing is a count of 0 and not an error, so "expect-tag Enemy 0" passes when
         // there are none.
         return ScenarioRunner::ExpectNumber("objects tagged " + Quoted(a[0]),
                                             static_cast<double>(r.engine().FindGameObjectsWithTag(a[0]).size()), a[1], reason);
     }},
    {"expect-pos", "PATH|tag:TAG x|y|z VALUE", "an object's world position (z: its depth)", CheckExpectPos, RunExpectPos},
    {"expect-fill", "PATH VALUE", "an image's fill amount (bars, cool-down pies)", CheckExpectFill, RunExpectFill},
    {"expect-anim", "PATH|tag:TAG TEXT...", "\"Machine/State\" its state machine plays (\"~REGEX\": matches)", nullptr,
     RunExpectAnim},
    {"set-level", "N [trial]", "the level the next battle plays (PublicClass.level), as a trial or not", CheckSetLevel,
     RunSetLevel},
    {"load-scene", "NAME", "open a scene alone at the end of the frame, as --scene does", nullptr, RunLoadScene},
    {"log", "TEXT...", "print \"# TEXT\"", nullptr,
     [](ScenarioRunner&, const Args& a, std::string&) {
         // The text is passed as an argument, not as the format, so a % in it prints as it is.
         std::printf("# %s\n", a[0].c_str());
         return true;
     }},
};

/// The words of a shape.
std::vector<std::string_view> Words(std::string_view shape) {
    std::vector<std::string_view> words;
    while (!shape.empty()) {
        const size_t space = shape.find(' ');
        // A blank at the front, as two in a row would leave, adds no word. MinArgs needs this,
        // since front() on an empty word is undefined.
        if (space != 0) words.push_back(shape.substr(0, space));
        // Must come before remove_prefix: npos + 1 wraps round to 0, nothing would be removed and
        // the loop would not end.
        if (space == std::string_view::npos) break;
        shape.remove_prefix(space + 1);
    }
    return words;
}

}  // namespace

// Counts the words that do not start with a bracket: "PATH VALUE" gives 2 and "NAME [LIMIT]" gives
// 1.
int ScenarioCommand::MinArgs() const {
    int n = 0;
    for (std::string_view w : Words(shape)) n += w.front() != '[';
    return n;
}

// -1 stands for no upper limit and comes from a last word ending in "...": "KEY VALUE..." gives
// -1, while "N [trial]" gives 2.
int ScenarioCommand::MaxArgs() const {
    const auto words = Words(shape);
    if (!words.empty() && words.back().ends_with("...")) return -1;
    return static_cast<int>(words.size());
}

// The span views the static table, so it stays valid for the whole run.
std::span<const ScenarioCommand> ScenarioCommand::All() { return kCommands; }

// Exact match, case included; null when there is no such command.
const ScenarioCommand* ScenarioCommand::Find(std::string_view name) {
    for (const ScenarioCommand& c : kCommands)
        if (c.name == name) return &c;
    return nullptr;
}

std::string ScenarioCommand::Help() {
    std::string out;
    for (const ScenarioCommand& c : kCommands) {
        std::string usage = "  " + std::string(c.name) + " " + std::string(c.shape);
        // Pads the usage to 42 characters so that the summaries line up: "  wait SECONDS" has 14
        // and gets 28 blanks. The size + 1 keeps at least one blank after a longer usage, which
        // would otherwise be cut or run into its summary.
        usage.resize(std::max<size_t>(usage.size() + 1, 42), ' ');
        out += usage + std::string(c.summary) + "\n";
    }
    return out;
}
