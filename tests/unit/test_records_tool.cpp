// Field paths for scripts (RecordRegistry) and the record tool (quillon-records).
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>

#include <unistd.h>

#include "data/CampaingDbs.h"
#include "data/DataRader.h"
#include "data/RecordRegistry.h"
#include "data/RecordTool.h"
#include "platform/core/Log.h"
#include "platform/files/Paths.h"
#include "platform/files/Settings.h"
#include "TestFiles.h"

namespace fs = std::filesystem;

namespace {
const fs::path kFixtures = fs::path(QUILLON_TEST_FIXTURES) / "records";
// The sources are found by going up two levels from the fixture directory: with fixtures in
// X/tests/fixtures they are read from X/assets/records. Moving the fixtures to another depth
// breaks this path.
const fs::path kSources = fs::path(QUILLON_TEST_FIXTURES).parent_path().parent_path() / "assets" / "records";
// One key serves the settings file, the settings override and the direct EncryptWithKey calls, so
// that files a test encrypts itself can be read back by both the store and the tool.
const std::string kTestKey = "12345678901234567890123456789012";

// Drops the messages that the deliberately failing loads would log; SetUp installs it and TearDown
// puts the earlier sink back.
void Quiet(ql::Log::Level, std::string_view) {}

int LineOf(const std::string& text, const std::string& marker) {
    const size_t at = text.find(marker);
    return at == std::string::npos ? 0 : 1 + static_cast<int>(std::count(text.begin(), text.begin() + at, '\n'));
}

// Gives each test a temporary root with its own data and resources directories. Paths, Settings
// and the log sink are process-wide, so whatever SetUp redirects has to be put back in TearDown or
// later tests would run against a deleted directory.
class RecordToolTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The random number together with the process id keeps test processes that run side by
        // side out of each other's files.
        root_ = fs::temp_directory_path() /
                ("quillon-tool-" + std::to_string(std::random_device{}()) + "-" + std::to_string(::getpid()));
        fs::create_directories(root_ / "data");
        fs::create_directories(root_ / "res" / "records");
        // The settings file has to exist and the resources directory has to point at it before
        // Settings::Reload runs below.
        WriteBytes(root_ / "res" / "settings.json", nlohmann::json{{"recordKey", kTestKey}}.dump());
        ql::Paths::SetDataDirectory(root_ / "data");
        ql::Paths::SetResourcesDirectory(root_ / "res");
        ql::Settings::Reload();
        // Override takes JSON text, so the key goes through dump(), which adds the quotes a JSON
        // string needs.
        ql::Settings::Override("recordKey", nlohmann::json(kTestKey).dump());
        // DataRader's state outlives the fixture object; clearing it stops one test's damaged
        // files from affecting how the next one loads.
        DataRader::ForgetDamagedFiles();
        previousSink_ = ql::Log::SetSink(&Quiet);
    }
    void TearDown() override {
        ql::Log::SetSink(previousSink_);
        const fs::path assets = QUILLON_BUILD_ASSETS;
        ql::Paths::SetResourcesDirectory(assets);
        ql::Settings::Reload();
        // The test key was set as an override, so the key from the build assets is put in its
        // place the same way. Parsing runs with exceptions turned off: a missing or malformed file
        // gives a value that is no object, and the override is then skipped.
        std::ifstream settings(assets / "settings.json");
        auto doc = nlohmann::json::parse(settings, nullptr, false);
        if (doc.is_object() && doc.contains("recordKey")) ql::Settings::Override("recordKey", doc["recordKey"].dump());
        // The error_code overload keeps a failed removal from throwing out of TearDown.
        std::error_code ec;
        fs::remove_all(root_, ec);
    }

    // Runs the tool in process and returns its exit code: the tests expect 0 for success, 1 for a
    // problem with a file or record and 2 for a wrong command line. Both streams are emptied
    // first, so a test must look at out_ and err_ before its next call.
    int Tool(std::vector<std::string> args) {
        out_.str({});
        err_.str({});
        return RecordTool::Run(args, out_, err_);
    }
    // The game's record sources, copied so that a test may break one.
    fs::path CopySources() {
        const fs::path src = root_ / "src";
        fs::create_directories(src);
        // copy_file without options throws when the target exists, so a test that copies the
        // sources repeatedly has to remove the src directory in between.
        for (const auto& e : fs::directory_iterator(kSources))
            if (e.path().extension() == ".xml") fs::copy_file(e.path(), src / e.path().filename());
        return src;
    }

    fs::path root_;
    std::ostringstream out_, err_;
    ql::Log::Sink previousSink_ = nullptr;
};
}  // namespace

