// The one frame loop of the program: frame times, the order of its stops and hooks, and the
// child processes the balance matrix runs.
#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <thread>
#include <vector>

#include "EngineFixture.h"
#include "platform/core/Time.h"
#include "platform/host/ChildProcess.h"
#include "platform/host/FrameLoop.h"
#include "platform/host/StopSignal.h"

// Wraps the caller's hooks in recording ones and runs a real frame loop on the fixture's engine.
// The records add up over several runs within a test unless it clears them.
class FrameLoopTest : public EngineTest {
protected:
    /// Runs the loop, recording each frame's time and the hooks in order ("b" before, "a" after).
    long Run(ql::FrameLoop::Def def, long maxFrames = -1) {
        // Copied before the field is replaced below; otherwise the new hook would have no way to
        // reach the caller's.
        auto after = def.afterFrame;
        def.beforeFrame = [this, before = def.beforeFrame] {
            hooks += "b";
            if (before) before();
        };
        def.afterFrame = [this, after] {
            hooks += "a";
            // Read after the frame, when the clock holds that frame's length without any time
            // scale.
            seconds.push_back(ql::Time::unscaledDeltaTime());
            if (after) after();
        };
        return ql::FrameLoop(*engine, std::move(def)).Run(maxFrames);
    }
    std::string hooks;
    std::vector<float> seconds;
};

