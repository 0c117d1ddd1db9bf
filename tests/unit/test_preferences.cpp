/*
 * Checks how PreferenceStore carries values across a reset, and what it does with a file it cannot
 * read in whole or in part. The tests write through the store or put preferences.json straight
 * into dataDir, call Reset so that the next read comes from disk, then compare the values and the
 * files left behind. Warnings are counted through a log sink that is swapped in before the step
 * being checked and put back afterwards.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "EngineFixture.h"
#include "platform/core/Log.h"
#include "platform/files/PreferenceStore.h"

namespace {
// Shared by the tests, so each one clears it before the step whose warnings it counts.
std::vector<std::string> g_lines;
void Capture(ql::Log::Level, std::string_view line) { g_lines.emplace_back(line); }

// Counts names that begin with the prefix (find returns 0), whatever follows the hyphen;
// preferences.json.unreadable is therefore not counted.
int CountAside(const std::filesystem::path& dir) {
    int n = 0;
    for (auto& e : std::filesystem::directory_iterator(dir))
        n += e.path().filename().string().find("preferences.json.corrupt-") == 0;
    return n;
}
}  // namespace

using PreferenceTest = EngineTest;

TEST_F(PreferenceTest, ValuesSurviveARestart) {
    using ql::PreferenceStore;
    EXPECT_EQ(PreferenceStore::GetInt("ModePlay", 1), 1);
    // Reading with a default must not store that default.
    EXPECT_FALSE(PreferenceStore::HasKey("ModePlay"));
    PreferenceStore::SetInt("ModePlay", 2);
    PreferenceStore::SetString("DatePower", "2020-11-02 21:04:09");
    Frames(1);  // flushed at the end of the frame
    // Drops the values in memory; without this the checks below would pass even if nothing had
    // reached the disk.
    PreferenceStore::Reset();
    EXPECT_EQ(PreferenceStore::GetInt("ModePlay", 1), 2);
    EXPECT_EQ(PreferenceStore::GetString("DatePower"), "2020-11-02 21:04:09");
    EXPECT_EQ(PreferenceStore::GetInt("DatePower", 5), 5) << "a string key reads as the int default";
    EXPECT_FALSE(std::filesystem::exists(dataDir / "preferences.json.tmp"));
}

TEST_F(PreferenceTest, DamagedFileGivesDefaultsAndIsKeptAside) {
    using ql::PreferenceStore;
    // An object cut off in the middle, bytes that are not JSON, and valid JSON whose top level is
    // an array instead of an object.
    for (std::string content : {std::string("{\"ModePlay\": 2, \"Date"), std::string("\x01\x02garbage"), std::string("[1,2]")}) {
        SCOPED_TRACE(content);
        // Removes the file set aside in the previous round, since exactly one is expected per
        // round.
        std::filesystem::remove_all(dataDir);
        std::filesystem::create_directories(dataDir);
        std::ofstream(dataDir / "preferences.json") << content;
        g_lines.clear();
        auto previous = ql::Log::SetSink(Capture);
        PreferenceStore::Reset();
        EXPECT_EQ(PreferenceStore::GetInt("ModePlay", 1), 1);
        ql::Log::SetSink(previous);
        ASSERT_EQ(g_lines.size(), 1u);
        EXPECT_NE(g_lines[0].find("preferences.json"), std::string::npos) << g_lines[0];
        EXPECT_EQ(CountAside(dataDir), 1) << "the damaged file is renamed, not deleted";
        // The store must still be writable after the damage, with a new file under the old name.
        PreferenceStore::SetInt("ModePlay", 2);
        EXPECT_TRUE(PreferenceStore::Flush());
        PreferenceStore::Reset();
        EXPECT_EQ(PreferenceStore::GetInt("ModePlay", 1), 2);
    }
}

TEST_F(PreferenceTest, AValueOfAnotherKindIsLeftOutAndEveryReadableKeyKept) {
    using ql::PreferenceStore;
    // Top and Low are the limits of a 32-bit int and must load. Cut to 32 bits, Wrapped (2^32 + 7)
    // would read as 7, Under as 2147483647 and Huge as -1.
    const std::string original =
        "{\"ModePlay\": 2, \"DatePower\": \"2020-11-02 21:04:09\", \"Top\": 2147483647, \"Low\": -2147483648,"
        " \"Half\": 0.5, \"Flag\": true, \"Gone\": null, \"List\": [1], \"Wrapped\": 4294967303,"
        " \"Under\": -2147483649, \"Huge\": 18446744073709551615}";
    std::ofstream(dataDir / "preferences.json") << original;
    g_lines.clear();
    auto previous = ql::Log::SetSink(Capture);
    PreferenceStore::Reset();
    EXPECT_EQ(PreferenceStore::GetInt("ModePlay", 1), 2);
    EXPECT_EQ(PreferenceStore::GetString("DatePower"), "2020-11-02 21:04:09");
    EXPECT_EQ(PreferenceStore::GetInt("Top"), 2147483647);
    EXPECT_EQ(PreferenceStore::GetInt("Low"), -2147483647 - 1);
    for (const char* key : {"Half", "Flag", "Gone", "List", "Wrapped", "Under", "Huge"}) {
        EXPECT_FALSE(PreferenceStore::HasKey(key)) << key;
        // The default -5 differs from all three wrapped results, so none of them can pass for it.
        EXPECT_EQ(PreferenceStore::GetInt(key, -5), -5) << key << ": never a wrapped value";
    }
    ql::Log::SetSink(previous);
    ASSERT_EQ(g_lines.size(), 1u) << "one warning for the whole file: " << g_lines.front();
    EXPECT_NE(g_lines[0].find("Wrapped"), std::string::npos) << g_lines[0];
    EXPECT_EQ(CountAside(dataDir), 0) << "the file is not thrown out as damaged";
    std::ifstream kept(dataDir / "preferences.json.unreadable");
    EXPECT_EQ(std::string((std::istreambuf_iterator<char>(kept)), {}), original) << "what was left out is kept";

    // A save and a second load keep the readable keys and do not bring the left-out ones back.
    EXPECT_TRUE(PreferenceStore::Flush());
    PreferenceStore::Reset();
    EXPECT_EQ(PreferenceStore::GetInt("ModePlay", 1), 2);
    EXPECT_FALSE(PreferenceStore::HasKey("Half"));
}

TEST_F(PreferenceTest, TextThatIsNotUtf8IsSavedSafelyWithTheOtherPreferences) {
    using ql::PreferenceStore;
    PreferenceStore::SetInt("ModePlay", 2);
    // 0xFF never occurs in UTF-8, and 0xC3 needs a continuation byte that "c" is not. "cd" is a
    // separate literal because the hex escape would otherwise swallow both letters.
    PreferenceStore::SetString("Name", std::string("ab\xFF\xC3", 4) + "cd");
    auto previous = ql::Log::SetSink(Capture);
    g_lines.clear();
    EXPECT_TRUE(PreferenceStore::Flush());
    ql::Log::SetSink(previous);
    EXPECT_EQ(g_lines.size(), 1u);
    PreferenceStore::Reset();
    EXPECT_EQ(PreferenceStore::GetInt("ModePlay", 1), 2);
    // Each bad byte comes back as U+FFFD, which is EF BF BD in UTF-8; the letters around them are
    // unchanged.
    EXPECT_EQ(PreferenceStore::GetString("Name"), "ab\xEF\xBF\xBD\xEF\xBF\xBD" "cd");
}
