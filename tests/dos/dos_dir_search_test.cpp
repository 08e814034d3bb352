/*
 * Runs the DOS-style directory search against real files, folders, links and a pipe on the host. A
 * search starts with First, which takes either a full pattern or a SearchFolder already located by
 * Find, and Next continues it until an error code ends it. The expected lists are in byte order of
 * the names, so a leading dot sorts before capitals and capitals before small letters. The later
 * tests hold two paths to the same answers: a kept folder must agree with a fresh search, and a
 * search by name must agree with the host path that ToHost picks.
 */
#include <sys/stat.h>
#include <sys/time.h>

#include <ctime>
#include <filesystem>
#include <string>
#include <vector>

#include "dos/dos_fs.h"
#include "dos/dos_internal.h"
#include "dos_test_fixture.h"

namespace tw::dos {
namespace {

using testing::DosFsTest;
using Names = std::vector<std::string>;

// Whole names must match, so "score*.mac" refuses both "score1.mac.bak" and "myscore.mac". A ".*"
// at the end also accepts a name with no dot: "score.*" takes "score" but not "scores". The row of
// 200 letters "a" has no final "b"; a matcher that retried every split among its six stars would
// take impractically long to say no.
TEST(DosWildcards, MatchLikeDosWithoutRegardToCase) {
  const struct {
    const char* pattern;
    std::string name;
    bool matches;
  } cases[] = {
      {"*.*", "score.vd", true},
      {"*.*", "README", true},  // no dot: still every name
      {"*.*", ".profile", true},
      {"*", "a.b.c", true},
      {"score*.mac", "SCORE1.MAC", true},
      {"score*.mac", "score.mac", true},
      {"score*.mac", "score1.mac.bak", false},
      {"score*.mac", "myscore.mac", false},
      {"?.vd", "a.vd", true},
      {"?.vd", "ab.vd", false},
      {"?.vd", ".vd", false},
      {"score.*", "score", true},
      {"score.*", "Score.QF", true},
      {"score.*", "scores", false},
      {"*.vd", "vd.vd.bak", false},
      {"*.vd", "x.VD", true},
      {"a*b*c", "aXbYbZc", true},
      {"a*b*c", "aXbYbZ", false},
      {"*a*a*a*a*a*b", std::string(200, 'a'), false},
      {"\xe9*", "\xc9t\xe9", false},  // only ASCII letters fold
      {"\xe9*", "\xe9t\xe9", true},
  };
  for (const auto& c : cases)
    EXPECT_EQ(internal::MatchesDosPattern(c.pattern, c.name), c.matches)
        << c.pattern << " vs " << c.name;
}

// The modification time of a host file, set from a local date and time.
void SetLocalMtime(const std::string& host_path, int year, int month, int day, int hour,
                   int minute, int second) {
  // The tm fields count years from 1900 and months from 0, so March 2021 goes in as 121 and 2. A
  // tm_isdst of -1 lets mktime work out whether summer time applies on that date; a fixed value
  // could shift the hour.
  std::tm tm{};
  tm.tm_year = year - 1900;
  tm.tm_mon = month - 1;
  tm.tm_mday = day;
  tm.tm_hour = hour;
  tm.tm_min = minute;
  tm.tm_sec = second;
  tm.tm_isdst = -1;
  // utimes takes the access time first and the modification time second; both get the same whole
  // second.
  const timeval times[2] = {{mktime(&tm), 0}, {mktime(&tm), 0}};
  ASSERT_EQ(utimes(host_path.c_str(), times), 0);
}

class DosDirSearchTest : public DosFsTest {
 protected:
  // The folder home/class holds one entry for each kind that the mask treats differently. Adding
  // an entry here changes the lists expected by the mask and current-directory tests, and the
  // step-by-step walk of the attribute test.
  void SetUp() override {
    DosFsTest::SetUp();
    WriteHost("home/class/b.txt", "bb");
    WriteHost("home/class/A.TXT", "a");
    WriteHost("home/class/readonly.txt", "rrr");
    chmod(Host("home/class/readonly.txt").c_str(), 0444);
    WriteHost("home/class/.hidden", "");
    MakeHostDir("home/class/sub");
    MakeHostDir("home/class/.hiddendir");
    MakeHostDir("home/empty");
    // A pipe stands for whatever is neither an ordinary file nor a folder; searches report it with
    // the system attribute.
    ASSERT_EQ(mkfifo(Host("home/class/fifo").c_str(), 0666), 0);
    // The target is never made, so this link must stay out of every result, even with all the
    // attribute bits asked for.
    std::filesystem::create_symlink(Host("home/class/nowhere"), Host("home/class/dangling"));
    // The relative target is resolved from the link's own folder, so the link leads to the b.txt
    // beside it.
    std::filesystem::create_symlink("b.txt", Host("home/class/link.txt"));
  }

