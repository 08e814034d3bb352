/*
 * Runs TextFileReader over files written to the temporary home and compares the lines it gives.
 * The fixture's ReadLines writes the bytes, opens them by DOS path, can make reading fail after a
 * set number of bytes, and collects lines until the end. Two tables of cases and one huge line go
 * through it; the last test calls Open, ReadLine and Close directly.
 */
#include <string>
#include <vector>

#include "dos/dos_fs.h"
#include "dos/dos_test_hooks.h"
#include "dos_test_fixture.h"

namespace tw::dos {
namespace {

using namespace std::string_literals;
using testing::DosFsTest;
using Lines = std::vector<std::string>;

class TextFileReaderTest : public DosFsTest {
 protected:
  void TearDown() override {
    // The limit is set outside any reader, so it is lifted here too, in case a test ended early;
    // -1 means no failure.
    FailReadsAfterForTests(-1);
    DosFsTest::TearDown();
  }
  // The lines of a file of bytes; with failing_after, reading fails after that many bytes.
  Lines ReadLines(const std::string& bytes, std::int64_t failing_after = -1) {
    WriteHost("home/score.vd", bytes);
    TextFileReader reader;
    EXPECT_EQ(reader.Open("C:\\SCORE.VD"), kOk);
    // Set only after Open has succeeded, so the failure strikes the reads that ReadLine makes.
    FailReadsAfterForTests(failing_after);
    Lines lines;
    Text line;
    while (reader.ReadLine(line)) lines.push_back(line.str());
    EXPECT_TRUE(line.empty());
    FailReadsAfterForTests(-1);
    EXPECT_FALSE(reader.ReadLine(line));  // the end stays the end, even once reads work again
    return lines;
  }
};

// The reader fills 64 KiB at a time: cases around that edge.
constexpr std::size_t kChunk = 64 * 1024;

TEST_F(TextFileReaderTest, SplitsLinesAtCrAndStopsAtCtrlZ) {
  const std::string x300(300, 'x');
  // The longest line given back: of x300, 255 bytes are kept and the other 45 are dropped, not
  // returned as a further line.
  const std::string x255(255, 'x');
  // A CR ends a line and takes one LF right after it along; any other LF is text, so "a\r\n\nb\r"
  // gives "a" and "\nb". With kChunk - 1 letters the CR is the last byte of the first chunk and
  // its LF the first of the second, so the skip must outlast a refill.
  const struct {
    const char* name;
    std::string bytes;
    Lines lines;
  } cases[] = {
      {"CR", "a\rb\r", {"a", "b"}},
      {"CR LF", "a\r\nb\r\n", {"a", "b"}},
      {"lone LF", "a\nb\r\n", {"a\nb"}},
      {"LF first", "\nx", {"\nx"}},
      {"LF CR LF", "a\n\r\n", {"a\n"}},
      {"only one LF skipped", "a\r\n\nb\r", {"a", "\nb"}},
      {"empty lines", "a\r\r\nb", {"a", "", "b"}},
      {"blank lines at the end", "abc\r\n\r\n", {"abc", ""}},
      {"no final line end", "one\r\ntwo", {"one", "two"}},
      {"nothing after the last CR", "abc\r", {"abc"}},
      {"empty file", "", {}},
      {"Ctrl-Z mid-file", "a\r\nb\x1a" "c\r\nd\r\n", {"a", "b"}},
      {"Ctrl-Z after a CR", "a\r\x1a\nb", {"a"}},
      {"Ctrl-Z first", "\x1a" "abc", {}},
      {"NUL bytes", "a\0b\r\n\0\r"s, {"a\0b"s, "\0"s}},
      {"long line cut", x300 + "\r\nnext\r\n", {x255, "next"}},
      {"255 exactly", x255 + "\r", {x255}},
      {"long last line", x300, {x255}},
      {"CR LF across chunks", std::string(kChunk - 1, 'a') + "\r\nb", {std::string(255, 'a'), "b"}},
      {"Ctrl-Z at a chunk start", std::string(kChunk, 'a') + "\x1a" "b\r", {std::string(255, 'a')}},
      {"CR at a chunk start", "c\r" + std::string(kChunk - 2, 'a') + "\r\nb",
       {"c", std::string(255, 'a'), "b"}},
  };
  for (const auto& c : cases) EXPECT_EQ(ReadLines(c.bytes), c.lines) << c.name;
}

TEST_F(TextFileReaderTest, ATenMegabyteLineIsCutAndTheNextLineStillRead) {
  // 10 << 20 bytes are 160 chunks, so the dropped rest of the line spans many refills before
  // "end".
  const std::string bytes = std::string(10 << 20, 'y') + "\r\nend\r\n";
  EXPECT_EQ(ReadLines(bytes), Lines({std::string(255, 'y'), "end"}));
}

// A damaged disk: what was read before the error counts, as if the file ended there.
TEST_F(TextFileReaderTest, AReadErrorEndsTheFile) {
  const std::string three = "one\r\ntwo\r\nthree\r\n";
  const std::string long_line = "first\r\n" + std::string(kChunk, 'a') + "\r\nnext\r\n";
  // In three, "one\r\n" takes 5 bytes: failing after 4 loses only the LF, and after 7 leaves "tw"
  // as a last, unfinished line.
  const struct {
    const char* name;
    const std::string& bytes;
    std::int64_t failing_after;
    Lines lines;
  } cases[] = {
      {"at once", three, 0, {}},
      {"after a line", three, 5, {"one"}},
      {"between CR and LF", three, 4, {"one"}},
      {"within a line", three, 7, {"one", "tw"}},
      {"within the second chunk", long_line, kChunk + 3, {"first", std::string(255, 'a')}},
      {"after the last line", three, static_cast<std::int64_t>(three.size()),
       {"one", "two", "three"}},
  };
  for (const auto& c : cases) EXPECT_EQ(ReadLines(c.bytes, c.failing_after), c.lines) << c.name;
}

TEST_F(TextFileReaderTest, OpenReportsDosErrorsAndReopenStartsAfresh) {
  WriteHost("home/a.txt", "a1\ra2\r");
  WriteHost("home/b.txt", "b1\r\nb2");
  MakeHostDir("home/folder");
  TextFileReader reader;
  // Starts non-empty so that a failed ReadLine is seen to clear it.
  Text line = "stale";
  EXPECT_FALSE(reader.ReadLine(line));  // never opened
  EXPECT_TRUE(line.empty());
  EXPECT_EQ(reader.Open("C:\\missing.txt"), kFileNotFound);
  EXPECT_EQ(reader.Open("C:\\nowhere\\x.txt"), kPathNotFound);
  EXPECT_EQ(reader.Open("C:\\folder"), kAccessDenied);
  EXPECT_FALSE(reader.ReadLine(line));

  ASSERT_EQ(reader.Open("C:\\A.TXT"), kOk);
  ASSERT_TRUE(reader.ReadLine(line));
  EXPECT_EQ(line, "a1");
  // Opened without a Close while "a2" is still unread; "b1" coming next shows that nothing of the
  // first file is left.
  ASSERT_EQ(reader.Open("c:\\b.txt"), kOk);
  ASSERT_TRUE(reader.ReadLine(line));
  EXPECT_EQ(line, "b1");
  ASSERT_TRUE(reader.ReadLine(line));
  EXPECT_EQ(line, "b2");
  EXPECT_FALSE(reader.ReadLine(line));
  reader.Close();
  EXPECT_FALSE(reader.ReadLine(line));
}

}  // namespace
}  // namespace tw::dos
