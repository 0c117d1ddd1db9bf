// Key and gamepad bindings as the settings give them: each good entry binds, each bad one is
// named in one warning line and skipped, and a list that is absent keeps the game's defaults.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/GameApp.h"
#include "platform/core/Log.h"
#include "platform/files/Paths.h"
#include "platform/input/InputBindings.h"

namespace {

// Kept outside the class because the log sink below is a lambda that captures nothing and so
// cannot reach a LogLines object. One collector at a time is the rule: a new one empties the list.
std::vector<std::string> g_warnings;

/// Collects the log lines written while it lives.
class LogLines {
public:
    LogLines() {
        g_warnings.clear();
        // The level is ignored, so a test that expects no lines rules out log output of any level.
        // The earlier sink is kept and put back by the destructor, which also runs when a failed
        // ASSERT leaves the test early.
        previous_ = ql::Log::SetSink([](ql::Log::Level, std::string_view line) { g_warnings.emplace_back(line); });
    }
    ~LogLines() { ql::Log::SetSink(previous_); }
    const std::vector<std::string>& lines() const { return g_warnings; }

private:
    ql::Log::Sink previous_;
};

/// "key>button" or "key>axis*value".
std::string KeyText(const ql::InputBindings::Key& k) {
    // For an axis entry the button field holds the axis name, as in Left Shift>Horizontal*-1. The
    // value is cut to a whole number, which is enough for the -1 and 1 used here.
    std::string text = k.key + ">" + k.button;
    if (k.axis) text.append("*").append(std::to_string(static_cast<int>(k.axisValue)));
    return text;
}

/// The keys in order, "|", the pad buttons in order, "|", the pad axis.
std::string Describe(const ql::InputBindings& b) {
    // Keys are followed by a space and pad entries are preceded by one, so empty lists still leave
    // their separators: no bindings at all give "| | ".
    std::string s;
    for (const auto& k : b.keys) s += KeyText(k) + " ";
    s += "|";
    for (const auto& p : b.pad) s += " " + p.padButton + ">" + p.button;
    return s + " | " + b.padAxis;
}

// One entry in each list, small enough for a test to tell at once whether a list came from the
// settings or fell back to this.
ql::InputBindings Defaults() {
    ql::InputBindings b;
    b.keys = {{"J", "Attack"}};
    b.pad = {{"x", "Attack"}};
    b.padAxis = "Horizontal";
    return b;
}

}  // namespace

