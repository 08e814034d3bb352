// Writes that fail on the way, and files that were never ini files.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <malloc.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstring>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "ini/ini_disk.h"
#include "ini/ini_file.h"
#include "ini/ini_test_hooks.h"
#include "support/peak_memory.h"
#include "support/temp_dir.h"

namespace tw::ini {
namespace {

using std::string_literals::operator""s;

const std::string kOld = "[Names]\r\nAnn=old\r\n; kept\r\n[Misc]\r\nNumber of sets=3\r\n";

class IniFailureTest : public ::testing::Test {
 protected:
  void SetUp() override { file_ = dir_.Write("data.ini", kOld); }
  void TearDown() override {
    FailNextWriteForTests(WriteStep::kNone, 0);
    DropCacheForTests();
  }
  void ExpectOldFileWhole(const std::string& what) {
    EXPECT_EQ(dir_.Read("data.ini"), kOld) << what;
    EXPECT_EQ(dir_.Names(), std::vector<std::string>{"data.ini"}) << what << ": temp file left";
    EXPECT_EQ(ReadValue(file_, "Names", "Ann"), "old") << what << ": cache kept the failed write";
  }

  testing::TempDir dir_;
  std::string file_;
};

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
    EXPECT_EQ(ReadValue(file_, "Names", "Ann"), "old");
    FailNextWriteForTests(fault.step, fault.error);
    EXPECT_EQ(WriteValue(file_, "Names", "Ann", "new"), WriteStatus::kFailed) << fault.what;
    ExpectOldFileWhole(fault.what);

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
    FailNextWriteForTests(fault.step, fault.error);
    EXPECT_FALSE(batch.Finish()) << fault.what;
    ExpectOldFileWhole(fault.what);
    EXPECT_EQ(ReadValue(file_, "Names", "Bob"), std::nullopt) << fault.what;
  }
}

TEST_F(IniFailureTest, FilesThatCannotBeReplacedAreNotTouched) {
  EXPECT_EQ(WriteValue(dir_.File("no such folder/data.ini"), "A", "k", "v"), WriteStatus::kFailed);
  EXPECT_EQ(WriteValue("", "A", "k", "v"), WriteStatus::kFailed);

  chmod(file_.c_str(), 0444);  // read-only, as DOS sees it, even for root
  EXPECT_EQ(ReadValue(file_, "Names", "Ann"), "old");
  EXPECT_EQ(WriteValue(file_, "Names", "Ann", "new"), WriteStatus::kFailed);
  chmod(file_.c_str(), 0644);
  ExpectOldFileWhole("read-only file");

  ASSERT_EQ(mkdir(dir_.File("folder.ini").c_str(), 0755), 0);
  EXPECT_EQ(ReadValue(dir_.File("folder.ini"), "A", "k"), std::nullopt);
  EXPECT_EQ(WriteValue(dir_.File("folder.ini"), "A", "k", "v"), WriteStatus::kFailed);
}

TEST_F(IniFailureTest, APipeInPlaceOfTheFileDoesNotHang) {
  const std::string fifo = dir_.File("pipe.ini");
  ASSERT_EQ(mkfifo(fifo.c_str(), 0644), 0);
  EXPECT_EQ(ReadValue(fifo, "A", "k"), std::nullopt);
  EXPECT_TRUE(ListKeys(fifo, "A").empty());
  EXPECT_EQ(WriteValue(fifo, "A", "k", "v"), WriteStatus::kFailed);
}

std::string Noise(std::size_t size, std::uint64_t seed, bool with_line_ends) {
  std::string out(size, '\0');
  std::uint64_t x = seed;
  for (char& c : out) {
    x ^= x << 13;
    x ^= x >> 7;
    x ^= x << 17;
    c = static_cast<char>(x >> 24);
    if (!with_line_ends && (c == '\r' || c == '\n')) c = 'x';
  }
  return out;
}

std::string Repeated(std::string_view text, std::size_t times) {
  std::string out;
  out.reserve(text.size() * times);
  for (std::size_t i = 0; i < times; ++i) out += text;
  return out;
}

TEST_F(IniFailureTest, DamagedFilesReadWithoutHarmAndKeepTheirBytes) {
  const std::string long_value(100000, 'v');
  const std::string pad(1 << 20, ' ');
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
      // Each repeat is compared with the first name, which must not cost its padding each time.
      {"padded names, repeated",
       "[" + pad + "A" + pad + "]\r\n" + pad + "k" + pad + "=1\r\n" + Repeated("k=2\r\n", 1 << 18) +
           Repeated("[A]\r\nk=3\r\n", 1 << 17),
       "k", "1"},
  };
  for (const auto& c : cases) {
    dir_.Write("data.ini", c.bytes);
    DropCacheForTests();
    EXPECT_EQ(ReadValue(file_, "A", c.key), c.expected) << c.what;
    ListKeys(file_, "A");
    ASSERT_EQ(WriteValue(file_, "Written", "k", "v"), WriteStatus::kWritten) << c.what;
    DropCacheForTests();
    EXPECT_EQ(ReadValue(file_, "Written", "k"), "v") << c.what;
    const std::string after = dir_.Read("data.ini");
    EXPECT_EQ(after.substr(0, c.bytes.size()), c.bytes) << c.what << ": bytes were changed";
  }
}

