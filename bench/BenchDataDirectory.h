#pragma once
#include <filesystem>
#include <string>

#include "platform/files/Paths.h"
#include "platform/files/PreferenceStore.h"
#include "platform/files/Settings.h"

/// Points the game at an empty data directory of its own under the system's temporary folder
/// ("quillon-bench-<name>", emptied first) and at the built assets, with settings and
/// preferences read afresh: every run starts from a new install.
inline void UseFreshDataDirectory(const std::string& name) {
    const auto dir = std::filesystem::temp_directory_path() / ("quillon-bench-" + name);
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    ql::Paths::SetDataDirectory(dir);
    ql::Paths::SetResourcesDirectory(QUILLON_BUILD_ASSETS);
    ql::Settings::Reload();
    ql::PreferenceStore::Reset();
}