TEST_F(RecordToolTest, RegistryReadsAndWritesFieldPathsThroughTheStore) {
    // The fixture record is encrypted into the shipped directory and the data directory starts
    // empty, so the first reads come from the shipped copy. The first successful Set is what
    // creates the saved file, which carries an .xml suffix that the shipped name lacks.
    const CampaingDbs campaign = rec::FromXml<CampaingDbs>(ReadBytes(kFixtures / "CampaingDbs.xml"));
    WriteBytes(root_ / "res" / "records" / "com.Tavro.Quillon.CampaingDbs",
               *DataRader::EncryptWithKey(rec::ToXml(campaign), kTestKey) + "\n");
    const fs::path saved = root_ / "data" / "com.Tavro.Quillon.CampaingDbs.xml";

    // Each row must fail. A row without a set text goes through Get, the others through Set, and
    // the error has to contain the given fragment.
    const struct {
        const char* cls;
        const char* path;
        const char* set;  // nullptr: read
        const char* error;
    } failures[] = {
        {"Nope", "X", nullptr, "no record class \"Nope\""},
        {"MCDbs", "MC", nullptr, "com.Tavro.Quillon.MCDbs"},  // no shipped copy: the load error names it
        {"CampaingDbs", "CampaingDbList[5].TimeEnd", nullptr, "CampaingDbList[5] is out of range: the list has 1 items"},
        {"CampaingDbs", "CampaingDbList[0]", nullptr, "is a record"},
        {"CampaingDbs", "CampaingDbList.TimeEnd", nullptr, "is a list: give an index"},
        {"CampaingDbs", "CampaingDbList[0].Bogus", nullptr, "no field \"Bogus\" in CampaingDb"},
        {"CampaingDbs", "CampaingDbList[0].TimeEnd.X", nullptr, "is a value"},
        {"CampaingDbs", "CampaingDbList[x].TimeEnd", nullptr, "is not an index"},
        {"CampaingDbs", "CampaingDbList[0].TimeEnd", "soon", "\"soon\" is not a valid value"},
        {"CampaingDbs", "CampaingDbList", "-1", "only a length"},
        {"CampaingDbs", "CampaingDbList", "2000000000", "a list of at most 10000 items"},
        {"CampaingDbs", "CampaingDbList[0].PhaseList", "10001", "a list of at most 10000 items"},
    };
    for (const auto& f : failures) {
        SCOPED_TRACE(f.path);
        std::string value, error;
        const bool ok = f.set ? RecordRegistry::Set(f.cls, f.path, f.set, error)
                              : RecordRegistry::Get(f.cls, f.path, value, error);
        EXPECT_FALSE(ok);
        EXPECT_NE(error.find(f.error), std::string::npos) << error;
    }
    EXPECT_FALSE(fs::exists(saved));  // failed writes save nothing

    // The rows build on each other and must keep their order. Writing a number to a list path sets
    // the list's length: row four grows TurnList from 0 to 2, and only then does TurnList[1].Delay
    // in row five exist, with its starting value 0.
    const struct {
        const char* path;
        const char* before;
        const char* set;
        const char* after;
    } fields[] = {
        {"CampaingDbList[0].PhaseList[1].EndLockMap", "3280", "4000", "4000"},
        {"CampaingDbList[0].PhaseList[0].TurnList[0].Ystay", "2.5", "1e-5", "1E-05"},
        {"CampaingDbList[0].NameCampaing", "", "Tom & Jerry", "Tom & Jerry"},
        {"CampaingDbList[0].PhaseList[1].TurnList", "0", "2", "2"},
        {"CampaingDbList[0].PhaseList[1].TurnList[1].Delay", "0", "70", "70"},
    };
    for (const auto& f : fields) {
        SCOPED_TRACE(f.path);
        std::string value, error;
        // A failed step ends the test here, since later rows depend on what earlier ones wrote.
        ASSERT_TRUE(RecordRegistry::Get("CampaingDbs", f.path, value, error)) << error;
        EXPECT_EQ(value, f.before);
        ASSERT_TRUE(RecordRegistry::Set("CampaingDbs", f.path, f.set, error)) << error;
        // Reading the field again shows the stored value in its own text form rather than the text
        // passed in: 1e-5 comes back as 1E-05.
        ASSERT_TRUE(RecordRegistry::Get("CampaingDbs", f.path, value, error)) << error;
        EXPECT_EQ(value, f.after);
    }
    EXPECT_TRUE(fs::exists(saved));
}

