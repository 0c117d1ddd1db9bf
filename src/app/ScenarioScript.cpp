#include "app/ScenarioScript.h"

#include <cmath>
#include <cstdlib>
#include <fstream>
#include <map>
#include <sstream>

#include "platform/core/WallClock.h"

namespace {
struct Arity {
    int min, max;  // max -1: the last argument takes the rest of the line
};
const std::map<std::string, Arity>& Commands() {
    static const std::map<std::string, Arity> m = {
        {"wait", {1, 1}},         {"frames", {1, 1}},         {"tap", {1, 1}},
        {"press", {1, 1}},        {"release", {1, 1}},        {"click", {1, 1}},
        {"axis", {1, 1}},         {"type", {2, -1}},          {"expect-scene", {1, 1}},
        {"expect-no-scene", {1, 1}}, {"expect-active", {1, 1}}, {"expect-inactive", {1, 1}},
        {"expect-text", {2, -1}}, {"expect-pref", {2, -1}},   {"set-pref", {2, -1}},
        {"expect-record", {3, -1}}, {"set-record", {3, -1}},  {"clock", {1, -1}},
        {"advance-clock", {1, 1}}, {"screenshot", {1, 1}},    {"expect-tag", {2, 2}},
        {"expect-pos", {3, 3}},   {"wait-scene", {1, 2}},     {"log", {1, -1}},
    };
    return m;
}

bool IsNumber(const std::string& s) {
    if (s.empty()) return false;
    char* end = nullptr;
    std::strtod(s.c_str(), &end);
    return end == s.c_str() + s.size();
}

std::string Trim(const std::string& s) {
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
        out.push_back(tok);
    }
    return true;
}

bool ScenarioScript::ParseComparison(const std::string& expectation, std::string& op, double& value) {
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
        c.name = toks[0];
        c.text = line;
        c.args.assign(toks.begin() + 1, toks.end());
        auto it = Commands().find(c.name);
        auto fail = [&](const std::string& reason) {
            commands_.clear();
            error = "line " + std::to_string(lineNo) + ": " + reason + " (" + line + ")";
            return false;
        };
        if (it == Commands().end()) return fail("unknown command \"" + c.name + "\"");
        const Arity ar = it->second;
        const int n = static_cast<int>(c.args.size());
        if (n < ar.min) return fail(c.name + " needs " + std::to_string(ar.min) + " argument(s), got " + std::to_string(n));
        if (ar.max >= 0 && n > ar.max)
            return fail(c.name + " takes " + std::to_string(ar.max) + " argument(s), got " + std::to_string(n));
        if (ar.max < 0 && n > ar.min) {
            // The last argument takes the rest of the line: join what the tokenizer split.
            std::string rest;
            for (int k = ar.min - 1; k < n; ++k) rest += (k > ar.min - 1 ? " " : "") + c.args[k];
            c.args.resize(ar.min - 1);
            c.args.push_back(rest);
        }
        const std::string& a0 = c.args[0];
        if (c.name == "wait" || c.name == "advance-clock" || c.name == "axis") {
            if (!IsNumber(a0)) return fail(c.name + " needs a number, got \"" + a0 + "\"");
            if (c.name == "wait" && std::strtod(a0.c_str(), nullptr) < 0) return fail("wait needs a non-negative number");
        } else if (c.name == "frames") {
            char* end = nullptr;
            long v = std::strtol(a0.c_str(), &end, 10);
            if (end != a0.c_str() + a0.size() || v < 0) return fail("frames needs a non-negative integer, got \"" + a0 + "\"");
        } else if (c.name == "expect-tag") {
            std::string op;
            double v;
            if (!ParseComparison(c.args[1], op, v)) return fail("expect-tag needs a count, got \"" + c.args[1] + "\"");
        } else if (c.name == "expect-pos") {
            if (c.args[1] != "x" && c.args[1] != "y") return fail("expect-pos needs x or y, got \"" + c.args[1] + "\"");
            std::string op;
            double v;
            if (!ParseComparison(c.args[2], op, v)) return fail("expect-pos needs a number, got \"" + c.args[2] + "\"");
        } else if (c.name == "clock") {
            if (!ql::WallClock::ParseLocal(a0)) return fail("clock needs \"YYYY-MM-DD HH:MM:SS\", got \"" + a0 + "\"");
        } else if (c.name == "wait-scene" && c.args.size() == 2) {
            if (!IsNumber(c.args[1])) return fail("wait-scene needs a time limit in seconds, got \"" + c.args[1] + "\"");
        }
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
