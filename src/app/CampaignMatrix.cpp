/*
 * Plays each hero with each seed in a process of its own and gathers the results. Execute lists
 * the pairs as jobs, and worker threads take the next index from a shared counter. PlayOne starts
 * the program on a separate folder, and FromOutput picks the JSON lines out of what it printed.
 * Each worker fills only the slot of its job, so results stay in job order whichever campaign ends
 * first. Once the threads are joined, one thread writes the CSV files, the chart and the closing
 * table.
 */
#include "app/CampaignMatrix.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <fstream>
#include <mutex>
#include <sstream>
#include <thread>

#include "app/CampaignChart.h"
#include "platform/host/ChildProcess.h"
#include "platform/host/StopSignal.h"

namespace {
/// A campaign still running after this many real seconds is stopped (a hung process).
constexpr double kRunWallLimit = 1800.0;

// Plain decimals without an exponent, used for CSV cells and for the --days argument alike:
// Fixed(0.5, 3) gives "0.500".
std::string Fixed(double v, int decimals) {
    char buf[40];
    std::snprintf(buf, sizeof buf, "%.*f", decimals, v);
    return buf;
}

// CSV quoting: the text is wrapped in quotes and each quote inside is doubled, so commas and
// quotes in a reason stay within one cell.
std::string Quoted(const std::string& s) {
    std::string q = "\"";
    for (char c : s) q += c == '"' ? std::string("\"\"") : std::string(1, c);
    return q + "\"";
}

// The comma is added only once `out` holds something, so the first cell must not be empty or its
// separator would be lost. Both row builders start with the hero number. Cells are not quoted
// here; text that may hold a comma has to pass through Quoted first.
std::string Join(std::initializer_list<std::string> cells) {
    std::string out;
    for (const std::string& c : cells) out += (out.empty() ? "" : ",") + c;
    return out;
}
}  // namespace

// The columns must keep the order in which CsvRow lists its cells, as nothing else ties the two
// together.
std::string CampaignMatrix::CsvHeader() {
    return "hero,seed,policy,levelReached,lastLevel,attempts,wins,losses,upgrades,goldSpent,gemsTaken,claims,spins,"
           "energyWaitSeconds,powerWaitSeconds,simSeconds,days,realSeconds,coin,gem,power,energy,iap,stop,reason";
}

std::string CampaignMatrix::CsvRow(const Run& run) {
    const CampaignSummary& s = run.summary;
    // A failed run has no summary to take figures from, so hero and seed come from the run itself,
    // the figures stay blank, and the row ends with "failed" and the failure text.
    if (!run.ok)
        return Join({std::to_string(run.hero), std::to_string(run.seed), "", "", "", "", "", "", "", "", "", "", "", "", "", "", "", "", "",
                     "", "", "", "", "failed", Quoted(run.failure)});
    const auto& b = s.balances;
    // Days are derived from the simulated clock: 129600 s / 86400 gives 1.500.
    return Join({std::to_string(s.hero), std::to_string(s.seed), s.policy, std::to_string(s.levelReached), std::to_string(s.lastLevel),
                 std::to_string(s.attempts), std::to_string(s.wins), std::to_string(s.losses), std::to_string(s.upgrades),
                 std::to_string(s.goldSpent), std::to_string(s.gemsTaken), std::to_string(s.claims), std::to_string(s.spins),
                 Fixed(s.energyWaitSeconds, 0), Fixed(s.powerWaitSeconds, 0), Fixed(s.simSeconds, 1), Fixed(s.simSeconds / 86400.0, 3),
                 Fixed(s.realSeconds, 2), std::to_string(b.coin), std::to_string(b.gem), std::to_string(b.power), std::to_string(b.energy),
                 std::to_string(b.iap), s.stop, Quoted(s.reason)});
}

std::string CampaignMatrix::AttemptsHeader() {
    return "hero,seed,attempt,level,win,stars,coin,gem,power,energy,iap,upgrades,upgradesTotal,goldSpent,playSeconds,waitSeconds,simSeconds";
}

// Hero and seed are taken from the run because an attempt does not carry them. The cells follow
// the order of AttemptsHeader.
std::string CampaignMatrix::AttemptRow(const Run& run, const CampaignAttempt& a) {
    const auto& b = a.balances;
    return Join({std::to_string(run.hero), std::to_string(run.seed), std::to_string(a.attempt), std::to_string(a.level), a.win ? "1" : "0",
                 std::to_string(a.stars), std::to_string(b.coin), std::to_string(b.gem), std::to_string(b.power), std::to_string(b.energy),
                 std::to_string(b.iap), std::to_string(a.upgrades), std::to_string(a.upgradesTotal), std::to_string(a.goldSpent),
                 Fixed(a.playSeconds, 1), Fixed(a.waitSeconds, 1), Fixed(a.simSeconds, 1)});
}

