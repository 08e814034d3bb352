/*
 * Runs the ini engine against real files in a temporary folder and compares the values it returns,
 * the raw bytes on disk and how often it read or wrote. Tables of cases put given bytes in place,
 * drop the parsed copy, make a call and check its result or the file left behind. Later tests keep
 * the parsed copy, to show when it may answer and when the disk must be read again. The cache,
 * clock hook and counters outlive a test, so counters are compared with an earlier figure and
 * TearDown resets the rest.
 */
#include "ini/ini_file.h"

#include <gtest/gtest.h>
#include <fcntl.h>
#include <sys/stat.h>

#include <cstdio>
#include <ctime>

#include <optional>
#include <string>
#include <vector>

#include "ini/ini_test_hooks.h"
#include "support/temp_dir.h"

namespace tw::ini {
namespace {

using std::string_literals::operator""s;

// A test starts with an empty folder: file_ is only a path, and data.ini does not exist until the
// test or the engine writes it.
class IniFileTest : public ::testing::Test {
 protected:
  // Runs after a failed ASSERT too, so a test that stops early cannot leave its clock setting or
  // parsed files to the next one.
  void TearDown() override {
    KeepClockInStampTickForTests(false);
    DropCacheForTests();
  }
  // Reads as a new process would: nothing parsed earlier is used.
  std::optional<std::string> FreshRead(std::string_view section, std::string_view key) {
    DropCacheForTests();
    return ReadValue(file_, section, key);
  }
  // Goes to the disk without the engine, so a test can tell what is stored from what the engine
  // merely holds, as inside an open batch.
  std::string Bytes() const { return testing::TempDir::ReadFileBytes(file_); }

