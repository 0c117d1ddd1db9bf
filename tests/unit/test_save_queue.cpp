// Saves through the queue: a frame never waits for the disk, yet every read sees the newest
// save, a file saved many times in a frame reaches the disk once with the last content, and a
// folder that cannot be written is told to the caller at once.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>

#include "platform/files/DataWriteReport.h"
#include "platform/files/FileRead.h"
#include "platform/files/PlayerNotices.h"
#include "platform/files/SaveQueue.h"

namespace fs = std::filesystem;

class SaveQueueTest : public ::testing::Test {
protected:
    void SetUp() override {
        dir = fs::temp_directory_path() / ("quillon-save-queue-" + std::to_string(::getpid()));
        fs::remove_all(dir);
        fs::create_directories(dir);
        ql::SaveQueue::SetBackground(true);
    }
    void TearDown() override {
        ql::SaveQueue::SetBackground(false);
        ql::DataWriteReport::Reset();
        ql::PlayerNotices::Take();
        fs::remove_all(dir);
    }
    fs::path dir;
};

TEST_F(SaveQueueTest, ReadsSeeTheNewestSaveAndAFrameWritesEachFileOnce) {
    const fs::path file = dir / "profile.xml";
    { std::ofstream(file) << "old\n"; }
    const auto before = ql::SaveQueue::FilesWritten();
    for (int i = 1; i <= 50; ++i) ql::SaveQueue::Write(file, "coin " + std::to_string(i) + "\n");
    ql::SaveQueue::Write(dir / "preferences.json", "{}\n");
    EXPECT_EQ(*ql::SaveQueue::Read(file), "coin 50\n") << "queued, not yet handed to the writer";
    EXPECT_TRUE(ql::SaveQueue::Exists(dir / "preferences.json"));
    EXPECT_FALSE(fs::exists(dir / "preferences.json")) << "the frame did not wait for the disk";

    ql::SaveQueue::EndFrame();
    ql::SaveQueue::Write(file, "coin 51\n");  // the next frame, while the writer may still be busy
    EXPECT_EQ(*ql::SaveQueue::Read(file), "coin 51\n");
    EXPECT_TRUE(ql::SaveQueue::Flush());
    EXPECT_EQ(*ql::FileRead::Whole(file), "coin 51\n");
    EXPECT_EQ(*ql::FileRead::Whole(dir / "preferences.json"), "{}\n");
    const auto written = ql::SaveQueue::FilesWritten() - before;
    EXPECT_GE(written, 2u);
    EXPECT_LE(written, 3u) << "fifty saves of one frame are one write";
    EXPECT_FALSE(fs::exists(dir / "profile.xml.tmp"));
}

TEST_F(SaveQueueTest, AFolderThatCannotBeMadeFailsTheSaveAtOnceAndIsToldOnce) {
    { std::ofstream(dir / "blocker") << "a file, not a folder\n"; }
    const fs::path file = dir / "blocker" / "data" / "profile.xml";
    for (int frame = 0; frame < 5; ++frame) {
        EXPECT_FALSE(ql::SaveQueue::Write(file, "coin\n"));
        ql::SaveQueue::EndFrame();
    }
    EXPECT_EQ(ql::PlayerNotices::Take().size(), 1u);
    EXPECT_FALSE(ql::SaveQueue::Pending(file));
    // A writable file still goes through the queue, and a good write clears the failure.
    EXPECT_TRUE(ql::SaveQueue::Write(dir / "profile.xml", "coin\n"));
    EXPECT_TRUE(ql::SaveQueue::Flush());
    EXPECT_EQ(*ql::FileRead::Whole(dir / "profile.xml"), "coin\n");
}
