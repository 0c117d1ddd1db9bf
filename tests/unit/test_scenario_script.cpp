/*
 * Checks that scenario scripts are parsed and validated as a whole before a command could run. Bad
 * scripts must fail with the line number and leave no commands, while good ones are checked for
 * how their words are split into arguments. Comparison texts are taken apart by ParseComparison,
 * and its operator and number then go to Compare. The last test walks the command table and holds
 * each entry against the help text and against the parser, so a new command is covered as soon as
 * it is in the table.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <string_view>

#include "app/Options.h"
#include "app/ScenarioCommand.h"
#include "app/ScenarioScript.h"

TEST(ScenarioScriptTest, MalformedLinesFailWithLineNumberBeforeAnythingRuns) {
    struct Case {
        const char* source;
        const char* error;  // expected start of the message
    };
    const Case cases[] = {
        {"wait 1\nfly away\n", "line 2: unknown command \"fly\""},
        {"# comment\n\ntap\n", "line 3: tap needs 1 argument"},
        {"wait soon\n", "line 1: wait needs a number"},
        {"frames -3\n", "line 1: frames needs a non-negative integer"},
        {"expect-pos tag:Player w 3\n", "line 1: expect-pos needs x, y or z"},
        {"set-level -1\n", "line 1: set-level needs a level number from 0"},
        {"set-level 3 hard\n", "line 1: set-level takes \"trial\""},
        {"expect-fill ISkill1 full\n", "line 1: expect-fill needs a number"},
        {"expect-tag Enemy many\n", "line 1: expect-tag needs a count"},
        {"clock \"2026-13-01 10:00:00\"\n", "line 1: clock needs"},
        {"tap \"Canvas/Play\n", "line 1: unterminated quote"},
        {"press Jump Attack\n", "line 1: press takes 1 argument"},
        {"wait 1e9\n", "line 1: wait needs a number of seconds from 0 to 3600"},
        {"wait inf\n", "line 1: wait needs a finite number"},
        {"wait 1e300\n", "line 1: wait needs a number of seconds from 0 to 3600"},
        {"wait nan\n", "line 1: wait needs a finite number"},
        {"wait -inf\n", "line 1: wait needs a non-negative number"},
        {"frames 99999999999999999999\n", "line 1: frames needs a non-negative integer"},
        {"frames 216001\n", "line 1: frames needs at most 216000 frames"},
        {"wait-scene Game inf\n", "line 1: wait-scene needs a finite number"},
        {"wait-scene Game 1e9\n", "line 1: wait-scene needs a time limit in seconds from 0 to 3600"},
        {"advance-clock inf\n", "line 1: advance-clock needs a finite number"},
        {"advance-clock 1e300\n", "line 1: advance-clock needs a number of seconds"},
        {"axis nan\n", "line 1: axis needs a finite number"},
        {"clock \"2020-01-01 -1:-1:-1\"\n", "line 1: clock needs"},
        {"clock \"2020-02-31 10:00:00\"\n", "line 1: clock needs"},
    };
    for (const Case& c : cases) {
        ScenarioScript s;
        std::string error;
        EXPECT_FALSE(s.Parse(c.source, error)) << c.source;
        // rfind from position 0 matches only at the start, so a message may go on after the
        // expected words.
        EXPECT_EQ(error.rfind(c.error, 0), 0u) << "got: " << error;
        EXPECT_TRUE(s.commands().empty()) << "nothing is kept from a bad script";
    }
}

TEST(ScenarioScriptTest, RestOfLineArgumentsAndComparisons) {
    ScenarioScript s;
    std::string error;
    // The last argument of expect-text takes the rest of the line, so "Hello brave hero" is one
    // argument without quotes; quotes are needed only to keep outer spaces. The clock's date and
    // time likewise arrive as one argument.
    ASSERT_TRUE(s.Parse("expect-text Canvas/Title Hello brave hero\nexpect-record PlayerDb Coin >=150\n"
                        "clock 2026-01-05 10:00:00\nexpect-text T \"  spaced  \"\n",
                        error))
        << error;
    ASSERT_EQ(s.commands().size(), 4u);
    EXPECT_EQ(s.commands()[0].args[1], "Hello brave hero");
    EXPECT_EQ(s.commands()[1].args[2], ">=150");
    EXPECT_EQ(s.commands()[2].args[0], "2026-01-05 10:00:00");
    EXPECT_EQ(s.commands()[3].args[1], "  spaced  ");

    struct Cmp {
        const char* expectation;
        double actual;
        bool pass;
    };
    // A bare number means equality, as with "7", and the minus in "-1" belongs to the number.
    // "<=2" against 2.5 fails, as does ">3" against 3, which keeps the strict and inclusive forms
    // apart.
    for (Cmp c : {Cmp{">=3", 3, true}, Cmp{">3", 3, false}, Cmp{"<0.5", 0.49, true}, Cmp{"!=0", 0, false}, Cmp{"7", 7, true},
                  Cmp{"-1", -1, true}, Cmp{"<=2", 2.5, false}}) {
        std::string op;
        double v;
        ASSERT_TRUE(ScenarioScript::ParseComparison(c.expectation, op, v)) << c.expectation;
        EXPECT_EQ(ScenarioScript::Compare(c.actual, op, v), c.pass) << c.expectation << " vs " << c.actual;
    }
    std::string op;
    double v;
    // A good operator is not enough: the rest must be a number.
    EXPECT_FALSE(ScenarioScript::ParseComparison(">=abc", op, v));
}

TEST(ScenarioScriptTest, EveryCommandOfTheTableIsInTheHelpAndReadWithTheArgumentsItsShapeShows) {
    const std::string help = Options::Usage();
    std::set<std::string_view> names;
    for (const ScenarioCommand& c : ScenarioCommand::All()) {
        const std::string name(c.name);
        SCOPED_TRACE(name + " " + std::string(c.shape));
        EXPECT_TRUE(names.insert(c.name).second) << "a second entry of a name is never reached";
        EXPECT_NE(c.run, nullptr);
        EXPECT_NE(help.find("\n  " + name + " " + std::string(c.shape) + " "), std::string::npos);
        // The shape reads as the help shows it: "[WORD]"s only at the end, "WORD..." only last.
        const int min = c.MinArgs(), max = c.MaxArgs();
        // With at least one required argument, the bare name is always a line with too few.
        ASSERT_GE(min, 1);
        if (max >= 0) {
            ASSERT_GE(max, min);
            EXPECT_EQ(std::count(c.shape.begin(), c.shape.end(), ' ') + 1, max);
        }
        // A negative max means no upper limit, and then the dots must be the last three characters
        // of the shape; with a limit they must not appear.
        EXPECT_EQ(c.shape.find("..."), max < 0 ? c.shape.size() - 3 : std::string_view::npos);
        if (const size_t optional = c.shape.find('['); optional != std::string_view::npos) {
            // The spaces before the first bracket equal the required words: a shape "A B [C]" has
            // two, so min is 2 and max is 3.
            EXPECT_EQ(std::count(c.shape.begin(), c.shape.begin() + optional, ' '), min);
        }

        std::string line = name;
        // Adds min - 1 arguments, one short of enough.
        for (int i = 1; i < min; ++i) line += " 1";
        ScenarioScript s;
        std::string error;
        EXPECT_FALSE(s.Parse(line, error));
        EXPECT_EQ(error.rfind("line 1: " + name + " needs " + std::to_string(min) + " argument(s)", 0), 0u) << error;
        if (max >= 0) {
            // Continues the same line up to max + 1 arguments: with min 1 and max 2 it starts with
            // none and adds three. Commands without an upper limit skip this, as no count is too
            // many.
            for (int i = min - 1; i <= max; ++i) line += " 1";
            EXPECT_FALSE(s.Parse(line, error));
            EXPECT_EQ(error.rfind("line 1: " + name + " takes " + std::to_string(max) + " argument(s)", 0), 0u) << error;
        }
    }
}
