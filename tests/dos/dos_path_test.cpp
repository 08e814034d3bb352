#include <string>

#include "dos/dos_fs.h"
#include "dos_test_fixture.h"

namespace tw::dos {
namespace {

using testing::DosFsTest;

// "/tmp/x/y" -> "Z:\tmp\x\y"
std::string OnZ(std::string host) {
  for (char& c : host)
    if (c == '/') c = '\\';
  return "Z:" + host;
}

class DosPathTest : public DosFsTest {
 protected:
  void SetUp() override {
    DosFsTest::SetUp();
    WriteHost("home/Class/Ann/vd.vd", "x");
    MakeHostDir("home/Class/ANN");
    MakeHostDir("home/Other");
    WriteHost("home/readme.TXT", "r");
    MakeHostDir("disk/inner");
    MapDrive('D', Host("disk"), kDriveRemovable);
    MapDrive('e', Host("disk/inner"), kDriveFixed);
  }
};

struct PathCase {
  const char* dos;
  const char* host;  // relative to the temporary root; "" when no host path is expected
};

void ExpectHostPaths(const std::string& root, const PathCase* begin, const PathCase* end) {
  for (const PathCase* c = begin; c != end; ++c) {
    const std::string expected = *c->host ? root + "/" + c->host : "";
    EXPECT_EQ(ToHost(c->dos), expected) << "DOS path \"" << c->dos << '"';
  }
}

TEST_F(DosPathTest, ResolvesNamesWithoutRegardToCaseAndNeverLeavesTheDrive) {
  const PathCase cases[] = {
      {"C:\\", "home"},
      {"C:\\readme.txt", "home/readme.TXT"},
      {"C:\\CLASS\\Ann\\VD.VD", "home/Class/Ann/vd.vd"},
      // Exact spelling wins; otherwise the first entry in bytewise order ("ANN" < "Ann").
      {"C:\\Class\\Ann", "home/Class/Ann"},
      {"C:\\Class\\ANN", "home/Class/ANN"},
      {"C:\\class\\ann", "home/Class/ANN"},
      {"C:\\class\\ann\\VD.VD", "home/Class/ANN/VD.VD"},
      // Missing components keep the case given, and so does everything below them.
      {"c:/class/New/File.Txt", "home/Class/New/File.Txt"},
      {"C:\\Missing\\class", "home/Missing/class"},
      {"C:\\.\\class\\.\\ann\\..\\Ann\\", "home/Class/Ann"},
      {"C:\\class\\..\\..\\..\\etc\\passwd", "home/etc/passwd"},
      {"C:..\\..", "home"},
      {"\\Other", "home/Other"},
      {"Class\\Ann", "home/Class/Ann"},
      {"", "home"},
      {"D:", "disk"},
      {"d:x", "disk/x"},
      {"D:\\INNER", "disk/inner"},
      {"E:\\..\\secret", "disk/inner/secret"},
  };
  ExpectHostPaths(root_, std::begin(cases), std::end(cases));
  EXPECT_EQ(ToHost("Z:\\"), "/");
  EXPECT_EQ(ToHost("Z:\\etc\\..\\..\\tmp"), "/tmp");
  EXPECT_EQ(ToHost("Q:\\a"), "");      // not mapped
  EXPECT_EQ(ToHost("1:\\a"), "");      // no such drive letter
  EXPECT_EQ(ToHost(std::string_view("C:\\a\0b", 6)), "");
}

TEST_F(DosPathTest, RelativePathsStartAtTheCurrentDirectory) {
  ASSERT_TRUE(SetCurrentDirectory("c:\\class"));
  EXPECT_EQ(CurrentDirectory(), "C:\\class");
  EXPECT_EQ(CurrentDrive(), 2);
  const PathCase cases[] = {
      {"ann\\vd.vd", "home/Class/ANN/vd.vd"},
      {"Ann\\vd.vd", "home/Class/Ann/vd.vd"},
      {"..\\README.txt", "home/readme.TXT"},
      {"..\\..\\..\\Other", "home/Other"},
      {"\\Other", "home/Other"},
      {"D:x", "disk/x"},  // another drive counts from its root
      {"C:x", "home/x"},  // and so does a drive letter without a separator
  };
  ExpectHostPaths(root_, std::begin(cases), std::end(cases));

  EXPECT_FALSE(SetCurrentDirectory("C:\\NoSuchFolder"));
  EXPECT_FALSE(SetCurrentDirectory("C:\\readme.txt"));  // a file is no folder
  EXPECT_FALSE(SetCurrentDirectory("Q:\\"));
  EXPECT_EQ(CurrentDirectory(), "C:\\class");
  ASSERT_TRUE(SetCurrentDirectory("Ann"));
  EXPECT_EQ(CurrentDirectory(), "C:\\class\\Ann");
  ASSERT_TRUE(SetCurrentDirectory("D:"));
  EXPECT_EQ(CurrentDirectory(), "D:\\");
  EXPECT_EQ(ToHost("Inner"), Host("disk/inner"));

  SetHome(home_);
  EXPECT_EQ(CurrentDirectory(), "C:\\");
}

TEST_F(DosPathTest, FullDosPathFoldsDotsAndSeparators) {
  ASSERT_TRUE(SetCurrentDirectory("C:\\Class"));
  const struct {
    const char* in;
    const char* out;
  } cases[] = {
      {"c:\\a\\.\\b\\..\\c", "C:\\a\\c"}, {"x", "C:\\Class\\x"},   {"\\y", "C:\\y"},
      {"d:/a//b/", "D:\\a\\b"},           {"C:..\\..\\", "C:\\"},  {"..\\..", "C:\\"},
      {"q:name", "Q:\\name"},             {"1:x", ""},             {"", "C:\\Class"},
  };
  for (const auto& c : cases) EXPECT_EQ(FullDosPath(c.in), c.out) << '"' << c.in << '"';
}

TEST_F(DosPathTest, NativePathsTakeTheDriveWithTheLongestFolder) {
  SetHomeEnvironment(home_);
  const struct {
    std::string in;
    std::string out;
  } cases[] = {
      {home_ + "/Class/Ann", "C:\\Class\\Ann"},
      {home_ + "/", "C:\\"},
      {home_ + "/../home/./Class", "C:\\Class"},
      {Host("disk/a/b.txt"), "D:\\a\\b.txt"},
      {Host("disk/inner/b"), "E:\\b"},
      {Host("disk/inner"), "E:\\"},
      {Host("diskette/x"), OnZ(Host("diskette/x"))},  // a longer name is no folder prefix
      {"/etc/passwd", "Z:\\etc\\passwd"},
      {"/", "Z:\\"},
      {"~/Class", "C:\\Class"},
      {"~", "C:\\"},
      {"C:\\already\\dos", "C:\\already\\dos"},  // not native: unchanged
      {"relative/x", "relative/x"},
      {"~other/x", "~other/x"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(IsNativePath(c.in), c.out != c.in) << c.in;
    EXPECT_EQ(ToDos(c.in), c.out) << c.in;
  }
}

TEST_F(DosPathTest, AConvertedNativePathLeadsBackToTheSameFile) {
  const std::string native = Host("home/Class/Ann/vd.vd");
  EXPECT_EQ(ToHost(ToDos(native)), native);
}

}  // namespace
}  // namespace tw::dos

namespace tw::dos::testing {
namespace {

// A link on a student disk may lead within the disk, never out of it: a path through such a link
// names no place, so nothing is read from or written to the folder it points at.
TEST_F(DosFsTest, LinksOnARemovableDiskStayOnTheDisk) {
  MakeHostDir("stick/ann");
  MakeHostDir("outside");
  WriteHost("outside/vd.vd", "[Misc]\r\n");
  std::filesystem::create_directory_symlink(Host("outside"), Host("stick/away"));
  std::filesystem::create_directory_symlink(Host("stick/ann"), Host("stick/alias"));
  std::filesystem::create_symlink(Host("outside/vd.vd"), Host("stick/ann/vd.vd"));
  std::filesystem::create_symlink(Host("outside/missing"), Host("stick/ann/dangling"));
  MapDrive('A', Host("stick"), kDriveRemovable);
  MapDrive('F', Host("stick"), kDriveFixed);
  // A drive whose folder is itself reached through a link: only links below it are looked at.
  std::filesystem::create_directory_symlink(Host("stick"), Host("mounted"));
  MapDrive('B', Host("mounted"), kDriveRemovable);

  const PathCase cases[] = {
      {"A:\\AWAY\\vd.vd", ""},
      {"A:\\away\\new.txt", ""},
      {"A:\\ann\\VD.VD", ""},
      {"A:\\ann\\dangling", ""},
      {"A:\\alias\\score.vd", "stick/alias/score.vd"},
      {"A:\\ann\\score.vd", "stick/ann/score.vd"},
      {"F:\\away\\vd.vd", "stick/away/vd.vd"},  // a fixed drive is the teacher's own
      {"B:\\ann\\score.vd", "mounted/ann/score.vd"},
      {"B:\\ANN", "mounted/ann"},
      {"B:\\", "mounted"},
      {"B:\\away\\vd.vd", ""},
      {"B:\\alias\\vd.vd", ""},
  };
  ExpectHostPaths(root_, std::begin(cases), std::end(cases));
}

}  // namespace
}  // namespace tw::dos::testing
