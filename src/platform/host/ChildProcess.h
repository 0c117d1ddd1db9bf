#pragma once
#include <filesystem>
#include <string>
#include <vector>

namespace ql {

/// A program run as a child process to its end: its standard output captured, its standard
/// error written to a file, stopped when it runs past a time limit. The balance matrix runs
/// this program so, once per bot run.
class ChildProcess {
public:
    struct Result {
        /// False when the child could not be started; `error` says why, the rest is empty.
        bool started = false;
        std::string error;
        /// Everything the child wrote on its standard output.
        std::string output;
        /// Stopped (killed) at the time limit.
        bool timedOut = false;
        /// Ended by a signal (`signal`), or else with `exitCode`.
        bool signaled = false;
        int signal = 0;
        int exitCode = 0;
    };

    /// Runs the program `args[0]` with the arguments after it and this process's environment,
    /// standard error going to `stderrFile` (created or emptied), and waits until it ends or
    /// `limitSeconds` of real time have passed (then kills it). Safe to call from several
    /// threads at once.
    static Result Run(const std::vector<std::string>& args, const std::filesystem::path& stderrFile, double limitSeconds);

    /// The file of the program now running (to run it again as a child). Empty, with the reason
    /// in `error`, when the system does not say.
    static std::filesystem::path ThisProgram(std::string& error);
};

}  // namespace ql
