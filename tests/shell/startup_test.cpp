#include "shell/startup.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/centre_on_screen.h"
#include "resources/templates.h"
#include "shell/main_window_fixture.h"
#include "win/window_engine.h"

namespace tw {
namespace {

class StartupTest : public testing::MainWindowTest {};

TEST_F(StartupTest, ADataFileOnTheCommandLineDecidesTheMode) {
  // The settings ask for Quillfen and geometry; the .SCO argument has to override both.
  WriteSettings("Quillfen=1\r\nQF Data file=geometry\r\n");
  ASSERT_TRUE(Start({"C:\\CLASSES\\HIST.SCO"}));
  EXPECT_EQ(State().mode, Mode::kVorendale);
  // The box shows the path in lower case and without its extension.
  EXPECT_EQ(Box(kDataFileBox).text(), "c:\\classes\\hist");
  EXPECT_EQ(Caption(), "Vorendale Score Processor");
  EXPECT_TRUE(desktop_.boxes.empty());
}

TEST_F(StartupTest, AnOldFileOnTheCommandLineIsOfferedForConversionBeforeTheWindowShows) {
  WriteSettings("Quillfen=0\r\n");
  WriteHome("OLD.TH", "");
  // Declining the conversion still leaves the program in Quillfen mode, although the settings say
  // Vorendale.
  desktop_.answers.push_back(win::IDNO);
  // Only the first argument counts; the .SCO file after it would have meant Vorendale mode.
  ASSERT_TRUE(Start({"OLD.TH", "IGNORED.SCO"}));
  ASSERT_EQ(desktop_.boxes.size(), 1u);
  EXPECT_EQ(desktop_.boxes[0].text,
            "File OLD.TH uses an old format and must be converted to an .QFO file if you want to "
            "use it.\n\r\n\rDo you want to convert it?");
  EXPECT_EQ(desktop_.boxes[0].caption, "Quillfen Score Processor");
  EXPECT_EQ(desktop_.boxes[0].flags, win::MB_YESNO | win::MB_ICONEXCLAMATION);
  EXPECT_EQ(State().mode, Mode::kQuillfen);
  EXPECT_TRUE(win::GetWindow(main_)->visible);
  EXPECT_EQ(ReadHome("OLD.QFO"), "");
}

TEST_F(StartupTest, AnOldFileConvertedAtStartUpBecomesTheDataFile) {
  WriteHome("OLD.TH", "1\r\n2\r\n3\r\n4\r\n5\r\n6\r\n7\r\n8\r\n9\r\nann\r\n12\r\n");
  desktop_.answers.push_back(win::IDYES);
  ASSERT_TRUE(Start({"OLD.TH"}));
  EXPECT_EQ(desktop_.boxes.size(), 1u);
  EXPECT_EQ(Box(kDataFileBox).text(), "old");
  EXPECT_EQ(State().mode, Mode::kQuillfen);
  // The old file holds "ann"; the conversion capitalises the name.
  EXPECT_NE(ReadHome("OLD.QFO").find("Ann="), std::string::npos);
}

TEST_F(StartupTest, AllSavedAsZeroAsksForTheSelectedExercisesFromTheLoop) {
  WriteSettings("All=0\r\n");
  ASSERT_TRUE(Start());
  // Start only posts the command, so it is still waiting in the queue and has to be the first
  // message there.
  win::Message m{};
  ASSERT_TRUE(win::PeekMessage(m));
  EXPECT_EQ(m.msg, win::WM_COMMAND);
  EXPECT_EQ(win::CommandId(m.w), kSelectedExercisesRadio);
}

TEST_F(StartupTest, AnythingButZeroForAllPostsNothing) {
  // The value is compared as text: "00" is zero as a number but not the saved "0".
  WriteSettings("All=00\r\n");
  ASSERT_TRUE(Start());
  win::Message m{};
  EXPECT_FALSE(win::PeekMessage(m));
}

TEST_F(StartupTest, AnEmptyStudentDiskBoxAtStartUpIsSaidAndTheWindowStillShows) {
  WriteSettings("Student disk=\r\n");
  desktop_.answers.push_back(win::IDOK);
  ASSERT_TRUE(Start());
  ASSERT_EQ(desktop_.boxes.size(), 1u);
  EXPECT_EQ(desktop_.boxes[0].text, "Type a path in the student disk box, like \"A:\\\"!");
  EXPECT_TRUE(win::GetWindow(main_)->visible);
}

TEST_F(StartupTest, TheMainWindowIsCentred) {
  // The screen size must be set before Start, which places the window.
  State().screen_width = 1024;
  State().screen_height = 768;
  ASSERT_TRUE(Start());
  const auto place = PlaceOnScreen(main_);
  ASSERT_TRUE(place.has_value());
  const PixelRect size = PixelSizeOf(res::kMainDialog);
  EXPECT_EQ(place->width, size.width);
  EXPECT_EQ(place->left, (1024 - size.width) / 2);
  EXPECT_EQ(place->top, (768 - size.height) / 2);
}

// Integer division drops the fraction: 1024 - 423 = 601 gives 300, and 400 - 423 = -23 gives -11,
// where rounding down would give -12.
TEST(CentreOnScreen, HalvesRoundTowardsZero) {
  struct Case {
    int screen_w, screen_h, w, h, left, top;
  } cases[] = {
      {1024, 768, 423, 468, 300, 150},
      {1024, 768, 424, 469, 300, 149},
      {400, 300, 423, 469, -11, -84},  // larger than the screen: a negative place
      {400, 300, 401, 301, 0, 0},      // -1 / 2 is 0
  };
  for (const Case& c : cases) {
    const PixelRect r = CentredOn(c.screen_w, c.screen_h, c.w, c.h);
    EXPECT_EQ(r.left, c.left) << c.w;
    EXPECT_EQ(r.top, c.top) << c.h;
    EXPECT_EQ(r.width, c.w);
    EXPECT_EQ(r.height, c.h);
  }
}

}  // namespace
}  // namespace tw