// Tries each line as an attempt, then as a summary, and passes over lines that are neither. Should
// several summaries appear, the last one stays. Without one, `ok` remains false but the attempts
// read so far are kept, so a campaign that broke off still gives its attempt rows.
CampaignMatrix::Run CampaignMatrix::FromOutput(int hero, uint64_t seed, const std::string& output) {
    Run run;
    run.hero = hero;
    run.seed = seed;
    std::istringstream lines(output);
    for (std::string line; std::getline(lines, line);) {
        if (auto a = CampaignAttempt::FromJson(line)) run.attempts.push_back(*a);
        else if (auto s = CampaignSummary::FromJson(line)) {
            run.summary = *s;
            run.ok = true;
        }
    }
    return run;
}

CampaignMatrix::Run CampaignMatrix::PlayOne(int hero, uint64_t seed, const std::filesystem::path& dataDir) const {
    std::error_code ec;
    // What an earlier matrix left must go first, since CampaignRun::Prepare refuses a data folder
    // that already holds files. The creation then sets `ec` anew, so the test below speaks for
    // that step.
    std::filesystem::remove_all(dataDir, ec);
    std::filesystem::create_directories(dataDir, ec);
    if (ec) {
        Run run;
        run.hero = hero;
        run.seed = seed;
        run.failure = "cannot make " + dataDir.string() + ": " + ec.message();
        return run;
    }
    // The game's data goes into a subfolder, which keeps stderr.log out of the folder that has to
    // be fresh.
    std::vector<std::string> args = {plan_.program.string(), "--headless", "--campaign", "--hero", std::to_string(hero), "--seed",
                                     std::to_string(seed), "--policy", plan_.policy, "--days", Fixed(plan_.days, 3),
                                     "--data-dir", (dataDir / "data").string()};
    // Zero means no target level, and the option is then left out.
    if (plan_.untilLevel > 0) args.insert(args.end(), {"--until-level", std::to_string(plan_.untilLevel)});
    if (!plan_.assetsDir.empty()) args.insert(args.end(), {"--assets", plan_.assetsDir});
    const std::filesystem::path errLog = dataDir / "stderr.log";
    const ql::ChildProcess::Result child = ql::ChildProcess::Run(args, errLog, kRunWallLimit);
    if (!child.started) {
        Run run;
        run.hero = hero;
        run.seed = seed;
        run.failure = child.error;
        return run;
    }
    Run run = FromOutput(hero, seed, child.output);
    // A timeout outranks a summary that was read: the run counts as failed, though its attempts
    // stay.
    if (child.timedOut) {
        run.ok = false;
        run.failure = "stopped after " + std::to_string(static_cast<int>(kRunWallLimit)) + " s of real time";
    } else if (!run.ok) {
        run.failure = child.signaled ? "no summary line, crashed (signal " + std::to_string(child.signal) + ")"
                                     : "no summary line, exit " + std::to_string(child.exitCode);
    }
    if (run.ok && run.summary.stop != "fault") std::filesystem::remove_all(dataDir, ec);  // the others keep their data to look at
    return run;
}

