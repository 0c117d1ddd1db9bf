#include <gtest/gtest.h>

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
        {"expect-pos tag:Player z 3\n", "line 1: expect-pos needs x or y"},
        {"expect-tag Enemy many\n", "line 1: expect-tag needs a count"},
        {"clock \"2026-13-01 10:00:00\"\n", "line 1: clock needs"},
        {"tap \"Canvas/Play\n", "line 1: unterminated quote"},
        {"press Jump Attack\n", "line 1: press takes 1 argument"},
    };
    for (const Case& c : cases) {
        ScenarioScript s;
        std::string error;
        EXPECT_FALSE(s.Parse(c.source, error)) << c.source;
        EXPECT_EQ(error.rfind(c.error, 0), 0u) << "got: " << error;
        EXPECT_TRUE(s.commands().empty()) << "nothing is kept from a bad script";
    }
}

TEST(ScenarioScriptTest, RestOfLineArgumentsAndComparisons) {
    ScenarioScript s;
    std::string error;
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
    for (Cmp c : {Cmp{">=3", 3, true}, Cmp{">3", 3, false}, Cmp{"<0.5", 0.49, true}, Cmp{"!=0", 0, false}, Cmp{"7", 7, true},
                  Cmp{"-1", -1, true}, Cmp{"<=2", 2.5, false}}) {
        std::string op;
        double v;
        ASSERT_TRUE(ScenarioScript::ParseComparison(c.expectation, op, v)) << c.expectation;
        EXPECT_EQ(ScenarioScript::Compare(c.actual, op, v), c.pass) << c.expectation << " vs " << c.actual;
    }
    std::string op;
    double v;
    EXPECT_FALSE(ScenarioScript::ParseComparison(">=abc", op, v));
}
