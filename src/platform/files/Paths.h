#pragma once
#include <filesystem>
#include <string>

namespace ql {

/// Where the game keeps its files. Both directories are set once at start-up by the app
/// (from the command line or the platform defaults) and read everywhere else.
class Paths {
public:
    /// The per-user persistent data directory (records, preferences). Created on first use.
    static const std::filesystem::path& DataDirectory();
    /// The resources directory (settings.json, anim/, records/ shipped copies).
    static const std::filesystem::path& ResourcesDirectory();

    static void SetDataDirectory(std::filesystem::path dir);
    static void SetResourcesDirectory(std::filesystem::path dir);

    /// Makes a new, empty folder "<system temp>/<prefix>XXXXXX" for a run that must not touch the
    /// player's data; empty (and `error` set) when none could be made.
    static std::filesystem::path MakeTemporaryDirectory(const std::string& prefix, std::string& error);

    /// Platform defaults: SDL's per-user preference path and the "assets" folder next to the binary.
    static std::filesystem::path DefaultDataDirectory();
    static std::filesystem::path DefaultResourcesDirectory();
};

}  // namespace ql