int CampaignMatrix::Execute() {
    std::error_code ec;
    std::filesystem::create_directories(plan_.out, ec);
    if (ec) {
        std::fprintf(stderr, "quillon: cannot make %s: %s\n", plan_.out.c_str(), ec.message().c_str());
        return 2;
    }
    struct Job {
        int hero;
        uint64_t seed;
    };
    // The seeds vary fastest: heroes 1, 2 with seeds 7, 8 give (1,7), (1,8), (2,7), (2,8). Rows in
    // the files and the table follow this order.
    std::vector<Job> jobs;
    for (int hero : plan_.heroes)
        for (uint64_t seed : plan_.seeds) jobs.push_back({hero, seed});
    // Sized in full before the threads start, so no element moves and each worker can write its
    // own slot without a lock.
    std::vector<Run> runs(jobs.size());
    const std::filesystem::path scratch = plan_.out / ".campaigns";
    // No more workers than campaigns and at least one: a plan for 8 at once with 3 campaigns gets
    // 3, and a plan for 0 gets 1.
    const int workers = std::max(1, std::min<int>(plan_.jobs, static_cast<int>(jobs.size())));
    std::fprintf(stderr, "campaign matrix: %zu campaigns (%zu heroes x %zu seeds, %s), %d at once\n", jobs.size(), plan_.heroes.size(),
                 plan_.seeds.size(), plan_.policy.c_str(), workers);
    const auto started = std::chrono::steady_clock::now();
    std::atomic<size_t> next{0};
    std::mutex printing;
    size_t done = 0;
    auto work = [&] {
        // fetch_add hands each index to one worker only; a worker leaves the loop when its index
        // is past the end.
        for (size_t i; (i = next.fetch_add(1)) < jobs.size();) {
            const Job& j = jobs[i];
            // After a stop request the remaining jobs are marked as failed, not dropped, so each
            // still has a row with hero, seed and reason.
            if (ql::StopSignal::Requested()) {
                runs[i].hero = j.hero;
                runs[i].seed = j.seed;
                runs[i].failure = "not played: the matrix was asked to stop";
                continue;
            }
            char name[48];
            // Hero 2 with seed 7 plays in H2_S7. Pairs must not repeat within a plan, or two jobs
            // would wipe and fill the same folder.
            std::snprintf(name, sizeof name, "H%d_S%llu", j.hero, static_cast<unsigned long long>(j.seed));
            runs[i] = PlayOne(j.hero, j.seed, scratch / name);
            const Run& r = runs[i];
            // Taken only after the campaign has ended, so campaigns overlap freely. It guards
            // `done`, which is a plain number, and keeps the progress lines in counting order.
            std::lock_guard lock(printing);
            ++done;
            // Time since the whole matrix began, not the length of this campaign.
            const double elapsed = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
            const std::string what = r.ok ? "level " + std::to_string(r.summary.levelReached) + " after " +
                                                Fixed(r.summary.simSeconds / 3600.0, 1) + " h, " + r.summary.stop + ": " + r.summary.reason
                                          : "FAILED " + r.failure;
            std::fprintf(stderr, "[%zu/%zu] hero %d seed %llu: %s (%.0f s)\n", done, jobs.size(), j.hero,
                         static_cast<unsigned long long>(j.seed), what.c_str(), elapsed);
        }
    };
    std::vector<std::thread> pool;
    for (int w = 0; w < workers; ++w) pool.emplace_back(work);
    for (auto& t : pool) t.join();
    // Unlike remove_all, this deletes only an empty folder, so data that PlayOne kept survives.
    std::filesystem::remove(scratch, ec);  // empty unless a run failed
    const double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();

    std::ofstream csv(plan_.out / "campaign.csv");
    csv << CsvHeader() << "\n";
    for (const Run& r : runs) csv << CsvRow(r) << "\n";
    std::ofstream att(plan_.out / "campaign_attempts.csv");
    att << AttemptsHeader() << "\n";
    for (const Run& r : runs)
        for (const CampaignAttempt& a : r.attempts) att << AttemptRow(r, a) << "\n";
    // Closing writes out what is still buffered, so a full disk shows in the stream state tested
    // below.
    csv.close();
    att.close();
    std::string error;
    if (!csv || !att) {
        std::fprintf(stderr, "quillon: cannot write the CSV files in %s\n", plan_.out.c_str());
        return 2;
    }
    // The CSV files are complete by now and stay even if the chart fails. When no run succeeded,
    // Save refuses, and this ends with 2 before the table is printed.
    if (!CampaignChart::Save(runs, plan_.policy, plan_.out / "campaign.png", error)) {
        std::fprintf(stderr, "quillon: %s\n", error.c_str());
        return 2;
    }
    int failures = 0;
    std::printf("hero seed level  days  waited(h) upgrades  gold  stop\n");
    for (const Run& r : runs) {
        // A run that met a fault has a summary and prints as a normal row below, yet it still
        // counts towards the exit code.
        failures += !r.ok || r.summary.stop == "fault";
        if (!r.ok) {
            std::printf("%4d %4llu  failed: %s\n", r.hero, static_cast<unsigned long long>(r.seed), r.failure.c_str());
            continue;
        }
        const CampaignSummary& s = r.summary;
        std::printf("%4d %4llu %5d %5.2f %9.1f %8d %5d  %s: %s\n", s.hero, static_cast<unsigned long long>(s.seed), s.levelReached,
                    s.simSeconds / 86400.0, s.waitSeconds() / 3600.0, s.upgrades, s.balances.coin, s.stop.c_str(), s.reason.c_str());
    }
    std::printf("wrote %s, %s and %s in %.1f s\n", (plan_.out / "campaign.csv").c_str(), (plan_.out / "campaign_attempts.csv").c_str(),
                (plan_.out / "campaign.png").c_str(), wall);
    if (failures) std::printf("%d of %zu campaigns failed or met a fault; see the reason column\n", failures, runs.size());
    return failures ? 1 : 0;
}
