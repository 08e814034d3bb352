// Writes that fail on the way, and files that were never ini files.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "platform/ini_file.h"
#include "platform/ini_test_hooks.h"
#include "support/temp_dir.h"

namespace tw::ini {
namespace {

using std::string_literals::operator""s;

// Two sections and a comment line, so that comparing bytes also shows the loss of lines no test
// asks for.
const std::string kOld = "[Names]\r\nAnn=old\r\n; kept\r\n[Misc]\r\nNumber of sets=3\r\n";

class IniFailureTest : public ::testing::Test {
 protected:
  void SetUp() override { file_ = dir_.Write("data.ini", kOld); }
  // A test that stops early can leave a fault armed, which would then strike the first write of
  // the next test.
  void TearDown() override {
    FailNextWriteForTests(WriteStep::kNone, 0);
    DropCacheForTests();
  }
  // Looks at the disk, the folder and the parsed copy in turn. The cache is deliberately not
  // dropped, since a failed write that stayed in it would make ReadValue answer "new".
  void ExpectOldFileWhole(const std::string& what) {
    EXPECT_EQ(dir_.Read("data.ini"), kOld) << what;
    EXPECT_EQ(dir_.Names(), std::vector<std::string>{"data.ini"}) << what << ": temp file left";
    EXPECT_EQ(ReadValue(file_, "Names", "Ann"), "old") << what << ": cache kept the failed write";
  }

