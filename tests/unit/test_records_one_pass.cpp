// The one-pass record reader against the tree reader: it may decline a document, but a document
// it accepts is one the tree reader accepts too, read to the same record.
#include <gtest/gtest.h>

#include "ScopedTimeZone.h"

#include <filesystem>
#include <fstream>
#include <optional>
#include <random>
#include <sstream>
#include <string>

#include "data/CampaingDbs.h"
#include "data/MonsterDbs.h"
#include "data/PlayerDb.h"
#include "data/RealTimeDb.h"
#include "data/RecordXml.h"
#include "data/RecordXmlReader.h"

using namespace std::string_view_literals;

namespace {
const std::filesystem::path kFixtures = std::filesystem::path(QUILLON_TEST_FIXTURES) / "records";

std::string ReadFixture(const std::string& name) {
    std::ifstream in(kFixtures / name, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

template <class T>
std::optional<T> ByTree(std::string_view text) {
    try {
        return rec::FromXmlTree<T>(text);
    } catch (const rec::RecordFormatError&) {
        return std::nullopt;
    }
}

template <class T>
std::optional<T> OnePass(std::string_view text) {
    T record{};
    if (!rec::RecordXmlReader::TryRead(text, record)) return std::nullopt;
    return record;
}

enum class Verdict { Accepted, Declined, Disagrees };

// Accepted: both read it to the same record. Declined: the one-pass reader leaves it to the tree.
template <class T>
Verdict Compare(std::string_view text) {
    const std::optional<T> quick = OnePass<T>(text);
    if (!quick) return Verdict::Declined;
    const std::optional<T> tree = ByTree<T>(text);
    return tree && *tree == *quick ? Verdict::Accepted : Verdict::Disagrees;
}

const char* Name(Verdict v) {
    return v == Verdict::Accepted ? "accepted" : v == Verdict::Declined ? "declined" : "DISAGREES";
}
}  // namespace

TEST(RecordOnePassReading, ReadsTheFilesThisGameAndTheOldPlatformWrite) {
    ScopedTimeZone tz("Asia/Ho_Chi_Minh");
    EXPECT_EQ(Compare<PlayerDb>(ReadFixture("PlayerDb.xml")), Verdict::Accepted);
    EXPECT_EQ(Compare<MonsterDbs>(ReadFixture("MonsterDbs.xml")), Verdict::Accepted);
    EXPECT_EQ(Compare<RealTimeDb>(ReadFixture("RealTimeDb.xml")), Verdict::Accepted);
    EXPECT_EQ(Compare<CampaingDbs>(ReadFixture("CampaingDbs.xml")), Verdict::Accepted);

    // What our writer makes of text with entities, line ends, an absent and an empty string.
    CampaingDbs c;
    c.CampaingDbList.resize(3);
    c.CampaingDbList[0].NameCampaing = std::string("a <b> & 'c' \"d\"\r\n\te \xE9\xAD\x94");
    c.CampaingDbList[1].NameCampaing = std::string();
    c.CampaingDbList[2].PhaseList.resize(2);
    c.CampaingDbList[2].PhaseList[1].TurnList.resize(1);
    c.CampaingDbList[2].PhaseList[1].TurnList[0].Xstay = -0.0f;
    const std::string xml = rec::ToXml(c);
    ASSERT_EQ(Compare<CampaingDbs>(xml), Verdict::Accepted);
    EXPECT_TRUE(*OnePass<CampaingDbs>(xml) == c);
}

TEST(RecordOnePassReading, AgreesWithTheTreeReaderOnOddDocuments) {
    const struct {
        std::string_view text;
        Verdict verdict;
    } cases[] = {
        // Accepted: the forms the rules of reading cover.
        {"<PlayerDb/>", Verdict::Accepted},
        {"\xEF\xBB\xBF<?xml version=\"1.0\"?>\n<PlayerDb >\r\n<Coin >5</Coin\t>\r\n</PlayerDb >\n", Verdict::Accepted},
        {"<PlayerDb a='1' b=\"x>y\"><Coin>1</Coin><Coin>2</Coin>junk<Gem>\n -3 \n</Gem></PlayerDb>", Verdict::Accepted},
        {"<PlayerDb><Other><Coin>9</Coin><Deeper><x/></Deeper></Other><Coin>4</Coin></PlayerDb>", Verdict::Accepted},
        {"<CampaingDbs><CampaingDbList><CampaingDb><NameCampaing xsi:nil=\" true \">x</NameCampaing></CampaingDb>"
         "<CampaingDb><NameCampaing xsi:nil=\"false\" xsi:nil=\"true\">  </NameCampaing></CampaingDb>"
         "<CampaingDb xsi:nil='1'><IdCampaing>3</IdCampaing></CampaingDb><Other/><CampaingDb/>"
         "</CampaingDbList></CampaingDbs>",
         Verdict::Accepted},
        {"<CampaingDbs><CampaingDbList><CampaingDb><NameCampaing>&lt;&gt;&amp;&apos;&quot;&#65;&#x42;&#xD;&#x9B54;"
         "&#128512;</NameCampaing></CampaingDb></CampaingDbList></CampaingDbs>",
         Verdict::Accepted},
        {"<MonsterDbs><MonsterDbList><MonsterDb><ESC xsi:nil=\"true\"><DelayESC>4</DelayESC></ESC></MonsterDb>"
         "<MonsterDb><ESC><DelayESC>4</DelayESC></ESC><ATKList xsi:nil=\"true\"><ATK/></ATKList></MonsterDb>"
         "</MonsterDbList></MonsterDbs>",
         Verdict::Accepted},
        // Declined: forms left to the tree reader, whether it reads them or refuses them.
        {"<PlayerDb><Coin>1<!-- c -->2</Coin></PlayerDb>", Verdict::Declined},
        {"<!-- c --><PlayerDb/>", Verdict::Declined},
        {"<CampaingDbs><CampaingDbList><CampaingDb><NameCampaing><![CDATA[<b>]]></NameCampaing></CampaingDb>"
         "</CampaingDbList></CampaingDbs>",
         Verdict::Declined},
        {"<CampaingDbs><CampaingDbList><CampaingDb><NameCampaing>a\r\nb</NameCampaing></CampaingDb>"
         "</CampaingDbList></CampaingDbs>",
         Verdict::Declined},
        {"<CampaingDbs><CampaingDbList><CampaingDb><NameCampaing>&nbsp;</NameCampaing></CampaingDb>"
         "</CampaingDbList></CampaingDbs>",
         Verdict::Declined},
        {"<CampaingDbs><CampaingDbList><CampaingDb><NameCampaing>&#xD800;</NameCampaing></CampaingDb>"
         "</CampaingDbList></CampaingDbs>",
         Verdict::Declined},
        {"<PlayerDb><Coin xsi:nil=\"&#116;rue\">1</Coin></PlayerDb>", Verdict::Declined},
        {"<PlayerDb><Coin>1</Coin><Gem>2</Coin></PlayerDb>", Verdict::Declined},
        {"<PlayerDb><Coin>1<b/></Coin></PlayerDb>", Verdict::Declined},
        {"<PlayerDb><Coin>one</Coin></PlayerDb>", Verdict::Declined},
        {"<PlayerDb><Coin>1</Coin></PlayerDb><PlayerDb/>", Verdict::Declined},
        {"<PlayerDb><Coin>1</Coin></PlayerDb", Verdict::Declined},
        {"<PlayerDb a=\"1\"b=\"2\"/>", Verdict::Declined},
        {"<MCDbs/>", Verdict::Declined},
        {"  <?xml version=\"1.0\"?><PlayerDb/>", Verdict::Declined},
        {"<!DOCTYPE PlayerDb><PlayerDb/>", Verdict::Declined},
        {"<PlayerDb><Coin>1</Coin>\0</PlayerDb>"sv, Verdict::Declined},
        {"", Verdict::Declined},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.text));
        const std::string_view text = c.text;
        Verdict got;
        if (text.find("Campaing") != std::string_view::npos)
            got = Compare<CampaingDbs>(text);
        else if (text.find("Monster") != std::string_view::npos)
            got = Compare<MonsterDbs>(text);
        else
            got = Compare<PlayerDb>(text);
        EXPECT_STREQ(Name(got), Name(c.verdict));
    }
    // Unknown markup nested deeper than the reader follows is left to the tree reader, which
    // reads it without a deep call stack.
    std::string deep = "<PlayerDb>";
    for (int i = 0; i < 5000; ++i) deep += "<a>";
    for (int i = 0; i < 5000; ++i) deep += "</a>";
    deep += "<Coin>7</Coin></PlayerDb>";
    EXPECT_EQ(Compare<PlayerDb>(deep), Verdict::Declined);
    EXPECT_EQ(rec::FromXml<PlayerDb>(deep).Coin, 7);
}

