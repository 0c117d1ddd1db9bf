/*
 * Turns argv into the fields of Options and builds the text shown for --help. Parse walks the
 * arguments once from left to right, writes straight into the members and stops at the first bad
 * one with a reason in `error`. Numbers go through ParseNumber, with the range test beside the
 * option it belongs to, and the one rule that spans two options waits until the walk is over.
 * Usage ends with the table from ScenarioCommand::Help, so the script commands it lists come from
 * the rows that define them.
 */
#include "app/Options.h"

#include <charconv>
#include <cstring>

#include "app/ScenarioCommand.h"

namespace {
// Reads the whole of s as a decimal integer of out's type. from_chars skips no leading blanks,
// takes no plus sign and takes a minus sign just for signed types; empty text and overflow come
// back as an error in ec.
template <class T>
bool ParseNumber(const std::string& s, T& out) {
    auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
    // Without the test on p, "60x" would count as 60. In that case out has already been set to 60,
    // so callers must go by the return value.
    return ec == std::errc() && p == s.data() + s.size();
}
}  // namespace

// The defaults and ranges in this text are typed by hand: change them together with the initial
// values in Options.h and the tests in Parse. The text ends in the heading of the command table,
// so Help() has to come last.
std::string Options::Usage() {
    return R"(Usage: quillon [options]

Runs Quillon in a window, or headless for automation and tests.

Options:
  --help                 show this help and exit
  --headless             no window and no sound device; fixed frame time, as fast as possible
  --data-dir DIR         where saved records and preferences live (default: the per-user data directory;
                         for --autoplay and --balance a fresh temporary folder, removed at the end)
  --assets DIR           the resources directory (default: assets next to the binary)
  --seed N               seed of the random source (default: 1 headless, from the clock otherwise)
  --clock "YYYY-MM-DD HH:MM:SS"
                         start the wall clock at this local time; it advances with the frames
  --fps N                fixed frame rate (default 60 headless)
  --frames N             stop after N frames
  --scene NAME           first scene (default "StartGame")
  --script FILE          run a scenario script (one command a line), then exit
  --screenshot FILE      write a PNG of the last frame on exit
  --size WxH             window or screenshot size in pixels (default 1280x720)
  --offline              behave as if there were no network
  --autoplay             let the bot play a level (with --hero K --level N [--mode 1|2])
  --hero K               hero kind 1-5 for --autoplay
  --level N              campaign level for --autoplay
  --mode 1|2             difficulty for --autoplay and --balance (1 normal, 2 hard)
                         --autoplay prints one JSON result line when the level's result screen
                         (or the trial's buy panel) has opened and exits 0; after --script runs
                         on. A level that cannot end is cut off after its clock plus 30 s of game
                         time ("error":"timeout", exit 3). Without --headless the bot plays in a
                         window at the normal pace.
  --balance              play every level x hero x seed of --levels/--heroes/--seeds headless
                         with the bot (in parallel) and write OUT/balance.csv (one row a run),
                         OUT/balance_summary.csv and OUT/balance.png (win rate and time left per
                         level); exit 1 when a run failed or timed out
  --levels LIST          levels for --balance, e.g. "1-5" or "1,3,10-12" (default 1-5)
  --heroes LIST          hero kinds for --balance (default 1-5)
  --seeds LIST           seeds for --balance (default 1-10)
  --out DIR              output directory for --balance (default "balance")
  --jobs N               runs at once for --balance (default: one per core)
  --trace                print scene loads/unloads and results as JSON lines on stdout
  --verbose              print information and debug log lines (standard error otherwise carries only
                         warnings and errors)

SIGTERM or Ctrl-C ends any run at its next frame, saves written; the exit code is then 128 + the signal.

Script commands (--script FILE: one a line, # starts a comment, double quotes group an argument;
a numeric VALUE or N may carry a comparison: >=3, <0.5, !=0; PATH is an object name or a path
from a root object):
)" + ScenarioCommand::Help();
}

