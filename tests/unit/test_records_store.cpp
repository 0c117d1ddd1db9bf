// The record store: saving and loading every record class, files of the original platform,
// damaged files, shipped copies, the cipher and the holders.
#include <gtest/gtest.h>

#include "ScopedTimeZone.h"

#include <nlohmann/json.hpp>

#include <cmath>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <limits>
#include <optional>
#include <random>
#include <sstream>
#include <tuple>

#include <unistd.h>

#include "data/BloodCastleDb.h"
#include "data/CampaingDbs.h"
#include "data/ChooseCharacters.h"
#include "data/CoinUpgrades.h"
#include "data/CutsceneDbs.h"
#include "data/DataRader.h"
#include "data/DefenseBaseDb.h"
#include "data/ItemDbs.h"
#include "data/LevelPlayers.h"
#include "data/MCDbs.h"
#include "data/MonsterCountDbs.h"
#include "data/MonsterDbs.h"
#include "data/MonsterFxDbs.h"
#include "data/Notifys.h"
#include "data/PlayerDb.h"
#include "data/QuestDbs.h"
#include "data/RealTimeDb.h"
#include "data/RecordRegistry.h"
#include "data/RewardDbs.h"
#include "data/SaveMaps.h"
#include "data/SkillDbs.h"
#include "data/StringDBs.h"
#include "data/TimeStatic.h"
#include "data/UpgradePlayers.h"
#include "data/holders/player.h"
#include "data/holders/realtime.h"
#include "data/holders/stringdb.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/crypto/Base64.h"
#include "platform/files/Paths.h"
#include "platform/files/PlayerNotices.h"
#include "platform/files/SaveQueue.h"
#include "platform/files/Settings.h"
#include "TestFiles.h"

namespace fs = std::filesystem;

namespace {
const fs::path kFixtures = fs::path(QUILLON_TEST_FIXTURES) / "records";
const std::string kTestKey = "12345678901234567890123456789012";  // the fixtures' key
const std::string kTextKey = "55555555554444444444333333333322";
// It has the same 32 characters in length as the fixtures' key, so a file encrypted with it is
// refused because the key is wrong and not because the key has an unusable size.
const std::string kOtherKey = "98765432109876543210987654321098";

// The list lives for the whole process and is built on first use, so lines from one test would
// still be there in the next; SetUp clears it.
std::vector<std::string>& Logs() {
    static std::vector<std::string> lines;
    return lines;
}
// The text is copied into the list because a string_view may point at a buffer that is gone once
// the call returns. The level is dropped, so later checks can't tell an error line from any other.
void Capture(ql::Log::Level, std::string_view line) { Logs().emplace_back(line); }



// Dumping through the JSON library puts quotes around each key. A bare run of digits would be a
// JSON number and not a string.
void OverrideKeys(const std::string& record, const std::string& text) {
    ql::Settings::Override("recordKey", nlohmann::json(record).dump());
    ql::Settings::Override("textKey", nlohmann::json(text).dump());
}

// A fresh data directory and resources directory per test, with the test keys.
class RecordStoreTest : public ::testing::Test {
protected:
    // The order matters: the directories exist before the paths point at them, and the test keys
    // are set after Reload so that they apply on top of what it reads. Damage marks, player
    // notices and log lines belong to the process and not to the fixture, so they are emptied
    // here, or an earlier test would change the counts.
    void SetUp() override {
        // The random number together with the process id keeps test processes that run at the same
        // time out of each other's files.
        root_ = fs::temp_directory_path() /
                ("quillon-store-" + std::to_string(std::random_device{}()) + "-" + std::to_string(::getpid()));
        fs::create_directories(root_ / "data");
        fs::create_directories(root_ / "res" / "records");
        ql::Paths::SetDataDirectory(root_ / "data");
        ql::Paths::SetResourcesDirectory(root_ / "res");
        ql::Settings::Reload();
        OverrideKeys(kTestKey, kTextKey);
        DataRader::ForgetDamagedFiles();
        ql::PlayerNotices::Clear();
        Logs().clear();
        previousSink_ = ql::Log::SetSink(&Capture);
    }
    // The old sink goes back first, so nothing can append to the captured lines while the loop
    // walks them. The loop then holds each test of this fixture to one more rule: neither the
    // record key nor the text key may appear in what was logged.
    void TearDown() override {
        ql::Log::SetSink(previousSink_);
        for (const auto& line : Logs()) {
            EXPECT_EQ(line.find(kTestKey), std::string::npos) << "a key was logged: " << line;
            EXPECT_EQ(line.find(kTextKey), std::string::npos) << "a key was logged: " << line;
        }
        // Leave the build's resources and keys in place for other tests of this process.
        const fs::path assets = QUILLON_BUILD_ASSETS;
        ql::Paths::SetResourcesDirectory(assets);
        ql::Settings::Reload();
        std::ifstream settings(assets / "settings.json");
        if (settings) {
            // With exceptions switched off, text that can't be parsed gives a discarded value.
            // That is not an object, so the key override is skipped and TearDown carries on.
            auto doc = nlohmann::json::parse(settings, nullptr, false);
            if (doc.is_object() && doc.contains("recordKey") && doc.contains("textKey"))
                OverrideKeys(doc["recordKey"].get<std::string>(), doc["textKey"].get<std::string>());
        }
        // The error_code form keeps a failed clean-up from throwing out of TearDown.
        std::error_code ec;
        fs::remove_all(root_, ec);
    }

