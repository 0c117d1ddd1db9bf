/*
 * Plays each combination of level, hero and seed in a child process and turns the outcomes into
 * two CSV files, a chart and a table on stdout. Execute lists the jobs, and worker threads take
 * them by a shared counter, call PlayOne and store each outcome in the slot of its job. After the
 * threads are joined, WriteFiles and Summarize work on the finished list alone. A run that fails
 * stays in the list with its reason, so it shows in the files and in the exit code.
 */
#include "app/BalanceMatrix.h"

#include <algorithm>
#include <atomic>
#include <charconv>
#include <chrono>
#include <cstdio>
#include <fstream>
#include <map>
#include <mutex>
#include <sstream>
#include <thread>

#include "app/BalanceChart.h"
#include "platform/host/ChildProcess.h"
#include "platform/host/StopSignal.h"

namespace {

/// A run that has not finished after this many real seconds is stopped (a hung process; the
/// bot's own cut-off ends a level that cannot end long before).
constexpr double kRunWallLimit = 600.0;

// Accepts the text only when the number uses it up: "5x", "+5", " 5" and an empty text are
// refused, and so is a number too large for long long.
bool ParseNumber(std::string_view s, long long& out) {
    auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
    return ec == std::errc() && p == s.data() + s.size() && !s.empty();
}

// The last maxChars characters of a file, on one line so that they fit into a message. Longer text
// gets "..." in front, so the result can be three characters over the limit. A file that cannot be
// opened gives an empty text.
std::string Tail(const std::filesystem::path& file, size_t maxChars) {
    std::ifstream in(file);
    std::stringstream ss;
    ss << in.rdbuf();
    std::string s = ss.str();
    while (!s.empty() && (s.back() == '\n' || s.back() == '\r')) s.pop_back();
    if (s.size() > maxChars) {
        s.erase(0, s.size() - maxChars);
        s.insert(0, "...");
    }
    for (char& c : s)
        if (c == '\n') c = ' ';
    return s;
}

std::string Fixed(double v, int decimals) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.*f", decimals, v);
    return buf;
}

}  // namespace

// Reads the parts between commas one at a time. An empty part is an error, so "1,,3" and "1," are
// refused. On failure out may already hold the numbers of earlier parts, so it counts only when
// the result is true.
bool BalanceMatrix::ParseList(const std::string& text, long long lo, long long hi, std::vector<long long>& out, std::string& error) {
    out.clear();
    std::string_view rest = text;
    constexpr size_t kMaxEntries = 100000;
    while (true) {
        const size_t comma = rest.find(',');
        std::string_view part = rest.substr(0, comma);
        // The search starts at the second character, so a leading minus belongs to the number:
        // "-3" is one number, and "-5--2" splits into -5 and -2.
        const size_t dash = part.find('-', 1);
        long long a = 0, b = 0;
        const bool ok = dash == std::string_view::npos ? ParseNumber(part, a) && (b = a, true)
                                                       : ParseNumber(part.substr(0, dash), a) && ParseNumber(part.substr(dash + 1), b);
        if (!ok || a > b) {
            error = "\"" + text + "\" is not a list like 1-5 or 1,3,10-12";
            return false;
        }
        if (a < lo || b > hi) {
            error = "\"" + text + "\" goes outside " + std::to_string(lo) + " to " + std::to_string(hi);
            return false;
        }
        // The size is checked before the numbers are added, so a huge range costs no memory.
        // "1-100000" just fits. Repeats count here although they are dropped below:
        // "1-60000,1-60000" is refused.
        if (static_cast<unsigned long long>(b - a) >= kMaxEntries || out.size() + static_cast<size_t>(b - a + 1) > kMaxEntries) {
            error = "\"" + text + "\" has more than " + std::to_string(kMaxEntries) + " entries";
            return false;
        }
        // Numbers keep the order of their first appearance: "3,1-4" gives 3, 1, 2, 4.
        for (long long v = a; v <= b; ++v)
            if (std::find(out.begin(), out.end(), v) == out.end()) out.push_back(v);
        if (comma == std::string_view::npos) break;
        rest = rest.substr(comma + 1);
    }
    return true;
}

// The order of these columns is the order in which both branches of CsvRow write their values;
// change them together.
std::string BalanceMatrix::CsvHeader() {
    return "level,hero,mode,seed,win,score,coin,health,bonus,kills,timeLeft,seconds,frames,error,skills";
}

std::string BalanceMatrix::CsvRow(const Run& run) {
    const AutoplayResult& r = run.result;
    std::string error = run.ok ? r.error : run.failure;
    // The error column is free text: quote it, doubling quotes, as CSV readers expect.
    std::string quoted = "\"";
    for (char c : error) quoted += c == '"' ? std::string("\"\"") : std::string(1, c);
    quoted += "\"";
    // Without a result only the level, hero and seed are known. The commas keep the reason in the
    // error column.
    if (!run.ok)
        return std::to_string(run.level) + "," + std::to_string(run.hero) + ",," + std::to_string(run.seed) + ",,,,,,,,,," + quoted + ",";
    return std::to_string(r.level) + "," + std::to_string(r.hero) + "," + std::to_string(r.mode) + "," + std::to_string(r.seed) + "," +
           (r.win ? "1" : "0") + "," + std::to_string(r.score) + "," + std::to_string(r.coin) + "," + std::to_string(r.health) + "," +
           std::to_string(r.bonus) + "," + std::to_string(r.kills) + "," + Fixed(r.timeLeft, 1) + "," + Fixed(r.seconds, 1) + "," +
           std::to_string(r.frames) + "," + quoted + "," + std::to_string(r.skills);
}

