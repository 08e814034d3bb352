/*
 * Takes gradebooks as strings in memory through the whole path: parsing into a document, finding
 * the name columns by the heading, filling in the scores of a class table and writing the bytes
 * back. The document holds its cells as UTF-8 but remembers encoding, separator, quoting and line
 * ends, so that whatever is not filled in returns unchanged. Parsing and column finding report
 * failure by an empty result and an error text. Filling also hands back a result that names the
 * students and lines it passed over, and the summary turns that into sentences.
 */
#include <gtest/gtest.h>

#include "database/gradebook_document.h"
#include "database/gradebook_file.h"
#include "database/gradebook_fill.h"
#include "database/gradebook_layout.h"
#include "database/score_string.h"

namespace tw {
namespace {

// Files as other programs write them come back byte for byte when nothing is filled in.
TEST(GradebookDocument, WritesBackEveryFileAsItWasRead) {
  // Writing cannot simply quote afresh where a field needs it: "5" in the third file keeps quotes
  // it could do without, and the last file has a blank between a closing quote and the comma. A
  // blank line and a line of empty cells must stay different too.
  const char* const kFiles[] = {
      "Name,Quiz\r\nAnn,5\r\n",
      "Name,Quiz\nAnn,5",                       // LF, no end on the last line
      "Name;Quiz\r\n\"Smith; Ann\";\"5\"\r\n",  // semicolons, quoted fields
      "\"Name\"\t\"Note\"\r\n\"Ann\"\t\"said \"\"hi\"\"\r\nthen\"\r\n",  // tabs, quotes, a break
      "\xEF\xBB\xBFName,Quiz\r\nZo\xC3\xAB,5\r\n",                       // UTF-8 with its mark
      "Name,Quiz\r\nZo\xEB,5\r\n\r\n",     // Windows-1252, a blank line
      "Name,Quiz\r\n\"Ann\" ,5\r\n,\r\n",  // text after a closing quote
  };
  for (const std::string file : kFiles) {
    std::string error;
    const auto document = ParseGradebookDocument(file, error);
    ASSERT_TRUE(document) << file << ": " << error;
    EXPECT_EQ(WriteGradebookDocument(*document), file);
  }
  // The length is given because the text is full of zero bytes, at which a plain C string would
  // end: 2 bytes of mark and 7 characters of 2 bytes make 16. The last character, EB 00, becomes
  // C3 AB in the document and turns back into EB 00 on writing.
  const std::string utf16 = std::string("\xFF\xFEN\0a\0m\0e\0\r\0\n\0\xEB\0", 16);
  std::string error;
  const auto document = ParseGradebookDocument(utf16, error);
  ASSERT_TRUE(document);
  EXPECT_EQ(document->lines[1].values[0], "\xC3\xAB");
  EXPECT_EQ(WriteGradebookDocument(*document), utf16);
}

TEST(GradebookDocument, ReadsSeparatorsQuotesAndEncodings) {
  std::string error;
  // The semicolon inside the quotes belongs to the cell, so the heading has three cells and not
  // four. The byte EB before ";" cannot be UTF-8, which makes the file Windows-1252.
  auto document = ParseGradebookDocument("a;\"b;c\";d\r\nZo\xEB;2;3\r\n", error);
  ASSERT_TRUE(document);
  EXPECT_EQ(document->separator, ';');
  EXPECT_EQ(document->encoding, TextEncoding::kWindows1252);
  EXPECT_EQ(document->lines[0].values, (std::vector<std::string>{"a", "b;c", "d"}));
  EXPECT_EQ(document->lines[1].values[0], "Zo\xC3\xAB");
  // The line is counted from 1 with the heading included, and it is the line where the open quote
  // stands.
  EXPECT_FALSE(ParseGradebookDocument("Name\r\n\"Ann\r\n", error));
  EXPECT_EQ(error, "a quoted field of line 2 never ends");
  // The length 5 keeps the zero byte in the text; without it the string would end after "Na". With
  // no UTF-16 mark before it, such a byte makes the file unreadable.
  EXPECT_FALSE(ParseGradebookDocument(std::string("Na\0me", 5), error));
}

TEST(GradebookLayoutTest, RecognisesEachSystemByItsHeading) {
  struct Case {
    const char* heading;
    GradebookLayout layout;
    // Column numbers count from 0, so 0 is a real column and {} means that there is none. A
    // gradebook has either one column for the whole name or a pair for first and last name.
    std::optional<std::size_t> name, first, last;
  };
  const Case kCases[] = {
      {"First name,Surname,ID number,Institution,Department,Email address,Quiz 1 (Real)",
       GradebookLayout::kMoodle,
       {},
       0,
       1},
      {"Student,ID,SIS User ID,SIS Login ID,Section,Quiz (1234)",
       GradebookLayout::kCanvas,
       0,
       {},
       {}},
      {"Last Name,First Name,Email Address,Quiz", GradebookLayout::kGoogleClassroom, {}, 1, 0},
      {"Pupil , Mark", GradebookLayout::kPlain, 0, {}, {}},
      {"Id,Given name,Family name", GradebookLayout::kPlain, {}, 1, 2},
  };
  for (const Case& c : kCases) {
    std::string error;
    const auto document = ParseGradebookDocument(std::string(c.heading) + "\r\n", error);
    const auto columns = FindGradebookColumns(*document, error);
    ASSERT_TRUE(columns) << c.heading;
    EXPECT_EQ(columns->layout, c.layout) << c.heading;
    EXPECT_EQ(columns->name, c.name) << c.heading;
    EXPECT_EQ(columns->first_name, c.first) << c.heading;
    EXPECT_EQ(columns->last_name, c.last) << c.heading;
  }
  std::string error;
  // A heading without any column for names gives no layout at all, not even the plain one.
  const auto document = ParseGradebookDocument("Id,Mark\r\n", error);
  EXPECT_FALSE(FindGradebookColumns(*document, error));
}

TEST(GradebookLayoutTest, ComparesNamesWithoutCaseOrExtraBlanks) {
  EXPECT_EQ(ComparableText("  SMITH ,  Ann\t "), "smith, ann");
  // Capitals beyond ASCII are made small as well: C3 89 becomes C3 A9, a step of hex 20 in the
  // second byte. The same step would turn the multiplication sign, C3 97, into the division sign,
  // C3 B7, so that one is left out.
  EXPECT_EQ(ComparableText("\xC3\x89LODIE  M\xC3\x9CLLER"), "\xC3\xA9lodie m\xC3\xBCller");
  EXPECT_EQ(ComparableText("\xC3\x97"), "\xC3\x97");  // the multiplication sign has no small form
}

// The scores of a row stand in the order of the exercises. The rows cover a score not done, a
// faked one, a name with a Windows-1252 byte and a student whom none of the gradebooks below
// lists.
ClassTable VorendaleClass() {
  ClassTable table;
  table.mode = Mode::kVorendale;
  table.exercises = {"Add", "Sub"};
  table.rows = {{"Lee, Bo", {70, kNotDoneScore}},
                {"Smith, Ann", {85, kFakedScore}},
                {"Zo\xEB, Al", {kNotDoneScore, 40}},
                {"Gone, Kid", {10, 10}}};
  return table;
}

std::string Fill(const ClassTable& table, const std::string& file, GradebookFillResult& result) {
  std::string error;
  auto document = ParseGradebookDocument(file, error);
  EXPECT_TRUE(document) << error;
  EXPECT_TRUE(FillGradebook(table, *document, result, error)) << error;
  return WriteGradebookDocument(*document);
}

// Sub has a column already and is filled in place; Add has none and goes to the end, quoted like
// the rest of the file. Only a real score replaces a cell: Al's 3 becomes 40, while Ann's 12 stays
// because her Sub is faked, and Bo's stays empty because he has not done it.
TEST(GradebookFillTest, MoodleLinesFilledByFirstAndLastNameAndTheRestKept) {
  GradebookFillResult result;
  EXPECT_EQ(Fill(VorendaleClass(),
                 "\xEF\xBB\xBF\"First name\",\"Surname\",\"Email address\",\"Sub\"\n"
                 "\"ann\",\"  SMITH \",\"a@school\",\"12\"\n"
                 "\"Bo\",\"Lee\",\"b@school\",\"\"\n"
                 "\"Al\",\"Zo\xC3\xAB\",\"z@school\",\"3\"\n"
                 "\"New\",\"Pupil\",\"n@school\",\"\"\n",
                 result),
            "\xEF\xBB\xBF\"First name\",\"Surname\",\"Email address\",\"Sub\",\"Add\"\n"
            "\"ann\",\"  SMITH \",\"a@school\",\"12\",\"85\"\n"
            "\"Bo\",\"Lee\",\"b@school\",\"\",\"70\"\n"
            "\"Al\",\"Zo\xC3\xAB\",\"z@school\",\"40\",\"\"\n"
            "\"New\",\"Pupil\",\"n@school\",\"\",\"\"\n");
  EXPECT_EQ(result.layout, GradebookLayout::kMoodle);
  EXPECT_EQ(result.filled, 3);
  EXPECT_EQ(result.students_without_line, std::vector<std::string>{"Gone, Kid"});
  EXPECT_EQ(result.lines_without_student, std::vector<std::string>{"New Pupil"});
  EXPECT_EQ(result.faked, std::vector<std::string>{"Smith, Ann (Sub)"});
}

// The line of maximum points gets 100 in the added columns only, keeps its 10 for the quiz and is
// not reported as a line without a student.
TEST(GradebookFillTest, CanvasPointsPossibleRowGetsTheNewColumnsMaximum) {
  GradebookFillResult result;
  EXPECT_EQ(Fill(VorendaleClass(),
                 "Student,ID,SIS User ID,SIS Login ID,Section,Quiz (12)\r\n"
                 "    Points Possible,,,,,10\r\n"
                 "\"Smith, Ann\",1,s1,ann,7B,9\r\n"
                 "\"Student, Test\",2,,,7B,\r\n",
                 result),
            "Student,ID,SIS User ID,SIS Login ID,Section,Quiz (12),Add,Sub\r\n"
            "    Points Possible,,,,,10,100,100\r\n"
            "\"Smith, Ann\",1,s1,ann,7B,9,85,\r\n"
            "\"Student, Test\",2,,,7B,,,\r\n");
  EXPECT_EQ(result.layout, GradebookLayout::kCanvas);
  EXPECT_EQ(result.lines_without_student, std::vector<std::string>{"Student, Test"});
}

TEST(GradebookFillTest, GoogleClassroomAndPlainFilesMatchEitherNameOrder) {
  GradebookFillResult result;
  // The line without a name still gets two empty cells, so that every line keeps the five columns
  // of the heading.
  EXPECT_EQ(
      Fill(VorendaleClass(), "Last Name,First Name,Email Address\r\nLee,Bo,b@s\r\n,,\r\n", result),
      "Last Name,First Name,Email Address,Add,Sub\r\nLee,Bo,b@s,70,\r\n,,,,\r\n");
  EXPECT_EQ(result.layout, GradebookLayout::kGoogleClassroom);

  GradebookFillResult plain;
  // The old marks 1 and 2 under Add give way to 70 and 85, and the new column takes over the
  // file's semicolon and LF.
  EXPECT_EQ(Fill(VorendaleClass(), "Name;Add\nBo Lee;1\nANN  SMITH;2\n", plain),
            "Name;Add;Sub\nBo Lee;70;\nANN  SMITH;85;\n");
  EXPECT_EQ(plain.layout, GradebookLayout::kPlain);
  EXPECT_EQ(plain.filled, 2);
}

// Both spellings mean the same student, so neither line gets a score, and the name is reported
// once.
TEST(GradebookFillTest, NoGuessingWhenTwoLinesNameOneStudent) {
  GradebookFillResult result;
  EXPECT_EQ(Fill(VorendaleClass(), "Name\r\nBo Lee\r\n\"Lee, Bo\"\r\n", result),
            "Name,Add,Sub\r\nBo Lee,,\r\n\"Lee, Bo\",,\r\n");
  EXPECT_EQ(result.filled, 0);
  EXPECT_EQ(result.named_twice, std::vector<std::string>{"Lee, Bo"});
}

// The first name begins with "=" and gets an apostrophe, then quotes because it contains some
// itself. "-5" is a number and stays bare.
TEST(GradebookFillTest, ANewColumnNamedLikeAFormulaIsWrittenAsText) {
  ClassTable table;
  table.mode = Mode::kVorendale;
  table.exercises = {"=HYPERLINK(\"x\")", "-5"};
  table.rows = {{"Lee, Bo", {70, 60}}};
  GradebookFillResult result;
  EXPECT_EQ(Fill(table, "Name\r\nBo Lee\r\n", result),
            "Name,\"'=HYPERLINK(\"\"x\"\")\",-5\r\nBo Lee,70,60\r\n");
}

// The name is matched across its two orders, and the file is written back with the single byte EB,
// not as UTF-8.
TEST(GradebookFillTest, QuillfenLevelsAndAWindows1252File) {
  ClassTable table;
  table.mode = Mode::kQuillfen;
  table.exercises = {"AET"};
  table.rows = {{"Zo\xEB, Al", {7}}};
  GradebookFillResult result;
  EXPECT_EQ(Fill(table, "Name\r\nAl Zo\xEB\r\n", result), "Name,AET\r\nAl Zo\xEB,7\r\n");
}

// With a limit of 3, four names become three and "1 more", while two names fit and are joined by
// "and". The lists of faked scores and of students named twice are empty and add no sentence.
TEST(GradebookSummaryTest, CountsAndCutLists) {
  GradebookFillResult result;
  result.layout = GradebookLayout::kCanvas;
  result.filled = 1;
  result.students_without_line = {"A", "B", "C", "D"};
  result.lines_without_student = {"X", "Y"};
  EXPECT_EQ(GradebookSummary(result, 3),
            "1 student filled in (a Canvas gradebook).\n\r"
            "Not in the gradebook: A, B, C and 1 more.\n\r"
            "Not in the class: X and Y.");
}

}  // namespace
}  // namespace tw