    // A saved record sits in the data directory and carries the .xml ending. The shipped copy of
    // the same class has the same prefix and name but no ending, so a test has to pick the right
    // helper for the file it writes or looks for.
    fs::path SavedFile(std::string_view cls) const {
        return root_ / "data" / (std::string(DataRader::RecordPrefix) + std::string(cls) + ".xml");
    }
    fs::path ShippedFile(std::string_view cls) const {
        return root_ / "res" / "records" / (std::string(DataRader::RecordPrefix) + std::string(cls));
    }
    // Writes the record the way a saved file looks: XML, encrypted with the fixtures' key, as
    // Base64, with one line feed at the end. A test that wants Load to have something to fall back
    // on must call this first.
    template <class T>
    void Ship(const T& record) {
        WriteBytes(ShippedFile(T::RecordName), *DataRader::EncryptWithKey(rec::ToXml(record), kTestKey) + "\n");
    }
    // Finds the copies that were set aside: files beside the saved one whose name is the saved
    // name followed by ".corrupt-" and some ending. Directory order is not defined, so callers
    // check the count before they look at the first entry.
    std::vector<fs::path> Aside(std::string_view cls) const {
        std::vector<fs::path> out;
        for (const auto& e : fs::directory_iterator(root_ / "data"))
            if (e.path().filename().string().starts_with(SavedFile(cls).filename().string() + ".corrupt-"))
                out.push_back(e.path());
        return out;
    }
    // Counts lines, not mentions: a line that names the path twice counts once. Lines of all
    // levels count, since the level is not kept. The path of a set-aside copy begins with the
    // saved path, so a line that names just that copy counts as well.
    size_t ErrorLinesNaming(const fs::path& file) const {
        size_t n = 0;
        for (const auto& line : Logs())
            if (line.find(file.string()) != std::string::npos) ++n;
        return n;
    }

