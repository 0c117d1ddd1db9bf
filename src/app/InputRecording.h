#pragma once
#include <filesystem>
#include <string>
#include <vector>

/// Every input a bot gave, frame by frame, so that a run can be played again from a fresh data
/// folder. A frame's inputs are given before the frame runs, in the order they were given.
///
/// The file is text, one entry a line: "F tap PATH" (a tap on the on-screen control at PATH),
/// "F clock SECONDS" (the simulated clock moved on while the player waited), "F button NAME 0|1"
/// and "F axis NAME VALUE" (the battle controls), where F counts the frames run before the input.
/// It starts with "quillon-inputs 1" and "setting KEY VALUE" lines naming what the run was started
/// with, and ends with "F end", the frame count at which the run ended.
class InputRecording {
public:
    struct Entry {
        long frame = 0;
        std::string kind;  // "tap", "clock", "button", "axis"
        std::string name;  // the path, or the control's name
        double value = 0.0;
    };

    void Set(const std::string& key, const std::string& value);
    /// The setting's value, or `fallback` when the file names none.
    std::string Get(const std::string& key, const std::string& fallback = {}) const;

    void Tap(long frame, const std::string& path) { entries_.push_back({frame, "tap", path, 0.0}); }
    void Clock(long frame, double seconds) { entries_.push_back({frame, "clock", {}, seconds}); }
    void Button(long frame, const std::string& name, bool down) { entries_.push_back({frame, "button", name, down ? 1.0 : 0.0}); }
    void Axis(long frame, const std::string& name, float value) { entries_.push_back({frame, "axis", name, value}); }
    void End(long frame) { endFrame_ = frame; }

    const std::vector<Entry>& entries() const { return entries_; }
    long endFrame() const { return endFrame_; }

    /// Writes the file; false with a reason when it cannot.
    bool Save(const std::filesystem::path& file, std::string& error) const;
    /// Reads a file Save wrote; false with the line and the reason when it is not one.
    bool Load(const std::filesystem::path& file, std::string& error);

private:
    std::vector<std::pair<std::string, std::string>> settings_;
    std::vector<Entry> entries_;
    long endFrame_ = -1;
};