// Damaged copies of real documents: wherever the damage falls, the one-pass reader either leaves
// the document to the tree reader or reads what the tree reader reads.
TEST(RecordOnePassReading, NeverAcceptsADamagedDocumentTheTreeReadsOtherwise) {
    ScopedTimeZone tz("UTC");
    const std::string sources[] = {ReadFixture("MonsterDbs.xml"), ReadFixture("CampaingDbs.xml"),
                                   ReadFixture("PlayerDb.xml"), ReadFixture("RealTimeDb.xml")};
    constexpr std::string_view kBytes = "<>/=\"'&;#x?! \t\r\n\0aZ1.-:_\xEF"sv;
    std::mt19937 rng(20261225);
    int accepted = 0, declined = 0;
    for (int round = 0; round < 6000; ++round) {
        const int which = round % 4;
        std::string text = sources[which];
        const int edits = 1 + static_cast<int>(rng() % 3);
        for (int e = 0; e < edits && !text.empty(); ++e) {
            const std::size_t at = rng() % text.size();
            const char byte = kBytes[rng() % kBytes.size()];
            switch (rng() % 4) {
            case 0: text[at] = byte; break;
            case 1: text.insert(text.begin() + static_cast<std::ptrdiff_t>(at), byte); break;
            case 2: text.erase(at, 1 + rng() % 4); break;
            default: {  // a slice of the document repeated elsewhere
                const std::size_t from = rng() % text.size();
                const std::string slice = text.substr(from, 1 + rng() % 40);
                text.insert(at, slice);
            }
            }
        }
        Verdict v;
        switch (which) {
        case 0: v = Compare<MonsterDbs>(text); break;
        case 1: v = Compare<CampaingDbs>(text); break;
        case 2: v = Compare<PlayerDb>(text); break;
        default: v = Compare<RealTimeDb>(text); break;
        }
        ASSERT_NE(v, Verdict::Disagrees) << text;
        (v == Verdict::Accepted ? accepted : declined)++;
    }
    // Many damaged copies are still documents (an edit inside a text, a repeated element), so
    // both outcomes are exercised.
    EXPECT_GT(accepted, 600);
    EXPECT_GT(declined, 600);
}