    fs::path root_;
    ql::Log::Sink previousSink_ = nullptr;
};

// Fills every field with a value that is hard to keep: negative and extreme numbers, NaN and
// infinities, strings with XML specials, non-ASCII letters and white space, absent strings,
// date-times with fractions in each kind, and lists of 0, 1 and 3 items.
struct Filler {
    // One counter runs through the whole record, nested records and lists included, and moves on
    // by one per field. Its start value is the seed, so another seed gives the same field another
    // value.
    int n;
    template <class M>
    void Value(M& v, int depth) {
        // The value depends on the count alone, so a failing seed can be repeated. As an int,
        // count 0 gives the smallest int, 1 gives -7919, 2 gives 15838, and 11 gives the smallest
        // int again.
        const int k = n++;
        if constexpr (std::is_same_v<M, int>) {
            v = k % 11 == 0 ? std::numeric_limits<int>::min() : (k % 2 ? -1 : 1) * (k * 7919 % 100000);
        } else if constexpr (std::is_same_v<M, float>) {
            // Eleven values are taken in turn, so a run of floats meets each special case.
            // Negative zero is here because it equals plain zero in a float comparison but is
            // written with a sign.
            const float values[] = {std::numeric_limits<float>::quiet_NaN(), std::numeric_limits<float>::infinity(),
                                    -std::numeric_limits<float>::infinity(), 1e-5f, -0.0f, 0.1f,
                                    std::numeric_limits<float>::max(), std::numeric_limits<float>::denorm_min(),
                                    -1234.5677f, 2.2f, 1e15f};
            v = values[k % std::size(values)];
        } else if constexpr (std::is_same_v<M, NullableString>) {
            // The null pointer and the empty string are separate entries because an absent string
            // and an empty one must stay distinct through a save and a load. The third entry holds
            // "]]>", which XML does not allow unescaped in text.
            const char* values[] = {nullptr, "", "a & <b> \"q\" 'x' ]]>", "Ünïcödé ăđê 魔 🐉", "  spaced  ",
                                    "line\nbreak\r\nx\ttab"};
            v = NullableString(values[k % std::size(values)]);
        } else if constexpr (std::is_same_v<M, DateTime>) {
            using K = DateTime::Kind;
            const DateTime values[] = {DateTime::FromParts(2019, 5, 1, 21, 4, 9, 5'000'000, K::Local),
                                       DateTime::FromParts(2021, 12, 31, 23, 59, 59, 1'234'567, K::Utc),
                                       DateTime::FromParts(2020, 7, 4, 12, 0, 0, 10, K::Unspecified), DateTime()};
            v = values[k % std::size(values)];
        } else if constexpr (rec::IsRecordArray<M>) {
            // Three sizes are taken in turn. If the first field of a record is a list, seeds 0, 1
            // and 2 give it 3, 0 and 1 items.
            const size_t sizes[] = {3, 0, 1};
            // Below the third level of nesting a list gets at most one item. With three items at
            // each level, deeply nested records would grow threefold per level.
            v.resize(depth > 2 ? k % 2 : sizes[k % 3]);
            for (auto& item : v) Record(item, depth + 1);
        } else {
            Record(v, depth + 1);
        }
    }
    template <class T>
    void Record(T& r, int depth) {
        // Fields are visited through the record's own field table, so a field added to that table
        // is filled and tested without a change here.
        rec::ForEachField<T>([&](const auto& field) { Value(r.*(field.member), depth); });
    }
};

using AllRecords = std::tuple<PlayerDb, MCDbs, ChooseCharacters, LevelPlayers, UpgradePlayers, CoinUpgrades, SaveMaps,
                              RealTimeDb, CampaingDbs, BloodCastleDb, DefenseBaseDb, MonsterDbs, MonsterFxDbs,
                              MonsterCountDbs, CutsceneDbs, ItemDbs, SkillDbs, QuestDbs, RewardDbs, Notifys, StringDBs>;

// The first character outside the Base64 alphabet must be the last one of the text. For "AB==" and
// a line feed that is index 4 of 5, which passes; a line feed in the middle is found earlier and
// fails. Only the alphabet is judged, not the length or where the padding stands.
bool IsBase64Line(const std::string& text) {
    if (text.empty() || text.back() != '\n') return false;
    return text.find_first_not_of("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/=") == text.size() - 1;
}
}  // namespace

TEST_F(RecordStoreTest, SaveThenLoadIsEqualForEveryRecordClass) {
    // Local date-times depend on the zone of the process, so it is pinned to keep the result the
    // same on each machine.
    ScopedTimeZone tz("America/New_York");
    std::vector<std::string> covered;
    // The tuple is unpacked into one default record per class, and the fold at the end runs the
    // round trip for each in tuple order. The samples serve for their type; the values come from
    // the filler.
    std::apply([&](auto... sample) {
        auto roundTrip = [&](auto record) {
            using T = decltype(record);
            covered.emplace_back(T::RecordName);
            for (int seed = 0; seed < 3; ++seed) {
                SCOPED_TRACE(std::string(T::RecordName) + " seed " + std::to_string(seed));
                T original{};
                Filler{seed}.Record(original, 0);
                const std::string name = DataRader::RecordName(T::RecordName);
                // A failed ASSERT returns from the inner lambda only, so the remaining seeds of
                // this class are skipped while the classes after it are still tested.
                ASSERT_TRUE(DataRader::Save(name, original));
                EXPECT_TRUE(IsBase64Line(ReadBytes(SavedFile(T::RecordName))));
                // Read: the values are far outside what the game's checks let it use.
                EXPECT_TRUE(DataRader::Read<T>(name) == original);
            }
        };
        (roundTrip(sample), ...);
    }, AllRecords{});
    // The comparison includes the order. A new record class must therefore be added to AllRecords
    // at the same place as in the registry, and one that is registered but left out of the tuple
    // fails here.
    EXPECT_EQ(covered, RecordRegistry::ClassNames());
}

