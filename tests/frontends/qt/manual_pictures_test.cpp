// The manual's pictures of the real window (the countdown's first picture is made beside the
// screenshot), the countdown over the question box in its three stretches, the charts window, and
// the main window under a dark palette. Written
// only when TALLWICK_PICTURES names the folder to write them into, e.g.
//   TALLWICK_PICTURES=docs/pictures build/tests/frontends/qt/tallwick_qt_tests --gtest_filter='ManualPictures*'
// Without it the same steps run, and what the pictures show is checked.
#include <QAction>
#include <QApplication>
#include <QChart>
#include <QChartView>
#include <QLineEdit>
#include <QListWidget>
#include <QPalette>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTabWidget>
#include <QTableWidget>

#include <cstdlib>
#include <functional>
#include <cmath>
#include <filesystem>
#include <fstream>

#include <unistd.h>

#include "core/program_state.h"
#include "database/report_card_content.h"
#include "dos/dos_fs.h"
#include "frontends/qt/countdown_time_left.h"
#include "frontends/qt/main_menu.h"
#include "frontends/qt/main_window_view.h"
#include "frontends/qt/picture_fixture.h"
#include "frontends/qt/report_card_painter.h"

namespace tw::testing {
namespace {

class ManualPictures : public PictureTest {
 protected:
  void SetUp() override {
    PictureTest::SetUp();
    if (!std::filesystem::exists(TALLWICK_TUTOR_BIN)) GTEST_SKIP() << "tallwick-tutor is not built";
    WriteClassDisks();
    ASSERT_TRUE(Start());
  }
  void Save(const QImage& image, const char* name) {
    ASSERT_FALSE(image.isNull()) << name;
    const char* folder = std::getenv("TALLWICK_PICTURES");
    if (folder == nullptr) return;
    std::filesystem::create_directories(folder);
    ASSERT_TRUE(image.save(QString::fromLocal8Bit(folder) + "/" + name)) << name;
  }
  void ClassShown() {
    for (const char* disk : {"C:\\DISKS\\ANN", "C:\\DISKS\\BO", "C:\\DISKS\\CY"}) Record(disk);
    QTest::mouseClick(Widget<QWidget>(kDataFileRadio), Qt::LeftButton);
    Settle();
  }
  // The dialog that the menu command opens, framed, once look has seen it; then it is closed.
  QImage DialogOfCommand(int command, const std::function<void(QWidget*)>& look) {
    QImage dialog;
    WhenModalOpens([&](QWidget* modal) {
      look(modal);
      dialog = Framed(modal);
      modal->close();
    });
    dynamic_cast<qt::MainWindowView*>(MainView())->menu()->Action(command)->trigger();
    Settle();
    return dialog;
  }
  void PickStudent(const char* name) {
    auto* students = Widget<QListWidget>(kStudentsList);
    const QList<QListWidgetItem*> found = students->findItems(name, Qt::MatchExactly);
    ASSERT_EQ(found.size(), 1) << name;
    ClickListItem(students, found.front());
  }
};

TEST_F(ManualPictures, TheMainWindowARecordingAndOneStudent) {
  QImage recording;
  Record("C:\\DISKS\\ANN", &recording);
  Save(recording, "recording.png");
  Record("C:\\DISKS\\BO");
  Record("C:\\DISKS\\CY");
  QTest::mouseClick(Widget<QWidget>(kDataFileRadio), Qt::LeftButton);
  Settle();
  EXPECT_EQ(Widget<QListWidget>(kStudentsList)->count(), 3);
  Save(Framed(MainView()), "main-window.png");
  PickStudent("Lee, Bo");
  EXPECT_TRUE(Model(kOneStudentRadio).checked());
  Save(Framed(MainView()), "one-student.png");
}

// The versions of the class kept by its three recordings, in the dialog of File > "Restore an
// older version of the data file...".
TEST_F(ManualPictures, TheVersionsToRestore) {
  ClassShown();
  int entries = 0;
  const QImage dialog = DialogOfCommand(kRestoreVersionCommand, [&](QWidget* modal) {
    if (auto* list = modal->findChild<QListWidget*>()) entries = list->count();
  });
  EXPECT_EQ(entries, 3) << "one version before each recording";
  Save(dialog, "restore-version.png");
}

// The folders of exercise files, in the dialog of Update > "Give update directories...".
TEST_F(ManualPictures, TheUpdateDirectories) {
  State().vorendale_update_dir = "C:\\EXERCISE\\VORENDAL";
  State().quillfen_update_dir = "C:\\EXERCISE\\QUILLFEN";
  QString shown;
  const QImage dialog = DialogOfCommand(kUpdateDirectoriesCommand, [&](QWidget* modal) {
    if (auto* field = modal->findChild<QLineEdit*>()) shown = field->text();
  });
  EXPECT_TRUE(shown.startsWith("C:\\EXERCISE\\")) << shown.toStdString();
  Save(dialog, "update-directories.png");
}

TEST_F(ManualPictures, TheChartsOfAStudentAndOfTheClass) {
  ClassShown();
  PickStudent("Lee, Bo");
  dynamic_cast<qt::MainWindowView*>(MainView())->menu()->Action(kChartsCommand)->trigger();
  Settle();
  ASSERT_NE(desktop_->charts(), nullptr);
  EXPECT_EQ(desktop_->charts()->student_view()->chart()->title().toStdString(), "Scores of Lee, Bo");
  Save(Framed(desktop_->charts()), "charts.png");
  desktop_->charts()->tabs()->setCurrentIndex(1);
  Settle();
  // One line of figures for each exercise of the class chart.
  EXPECT_EQ(desktop_->charts()->statistics_table()->rowCount(), 4);
  Save(Framed(desktop_->charts()), "statistics.png");
}

// The report card of a student, as the print preview and --report-cards lay it out: its PDF page
// as pdftoppm draws it.
TEST_F(ManualPictures, TheReportCardOfAStudent) {
  if (std::system("command -v pdftoppm >/dev/null 2>&1") != 0) GTEST_SKIP() << "no pdftoppm";
  ClassShown();
  PickStudent("Lee, Bo");
  const win::ReportCards cards = ReadReportCards();
  ASSERT_EQ(cards.cards.size(), 1u) << "the one-student view makes the card of that student";
  const std::string pdf = qt::ReportCardsPdf(cards);
  ASSERT_FALSE(pdf.empty());
  const std::filesystem::path folder = std::filesystem::temp_directory_path() /
                                       ("tallwick-card-" + std::to_string(::getpid()));
  std::filesystem::create_directories(folder);
  { std::ofstream(folder / "card.pdf", std::ios::binary) << pdf; }
  const std::string to_png = "pdftoppm -png -r 60 -singlefile \"" + (folder / "card.pdf").string() +
                             "\" \"" + (folder / "card").string() + "\"";
  ASSERT_EQ(std::system(to_png.c_str()), 0);
  Save(QImage(QString::fromStdString((folder / "card.png").string())), "report-card.png");
  std::filesystem::remove_all(folder);
}

// A class of 30 in a window made larger: the lists take the room, the other controls keep their
// sizes, and every student shows without scrolling.
TEST_F(ManualPictures, TheMainWindowMadeLargerForAClassOf30) {
  const char* first[] = {"Ann", "Bo", "Cy", "Dee", "Eli", "Fay"};
  const char* last[] = {"Smith", "Lee", "Park", "Moss", "Ortiz"};
  std::string names = "[Names]\r\n";
  for (const char* l : last)
    for (const char* f : first) {
      std::string scores;
      for (int e = 0; e < 8; ++e) scores += static_cast<char>(50 + 55 + (e * 7 + f[0] + l[0]) % 45);
      names += std::string(l) + ", " + f + "=" + scores + "\r\n";
    }
  std::string sets = "[Sets]\r\n";
  for (int e = 1; e <= 8; ++e) sets += "Lesson " + std::to_string(e) + "=" + std::to_string(e) + "\r\n";
  WriteHome("class.sco", sets + names);
  QTest::mouseClick(Widget<QWidget>(kDataFileRadio), Qt::LeftButton);
  Settle();
  auto* students = Widget<QListWidget>(kStudentsList);
  ASSERT_EQ(students->count(), 30);
  MainView()->resize(MainView()->size() + QSize(120, 520));  // about a screen of 1024 rows
  Settle();
  // The last student is in sight without scrolling.
  EXPECT_TRUE(students->viewport()->rect().contains(students->visualItemRect(students->item(29))));
  Save(Framed(MainView()), "main-window-larger.png");
}

// A ten-minute oral countdown over the question for the next disk: the type at 9:30, the
// question itself in the quiet minutes (8:30), the type again at 6:30; the buttons throughout.
TEST_F(ManualPictures, TheCountdownOverTheQuestionForTheNextDisk) {
  ResetOralTimerState();
  const std::string floppy = temp_.File("floppy");
  Tutor({"vd", floppy, "Dee", "Moss", "Lesson 1", "92"});
  dos::MapDrive('A', floppy, dos::kDriveRemovable);
  State().orals = true;  // as "Start timer automatically" in the timer dialog
  State().oral_minutes = 10;
  struct Moment {
    int seconds_left;
    const char* picture;
    bool type_shown;
  };
  const Moment kMoments[] = {{9 * 60 + 30, "countdown-9-30.png", true},
                             {8 * 60 + 30, "countdown-8-30.png", false},
                             {6 * 60 + 30, "countdown-6-30.png", true}};
  std::vector<bool> shown;
  QImage plain;
  WhenModalOpens([&](QWidget* box) {
    plain = box->grab().toImage();
    for (const Moment& moment : kMoments) {
      EXPECT_TRUE(ShowTimeLeft(main_, moment.seconds_left)) << Caption();
      Settle();
      Save(WithBoxOver(MainView(), box), moment.picture);
      shown.push_back(box->grab().toImage() != plain);
      EXPECT_TRUE(qobject_cast<QMessageBox*>(box)->button(QMessageBox::Cancel)->isVisible());
    }
    qobject_cast<QMessageBox*>(box)->button(QMessageBox::Cancel)->click();
  });
  Model(kStudentDiskBox).SetText("A:\\");
  QTest::mouseClick(Widget<QWidget>(kRecordCommand), Qt::LeftButton);
  Settle();
  ResetOralTimerState();
  ASSERT_EQ(shown.size(), std::size(kMoments));
  for (std::size_t i = 0; i < shown.size(); ++i)
    EXPECT_EQ(shown[i], kMoments[i].type_shown) << kMoments[i].picture;
}

TEST_F(ManualPictures, TheMainWindowUnderADarkPalette) {
  ClassShown();
  PickStudent("Smith, Ann");
  const QPalette light = QApplication::palette();
  const QPalette dark = DarkPalette();
  QApplication::setPalette(dark);
  Settle();
  const QImage image = Framed(MainView());
  // Every radio button's mark and the Autorecord box show, marked or not: a ring of pixels far
  // from the page's base colour.
  const QImage page = MainView()->grab().toImage();
  const int base = qGray(dark.color(QPalette::Base).rgb());
  for (int id : {kStudentDiskRadio, kDataFileRadio, kAllExercisesRadio, kSelectedExercisesRadio,
                 kEveryStudentRadio, kOneStudentRadio, kAutorecordCheck}) {
    auto* button = Widget<QAbstractButton>(id);
    QStyleOptionButton option;
    option.initFrom(button);
    const QRect mark = button->style()->subElementRect(
        id == kAutorecordCheck ? QStyle::SE_CheckBoxIndicator : QStyle::SE_RadioButtonIndicator,
        &option, button);
    const QRect on_page(button->mapTo(MainView(), mark.topLeft()), mark.size());
    int seen = 0;
    for (int y = on_page.top(); y <= on_page.bottom(); ++y)
      for (int x = on_page.left(); x <= on_page.right(); ++x)
        if (std::abs(qGray(page.pixel(x, y)) - base) > 60) ++seen;
    EXPECT_GE(seen, mark.width() * 2) << "the mark of control " << id << " cannot be seen";
  }
  QApplication::setPalette(light);
  Settle();
  // The frame around Record and Browse is drawn in the palette's text colour, light on dark: no
  // pixel of the window is black.
  int black = 0;
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x)
      if (qGray(image.pixel(x, y)) < 16) ++black;
  EXPECT_EQ(black, 0) << "pixels drawn in a fixed black under a dark palette";
  Save(image, "dark-main-window.png");
}

}  // namespace
}  // namespace tw::testing
