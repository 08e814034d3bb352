// Hostile Quillfen disks, recorded and then listed: nothing crashes or hangs, the teacher answers
// a bounded number of boxes, memory stays bounded, and the data file reads as it should.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "database/pair_packing.h"
#include "ini/ini_file.h"
#include "support/peak_memory.h"
#include "recording/record_fixture.h"
#include "recording/well_formed_ini.h"

namespace tw {
namespace {

constexpr const char* kData = "C:\\CLASS.qfo";
constexpr const char* kRecorded = "I recorded the scores. \n\r\n\r";

std::string TutorLine(std::string_view name, std::string_view code, char level, bool fake = false) {
  return MakeQuillfenLine(name, code, level, fake) + "\r\n";
}

// Noise without Ctrl-Z, which would end the file at once.
std::string Noise(std::size_t size, unsigned seed) {
  std::string noise;
  noise.reserve(size);
  while (noise.size() < size) {
    seed = seed * 1103515245u + 12345u;
    const char c = static_cast<char>(seed >> 24);
    noise += c == '\x1a' ? 'x' : c;
  }
  return noise;
}

// A disk of 100 000 students, each new, between two lines of one genuine student.
std::string EndlessStudents() {
  std::string bytes = TutorLine("Smith Ann", "AEM", '3');
  for (int i = 0; i < 100000; ++i) bytes += TutorLine("K" + std::to_string(i) + " Kid", "AEM", '5');
  return bytes + TutorLine("Smith Ann", "AET", '4');
}

std::string OneLongLine() { return std::string(10 << 20, 'a') + "\r\n" + TutorLine("Smith Ann", "AEM", '3'); }

class HostileScoreQfTest : public testing::RecordTest {
 protected:
  void SetUp() override {
    RecordTest::SetUp();
    StartIn(Mode::kQuillfen);
    WriteHome("CLASS.qfo", "[Misc]\r\nNumber of sets=0\r\n");
  }
  // Records the disk, answering every box with OK, then lists it; the boxes of both.
  std::vector<std::string> RecordAndList() {
    desktop_.answers.assign(40, win::IDOK);
    Command(kRecordCommand);
    Command(kEveryStudentRadio);
    desktop_.answers.clear();
    return TakeBoxTexts();
  }
  std::string Levels(std::string_view student) {
    return UnpackPairs(ProfileRead(kData, "Names", student, "", 253), Mode::kQuillfen).str();
  }
  void ExpectDataFileWellFormed() {
    testing::ExpectWellFormedIni(ReadHome("CLASS.qfo"), {"[Misc]", "[Sets]", "[Names]"});
  }
};

TEST_F(HostileScoreQfTest, RandomBytesGiveAFewWarningsAndAWellFormedDataFile) {
  WriteHome("DISK/score.qf", Noise(1 << 20, 777));
  const std::vector<std::string> boxes = RecordAndList();
  // Per reading ten faked lines quoted and one box that counts the rest.
  int faked = 0;
  for (const std::string& box : boxes) faked += box.rfind("This score is faked: ", 0) == 0;
  EXPECT_EQ(faked, 20);
  ASSERT_EQ(boxes.size(), 23u);
  EXPECT_EQ(boxes[11], kRecorded);
  EXPECT_NE(boxes[22].find(" more scores on this disk are faked."), std::string::npos);
  ExpectDataFileWellFormed();
  for (const std::string& student : Students()) EXPECT_TRUE(StorableName(student)) << student;
}

TEST_F(HostileScoreQfTest, ALineOfTenMegabytesIsPassedOverAndTheNextOneRead) {
  WriteHome("DISK/score.qf", OneLongLine());
  EXPECT_EQ(RecordAndList(), std::vector<std::string>{kRecorded});
  EXPECT_EQ(Levels("Smith Ann"), "30");
  EXPECT_EQ(Students(), std::vector<std::string>{"Smith Ann"});
}

TEST_F(HostileScoreQfTest, AHundredThousandLinesOfAFewStudentsKeepEachOnesBest) {
  const char* const names[] = {"Smith Ann", "Lee Bo", "Ng Cy"};
  std::string bytes;
  for (int i = 0; i < 100000; ++i) bytes += TutorLine(names[i % 3], "AEM", static_cast<char>('1' + i % 5));
  WriteHome("DISK/score.qf", bytes + TutorLine("Smith Ann", "AET", '2'));
  EXPECT_EQ(RecordAndList(), std::vector<std::string>{kRecorded});
  EXPECT_EQ(Levels("Smith Ann"), "52");
  EXPECT_EQ(Levels("Lee Bo"), "50");
  EXPECT_EQ(Levels("Ng Cy"), "50");
  EXPECT_EQ(Students(), (std::vector<std::string>{"Lee Bo", "Ng Cy", "Smith Ann"}));
}

TEST_F(HostileScoreQfTest, EndlessNewStudentsAreLeftOutOnceTheNamesListIsFull) {
  WriteHome("DISK/score.qf", EndlessStudents());
  const std::vector<std::string> boxes = RecordAndList();
  ASSERT_EQ(boxes.size(), 3u);
  const std::vector<Text> listed = ProfileListKeys(kData, "Names");
  ASSERT_EQ(ini::ListKeys(temp_.File("home/CLASS.qfo"), "Names").size(), listed.size());
  ASSERT_GT(listed.size(), 1000u);
  const std::size_t admitted = listed.size() - 1;
  const std::string first_left_out = "K" + std::to_string(admitted) + " Kid";
  EXPECT_EQ(boxes[0], "I didn't record " + std::to_string(100000 - admitted) + " scores of " +
                          first_left_out +
                          " and many more -- the data file has no room for more student "
                          "names.");
  // The closing words say what is missing, not plain success.
  EXPECT_EQ(boxes[1], "I recorded the scores except " + std::to_string(100000 - admitted) +
                          " scores of " + first_left_out + " and many more. \n\r\n\r");
  // The list of the disk has room for as many as the data file took, less its own names.
  EXPECT_EQ(boxes[2].rfind("I didn't list ", 0), 0u) << boxes[2];
  // The genuine student's levels are there, the one after the flood included.
  EXPECT_EQ(Levels("Smith Ann"), "34");
  ExpectDataFileWellFormed();
}

TEST_F(HostileScoreQfTest, NamesThatWouldBreakTheFileArePassedOver) {
  WriteHome("DISK/score.qf",
            TutorLine("Smith=Ann", "AEM", '9') + TutorLine("[Names] Ann", "AEM", '9') +
                TutorLine(";Smith Ann", "AEM", '9') + TutorLine("Smith Ann", "AEM", '3') +
                TutorLine("Lee [Bo]", "AEM", '4') + TutorLine("Ng; Cy", "AEM", '5') +
                TutorLine("Bad=Faker", "AEM", '9', true) + TutorLine("Bad=Code", "ZZZ", '9'));
  // Only the genuine lines that held a level are counted.
  EXPECT_EQ(RecordAndList(),
            (std::vector<std::string>{
                "I didn't record 3 scores of Smith=ann and 2 more -- a name can't hold "
                "\"=\" or a line break, or begin with \"[\" or \";\".",
                "I recorded the scores except 3 scores of Smith=ann and 2 more. "
                "\n\r\n\r"}));
  EXPECT_EQ(ProfileListKeys(kData, "Names"),
            (std::vector<Text>{"Smith Ann", "Lee [bo]", "Ng; Cy"}));
  EXPECT_EQ(Levels("Smith Ann"), "30");
  EXPECT_EQ(Levels("Lee [bo]"), "40");
  EXPECT_EQ(Students(), (std::vector<std::string>{"Lee [bo]", "Ng; Cy", "Smith Ann"}));
  ExpectDataFileWellFormed();
}

TEST_F(HostileScoreQfTest, RecordingAHostileDiskTakesBoundedMemory) {
  if (testing::kSanitized) GTEST_SKIP() << "the sanitizer's bookkeeping hides the program's own use";
  const struct {
    const char* what;
    std::string bytes;
  } cases[] = {{"100 000 new students", EndlessStudents()}, {"one line of 10 MB", OneLongLine()}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    WriteHome("DISK/score.qf", c.bytes);
    const long growth = testing::PeakGrowthKiB([&] {
      desktop_.answers.assign(3, win::IDOK);
      Command(kRecordCommand);
    });
    if (growth < 0) GTEST_SKIP() << "peak memory cannot be measured here";
    // Some 2 MiB; 100 000 students in the data file took some 13 MiB.
    EXPECT_LT(growth, 6L << 10);
  }
}

}  // namespace
}  // namespace tw
