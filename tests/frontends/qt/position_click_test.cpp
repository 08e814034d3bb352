// Every control of the main window answers a click at its place on the window: the click goes
// through the window's own hit test, as a person's does, so a widget lying over another (a frame,
// a label) shows here as the wrong control or none.
#include <QComboBox>
#include <QListWidget>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QTest>
#include <QWindow>
#include <algorithm>
#include <string>

#include "frontends/qt/main_window_view.h"
#include "frontends/qt/position_clicks.h"
#include "frontends/qt/qt_window_fixture.h"
#include "frontends/qt/template_page.h"
#include "resources/ids.h"
#include "resources/templates.h"

namespace tw::testing {
namespace {

// A class long enough that both lists have entries at their middles.
std::string LongClassFile() {
  std::string names = "[Names]\r\n", sets = "[Sets]\r\n";
  for (int i = 1; i <= 14; ++i) {
    names += "Student " + std::to_string(i) + "=" +
             std::string(14, static_cast<char>(50 + 60 + i)) + "\r\n";
    sets += "Lesson " + std::to_string(i) + "=" + std::to_string(i) + "\r\n";
  }
  return names + sets + "[Misc]\r\nNumber of sets=14\r\n";
}

enum class Answer { kNothing, kClicked, kSelChange, kFocus };

struct Case {
  int id;
  Answer answer;
};

// The template's controls with an id, and what a click at the middle of each brings the window
// procedure. A combo box's click goes into its edit field: it takes the focus, which the window
// model follows (and which the box it leaves tells as CBN_KILLFOCUS). Labels let the click through
// to the window, which nothing there answers.
constexpr Case kCases[] = {
    {kRecordCommand, Answer::kClicked},
    {kBrowseCommand, Answer::kClicked},
    {kAutorecordCheck, Answer::kClicked},
    {kPrintCommand, Answer::kClicked},
    {kStudentDiskRadio, Answer::kClicked},
    {kDataFileRadio, Answer::kClicked},
    {kAllExercisesRadio, Answer::kClicked},
    {kSelectedExercisesRadio, Answer::kClicked},
    {kEveryStudentRadio, Answer::kClicked},
    {kOneStudentRadio, Answer::kClicked},
    {kStudentsList, Answer::kSelChange},
    {kExercisesList, Answer::kSelChange},
    {kDataFileBox, Answer::kFocus},
    {kStudentDiskBox, Answer::kFocus},
    {kStudentsCaption, Answer::kNothing},
    {kExercisesCaption, Answer::kNothing},
    {kStudentDiskViewingLabel, Answer::kNothing},
    {kDataFileViewingLabel, Answer::kNothing},
};

class QtPositionClicks : public QtWindowTest {
 protected:
  void ClickAt(QPoint at) {
    QTest::mouseClick(MainView()->windowHandle(), Qt::LeftButton, {}, at);
    Settle();
  }
  // The control whose widget the window finds at the point; 0 for none.
  int ControlAt(QPoint at) const {
    const qt::ControlView* view = qt::ViewOfWidget(MainView()->childAt(at));
    return view != nullptr ? view->id() : 0;
  }
};

TEST_F(QtPositionClicks, EveryControlAnswersAClickAtItsPlaceOnTheWindow) {
  WriteHome("class.sco", LongClassFile());
  WriteSettings("Quillfen=0\r\nData file=class\r\n");
  ASSERT_TRUE(Start());
  auto* view = dynamic_cast<qt::MainWindowView*>(MainView());
  ASSERT_NE(view, nullptr);
  ASSERT_GE(Widget<QListWidget>(kStudentsList)->count(), 14);
  ASSERT_GE(Widget<QListWidget>(kExercisesList)->count(), 14);
  CommandSpy spy(main_);
  for (const res::ControlTemplate& t : res::kMainDialog.controls) {
    if (t.id < 0) continue;
    const Case* c = std::find_if(std::begin(kCases), std::end(kCases),
                                 [&](const Case& k) { return k.id == t.id; });
    ASSERT_NE(c, std::end(kCases)) << "control " << t.id << " has no row in the table";
  }
  for (const Case& c : kCases) {
    SCOPED_TRACE("control " + std::to_string(c.id));
    const res::ControlTemplate* t = nullptr;
    for (const res::ControlTemplate& entry : res::kMainDialog.controls)
      if (entry.id == c.id) t = &entry;
    ASSERT_NE(t, nullptr);
    const QPoint at = ControlCentreOnWindow(*view->page(), view->page()->units(), *t);
    EXPECT_EQ(ControlAt(at), c.answer == Answer::kNothing ? 0 : c.id);
    if (c.answer == Answer::kFocus) {  // from elsewhere, so that the click moves it
      win::SetFocus(main_, kStudentsList);
      Settle();
      spy.Take();
    }
    ClickAt(at);
    std::vector<std::pair<int, int>> own;
    for (const auto& [id, code] : spy.Take()) {
      if (id == c.id)
        own.emplace_back(id, code);
      else
        EXPECT_EQ(code, win::CBN_KILLFOCUS) << "a command of control " << id;  // a box left
    }
    switch (c.answer) {
      case Answer::kClicked:
        EXPECT_EQ(own, (std::vector<std::pair<int, int>>{{c.id, win::BN_CLICKED}}));
        break;
      case Answer::kSelChange:
        EXPECT_EQ(own, (std::vector<std::pair<int, int>>{{c.id, win::LBN_SELCHANGE}}));
        break;
      case Answer::kFocus:
        EXPECT_TRUE(own.empty());
        EXPECT_EQ(win::GetWindow(main_)->focus, c.id);
        break;
      case Answer::kNothing:
        EXPECT_TRUE(own.empty());
        break;
    }
  }
}

// The arrow of a drop-down box whose list is empty drops and takes up the empty list: the
// program hears the list close, as from a box with entries, and the student-disk box's close
// views the student disk.
TEST_F(QtPositionClicks, TheArrowOfAnEmptyDropDownTellsTheListClosed) {
  WriteHome("DISKS/ANN/vd.vd", "[Sets]\r\nLesson 1=1\r\n[Names]\r\nSmith, Ann=x\r\n");
  WriteHome("class.sco", "[Sets]\r\n[Names]\r\n");
  WriteSettings("Quillfen=0\r\nData file=class\r\nStudent disk=C:\\DISKS\\ANN\r\n");
  ASSERT_TRUE(Start());
  const auto arrow_of = [this](int id) {
    auto* box = Widget<QComboBox>(id);
    QStyleOptionComboBox option;
    option.initFrom(box);
    option.editable = true;
    const QRect arrow =
        box->style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxArrow, box);
    return box->mapTo(MainView(), arrow.center());
  };
  for (const int id : {kStudentDiskBox, kDataFileBox}) {
    SCOPED_TRACE("control " + std::to_string(id));
    Model(id).ResetContent();
    Settle();
    ASSERT_EQ(Widget<QComboBox>(id)->count(), 0);
    const QPoint at = arrow_of(id);
    ASSERT_EQ(MainView()->childAt(at), Widget<QComboBox>(id)) << "the arrow is not on the box";
    CommandSpy spy(main_);
    ClickAt(at);
    const auto commands = spy.Take();
    EXPECT_NE(std::find(commands.begin(), commands.end(), std::pair<int, int>{id, win::CBN_CLOSEUP}),
              commands.end());
  }
  // Without the spy the program acts on it: the student-disk box's close views the disk.
  Model(kStudentDiskBox).SetText("C:\\DISKS\\ANN");
  Model(kDataFileBox).SetText("class");
  ClickAt(arrow_of(kStudentDiskBox));
  EXPECT_TRUE(Model(kStudentDiskRadio).checked());
  ASSERT_EQ(Widget<QListWidget>(kStudentsList)->count(), 1);
  EXPECT_EQ(Widget<QListWidget>(kStudentsList)->item(0)->text().toStdString(), "Smith, Ann");
}

// The places where only labels and frames stand: a click there reaches no control.
TEST_F(QtPositionClicks, LabelsAndFramesLetClicksThrough) {
  ASSERT_TRUE(Start());
  auto* view = dynamic_cast<qt::MainWindowView*>(MainView());
  CommandSpy spy(main_);
  int unnamed = 0;
  for (const res::ControlTemplate& t : res::kMainDialog.controls) {
    if (t.id >= 0) continue;
    ++unnamed;
    const QPoint at = ControlCentreOnWindow(*view->page(), view->page()->units(), t);
    EXPECT_EQ(ControlAt(at), 0) << "the unnamed control at " << t.x << "," << t.y;
    ClickAt(at);
    EXPECT_TRUE(spy.Take().empty()) << "the unnamed control at " << t.x << "," << t.y;
  }
  EXPECT_EQ(unnamed, 4);  // "View", "from", the rule and the box around Record
}

}  // namespace
}  // namespace tw::testing