  testing::TempDir dir_;
  std::string file_;
};

// Pairs a step of the write with the errno it is to fail with. The rows follow the order of a
// write: create a temporary file, fill, flush and close it, then rename it over the old one.
const struct {
  const char* what;
  WriteStep step;
  int error;
} kFaults[] = {
    {"no room for the new file", WriteStep::kCreate, ENOSPC},
    {"read-only folder", WriteStep::kCreate, EROFS},
    {"disk full while writing", WriteStep::kWrite, ENOSPC},
    {"flush failed", WriteStep::kFlush, EIO},
    {"close failed", WriteStep::kClose, EIO},
    {"rename refused", WriteStep::kRename, EACCES},
};

TEST_F(IniFailureTest, AWriteThatFailsAtAnyStepLeavesTheOldFileWhole) {
  for (const auto& fault : kFaults) {
    // Fills the cache with the old contents, so the check after the failure is made on a copy that
    // the write had to deal with.
    EXPECT_EQ(ReadValue(file_, "Names", "Ann"), "old");
    FailNextWriteForTests(fault.step, fault.error);
    EXPECT_EQ(WriteValue(file_, "Names", "Ann", "new"), WriteStatus::kFailed) << fault.what;
    ExpectOldFileWhole(fault.what);

    // An armed fault serves for one write only, so the delete needs its own.
    FailNextWriteForTests(fault.step, fault.error);
    EXPECT_EQ(DeleteKey(file_, "Names", "Ann"), WriteStatus::kFailed) << fault.what;
    ExpectOldFileWhole(fault.what);
  }
}

TEST_F(IniFailureTest, ABatchWhoseWriteFailsLeavesNothingOfItOnDisk) {
  for (const auto& fault : kFaults) {
    Batch batch(file_);
    EXPECT_EQ(WriteValue(file_, "Names", "Bob", "x"), WriteStatus::kWritten);
    EXPECT_EQ(WriteValue(file_, "Misc", "Number of sets", "4"), WriteStatus::kWritten);
    // Armed after both changes, which only alter the held copy and so succeed; the fault then
    // strikes the single write made by Finish.
    FailNextWriteForTests(fault.step, fault.error);
    EXPECT_FALSE(batch.Finish()) << fault.what;
    ExpectOldFileWhole(fault.what);
    // Bob was never on disk, so finding him here would mean the held copy kept the failed batch's
    // changes. The batch is still in scope, so Finish itself must have dropped them.
    EXPECT_EQ(ReadValue(file_, "Names", "Bob"), std::nullopt) << fault.what;
  }
}

TEST_F(IniFailureTest, FilesThatCannotBeReplacedAreNotTouched) {
  // The missing folder is not created for the file's sake; an empty path fails the same way.
  EXPECT_EQ(WriteValue(dir_.File("no such folder/data.ini"), "A", "k", "v"), WriteStatus::kFailed);
  EXPECT_EQ(WriteValue("", "A", "k", "v"), WriteStatus::kFailed);

  chmod(file_.c_str(), 0444);  // read-only, as DOS sees it, even for root
  EXPECT_EQ(ReadValue(file_, "Names", "Ann"), "old");
  // A rename needs write permission on the folder, not on the file it replaces, so it would not by
  // itself stop this write.
  EXPECT_EQ(WriteValue(file_, "Names", "Ann", "new"), WriteStatus::kFailed);
  chmod(file_.c_str(), 0644);
  ExpectOldFileWhole("read-only file");

  ASSERT_EQ(mkdir(dir_.File("folder.ini").c_str(), 0755), 0);
  EXPECT_EQ(ReadValue(dir_.File("folder.ini"), "A", "k"), std::nullopt);
  EXPECT_EQ(WriteValue(dir_.File("folder.ini"), "A", "k", "v"), WriteStatus::kFailed);
}

// Opening a pipe for reading normally waits until someone opens it for writing. Nobody does here,
// so a plain blocking open would never return.
TEST_F(IniFailureTest, APipeInPlaceOfTheFileDoesNotHang) {
  const std::string fifo = dir_.File("pipe.ini");
  ASSERT_EQ(mkfifo(fifo.c_str(), 0644), 0);
  EXPECT_EQ(ReadValue(fifo, "A", "k"), std::nullopt);
  EXPECT_TRUE(ListKeys(fifo, "A").empty());
  EXPECT_EQ(WriteValue(fifo, "A", "k", "v"), WriteStatus::kFailed);
}

// An xorshift generator: the same seed gives the same bytes, so a failure can be repeated. The
// seed must not be 0, because the state would then stay 0 and the result would be only NULs.
std::string Noise(std::size_t size, std::uint64_t seed, bool with_line_ends) {
  std::string out(size, '\0');
  std::uint64_t x = seed;
  for (char& c : out) {
    x ^= x << 13;
    x ^= x >> 7;
    x ^= x << 17;
    c = static_cast<char>(x >> 24);
    // Replaces line ends instead of skipping them, so the size stays as asked and the noise
    // remains one single line.
    if (!with_line_ends && (c == '\r' || c == '\n')) c = 'x';
  }
  return out;
}

TEST_F(IniFailureTest, DamagedFilesReadWithoutHarmAndKeepTheirBytes) {
  const std::string long_value(100000, 'v');
  const struct {
    const char* what;
    std::string bytes;
    const char* key;
    std::optional<std::string> expected;
  } cases[] = {
      {"NUL bytes", "\0\0\r\n[A]\0\r\nk\0=1\r\nj=a\0b\r\n\0\0\0=\0\r\n"s, "j", "a"},
      {"long lines", "[A]\r\n" + std::string(100000, ';') + "\r\nk=" + long_value + "\r\n", "k",
       long_value},
      {"no line ends", "[A]" + Noise(1 << 20, 7, false), "k", std::nullopt},
      {"line ends only", std::string(1 << 20, '\n'), "k", std::nullopt},
      {"noise", Noise(4 << 20, 11, true), "k", std::nullopt},
  };
  for (const auto& c : cases) {
    dir_.Write("data.ini", c.bytes);
    DropCacheForTests();
    EXPECT_EQ(ReadValue(file_, "A", c.key), c.expected) << c.what;
    // The result does not matter; the call only has to return on such input.
    ListKeys(file_, "A");
    ASSERT_EQ(WriteValue(file_, "Written", "k", "v"), WriteStatus::kWritten) << c.what;
    DropCacheForTests();
    EXPECT_EQ(ReadValue(file_, "Written", "k"), "v") << c.what;
    const std::string after = dir_.Read("data.ini");
    // The new section is added at the end, so the damaged bytes must still be there unchanged as
    // the start of the file.
    EXPECT_EQ(after.substr(0, c.bytes.size()), c.bytes) << c.what << ": bytes were changed";
  }
}

#if defined(__SANITIZE_ADDRESS__)
constexpr bool kSanitized = true;
#else
constexpr bool kSanitized = false;
#endif

// The field is given with its colon. From a line such as "VmRSS:   1234 kB", stol skips the
// blanks, stops at the unit and gives 1234; -1 means that the file or the field is not there.
long FieldKiB(const char* field) {
  std::ifstream status("/proc/self/status");
  std::string line;
  while (std::getline(status, line)) {
    if (line.rfind(field, 0) == 0) return std::stol(line.substr(std::string(field).size()));
  }
  return -1;
}

// How far the resident memory of a child process running work rose above its start, in KiB;
// -1 when the system cannot tell.
long PeakGrowthKiB(const std::function<void()>& work) {
  int pipe_fds[2];
  if (pipe(pipe_fds) != 0) return -1;
  // In a child the peak is that of work alone, and what it allocates is gone when the child exits.
  const pid_t child = fork();
  if (child == 0) {
    long growth = -1;
    std::ofstream clear("/proc/self/clear_refs");
    clear << "5" << std::flush;  // restarts the peak count from the current use
    if (clear) {
      const long start = FieldKiB("VmRSS:");
      work();
      growth = FieldKiB("VmHWM:") - start;
    }
    (void)!write(pipe_fds[1], &growth, sizeof growth);
    // Leaves without running exit handlers or flushing output buffers copied from the parent,
    // which would print their text twice.
    _exit(0);
  }
  // While the parent held this end open, the read below would wait forever if the child died
  // before writing.
  close(pipe_fds[1]);
  long growth = -1;
  if (read(pipe_fds[0], &growth, sizeof growth) != sizeof growth) growth = -1;
  close(pipe_fds[0]);
  int status = 0;
  waitpid(child, &status, 0);
  return growth;
}

// The limit is 2 * 16 MiB / 1024 = 32768 KiB: the bytes once, plus as much again for everything
// else. The blank file has over 16 million empty lines, so even an 8-byte record for each would
// take 128 MiB and fail.
TEST_F(IniFailureTest, ALargeFileOfNoiseReadsInMemoryOfTheOrderOfItsSize) {
  if (kSanitized) GTEST_SKIP() << "the sanitizer's bookkeeping hides the program's own use";
  constexpr std::size_t kSize = 16u << 20;
  const std::string noise = dir_.Write("noise.ini", Noise(kSize, 3, true));
  const std::string blank = dir_.Write("blank.ini", std::string(kSize, '\n'));
  for (const std::string& path : {noise, blank}) {
    const long growth = PeakGrowthKiB([&] {
      ReadValue(path, "Names", "Ann");
      ListKeys(path, "Names");
    });
    if (growth < 0) GTEST_SKIP() << "peak memory cannot be measured here";
    EXPECT_LT(growth, static_cast<long>(2 * kSize / 1024)) << path;  // the bytes, held once
  }
}

}  // namespace
}  // namespace tw::ini