TEST_F(RecordStoreTest, FilesOfTheOriginalPlatformReadBackAndAreWrittenIdentically) {
    ScopedTimeZone tz("Asia/Ho_Chi_Minh");  // the date-time fixture holds +07:00
    auto check = [&](auto sample, const char* plainFixture) {
        using T = decltype(sample);
        SCOPED_TRACE(plainFixture);
        const std::string fileName = std::string(DataRader::RecordPrefix) + std::string(T::RecordName) + ".xml";
        const std::string original = ReadBytes(kFixtures / fileName);
        // The fixture is copied into the data directory first, so the Save further down writes
        // over the copy and leaves the fixture alone.
        WriteBytes(SavedFile(T::RecordName), original);
        const std::string name = DataRader::RecordName(T::RecordName);
        const T loaded = DataRader::Read<T>(name);
        // The encrypted file and the plain fixture must give the same record, which checks the
        // decrypting and the reading apart from the writing that follows.
        EXPECT_TRUE(loaded == rec::FromXml<T>(ReadBytes(kFixtures / plainFixture)));
        ASSERT_TRUE(DataRader::Save(name, loaded));
        EXPECT_EQ(ReadBytes(SavedFile(T::RecordName)), original);  // same XML, same cipher, same Base64
    };
    check(PlayerDb{}, "PlayerDb.xml");
    check(MonsterDbs{}, "MonsterDbs.xml");
    check(RealTimeDb{}, "RealTimeDb.xml");
}

TEST_F(RecordStoreTest, TextBeforeTheXmlOfASavedFileIsDropped) {
    PlayerDb p;
    p.MC = 1;
    p.Coin = 77;
    std::string xml = rec::ToXml(p);
    // ToXml puts a byte order mark at the front. It is cut off here so that each prefix in the
    // loop is all that stands before the XML, with the mark itself as the first case.
    xml.erase(0, rec::kByteOrderMark.size());
    for (const std::string& prefix : {std::string(rec::kByteOrderMark), std::string("garbage\xEF\xBB\xBF junk "),
                                      std::string("\n\n  \t")}) {
        WriteBytes(SavedFile("PlayerDb"), *DataRader::EncryptWithKey(prefix + xml, kTestKey) + "\n");
        EXPECT_EQ(DataRader::Load<PlayerDb>("com.Tavro.Quillon.PlayerDb").Coin, 77);
    }
}

TEST_F(RecordStoreTest, AnUnusableSavedFileIsKeptAsideAtOnceTheShippedCopyIsUsedAndThePlayerIsToldOnce) {
    PlayerDb shipped;
    shipped.MC = 1;
    shipped.Coin = 777;
    Ship(shipped);
    const std::string good = *DataRader::EncryptWithKey(rec::ToXml(shipped), kTestKey) + "\n";
    const auto sealed = [](const std::string& xml) { return *DataRader::EncryptWithKey(xml, kTestKey) + "\n"; };
    // The cases fail at ever later steps: no bytes, the wrong key, half of the Base64 text, no
    // Base64 at all, decrypted text without XML, the wrong root element, a value that is no
    // number, and a number that parses but is refused by the game's checks. Each must end in the
    // same way.
    const struct {
        const char* what;
        std::string bytes;
    } cases[] = {
        {"empty", ""},
        {"another key", *DataRader::EncryptWithKey(rec::ToXml(shipped), kOtherKey) + "\n"},
        {"cut short", good.substr(0, good.size() / 2)},
        {"garbage", "this is no record at all\n"},
        {"no XML inside", sealed("just words")},
        {"another record inside", sealed(rec::ToXml(MCDbs{}))},
        {"a bad value inside", sealed("<PlayerDb><MC>1</MC><Coin>lots</Coin></PlayerDb>")},
        {"a value the game cannot use", sealed("<PlayerDb><MC>9</MC><Coin>5</Coin></PlayerDb>")},
    };
    const std::string name = "com.Tavro.Quillon.PlayerDb";
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Copies, log lines and notices of the previous case are removed, so the counts of one
        // below belong to this case. Each case also ends with a successful save, which puts a
        // saved file back in use before the next one is damaged.
        for (const auto& old : Aside("PlayerDb")) fs::remove(old);
        Logs().clear();
        ql::PlayerNotices::Clear();
        WriteBytes(SavedFile("PlayerDb"), c.bytes);

        EXPECT_TRUE(DataRader::Load<PlayerDb>(name) == shipped);
        EXPECT_FALSE(fs::exists(SavedFile("PlayerDb")));  // moved aside at once, nothing lost
        const auto aside = Aside("PlayerDb");
        ASSERT_EQ(aside.size(), 1u);
        // The set-aside copy must hold the damaged bytes unchanged, so that whatever can still be
        // recovered from them is kept.
        EXPECT_EQ(ReadBytes(aside[0]), c.bytes);
        EXPECT_EQ(ErrorLinesNaming(SavedFile("PlayerDb")), 1u);
        // Take hands the notices over and leaves none waiting, which is why Pending can show below
        // that the second load added nothing.
        const auto notices = ql::PlayerNotices::Take();
        ASSERT_EQ(notices.size(), 1u);
        EXPECT_NE(notices[0].find("your profile"), std::string::npos) << notices[0];
        EXPECT_NE(notices[0].find(aside[0].string()), std::string::npos) << notices[0];

        // From now on the shipped copy is read, with no further word, until a save.
        EXPECT_TRUE(DataRader::Load<PlayerDb>(name) == shipped);
        EXPECT_FALSE(ql::PlayerNotices::Pending());
        PlayerDb fresh = shipped;
        fresh.Coin = 5;
        ASSERT_TRUE(DataRader::Save(name, fresh));
        EXPECT_EQ(DataRader::Load<PlayerDb>(name).Coin, 5);
        EXPECT_EQ(Aside("PlayerDb").size(), 1u);
        // The count is still one after a second load, a save and a third load: none of them may
        // report the old damage again.
        EXPECT_EQ(ErrorLinesNaming(SavedFile("PlayerDb")), 1u);
    }
}