TEST_F(RecordToolTest, BuildsShippedCopiesThatCheckDecryptAndResave) {
    const fs::path src = CopySources();
    // The copies are built into the fixture's own resources directory, which makes them the
    // shipped copies that the last check of this test falls back on.
    const fs::path out = root_ / "res" / "records";
    ASSERT_EQ(Tool({"build-resources", src.string(), out.string()}), 0) << out_.str() << err_.str();
    ASSERT_EQ(Tool({"check", out.string()}), 0) << out_.str();
    EXPECT_NE(out_.str().find("ok " + (out / "com.Tavro.Quillon.CampaingDbs").string()), std::string::npos);

    const fs::path shipped = out / "com.Tavro.Quillon.MonsterDbs";
    ASSERT_EQ(Tool({"decrypt", shipped.string()}), 0) << err_.str();
    // The decrypted text is compared with the parsed source written out again, not with the source
    // file's bytes, so layout and comments in the source do not matter. The extra line end is the
    // one decrypt prints after the record.
    const auto sourceRecord = RecordRegistry::Parse("MonsterDbs", ReadBytes(src / "MonsterDbs.xml"), "source");
    EXPECT_EQ(out_.str(), sourceRecord->ToXml() + "\n");

    const fs::path resaved = root_ / "resaved";
    ASSERT_EQ(Tool({"resave", "MonsterDbs", shipped.string(), resaved.string()}), 0) << err_.str();
    // Equal bytes also require encryption to be repeatable: the same record under the same key has
    // to give the same text.
    EXPECT_EQ(ReadBytes(resaved), ReadBytes(shipped));

    const fs::path plain = root_ / "plain.xml";
    const fs::path encrypted = root_ / "encrypted";
    WriteBytes(plain, "<Notifys><NotifyDbList /></Notifys>");
    ASSERT_EQ(Tool({"encrypt", plain.string(), encrypted.string()}), 0) << err_.str();
    ASSERT_EQ(Tool({"decrypt", encrypted.string()}), 0);
    EXPECT_EQ(out_.str(), "<Notifys><NotifyDbList /></Notifys>\n");

    // A saved file is checked against its neighbours, else against the shipped copies.
    const fs::path savedFile = root_ / "data" / "com.Tavro.Quillon.SaveMaps.xml";
    // A shipped copy can be used as a saved file unchanged; just the name differs, by its .xml
    // suffix.
    fs::copy_file(out / "com.Tavro.Quillon.SaveMaps", savedFile);
    EXPECT_EQ(Tool({"check", savedFile.string()}), 0) << out_.str();
    // No other record lies beside this file, so a check that did not turn to the shipped copies
    // would have references it could not follow and would report them as skipped.
    EXPECT_EQ(out_.str().find("skipped"), std::string::npos) << out_.str();
}

