// Whole-file reads for the record store: every byte across many reads, and no content at all
// (rather than an empty one) for what is not a readable file.
#include <gtest/gtest.h>

#include <filesystem>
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
    fs::remove_all(dir);
}