TEST_F(RecordStoreTest, NumbersTheGameCannotUseMakeASavedTableDamaged) {
    // Spawn positions that are not finite abort the physics on entering a level, and a hero's
    // health of infinity has no integer value: the loader checks them as the record tool does.
    CampaingDbs levels;
    levels.CampaingDbList.resize(1);
    CampaingDb& level = levels.CampaingDbList[0];
    level.IdCampaing = 1;
    level.TimeEnd = 100;
    level.PhaseList.resize(1);
    level.PhaseList[0].StartLockMap = 0;
    level.PhaseList[0].EndLockMap = 100;
    level.PhaseList[0].TurnList.resize(1);
    Ship(levels);
    // The loop changes one number in this text, so Xstay is the sole difference between the
    // shipped table and the saved one, and a refusal can only come from it.
    const std::string xml = rec::ToXml(levels);
    // 1E+39 is written as an ordinary number but lies above the largest float, about 3.4E+38, so
    // it is no more usable than the two that are spelled as special values.
    for (const std::string bad : {"NaN", "1E+39", "-INF"}) {
        SCOPED_TRACE(bad);
        for (const auto& old : Aside("CampaingDbs")) fs::remove(old);
        CampaingDbs saved = levels;
        std::string text = xml;
        const std::string field = "<Xstay>0</Xstay>";
        // If the writer ever spelled a zero differently, the search would find nothing and replace
        // would throw; the check stops with a clear message instead.
        ASSERT_NE(text.find(field), std::string::npos);
        text.replace(text.find(field), field.size(), "<Xstay>" + bad + "</Xstay>");
        WriteBytes(SavedFile("CampaingDbs"), *DataRader::EncryptWithKey(text, kTestKey) + "\n");
        const CampaingDbs loaded = DataRader::Load<CampaingDbs>("com.Tavro.Quillon.CampaingDbs");
        // The shipped table has 0 here, so a finite value shows that the whole table came from the
        // shipped copy. The at calls throw if a list came back shorter than expected.
        EXPECT_TRUE(std::isfinite(loaded.CampaingDbList.at(0).PhaseList.at(0).TurnList.at(0).Xstay));
        EXPECT_EQ(Aside("CampaingDbs").size(), 1u);
    }
    MCDbs heroes;
    heroes.MC.resize(5);
    for (int i = 0; i < 5; ++i) {
        heroes.MC[i].IdMC = i + 1;
        heroes.MC[i].HpDefault = 100;
        heroes.MC[i].MoveSpeed = 1;
        heroes.MC[i].LevelUp = 1;
    }
    Ship(heroes);
    MCDbs infinite = heroes;
    // One field of one hero is enough to have the whole saved table refused; the 100 expected
    // below comes from the shipped copy.
    infinite.MC[0].HpDefault = std::numeric_limits<float>::infinity();
    WriteBytes(SavedFile("MCDbs"), *DataRader::EncryptWithKey(rec::ToXml(infinite), kTestKey) + "\n");
    EXPECT_EQ(DataRader::Load<MCDbs>("com.Tavro.Quillon.MCDbs").MC.at(0).HpDefault, 100.f);
    EXPECT_EQ(Aside("MCDbs").size(), 1u);
}

