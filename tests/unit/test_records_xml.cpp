// Record XML: the exact text the original platform's serializer writes, and its reading rules.
#include <gtest/gtest.h>

#include "ScopedTimeZone.h"

#include <bit>
#include <cmath>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <limits>
#include <optional>
#include <random>
#include <sstream>

#include "data/CampaingDbs.h"
#include "data/MonsterDbs.h"
#include "data/PlayerDb.h"
#include "data/RealTimeDb.h"
#include "data/RecordXml.h"

namespace {
const std::filesystem::path kFixtures = std::filesystem::path(QUILLON_TEST_FIXTURES) / "records";
constexpr float kInf = std::numeric_limits<float>::infinity();
constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();

// Opened in binary mode so that line ends reach the byte comparison unchanged. A file that cannot
// be opened gives an empty string, which then fails in the parser or in the comparison.
std::string ReadFixture(const std::string& name) {
    std::ifstream in(kFixtures / name, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}


// Has to agree with PlayerDb.xml value for value. The negative Gem and the largest 32-bit Score
// cover the sign and the upper end of the range.
PlayerDb ExpectedPlayer() {
    PlayerDb p;
    p.Coin = 1250;
    p.Gem = -3;
    p.Power = 150;
    p.Energy = 30;
    p.MC = 4;
    p.LvCamping = 12;
    p.Score = 2147483647;
    return p;
}

ATK Attack(int rank, int range, float damage, float rate, int infu, float crit) {
    ATK a;
    a.RankATK = rank;
    a.RangerATK = range;
    a.Damage = damage;
    a.Rate = rate;
    a.DamageInfu = infu;
    a.RateCrist = crit;
    return a;
}

// The first monster collects values that are hard to write or read, the second has ordinary ones
// with an empty attack list. Both must match MonsterDbs.xml, in the same order.
MonsterDbs ExpectedMonsters() {
    MonsterDb hex;
    hex.IdMonster = 7;
    // Markup characters, both kinds of quotes and letters outside ASCII show which characters the
    // writer escapes and which it leaves as they are.
    hex.NameMonster = "Hex & <Caster> \"Ünïcödé\" 'ok' 魔";
    hex.MonterType = 1;
    hex.Score = -35;
    hex.TimeLife = 1e-5f;
    hex.Ranger = kInf;
    hex.HpDefault = 110;
    hex.MoveSpeed = 18;
    hex.delayAtk = 2.2f;
    hex.DameType = 1;
    // The NaN rate puts a demand on the records' operator==: it has to treat two NaNs as equal,
    // since a plain float comparison would make ReadsAs fail on a correct record.
    hex.ATKList = {Attack(1, 6, 18, 0.7f, 0, 0.1f), Attack(2, 5, -kInf, 0.2f, 1, kNaN), Attack(3, 4, 123456.79f, 0.1f, 0, 1)};
    hex.RateDodge = 0.1f;
    hex.RateDrop = std::numeric_limits<float>::max();
    // Plain float comparison cannot tell -0 from 0, so it is the comparison of the written text
    // that pins the sign, as "-0".
    hex.MCRegen = -0.0f;
    hex.ESC = ESC{2, 5, 1};
    hex.Droplist = {SlotItem{1, 1, 1}};
    hex.DameATK1 = 18;
    hex.DameATK2 = 26;
    hex.DameATK3 = std::numeric_limits<int>::min();
    // The three rates sit at the edges of the number format: the smallest subnormal is written
    // 1E-45, 1e15 takes an exponent, and 0.0001 does not although 1e-5 does.
    hex.RateATK1 = std::numeric_limits<float>::denorm_min();
    hex.RateATK2 = 1e15f;
    hex.RateATK3 = 0.0001f;

    MonsterDb imp;  // absent name, no attacks, three drops
    imp.IdMonster = 18;
    imp.MonterType = 2;
    imp.Score = 15;
    imp.TimeLife = 12;
    imp.Ranger = 1;
    imp.HpDefault = 40;
    imp.MoveSpeed = 30;
    imp.delayAtk = 1;
    imp.RateDrop = 1;
    imp.ESC = ESC{0, 3, 1};
    imp.Droplist = {SlotItem{1, 1, 1}, SlotItem{4, 0, 1}, SlotItem{6, 2, 0}};
    MonsterDbs m;
    m.MonsterDbList = {hex, imp};
    return m;
}

RealTimeDb ExpectedTimers() {
    RealTimeDb r;
    // The fraction is given in ticks of 100 ns, so 5'000'000 is half a second. The time is local,
    // which makes the expected text depend on the time zone in force; the fixture tests set one
    // with the offset +07:00.
    r.LastTimeUpdate = DateTime::FromParts(2019, 5, 1, 21, 4, 9, 5'000'000, DateTime::Kind::Local);
    r.TimeEnergy = 120;
    r.TimeBlood = -1;
    return r;
}

CampaingDbs ExpectedCampaign() {
    CampaingDb level;
    level.IdCampaing = 1;
    // An empty name and a null one are different values, told apart by IsNull, so this assignment
    // has an effect even though the text is empty.
    level.NameCampaing = "";
    level.EnergyPay = 1;
    level.TimeEnd = 3700;
    // The values are positional: 1280 and, below, 3280 are EndLockMap, and 2.5 is the turn's
    // Ystay. The registry test reads the same fixture and expects 3280 and 2.5 there, so a change
    // to this record has to be made in both places.
    Phase first{0, 0, 1280, {Turn{1500, 18, 1, 5, 2.5f}}};
    Phase second{2200, 2000, 3280, {}};
    level.PhaseList = {first, second};
    CampaingDbs c;
    c.CampaingDbList = {level};
    return c;
}

// Plain function pointers let records of different types share one table. The expected records are
// built when a test calls them, after it has set its time zone, and not when the table is
// initialised.
struct FixtureCase {
    const char* file;
    std::string (*write)();                // our writer's text for the expected record
    bool (*readsBack)(std::string_view);  // parses the fixture and compares with the expected record
};

// Compares with the record's own operator==. Malformed text does not give false but leaves through
// the exception FromXml throws.
template <class T>
bool ReadsAs(std::string_view text, const T& expected) {
    return rec::FromXml<T>(text) == expected;
}

const FixtureCase kFixtureCases[] = {
    {"PlayerDb.xml", [] { return rec::ToXml(ExpectedPlayer()); },
     [](std::string_view t) { return ReadsAs(t, ExpectedPlayer()); }},
    {"MonsterDbs.xml", [] { return rec::ToXml(ExpectedMonsters()); },
     [](std::string_view t) { return ReadsAs(t, ExpectedMonsters()); }},
    {"RealTimeDb.xml", [] { return rec::ToXml(ExpectedTimers()); },
     [](std::string_view t) { return ReadsAs(t, ExpectedTimers()); }},
    {"CampaingDbs.xml", [] { return rec::ToXml(ExpectedCampaign()); },
     [](std::string_view t) { return ReadsAs(t, ExpectedCampaign()); }},
};
}  // namespace

TEST(RecordXmlFixtures, SerializerOutputReadsBackFieldForField) {
    // The expected timer is 21:04:09.5 local time and the fixture carries the matching +07:00
    // offset; in another zone the same instant would have another local hour.
    ScopedTimeZone tz("Asia/Ho_Chi_Minh");
    for (const auto& c : kFixtureCases) {
        SCOPED_TRACE(c.file);
        EXPECT_TRUE(c.readsBack(ReadFixture(c.file)));
    }
}

TEST(RecordXmlFixtures, WriterProducesTheSerializerTextByteForByte) {
    ScopedTimeZone tz("Asia/Ho_Chi_Minh");
    for (const auto& c : kFixtureCases) {
        SCOPED_TRACE(c.file);
        // Equality of the whole text also covers the declaration, the indentation, the line ends
        // and the order of the elements.
        EXPECT_EQ(c.write(), ReadFixture(c.file));
    }
}

TEST(RecordXmlFixtures, ReadingInAnotherTimeZoneKeepsTheInstant) {
    ScopedTimeZone tz("America/New_York");
    const RealTimeDb r = rec::FromXml<RealTimeDb>(ReadFixture("RealTimeDb.xml"));
    EXPECT_EQ(r.LastTimeUpdate.GetKind(), DateTime::Kind::Local);
    // 21:04:09.5 at +07:00 is 10:04:09.5 daylight time in New York.
    EXPECT_EQ(r.LastTimeUpdate.Hour(), 10);
    EXPECT_EQ(r.LastTimeUpdate.FractionTicks(), 5'000'000);
    // 21:04 at +07:00 is 14:04 in universal time, and daylight time in New York lies four hours
    // behind that, which gives the 10 above.
    EXPECT_EQ(r.LastTimeUpdate.ToUniversalTime().Hour(), 14);
}

TEST(RecordValues, FloatsUseTheShortestRoundTripForm) {
    // 123456789 has no exact float; the nearest one is 123456792, and eight digits are enough to
    // identify it, hence "123456790". Comparing texts also lets NaN and -0 be checked here, which
    // float equality could not do.
    const struct {
        float value;
        const char* text;
    } cases[] = {
        {0.5f, "0.5"},          {1.25f, "1.25"},       {1e-5f, "1E-05"},          {0.0001f, "0.0001"},
        {0.1f, "0.1"},          {2.2f, "2.2"},         {435.0f, "435"},           {-7.0f, "-7"},
        {1e9f, "1E+09"},        {123456789.0f, "123456790"}, {16777216.0f, "16777216"}, {1e15f, "1E+15"},
        {3.4028235e38f, "3.4028235E+38"}, {-1.5e-7f, "-1.5E-07"}, {1e-45f, "1E-45"}, {0.0f, "0"},
        {-0.0f, "-0"},          {kInf, "INF"},         {-kInf, "-INF"},           {kNaN, "NaN"},
    };
    for (const auto& c : cases) EXPECT_EQ(rec::FloatText(c.value), c.text) << c.text;
}

TEST(RecordValues, EveryFloatReadsBackBitForBit) {
    // The fixed seed gives the same 200000 bit patterns in each run, so a failure can be repeated.
    std::mt19937 random(1234);
    for (int i = 0; i < 200000; ++i) {
        // Random bits rather than random values reach subnormals, infinities and both signs over
        // the whole exponent range.
        const float value = std::bit_cast<float>(static_cast<std::uint32_t>(random()));
        // Many bit patterns are NaN but share the one text "NaN", so their bits cannot survive the
        // trip.
        if (std::isnan(value)) continue;
        float back = 0;
        ASSERT_TRUE(rec::ParseFloat(rec::FloatText(value), back)) << rec::FloatText(value);
        // The bits are compared because == would accept 0 for -0.
        ASSERT_EQ(std::bit_cast<std::uint32_t>(back), std::bit_cast<std::uint32_t>(value)) << rec::FloatText(value);
    }
}

TEST(RecordValues, NumbersAreReadAsTheSerializerReadsThem) {
    // An empty optional marks text that must be refused. Space around a number is accepted but not
    // inside it, and 2147483648, one past the largest int, is refused instead of wrapping round.
    const struct {
        const char* text;
        std::optional<int> value;
    } ints[] = {{"42", 42},  {" -7\n", -7}, {"+5", 5},   {"-2147483648", std::numeric_limits<int>::min()},
                {"2147483648", {}}, {"", {}}, {"1.0", {}}, {"0x10", {}}, {"1 2", {}}, {"+-1", {}}};
    for (const auto& c : ints) {
        int out = 0;
        EXPECT_EQ(rec::ParseInt(c.text, out), c.value.has_value()) << '"' << c.text << '"';
        if (c.value) {
            EXPECT_EQ(out, *c.value);
        }
    }
    // Out of range is no error for floats, unlike for integers: 1E+39 becomes infinity and 1e-50
    // becomes 0. Infinity is accepted as "INF" or "Infinity", while the lower-case "inf" and "nan"
    // are refused, as are hexadecimal digits and an f suffix.
    const struct {
        const char* text;
        std::optional<float> value;
    } floats[] = {{"1.5", 1.5f}, {" +2 ", 2.0f}, {"1e3", 1000.0f}, {".5", 0.5f}, {"-INF", -kInf}, {"Infinity", kInf},
                  {"1E+39", kInf}, {"1e-50", 0.0f}, {"abc", {}}, {"1,5", {}}, {"", {}}, {"inf", {}}, {"nan", {}},
                  {"0x1p3", {}}, {"1.5f", {}}};
    for (const auto& c : floats) {
        float out = 0;
        EXPECT_EQ(rec::ParseFloat(c.text, out), c.value.has_value()) << '"' << c.text << '"';
        if (c.value) {
            EXPECT_EQ(out, *c.value) << c.text;
        }
    }
}

TEST(RecordXmlReading, MatchesElementsByNameAndKeepsConstructorValuesForMissingOnes) {
    // The first CampaingDb has its fields out of order, one of them twice, and an element the
    // class does not know. The second leaves out most fields and marks its name as nil, using the
    // xsi prefix without declaring it.
    const std::string text =
        "<!-- a comment before the root -->"
        "<CampaingDbs foo=\"1\"><CampaingDbList>"
        "<Unknown><IdCampaing>99</IdCampaing></Unknown>"
        "<CampaingDb><TimeEnd>60</TimeEnd><IdCampaing>4</IdCampaing><IdCampaing>5</IdCampaing>"
        "<NameCampaing><![CDATA[A <b>]]> &amp; c</NameCampaing><Extra>1</Extra></CampaingDb>"
        "<CampaingDb><PhaseList><Phase><EndLockMap>9</EndLockMap></Phase></PhaseList>"
        "<NameCampaing xsi:nil=\"true\" /></CampaingDb>"
        "</CampaingDbList></CampaingDbs>";
    const CampaingDbs c = rec::FromXml<CampaingDbs>(text);
    // The <Unknown> element in the list adds no item, so its IdCampaing of 99 must not turn up
    // anywhere. The size is asserted before the items are indexed.
    ASSERT_EQ(c.CampaingDbList.size(), 2u);
    const CampaingDb& a = c.CampaingDbList[0];
    EXPECT_EQ(a.IdCampaing, 4);  // the first of two elements wins
    EXPECT_EQ(a.TimeEnd, 60);
    // The CDATA section and the escaped text after it are joined into one value, and the <b>
    // inside CDATA stays text.
    EXPECT_EQ(a.NameCampaing, "A <b> & c");
    EXPECT_EQ(a.EnergyPay, 0);
    EXPECT_TRUE(a.PhaseList.empty());  // missing array: empty
    const CampaingDb& b = c.CampaingDbList[1];
    EXPECT_TRUE(b.NameCampaing.IsNull());
    ASSERT_EQ(b.PhaseList.size(), 1u);
    EXPECT_EQ(b.PhaseList[0].EndLockMap, 9);
    EXPECT_TRUE(b.PhaseList[0].TurnList.empty());
}

TEST(RecordXmlReading, BadDocumentsNameTheLineAndTheField) {
    const struct {
        const char* text;
        int line;
        const char* path;
        const char* reason;
    } cases[] = {
        {"<PlayerDb>\n<Coin>12</Coin>\n<Gem>x1</Gem>\n</PlayerDb>", 3, "Gem", "\"x1\" is not a 32-bit integer"},
        {"<CampaingDbs>\n<CampaingDbList>\n<CampaingDb>\n<PhaseList>\n<Phase />\n<Phase>\n<EndLockMap>1.5</EndLockMap>\n"
         "</Phase>\n</PhaseList>\n</CampaingDb>\n</CampaingDbList>\n</CampaingDbs>",
         7, "CampaingDbList[0].PhaseList[1].EndLockMap", "not a 32-bit integer"},
        {"<MonsterDbs><MonsterDbList><MonsterDb>\n<ESC><DelayESC></DelayESC></ESC>\n</MonsterDb></MonsterDbList></MonsterDbs>",
         2, "MonsterDbList[0].ESC.DelayESC", "not a 32-bit integer"},
        {"<MonsterDbs><MonsterDbList><MonsterDb><TimeLife>fast</TimeLife></MonsterDb></MonsterDbList></MonsterDbs>", 1,
         "MonsterDbList[0].TimeLife", "not a number"},
        {"<RealTimeDb>\n\n<LastTimeUpdate>2019-13-01T00:00:00</LastTimeUpdate></RealTimeDb>", 3, "LastTimeUpdate",
         "not a date and time"},
        {"<PlayerDb><Coin>1<b/></Coin></PlayerDb>", 1, "Coin", "unexpected element <b>"},
        {"<PlayerDb>\n<Coin>1</Coin>\n<Gem>2</Coin>\n</PlayerDb>", 3, "", "not well-formed XML"},
        {"\n<MCDbs></MCDbs>", 2, "", "the root element is <MCDbs>, expected <PlayerDb>"},
        {"", 1, "", "not well-formed XML"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        try {
            // The record type is chosen by a word in the document, with PlayerDb for the rest.
            // That is how <MCDbs> and the empty text reach the PlayerDb parser, and a row for
            // another type needs a branch of its own.
            if (std::string_view(c.text).find("Campaing") != std::string_view::npos)
                rec::FromXml<CampaingDbs>(c.text);
            else if (std::string_view(c.text).find("Monster") != std::string_view::npos)
                rec::FromXml<MonsterDbs>(c.text);
            else if (std::string_view(c.text).find("RealTime") != std::string_view::npos)
                rec::FromXml<RealTimeDb>(c.text);
            else
                rec::FromXml<PlayerDb>(c.text);
            // Reached when the parser accepts the document, since a refusal jumps to the handler
            // below.
            ADD_FAILURE() << "no error";
        } catch (const rec::RecordFormatError& e) {
            EXPECT_EQ(e.line(), c.line);
            EXPECT_EQ(e.fieldPath(), c.path);
            EXPECT_NE(e.reason().find(c.reason), std::string::npos) << e.reason();
        }
    }
}

TEST(RecordXmlWriting, TextThatXmlCannotHoldIsReplacedAndLineEndsSurvive) {
    CampaingDb level;
    CampaingDbs c;
    // The literals are split because a hexadecimal escape takes in every hexadecimal digit that
    // follows: "\x01b" would be one character and not two.
    level.NameCampaing = std::string("a\x01" "b\xff" "c\r\nd]]>\te");
    c.CampaingDbList = {level};
    // Starts as true so that a false afterwards must have been set by ToXml.
    bool clean = true;
    const std::string xml = rec::ToXml(c, &clean);
    EXPECT_FALSE(clean);
    // The control character and the invalid UTF-8 byte each become U+FFFD. The carriage return is
    // written as &#xD; because an XML reader turns a raw CR LF into a single LF, and the ">" of
    // "]]>" is escaped since that sequence may not stand in text.
    EXPECT_NE(xml.find("<NameCampaing>a\xEF\xBF\xBD" "b\xEF\xBF\xBD" "c&#xD;\nd]]&gt;\te</NameCampaing>"), std::string::npos);
    EXPECT_EQ(rec::FromXml<CampaingDbs>(xml).CampaingDbList[0].NameCampaing,
              std::string("a\xEF\xBF\xBD" "b\xEF\xBF\xBD" "c\r\nd]]>\te"));
}

TEST(DateTimeXml, WritesEachKindInRoundTripForm) {
    ScopedTimeZone tz("America/New_York");
    using K = DateTime::Kind;
    // Local times carry the offset of their own date, -04:00 in May and -05:00 in January.
    // Universal time ends in Z and an unspecified time has no suffix. Zeros at the end of the
    // fraction are dropped, so 10 ticks are written as .000001.
    const struct {
        DateTime value;
        const char* text;
    } cases[] = {
        {DateTime::FromParts(2019, 5, 1, 21, 4, 9, 5'000'000, K::Local), "2019-05-01T21:04:09.5-04:00"},
        {DateTime::FromParts(2019, 1, 1, 8, 0, 0, 1'234'567, K::Local), "2019-01-01T08:00:00.1234567-05:00"},
        {DateTime::FromParts(2020, 2, 29, 23, 59, 59, 10, K::Utc), "2020-02-29T23:59:59.000001Z"},
        {DateTime::FromParts(2020, 11, 2, 21, 4, 9, 0, K::Unspecified), "2020-11-02T21:04:09"},
        {DateTime(), "0001-01-01T00:00:00"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.value.ToXmlString(), c.text);
        DateTime back;
        ASSERT_TRUE(DateTime::TryParseXml(c.text, back)) << c.text;
        EXPECT_TRUE(SameInstant(back, c.value)) << c.text;
    }
}

TEST(DateTimeXml, ReadsOffsetsAsLocalTimeAndRejectsOtherText) {
    ScopedTimeZone tz("Asia/Ho_Chi_Minh");
    DateTime t;
    // Z means universal time, so 14:04 becomes 21:04 at +07:00, and the kind changes to local.
    ASSERT_TRUE(DateTime::TryParseXml("2019-05-01T14:04:09.5Z", t));
    EXPECT_EQ(t.GetKind(), DateTime::Kind::Local);
    EXPECT_EQ(t.ToXmlString(), "2019-05-01T21:04:09.5+07:00");
    // 16:04 at +02:00 is 14:04 in universal time and again 21:04 here; the offset in the text is
    // converted and not kept.
    ASSERT_TRUE(DateTime::TryParseXml(" 2019-05-01T16:04:09+02:00 ", t));
    EXPECT_EQ(t.ToXmlString(), "2019-05-01T21:04:09+07:00");
    ASSERT_TRUE(DateTime::TryParseXml("2019-05-01T21:04:09.123456789", t));
    EXPECT_EQ(t.GetKind(), DateTime::Kind::Unspecified);
    // Nine digits are cut to seven: rounding .123456789 would give 1'234'568.
    EXPECT_EQ(t.FractionTicks(), 1'234'567);
    // A date alone is read as midnight, and without an offset it stays free of one when written.
    ASSERT_TRUE(DateTime::TryParseXml("2019-05-01", t));
    EXPECT_EQ(t.ToXmlString(), "2019-05-01T00:00:00");
    // The refused texts cover a space for the T, missing leading zeros, a day February lacks, hour
    // 24, a point without digits, an offset too large or too short, and text left over after the
    // Z.
    for (const char* bad : {"2019-05-01 21:04:09", "2019-5-1T21:04:09", "2019-02-30T00:00:00", "2019-05-01T24:00:00",
                            "2019-05-01T21:04:09.", "2019-05-01T21:04:09+7:00", "2019-05-01T21:04:09+15:00",
                            "2019-05-01T21:04:09Zjunk", "", "yesterday"})
        EXPECT_FALSE(DateTime::TryParseXml(bad, t)) << bad;
}
