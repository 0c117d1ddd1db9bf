// The data directory as the player's machine may leave it: files the game cannot use, files a
// killed run left behind, and a folder the game cannot write to.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "EngineFixture.h"
#include "app/ScenarioRunner.h"
#include "app/ScenarioScript.h"
#include "TestFiles.h"
#include "content/ContentRegistry.h"
#include "data/DataRader.h"
#include "data/PlayerDb.h"
#include "data/SavedFileSweep.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/files/DataWriteReport.h"
#include "platform/files/PlayerNotices.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"

namespace fs = std::filesystem;

namespace {
// The list lives in a function-local static because the sink is a plain function without an object
// to hold it. It carries over from one test to the next, so SetUp has to empty it.
std::vector<std::pair<ql::Log::Level, std::string>>& Lines() {
    static std::vector<std::pair<ql::Log::Level, std::string>> lines;
    return lines;
}
// The text is copied into a string, since a view may not outlast the call that logs it.
void Capture(ql::Log::Level level, std::string_view line) { Lines().emplace_back(level, std::string(line)); }

// Gathers log lines through a sink so that tests can count how loudly a problem was reported.
// Notices, write reports and the damaged-file memory are static state, so they are reset around
// each test; otherwise a report already made in one test could silence the next.
class SavedFilesTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        RegisterContent();
        ql::PlayerNotices::Clear();
        ql::DataWriteReport::Reset();
        DataRader::ForgetDamagedFiles();
        Lines().clear();
        previous_ = ql::Log::SetSink(&Capture);
    }
    // The sink is put back first, so lines logged by the base teardown no longer reach Lines().
    void TearDown() override {
        ql::Log::SetSink(previous_);
        ql::PlayerNotices::Clear();
        ql::DataWriteReport::Reset();
        EngineTest::TearDown();
    }
    // Adds one for each Warning or Error line; other levels pass uncounted, so quieter logging
    // does not upset the tests.
    size_t LoudLines() const {
        size_t n = 0;
        for (const auto& [level, line] : Lines()) n += level == ql::Log::Level::Warning || level == ql::Log::Level::Error;
        return n;
    }
    // A failed ASSERT here returns from Tap only, and the calling test runs on.
    void Tap(const std::string& name) {
        ql::GameObject* g = engine->Find(name);
        ASSERT_NE(g, nullptr) << name;
        ASSERT_TRUE(g->activeInHierarchy()) << name;
        auto* b = g->GetComponent<ql::Button>();
        ASSERT_NE(b, nullptr) << name;
        b->OnPointerDown({});
        b->OnPointerUp({}, true);
    }
    // The sink that was in place before SetUp, handed back in TearDown.
    ql::Log::Sink previous_ = nullptr;
};
}  // namespace

TEST_F(SavedFilesTest, AtStartLeftoversGoAndTheTitleTellsOnceWhichProgressStartsOverAndWhereTheOldFileIs) {
    const fs::path profile = DataRader::SavedFilePath(DataRader::RecordName("PlayerDb"));
    WriteBytes(profile, "not a record\n");
    WriteBytes(dataDir / "com.Tavro.Quillon.SkillDbs.xml.tmp", "half a save");
    WriteBytes(dataDir / "preferences.json.tmp", "{\"half\":");
    // Ends in .tmp like the leftovers but has a foreign name, so the sweep must leave it.
    WriteBytes(dataDir / "notes.tmp", "not the game's");

    // The two are the .tmp files of the game; the damaged profile is moved aside without being
    // counted.
    EXPECT_EQ(SavedFileSweep::Run(), 2);
    EXPECT_FALSE(fs::exists(dataDir / "com.Tavro.Quillon.SkillDbs.xml.tmp"));
    EXPECT_FALSE(fs::exists(dataDir / "preferences.json.tmp"));
    EXPECT_TRUE(fs::exists(dataDir / "notes.tmp"));
    EXPECT_FALSE(fs::exists(profile)) << "kept aside at once";
    std::vector<fs::path> aside;
    for (const auto& e : fs::directory_iterator(dataDir))
        if (e.path().filename().string().starts_with(profile.filename().string() + ".corrupt-")) aside.push_back(e.path());
    // Stops the test here if the count is wrong, because aside[0] is read below.
    ASSERT_EQ(aside.size(), 1u);
    EXPECT_EQ(ReadBytes(aside[0]), "not a record\n");
    // One loud line for the whole sweep: the damaged profile is worth a warning, the removed
    // leftovers are not.
    EXPECT_EQ(LoudLines(), 1u);

    engine->LoadScene("StartGame");
    Frames(2);
    ql::GameObject* panel = engine->Find("SaveNoticePanel");
    ASSERT_NE(panel, nullptr);
    EXPECT_TRUE(panel->activeInHierarchy());
    const std::string text = engine->Find("SaveNoticeMessage")->GetComponent<ql::Text>()->text;
    EXPECT_NE(text.find("your profile"), std::string::npos) << text;
    EXPECT_NE(text.find("starts over"), std::string::npos) << text;
    EXPECT_NE(text.find(aside[0].string()), std::string::npos) << text;
    Tap("btnSaveNoticeOk");
    Frames(3);
    EXPECT_EQ(engine->Find("SaveNoticePanel"), nullptr) << "hidden";

    // Told once: the title opened again has nothing to say, and the profile now loads.
    engine->LoadScene("StartGame");
    Frames(2);
    EXPECT_EQ(engine->Find("SaveNoticePanel"), nullptr) << "hidden";
    // Find gives null for the hidden panel, so this shows that the notice object itself is in the
    // scene and the null above does not come from a missing one.
    ASSERT_NE(engine->Find("SaveNotice"), nullptr);
    EXPECT_GE(DataRader::Load<PlayerDb>(DataRader::RecordName("PlayerDb")).MC, 1);
    EXPECT_EQ(LoudLines(), 1u);
}