  // Must stay declared before file_, whose initializer calls dir_.File; members are initialized in
  // the order of their declaration.
  testing::TempDir dir_;
  std::string file_ = dir_.File("data.ini");
};

// Both ends are included: Codes(48, 147) gives 100 bytes. The counter is an int, so codes above
// 127 are reached whether char is signed or not.
std::string Codes(int from, int to) {
  std::string s;
  for (int c = from; c <= to; ++c) s += static_cast<char>(c);
  return s;
}

// The values are all written before the first is checked, so a write that damaged a neighbour's
// line would show. The last loop repeats the check after two more edits to the same file.
TEST_F(IniFileTest, EveryValueOfTheDataFormatsComesBackByteForByte) {
  std::string every_byte;  // 1 to 255 but CR and LF
  // NUL is left out because a value ends there, CR and LF because they end the line; 253 byte
  // values remain.
  for (int c = 1; c <= 255; ++c) {
    if (c != '\r' && c != '\n') every_byte += static_cast<char>(c);
  }
  std::string set_codes = Codes(34, 245);  // "T": code 33 + k, spaces where unknown
  // Index 5 held code 34 + 5 = 39; the blank in its place puts a space inside the value.
  set_codes[5] = ' ';
  const struct {
    const char* section;
    const char* key;
    std::string value;
  } cases[] = {
      {"Names", "Every Byte", every_byte},
      {"Names", "Reversed", std::string(every_byte.rbegin(), every_byte.rend())},
      {"Names", "Packed", Codes(48, 147)},
      {"Names", "Vorendale", "!!1" + Codes(50, 150)},
      {"Misc", "T", set_codes},
      {"Misc", "S", std::string(125, '1') + std::string(125, '0')},
      {"Misc", "Blanks", "  around  \t"},
      {"Misc", "Quoted", "\"quoted\""},
      {"Misc", "Looks like syntax", ";[Names]=x=y"},
      {"Misc", "Empty", ""},
      {"Sets", "EAM", "7"},
  };
  for (const auto& c : cases) {
    ASSERT_EQ(WriteValue(file_, c.section, c.key, c.value), WriteStatus::kWritten) << c.key;
  }
  const std::string bytes = Bytes();
  for (const auto& c : cases) {
    // The raw search shows that values are stored without quotes or escapes: the empty one must
    // appear as "Empty=" and a line end. FreshRead then parses the same line from the disk.
    EXPECT_NE(bytes.find(std::string(c.key) + "=" + c.value + "\r\n"), std::string::npos) << c.key;
    EXPECT_EQ(FreshRead(c.section, c.key), c.value) << c.key;
  }
  // One edit adds a line to Misc and the other changes a line in Sets. EAM is skipped below
  // because it now holds 8, not the 7 of the table.
  ASSERT_EQ(WriteValue(file_, "Misc", "Number of sets", "109"), WriteStatus::kWritten);
  ASSERT_EQ(WriteValue(file_, "Sets", "EAM", "8"), WriteStatus::kWritten);
  for (const auto& c : cases) {
    if (std::string(c.key) != "EAM") {
      EXPECT_EQ(FreshRead(c.section, c.key), c.value) << c.key;
    }
  }
}

TEST_F(IniFileTest, ReadsTheFileSyntax) {
  // An expected nullopt means that no such key was found, while "" is a key with nothing after its
  // equals sign. Sections of one name are not merged: with k=1 under [A] and j=3 under a later
  // [a], asking for j finds nothing. Rows with a NUL inside need the s suffix, since a plain
  // literal would be cut there when it becomes a std::string.
  const struct {
    const char* what;
    std::string bytes;
    std::string section;
    const char* key;
    std::optional<std::string> expected;
  } cases[] = {
      {"names ignore case", "[Names]\r\nAnn Lee=1\r\n", "NAMES", "ann LEE", "1"},
      {"names are trimmed", " \t[ Names ]  \r\n \tAnn  =x y \r\n", "Names", "Ann", "x y "},
      {"LF line ends", "[A]\nk=1\nj=2\n", "A", "j", "2"},
      {"CR line ends", "[A]\rk=1\rj=2\r", "A", "k", "1"},
      {"no final line end", "[A]\r\nk=1", "A", "k", "1"},
      {"first section wins", "[A]\r\nk=1\r\n[a]\r\nk=2\r\nj=3\r\n", "A", "j", std::nullopt},
      {"first key wins", "[A]\r\nk=1\r\nK=2\r\n", "A", "k", "1"},
      {"empty value", "[A]\r\nk=\r\n", "A", "k", ""},
      {"missing key", "[A]\r\nk=\r\n", "A", "j", std::nullopt},
      {"missing section", "[A]\r\nk=1\r\n", "B", "k", std::nullopt},
      {"comment", "[A]\r\n ;k=1\r\n", "A", ";k", std::nullopt},
      {"value ends at NUL", "[A]\r\nk=ab\0cd\r\n"s, "A", "k", "ab"},
      {"no key before sections", "k=1\r\n[A]\r\n", "A", "k", std::nullopt},
      {"unclosed header is no section", "[A]\r\nk=1\r\n[B\r\nj=2\r\n", "A", "j", "2"},
      {"text after header", "[A] ; note\r\nk=1\r\n", "A", "k", "1"},
      {"first equals sign ends the name", "[A]\r\nk=a=b\r\n", "A", "k", "a=b"},
      {"query cut at NUL", "[A]\r\nk=1\r\n", "A\0B"s, "k", "1"},
      {"byte-order mark before the first section", "\xEF\xBB\xBF[Names]\r\nAnn=1\r\n", "Names",
       "Ann", "1"},
      {"two marks before the first section", "\xEF\xBB\xBF\xEF\xBB\xBF[Names]\r\nAnn=1\r\n",
       "Names", "Ann", "1"},
      {"a mark inside the file is no mark", "[A]\r\n\xEF\xBB\xBF[B]\r\nk=1\r\n", "B", "k",
       std::nullopt},
  };
  for (const auto& c : cases) {
    dir_.Write("data.ini", c.bytes);
    // The rows share one path, so without this an answer could come from the parse of the row
    // before.
    DropCacheForTests();
    EXPECT_EQ(ReadValue(file_, c.section, c.key), c.expected) << c.what;
  }
}

TEST_F(IniFileTest, ListsKeysOfTheFirstMatchingSectionInFileOrder) {
  dir_.Write("data.ini",
             "[Names]\r\nZoe=1\r\n; Old=1\r\n Ann =2\r\n\r\nbob=3\r\nANN=4\r\n"
             "[Sets]\r\nX=1\r\n[names]\r\nLater=5\r\n");
  // Names come back trimmed and spelled as in the file. ANN=4 is left out because Ann came first
  // and is the one a read would find, "; Old" is a comment, and Later stands in a second section
  // of the same name.
  EXPECT_EQ(ListKeys(file_, "names"), (std::vector<std::string>{"Zoe", "Ann", "bob"}));
  // A missing section and a missing file both give an empty list, not an error.
  EXPECT_TRUE(ListKeys(file_, "Misc").empty());
  EXPECT_TRUE(ListKeys(dir_.File("missing.ini"), "Names").empty());
}

// A changed line keeps its name, blanks and line end; only the bytes after the equals sign differ.
// Added lines end in CR LF even in a file of LF lines, and a last line without an end gets one
// first. A new key goes after the last line of its section that is not blank, comments included,
// so z=3 lands below "; note" and above the empty lines.
TEST_F(IniFileTest, WritesKeepTheFileAsItWasAroundTheChange) {
  const struct {
    const char* what;
    std::string before;
    const char* section;
    const char* key;
    const char* value;  // nullptr deletes
    std::string after;
  } cases[] = {
      {"new file", "", "Misc", "Number of sets", "1", "[Misc]\r\nNumber of sets=1\r\n"},
      {"in place, spelling and line ends kept", "[s]\n  KEY =old\n;c\r\n", "S", "key", "new",
       "[s]\n  KEY =new\n;c\r\n"},
      {"new key after the last line with content", "[A]\r\nx=1\r\n; note\r\n\r\n \t\r\n[B]\r\n",
       "A", "z", "3", "[A]\r\nx=1\r\n; note\r\nz=3\r\n\r\n \t\r\n[B]\r\n"},
      {"new key in an empty section", "[A]\r\n\r\n[B]\r\n", "a", "k", "v",
       "[A]\r\nk=v\r\n\r\n[B]\r\n"},
      {"new key, no final line end", "[A]\r\nx=1", "A", "y", "2", "[A]\r\nx=1\r\ny=2\r\n"},
      {"new key after a bare header", "[A]", "A", "k", "v", "[A]\r\nk=v\r\n"},
      {"new section, no final line end", "[A]\r\nx=1", "B", "y", "2",
       "[A]\r\nx=1\r\n[B]\r\ny=2\r\n"},
      {"new section after other lines", "; top\n", "B", "y", "2", "; top\n[B]\r\ny=2\r\n"},
      {"names written trimmed", "", " S ", "\tk ", " v ", "[S]\r\nk= v \r\n"},
      {"foreign lines kept", "junk\r\n[A]\r\n=orphan\r\nno key\r\nx=1\r\n", "A", "x", "2",
       "junk\r\n[A]\r\n=orphan\r\nno key\r\nx=2\r\n"},
      {"first key changed", "[A]\r\nk=1\r\nK=2\r\n", "A", "k", "3", "[A]\r\nk=3\r\nK=2\r\n"},
      {"value cut at NUL", "", "A", "k", "ab\0cd", "[A]\r\nk=ab\r\n"},
      {"delete", "[A]\r\nx=1\r\ny=2", "A", "y", nullptr, "[A]\r\nx=1\r\n"},
      {"delete keeps others", "[A]\nx=1\n; c\ny=2\n", "a", "X", nullptr, "[A]\n; c\ny=2\n"},
      {"a byte-order mark is not written back", "\xEF\xBB\xBF[Names]\r\nAnn=1\r\n", "Names", "Bo",
       "2", "[Names]\r\nAnn=1\r\nBo=2\r\n"},
      {"nor are two", "\xEF\xBB\xBF\xEF\xBB\xBF[Names]\r\nAnn=1\r\n", "Names", "Bo", "2",
       "[Names]\r\nAnn=1\r\nBo=2\r\n"},
  };
  for (const auto& c : cases) {
    // An empty before stands for no file at all, not for a file of no bytes. The result of remove
    // is ignored because the first row has nothing to remove.
    if (c.before.empty()) {
      std::remove(file_.c_str());
    } else {
      dir_.Write("data.ini", c.before);
    }
    DropCacheForTests();
    const WriteStatus status =
        c.value ? WriteValue(file_, c.section, c.key, c.value) : DeleteKey(file_, c.section, c.key);
    EXPECT_EQ(status, WriteStatus::kWritten) << c.what;
    EXPECT_EQ(Bytes(), c.after) << c.what;
  }
}

// The parsed copy is kept throughout, so this also checks that a delete updates it: K=2, hidden
// until then by k=1, must answer for k and be listed in its own spelling.
TEST_F(IniFileTest, DeletingTheFirstOfTwoKeysUncoversTheSecond) {
  dir_.Write("data.ini", "[A]\r\nk=1\r\nK=2\r\n");
  EXPECT_EQ(ReadValue(file_, "A", "k"), "1");
  EXPECT_EQ(DeleteKey(file_, "A", "k"), WriteStatus::kWritten);
  EXPECT_EQ(ReadValue(file_, "A", "k"), "2");
  EXPECT_EQ(ListKeys(file_, "A"), std::vector<std::string>{"K"});
}

TEST_F(IniFileTest, AnUnchangedValueWritesNothing) {
  dir_.Write("data.ini", "[A]\r\nk=1\r\n");
  struct stat before{};
  stat(file_.c_str(), &before);
  // The counter is a running total, so only its change within this test means anything.
  const unsigned long writes = FileWriteCount();
  // Section and key match without regard to case and the value is already 1, so there is nothing
  // to store.
  EXPECT_EQ(WriteValue(file_, "a", "K", "1"), WriteStatus::kUnchanged);
  EXPECT_EQ(DeleteKey(file_, "A", "missing"), WriteStatus::kUnchanged);
  EXPECT_EQ(DeleteKey(file_, "Missing", "k"), WriteStatus::kUnchanged);
  EXPECT_EQ(DeleteKey(dir_.File("none.ini"), "A", "k"), WriteStatus::kUnchanged);
  EXPECT_EQ(FileWriteCount(), writes);
  struct stat after{};
  stat(file_.c_str(), &after);
  // A real write renames a new file into place, which would change the inode even if the bytes
  // came out the same.
  EXPECT_EQ(after.st_ino, before.st_ino);
  // Deleting from none.ini must not create it as a side effect.
  EXPECT_EQ(dir_.Names(), std::vector<std::string>{"data.ini"});
}

// A name is refused when it would not read back as itself. Stored as given, key "a=b" with value
// "v" would read as key "a" with value "b=v", and " ;k" would be a comment. A value with a line
// end is refused as well: "x\r\ny=2" would add a second key, y.
TEST_F(IniFileTest, NamesAndValuesThatCannotBeStoredAreRefused) {
  const std::string before = "[A]\r\nk=1\r\n";
  const struct {
    std::string section, key, value;
  } cases[] = {
      {"A", "a=b", "v"},  {"A", "[k", "v"},    {"A", " ;k", "v"},  {"A", "", "v"},
      {"A", " \t", "v"},  {"A", "a\nb", "v"},  {"A", "a\rb", "v"}, {"A", "\0k"s, "v"},
      {"a]b", "k", "v"},  {" [A", "k", "v"},   {";A", "k", "v"},   {"", "k", "v"},
      {"A=B", "k", "v"},  {"A\r\n", "k", "v"}, {"A", "k", "x\r\ny=2"}, {"A", "k", "x\n"},
  };
  for (const auto& c : cases) {
    dir_.Write("data.ini", before);
    DropCacheForTests();
    EXPECT_EQ(WriteValue(file_, c.section, c.key, c.value), WriteStatus::kRefusedName)
        << c.section << "/" << c.key << "/" << c.value;
    // The rows with another value have a proper section and key, and only the value is at fault.
    // DeleteKey takes no value, so there it would succeed and remove k.
    if (c.value == "v") {
      EXPECT_EQ(DeleteKey(file_, c.section, c.key), WriteStatus::kRefusedName);
    }
    EXPECT_EQ(Bytes(), before) << c.section << "/" << c.key;
    // A refusal must come before a file is created; the listing after the loop would show new.ini.
    EXPECT_EQ(WriteValue(dir_.File("new.ini"), c.section, c.key, c.value),
              WriteStatus::kRefusedName);
  }
  EXPECT_EQ(dir_.Names(), std::vector<std::string>{"data.ini"});
}

// The cache is not dropped here, so the engine itself must notice that the file was rewritten,
// replaced or removed.
TEST_F(IniFileTest, AnotherProgramsChangeIsSeenByTheNextRead) {
  dir_.Write("data.ini", "[A]\r\nk=1\r\n");
  EXPECT_EQ(ReadValue(file_, "A", "k"), "1");
  dir_.Write("data.ini", "[A]\r\nk=2\r\n");  // same size, same file, same moment
  EXPECT_EQ(ReadValue(file_, "A", "k"), "2");
  // Makes the engine hold a copy of its own write, with j in it. The file renamed over it has no
  // j, so finding none below shows that the whole copy was given up.
  EXPECT_EQ(WriteValue(file_, "A", "j", "x"), WriteStatus::kWritten);
  dir_.Write("other.ini", "[A]\r\nk=3\r\n");
  std::rename(dir_.File("other.ini").c_str(), file_.c_str());  // replaced by a new file
  EXPECT_EQ(ReadValue(file_, "A", "k"), "3");
  EXPECT_EQ(ReadValue(file_, "A", "j"), std::nullopt);
  std::remove(file_.c_str());
  // With the file gone, the copy held from the last read must not answer any more.
  EXPECT_EQ(ReadValue(file_, "A", "k"), std::nullopt);
  EXPECT_TRUE(ListKeys(file_, "A").empty());
}

// A change within the file system's timestamp tick can leave inode, size and time as they were;
// a file stamped that recently is read again rather than trusted.
TEST_F(IniFileTest, AChangeThatKeepsSizeAndTimeIsSeenWhileTheTimeIsRecent) {
  // Both stamps are built from the current time. One lies up to a second ahead of it, the other is
  // cut to the whole second, as a coarse file system would store it.
  timespec now{};
  clock_gettime(CLOCK_REALTIME, &now);
  const struct {
    const char* what;
    timespec stamp;
  } cases[] = {
      {"this very tick", {now.tv_sec + 1, 500}},
      {"whole-second file system", {now.tv_sec, 0}},
  };
  for (const auto& c : cases) {
    dir_.Write("data.ini", "[A]\r\nk=1\r\n");
    // utimensat takes the access time first and the modification time second; both get the same
    // stamp.
    const timespec times[2] = {c.stamp, c.stamp};
    ASSERT_EQ(utimensat(AT_FDCWD, file_.c_str(), times, 0), 0);
    EXPECT_EQ(ReadValue(file_, "A", "k"), "1") << c.what;
    // Mode r+ does not truncate, and both texts are 10 bytes long, so neither inode nor size gives
    // the change away.
    std::FILE* f = std::fopen(file_.c_str(), "r+b");  // in place: same inode, same size
    ASSERT_NE(f, nullptr);
    std::fputs("[A]\r\nk=2\r\n", f);
    std::fclose(f);
    // Puts back the modification time that the write has just moved. Inode, size and that time now
    // equal those of the first read, and only the stamp's recency can make the engine read again.
    ASSERT_EQ(utimensat(AT_FDCWD, file_.c_str(), times, 0), 0);
    EXPECT_EQ(ReadValue(file_, "A", "k"), "2") << c.what;
  }
}

// The file the program renamed into place holds the bytes it keeps parsed: reads after its write
// use them, within the write's clock tick too, while another program's change is still seen.
TEST_F(IniFileTest, TheProgramsOwnWriteIsNotReadBack) {
  // Set before the file is first written, so the reads below are made while its stamp still counts
  // as recent, when a file written by someone else would be read again.
  KeepClockInStampTickForTests(true);
  dir_.Write("data.ini", "[A]\r\nk=1\r\n");
  EXPECT_EQ(ReadValue(file_, "A", "k"), "1");
  EXPECT_EQ(WriteValue(file_, "A", "k", "2"), WriteStatus::kWritten);
  // Taken after the first read and write, which may need the disk. From here to the comparison
  // below, a read, a batch, a delete and a listing must add nothing.
  const unsigned long reads = FileReadsForTests(file_);
  EXPECT_EQ(ReadValue(file_, "A", "k"), "2");
  {
    Batch batch(file_);
    EXPECT_EQ(WriteValue(file_, "A", "j", "3"), WriteStatus::kWritten);
  }
  EXPECT_EQ(DeleteKey(file_, "A", "k"), WriteStatus::kWritten);
  EXPECT_EQ(ReadValue(file_, "A", "j"), "3");
  EXPECT_EQ(ListKeys(file_, "A"), std::vector<std::string>{"j"});
  EXPECT_EQ(FileReadsForTests(file_), reads);
  // Bytes does not count as an engine read, and it shows that the held copy and the disk agree.
  EXPECT_EQ(Bytes(), "[A]\r\nj=3\r\n");

  // Another program's write in place, of another size, and its replacement of the same size.
  dir_.Write("data.ini", "[A]\r\nj=33\r\n");
  // The value 33 makes the file one byte longer than the engine's own write, 11 bytes against 10.
  // The file with 44 has 11 bytes again but another inode. Each change costs one read, hence reads
  // + 2.
  EXPECT_EQ(ReadValue(file_, "A", "j"), "33");
  dir_.Write("other.ini", "[A]\r\nj=44\r\n");
  ASSERT_EQ(std::rename(dir_.File("other.ini").c_str(), file_.c_str()), 0);
  EXPECT_EQ(ReadValue(file_, "A", "j"), "44");
  EXPECT_EQ(FileReadsForTests(file_), reads + 2);
}

TEST_F(IniFileTest, ABatchWritesTheFileOnceAtItsEnd) {
  dir_.Write("data.ini", "[Misc]\r\nNumber of sets=1\r\n");
  const unsigned long writes = FileWriteCount();
  {
    Batch outer(file_);
    EXPECT_EQ(WriteValue(file_, "Misc", "Number of sets", "2"), WriteStatus::kWritten);
    {
      Batch inner(file_);
      EXPECT_EQ(WriteValue(file_, "Sets", "EAM", "2"), WriteStatus::kWritten);
      // Finish on an inner batch reports success but writes nothing; the bytes and the counter
      // checked below are still the old ones. The file is written when outer ends.
      EXPECT_TRUE(inner.Finish());
    }
    EXPECT_EQ(ReadValue(file_, "Sets", "eam"), "2");  // the batch sees its own writes
    EXPECT_EQ(ListKeys(file_, "Sets"), std::vector<std::string>{"EAM"});
    EXPECT_EQ(Bytes(), "[Misc]\r\nNumber of sets=1\r\n");
    EXPECT_EQ(FileWriteCount(), writes);
  }
  // Two changes, one of them made in the inner batch, cost a single write.
  EXPECT_EQ(FileWriteCount(), writes + 1);
  EXPECT_EQ(Bytes(), "[Misc]\r\nNumber of sets=2\r\n[Sets]\r\nEAM=2\r\n");
  {
    // A batch that changed nothing must not write at its end.
    Batch reads_only(file_);
    EXPECT_EQ(ReadValue(file_, "Misc", "Number of sets"), "2");
  }
  EXPECT_EQ(FileWriteCount(), writes + 1);
}

TEST_F(IniFileTest, ABatchOnAMissingFileCreatesItAtTheEndOnlyIfItWrote) {
  {
    // Ends without a write, so the folder must still be empty afterwards.
    Batch batch(file_);
    EXPECT_EQ(ReadValue(file_, "A", "k"), std::nullopt);
  }
  EXPECT_EQ(dir_.Names(), std::vector<std::string>{});
  Batch batch(file_);
  // Within a batch kWritten means that the change was accepted into the held copy; the file
  // appears only with Finish, whose result tells whether it reached the disk.
  EXPECT_EQ(WriteValue(file_, "A", "k", "1"), WriteStatus::kWritten);
  EXPECT_EQ(dir_.Names(), std::vector<std::string>{});
  EXPECT_TRUE(batch.Finish());
  EXPECT_EQ(Bytes(), "[A]\r\nk=1\r\n");
}

// A write puts a new file in the old one's place, so the permission bits have to be carried over
// and a link at that path is replaced.
TEST_F(IniFileTest, AWriteKeepsPermissionsAndReplacesSymbolicLinks) {
  dir_.Write("data.ini", "[A]\r\nk=1\r\n");
  chmod(file_.c_str(), 0640);
  EXPECT_EQ(WriteValue(file_, "A", "k", "2"), WriteStatus::kWritten);
  struct stat st{};
  ASSERT_EQ(lstat(file_.c_str(), &st), 0);
  // The mask drops the file type and keeps the permission bits.
  EXPECT_EQ(st.st_mode & 07777, 0640u);

  // A link is read through, but the write puts a file of its own in the link's place.
  const std::string real = dir_.Write("real.ini", "[A]\r\nk=1\r\n");
  const std::string link = dir_.File("link.ini");
  ASSERT_EQ(symlink("real.ini", link.c_str()), 0);
  EXPECT_EQ(ReadValue(link, "A", "k"), "1");
  EXPECT_EQ(WriteValue(link, "A", "k", "2"), WriteStatus::kWritten);
  // lstat looks at the path itself; stat would follow a link and report a regular file in either
  // case.
  ASSERT_EQ(lstat(link.c_str(), &st), 0);
  EXPECT_TRUE(S_ISREG(st.st_mode));
  EXPECT_EQ(dir_.Read("link.ini"), "[A]\r\nk=2\r\n");
  EXPECT_EQ(dir_.Read("real.ini"), "[A]\r\nk=1\r\n");
}

// A hostile disk whose data file is a link to a file elsewhere on the computer: a write changes
// the disk, never the file elsewhere, nor creates one there.
TEST_F(IniFileTest, AWriteNeverReachesThroughALinkOutsideItsFolder) {
  // A second temporary folder stands for the rest of the computer. Its file's text, inode and mode
  // and the folder's listing are checked after each row.
  testing::TempDir outside;
  const std::string victim = outside.Write("victim.txt", "not an ini file\n");
  chmod(victim.c_str(), 0600);
  struct stat before{};
  ASSERT_EQ(stat(victim.c_str(), &before), 0);
  // The last row takes the final part of the outside path, so a folder /tmp/b gives
  // "../b/victim.txt". It resolves when both temporary folders have the same parent.
  const struct {
    const char* what;
    std::string target;
  } cases[] = {
      {"existing file", victim},
      {"missing file", outside.File("created.ini")},
      {"relative way out", "../" + outside.path().substr(outside.path().rfind('/') + 1) +
                               "/victim.txt"},
  };
  for (const auto& c : cases) {
    // symlink fails if the name exists, and the round before left a regular file here. remove
    // takes away the name itself and never a link's target.
    std::remove(file_.c_str());
    ASSERT_EQ(symlink(c.target.c_str(), file_.c_str()), 0) << c.what;
    DropCacheForTests();
    EXPECT_EQ(WriteValue(file_, "Names", "Ann", "!!Z"), WriteStatus::kWritten) << c.what;
    struct stat st{};
    ASSERT_EQ(lstat(file_.c_str(), &st), 0);
    EXPECT_TRUE(S_ISREG(st.st_mode)) << c.what;
    EXPECT_EQ(FreshRead("Names", "Ann"), "!!Z") << c.what;
    EXPECT_EQ(outside.Read("victim.txt"), "not an ini file\n") << c.what;
    struct stat after{};
    ASSERT_EQ(stat(victim.c_str(), &after), 0);
    // The text alone would not show a file replaced by an equal one; the inode does.
    EXPECT_EQ(after.st_ino, before.st_ino) << c.what;
    EXPECT_EQ(after.st_mode, before.st_mode) << c.what;
    // Catches the row with the missing target, where following the link would create created.ini.
    EXPECT_EQ(outside.Names(), std::vector<std::string>{"victim.txt"}) << c.what;
  }
}

// A kept copy or a fingerprint of a file is made from the engine's own copy, never a second read.
TEST_F(IniFileTest, AViewGivesTheHeldBytesWithoutReadingTheFileAgain) {
  std::string_view bytes;
  EXPECT_EQ(ViewFile(file_, bytes), FileState::kMissing);
  EXPECT_TRUE(bytes.empty());
  ASSERT_EQ(WriteValue(file_, "A", "k", "v"), WriteStatus::kWritten);
  const unsigned long reads = FileReadsForTests(file_);
  ASSERT_EQ(ViewFile(file_, bytes), FileState::kPresent);
  EXPECT_EQ(bytes, "[A]\r\nk=v\r\n");
  {
    Batch batch(file_);
    ASSERT_EQ(DeleteKey(file_, "A", "k"), WriteStatus::kWritten);
    // The view is asked for again after the delete, because a string_view owns no bytes and the
    // one taken before shows the earlier text.
    ASSERT_EQ(ViewFile(file_, bytes), FileState::kPresent);
    EXPECT_EQ(bytes, "[A]\r\n");  // the batch's change, not yet on the disk
    EXPECT_EQ(Bytes(), "[A]\r\nk=v\r\n");
  }
  EXPECT_EQ(FileReadsForTests(file_), reads);
  // The file inside brings the folder into being. A folder is reported as kUnreadable, apart from
  // the kMissing of a path with nothing there.
  dir_.Write("folder/inside", "");
  EXPECT_EQ(ViewFile(dir_.File("folder"), bytes), FileState::kUnreadable);
}

TEST_F(IniFileTest, AWholeFileReplacedIsTrustedAndRefusedInsideABatch) {
  ASSERT_EQ(WriteValue(file_, "A", "k", "v"), WriteStatus::kWritten);
  const unsigned long reads = FileReadsForTests(file_);
  // The new bytes also become the engine's parsed copy: j is found and k is gone without another
  // read.
  ASSERT_EQ(ReplaceWholeFile(file_, "[B]\r\nj=w\r\n"), WriteStatus::kWritten);
  EXPECT_EQ(Bytes(), "[B]\r\nj=w\r\n");
  EXPECT_EQ(ReadValue(file_, "B", "j"), "w");
  EXPECT_EQ(ReadValue(file_, "A", "k"), std::nullopt);
  EXPECT_EQ(FileReadsForTests(file_), reads);
  {
    Batch batch(file_);
    // The refusal also fails the batch, so Finish returns false although no key was changed, and
    // the file keeps its bytes.
    EXPECT_EQ(ReplaceWholeFile(file_, "[C]\r\n"), WriteStatus::kFailed);
    EXPECT_FALSE(batch.Finish());
  }
  EXPECT_EQ(Bytes(), "[B]\r\nj=w\r\n");
}

}  // namespace
}  // namespace tw::ini
