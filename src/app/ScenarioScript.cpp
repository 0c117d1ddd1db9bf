/*
 * Turns script text into a checked list of commands, and holds the number parsing and comparing
 * that expectations use. Load reads a file into a string for Parse, which trims each line, splits
 * it with Tokenize, looks the first word up in the command table and tests the arguments against
 * that entry. Either the whole script is accepted or the list is left empty, so a bad last line
 * keeps the first one from running.
 */
#include "app/ScenarioScript.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <sstream>

#include "app/ScenarioCommand.h"

namespace {
std::string Trim(const std::string& s) {
    // The carriage return is trimmed too, so scripts with Windows line ends parse the same;
    // getline removes just the newline.
    size_t a = s.find_first_not_of(" \t\r");
    if (a == std::string::npos) return {};
    size_t b = s.find_last_not_of(" \t\r");
    return s.substr(a, b - a + 1);
}
}  // namespace

bool ScenarioScript::Tokenize(const std::string& line, std::vector<std::string>& out, std::string& error) {
    out.clear();
    size_t i = 0;
    while (i < line.size()) {
        while (i < line.size() && (line[i] == ' ' || line[i] == '\t')) ++i;
        if (i >= line.size()) break;
        std::string tok;
        if (line[i] == '"') {
            ++i;
            bool closed = false;
            while (i < line.size()) {
                // Inside quotes a backslash escapes a quote or another backslash; before other
                // characters it is kept as it stands, so "a\n" stays a backslash and an n.
                if (line[i] == '\\' && i + 1 < line.size() && (line[i + 1] == '"' || line[i + 1] == '\\')) {
                    tok += line[i + 1];
                    i += 2;
                    continue;
                }
                if (line[i] == '"') {
                    closed = true;
                    ++i;
                    break;
                }
                tok += line[i++];
            }
            if (!closed) {
                error = "unterminated quote";
                return false;
            }
        } else {
            while (i < line.size() && line[i] != ' ' && line[i] != '\t') tok += line[i++];
        }
        // Pushed even when empty, so "" in a script is a real, empty argument and counts towards
        // the argument count.
        out.push_back(tok);
    }
    return true;
}

bool ScenarioScript::IsNumber(const std::string& s) {
    if (s.empty()) return false;
    char* end = nullptr;
    std::strtod(s.c_str(), &end);
    // strtod stops at the first character it cannot use, so "3x" leaves end before the x and is
    // refused, while "1e3" is read to its end.
    return end == s.c_str() + s.size();
}

bool ScenarioScript::ParseComparison(const std::string& expectation, std::string& op, double& value) {
    // The two-character operators come first: with ">" ahead of ">=", the expectation ">=3" would
    // leave "=3", which is not a number.
    static const char* ops[] = {">=", "<=", "!=", "==", ">", "<", "="};
    op = "==";
    std::string rest = expectation;
    for (const char* o : ops) {
        if (expectation.rfind(o, 0) == 0) {
            op = o;
            if (op == "=") op = "==";
            rest = expectation.substr(std::char_traits<char>::length(o));
            break;
        }
    }
    if (!IsNumber(rest)) return false;
    value = std::strtod(rest.c_str(), nullptr);
    return true;
}

bool ScenarioScript::Compare(double a, const std::string& op, double e) {
    // The tolerance grows with the expected value but is at least 0.0001: for 7 it is 0.0007, so
    // 6.9995 passes ">=7" and "==7". The strict ">" and "<" use no tolerance.
    const double eps = 1e-4 * std::max(1.0, std::fabs(e));
    if (op == ">=") return a >= e - eps;
    if (op == "<=") return a <= e + eps;
    if (op == ">") return a > e;
    if (op == "<") return a < e;
    if (op == "!=") return std::fabs(a - e) > eps;
    return std::fabs(a - e) <= eps;
}

bool ScenarioScript::Parse(const std::string& source, std::string& error) {
    commands_.clear();
    std::istringstream in(source);
    std::string raw;
    int lineNo = 0;
    while (std::getline(in, raw)) {
        ++lineNo;
        std::string line = Trim(raw);
        // A # is a comment mark at the start of the line; further on it is ordinary argument text.
        if (line.empty() || line[0] == '#') continue;
        std::vector<std::string> toks;
        std::string why;
        if (!Tokenize(line, toks, why)) {
            commands_.clear();
            error = "line " + std::to_string(lineNo) + ": " + why;
            return false;
        }
        Command c;
        c.line = lineNo;
        // There is at least one token here, since the trimmed line is not empty and starts with
        // neither a space nor a tab.
        c.name = toks[0];
        c.text = line;
        c.args.assign(toks.begin() + 1, toks.end());
        const ScenarioCommand* command = ScenarioCommand::Find(c.name);
        auto fail = [&](const std::string& reason) {
            commands_.clear();
            error = "line " + std::to_string(lineNo) + ": " + reason + " (" + line + ")";
            return false;
        };
        if (!command) return fail("unknown command \"" + c.name + "\"");
        const int min = command->MinArgs(), max = command->MaxArgs();
        const int n = static_cast<int>(c.args.size());
        if (n < min) return fail(c.name + " needs " + std::to_string(min) + " argument(s), got " + std::to_string(n));
        if (max >= 0 && n > max) return fail(c.name + " takes " + std::to_string(max) + " argument(s), got " + std::to_string(n));
        // With a minimum of 2, the arguments a, b, c become a and "b c": those before the last
        // required one stay and the rest are joined into it.
        if (max < 0 && n > min) {
            // The last argument takes the rest of the line: join what the tokenizer split.
            std::string rest;
            for (int k = min - 1; k < n; ++k) rest += (k > min - 1 ? " " : "") + c.args[k];
            c.args.resize(min - 1);
            c.args.push_back(rest);
        }
        // Runs after the joining, so the check sees the same arguments the command will get.
        if (command->check)
            if (std::string why = command->check(c.args); !why.empty()) return fail(why);
        commands_.push_back(std::move(c));
    }
    return true;
}

bool ScenarioScript::Load(const std::string& path, std::string& error) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        error = "cannot read script " + path;
        return false;
    }
    std::ostringstream ss;
    ss << in.rdbuf();
    return Parse(ss.str(), error);
}

bool ScenarioScript::TakesScreenshots() const {
    for (auto& c : commands_)
        if (c.name == "screenshot") return true;
    return false;
}
