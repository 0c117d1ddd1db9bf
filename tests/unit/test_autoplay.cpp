// The autoplay bot, its run from the level choice to the result line, and the balance
// matrix's parts that do not need child processes.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/AutoplayBot.h"
#include "app/AutoplayResult.h"
#include "app/AutoplayRun.h"
#include "app/BalanceMatrix.h"
#include "campaign/CampingControl.h"
#include "data/CampaingDbs.h"
#include "data/DataRader.h"
#include "data/PlayerDb.h"
#include "data/PrefKeys.h"
#include "data/resultStatic.h"
#include "menus/resultScript.h"
#include "platform/core/Layers.h"
#include "platform/core/Time.h"
#include "platform/files/PreferenceStore.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/physics/CollisionMatrix.h"
#include "test_hero_fixture.h"

// The round trip loses digits on purpose: the time left goes out with one decimal, so 141.84 reads
// back as 141.8, while whole numbers such as the seed come back unchanged.
TEST(AutoplayResultLine, StartsWithTheContractKeysAndReadsBack) {
    AutoplayResult r;
    r.level = 3;
    r.hero = 2;
    r.win = true;
    r.score = 120;
    r.coin = 9;
    r.health = 74;
    r.bonus = 141;
    r.frames = 5830;
    r.kills = 9;
    r.seed = 42;
    r.timeLeft = 141.84;
    r.skills = 4;
    const std::string line = r.ToJson();
    // Searching backwards from position 0 can only match at the very start, so this is a
    // starts-with check: these keys must come first and in this order, and later keys may follow
    // freely.
    EXPECT_EQ(line.rfind(R"({"event":"result","level":3,"hero":2,"win":true,"score":120,"coin":9,"health":74,"bonus":141,)"
                         R"("frames":5830,"kills":9,)",
                         0),
              0u)
        << line;
    // An empty error leaves no key at all in the line, so a reader can tell a fault by the key
    // alone.
    EXPECT_EQ(line.find("error"), std::string::npos);
    const auto back = AutoplayResult::FromJson(line);
    ASSERT_TRUE(back);
    EXPECT_EQ(back->seed, 42u);
    EXPECT_EQ(back->skills, 4);
    EXPECT_NE(line.find(R"("skills":4)"), std::string::npos);
    EXPECT_DOUBLE_EQ(back->timeLeft, 141.8);

    r.win = false;
    r.error = "timeout";
    EXPECT_EQ(AutoplayResult::FromJson(r.ToJson())->error, "timeout");
    // Each of these must give an empty optional: another event, plain text, nothing at all, a
    // result event with none of its other fields, and broken JSON.
    for (const char* other : {R"({"event":"load","scene":"Game","frame":3,"time":0.05})", "ok line 3: wait 2", "", "{\"event\":\"result\"}",
                              "not json {"})
        EXPECT_FALSE(AutoplayResult::FromJson(other)) << other;
}

TEST(BalanceList, ParsesRangesAndListsAndRejectsTheRest) {
    struct Case {
        const char* text;
        // Also the order expected: numbers stay in the order first met and repeats are dropped, so
        // "2,2,1-2" gives 2, 1.
        std::vector<long long> want;  // empty: rejected
    };
    // The bounds passed below are 1 and 12, which is why "0" and "1-13" fail. One bad part rejects
    // the whole text, as in "1,,2".
    const Case cases[] = {
        {"1-5", {1, 2, 3, 4, 5}}, {"3", {3}}, {"1,4,10-12", {1, 4, 10, 11, 12}}, {"2,2,1-2", {2, 1}},
        {"5-1", {}}, {"0", {}}, {"1-13", {}}, {"", {}}, {"1,,2", {}}, {"a-b", {}}, {"-3", {}}, {"1-", {}},
    };
    for (const Case& c : cases) {
        // Fresh for each case, so a message found after a refusal can only come from this call.
        std::vector<long long> got;
        std::string error;
        const bool ok = BalanceMatrix::ParseList(c.text, 1, 12, got, error);
        EXPECT_EQ(ok, !c.want.empty()) << c.text;
        if (ok) EXPECT_EQ(got, c.want) << c.text;
        else EXPECT_FALSE(error.empty()) << c.text;
    }
    std::vector<long long> got;
    std::string error;
    // The upper bound is raised to 1000000000 here, so the range itself is legal and only its
    // length can cause the refusal.
    EXPECT_FALSE(BalanceMatrix::ParseList("1-999999999", 1, 1000000000, got, error)) << "a matrix too big to play";
}