  // Every name a search finds, in order, with its error code after the last.
  std::vector<std::string> Search(const std::string& pattern, std::uint8_t mask, int* error) {
    std::vector<std::string> names;
    DirSearch search;
    FoundFile found;
    int e = search.First(pattern, mask, found);
    *error = e;
    // When First fails, the loop is skipped and the caller gets an empty list with First's own
    // code. After at least one match, the code is the one with which Next ended the search.
    while (e == kOk) {
      names.push_back(found.name);
      e = search.Next(found);
    }
    if (!names.empty()) *error = e;
    return names;
  }
};


// The mask widens a search and does not narrow it: ordinary files come back whatever it holds, and
// readonly.txt is found with a mask of 0. An entry that is both hidden and a folder needs both
// bits, so .hiddendir is missing when only one of them is given.
TEST_F(DosDirSearchTest, TheMaskAddsHiddenSystemAndDirectoryEntries) {
  const Names plain = {"A.TXT", "b.txt", "link.txt", "readonly.txt"};
  const struct {
    const char* pattern;
    std::uint8_t mask;
    Names names;
  } cases[] = {
      {"C:\\class\\*.*", 0, plain},
      {"C:\\CLASS\\*", kReadOnly | kArchive, plain},
      {"C:\\class\\*.txt", 0, plain},
      {"c:/class/*.*", kDirectory, {"A.TXT", "b.txt", "link.txt", "readonly.txt", "sub"}},
      {"C:\\class\\*.*", kHidden, {".hidden", "A.TXT", "b.txt", "link.txt", "readonly.txt"}},
      {"C:\\class\\*.*", kHidden | kDirectory,
       {".hidden", ".hiddendir", "A.TXT", "b.txt", "link.txt", "readonly.txt", "sub"}},
      {"C:\\class\\*.*", kSystem, {"A.TXT", "b.txt", "fifo", "link.txt", "readonly.txt"}},
      {"C:\\class\\*.*", 0x3F,
       {".hidden", ".hiddendir", "A.TXT", "b.txt", "fifo", "link.txt", "readonly.txt", "sub"}},
      {"C:\\class\\B.TXT", 0, {"b.txt"}},
      {"C:\\class\\sub", kDirectory, {"sub"}},
      {"C:\\class\\s?b", kDirectory, {"sub"}},
  };
  for (const auto& c : cases) {
    int error = -1;
    // The plus sign turns the 8-bit mask into an int, which prints as a number and not as a
    // character.
    EXPECT_EQ(Search(c.pattern, c.mask, &error), c.names) << c.pattern << " mask " << +c.mask;
    EXPECT_EQ(error, kNoMoreFiles) << c.pattern << " mask " << +c.mask;
  }
}

// kPathNotFound means that the folder part leads nowhere: it is missing, is a file, or names a
// drive that is not there. kFileNotFound means that the folder exists but holds nothing that fits
// both pattern and mask. Callers can tell the two apart only from First, since Next ends with
// kNoMoreFiles.
TEST_F(DosDirSearchTest, ErrorCodesTellAMissingFolderFromNoMatch) {
  const struct {
    const char* pattern;
    std::uint8_t mask;
    int error;
  } cases[] = {
      {"C:\\class\\*.zzz", 0x3F, kFileNotFound},
      {"C:\\empty\\*.*", 0x3F, kFileNotFound},
      {"C:\\class\\sub", 0, kFileNotFound},           // a folder, not asked for
      {"C:\\class\\.hidden", 0, kFileNotFound},       // hidden, not asked for
      {"C:\\class\\fifo", 0, kFileNotFound},          // not an ordinary file
      {"C:\\class\\dangling", 0x3F, kFileNotFound},   // points nowhere
      {"C:\\class\\*.*", kVolumeLabel, kFileNotFound},  // no volume has a label here
      {"C:\\class\\", 0x3F, kFileNotFound},
      {"C:\\class\\..", 0x3F, kFileNotFound},
      {"C:\\missing\\*.*", 0, kPathNotFound},
      {"C:\\class\\b.txt\\*.*", 0, kPathNotFound},
      {"Q:\\*.*", 0, kPathNotFound},
      {"1:\\*.*", 0, kPathNotFound},
  };
  for (const auto& c : cases) {
    int error = -1;
    EXPECT_EQ(Search(c.pattern, c.mask, &error), Names()) << c.pattern;
    EXPECT_EQ(error, c.error) << c.pattern;
  }
  DirSearch search;
  FoundFile found;
  EXPECT_EQ(search.Next(found), kNoMoreFiles);  // no First yet
  // An exact name gives one entry. Asking again after the end must repeat the same code and not
  // start over.
  ASSERT_EQ(search.First("C:\\class\\a.txt", 0, found), kOk);
  EXPECT_EQ(search.Next(found), kNoMoreFiles);
  EXPECT_EQ(search.Next(found), kNoMoreFiles);
  EXPECT_EQ(search.First("C:\\nothing\\*.*", 0, found), kPathNotFound);
  EXPECT_EQ(search.Next(found), kNoMoreFiles);  // the failed First forgot the earlier search
}

// "C:*.*" has no backslash after the drive, so it means the current directory of C:, which is
// still the root here. After the change to C:\Class, a bare pattern and one that goes through
// "sub\.." both start from there.
TEST_F(DosDirSearchTest, PatternsWithoutAFolderSearchTheCurrentDirectory) {
  int error = -1;
  EXPECT_EQ(Search("C:*.*", kDirectory, &error), Names({"class", "empty"}));
  EXPECT_EQ(Search("\\*.*", kDirectory, &error), Names({"class", "empty"}));
  ASSERT_TRUE(SetCurrentDirectory("C:\\Class"));
  EXPECT_EQ(Search("*.txt", 0, &error), Names({"A.TXT", "b.txt", "link.txt", "readonly.txt"}));
  EXPECT_EQ(Search("sub\\..\\a.txt", 0, &error), Names({"A.TXT"}));
}

// Two names that differ only in case can live side by side on the host. An exact spelling picks
// its own file; otherwise the first in byte order wins, so SCORE.VD gives Score.vd. ToHost must
// choose the same one, or a search would describe one file and an open would reach the other. A
// wildcard still lists both.
TEST_F(DosDirSearchTest, ExactNameFindsTheEntryThatItsPathOpens) {
  WriteHost("home/twins/Score.vd", "upper");
  WriteHost("home/twins/score.vd", "lower");
  int error = -1;
  EXPECT_EQ(Search("C:\\twins\\score.vd", 0, &error), Names({"score.vd"}));
  EXPECT_EQ(Search("C:\\twins\\Score.vd", 0, &error), Names({"Score.vd"}));
  EXPECT_EQ(Search("C:\\twins\\SCORE.VD", 0, &error), Names({"Score.vd"}));  // "S" < "s"
  EXPECT_EQ(ToHost("C:\\twins\\SCORE.VD"), Host("home/twins/Score.vd"));
  EXPECT_EQ(Search("C:\\twins\\*.vd", 0, &error), Names({"Score.vd", "score.vd"}));
}

TEST_F(DosDirSearchTest, EntriesCarryAttributesSizeAndDosTime) {
  SetLocalMtime(Host("home/class/b.txt"), 2021, 3, 4, 5, 6, 7);
  SetLocalMtime(Host("home/class/A.TXT"), 1975, 6, 1, 12, 0, 0);
  DirSearch search;
  FoundFile f;
  ASSERT_EQ(search.First("C:\\class\\*.*", kDirectory, f), kOk);
  EXPECT_EQ(f.name, "A.TXT");
  // A DOS date packs the years since 1980, the month and the day, with the day in the low five
  // bits. 1975 cannot be expressed, so it becomes 1 January 1980, which is 33, with a time of 0.
  EXPECT_EQ(f.date, (0 << 9) | (1 << 5) | 1);  // before 1980: the first DOS day
  EXPECT_EQ(f.time, 0);
  ASSERT_EQ(search.Next(f), kOk);
  EXPECT_EQ(f.name, "b.txt");
  EXPECT_EQ(f.attributes, kArchive);
  EXPECT_EQ(f.size, 2u);
  // 2021 is 41 years after 1980, so the value is 20992 + 96 + 4 = 21092.
  EXPECT_EQ(f.date, (41 << 9) | (3 << 5) | 4);
  EXPECT_EQ(f.time, (5 << 11) | (6 << 5) | 3);  // 7 seconds are 3 two-second steps
  ASSERT_EQ(search.Next(f), kOk);
  EXPECT_EQ(f.name, "link.txt");
  // The link's own length would be 5, for its target text "b.txt"; 2 is the length of the "bb"
  // behind it.
  EXPECT_EQ(f.size, 2u);  // the file it points to
  ASSERT_EQ(search.Next(f), kOk);
  EXPECT_EQ(f.name, "readonly.txt");
  EXPECT_EQ(f.attributes, kReadOnly | kArchive);
  ASSERT_EQ(search.Next(f), kOk);
  EXPECT_EQ(f.name, "sub");
  EXPECT_EQ(f.attributes, kDirectory);
  EXPECT_EQ(f.size, 0u);

  ASSERT_EQ(search.First("C:\\class\\.h*", kHidden | kDirectory, f), kOk);
  EXPECT_EQ(f.attributes, kHidden | kArchive);
  ASSERT_EQ(search.Next(f), kOk);
  EXPECT_EQ(f.attributes, kHidden | kDirectory);
  ASSERT_EQ(search.First("C:\\class\\fifo", kSystem, f), kOk);
  EXPECT_EQ(f.attributes, kSystem);
}

// Each of the 12 patterns runs with an empty and a full mask, once through the kept folder and
// once with the whole path. Name, attributes, size and the closing error code must agree; date and
// time are not compared.
TEST_F(DosDirSearchTest, AFolderFoundOnceAnswersAsSearchesWithTheFullPath) {
  // Every entry found as name/attributes/size, then the error that ended the search.
  const auto all = [](DirSearch& search, int error, FoundFile& found) {
    std::vector<std::string> seen;
    for (; error == kOk; error = search.Next(found))
      seen.push_back(found.name + "/" + std::to_string(found.attributes) + "/" +
                     std::to_string(found.size));
    seen.push_back(std::to_string(error));
    return seen;
  };
  SearchFolder folder;
  ASSERT_EQ(folder.Find("C:\\CLASS\\"), kOk);
  const char* patterns[] = {"b.txt",    "B.TXT",  ".hidden", "sub", "fifo", "dangling",
                            "link.txt", "absent", "*.txt",   "s?b", "",     "readonly.txt"};
  for (const char* pattern : patterns) {
    for (const std::uint8_t mask : {0, 0x3F}) {
      DirSearch once, full;
      FoundFile a, b;
      const int error = once.First(folder, pattern, mask, a);
      EXPECT_EQ(all(once, error, a),
                all(full, full.First(std::string("C:\\class\\") + pattern, mask, b), b))
          << pattern << " mask " << +mask;
    }
  }
  DirSearch search;
  FoundFile found;
  // The failed Find also drops the folder found before: b.txt exists in C:\class, yet the next
  // First reports the path as missing.
  EXPECT_EQ(folder.Find("C:\\missing"), kPathNotFound);
  EXPECT_EQ(search.First(folder, "b.txt", 0, found), kPathNotFound);
}

// A folder found once keeps its names for the pass; what the program itself makes and removes
// there must show in them, or a name spelt another way would be missed and copied twice.
TEST_F(DosDirSearchTest, AKeptFolderFollowsTheNamesTheProgramMakesAndRemoves) {
  MakeHostDir("home/pass");
  WriteHost("home/pass/Lesson.exe", "old");
  SearchFolder folder;
  ASSERT_EQ(folder.Find("C:\\PASS"), kOk);
  DirSearch search;
  FoundFile found;
  // Returns true only if creating, writing all three bytes and closing each succeed.
  const auto create = [](const char* path) {
    File file;
    return file.Create(path) == kOk && file.Write("new", 3) == 3 && file.Close();
  };
  // Another spelling of a name on the disk: found, and a file created by it replaces that one.
  ASSERT_EQ(search.First(folder, "LESSON.EXE", 0, found), kOk);
  // The result carries the spelling on the disk, not the one asked for.
  EXPECT_EQ(found.name, "Lesson.exe");
  ASSERT_TRUE(create("C:\\PASS\\LESSON.EXE"));
  EXPECT_EQ(ReadHost("home/pass/Lesson.exe"), "new");
  EXPECT_FALSE(HostExists("home/pass/LESSON.EXE"));

  // Names made while the folder is kept, by each way of making one, are found by another spelling.
  ASSERT_TRUE(create("C:\\PASS\\Quiz.dat"));
  ASSERT_EQ(CreateNewFile("C:\\PASS\\Notes.txt", "n"), kOk);
  ASSERT_TRUE(ReplaceFile("C:\\PASS\\Plan.ini", "p"));
  ASSERT_TRUE(MakeDirectory("C:\\PASS\\Sub"));
  // The directory bit is there for "sub"; the three files would be found without it.
  for (const char* spelling : {"QUIZ.DAT", "notes.TXT", "PLAN.INI", "sub"}) {
    EXPECT_EQ(search.First(folder, spelling, kDirectory, found), kOk) << spelling;
  }
  // Quiz.dat was made after Find, so this create reuses it only if the kept names were brought up
  // to date.
  ASSERT_TRUE(create("C:\\PASS\\quiz.DAT"));
  EXPECT_FALSE(HostExists("home/pass/quiz.DAT"));

  // A name deleted is gone: a file created by another spelling then has its own.
  ASSERT_EQ(DeleteFile("C:\\PASS\\QUIZ.DAT"), kOk);
  EXPECT_EQ(search.First(folder, "quiz.dat", 0, found), kFileNotFound);
  ASSERT_TRUE(create("C:\\PASS\\quiz.dat"));
  EXPECT_TRUE(HostExists("home/pass/quiz.dat"));

  // What another program put there shows at the next Find, and a search with the full path
  // always reads the folder afresh.
  WriteHost("home/pass/Extra.txt", "");
  EXPECT_EQ(search.First("C:\\PASS\\EXTRA.TXT", 0, found), kOk);
  ASSERT_EQ(folder.Find("C:\\PASS"), kOk);
  EXPECT_EQ(search.First(folder, "EXTRA.TXT", 0, found), kOk);
  EXPECT_EQ(found.name, "Extra.txt");
}

// The link "up" points back to its parent folder, so a walk that entered it would go round without
// end. It carries the system attribute besides the directory one, and a search that asks for
// folders without kSystem does not see it.
TEST_F(DosDirSearchTest, ALinkToAFolderIsNoSubfolderToWalkInto) {
  std::filesystem::create_directory_symlink("..", Host("home/class/sub/up"));
  int error = -1;
  EXPECT_EQ(Search("C:\\class\\sub\\*", kDirectory | kHidden, &error), Names());
  DirSearch search;
  FoundFile f;
  ASSERT_EQ(search.First("C:\\class\\sub\\*", kDirectory | kSystem, f), kOk);
  EXPECT_EQ(f.name, "up");
  EXPECT_EQ(f.attributes, kDirectory | kSystem);
  // The link stays in the host path as written and is not resolved to home/class/b.txt.
  EXPECT_EQ(ToHost("C:\\class\\sub\\up\\b.txt"), Host("home/class/sub/up/b.txt"));  // still a path
}

}  // namespace
}  // namespace tw::dos