TEST_F(RecordToolTest, ProblemsNameTheFileTheLineAndTheField) {
    // Each row breaks one source by replacing the first occurrence of a text. The marker can
    // differ from the edit where the problem belongs to a whole list: a Rate lowered to 0.5 is
    // reported at <ATKList>, and a message renamed from Id 7 to 70 at <NotifyDbList>, because the
    // missing entry has no line of its own.
    const struct {
        const char* file;
        const char* from;
        const char* to;
        const char* marker;  // the reported line is the one holding it
        const char* where;   // ": field PATH"
        const char* message;
    } cases[] = {
        {"MonsterDbs.xml", "<Rate>1</Rate>", "<Rate>0.5</Rate>", "<ATKList>", "MonsterDbList[0].ATKList",
         "attack rates do not always pick an attack"},
        {"MonsterDbs.xml", "<IdItem>1</IdItem>", "<IdItem>404</IdItem>", "<IdItem>404<", "MonsterDbList[0].Droplist[0].IdItem",
         "404 is not an item of ItemDbs"},
        {"CampaingDbs.xml", "<IdMonster>2</IdMonster>", "<IdMonster>99</IdMonster>", "<IdMonster>99<",
         "CampaingDbList[0].PhaseList[0].TurnList[0].IdMonster", "99 is not a monster of MonsterDbs"},
        {"SkillDbs.xml", "<IdSkill>3</IdSkill>", "<IdSkill>30</IdSkill>", "<IdSkill>30<", "SkillList[2].IdSkill",
         "is 30, expected 3"},
        {"PlayerDb.xml", "<Coin>0</Coin>", "<Coin>zero</Coin>", "<Coin>zero", "Coin", "\"zero\" is not a 32-bit integer"},
        {"RewardDbs.xml", "<IdItem>9</IdItem>", "<IdItem>11</IdItem>", "<IdItem>11<", "RewardDbList[3].IdItem",
         "a reward pays only"},
        {"Notifys.xml", "<Id>7</Id>", "<Id>70</Id>", "<NotifyDbList>", "NotifyDbList", "has no message with Id 7"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.file) + ": " + c.to);
        std::error_code ec;
        fs::remove_all(root_ / "src", ec);
        const fs::path src = CopySources();
        std::string text = ReadBytes(src / c.file);
        // The field paths in the table describe the first match in the file, so adding an earlier
        // entry with the same text to a source changes which path is right.
        const size_t at = text.find(c.from);
        ASSERT_NE(at, std::string::npos);
        text.replace(at, std::string_view(c.from).size(), c.to);
        WriteBytes(src / c.file, text);
        // This directory is shared by all rows and not emptied between them, so a record built by
        // mistake in one row is still there for the check at the end of the loop.
        const fs::path out = root_ / "built";
        EXPECT_EQ(Tool({"build-resources", src.string(), out.string()}), 1);
        // The line is looked up in the changed text. The result has the form FILE:LINE: field
        // PATH: and its parts are compared as one string.
        const std::string expected = (src / c.file).string() + ":" + std::to_string(LineOf(text, c.marker)) +
                                     ": field " + c.where + ": ";
        const std::string report = out_.str();
        const size_t line = report.find(expected);
        ASSERT_NE(line, std::string::npos) << report;
        // The search starts at the matched location, so the same message reported earlier for
        // another field does not count.
        EXPECT_NE(report.find(c.message, line), std::string::npos) << report;
        EXPECT_FALSE(fs::exists(out / "com.Tavro.Quillon.PlayerDb"));  // nothing is built from broken sources
    }
}

