#pragma once
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "platform/core/Engine.h"
#include "platform/files/Paths.h"
#include "platform/files/PreferenceStore.h"
#include "platform/files/Settings.h"

/// A fresh engine over an empty data directory and the build's resources directory.
class EngineTest : public ::testing::Test {
protected:
    void SetUp() override {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        // Under the build directory: test runs of other builds and checkouts never share it.
        dataDir = std::filesystem::path(QUILLON_BUILD_ASSETS).parent_path() / "test-data" /
                  (std::string(info->test_suite_name()) + "." + info->name());
        std::filesystem::remove_all(dataDir);
        std::filesystem::create_directories(dataDir);
        ql::Paths::SetDataDirectory(dataDir);
        ql::Paths::SetResourcesDirectory(QUILLON_BUILD_ASSETS);
        ql::Settings::Reload();
        ql::PreferenceStore::Reset();
        engine = std::make_unique<ql::Engine>(Config());
    }
    void TearDown() override {
        engine.reset();
        ql::PreferenceStore::Reset();
    }
    virtual ql::Engine::Config Config() const {
        ql::Engine::Config c;
        c.minimumAsyncLoadSeconds = 0.5f;
        return c;
    }
    /// Runs n frames of 1/60 s.
    void Frames(int n) {
        for (int i = 0; i < n; ++i) engine->Frame(1.0 / 60.0);
    }
    std::filesystem::path dataDir;
    std::unique_ptr<ql::Engine> engine;
};
