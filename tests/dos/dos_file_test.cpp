/*
 * Checks the DOS file calls against real files on the host: opening, creating, deleting, date
 * stamps and new folders. Most tests act through a DOS path and then look at the host side, so
 * they also cover the matching of names without regard to case. Failures come back as DOS error
 * codes, as false or as -1, and several tests then check that a refused call left the files as
 * they were.
 */
#include <sys/stat.h>
#include <sys/time.h>

#include <cstring>
#include <ctime>
#include <filesystem>
#include <string>

#include "dos/dos_fs.h"
#include "dos_test_fixture.h"

namespace tw::dos {
namespace {

using testing::DosFsTest;

class DosFileTest : public DosFsTest {
 protected:
  void SetUp() override {
    DosFsTest::SetUp();
    // Mixed case on the host makes paths such as C:\CLASS\SCORE.VD depend on the search that
    // ignores case.
    WriteHost("home/Class/score.vd", "old contents");
    WriteHost("home/readonly.txt", "keep");
    chmod(Host("home/readonly.txt").c_str(), 0444);
    // A plain open of a pipe for reading waits until someone opens it for writing, so a call that
    // does not look at the file type first would block the test.
    ASSERT_EQ(mkfifo(Host("home/fifo").c_str(), 0666), 0);
  }