TEST_F(RecordStoreTest, AnErrorNamesItsLineAsItStandsInTheFile) {
    // The line of an error is the one in the file, for a saved or a shipped copy, also with line
    // breaks inside tags and carriage returns.
    const struct {
        const char* what;
        std::string xml;
        bool shipped;
        int line;
        const char* field;
    } cases[] = {
        {"a bad value after names split by line breaks", "<PlayerDb>\n<MC\n>1</MC>\n<Coin\n>lots</Coin>\n</PlayerDb>",
         false, 4, "Coin"},
        {"the same in a shipped copy", "<PlayerDb>\n<MC\n>1</MC>\n<Coin\n>lots</Coin>\n</PlayerDb>", true, 4, "Coin"},
        {"carriage returns and line feeds", "<PlayerDb>\r\n<MC\r\n>1</MC>\r\n<Gem\r\n>x</Gem>\r\n</PlayerDb>", false, 4,
         "Gem"},
        {"not well-formed", "<PlayerDb>\n<MC\n>1</MC>\n<Coin\n>1</Gem>\n</PlayerDb>", false, 5, ""},
    };
    const std::string name = "com.Tavro.Quillon.PlayerDb";
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        std::error_code ec;
        // Both copies are removed so that just the one written below exists; otherwise a file left
        // by the previous case could be read in its place.
        fs::remove(SavedFile("PlayerDb"), ec);
        fs::remove(ShippedFile("PlayerDb"), ec);
        const std::string text = *DataRader::EncryptWithKey(c.xml, kTestKey) + "\n";
        WriteBytes(c.shipped ? ShippedFile("PlayerDb") : SavedFile("PlayerDb"), text);
        // Read is used because it passes the error on. Load would set a bad saved file aside and
        // return the shipped record, and the line and field could not be looked at.
        try {
            (void)DataRader::Read<PlayerDb>(name);
            ADD_FAILURE() << "read without an error";
        } catch (const RecordLoadError& e) {
            EXPECT_EQ(e.line(), c.line) << e.what();
            EXPECT_EQ(e.fieldPath(), c.field) << e.what();
        }
    }
    // Loading sets the saved file aside with the same words in its log line.
    PlayerDb shipped;
    shipped.MC = 1;
    Ship(shipped);
    WriteBytes(SavedFile("PlayerDb"), *DataRader::EncryptWithKey(cases[0].xml, kTestKey) + "\n");
    Logs().clear();
    EXPECT_TRUE(DataRader::Load<PlayerDb>(name) == shipped);
    ASSERT_EQ(ErrorLinesNaming(SavedFile("PlayerDb")), 1u);
    bool named = false;
    for (const auto& line : Logs()) named = named || line.find("line 4, field Coin") != std::string::npos;
    EXPECT_TRUE(named);
}

TEST_F(RecordStoreTest, AFileDamagedAfterItWasLoadedIsKeptAsideBeforeASaveOverIt) {
    PlayerDb fresh;
    fresh.MC = 1;
    fresh.Coin = 5;
    const std::string name = "com.Tavro.Quillon.PlayerDb";
    // Save is called with no Load before it, so it has to judge the file on disk by itself: an
    // empty one, one that is no Base64, another class's record, and a record with a bad value. The
    // last also lacks the line feed at the end.
    for (const std::string& bytes : {std::string(""), std::string("garbage\n"),
                                    *DataRader::EncryptWithKey(rec::ToXml(MCDbs{}), kTestKey) + "\n",
                                    *DataRader::EncryptWithKey("<PlayerDb><Coin>lots</Coin></PlayerDb>", kTestKey)}) {
        for (const auto& old : Aside("PlayerDb")) fs::remove(old);
        WriteBytes(SavedFile("PlayerDb"), bytes);
        ASSERT_TRUE(DataRader::Save(name, fresh));
        const auto aside = Aside("PlayerDb");
        ASSERT_EQ(aside.size(), 1u);
        EXPECT_EQ(ReadBytes(aside[0]), bytes);
    }
}

TEST_F(RecordStoreTest, AWholeFileIsSavedOverInPlaceWhateverFollowsItsRootElement) {
    // A comment or white space after the root element is still a whole record: judged by parsing.
    PlayerDb p;
    p.MC = 2;
    p.Coin = 41;
    const std::string name = "com.Tavro.Quillon.PlayerDb";
    // A comment, plain white space and a processing instruction may all follow the root element in
    // well-formed XML, so a check that looked for the end tag at the very end of the text would
    // wrongly call these files damaged.
    for (const std::string tail : {"\n<!-- kept by hand -->\n", "\n\n   \t\n", "<?note after?>"}) {
        WriteBytes(SavedFile("PlayerDb"), *DataRader::EncryptWithKey(rec::ToXml(p) + tail, kTestKey) + "\n");
        EXPECT_EQ(DataRader::Load<PlayerDb>(name).Coin, 41);
        PlayerDb next = p;
        next.Coin = 42;
        ASSERT_TRUE(DataRader::Save(name, next));
        // Nothing may be set aside here, neither by the load nor by the save: a copy is kept for
        // damaged files alone.
        EXPECT_TRUE(Aside("PlayerDb").empty());
        EXPECT_EQ(DataRader::Load<PlayerDb>(name).Coin, 42);
    }
}