// Options before the bad one are already stored when this returns false, so the object is then
// partly filled. When an option is repeated, the later value wins.
bool Options::Parse(int argc, char** argv, std::string& error) {
    // Index 0 is the program name. The body moves i as well, through value().
    for (int i = 1; i < argc; ++i) {
        std::string a = argv[i];
        // Fetches the argument after the current option. It captures i by reference, so the loop
        // goes on behind the value instead of reading it as an option.
        auto value = [&](std::string& out) {
            if (i + 1 >= argc) {
                error = a + " needs a value";
                return false;
            }
            // The next argument is taken as it stands, even with leading dashes: "--out --trace"
            // stores "--trace" as the directory.
            out = argv[++i];
            return true;
        };
        // Holds text that still has to be parsed; options that are plain text write into their
        // member directly.
        std::string v;
        if (a == "--help" || a == "-h") {
            // The walk goes on, so an unknown option after --help still returns false.
            help = true;
        } else if (a == "--headless") {
            headless = true;
        } else if (a == "--offline") {
            offline = true;
        } else if (a == "--trace") {
            trace = true;
        } else if (a == "--verbose") {
            verbose = true;
        } else if (a == "--autoplay") {
            autoplay = true;
        } else if (a == "--balance") {
            balance = true;
        } else if (a == "--levels") {
            // The three lists are kept as typed; their syntax is not checked here.
            if (!value(balanceLevels)) return false;
        } else if (a == "--heroes") {
            if (!value(balanceHeroes)) return false;
        } else if (a == "--seeds") {
            if (!value(balanceSeeds)) return false;
        } else if (a == "--out") {
            if (!value(balanceOut)) return false;
        } else if (a == "--jobs") {
            if (!value(v)) return false;
            // The range test reads the value ParseNumber has just stored, so it has to stand to
            // its right. 0 is refused: one per core is had by leaving the option out.
            if (!ParseNumber(v, jobs) || jobs < 1 || jobs > 256) {
                error = "--jobs needs an integer from 1 to 256, got \"" + v + "\"";
                return false;
            }
        } else if (a == "--data-dir") {
            if (!value(dataDir)) return false;
        } else if (a == "--assets") {
            if (!value(assetsDir)) return false;
        } else if (a == "--clock") {
            if (!value(clock)) return false;
        } else if (a == "--scene") {
            if (!value(scene)) return false;
        } else if (a == "--script") {
            if (!value(script)) return false;
        } else if (a == "--screenshot") {
            if (!value(screenshot)) return false;
        } else if (a == "--seed") {
            // Parsed into a local so that the optional stays empty until the text is known to be
            // good; an explicit 0 thus differs from no seed given.
            uint64_t s = 0;
            if (!value(v)) return false;
            // The type is unsigned, so "-1" fails in ParseNumber and needs no range test.
            if (!ParseNumber(v, s)) {
                error = "--seed needs a non-negative integer, got \"" + v + "\"";
                return false;
            }
            seed = s;
        } else if (a == "--fps") {
            if (!value(v)) return false;
            if (!ParseNumber(v, fps) || fps < 1 || fps > 1000) {
                error = "--fps needs an integer from 1 to 1000, got \"" + v + "\"";
                return false;
            }
            // Tells an explicit "--fps 60" from the default, which is also 60.
            fpsGiven = true;
        } else if (a == "--frames") {
            long f = 0;
            if (!value(v)) return false;
            // A signed type lets "-5" parse, hence the test below zero; 0 itself is accepted.
            if (!ParseNumber(v, f) || f < 0) {
                error = "--frames needs a non-negative integer, got \"" + v + "\"";
                return false;
            }
            frames = f;
        } else if (a == "--size") {
            if (!value(v)) return false;
            auto x = v.find('x');
            // "640x480" splits at index 3 into "640" and "480". A missing x ends the test before
            // substr is reached, and "640x480x2" fails because "480x2" has a tail.
            if (x == std::string::npos || !ParseNumber(v.substr(0, x), width) || !ParseNumber(v.substr(x + 1), height) ||
                width < 16 || height < 16 || width > 8192 || height > 8192) {
                error = "--size needs WIDTHxHEIGHT (16 to 8192 each), got \"" + v + "\"";
                return false;
            }
        } else if (a == "--hero" || a == "--level" || a == "--mode") {
            // The three options share the integer parse and differ in their ranges; `a` puts the
            // right name in the message.
            int n = 0;
            if (!value(v)) return false;
            if (!ParseNumber(v, n)) {
                error = a + " needs an integer, got \"" + v + "\"";
                return false;
            }
            if (a == "--hero") {
                if (n < 1 || n > 5) {
                    error = "--hero needs a hero kind from 1 to 5, got " + v;
                    return false;
                }
                hero = n;
            } else if (a == "--level") {
                // No upper limit is tested here.
                if (n < 1) {
                    error = "--level needs a level number from 1, got " + v;
                    return false;
                }
                level = n;
            } else {
                if (n != 1 && n != 2) {
                    error = "--mode needs 1 (normal) or 2 (hard), got " + v;
                    return false;
                }
                mode = n;
            }
        } else {
            // Plain words end up here too, since there are no positional arguments.
            error = "unknown option " + a + " (see --help)";
            return false;
        }
    }
    // Tested after the loop so that the order of the two options does not matter.
    if (autoplay && balance) {
        error = "--autoplay and --balance cannot be combined (--balance runs the bot itself)";
        return false;
    }
    return true;
}