using tw::testing::kSanitized;
using tw::testing::PeakGrowthKiB;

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

// The size alone passes a file over: nothing of it is read, and it is never replaced.
TEST_F(IniFailureTest, AFileOverTheSizeLimitReadsAsEmptyAndIsNeverReplaced) {
  std::string at_limit = "[A]\r\nk=1\r\n;";
  at_limit.resize(static_cast<std::size_t>(kMaxIniFileBytes), 'x');
  const std::string limit = dir_.Write("limit.ini", at_limit);
  EXPECT_EQ(ReadValue(limit, "A", "k"), "1");
  EXPECT_EQ(WriteValue(limit, "A", "k", "2"), WriteStatus::kWritten);
  EXPECT_EQ(WriteValue(limit, "A", "k", "22"), WriteStatus::kFailed);  // one byte too many
  at_limit[7] = '2';
  EXPECT_EQ(dir_.Read("limit.ini"), at_limit);

  const std::string over = dir_.Write("over.ini", at_limit + "x");
  const std::string noise = dir_.File("noise.ini");
  {
    const std::string chunk = "[A]\r\nk=1\r\n" + Noise(1 << 20, 5, true);
    std::ofstream out(noise, std::ios::binary);
    for (int i = 0; i < 100; ++i) {
      out.write(chunk.data(), static_cast<std::streamsize>(chunk.size()));
    }
  }
  for (const std::string& path : {over, noise}) {
    struct stat before{};
    ASSERT_EQ(stat(path.c_str(), &before), 0);
    const long growth = PeakGrowthKiB([&] {
      ReadValue(path, "A", "k");
      ListKeys(path, "A");
      WriteValue(path, "A", "k", "2");
    });
    if (!kSanitized && growth >= 0) {
      EXPECT_LT(growth, 4096) << path << ": the file was read";
    }
    EXPECT_EQ(ReadValue(path, "A", "k"), std::nullopt) << path;
    EXPECT_TRUE(ListKeys(path, "A").empty()) << path;
    EXPECT_EQ(WriteValue(path, "A", "k", "2"), WriteStatus::kFailed) << path;
    EXPECT_EQ(DeleteKey(path, "A", "k"), WriteStatus::kFailed) << path;
    struct stat after{};
    ASSERT_EQ(stat(path.c_str(), &after), 0);
    EXPECT_EQ(after.st_ino, before.st_ino) << path;
    EXPECT_EQ(after.st_size, before.st_size) << path;
    EXPECT_EQ(after.st_mtim.tv_nsec, before.st_mtim.tv_nsec) << path;
  }
  EXPECT_EQ(dir_.Names(),
            (std::vector<std::string>{"data.ini", "limit.ini", "noise.ini", "over.ini"}));
}

// Short names, each different even without regard to case: "a", "b", ... "9", "ab", ...
std::string DistinctName(std::size_t i) {
  static constexpr char kLetters[] = "abcdefghijklmnopqrstuvwxyz0123456789";
  std::string name;
  do {
    name += kLetters[i % 36];
    i /= 36;
  } while (i != 0);
  return name;
}

// Files of many short lines cost memory for what a lookup can reach, not for each line: a
// section that repeats an earlier name, and a key that repeats an earlier one, cost nothing.
// Under the sanitizer, whose bookkeeping hides the program's own use, only the results count.
TEST_F(IniFailureTest, FilesOfManyShortLinesReadAndWriteInMemoryOfTheOrderOfTheirSize) {
  constexpr std::size_t kSize = 2u << 20;
  const struct {
    const char* what;
    std::function<std::string(std::size_t)> line;  // the line of number i
    const char* key;  // in section "a"
    std::optional<std::string> value;
  } cases[] = {
      {"one section line again and again", [](std::size_t) { return "[a]\n"s; }, "a",
       std::nullopt},
      {"one key again and again", [](std::size_t i) { return i == 0 ? "[a]\n"s : "a=\n"s; },
       "a", ""},
      {"sections of different names",
       [](std::size_t i) { return "[" + DistinctName(i) + "]\na=1\n"; }, "a", "1"},
  };
  for (const auto& c : cases) {
    std::string bytes;
    for (std::size_t i = 0; bytes.size() < kSize; ++i) bytes += c.line(i);
    dir_.Write("data.ini", bytes);
    DropCacheForTests();
    const auto read = [&] {
      ReadValue(file_, "a", c.key);
      ListKeys(file_, "a");
    };
    const auto write = [&] {
      ReadValue(file_, "a", c.key);
      WriteValue(file_, "a", "new key", "1");
      WriteValue(file_, "new section", "k", "1");
    };
    if (kSanitized) {
      read();
      write();
    } else {
      const long reading = PeakGrowthKiB(read);
      const long writing = PeakGrowthKiB(write);
      if (reading < 0 || writing < 0) GTEST_SKIP() << "peak memory cannot be measured here";
      // The bytes, and an index slot for each section name; a write adds the new file's bytes.
      // The allocator may hold a growing buffer twice while it moves it, so the bounds leave room
      // for that (one run in six peaked at 5.2 times the file); before the index was made lean,
      // these files took 12 to 19 times their size.
      EXPECT_LT(reading, static_cast<long>(8 * bytes.size() / 1024)) << c.what;
      EXPECT_LT(writing, static_cast<long>(10 * bytes.size() / 1024)) << c.what;
    }

    DropCacheForTests();  // what the child wrote, as another program's change
    EXPECT_EQ(ReadValue(file_, "a", c.key), c.value) << c.what;
    EXPECT_EQ(ReadValue(file_, "A", "New Key"), "1") << c.what;
    EXPECT_EQ(ReadValue(file_, "New Section", "k"), "1") << c.what;
    struct stat after{};
    ASSERT_EQ(stat(file_.c_str(), &after), 0);
    EXPECT_EQ(static_cast<std::size_t>(after.st_size),
              bytes.size() + std::strlen("new key=1\r\n[new section]\r\nk=1\r\n"))
        << c.what << ": only the new lines were added";
  }
}