// Groups by level and hero, sorted by level first. A failed run counts in runs and so lowers the
// win rate: 10 runs with 6 wins and 2 failures give 0.6. The mean time divides by the wins alone,
// since lost runs add nothing to the sum.
std::vector<BalanceMatrix::Cell> BalanceMatrix::Summarize(const std::vector<Run>& runs) {
    std::map<std::pair<int, int>, Cell> cells;
    std::map<std::pair<int, int>, double> leftSum;
    for (const Run& r : runs) {
        Cell& c = cells[{r.level, r.hero}];
        c.level = r.level;
        c.hero = r.hero;
        ++c.runs;
        // A run that could not end, or gave no result, is a fault of the game, never a win.
        if (!r.ok || !r.result.error.empty()) {
            ++c.failures;
            continue;
        }
        if (r.result.win) {
            ++c.wins;
            leftSum[{r.level, r.hero}] += r.result.timeLeft;
        }
    }
    std::vector<Cell> out;
    for (auto& [key, c] : cells) {
        c.meanTimeLeft = c.wins > 0 ? leftSum[key] / c.wins : 0.0;
        out.push_back(c);
    }
    return out;
}

// Runs on several worker threads at once: it only reads plan_ and otherwise works on its own Run
// and data directory, so two calls must not share a directory.
BalanceMatrix::Run BalanceMatrix::PlayOne(int level, int hero, uint64_t seed, const std::filesystem::path& dataDir) const {
    Run run;
    run.level = level;
    run.hero = hero;
    run.seed = seed;
    std::error_code ec;
    // Clears what an earlier matrix may have left under the same name, since failed runs keep
    // their directory.
    std::filesystem::remove_all(dataDir, ec);
    std::filesystem::create_directories(dataDir, ec);
    if (ec) {
        run.failure = "cannot make " + dataDir.string() + ": " + ec.message();
        return run;
    }
    std::vector<std::string> args = {plan_.program.string(), "--headless", "--offline", "--autoplay",
                                     "--hero", std::to_string(hero), "--level", std::to_string(level),
                                     "--mode", std::to_string(plan_.mode), "--seed", std::to_string(seed),
                                     "--clock", "2026-01-05 10:00:00", "--data-dir", dataDir.string()};
    if (!plan_.assetsDir.empty()) args.insert(args.end(), {"--assets", plan_.assetsDir});
    const std::filesystem::path errLog = dataDir / "stderr.log";
    const ql::ChildProcess::Result child = ql::ChildProcess::Run(args, errLog, kRunWallLimit);
    if (!child.started) {
        run.failure = child.error;
        return run;
    }

    std::istringstream lines(child.output);
    // Other output lines are passed over. If several lines parse as a result, the last one counts.
    for (std::string line; std::getline(lines, line);)
        if (auto r = AutoplayResult::FromJson(line)) {
            run.result = *r;
            run.ok = true;
        }
    // A run stopped by the time limit is a failure even when it had already printed a result line.
    if (child.timedOut) {
        run.ok = false;
        run.failure = "stopped after " + std::to_string(static_cast<int>(kRunWallLimit)) + " s of real time";
    } else if (!run.ok) {
        const std::string why = child.signaled ? "crashed (signal " + std::to_string(child.signal) + ")"
                                               : "exit " + std::to_string(child.exitCode);
        run.failure = "no result line, " + why + ": " + Tail(errLog, 300);
    }
    if (run.ok) std::filesystem::remove_all(dataDir, ec);  // failed runs keep their data to look at
    return run;
}

bool BalanceMatrix::WriteFiles(const std::vector<Run>& runs, std::string& error) const {
    std::ofstream csv(plan_.out / "balance.csv");
    csv << CsvHeader() << "\n";
    for (const Run& r : runs) csv << CsvRow(r) << "\n";
    std::ofstream sum(plan_.out / "balance_summary.csv");
    sum << "level,hero,runs,wins,failures,winRate,meanTimeLeftWhenWon\n";
    const auto cells = Summarize(runs);
    for (const Cell& c : cells)
        sum << c.level << "," << c.hero << "," << c.runs << "," << c.wins << "," << c.failures << "," << Fixed(c.WinRate(), 3) << ","
            << Fixed(c.meanTimeLeft, 1) << "\n";
    // The streams are closed before they are tested, because buffered text may fail to reach the
    // disk only at that point.
    csv.close();
    sum.close();
    if (!csv || !sum) {
        error = "cannot write the CSV files in " + plan_.out.string();
        return false;
    }
    return BalanceChart::Save(cells, plan_.mode, static_cast<int>(runs.size()), plan_.out / "balance.png", error);
}

