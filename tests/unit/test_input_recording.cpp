// The campaign's input recordings: what is written reads back exactly (a replay depends on every
// digit of a clock step and an axis), and a file cut short or edited by hand is refused with its
// line before anything is played.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <random>
#include <string>

#include "app/InputRecording.h"

namespace {
/// A file in a folder of this test program's own (other builds may run the same tests at once).
std::filesystem::path Scratch(const std::string& name) {
    // Made once per run, so all files of this program share one folder. The random number keeps it
    // apart from the folder of another run.
    static const std::filesystem::path dir = [] {
        std::string leaf = "quillon-recording-";
        leaf.append(std::to_string(std::random_device{}()));
        return std::filesystem::temp_directory_path() / leaf;
    }();
    // Repeated on every call because each test deletes the folder when it is done. It does nothing
    // when the folder is there.
    std::filesystem::create_directories(dir);
    return dir / name;
}
}  // namespace

TEST(InputRecordingFile, ReadsBackEveryEntryExactly) {
    InputRecording r;
    r.Set("clock", "2026-01-05 10:00:00");
    r.Set("seed", "7");
    r.Tap(2, "TapToPlay");
    // A second entry on the same frame: frame numbers may repeat, and the order within a frame
    // must survive.
    r.Tap(2, "MapCanvas/MapView/ViewContent/12");
    // Seventeen significant digits, about what a double needs to read back unchanged. A writer
    // using the default six would lose most of them.
    r.Clock(40, 1234.5678901234567);
    r.Axis(41, "Horizontal", -0.3f);
    r.Button(41, "Attack", true);
    r.Button(90, "Attack", false);
    r.End(91);
    std::string error;
    const auto file = Scratch("round.inputs");
    ASSERT_TRUE(r.Save(file, error)) << error;

    InputRecording back;
    ASSERT_TRUE(back.Load(file, error)) << error;
    EXPECT_EQ(back.Get("clock"), "2026-01-05 10:00:00") << "a value keeps its spaces";
    EXPECT_EQ(back.Get("seed"), "7");
    EXPECT_EQ(back.Get("fps", "60"), "60");
    // Checked first, since the loop indexes both lists by the length of the original.
    ASSERT_EQ(back.entries().size(), r.entries().size());
    for (size_t i = 0; i < r.entries().size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(back.entries()[i].frame, r.entries()[i].frame);
        EXPECT_EQ(back.entries()[i].kind, r.entries()[i].kind);
        EXPECT_EQ(back.entries()[i].name, r.entries()[i].name);
        // Compared with plain equality and no tolerance, because a small drift in a clock step
        // would already change a replay.
        EXPECT_EQ(back.entries()[i].value, r.entries()[i].value) << "to the last bit";
    }
    EXPECT_EQ(back.endFrame(), 91);
    std::filesystem::remove_all(file.parent_path());
}

TEST(InputRecordingFile, RefusesWhatItCannotPlay) {
    struct Case {
        const char* what;
        const char* text;
        const char* error;
    };
    const Case cases[] = {
        {"not a recording", "hello\n", ":1: not an input recording"},
        {"no end line", "quillon-inputs 1\n3 tap TapToPlay\n", "no end line"},
        {"frames out of order", "quillon-inputs 1\n5 tap A\n4 tap B\n9 end\n", ":3: a frame number in order"},
        {"an unknown entry", "quillon-inputs 1\n5 swipe A\n9 end\n", ":2: unknown entry \"swipe\""},
        {"a button neither up nor down", "quillon-inputs 1\n5 button Attack 0.5\n9 end\n", ":2: a malformed \"button\""},
        {"a clock going back", "quillon-inputs 1\n5 clock -60\n9 end\n", ":2: a malformed \"clock\""},
        {"a tap with two paths", "quillon-inputs 1\n5 tap A B\n9 end\n", ":2: a malformed \"tap\""},
        {"entries after the end", "quillon-inputs 1\n9 end\n10 tap A\n", ":3: entries after the end"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const auto file = Scratch("bad.inputs");
        // The stream is a temporary, so it is flushed and closed at the end of this statement,
        // before Load opens the file.
        std::ofstream(file, std::ios::trunc) << c.text;
        InputRecording r;
        std::string error;
        EXPECT_FALSE(r.Load(file, error));
        EXPECT_NE(error.find(c.error), std::string::npos) << error;
    }
    InputRecording spaced;
    spaced.Tap(1, "Two Words");
    std::string error;
    EXPECT_FALSE(spaced.Save(Scratch("spaced.inputs"), error)) << "a path with a space would not read back as one";
    // An empty name gives the folder's path with a trailing separator, and the parent of that is
    // the folder itself, not the one above it.
    std::filesystem::remove_all(Scratch("").parent_path());
}