TEST_F(RecordToolTest, BadUsageAndUnreadableFilesFail) {
    WriteBytes(root_ / "garbage", "not base64 at all!\n");
    WriteBytes(root_ / "foo.xml", "<foo/>");
    // This name belongs to a record class, so check gets as far as decoding the content; foo.xml
    // above is turned away by its name.
    WriteBytes(root_ / "com.Tavro.Quillon.PlayerDb", "not base64 at all!\n");
    const struct {
        std::vector<std::string> args;
        int code;
        const char* message;
    } cases[] = {
        {{}, 2, "usage"},
        {{"frobnicate"}, 2, "unknown command"},
        {{"decrypt"}, 2, "decrypt takes one FILE"},
        {{"--key", "123", "check", "x"}, 2, "--key needs 32 decimal digits"},
        {{"decrypt", (root_ / "garbage").string()}, 1, "cannot be decoded and decrypted"},
        {{"check", (root_ / "nowhere").string()}, 1, "no such file or directory"},
        {{"check", (root_ / "foo.xml").string()}, 1, "names no record class"},
        {{"check", (root_ / "com.Tavro.Quillon.PlayerDb").string()}, 1, "cannot be decoded and decrypted"},
        {{"--key", "00000000000000000000000000000000", "decrypt", (kFixtures / "com.Tavro.Quillon.PlayerDb.xml").string()},
         1, "cannot be decoded and decrypted"},
        {{"resave", "Bogus", "a", "b"}, 1, "no record class"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.message);
        EXPECT_EQ(Tool(c.args), c.code);
        // Usage errors and file problems may arrive on different streams, so both are searched
        // together.
        EXPECT_NE((out_.str() + err_.str()).find(c.message), std::string::npos) << out_.str() << err_.str();
    }
    // The rows with --key can leave another key in the process-wide settings, so the test key is
    // set again.
    ql::Settings::Override("recordKey", nlohmann::json(kTestKey).dump());
}

TEST_F(RecordToolTest, CheckJudgesTheGamesOwnFilesAsTheGameLoadsThem) {
    // A data directory holding the profile as plain XML: the game refuses it, so does check.
    const std::string xml = ReadBytes(kSources / "PlayerDb.xml");
    const fs::path data = root_ / "data";
    const fs::path saved = data / "com.Tavro.Quillon.PlayerDb.xml";
    WriteBytes(saved, xml);
    EXPECT_EQ(Tool({"check", data.string()}), 1);
    EXPECT_NE(out_.str().find(saved.string() + ": is plain XML"), std::string::npos) << out_.str();
    // Here the junk stands outside the encrypted text and spoils the Base64. Two lines further on
    // it is encrypted along with the record, and then the loader skips ahead to the first "<".
    WriteBytes(saved, "junk before the record " + *DataRader::EncryptWithKey("  " + xml, kTestKey) + "\n");
    EXPECT_EQ(Tool({"check", data.string()}), 1) << "the Base64 text itself must be whole";
    WriteBytes(saved, *DataRader::EncryptWithKey("junk " + xml, kTestKey) + "\n");
    EXPECT_EQ(Tool({"check", data.string()}), 0) << out_.str() << "(a saved file's text before \"<\" is dropped)";
    const fs::path shipped = root_ / "shipped" / "com.Tavro.Quillon.PlayerDb";
    WriteBytes(shipped, xml);
    EXPECT_EQ(Tool({"check", shipped.parent_path().string()}), 1) << "a shipped copy is encrypted too";
    // A value the game cannot use is refused as in the game.
    std::string bad = xml;
    // Five characters are replaced, the four of the tag and the first digit after it, so a
    // one-digit value such as 1 becomes 9 and the closing tag stays intact.
    bad.replace(bad.find("<MC>"), 5, "<MC>9");
    // The bad record is encrypted properly, so the refusal can come only from its value and not
    // from its form.
    WriteBytes(saved, *DataRader::EncryptWithKey(bad, kTestKey) + "\n");
    EXPECT_EQ(Tool({"check", data.string()}), 1) << out_.str();
    // Sources may stay plain.
    const fs::path source = root_ / "sources" / "PlayerDb.xml";
    WriteBytes(source, xml);
    EXPECT_EQ(Tool({"check", source.string()}), 0) << out_.str();
}
