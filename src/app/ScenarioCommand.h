#pragma once
#include <span>
#include <string>
#include <string_view>
#include <vector>

class ScenarioRunner;

/// One command of the scenario scripts. The table of them (All) is the one place a command is
/// spelled: the script reader takes its argument shape and check from it, the runner its run,
/// and the help its shape and summary.
struct ScenarioCommand {
    using Args = std::vector<std::string>;

    std::string_view name;
    /// The arguments as the help shows them, which is also how many the reader takes: words
    /// separated by spaces, a "[WORD]" may be left out (only at the end), and a last "WORD..."
    /// takes the rest of the line, spaces and all.
    std::string_view shape;
    /// What the command does, in a few words for the help.
    std::string_view summary;
    /// Run on the arguments when the script is read, before anything runs: the reason they
    /// cannot run ("wait needs a number, got …"), or "" when they can. nullptr: any will do.
    std::string (*check)(const Args& args);
    /// Runs the command; false with the reason on failure.
    bool (*run)(ScenarioRunner& runner, const Args& args, std::string& reason);

    /// Arguments the shape requires.
    int MinArgs() const;
    /// Arguments the shape allows; -1 when the last takes the rest of the line.
    int MaxArgs() const;

    /// Every command, in the order the help lists them.
    static std::span<const ScenarioCommand> All();
    /// The command of that name; nullptr when there is none.
    static const ScenarioCommand* Find(std::string_view name);
    /// One line a command: name, shape, summary.
    static std::string Help();
};