TEST_F(FrameLoopTest, StopsBeforeAFrameAtTheLimitOrAQuitAndAfterOneWhenTheCallerSays) {
    struct Case {
        const char* name;
        long maxFrames;
        int quitAfterFrame;  // the engine is asked to quit in this frame's after hook (0: never)
        bool stopOnQuit;
        long stopAfter;  // the caller stops after this many frames (0: never)
        long want;
    };
    const Case cases[] = {
        {"limit", 4, 0, true, 0, 4},
        {"no frames at a limit of 0", 0, 0, true, 0, 0},
        {"quit stops before the next frame", 10, 3, true, 0, 3},
        {"quit not heeded: the caller stops", 10, 3, false, 5, 5},
        {"the caller stops after its frame", 10, 0, true, 2, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A quit request stays with its engine, so reusing one would stop the next case before its
        // first frame.
        engine = std::make_unique<ql::Engine>(Config());  // not yet asked to quit
        hooks.clear();
        long frame = 0;
        const long ran = Run({.fixedSeconds = 0.25,
                              .stopOnQuit = c.stopOnQuit,
                              .afterFrame =
                                  [&] {
                                      // The counter is raised before the comparison and starts at
                                      // 1, so a quitAfterFrame of 0 never matches.
                                      if (++frame == c.quitAfterFrame) engine->RequestQuit();
                                  },
                              .stopAfter = [&](long frames) { return c.stopAfter > 0 && frames >= c.stopAfter; }},
                             c.maxFrames);
        EXPECT_EQ(ran, c.want);
        std::string want;
        // One "ba" per frame also shows that a loop which stops has not run a before hook without
        // its frame.
        for (long i = 0; i < c.want; ++i) want += "ba";
        EXPECT_EQ(hooks, want);
    }
}

TEST_F(FrameLoopTest, FramesAreFixedOrRealAndNeverLongerThanTheLongestFrame) {
    Run({.fixedSeconds = 0.25}, 2);
    Run({.fixedSeconds = 0.25, .maxSeconds = 0.1}, 1);
    // Real time: each frame takes at least 20 ms of sleeping here, cut to 5 ms.
    Run({.maxSeconds = 0.005, .beforeFrame = [] { std::this_thread::sleep_for(std::chrono::milliseconds(20)); }}, 2);
    // The three runs add 2, 1 and 2 entries, in that order.
    ASSERT_EQ(seconds.size(), 5u);
    EXPECT_FLOAT_EQ(seconds[0], 0.25f);
    EXPECT_FLOAT_EQ(seconds[1], 0.25f);
    EXPECT_FLOAT_EQ(seconds[2], 0.1f);
    EXPECT_FLOAT_EQ(seconds[3], 0.005f);
    EXPECT_FLOAT_EQ(seconds[4], 0.005f);
}

TEST(ChildProcessTest, CapturesOutputAndStandardErrorAndSaysHowTheChildEnded) {
    const auto errFile = std::filesystem::temp_directory_path() / "quillon-tests" / "child-stderr.log";
    std::filesystem::create_directories(errFile.parent_path());
    struct Case {
        const char* script;
        const char* output;
        const char* err;
        int exitCode;
        int signal;
    };
    // Standard error goes to the file and stays out of the captured output. The second case
    // expects an empty file after the first wrote to it, so each run must start it afresh. In the
    // last case the shell kills itself, which is reported as signal 9 with exit code 0.
    const Case cases[] = {
        {"echo one; echo two >&2; echo three", "one\nthree\n", "two\n", 0, 0},
        {"printf x; exit 3", "x", "", 3, 0},
        {"kill -9 $$", "", "", 0, 9},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.script);
        const auto r = ql::ChildProcess::Run({"/bin/sh", "-c", c.script}, errFile, 60.0);
        ASSERT_TRUE(r.started) << r.error;
        EXPECT_EQ(r.output, c.output);
        EXPECT_FALSE(r.timedOut);
        EXPECT_EQ(r.exitCode, c.exitCode);
        EXPECT_EQ(r.signaled, c.signal != 0);
        EXPECT_EQ(r.signal, c.signal);
        std::ifstream in(errFile);
        std::stringstream err;
        err << in.rdbuf();
        EXPECT_EQ(err.str(), c.err);
    }

    // With exec, sleep replaces the shell, so the process stopped at the limit is the one holding
    // the output pipe, and no grandchild keeps it open for 30 s.
    const auto slow = ql::ChildProcess::Run({"/bin/sh", "-c", "echo started; exec sleep 30"}, errFile, 0.3);
    EXPECT_TRUE(slow.timedOut);
    EXPECT_EQ(slow.output, "started\n") << "what came before the limit is kept";

    const auto missing = ql::ChildProcess::Run({"/nonexistent/program"}, errFile, 1.0);
    EXPECT_FALSE(missing.started);
    EXPECT_EQ(missing.error, "cannot start /nonexistent/program");

    std::string error;
    const auto self = ql::ChildProcess::ThisProgram(error);
    EXPECT_TRUE(std::filesystem::is_regular_file(self)) << error;
}

TEST_F(FrameLoopTest, AFrameCapMakesEveryFrameTakeAtLeastItsShareOfRealTime) {
    const auto start = std::chrono::steady_clock::now();
    EXPECT_EQ(Run({.minSeconds = 0.02}, 10), 10);
    // Ten frames of 0.02 s make at least 0.2 s. There is no upper bound, since a busy machine may
    // take longer.
    EXPECT_GE(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count(), 10 * 0.02);
}

TEST_F(FrameLoopTest, AStopSignalEndsTheLoopBeforeTheNextFrameAsAClosedWindowWould) {
    long frames = 0;
    EXPECT_EQ(Run({.fixedSeconds = 1.0 / 60.0,
                   .afterFrame = [&] {
                       // Raised in the third frame's after hook, so that frame still completes and
                       // the loop ends before a fourth. No frame limit is given, so the signal
                       // alone ends this run.
                       if (++frames == 3) ql::StopSignal::Raise(SIGTERM);
                   }}),
              3);
    EXPECT_TRUE(engine->quitRequested());
    // The shell convention for a process ended by a signal: 128 + 15 = 143.
    EXPECT_EQ(ql::StopSignal::ExitCode(), 128 + SIGTERM);
    // The signal state belongs to the whole process, and left set it would end later loops too.
    ql::StopSignal::Clear();
}