// A write that cannot be made inside a batch fails the batch: its end writes nothing and says so,
// so that no caller reports as saved a file that lacks one of its changes.
TEST_F(IniFailureTest, AWriteRefusedInsideABatchFailsTheWholeBatch) {
  const struct {
    const char* what;
    std::function<WriteStatus()> write;
  } cases[] = {
      {"name that cannot be a key", [this] { return WriteValue(file_, "Names", "a=b", "1"); }},
      {"value with a line break", [this] { return WriteValue(file_, "Names", "Cy", "1\r\n"); }},
      {"deleting under a bad name", [this] { return DeleteKey(file_, "Names", ";Ann"); }},
  };
  for (const auto& c : cases) {
    Batch outer(file_);
    EXPECT_EQ(WriteValue(file_, "Names", "Bo", "x"), WriteStatus::kWritten) << c.what;
    {
      Batch inner(file_);
      EXPECT_NE(c.write(), WriteStatus::kWritten) << c.what;
      EXPECT_FALSE(inner.Finish()) << c.what;
    }
    EXPECT_FALSE(outer.Finish()) << c.what;
    ExpectOldFileWhole(c.what);
    EXPECT_EQ(ReadValue(file_, "Names", "Bo"), std::nullopt) << c.what;
  }
  // The failure ends with its batch: the next one writes.
  Batch next(file_);
  EXPECT_EQ(WriteValue(file_, "Names", "Bo", "x"), WriteStatus::kWritten);
  EXPECT_TRUE(next.Finish());
  EXPECT_EQ(ReadValue(file_, "Names", "Bo"), "x");
}

// A process that has ended, for the names of its left-over files.
pid_t EndedProcess() {
  const pid_t child = fork();
  if (child == 0) _exit(0);
  int status = 0;
  waitpid(child, &status, 0);
  return child;
}

// A write killed on the way leaves its temporary file; the next write into the folder removes
// those of this host whose process is gone, and only those: the folder may be shared.
TEST_F(IniFailureTest, AWriteRemovesOnlyThisHostsLeftOversOfEndedProcesses) {
  const pid_t ended = EndedProcess();
  const std::string of_ended = TempFileNameForTests(ended, 1);
  const std::string of_this_process = TempFileNameForTests(getpid(), 7);  // an earlier life's
  const std::string of_living = TempFileNameForTests(getppid(), 2);
  const std::string host_part = of_ended.substr(0, of_ended.rfind(std::to_string(ended)));
  const std::vector<std::string> kept = {
      of_living,
      ".tallwick-another.host-" + std::to_string(ended) + "-1.tmp",
      host_part + std::to_string(ended) + ".tmp",       // not a name the program gives
      host_part + std::to_string(ended) + "-1-2.tmp",   // the host name goes on in another's
      host_part + "x" + std::to_string(ended) + "-1.tmp",
  };
  for (const std::string& name : kept) dir_.Write(name, "x");
  dir_.Write(of_ended, "half a file");
  dir_.Write(of_this_process, "half a file");
  ASSERT_EQ(mkdir(dir_.File(TempFileNameForTests(ended, 3)).c_str(), 0755), 0);  // not a file

  EXPECT_EQ(WriteValue(file_, "Names", "Bo", "x"), WriteStatus::kWritten);
  std::vector<std::string> expected = kept;
  expected.push_back("data.ini");
  expected.push_back(TempFileNameForTests(ended, 3));
  std::sort(expected.begin(), expected.end());
  EXPECT_EQ(dir_.Names(), expected);
}

}  // namespace
}  // namespace tw::ini