// Gives 2 when the output directory or one of the files cannot be made, 1 when a run failed or
// ended in an error, else 0. An empty job list ends with 2, as the chart has nothing to draw.
int BalanceMatrix::Execute() {
    std::error_code ec;
    std::filesystem::create_directories(plan_.out, ec);
    if (ec) {
        std::fprintf(stderr, "quillon: cannot make %s: %s\n", plan_.out.c_str(), ec.message().c_str());
        return 2;
    }
    struct Job {
        int level, hero;
        uint64_t seed;
    };
    std::vector<Job> jobs;
    for (int level : plan_.levels)
        for (int hero : plan_.heroes)
            for (uint64_t seed : plan_.seeds) jobs.push_back({level, hero, seed});
    // Sized once, before the threads start. Each worker writes only the element of its own job, so
    // no lock is needed, and the CSV keeps the job order whatever finishes first.
    std::vector<Run> runs(jobs.size());
    const std::filesystem::path scratch = plan_.out / ".runs";
    // At least one worker and no more than there are jobs: 8 asked for with 3 jobs gives 3, and 0
    // gives 1.
    const int workers = std::max(1, std::min<int>(plan_.jobs, static_cast<int>(jobs.size())));
    std::fprintf(stderr, "balance: %zu runs (%zu levels x %zu heroes x %zu seeds), %d at once\n", jobs.size(), plan_.levels.size(),
                 plan_.heroes.size(), plan_.seeds.size(), workers);

    std::atomic<size_t> next{0};
    std::mutex printing;
    size_t done = 0;
    const auto started = std::chrono::steady_clock::now();
    auto work = [&] {
        // fetch_add hands out each index once; a worker ends when its index is past the last job.
        for (size_t i; (i = next.fetch_add(1)) < jobs.size();) {
            const Job& j = jobs[i];
            if (ql::StopSignal::Requested()) {
                // Asked to stop: the runs not yet begun are not played.
                runs[i].level = j.level;
                runs[i].hero = j.hero;
                runs[i].seed = j.seed;
                runs[i].failure = "not played: the matrix was asked to stop";
                continue;
            }
            char name[64];
            std::snprintf(name, sizeof name, "L%d_H%d_S%llu", j.level, j.hero, static_cast<unsigned long long>(j.seed));
            const auto dir = scratch / name;
            runs[i] = PlayOne(j.level, j.hero, j.seed, dir);
            const Run& r = runs[i];
            // Guards done and keeps the progress lines in step with it. The child process has
            // ended by now, so the lock is held only briefly.
            std::lock_guard lock(printing);
            ++done;
            const double elapsed = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
            // Elapsed time already reflects the parallel workers: 10 of 40 runs done in 60 s
            // leaves 30 runs at 6 s each, 180 s to go.
            const double eta = elapsed / static_cast<double>(done) * static_cast<double>(jobs.size() - done);
            std::string what = !r.ok                     ? "FAILED " + r.failure
                               : !r.result.error.empty() ? "FAULT " + r.result.error
                               : r.result.win            ? "won, " + Fixed(r.result.timeLeft, 0) + " s left"
                                                         : "lost, " + std::to_string(r.result.kills) + " kills";
            std::fprintf(stderr, "[%zu/%zu] level %d hero %d seed %llu: %s (%.0f s to go)\n", done, jobs.size(), j.level, j.hero,
                         static_cast<unsigned long long>(j.seed), what.c_str(), eta);
        }
    };
    std::vector<std::thread> pool;
    for (int w = 0; w < workers; ++w) pool.emplace_back(work);
    for (auto& t : pool) t.join();
    // remove deletes a directory only when it is empty, so the data of failed runs survives; the
    // error it gives then is ignored.
    std::filesystem::remove(scratch, ec);  // empty unless a run failed

    std::string error;
    if (!WriteFiles(runs, error)) {
        std::fprintf(stderr, "quillon: %s\n", error.c_str());
        return 2;
    }
    int failures = 0;
    // The same test as in Summarize, so the exit code agrees with the failures column.
    for (const Run& r : runs) failures += !r.ok || !r.result.error.empty();
    const auto cells = Summarize(runs);
    std::printf("level hero  runs  win%%  left(s)\n");
    for (const Cell& c : cells)
        std::printf("%5d %4d %5d %5.0f %8.1f%s\n", c.level, c.hero, c.runs, c.WinRate() * 100.0, c.meanTimeLeft,
                    c.failures ? ("  " + std::to_string(c.failures) + " failed").c_str() : "");
    std::printf("wrote %s, %s and %s\n", (plan_.out / "balance.csv").c_str(), (plan_.out / "balance_summary.csv").c_str(),
                (plan_.out / "balance.png").c_str());
    if (failures) std::printf("%d of %zu runs failed or could not end; see the error column\n", failures, runs.size());
    return failures ? 1 : 0;
}
