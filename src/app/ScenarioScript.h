#pragma once
#include <string>
#include <vector>

/// A parsed scenario script: one command a line, "#" starts a comment, arguments separated by
/// spaces, double quotes group an argument with spaces. Parsing checks every line before anything
/// runs: a known command, the argument count of its shape and its own check (ScenarioCommand).
class ScenarioScript {
public:
    struct Command {
        int line = 0;
        std::string name;
        std::vector<std::string> args;
        std::string text;  // the source line, for messages
    };

    /// Parses `source`; on the first bad line returns false with "line N: reason" in `error`.
    bool Parse(const std::string& source, std::string& error);
    /// Reads and parses a file.
    bool Load(const std::string& path, std::string& error);
    const std::vector<Command>& commands() const { return commands_; }
    /// True when any command takes a screenshot (the app then keeps an offscreen renderer).
    bool TakesScreenshots() const;

    /// Splits a line into arguments (quotes group, backslash escapes a quote inside quotes).
    static bool Tokenize(const std::string& line, std::vector<std::string>& out, std::string& error);
    /// The whole of `s` is a number (as strtod reads one).
    static bool IsNumber(const std::string& s);
    /// A numeric expectation such as "3", ">=3", "<0.5", "!=0". False when `expectation` is not one.
    static bool ParseComparison(const std::string& expectation, std::string& op, double& value);
    static bool Compare(double actual, const std::string& op, double expected);

private:
    std::vector<Command> commands_;
};