TEST(BalanceSummary, FaultsNeverCountAsWinsAndTimeLeftIsOverWonRunsOnly) {
    // Builds one run by hand. A run can go wrong in two ways: `ok` false, with the reason in
    // `failure`, or `ok` true with an error inside its result. Both must count as failures.
    auto run = [](int level, int hero, bool ok, bool win, double left, const char* error = "") {
        BalanceMatrix::Run r;
        r.level = level;
        r.hero = hero;
        r.ok = ok;
        r.result.level = level;
        r.result.hero = hero;
        r.result.win = win;
        r.result.timeLeft = left;
        r.result.error = error;
        if (!ok) r.failure = "crashed";
        return r;
    };
    // Five runs share level 1 and hero 1: two clean wins, a loss, a timeout that still claims a
    // win, and a crash. The sixth, on level 2, gets a cell of its own.
    const std::vector<BalanceMatrix::Run> runs = {run(1, 1, true, true, 100.0), run(1, 1, true, true, 50.0), run(1, 1, true, false, 80.0),
                                                  run(1, 1, true, true, 0.0, "timeout"), run(1, 1, false, false, 0.0),
                                                  run(2, 1, true, false, 30.0)};
    const auto cells = BalanceMatrix::Summarize(runs);
    ASSERT_EQ(cells.size(), 2u);
    EXPECT_EQ(cells[0].runs, 5);
    // The fourth run has `win` set, but its "timeout" moves it from the wins to the failures.
    EXPECT_EQ(cells[0].wins, 2);
    EXPECT_EQ(cells[0].failures, 2);
    // (100 + 50) / 2 = 75: neither the 80 s left in the lost run nor the 0 of the timeout enters
    // the mean.
    EXPECT_DOUBLE_EQ(cells[0].meanTimeLeft, 75.0);
    // Failed runs stay in the divisor: 2 wins out of 5 runs, not out of the 3 that ended properly.
    EXPECT_DOUBLE_EQ(cells[0].WinRate(), 0.4);
    EXPECT_EQ(cells[1].wins, 0);
    // With no win there is nothing to average, and the mean is 0 instead of a division by zero.
    EXPECT_DOUBLE_EQ(cells[1].meanTimeLeft, 0.0);

    // A crashed run has no result to show, so those columns stay blank, yet the row keeps all 15
    // columns and puts the failure where a finished run has its error.
    EXPECT_EQ(BalanceMatrix::CsvRow(runs[4]), "1,1,,0,,,,,,,,,,\"crashed\",");
    BalanceMatrix::Run quoted = run(1, 2, true, false, 12.34, "say \"hi\"");
    quoted.result.skills = 5;
    // Quotes inside the text are doubled, as CSV requires, and 12.34 is written with one decimal.
    EXPECT_EQ(BalanceMatrix::CsvRow(quoted), "1,2,1,0,0,0,0,0,0,0,12.3,0.0,0,\"say \"\"hi\"\"\",5");
}

/// The whole game, entered the way the command line enters it: the title, then the bot's run.
class AutoplayGame : public EngineTest {
protected:
    // The content is registered and the random generator seeded before the title scene loads, so
    // whatever the scene spawns or draws already finds both in place. The result values are static
    // and would otherwise carry over from an earlier test.
    void SetUp() override {
        EngineTest::SetUp();
        RegisterContent();
        resultStatic::Reset();
        ql::Random::Seed(3);
        engine->LoadScene("StartGame");
        Frames(1);
    }
    // The time scale and the level are static and outlive the engine. One test leaves the scale at
    // 0, which would freeze the tests after it.
    void TearDown() override {
        ql::Time::SetTimeScale(1.f);
        EngineTest::TearDown();
        PublicClass::level = 1;
    }
    /// Runs the bot until the run is over or `maxFrames` have passed.
    void Play(AutoplayRun& run, long maxFrames, const std::function<void()>& eachFrame = {}) {
        // The run needs its two calls around every engine frame, in this order. Reaching
        // `maxFrames` is not reported here, so callers must check `finished()` themselves.
        for (long i = 0; i < maxFrames && !run.finished(); ++i) {
            run.BeforeFrame();
            engine->Frame(1.0 / 60.0);
            run.AfterFrame();
            if (eachFrame) eachFrame();
        }
    }
    // Reads the saved record anew at each call, so it shows what was really stored and not a copy
    // held in memory.
    static PlayerDb Profile() { return DataRader::Load<PlayerDb>(DataRader::RecordName("PlayerDb")); }
};

