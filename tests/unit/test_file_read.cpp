// Whole-file reads for the record store: every byte across many reads, and no content at all
// (rather than an empty one) for what is not a readable file.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "TestFiles.h"
#include "platform/files/FileRead.h"

namespace fs = std::filesystem;

TEST(FileRead, WholeFilesOrNothing) {
    const fs::path dir = TestScratchRoot() / "FileRead";
    fs::remove_all(dir);
    fs::create_directories(dir);

    std::string big(200'000, '\0');  // several 64 KiB reads, NULs and every byte value
    for (size_t i = 0; i < big.size(); ++i) big[i] = static_cast<char>(i * 7 + i / 256);
    WriteBytes(dir / "big", big);
    EXPECT_EQ(ql::FileRead::Whole(dir / "big"), big);
    WriteBytes(dir / "empty", "");
    EXPECT_EQ(ql::FileRead::Whole(dir / "empty"), "");

    EXPECT_FALSE(ql::FileRead::Whole(dir / "missing"));
    EXPECT_FALSE(ql::FileRead::Whole(dir));  // a directory is not an empty file

    // One buffer reused from read to read holds exactly the last file read, or nothing.
    WriteBytes(dir / "small", "abc");
    std::string buffer = "left over from before";
    const struct {
        const char* file;
        bool readable;
        const std::string* content;
    } steps[] = {{"big", true, &big}, {"small", true, nullptr}, {"missing", false, nullptr},
                 {"empty", true, nullptr}, {"big", true, &big}, {"", false, nullptr}};
    for (const auto& step : steps) {
        SCOPED_TRACE(step.file);
        const std::string expected = step.content ? *step.content : std::string(step.file) == "small" ? "abc" : "";
        EXPECT_EQ(ql::FileRead::Into(dir / step.file, buffer), step.readable);
        EXPECT_EQ(buffer, expected);
    }
    fs::remove_all(dir);
}

TEST(FileRead, FilesThatGiveNoSizeAreReadToTheirEnd) {
    // A file of the system that says it is empty and is not.
    std::ifstream in("/proc/self/cmdline", std::ios::binary);
    if (!in) GTEST_SKIP() << "no /proc";
    const std::string expected((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    ASSERT_FALSE(expected.empty());
    EXPECT_EQ(ql::FileRead::Whole("/proc/self/cmdline"), expected);
}
