#pragma once
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

/// Where tests make their data folders: under the build directory, so that two builds testing at
/// the same time (a release and a sanitizer build, or two checkouts) never clear each other's folders.
inline std::filesystem::path TestScratchRoot() {
    return std::filesystem::path(QUILLON_BUILD_ASSETS).parent_path() / "test-data";
}

/// Whole files as bytes, for tests that look inside what the game writes or damage it on purpose.
inline std::string ReadBytes(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

/// Writes `bytes` as the whole of `file`, making its folder first.
inline void WriteBytes(const std::filesystem::path& file, const std::string& bytes) {
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << bytes;
}
