// Every command that writes a file, against every way the file can refuse it: the teacher is told,
// the old file stays byte for byte, and nothing says that the work was done.
//
// A command names the file it writes and the two messages it gives: one when the file cannot be
// written, one when what is in the file's place cannot be read. Each fault meets each command.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "dos/dos_fs.h"
#include "ini/ini_disk.h"
#include "ini/ini_test_hooks.h"
#include "recording/record_fixture.h"
#include "recording/vorendale_line.h"
#include "resources/ids.h"

namespace tw {
namespace {

using testing::Score;

class FaultsByCommandTest;

struct FaultCommand {
  const char* name;
  Mode mode;
  const char* target;  // the file the command writes, inside the home
  // Writes the command's files and brings the window to where the teacher gives the command.
  std::function<void(FaultsByCommandTest&)> prepare;
  // Gives the command, answering its boxes.
  std::function<void(FaultsByCommandTest&)> run;
  // The boxes shown when the file cannot be written (kCause stands for the fault's cause), and when
  // its place cannot be read.
  std::vector<std::string> cannot_write, cannot_read;
  // Files besides the target that the failed command must leave as they were.
  std::vector<const char*> also_kept;
  // True when the command showed a sign of success (a text, a caption, an opened file).
  std::function<bool(FaultsByCommandTest&)> claims_success;
  // Faults that cannot touch this command, by name.
  std::vector<std::string_view> not_applying = {};
};

enum class FaultKind { kCannotWrite, kCannotRead };

// Where a message names why the file could not be written.
constexpr std::string_view kCause = "<cause>";

struct Fault {
  const char* name;
  FaultKind kind;
  const char* cause;  // the sentence that names the fault, for one that stops a write
  // Spoils the file at host; old holds its bytes, which a fault may change (a folder has none).
  void (*inject)(const std::string& host, std::string& old);
};

const Fault kFaults[] = {
    {"read-only file", FaultKind::kCannotWrite, "The file is read-only.",
     [](const std::string& host, std::string&) { chmod(host.c_str(), 0444); }},
    {"disk full", FaultKind::kCannotWrite, "The disk is full.",
     [](const std::string& host, std::string&) {
       ini::FailNextWriteForTests(ini::WriteStep::kWrite, ENOSPC, host);
     }},
    {"disk write-protected", FaultKind::kCannotWrite, "The disk is write-protected.",
     [](const std::string& host, std::string&) {
       ini::FailNextWriteForTests(ini::WriteStep::kCreate, EROFS, host);
     }},
    {"file at the size bound", FaultKind::kCannotWrite,
     "The file would grow past 16 MiB, the largest I can write.",
     [](const std::string& host, std::string& old) {
       // Sparse: the old bytes, then zeros up to a few bytes short of the bound.
       ASSERT_EQ(truncate(host.c_str(), ini::kMaxIniFileBytes - 4), 0);
       old.resize(static_cast<std::size_t>(ini::kMaxIniFileBytes - 4), '\0');
     }},
    {"file unreadable", FaultKind::kCannotRead, "You may not read it.",
     [](const std::string& host, std::string&) { ini::MakeUnreadableForTests(host); }},
    {"file over the size bound", FaultKind::kCannotRead,
     "It is larger than 16 MiB, the largest file I can read.",
     [](const std::string& host, std::string& old) {
       // Sparse: the old bytes, then zeros up to one byte past the bound.
       ASSERT_EQ(truncate(host.c_str(), ini::kMaxIniFileBytes + 1), 0);
       old.resize(static_cast<std::size_t>(ini::kMaxIniFileBytes + 1), '\0');
     }},
    {"folder in the file's place", FaultKind::kCannotRead,
     "Something that is not a plain file has its name.",
     [](const std::string& host, std::string& old) {
       std::filesystem::remove(host);
       std::filesystem::create_directory(host);
       old.clear();
     }},
};

class FaultsByCommandTest : public testing::RecordTest {
 public:
  using RecordTest::Box;
  using RecordTest::Command;
  using RecordTest::desktop_;
  using RecordTest::Label;
  using RecordTest::Type;
  using RecordTest::WriteHome;

  void ClickStudentNamed(std::string_view name) { ClickStudent(name); }
  void Answer(std::vector<int> answers) { desktop_.answers.assign(answers.begin(), answers.end()); }

  // A fresh home for each case.
  void Restart(Mode mode) {
    RecordTest::TearDown();
    std::filesystem::remove_all(temp_.File("home"));
    RecordTest::SetUp();
    StartIn(mode);
  }

 protected:
  void TearDown() override {
    ini::FailNextWriteForTests(ini::WriteStep::kNone, 0);
    ini::MakeUnreadableForTests("");
    RecordTest::TearDown();
  }

