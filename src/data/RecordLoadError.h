#pragma once
#include <stdexcept>
#include <string>

/// A record could not be loaded: its saved file (or, when none exists, its shipped copy) is
/// missing, cannot be decoded or decrypted, or does not hold a readable record of the class.
/// The message names the file and, where known, the line and the field.
class RecordLoadError : public std::runtime_error {
public:
    RecordLoadError(std::string file, std::string reason, int line = 0, std::string fieldPath = {})
        : std::runtime_error(Compose(file, reason, line, fieldPath)),
          file_(std::move(file)),
          reason_(std::move(reason)),
          line_(line),
          fieldPath_(std::move(fieldPath)) {}

    const std::string& file() const { return file_; }
    const std::string& reason() const { return reason_; }
    /// 1-based line of the plain XML, 0 when not known.
    int line() const { return line_; }
    const std::string& fieldPath() const { return fieldPath_; }

private:
    static std::string Compose(const std::string& file, const std::string& reason, int line,
                               const std::string& fieldPath) {
        std::string out = file;
        if (line > 0) out.append(":").append(std::to_string(line));
        if (!fieldPath.empty()) out.append(": field ").append(fieldPath);
        return out.append(": ").append(reason);
    }

    std::string file_;
    std::string reason_;
    int line_;
    std::string fieldPath_;
};
