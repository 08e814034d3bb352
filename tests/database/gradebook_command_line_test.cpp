// Filling a gradebook from a terminal, read back as a spreadsheet or a course system reads CSV.
#include <gtest/gtest.h>

#include "recording/record_fixture.h"
#include "support/run_shell.h"
#include "support/temp_dir.h"

namespace tw {
namespace {

using testing::RunShell;
using testing::Score;

// Smith, Ann has a faked Sub; Lee, Bo did Add only, with 0%; Zo\xEB, Al is in no gradebook.
const std::string kClass = "[Sets]\r\nAdd=1\r\nSub=2\r\n[Names]\r\nSmith, Ann=" + Score(85) +
                           "1\r\nLee, Bo=" + Score(0) + "\r\nZo\xEB, Al=" + Score(60) + Score(40) +
                           "\r\n";

// Each path stands in double quotes, so a temporary folder with a blank in its name still reaches
// the program as one argument. The shell creates "err" anew on every run, so a test must read the
// messages of one run before it starts the next.
int Fill(const testing::TempDir& dir, const std::string& gradebook, const std::string& out) {
  return RunShell(std::string("\"") + TALLWICK_BIN + "\" --home \"" + dir.File("home") +
                  "\" --fill-gradebook \"" + dir.File(gradebook) + "\" \"" + dir.File(out) +
                  "\" \"" + dir.File("hist.sco") + "\" 2>\"" + dir.File("err") + "\"");
}

// The rows of a CSV file as Python's csv module reads them, one line a row, cells joined by "|".
std::string RowsAsPythonReadsThem(const testing::TempDir& dir, const std::string& file,
                                  char separator) {
  // "utf-8-sig" drops a byte order mark, which would otherwise stick to the first heading. The
  // decoding also fails on bytes that are not UTF-8, and strict=True makes the reader raise on bad
  // quoting. Either way Python ends with an error and the check of its exit status fails.
  dir.Write("read.py",
            "import csv, sys\n"
            "data = open(sys.argv[1], 'rb').read()\n"
            "text = data.decode('utf-8-sig')\n"
            "for row in csv.reader(text.splitlines(), delimiter=sys.argv[2], strict=True):\n"
            "    print('|'.join(row))\n");
  // The separator needs its single quotes: a bare ";" would end the shell command before the file
  // for the rows is named.
  EXPECT_EQ(RunShell("python3 \"" + dir.File("read.py") + "\" \"" + dir.File(file) + "\" '" +
                     separator + "' >\"" + dir.File("rows") + "\""),
            0);
  return dir.Read("rows");
}

TEST(GradebookCommandLineTest, EachLayoutFilledAndReadBack) {
  if (RunShell("python3 -c 'import csv' >/dev/null 2>&1") != 0)
    GTEST_SKIP() << "no python3 to read the files back";
  // Bo's 0 must come out as "0", since a score of nought is not an empty cell. Ann's faked Sub is
  // not written: in the Classroom file her old 55 stays, while Add gets its own column with 85.
  // The Canvas heading "Add (101)" does not count as the exercise Add, so a new Add column follows
  // it, with 100 as its maximum.
  const struct {
    const char* layout;
    char separator;
    std::string gradebook;
    std::string rows;
  } kCases[] = {
      {"Moodle", ',',
       "\xEF\xBB\xBF\"First name\",\"Surname\",\"ID number\",\"Email address\",\"Quiz (Real)\"\r\n"
       "\"Ann\",\"Smith\",\"\",\"a@s.org\",\"7,50\"\r\n\"Bo\",\"LEE\",\"\",\"b@s.org\",\"-\"\r\n",
       "First name|Surname|ID number|Email address|Quiz (Real)|Add|Sub\n"
       "Ann|Smith||a@s.org|7,50|85|\nBo|LEE||b@s.org|-|0|\n"},
      {"Canvas", ',',
       "Student,ID,SIS User ID,SIS Login ID,Section,Add (101)\n"
       "    Points Possible,,,,,100\n\"Smith, Ann\",7,s7,ann,7B,\n\"Student, Test\",9,,,7B,\n",
       "Student|ID|SIS User ID|SIS Login ID|Section|Add (101)|Add|Sub\n"
       "    Points Possible|||||100|100|100\nSmith, Ann|7|s7|ann|7B||85|\n"
       "Student, Test|9|||7B|||\n"},
      {"Google Classroom", ',',
       "Last Name,First Name,Email Address,Sub\r\n,,,Points possible: 100\r\n"
       "Lee,Bo,b@s.org,\r\nSmith,Ann,a@s.org,55\r\n",
       "Last Name|First Name|Email Address|Sub|Add\n|||Points possible: 100|\n"
       "Lee|Bo|b@s.org||0\nSmith|Ann|a@s.org|55|85\n"},
      {"plain", ';', "Pupil;Note\r\n\"smith,  ann\";\"sat \"\"near\"\" door\"\r\n",
       "Pupil|Note|Add|Sub\nsmith,  ann|sat \"near\" door|85|\n"},
  };
  const testing::TempDir dir;
  dir.Write("home/TALLWICK.INI", "");
  dir.Write("hist.sco", kClass);
  for (const auto& c : kCases) {
    // The cases share in.csv and out.csv, so the exit status is asserted first: after a failed
    // run, out.csv could still hold the rows of the case before.
    dir.Write("in.csv", c.gradebook);
    ASSERT_EQ(Fill(dir, "in.csv", "out.csv"), 0) << c.layout << ": " << dir.Read("err");
    EXPECT_EQ(dir.Read("in.csv"), c.gradebook) << "the downloaded file stays as it was";
    EXPECT_EQ(RowsAsPythonReadsThem(dir, "out.csv", c.separator), c.rows) << c.layout;
    const std::string err = dir.Read("err");
    EXPECT_NE(err.find(std::string("(a ") + c.layout + " gradebook)"), std::string::npos) << err;
    EXPECT_NE(err.find("Not in the gradebook: "), std::string::npos) << err;
    // The data file holds the name with the single byte EB, while the message has it in UTF-8. The
    // full stop shows that Al closes the list.
    EXPECT_NE(err.find("Zo\xC3\xAB, Al."), std::string::npos) << err;
  }
  // "err" still holds the messages of the last case, the plain gradebook, where Ann has a line and
  // her Sub is faked.
  EXPECT_NE(dir.Read("err").find("Faked scores left empty: Smith, Ann (Sub)"), std::string::npos)
      << dir.Read("err");
}

TEST(GradebookCommandLineTest, RefusesAndWritesNothing) {
  const testing::TempDir dir;
  dir.Write("home/TALLWICK.INI", "");
  dir.Write("hist.sco", kClass);
  dir.Write("grades.csv", "Name\r\nAnn Smith\r\n");
  dir.Write("ids.csv", "Id,Mark\r\n7,1\r\n");
  // The output is compared as a file and not as typed text: the second case reaches grades.csv by
  // a detour, and HIST.SCO is refused although the data file is written in small letters.
  const struct {
    std::string gradebook, out, message;
  } kCases[] = {
      {"grades.csv", "grades.csv", "I won't write over the gradebook"},
      {"grades.csv", "./GRADES.csv/../grades.csv", "I won't write over the gradebook"},
      {"grades.csv", "HIST.SCO", "it is a data file"},
      {"missing.csv", "out.csv", "I can't read the gradebook"},
      {"ids.csv", "out.csv", "I found no column of student names"},
  };
  for (const auto& c : kCases) {
    EXPECT_EQ(Fill(dir, c.gradebook, c.out), 1) << c.gradebook;
    EXPECT_NE(dir.Read("err").find(c.message), std::string::npos) << dir.Read("err");
  }
  // The refused outputs include the gradebook and the data file themselves, so both are compared
  // whole after all the runs. The last two cases name out.csv, which must have no content either.
  EXPECT_EQ(dir.Read("grades.csv"), "Name\r\nAnn Smith\r\n");
  EXPECT_EQ(dir.Read("hist.sco"), kClass);
  EXPECT_EQ(dir.Read("out.csv"), "");
}

}  // namespace
}  // namespace tw