  // The bytes of a file of the home, or "folder" for a folder.
  std::string Contents(const std::string& name) {
    const std::string host = temp_.File("home/" + name);
    if (std::filesystem::is_directory(host)) {
      return std::filesystem::is_empty(host) ? "empty folder" : "folder with files";
    }
    return ReadHome(name);
  }

  // The temporary files left in the folder of a file of the home.
  std::vector<std::string> TempFilesBeside(const std::string& name) {
    std::vector<std::string> temps;
    const auto folder = std::filesystem::path(temp_.File("home/" + name)).parent_path();
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
      const std::string file = entry.path().filename().string();
      if (file.ends_with(".tmp")) temps.push_back(file);
    }
    return temps;
  }

  void Check(const FaultCommand& command, const Fault& fault) {
    SCOPED_TRACE(std::string(command.name) + ", " + fault.name);
    Restart(command.mode);
    command.prepare(*this);
    const std::string host = dos::ToHostFile(std::string("C:\\") + command.target);
    std::string old = ReadHome(command.target);
    std::vector<std::string> kept;
    for (const char* file : command.also_kept) kept.push_back(Contents(file));
    fault.inject(host, old);
    desktop_.boxes.clear();
    // Behind each box the window says nothing of a success either.
    bool claimed_behind_a_box = false;
    desktop_.on_box = [&] { claimed_behind_a_box |= command.claims_success(*this); };

    command.run(*this);
    desktop_.on_box = nullptr;
    EXPECT_FALSE(claimed_behind_a_box) << "a box stood over a sign of success";
    ini::MakeUnreadableForTests("");
    chmod(host.c_str(), 0644);

    std::vector<std::string> expected =
        fault.kind == FaultKind::kCannotWrite ? command.cannot_write : command.cannot_read;
    for (std::string& text : expected) {
      if (const std::size_t at = text.find(kCause); at != std::string::npos)
        text.replace(at, kCause.size(), fault.cause);
    }
    EXPECT_EQ(TakeBoxTexts(), expected);
    if (std::filesystem::is_directory(host)) {
      EXPECT_EQ(Contents(command.target), "empty folder");
    } else {
      const std::string now = ReadHome(command.target);
      EXPECT_TRUE(now == old) << "the old file changed: " << now.size() << " bytes, was "
                              << old.size();
    }
    for (std::size_t i = 0; i < kept.size(); ++i) {
      EXPECT_EQ(Contents(command.also_kept[i]), kept[i]) << command.also_kept[i];
    }
    EXPECT_EQ(TempFilesBeside(command.target), std::vector<std::string>{});
    EXPECT_FALSE(command.claims_success(*this));
  }
};

// Captions that count what was recorded, or a box that says it was.
bool RecordClaimsSuccess(FaultsByCommandTest& t) {
  const std::string students = t.Label(kStudentsCaption), exercises = t.Label(kExercisesCaption);
  return students.find("recorded") != std::string::npos ||
         exercises.find("recorded") != std::string::npos;
}

const std::string kVdDisk = "[Sets]\r\nEx 1=1\r\n[Names]\r\nSmith, Ann=" + Score(70) + "\r\n";
const std::string kSco = "[Sets]\r\nEx 1=1\r\n[Names]\r\nSmith, Ann=" + Score(40) +
                         "\r\nLee, Cy=" + Score(55) + "\r\n";
const std::string kNotSavedSco =
    "I couldn't save the scores in C:\\class.sco. <cause>";
const std::string kNotReadSco =
    "I couldn't read the data file C:\\class.sco, so I didn't save the scores in it. <cause>";
const std::string kNotRecorded = "I didn't record the scores of this disk. \n\r\n\r";

const std::string kOldDataFile = "1\r\n2\r\n3\r\n4\r\n5\r\n6\r\n7\r\n8\r\n9\r\nann lee\r\n12\r\n";
const std::string kConvertQuestion =
    "File CLASS1.TH uses an old format and must be converted to an .QFO file if you want to use "
    "it.\n\r\n\rDo you want to convert it?";
const std::string kNotConverted =
    "I couldn't write the file C:\\CLASS1.QFO, so I didn't convert CLASS1.TH.";

const FaultCommand kCommands[] = {
    {"Record, Vorendale", Mode::kVorendale, "class.sco",
     [](FaultsByCommandTest& t) {
       t.WriteHome("class.sco", kSco);
       t.WriteHome("DISK/vd.vd", kVdDisk);
     },
     [](FaultsByCommandTest& t) {
       t.Answer({win::IDOK});
       t.Command(kRecordCommand);
     },
     {kNotSavedSco},
     {kNotReadSco},
     {"DISK/vd.vd"},
     RecordClaimsSuccess,
     // The score changes in place: the file keeps its size.
     {"file at the size bound"}},
    {"Record, Quillfen", Mode::kQuillfen, "class.qfo",
     [](FaultsByCommandTest& t) {
       t.WriteHome("class.qfo", "[Misc]\r\nNumber of sets=0\r\n");
       t.WriteHome("DISK/score.qf", MakeQuillfenLine("Smith Ann", "AEM", '3', false) + "\r\n");
     },
     [](FaultsByCommandTest& t) {
       t.Answer({win::IDOK});
       t.Command(kRecordCommand);
     },
     {"I couldn't save the scores in C:\\class.qfo. <cause>"},
     {"I couldn't read the data file C:\\class.qfo, so I didn't save the scores in it. <cause>"},
     {"DISK/score.qf"},
     RecordClaimsSuccess},
    {"Record, the fold of score.vd into vd.vd", Mode::kVorendale, "DISK/vd.vd",
     [](FaultsByCommandTest& t) {
       t.WriteHome("class.sco", kSco);
       t.WriteHome("DISK/vd.vd", "[Misc]\r\nSKey=QZ7kw#pL\r\n" + kVdDisk);
       t.WriteHome("DISK/score.vd", MakeVorendaleLine("Ann", "Smith", "Ex 2", 90, false) + "\r\n");
     },
     [](FaultsByCommandTest& t) {
       t.Answer({win::IDOK, win::IDOK});
       t.Command(kRecordCommand);
     },
     {"I couldn't write the new scores of C:\\DISK\\score.vd into C:\\DISK\\vd.vd. Is the disk "
      "write-protected or full?",
      kNotRecorded},
     {"I can't read C:\\DISK\\vd.vd, so the new scores of C:\\DISK\\score.vd are not taken in.",
      kNotRecorded},
     {"class.sco", "DISK/score.vd"},
     RecordClaimsSuccess},
    {"Delete", Mode::kVorendale, "class.sco",
     [](FaultsByCommandTest& t) {
       t.WriteHome("class.sco", kSco);
       t.Command(kDataFileRadio);
       t.ClickStudentNamed("Smith, Ann");
     },
     [](FaultsByCommandTest& t) {
       t.Answer({win::IDYES, win::IDOK});
       t.Command(kDeleteStudentCommand);
     },
     {"Do you want to erase the scores of Smith, Ann from the score data file C:\\CLASS.SCO?",
      "I couldn't erase the scores of Smith, Ann from C:\\CLASS.SCO. <cause>"},
     {"Do you want to erase the scores of Smith, Ann from the score data file C:\\CLASS.SCO?",
      "I couldn't read the data file C:\\CLASS.SCO, so I didn't erase the scores of Smith, Ann. "
      "<cause>"},
     {},
     [](FaultsByCommandTest&) { return false; },
     // Erasing makes the file smaller.
     {"file at the size bound"}},
    {"Report", Mode::kVorendale, "untitled.txt",
     [](FaultsByCommandTest& t) {
       t.WriteHome("class.sco", kSco);
       t.WriteHome("untitled.txt", "last week's report\r\n");
       t.Command(kDataFileRadio);
     },
     [](FaultsByCommandTest& t) {
       t.Answer({win::IDOK});
       t.Command(kPrintCommand);
     },
     {"I couldn't write the report C:\\untitled.txt. <cause>"},
     {"I couldn't write the report C:\\untitled.txt. <cause>"},
     {"class.sco"},
     [](FaultsByCommandTest& t) { return !t.desktop_.text_files.empty(); },
     // The old report is replaced whatever it holds: it is never read.
     {"file unreadable", "file over the size bound", "file at the size bound"}},
    {"Convert an old data file", Mode::kVorendale, "CLASS1.QFO",
     [](FaultsByCommandTest& t) {
       t.WriteHome("CLASS1.TH", kOldDataFile);
       t.Type(kDataFileBox, "class1.th");
     },
     [](FaultsByCommandTest& t) {
       t.Answer({win::IDYES, win::IDOK, win::IDOK});
       t.Command(kDataFileRadio);
     },
     {kConvertQuestion, kNotConverted, testing::kTypeAFilename},
     {kConvertQuestion, kNotConverted, testing::kTypeAFilename},
     {"CLASS1.TH"},
     // The box would take the new file's name, and the mode would follow it.
     [](FaultsByCommandTest& t) {
       return t.Box(kDataFileBox).text() != "class1.th" || State().mode == Mode::kQuillfen;
     },
     // These spoil a file that is there, and the conversion never writes into one: it takes the
     // next numbered name.
     {"read-only file", "file unreadable", "file over the size bound", "file at the size bound"}},
};

TEST_F(FaultsByCommandTest, EveryFaultIsToldAndLeavesTheOldFileWithoutASuccessText) {
  for (const FaultCommand& command : kCommands) {
    for (const Fault& fault : kFaults) {
      const auto& skip = command.not_applying;
      if (std::ranges::find(skip, fault.name) != skip.end()) continue;
      Check(command, fault);
    }
  }
}

}  // namespace
}  // namespace tw
