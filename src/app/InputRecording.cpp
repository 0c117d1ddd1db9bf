/*
 * Keeps a run's inputs in memory and moves them to and from a line-based text file. Save and Load
 * mirror each other: what Save cannot put on one line unambiguously it refuses, and Load checks
 * every line before accepting it. A change to the format must be made in both.
 */
#include "app/InputRecording.h"

#include <cctype>
#include <cerrno>
#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>

namespace {
constexpr const char* kMagic = "quillon-inputs 1";

// The whole text must be a number that fits a long: "12x" fails because parsing stops at the x.
bool ParseLong(const std::string& s, long& out) {
    auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
    return ec == std::errc() && p == s.data() + s.size() && !s.empty();
}

bool ParseDouble(const std::string& s, double& out) {
    // strtod rather than from_chars: not every standard library the game builds with reads
    // doubles with from_chars. Both read what Number writes.
    if (s.empty() || std::isspace(static_cast<unsigned char>(s.front()))) return false;
    char* end = nullptr;
    // strtod sets errno on a range error but does not clear it on success, so an old value must be
    // reset first.
    errno = 0;
    out = std::strtod(s.c_str(), &end);
    return errno == 0 && end == s.c_str() + s.size();
}

std::string Number(double v) {
    // Seventeen digits read back as the very same double.
    char buf[40];
    // For example, 0.1 is written as 0.10000000000000001. The longest result has 24 characters,
    // well within the buffer.
    std::snprintf(buf, sizeof buf, "%.17g", v);
    return buf;
}

/// A name or path with no spaces and no line breaks: the file keeps one entry a line.
bool PlainWord(const std::string& s) {
    // An empty name would vanish between the spaces and shift the value into its place.
    if (s.empty()) return false;
    for (char c : s)
        if (c == ' ' || c == '\n' || c == '\r' || c == '\t') return false;
    return true;
}
}  // namespace

// Keys are unique: setting one again replaces its value and keeps its place, so of two lines with
// the same key Load keeps the last.
void InputRecording::Set(const std::string& key, const std::string& value) {
    for (auto& [k, v] : settings_)
        if (k == key) {
            v = value;
            return;
        }
    settings_.emplace_back(key, value);
}

std::string InputRecording::Get(const std::string& key, const std::string& fallback) const {
    for (const auto& [k, v] : settings_)
        if (k == key) return v;
    return fallback;
}

// End must have been called first, or the last line reads "-1 end", which Load refuses. The text
// is built in memory, so a refused entry leaves an existing file as it was.
bool InputRecording::Save(const std::filesystem::path& file, std::string& error) const {
    std::ostringstream out;
    out << kMagic << "\n";
    for (const auto& [k, v] : settings_) {
        // Only the key must be a single word; a value such as "2026-01-05 10:00:00" may hold
        // spaces, because Load splits at the first one.
        if (!PlainWord(k) || v.find('\n') != std::string::npos) {
            error = "the setting \"" + k + "\" cannot be written on one line";
            return false;
        }
        out << "setting " << k << " " << v << "\n";
    }
    for (const Entry& e : entries_) {
        out << e.frame << " " << e.kind;
        if (e.kind == "clock") {
            out << " " << Number(e.value);
        } else {
            if (!PlainWord(e.name)) {
                error = "the control \"" + e.name + "\" cannot be written as one word";
                return false;
            }
            out << " " << e.name;
            if (e.kind != "tap") out << " " << Number(e.value);
        }
        out << "\n";
    }
    out << endFrame_ << " end\n";
    std::ofstream f(file, std::ios::binary | std::ios::trunc);
    f << out.str();
    // Closing before the test writes out what is still buffered, so a full disk is noticed here.
    f.close();
    if (!f) {
        error = "cannot write " + file.string();
        return false;
    }
    return true;
}

// Replaces the current contents. After a false return the object holds what was read up to the bad
// line and should not be played.
bool InputRecording::Load(const std::filesystem::path& file, std::string& error) {
    settings_.clear();
    entries_.clear();
    endFrame_ = -1;
    std::ifstream f(file, std::ios::binary);
    if (!f) {
        error = "cannot read " + file.string();
        return false;
    }
    std::string line;
    int number = 0;
    auto fail = [&](const std::string& why) {
        error = file.string() + ":" + std::to_string(number) + ": " + why;
        return false;
    };
    if (!std::getline(f, line) || (++number, line != kMagic)) return fail("not an input recording (no \"" + std::string(kMagic) + "\" line)");
    long last = 0;
    while (std::getline(f, line)) {
        ++number;
        // Nothing may follow the end line, not even an empty line.
        if (endFrame_ >= 0) return fail("entries after the end");
        if (line.rfind("setting ", 0) == 0) {
            const std::string rest = line.substr(8);
            const size_t space = rest.find(' ');
            if (space == std::string::npos || space == 0) return fail("a setting needs a key and a value");
            Set(rest.substr(0, space), rest.substr(space + 1));
            continue;
        }
        std::istringstream words(line);
        std::string frameText, kind, a, b, extra;
        // Words that are missing stay empty, and a fifth word lands in `extra`, so the checks
        // below catch lines both too short and too long.
        words >> frameText >> kind >> a >> b >> extra;
        Entry e;
        // Equal frames are allowed, since several inputs may precede one frame. Starting from 0
        // also rules out negative frames, and the end line cannot come before the last input.
        if (!ParseLong(frameText, e.frame) || e.frame < last) return fail("a frame number in order is needed, got \"" + frameText + "\"");
        last = e.frame;
        e.kind = kind;
        bool ok = extra.empty();
        if (kind == "end") {
            ok = ok && a.empty();
            if (ok) endFrame_ = e.frame;
        } else if (kind == "tap") {
            e.name = a;
            ok = ok && !a.empty() && b.empty();
        } else if (kind == "clock") {
            // Waiting only moves the clock forward, so negative seconds are refused.
            ok = ok && ParseDouble(a, e.value) && b.empty() && e.value >= 0.0;
        } else if (kind == "button" || kind == "axis") {
            e.name = a;
            ok = ok && !a.empty() && ParseDouble(b, e.value);
            if (kind == "button") ok = ok && (e.value == 0.0 || e.value == 1.0);
        } else {
            return fail("unknown entry \"" + kind + "\"");
        }
        if (!ok) return fail("a malformed \"" + kind + "\" entry: \"" + line + "\"");
        if (kind != "end") entries_.push_back(std::move(e));
    }
    if (endFrame_ < 0) return fail("the recording has no end line (cut short?)");
    return true;
}
