/*
 * Holds the data and resources directories, each filled with its default on first use unless a
 * setter ran before. The data folder is also created when first asked for, and again after a
 * switch to another path.
 */
#include "platform/files/Paths.h"

#include <SDL.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <system_error>

#include "platform/core/Log.h"

namespace ql {
namespace {
std::filesystem::path g_data;
std::filesystem::path g_resources;

std::filesystem::path ExecutableDirectory() {
    std::error_code ec;
    // On Linux this link names the running binary; where it cannot be read, SDL's base path is
    // tried, then the working directory.
    auto exe = std::filesystem::read_symlink("/proc/self/exe", ec);
    if (!ec) return exe.parent_path();
    if (char* base = SDL_GetBasePath()) {
        std::filesystem::path p(base);
        SDL_free(base);
        return p;
    }
    return std::filesystem::current_path();
}
}  // namespace

std::filesystem::path Paths::DefaultDataDirectory() {
    if (char* pref = SDL_GetPrefPath("Tavro", "Quillon")) {
        std::filesystem::path p(pref);
        SDL_free(pref);
        return p;
    }
    return std::filesystem::current_path() / "quillon-data";
}

std::filesystem::path Paths::DefaultResourcesDirectory() {
    auto dir = ExecutableDirectory();
    // Looks in the binary's folder and at most two above it: from /a/b/c it tries /a/b/c, /a/b and
    // /a, and stops early at the root.
    for (int up = 0; up < 3; ++up) {
        if (std::filesystem::exists(dir / "assets" / "settings.json")) return dir / "assets";
        if (!dir.has_parent_path() || dir.parent_path() == dir) break;
        dir = dir.parent_path();
    }
    return ExecutableDirectory() / "assets";
}

const std::filesystem::path& Paths::DataDirectory() {
    if (g_data.empty()) g_data = DefaultDataDirectory();
    // Made on first use. A folder that cannot be made is not an error yet: the first write into
    // it is reported (DataWriteReport), reads find nothing and use the shipped data.
    static std::filesystem::path made;
    // Remembers the last path tried, even when creation failed, so repeated calls do not touch the
    // disk.
    if (made != g_data) {
        made = g_data;
        std::error_code ec;
        std::filesystem::create_directories(g_data, ec);
        if (ec) Log::Debug("cannot create data directory " + g_data.string() + ": " + ec.message());
    }
    return g_data;
}

const std::filesystem::path& Paths::ResourcesDirectory() {
    if (g_resources.empty()) g_resources = DefaultResourcesDirectory();
    return g_resources;
}

std::filesystem::path Paths::MakeTemporaryDirectory(const std::string& prefix, std::string& error) {
    std::string pattern = (std::filesystem::temp_directory_path() / (prefix + "XXXXXX")).string();
    // mkdtemp replaces the six X's in place, so pattern must be a writable buffer and afterwards
    // holds the real folder name.
    if (!::mkdtemp(pattern.data())) {
        error = "cannot make a temporary folder " + pattern + ": " + std::strerror(errno);
        return {};
    }
    return pattern;
}

void Paths::SetDataDirectory(std::filesystem::path dir) { g_data = std::move(dir); }
void Paths::SetResourcesDirectory(std::filesystem::path dir) { g_resources = std::move(dir); }

}  // namespace ql