// The refusal must come before anything is written: the profile, the stored mode and the loaded
// scene are all compared with their state before the call.
TEST_F(AutoplayGame, ALevelThatIsNotInTheCampaignIsRefusedAndNothingChanges) {
    const PlayerDb before = Profile();
    AutoplayRun run(*engine, {.hero = 3, .level = 999, .mode = 2, .seed = 1});
    std::string error;
    EXPECT_FALSE(run.Prepare(error));
    EXPECT_NE(error.find("999"), std::string::npos) << error;
    EXPECT_NE(error.find("levels 1 to"), std::string::npos) << error;
    EXPECT_TRUE(Profile() == before);
    // The run asked for mode 2. Reading 1, whether stored or by default, shows that it was not
    // written.
    EXPECT_EQ(ql::PreferenceStore::GetInt(PrefKeys::ModePlay, 1), 1);
    // Two frames give a scene change, had one been asked for, the time to show.
    Frames(2);
    EXPECT_TRUE(engine->IsSceneLoaded("StartGame"));
}

TEST_F(AutoplayGame, TheBotPlaysLevelOneToItsResultScreenAndReportsWhatTheScreenShows) {
    AutoplayRun run(*engine, {.hero = 1, .level = 1, .mode = 1, .seed = 3});
    std::string error;
    ASSERT_TRUE(run.Prepare(error)) << error;
    EXPECT_EQ(Profile().MC, 1);
    // The level's own clock plus 40 s for everything around it, turned into frames at 60 a second.
    // `levelSeconds()` is read only after `Prepare` has succeeded.
    Play(run, static_cast<long>((run.levelSeconds() + 40.0) * 60.0));
    ASSERT_TRUE(run.finished());
    const AutoplayResult& r = run.result();
    EXPECT_EQ(r.error, "");
    ASSERT_NE(resultScript::InstanceResultScript, nullptr) << "the result line waits for the result screen";
    EXPECT_TRUE(resultScript::InstanceResultScript->started());
    // Compared with the values the game itself stored, not with fixed ones, so the test holds
    // whether the bot wins or loses.
    EXPECT_EQ(r.win, resultStatic::win);
    EXPECT_EQ(r.coin, resultStatic::Coin);
    EXPECT_EQ(r.score, resultStatic::Score);
    EXPECT_EQ(r.level, 1);
    EXPECT_EQ(r.hero, 1);
    EXPECT_GT(r.frames, 0);
    EXPECT_GT(r.skills, 0) << "the bot fights with its skills too, through their buttons";
    EXPECT_EQ(Profile().MC, 1);
    EXPECT_FLOAT_EQ(engine->input().GetAxis("Horizontal"), 0.f) << "the bot lets go when the level is over";
    EXPECT_FALSE(engine->input().GetButton("Attack"));
}

TEST_F(AutoplayGame, ATrialOfAHeroThatIsNotOwnedEndsAtTheBuyPanel) {
    ql::PreferenceStore::SetInt(PrefKeys::IsBuySuccessSung, 0);
    // A clock of 3 s runs out before any monster can end the trial by killing the hero (which
    // opens the result screen instead).
    CampaingDbs levels = DataRader::Load<CampaingDbs>(DataRader::RecordName("CampaingDbs"));
    // The shortened clock has to be saved before `Prepare`, since the change is made to a loaded
    // copy and reaches the run only through the record.
    levels.CampaingDbList[0].TimeEnd = 3;
    ASSERT_TRUE(DataRader::Save(DataRader::RecordName("CampaingDbs"), levels));
    AutoplayRun run(*engine, {.hero = 4, .level = 1, .mode = 1, .seed = 3});
    std::string error;
    ASSERT_TRUE(run.Prepare(error)) << error;
    Play(run, static_cast<long>((run.levelSeconds() + 40.0) * 60.0));
    ASSERT_TRUE(run.finished());
    EXPECT_EQ(run.result().error, "");
    EXPECT_EQ(run.result().hero, 4);
    EXPECT_FALSE(engine->IsSceneLoaded("winloseMenu"));
    ql::GameObject* panel = engine->Find("PanelTryBuy");
    ASSERT_NE(panel, nullptr);
    EXPECT_TRUE(panel->activeInHierarchy());
}