TEST(InputBindings, EachEntryBindsOrIsNamedInOneWarningAndSkipped) {
    struct Case {
        const char* list;
        const char* entry;
        const char* bound;    // what the list binds ("" nothing)
        const char* warning;  // part of the one warning line; nullptr: no warning
    };
    const Case cases[] = {
        {"keyBindings", R"({"key":"Q","button":"Attack"})", "Q>Attack", nullptr},
        {"keyBindings", R"({"key":"Left Shift","axis":"Horizontal","value":-1})", "Left Shift>Horizontal*-1", nullptr},
        {"keyBindings", R"({"key":"Nope","button":"Attack"})", "", "\"Nope\" is not a key name"},
        {"keyBindings", R"({"key":"Q"})", "", "no \"button\" or \"axis\""},
        {"keyBindings", R"({"button":"Attack"})", "", "no \"key\""},
        {"keyBindings", R"({"key":7,"button":"Attack"})", "", "no \"key\""},
        {"keyBindings", R"({"key":"A","axis":"Horizontal"})", "", "axis \"Horizontal\" needs a number \"value\""},
        {"keyBindings", R"({"key":"A","axis":"Horizontal","value":"left"})", "", "needs a number \"value\""},
        {"keyBindings", R"({"key":"A","button":"Jump","axis":"Horizontal","value":1})", "", "both a \"button\" and an \"axis\""},
        {"keyBindings", R"("J")", "", "not an object"},
        {"padBindings", R"({"pad":"leftshoulder","button":"Skill1"})", "leftshoulder>Skill1", nullptr},
        {"padBindings", R"({"pad":"z","button":"Jump"})", "", "\"z\" is not a gamepad button name"},
        {"padBindings", R"({"pad":"a"})", "", "no \"button\""},
        {"padBindings", R"({"button":"Jump"})", "", "no \"pad\""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.list) + " " + c.entry);
        LogLines log;
        // Wraps the entry as the sole element of its list, for example {"keyBindings":[...]}. The
        // other list is absent, so it must come back from the defaults with its one entry.
        const auto b = ql::InputBindings::Parse(std::string("{\"") + c.list + "\":[" + c.entry + "]}", Defaults());
        const bool keys = std::string(c.list) == "keyBindings";
        std::string bound;
        if (keys) {
            for (const auto& k : b.keys) bound += KeyText(k);
            EXPECT_EQ(b.pad.size(), 1u) << "the other list keeps its default";
        } else {
            for (const auto& p : b.pad) bound += p.padButton + ">" + p.button;
            EXPECT_EQ(b.keys.size(), 1u) << "the other list keeps its default";
        }
        // A list whose only entry is bad ends up empty. It does not fall back to the default
        // J>Attack, since the list itself was given.
        EXPECT_EQ(bound, c.bound);
        if (!c.warning) {
            EXPECT_TRUE(log.lines().empty()) << log.lines().front();
            continue;
        }
        // Stops here if the count is wrong, because the next line takes the first element.
        ASSERT_EQ(log.lines().size(), 1u);
        const std::string& line = log.lines()[0];
        // The warning has to give the entry's position as well as the list, counted from 0.
        EXPECT_NE(line.find(std::string(c.list) + "[0]"), std::string::npos) << line;
        EXPECT_NE(line.find(c.warning), std::string::npos) << line;
        EXPECT_NE(line.find("skipped"), std::string::npos) << line;
    }
}

TEST(InputBindings, GoodEntriesAroundABadOneKeepTheirOrderAndWholeListsFallBackOnlyWhenAbsentOrNotLists) {
    struct Case {
        const char* settings;
        const char* want;
        size_t warnings;
    };
    // An empty list or an empty axis name is a choice and is kept without a warning. A value of
    // the wrong type brings back the default and costs one line each, so the row with an object
    // and a number expects 2. Text that is not JSON gives the defaults silently.
    const Case cases[] = {
        {R"({"keyBindings":[{"key":"A","axis":"Horizontal","value":-1},{"key":"Nope","button":"X"},{"key":"K","button":"Jump"}]})",
         "A>Horizontal*-1 K>Jump | x>Attack | Horizontal", 1},
        {R"({"keyBindings":[],"padBindings":[],"padAxis":""})", "| | ", 0},
        {R"({"online":true})", "J>Attack | x>Attack | Horizontal", 0},
        {R"({"keyBindings":{"key":"Q","button":"Attack"},"padAxis":3})", "J>Attack | x>Attack | Horizontal", 2},
        {"not json {", "J>Attack | x>Attack | Horizontal", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.settings);
        LogLines log;
        EXPECT_EQ(Describe(ql::InputBindings::Parse(c.settings, Defaults())), c.want);
        EXPECT_EQ(log.lines().size(), c.warnings);
    }
}

TEST(InputBindings, TheShippedSettingsBindWhatTheGameDoesWithoutThem) {
    ql::Paths::SetResourcesDirectory(QUILLON_BUILD_ASSETS);
    LogLines log;
    const ql::InputBindings defaults = GameApp::DefaultBindings();
    // Without this check, two empty sets of bindings would compare as equal below and the test
    // would prove nothing.
    ASSERT_FALSE(defaults.keys.empty());
    // The fallback passed in is empty on purpose. A list missing from the shipped settings then
    // shows up as a difference instead of being filled in from the defaults.
    EXPECT_EQ(Describe(ql::InputBindings::FromSettings(ql::InputBindings{})), Describe(defaults));
    EXPECT_TRUE(log.lines().empty());
}