  std::string ReadAll(const std::string& dos_path) {
    File file;
    if (file.Open(dos_path, File::Mode::kRead) != kOk) return "<cannot open>";
    std::string out;
    // "Ann\r\n" fills the five bytes exactly, so its end shows only when the second read returns
    // 0.
    char buffer[5];  // several reads per file
    long n;
    while ((n = file.Read(buffer, sizeof buffer)) > 0) out.append(buffer, n);
    return out;
  }
};

TEST_F(DosFileTest, CreateWritesAFileWithTheCaseGivenOrTruncatesTheOneThatIsThere) {
  File file;
  ASSERT_EQ(file.Create("C:\\CLASS\\SCORE.VD"), kOk);
  EXPECT_EQ(file.Write("new", 3), 3);
  EXPECT_TRUE(file.Close());
  EXPECT_FALSE(file.Close());
  EXPECT_EQ(ReadHost("home/Class/score.vd"), "new");
  EXPECT_FALSE(HostExists("home/Class/SCORE.VD"));

  ASSERT_EQ(file.Create("c:\\class\\Name.QF"), kOk);
  File moved = std::move(file);
  EXPECT_FALSE(file.IsOpen());
  EXPECT_EQ(moved.Write("Ann\r\n", 5), 5);
  // Assigning an empty File closes the one held before, so the text can be read back from the host
  // next.
  moved = File();  // closes
  EXPECT_EQ(ReadHost("home/Class/Name.QF"), "Ann\r\n");
  EXPECT_EQ(ReadAll("C:\\class\\name.qf"), "Ann\r\n");

  ASSERT_EQ(file.Open("C:\\class\\name.qf", File::Mode::kReadWrite), kOk);
  EXPECT_EQ(file.Write("B", 1), 1);  // no truncation on open
  file.Close();
  EXPECT_EQ(ReadHost("home/Class/Name.QF"), "Bnn\r\n");
  // A closed file gives -1, which keeps it apart from the 0 that ends the loop in ReadAll.
  EXPECT_EQ(file.Read(nullptr, 0), -1);  // closed
}

TEST_F(DosFileTest, OpenAndCreateReportDosErrors) {
  // A missing last name is kFileNotFound, while a missing folder before it is kPathNotFound; a
  // file used as a folder and an unmapped drive count as the latter. Folders and pipes are there
  // but cannot be opened, hence kAccessDenied.
  const struct {
    const char* path;
    File::Mode mode;
    int error;
  } opens[] = {
      {"C:\\Class\\score.vd", File::Mode::kRead, kOk},
      {"C:\\readonly.txt", File::Mode::kRead, kOk},
      {"C:\\readonly.txt", File::Mode::kWrite, kAccessDenied},  // read-only even for root
      {"C:\\readonly.txt", File::Mode::kReadWrite, kAccessDenied},
      {"C:\\missing.txt", File::Mode::kRead, kFileNotFound},
      {"C:\\NoFolder\\x.txt", File::Mode::kRead, kPathNotFound},
      {"C:\\Class\\score.vd\\x", File::Mode::kRead, kPathNotFound},
      {"C:\\Class", File::Mode::kRead, kAccessDenied},
      {"C:\\Class", File::Mode::kWrite, kAccessDenied},
      {"C:\\fifo", File::Mode::kRead, kAccessDenied},  // and it must not hang
      {"C:\\fifo", File::Mode::kWrite, kAccessDenied},
      {"Q:\\x", File::Mode::kRead, kPathNotFound},
  };
  for (const auto& c : opens) {
    File file;
    EXPECT_EQ(file.Open(c.path, c.mode), c.error) << c.path << " mode " << int(c.mode);
    EXPECT_EQ(file.IsOpen(), c.error == kOk) << c.path;
  }
  const struct {
    const char* path;
    int error;
  } creates[] = {
      {"C:\\readonly.txt", kAccessDenied}, {"C:\\Class", kAccessDenied},
      {"C:\\fifo", kAccessDenied},         {"C:\\NoFolder\\x.txt", kPathNotFound},
      {"Q:\\x", kPathNotFound},
  };
  for (const auto& c : creates) {
    File file;
    EXPECT_EQ(file.Create(c.path), c.error) << c.path;
  }
  // Create empties a file that is there, so the refusal has to come before the contents are
  // touched.
  EXPECT_EQ(ReadHost("home/readonly.txt"), "keep");

  File reading;
  ASSERT_EQ(reading.Open("C:\\Class\\score.vd", File::Mode::kRead), kOk);
  EXPECT_EQ(reading.Write("x", 1), -1);
}

// Of two writers of one new name exactly one wins; the other is told, and nothing it wrote stays.
TEST_F(DosFileTest, ANewFileIsCreatedOnlyWhereNothingHasTheName) {
  EXPECT_EQ(CreateNewFile("C:\\Class\\new.ini", "first"), kOk);
  EXPECT_EQ(ReadHost("home/Class/new.ini"), "first");
  const struct {
    const char* path;
    int error;
  } cases[] = {
      {"C:\\Class\\NEW.INI", kFileExists},       // any letter case
      {"C:\\CLASS\\SCORE.VD", kFileExists},      // a file there
      {"C:\\", kFileExists},                      // a folder there
      {"C:\\fifo", kFileExists},                  // a pipe there
      {"C:\\NoSuchFolder\\x.ini", kPathNotFound},
  };
  for (const auto& c : cases) EXPECT_EQ(CreateNewFile(c.path, "second"), c.error) << c.path;
  EXPECT_EQ(ReadHost("home/Class/new.ini"), "first");
  EXPECT_EQ(ReadHost("home/Class/score.vd"), "old contents");
  // No temporary file is left beside them.
  int entries = 0;
  for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator(Host("home/Class")))
    ++entries;
  // The two are score.vd from SetUp and new.ini; a leftover of a refused call would be a third.
  EXPECT_EQ(entries, 2);
}

TEST_F(DosFileTest, DeleteLeavesFoldersAndReadOnlyFilesAlone) {
  WriteHost("home/target", "t");
  std::filesystem::create_symlink(Host("home/target"), Host("home/link"));
  const struct {
    const char* path;
    int error;
  } cases[] = {
      {"C:\\CLASS\\SCORE.VD", kOk},      {"C:\\Class\\score.vd", kFileNotFound},
      {"C:\\NoFolder\\x", kPathNotFound}, {"C:\\Class", kAccessDenied},
      {"C:\\readonly.txt", kAccessDenied}, {"Q:\\x", kPathNotFound},
      {"C:\\link", kOk},  // the link goes, not what it points to
  };
  // The rows run in order and depend on it: the first deletes score.vd, so the second, naming the
  // same file, finds nothing.
  for (const auto& c : cases) EXPECT_EQ(DeleteFile(c.path), c.error) << c.path;
  EXPECT_FALSE(HostExists("home/Class/score.vd"));
  EXPECT_TRUE(HostExists("home/Class"));
  EXPECT_EQ(ReadHost("home/readonly.txt"), "keep");
  EXPECT_EQ(ReadHost("home/target"), "t");
}

TEST_F(DosFileTest, DatesAndTimesKeepTwoSecondSteps) {
  std::tm tm{};
  tm.tm_year = 2023 - 1900;
  tm.tm_mon = 6;
  tm.tm_mday = 15;
  tm.tm_hour = 10;
  tm.tm_min = 20;
  tm.tm_sec = 31;
  // -1 lets mktime work out whether summer time applies, so the clock time stays 10:20:31 in any
  // time zone.
  tm.tm_isdst = -1;
  const std::time_t odd = mktime(&tm);
  const timeval times[2] = {{odd, 0}, {odd, 0}};
  ASSERT_EQ(utimes(Host("home/Class/score.vd").c_str(), times), 0);

  std::uint16_t date = 0, time = 0;
  ASSERT_TRUE(GetFileDateTime("c:\\class\\SCORE.vd", date, time));
  // The year counts from 1980 and sits above four bits of month and five of day: 2023 gives 43.
  // The time below holds hours, minutes and half the seconds, so 31 becomes 15, which reads back
  // as 30.
  EXPECT_EQ(date, (43 << 9) | (7 << 5) | 15);
  EXPECT_EQ(time, (10 << 11) | (20 << 5) | 15);

  WriteHost("home/copy.vd", "x");
  ASSERT_TRUE(SetFileDateTime("C:\\COPY.VD", date, time));
  struct stat st;
  ASSERT_EQ(stat(Host("home/copy.vd").c_str(), &st), 0);
  EXPECT_EQ(st.st_mtime, odd - 1);  // the even second
  std::uint16_t date2 = 0, time2 = 0;
  ASSERT_TRUE(GetFileDateTime("C:\\copy.vd", date2, time2));
  EXPECT_EQ(date2, date);
  EXPECT_EQ(time2, time);

  // The largest stamp the fields can hold as a real date: 1980 + 127 is 2107, and 29 stands for
  // second 58. The year lies beyond a signed 32-bit time, which ends in 2038.
  const std::uint16_t last_day = (127 << 9) | (12 << 5) | 31;
  const std::uint16_t last_time = (23 << 11) | (59 << 5) | 29;
  ASSERT_TRUE(SetFileDateTime("C:\\copy.vd", last_day, last_time));
  ASSERT_TRUE(GetFileDateTime("C:\\copy.vd", date2, time2));
  EXPECT_EQ(date2, last_day);
  EXPECT_EQ(time2, last_time);

  // Each row breaks one field that its bits could still hold: month 0 and 13, February 30 and day
  // 0, hour 24, minute 60, and 30 for the seconds, which would mean 60.
  const struct {
    std::uint16_t date, time;
  } invalid[] = {
      {(43 << 9) | (0 << 5) | 1, 0},   {(43 << 9) | (13 << 5) | 1, 0},
      {(43 << 9) | (2 << 5) | 30, 0},  {(43 << 9) | (2 << 5) | 0, 0},
      {(43 << 9) | (1 << 5) | 1, 24 << 11}, {(43 << 9) | (1 << 5) | 1, 60 << 5},
      {(43 << 9) | (1 << 5) | 1, 30},
  };
  for (const auto& c : invalid)
    EXPECT_FALSE(SetFileDateTime("C:\\copy.vd", c.date, c.time)) << c.date << " " << c.time;
  // The refused stamps must leave the last accepted one in place.
  ASSERT_TRUE(GetFileDateTime("C:\\copy.vd", date2, time2));
  EXPECT_EQ(date2, last_day);

  EXPECT_FALSE(GetFileDateTime("C:\\missing", date2, time2));
  EXPECT_FALSE(SetFileDateTime("C:\\missing", date, time));
  EXPECT_FALSE(GetFileDateTime("Q:\\x", date2, time2));
}

TEST_F(DosFileTest, MakeDirectoryMakesOneNewFolder) {
  EXPECT_TRUE(MakeDirectory("C:\\Class\\Group1"));
  EXPECT_TRUE(std::filesystem::is_directory(Host("home/Class/Group1")));
  EXPECT_FALSE(MakeDirectory("C:\\CLASS\\GROUP1"));  // already there under another case
  EXPECT_FALSE(HostExists("home/Class/GROUP1"));
  // Only the last folder of a path is made, so a missing parent is a failure.
  EXPECT_FALSE(MakeDirectory("C:\\No\\Such"));
  EXPECT_FALSE(MakeDirectory("Q:\\x"));
}

}  // namespace
}  // namespace tw::dos