TEST_F(RecordStoreTest, WithoutASavedFileTheShippedCopyIsRead) {
    PlayerDb shipped;
    shipped.Power = 150;
    Ship(shipped);
    const std::string name = "com.Tavro.Quillon.PlayerDb";
    PlayerDb first = DataRader::Load<PlayerDb>(name);
    EXPECT_TRUE(first == shipped);
    first.Power = 1;  // changes in memory are lost unless saved
    EXPECT_TRUE(DataRader::Load<PlayerDb>(name) == shipped);
    // Loading from the shipped copy must not create a saved file, or later changes to the shipped
    // one would never be seen.
    EXPECT_FALSE(fs::exists(SavedFile("PlayerDb")));

    // This class has neither a saved nor a shipped file, so there is nothing to fall back on: Load
    // throws, and the one log line names the shipped path.
    EXPECT_THROW(DataRader::Load<MCDbs>("com.Tavro.Quillon.MCDbs"), RecordLoadError);
    EXPECT_EQ(ErrorLinesNaming(ShippedFile("MCDbs")), 1u);
}

TEST_F(RecordStoreTest, WithoutAUsableKeyNothingIsWrittenOrRead) {
    PlayerDb p;
    p.MC = 1;
    p.Coin = 3;
    ASSERT_TRUE(DataRader::Save("com.Tavro.Quillon.PlayerDb", p));
    const std::string before = ReadBytes(SavedFile("PlayerDb"));
    // An empty key and one of four characters are both no AES key, which needs 16, 24 or 32 bytes.
    for (const std::string key : {"", "1234"}) {
        OverrideKeys(key, kTextKey);
        p.Coin = 4;
        EXPECT_FALSE(DataRader::Save("com.Tavro.Quillon.PlayerDb", p));
        EXPECT_THROW(DataRader::Load<PlayerDb>("com.Tavro.Quillon.PlayerDb"), RecordLoadError);
    }
    // A refused save must leave the earlier file as it was, byte for byte, and a refused load must
    // not move it aside, because the key is at fault and not the file.
    EXPECT_EQ(ReadBytes(SavedFile("PlayerDb")), before);
    OverrideKeys(kTestKey, kTextKey);
    EXPECT_EQ(DataRader::Load<PlayerDb>("com.Tavro.Quillon.PlayerDb").Coin, 3);  // not marked damaged
    EXPECT_TRUE(Aside("PlayerDb").empty());
}

TEST_F(RecordStoreTest, CipherIsStandardAesEcbWithBase64) {
    const std::string plain = ReadBytes(kFixtures / "PlayerDb.xml");
    std::string cipherText = ReadBytes(kFixtures / "com.Tavro.Quillon.PlayerDb.xml");
    // Encrypt returns the bare Base64 text; the line feed belongs to the file format and has to go
    // before the two are compared.
    cipherText.pop_back();  // the line feed
    const std::vector<std::uint8_t> bytes(plain.begin(), plain.end());
    // The overload picks the key: a span of bytes is encrypted with the record key, while the
    // string_view form used further down takes the text key. Equal output for equal input is
    // possible because ECB mode uses no initialization vector.
    EXPECT_EQ(DataRader::Encrypt(std::span<const std::uint8_t>(bytes)), cipherText);
    EXPECT_EQ(DataRader::Decrypt(std::string_view(cipherText)), plain);

    std::string spaced;
    // A line break and a space go in after every tenth character, so that Base64 wrapped over
    // several lines is shown to decrypt as well.
    for (size_t i = 0; i < cipherText.size(); ++i) spaced += cipherText[i] + std::string(i % 10 == 9 ? "\r\n " : "");
    EXPECT_EQ(DataRader::Decrypt(std::string_view(spaced)), plain);
    const auto raw = ql::Base64::Decode(cipherText);
    ASSERT_TRUE(raw);
    // Given bytes, Decrypt takes the raw cipher output; given a string_view, it takes Base64 text.
    // Both use the record key.
    const std::vector<std::uint8_t> rawBytes(raw->begin(), raw->end());
    EXPECT_EQ(DataRader::Decrypt(std::span<const std::uint8_t>(rawBytes)), plain);

    // The text variant uses the second key.
    const auto text = DataRader::Encrypt(std::string_view("hello, Quillon"));
    ASSERT_TRUE(text);
    EXPECT_EQ(DataRader::DecryptWithKey(*text, kTextKey), "hello, Quillon");
    // Text encrypted with the text key must be refused under the record key, and not come back as
    // some other string.
    EXPECT_FALSE(DataRader::Decrypt(std::string_view(*text)));

    // Fifteen bytes make valid Base64 but fall one short of the 16-byte AES block, so this case
    // gets past the decoding and has to be refused by the cipher step.
    const std::string shortBlock = ql::Base64::Encode(std::string(15, 'x'));
    for (const std::string& bad : {std::string("abc"), std::string("@@@@"), shortBlock, std::string(""),
                                   ReadBytes(kFixtures / "other-key.PlayerDb.xml")})
        EXPECT_FALSE(DataRader::Decrypt(std::string_view(bad))) << bad;
}

