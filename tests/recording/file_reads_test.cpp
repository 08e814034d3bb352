// How often a command reads and writes each file: once each, the program's own write included,
// which it never reads back.
#include <gtest/gtest.h>
#include <fcntl.h>
#include <sys/stat.h>

#include <ctime>
#include <string>
#include <vector>

#include "ini/ini_file.h"
#include "ini/ini_test_hooks.h"
#include "recording/record_fixture.h"
#include "recording/vorendale_line.h"

namespace tw {
namespace {

using testing::Score;

// Every look right after a write falls in the write's clock tick, as on a fast machine.
class FileReadsTest : public testing::RecordTest {
 protected:
  void SetUp() override {
    RecordTest::SetUp();
    ini::KeepClockInStampTickForTests(true);
  }
  void TearDown() override {
    ini::KeepClockInStampTickForTests(false);
    RecordTest::TearDown();
  }
  // Writes a file of the home as another program did a while ago, so that its identity is
  // trusted from the first read on, as for the files on a real disk.
  void WriteOld(const std::string& name, const std::string& bytes) {
    WriteHome(name, bytes);
    timespec now{};
    clock_gettime(CLOCK_REALTIME, &now);
    const timespec times[2] = {{now.tv_sec - 100, 0}, {now.tv_sec - 100, 0}};
    ASSERT_EQ(utimensat(AT_FDCWD, HostFile(name).c_str(), times, 0), 0);
  }
  std::string HostFile(const std::string& name) const { return temp_.File("home/" + name); }
  unsigned long Reads(const std::string& name) const {
    return ini::FileReadsForTests(HostFile(name));
  }
};

TEST_F(FileReadsTest, RecordOfAVorendaleFolderReadsAndWritesEachFileOnce) {
  StartIn(Mode::kVorendale);
  WriteOld("CLASS.SCO", "[Misc]\r\nNumber of sets=1\r\n[Sets]\r\nVerbs=1\r\n[Names]\r\n"
                        "Smith, Ann=" + Score(40) + "\r\n");
  WriteOld("DISK/vd.vd", "[Misc]\r\nFormat=Windows\r\n[VD]\r\nFirst name=Ann\r\n"
                         "Last name=Smith\r\n[Sets]\r\nVerbs=1\r\n[Names]\r\nSmith, Ann=" +
                             Score(50) + "\r\n");
  WriteOld("DISK/score.vd", MakeVorendaleLine("Ann", "Smith", "Verbs", 70, false) + "\r\n" +
                                MakeVorendaleLine("Ann", "Smith", "Nouns", 80, false) + "\r\n");
  const unsigned long writes = ini::FileWriteCount();
  EXPECT_EQ(Record(), std::vector<std::string>{"I recorded the scores. \n\r\n\r"});
  EXPECT_EQ(Exercises(), (std::vector<std::string>{"Nouns", "Verbs"}));
  EXPECT_EQ(ini::FileWriteCount() - writes, 2u);  // the fold into vd.vd, then the data file
  EXPECT_EQ(Reads("DISK/vd.vd"), 1u);
  EXPECT_EQ(Reads("CLASS.SCO"), 1u);
}

TEST_F(FileReadsTest, DeleteReadsTheDataFileOnce) {
  StartIn(Mode::kVorendale);
  WriteOld("CLASS.SCO", "[Sets]\r\nEx 1=1\r\n[Names]\r\nSmith, Ann=" + Score(85) +
                            "\r\nLee, Cy=" + Score(70) + "\r\n");
  Command(kDataFileRadio);
  ClickStudent("Smith, Ann");
  desktop_.answers = {win::IDYES};
  const unsigned long writes = ini::FileWriteCount();
  Command(kDeleteStudentCommand);
  EXPECT_EQ(Students(), std::vector<std::string>{"Lee, Cy"});
  EXPECT_EQ(ini::FileWriteCount() - writes, 1u);
  EXPECT_EQ(Reads("CLASS.SCO"), 1u);
}

}  // namespace
}  // namespace tw