TEST_F(AutoplayGame, ALevelWhoseClockHasStoppedIsCutOffAsATimeout) {
    CampaingDbs levels = DataRader::Load<CampaingDbs>(DataRader::RecordName("CampaingDbs"));
    levels.CampaingDbList[0].TimeEnd = 2;
    ASSERT_TRUE(DataRader::Save(DataRader::RecordName("CampaingDbs"), levels));
    AutoplayRun run(*engine, {.hero = 1, .level = 1, .mode = 1, .seed = 3});
    std::string error;
    ASSERT_TRUE(run.Prepare(error)) << error;
    // Stopped the moment the battle opens, the level can never run out of time or be cleared.
    Play(run, 60L * 60 * 6, [&] {
        // Runs after every frame, so the scale is held at 0 from the first frame in which the
        // battle's control exists. Frames still pass, up to 60 * 60 * 6 = 21600 or six minutes, so
        // the cut-off cannot rest on scaled time.
        if (CampingControl::InstanceCampingControl) ql::Time::SetTimeScale(0.f);
    });
    ASSERT_TRUE(run.finished());
    EXPECT_EQ(run.result().error, "timeout");
    EXPECT_FALSE(run.result().win);
    EXPECT_FALSE(engine->IsSceneLoaded("winloseMenu"));
}

/// The bot alone in a small arena: a hero and a monster stand-in.
class AutoplayArena : public HeroTest {};

TEST_F(AutoplayArena, TheBotWalksToAMonsterBehindTheHeroTurnsAndStrikesIt) {
    Field();
    mainController& hero = Hero(1);
    ASSERT_GT(hero.FacingSign(), 0.f);
    TestHitReceiver& monster = Dummy({-5.f, 0.f});
    monster.gameObject().SetTag("Enemy");
    AutoplayBot bot(*engine, 1);
    // At most 300 frames, or 5 s of play, ending at the first hit. The bot thinks before each
    // frame so that the frame acts on its newest choice.
    for (int i = 0; i < 300 && monster.hits.empty(); ++i) {
        bot.Think();
        engine->Frame(1.0 / 60.0);
    }
    EXPECT_FALSE(monster.hits.empty()) << "hero at x " << hero.transform().position().x;
    EXPECT_LT(hero.FacingSign(), 0.f);
    EXPECT_LT(hero.transform().position().x, -3.f);
    EXPECT_EQ(bot.target(), "Dummy");

    // With the monster gone the bot heads right, to the next phase.
    engine->Destroy(monster.gameObject());
    // One frame lets the destruction take effect before the bot looks for a target again.
    Frames(1);
    bot.Think();
    EXPECT_FLOAT_EQ(bot.axis(), 1.f);
}

TEST_F(AutoplayArena, ABotBackedIntoTheFarWallWhileLuringGoesBackForItsMonster) {
    // Walls on both sides of the hero, the monster beyond the left one: the bot chases, is held,
    // walks away to lure it, and when the right wall holds it too it turns back instead of
    // pushing into that wall for good.
    Field();
    mainController& hero = Hero(1);
    const int wallLayer = ql::Layers::Define("TestWall");
    // The new layer collides with the hero's layer and no other, so the walls hold the hero and
    // nothing else.
    for (int l = 0; l < ql::Layers::Count; ++l) ql::CollisionMatrix::SetCollides(wallLayer, l, l == hero.gameObject().layer());
    for (float x : {-2.f, 2.f}) {
        ql::GameObject& wall = engine->CreateObject("Wall");
        wall.SetLayer(wallLayer);
        wall.transform().SetPosition({x, 2.f});
        wall.AddComponent<ql::BoxCollider2D>().SetSize({0.4f, 8.f});
    }
    TestHitReceiver& monster = Dummy({-6.f, 0.f});
    monster.gameObject().SetTag("Enemy");
    AutoplayBot bot(*engine, 1);
    int leftAfterRightWall = 0;
    bool heldRight = false;
    for (int i = 0; i < 900; ++i) {
        bot.Think();
        engine->Frame(1.0 / 60.0);
        // The right wall's near face is at 2 - 0.2 = 1.8. Past 1.3 and still pushing right, the
        // hero counts as held there, and the flag then stays set so that only later turns to the
        // left are counted.
        if (hero.transform().position().x > 1.3f && bot.axis() > 0.f) heldRight = true;
        if (heldRight && bot.axis() < 0.f) ++leftAfterRightWall;
    }
    EXPECT_TRUE(heldRight);
    EXPECT_GT(leftAfterRightWall, 0) << "hero at x " << hero.transform().position().x;
    // The collision matrix is shared by later tests. The hero's layer is the only one this wall
    // layer still collides with, so clearing that pair undoes the setup.
    ql::CollisionMatrix::SetCollides(wallLayer, hero.gameObject().layer(), false);
}
