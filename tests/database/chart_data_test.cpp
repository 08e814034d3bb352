#include "database/chart_data.h"

#include <gtest/gtest.h>

#include <cstdio>

#include "database/pair_packing.h"
#include "database/score_string.h"
#include "recording/record_fixture.h"

namespace tw {
namespace {

using testing::Score;

// One chart as a line a reader can compare: title, line, then each bar ("-" for no bar).
std::string Described(const win::BarChart& chart) {
  std::string text = chart.title + " | " + chart.line_name + " of " +
                     std::to_string(static_cast<int>(chart.axis_max)) + " |";
  if (!chart.empty_text.empty()) text += " " + chart.empty_text;
  for (const win::ChartBar& bar : chart.bars) {
    char value[16];
    std::snprintf(value, sizeof value, "%g", bar.value);
    text += " " + bar.label + "=" + (bar.drawn ? value : "-");
  }
  return text;
}

// Ann did Ex 1 and Ex 2; Bo faked Ex 1 (the stored mark) and did Ex 3; Cy did only Ex 2.
const std::string kVorendaleClass = "[Sets]\r\nEx 1=1\r\nEx 2=2\r\nEx 3=3\r\n[Names]\r\nAnn=" +
                                    Score(85) + Score(90) + "!\r\nBo=1!" + Score(100) +
                                    "\r\nCy=!" + Score(60) + "!\r\n";

class ChartDataTest : public testing::RecordTest {};

TEST_F(ChartDataTest, ChartsOfTheViewByModeStudentAndSelection) {
  const std::string quillfen_class =
      "[Sets]\r\nAEM=1\r\nAET=2\r\nAHM=3\r\n[Names]\r\nAnn=" +
      PackPairs("340", Mode::kQuillfen).str() +
      "\r\nBert=" + PackPairs("550", Mode::kQuillfen).str() + "\r\n";
  const struct Case {
    const char* what;
    Mode mode;
    std::string file;  // class.sco or class.qfo
    std::vector<std::string> selected;  // highlighted and chosen first
    const char* clicked;                 // the student clicked, or nullptr
    std::string student, class_average;
  } cases[] = {
      {"no student selected", Mode::kVorendale, kVorendaleClass, {}, nullptr,
       "Scores of the selected student | Expected 85% of 100 | No student is selected: click a "
       "name in the students list.",
       // Without a selection only those who did an exercise count; a faked score never does.
       "Class average of 3 students | Expected 85% of 100 | Ex 1 (1 faked left out)=85 "
       "Ex 2=75 Ex 3=100"},
      {"a student with a faked score", Mode::kVorendale, kVorendaleClass,
       {}, "Bo",
       // The one-student view lists what Bo did; the charts show every exercise of the view.
       "Scores of Bo | Expected 85% of 100 | Ex 1 (faked)=- Ex 2=0 Ex 3=100",
       "Class average of 3 students | Expected 85% of 100 | Ex 1 (1 faked left out)=85 "
       "Ex 2=75 Ex 3=100"},
      {"selected exercises", Mode::kVorendale, kVorendaleClass,
       {"Ex 2", "Ex 3"}, "Ann",
       // With a selection, a selected exercise not done counts as 0.
       "Scores of Ann | Expected 85% of 100 | Ex 2=90 Ex 3=0",
       "Class average of 3 students | Expected 85% of 100 | Ex 2=50 Ex 3=33.3333"},
      {"Quillfen levels", Mode::kQuillfen, quillfen_class,
       {}, "Ann",
       "Scores of Ann | Expected level 3 of 9 | AEM=3 AET=4 AHM=0",
       "Class average of 2 students | Expected level 3 of 9 | AEM=4 AET=4.5 AHM=0"},
      {"no exercises", Mode::kVorendale, "[Sets]\r\n[Names]\r\nAnn=" + Score(50) + "\r\n", {},
       nullptr,
       "Scores of the selected student | Expected 85% of 100 | No student is selected: click a "
       "name in the students list.",
       "Class average of 1 student | Expected 85% of 100 | No exercises are listed."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    StartIn(c.mode);
    WriteHome(c.mode == Mode::kVorendale ? "class.sco" : "class.qfo", c.file);
    Command(kDataFileRadio);
    if (!c.selected.empty()) SelectExercises(c.selected);
    if (c.clicked) ClickStudent(c.clicked);
    const win::ChartsContent charts = MakeCharts(ChartInputsOfTheView());
    EXPECT_EQ(Described(charts.student), c.student);
    EXPECT_EQ(Described(charts.class_average), c.class_average);
    EXPECT_TRUE(desktop_.boxes.empty());
  }
}

TEST_F(ChartDataTest, ReadingTheClassLeavesTheViewAsItWas) {
  // A score file's class reading moves the selection and drops the one-student form: the
  // report would then print the class for a one-student view.
  StartIn(Mode::kQuillfen);
  WriteHome("class.qfo", "[Sets]\r\nAEM=1\r\nAET=2\r\n[Names]\r\n");
  WriteScoreQf({{"Lee Ann", "AEM", '3'}, {"Lee Ann", "AET", '4'}, {"Fox Bert", "AEM", '5'}});
  Command(kStudentDiskRadio);
  ClickStudent("Fox Bert");
  const ViewState before = Views();
  const ChartInputs inputs = ChartInputsOfTheView();
  ASSERT_EQ(inputs.rows.size(), 2u);
  EXPECT_EQ(inputs.rows[static_cast<std::size_t>(inputs.student)].name, "Fox Bert");
  EXPECT_EQ(inputs.rows[static_cast<std::size_t>(inputs.student)].values,
            std::vector<std::int32_t>{5});
  EXPECT_TRUE(Views().one_student);
  EXPECT_EQ(Views().current_student.str(), before.current_student.str());
  EXPECT_EQ(Views().current_scores.str(), before.current_scores.str());
  EXPECT_EQ(Views().viewed_selected, before.viewed_selected);
}

TEST_F(ChartDataTest, TheOpenWindowFollowsEveryChangeOfTheViewOnce) {
  StartIn(Mode::kVorendale);
  WriteHome("class.sco", kVorendaleClass);
  Command(kDataFileRadio);
  Command(kChartsCommand);
  ASSERT_EQ(desktop_.charts.size(), 1u);
  EXPECT_TRUE(desktop_.charts[0].opened);

  // Nothing of the view changes: no new charts.
  Command(kFocusForwardCommand);
  EXPECT_EQ(desktop_.charts.size(), 1u);

  // A student clicked, the expected percent set: one refresh each.
  ClickStudent("Ann");
  Command(ExpectedPercentItem(90));
  ASSERT_EQ(desktop_.charts.size(), 3u);
  EXPECT_FALSE(desktop_.charts[1].opened);
  EXPECT_EQ(desktop_.charts[1].content.student.title, "Scores of Ann");
  EXPECT_EQ(desktop_.charts[2].content.student.line_value, 90);

  // "All exercises" rebuilds the lists and shows the student again inside one command.
  Command(kAllExercisesRadio);
  EXPECT_EQ(desktop_.charts.size(), 4u);

  // Closed, the window follows nothing; the menu opens it on the view as it is then.
  desktop_.charts_open = false;
  ClickStudent("Cy");
  EXPECT_EQ(desktop_.charts.size(), 4u);
  Command(kChartsCommand);
  ASSERT_EQ(desktop_.charts.size(), 5u);
  EXPECT_TRUE(desktop_.charts[4].opened);
  EXPECT_EQ(Described(desktop_.charts[4].content.student),
            "Scores of Cy | Expected 90% of 100 | Ex 1=0 Ex 2=60 Ex 3=0");
}

}  // namespace
}  // namespace tw