TEST(DataRaderStreams, ReadAllBytesReadsToTheEnd) {
    std::string data(10000, '\0');
    // Because 31 is odd, the low byte runs through all 256 values before it repeats. That includes
    // zero, line feeds and 0xFF (at index 33, 33 * 31 = 1023), the byte that is easily mistaken
    // for the end of a stream.
    for (size_t i = 0; i < data.size(); ++i) data[i] = static_cast<char>(i * 31);
    std::istringstream in(data);
    const auto bytes = DataRader::ReadAllBytes(in);
    EXPECT_EQ(std::string(bytes.begin(), bytes.end()), data);
}

TEST_F(RecordStoreTest, HoldersLoadAtTheirMomentAndShareOneFilePerClass) {
    RealTimeDb timers;
    timers.TimeEnergy = 300;
    Ship(timers);
    PlayerDb profile;
    profile.MC = 1;
    profile.Power = 150;
    Ship(profile);

    ql::Engine engine;
    auto& database = engine.CreateObject("database");
    auto& rt = database.AddComponent<realtime>();
    // The two holders load at different moments: realtime has its record as soon as the component
    // is added, while player still has defaults until the first frame has started it.
    EXPECT_EQ(rt.RealTime.TimeEnergy, 300);  // at creation, before any start
    auto& p1 = database.AddComponent<player>();
    auto& p2 = engine.CreateObject("other").AddComponent<player>();
    auto& strings = database.AddComponent<stringdb>();
    EXPECT_EQ(p1.Player.Power, 0);  // not yet started
    engine.Frame(1.0 / 60.0);
    EXPECT_EQ(p1.Player.Power, 150);
    // No StringDBs file exists in either directory, and yet the frame runs through and the holder
    // is left with an empty list.
    EXPECT_TRUE(strings.StringDbs.StringDbList.empty());

    p1.Player.Coin = 10;
    ASSERT_TRUE(p1.Save());
    // The second holder sits on another object and has its own record in memory, so it sees the 10
    // coins only after it loads again.
    p2.Load();  // same record name, same file
    EXPECT_EQ(p2.Player.Coin, 10);

    // A damaged file is moved aside and the holder carries on from the shipped copy.
    ql::SaveQueue::Flush();
    WriteBytes(SavedFile("PlayerDb"), "damaged\n");
    p2.Load();
    // The shipped profile has no coins and a power of 150, so these two values together show that
    // the record was replaced and not just left as it was.
    EXPECT_EQ(p2.Player.Coin, 0);
    EXPECT_EQ(p2.Player.Power, 150);
    EXPECT_EQ(Aside("PlayerDb").size(), 1u);
    // Without a record key nothing can be read: Load throws and the live record stays.
    p2.Player.Coin = 10;
    OverrideKeys("", kTextKey);
    EXPECT_THROW(p2.Load(), RecordLoadError);
    EXPECT_EQ(p2.Player.Coin, 10);
    OverrideKeys(kTestKey, kTextKey);

    // The static pointer leads into the component, so it must be cleared when the object goes. The
    // check comes after one more frame, by which time the destroyed object has been taken down; a
    // pointer left set would lead into freed memory.
    TimeStatic::realTimeStatic = &rt.RealTime;
    engine.Destroy(database);
    engine.Frame(1.0 / 60.0);
    EXPECT_EQ(TimeStatic::realTimeStatic, nullptr);
}
