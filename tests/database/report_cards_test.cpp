/*
 * Tests the report cards, one for each student, from the content up to the printed page. The first
 * test hands a table built in memory to MakeReportCards, the next two go through the menu command
 * and look at what reached the desktop, and the last runs the program and reads its PDF back as
 * text. In each case a faked score has to stay visible as such.
 */
#include <gtest/gtest.h>

#include <sstream>

#include "database/report_card_content.h"
#include "database/report_cards_command.h"
#include "database/score_string.h"
#include "recording/record_fixture.h"
#include "support/run_shell.h"
#include "support/temp_dir.h"

namespace tw {
namespace {

using testing::RunShell;
using testing::Score;

TEST(ReportCardsTest, ACardAStudentWithTheClassMeanBesideEachScore) {
  ClassTable table;
  table.mode = Mode::kVorendale;
  table.exercises = {"Add", "Sub"};
  table.rows = {
      {"Lee, Bo", {70, kNotDoneScore}}, {"Smith, Ann", {90, kFakedScore}}, {"Zo, Al", {80, 40}}};
  // The means leave out faked scores and work not done. Add gives (70 + 90 + 80) / 3 = 80, while
  // Sub has only Al's 40 to count.
  const ClassStatistics statistics =
      ComputeClassStatistics(table.mode, 85, table.exercises, table.rows);
  const win::LocalTime day{2027, 1, 3, 9, 0, 0, 0};
  // An empty last argument makes a card for every row, in the table's order; a student's name, as
  // further down, makes that card alone.
  const win::ReportCards cards = MakeReportCards(table, statistics, "Class HIST.SCO", day, "");
  EXPECT_EQ(cards.title, "Vorendale Scores  -  3 January 2027");
  EXPECT_EQ(cards.expected_label, "Expected 85%");
  ASSERT_EQ(cards.cards.size(), 3u);
  const win::ReportCard& bo = cards.cards[0];
  EXPECT_EQ(bo.student, "Lee, Bo");
  ASSERT_EQ(bo.lines.size(), 2u);
  EXPECT_EQ(bo.lines[0].score, "70%");
  EXPECT_EQ(bo.lines[0].class_mean, "80");
  EXPECT_TRUE(bo.lines[0].drawn);
  EXPECT_EQ(bo.lines[1].score, "not done");
  EXPECT_EQ(bo.lines[1].class_mean, "40") << "the faked score and work not done count for none";
  EXPECT_FALSE(bo.lines[1].drawn);
  const win::ReportCard& ann = cards.cards[1];
  EXPECT_EQ(ann.lines[1].score, "score faked");
  EXPECT_TRUE(ann.lines[1].faked);
  EXPECT_FALSE(ann.lines[1].drawn);
  // The card's summary must be the same text as the last cell of the student's row in the class
  // table, so the two printouts can't disagree.
  EXPECT_EQ(bo.summary, ClassTableCells(table, table.rows[0]).back());

  const win::ReportCards one = MakeReportCards(table, statistics, "Class HIST.SCO", day, "Zo, Al");
  ASSERT_EQ(one.cards.size(), 1u);
  EXPECT_EQ(one.cards[0].student, "Zo, Al");
}

// Cyr's "1" marks Ex 1 as faked, with 75 on Ex 2 behind it. Lee has one character only, so Ex 2 is
// not done. Cyr comes last here but first among the cards.
const std::string kClass = "[Sets]\r\nEx 1=1\r\nEx 2=2\r\n[Names]\r\nSmith, Ann=" + Score(85) +
                           Score(90) + "\r\nLee, Bo=" + Score(60) + "\r\nCyr, Al=1" + Score(75) +
                           "\r\n";

class ReportCardsCommandTest : public testing::RecordTest {};

TEST_F(ReportCardsCommandTest, TheMenuShowsTheListedStudentsOrOnlyTheOneShown) {
  StartIn(Mode::kVorendale);
  WriteHome("class.sco", kClass);
  Command(kDataFileRadio);
  Command(kReportCardsCommand);
  ASSERT_EQ(desktop_.printed_cards.size(), 1u);
  // This reference is used only before the next print command, as adding another set of cards may
  // move the ones already held.
  const win::ReportCards& all = desktop_.printed_cards.back();
  ASSERT_EQ(all.cards.size(), 3u);
  EXPECT_EQ(all.cards[0].student, "Cyr, Al");
  EXPECT_EQ(all.cards[0].lines[0].score, "score faked");
  EXPECT_EQ(all.class_name, "Class class.sco");

  // No file is read again between the two commands: the selection alone cuts each card from two
  // lines to one.
  SelectExercises({"Ex 2"});
  Command(kReportCardsCommand);
  EXPECT_EQ(desktop_.printed_cards.back().cards[0].lines.size(), 1u) << "the selection applies";
}

TEST_F(ReportCardsCommandTest, EmptyListsSayThereIsNothing) {
  StartIn(Mode::kVorendale);
  desktop_.answers.push_back(win::IDOK);
  Command(kReportCardsCommand);
  EXPECT_TRUE(desktop_.printed_cards.empty());
  ASSERT_FALSE(desktop_.boxes.empty());
  EXPECT_EQ(desktop_.boxes.back().text, kNoReportCardsMessage);
}

TEST(ReportCardsCommandLineTest, OnePdfPageAStudentWithTheirNameOnIt) {
  if (!TALLWICK_BIN_HAS_QT) GTEST_SKIP() << "a build without the Qt front end makes no PDF";
  if (RunShell("command -v pdftotext >/dev/null 2>&1") != 0) GTEST_SKIP() << "no pdftotext";
  const testing::TempDir dir;
  dir.Write("home/TALLWICK.INI", "");
  dir.Write("hist.sco", kClass);
  ASSERT_EQ(RunShell(std::string("\"") + TALLWICK_BIN + "\" --home \"" + dir.File("home") +
                     "\" --report-cards \"" + dir.File("cards.pdf") + "\" \"" +
                     dir.File("hist.sco") + "\""),
            0);
  ASSERT_EQ(
      RunShell("pdftotext \"" + dir.File("cards.pdf") + "\" \"" + dir.File("cards.txt") + "\""), 0);
  std::vector<std::string> pages;
  std::stringstream text(dir.Read("cards.txt"));
  // A form feed ends each page in pdftotext's output, so it serves as the separator. Pieces with
  // nothing but spaces and line ends are not counted as pages.
  for (std::string page; std::getline(text, page, '\f');)
    if (page.find_first_not_of(" \n") != std::string::npos) pages.push_back(page);
  const char* const kStudents[] = {"Cyr, Al", "Lee, Bo", "Smith, Ann"};
  // This must stop the test on any other count, since the loops index kStudents by page number.
  ASSERT_EQ(pages.size(), 3u);
  for (std::size_t i = 0; i < pages.size(); ++i) {
    // Every name is looked for on every page, nine checks in all: it must be on its own page and
    // on no other.
    for (std::size_t j = 0; j < pages.size(); ++j)
      EXPECT_EQ(pages[i].find(kStudents[j]) != std::string::npos, i == j)
          << kStudents[j] << " on page " << i + 1 << ":\n"
          << pages[i];
    EXPECT_NE(pages[i].find("Teacher's comment:"), std::string::npos);
  }
  EXPECT_NE(pages[0].find("score faked"), std::string::npos);
}

}  // namespace
}  // namespace tw