TEST_F(SavedFilesTest, AFolderThatCannotBeWrittenIsReportedOnceHoweverOftenTheGameSaves) {
    // A data directory below a plain file can never be made or written, whoever runs the test.
    WriteBytes(dataDir / "blocker", "a file, not a folder");
    ql::Paths::SetDataDirectory(dataDir / "blocker" / "data");
    ql::PreferenceStore::Reset();
    Lines().clear();
    PlayerDb p;
    p.MC = 1;
    // Two failing saves a round make 600 failures, which must end in a single loud line and a
    // single notice. Coin changes each round, so the record is never the same twice.
    for (int frame = 0; frame < 300; ++frame) {
        p.Coin = frame;
        EXPECT_FALSE(DataRader::Save(DataRader::RecordName("PlayerDb"), p));
        ql::PreferenceStore::SetInt("CountMonsterDie", frame);
        EXPECT_FALSE(ql::PreferenceStore::Flush());
    }
    EXPECT_EQ(LoudLines(), 1u);
    const auto notices = ql::PlayerNotices::Take();
    ASSERT_EQ(notices.size(), 1u);
    EXPECT_NE(notices[0].find("cannot be saved"), std::string::npos) << notices[0];

    // Writable again: saving works, and a later failure is reported again.
    ql::Paths::SetDataDirectory(dataDir);
    ql::PreferenceStore::Reset();
    // The successful save is what arms the report again; without it the failure below would count
    // as already told.
    EXPECT_TRUE(DataRader::Save(DataRader::RecordName("PlayerDb"), p));
    ql::Paths::SetDataDirectory(dataDir / "blocker" / "data");
    Lines().clear();
    EXPECT_FALSE(DataRader::Save(DataRader::RecordName("PlayerDb"), p));
    size_t reported = 0;
    // Picks lines by their opening words and not by level, so other lines do not count.
    for (const auto& [level, line] : Lines()) reported += line.starts_with("progress cannot be saved");
    EXPECT_EQ(reported, 1u);
}

TEST_F(SavedFilesTest, ScriptsHearWhenAPreferenceCouldNotBeWritten) {
    ScenarioRunner runner(*engine, ScenarioRunner::Host{});
    ScenarioScript::Command set;
    set.name = "set-pref";
    set.args = {"ModePlay", "2"};
    std::string reason;
    // Succeeds in a writable folder first, which proves the command valid and leaves the folder as
    // the reason for the failures below.
    EXPECT_TRUE(runner.Execute(set, reason)) << reason;

    WriteBytes(dataDir / "blocker", "a file, not a folder");
    ql::Paths::SetDataDirectory(dataDir / "blocker" / "data");
    ql::PreferenceStore::Reset();
    // One value is a number and one is text, so both kinds must report the failed write.
    for (const auto& args : {std::vector<std::string>{"ModePlay", "2"}, std::vector<std::string>{"DatePower", "soon"}}) {
        set.args = args;
        // Emptied so that the second round cannot pass on the message of the first.
        reason.clear();
        EXPECT_FALSE(runner.Execute(set, reason)) << args[0];
        EXPECT_NE(reason.find("could not be written"), std::string::npos) << reason;
    }
}
