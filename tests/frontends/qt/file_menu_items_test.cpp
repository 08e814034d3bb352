// The File menu's export and table print, chosen with the mouse: the save-file dialog offers the
// data file's name in its folder, writes there, and asks before it replaces a file; the print
// preview shows the class's table on its pages.
#include <QAbstractItemView>
#include <QAction>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QPushButton>
#include <QTest>

#include "frontends/qt/main_menu.h"
#include "frontends/qt/main_window_view.h"
#include "frontends/qt/qt_window_fixture.h"
#include "resources/ids.h"

namespace tw::testing {
namespace {

class QtFileMenuItems : public QtWindowTest {
 protected:
  static QAbstractButton* SaveButton(QFileDialog& dialog) {
    auto* buttons = dialog.findChild<QDialogButtonBox*>(QStringLiteral("buttonBox"));
    return buttons != nullptr ? buttons->button(QDialogButtonBox::Save) : nullptr;
  }
};

TEST_F(QtFileMenuItems, TheItemSavesTheClassWhereTheDialogSaysAndAsksBeforeReplacing) {
  WriteSettings("Quillfen=0\r\nData file=HIST\r\n");
  WriteHome("HIST.SCO", "[Sets]\r\nEx 1=1\r\n[Names]\r\nSmith, Ann=u\r\n");
  ASSERT_TRUE(Start());
  ASSERT_EQ(Model(kStudentsList).Count(), 1);
  const std::string csv =
      "Student,Ex 1,Average % of all listed (not done as 0),Summary (average of the exercises "
      "done)\r\n\"Smith, Ann\",67,67,1 exercise done  -  67% average\r\n\r\n"
      "Students who did it,1,,\r\nMean,67,,\r\nMedian,67,,\r\nLowest,67,,\r\nHighest,67,,\r\n"
      "Below the expected 85%,1,,\r\n";

  std::string offered;
  WhenModalOpens([&](QWidget* modal) {
    auto* dialog = qobject_cast<QFileDialog*>(modal);
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->windowTitle(), "Export the class as CSV");
    EXPECT_EQ(dialog->acceptMode(), QFileDialog::AcceptSave);
    EXPECT_EQ(dialog->directory().absolutePath().toStdString(), temp_.File("home"));
    auto* name = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
    ASSERT_NE(name, nullptr);
    offered = name->text().toStdString();
    ASSERT_NE(SaveButton(*dialog), nullptr);
    QTest::mouseClick(SaveButton(*dialog), Qt::LeftButton);
  });
  ClickFileItem(kExportCsvCommand);
  EXPECT_EQ(offered, "hist.csv");
  EXPECT_EQ(ReadHome("hist.csv"), csv);
  // The status line above the exercises tells where the file went.
  EXPECT_EQ(Widget<QLabel>(kExercisesCaption)->text().toStdString(), "Exported to C:\\hist.csv");

  // Again: the file is there, and the dialog's question comes first. No keeps the file as it was.
  WriteHome("hist.csv", "kept");
  for (const QMessageBox::StandardButton answer : {QMessageBox::No, QMessageBox::Yes}) {
    WhenModalOpens([&](QWidget* modal) {
      auto* dialog = qobject_cast<QFileDialog*>(modal);
      ASSERT_NE(dialog, nullptr);
      std::string question;
      WhenModalOpens([&, answer](QWidget* box_widget) {
        auto* box = qobject_cast<QMessageBox*>(box_widget);
        ASSERT_NE(box, nullptr);
        question = box->text().toStdString();
        box->button(answer)->click();
      });
      QTest::mouseClick(SaveButton(*dialog), Qt::LeftButton);
      EXPECT_NE(question.find("already exists"), std::string::npos) << question;
      if (answer == QMessageBox::No) {
        EXPECT_TRUE(dialog->isVisible()) << "No leaves the dialog open";
        dialog->reject();  // and the person cancels it
      }
    });
    ClickFileItem(kExportCsvCommand);
    EXPECT_EQ(ReadHome("hist.csv"), answer == QMessageBox::No ? "kept" : csv);
  }
}

// The data file (which is there) and the settings (in another letter case) typed as the name to
// save under: the dialog tells why not before any question about replacing the file, stays open
// for another name, and the data file stays as it was.
TEST_F(QtFileMenuItems, TheDialogRefusesTheDataFileAsTheNameToSaveUnder) {
  WriteSettings("Quillfen=0\r\nData file=HIST\r\n");
  const std::string data = "[Sets]\r\nEx 1=1\r\n[Names]\r\nSmith, Ann=u\r\n";
  WriteHome("HIST.SCO", data);
  ASSERT_TRUE(Start());
  std::vector<std::string> told;
  bool open_after = false;
  WhenModalOpens([&](QWidget* modal) {
    auto* dialog = qobject_cast<QFileDialog*>(modal);
    ASSERT_NE(dialog, nullptr);
    auto* name = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
    ASSERT_NE(name, nullptr);
    for (const char* typed : {"HIST.SCO", "tallwick.ini"}) {
      // A name typed while the field has the focus takes the place of what the list had
      // selected; set from here, the field may lack the focus (on a busy machine the dialog is
      // not yet active), and the entry that the first name selected would win over the second.
      if (auto* list = dialog->findChild<QAbstractItemView*>(QStringLiteral("listView")))
        list->clearSelection();
      name->setText(QString::fromLatin1(typed));
      WhenModalOpens([&](QWidget* box_widget) {
        auto* box = qobject_cast<QMessageBox*>(box_widget);
        ASSERT_NE(box, nullptr);
        told.push_back(box->text().toStdString());
        box->button(QMessageBox::Ok)->click();
      });
      QTest::mouseClick(SaveButton(*dialog), Qt::LeftButton);
    }
    open_after = dialog->isVisible();
    dialog->reject();
  });
  ClickFileItem(kExportCsvCommand);
  EXPECT_TRUE(open_after) << "the dialog stays open for another name";
  EXPECT_EQ(told, (std::vector<std::string>{
                      "I didn't write C:\\HIST.SCO: it is a data file, and an export never goes "
                      "over a file the program keeps. Please choose another name.",
                      "I didn't write C:\\tallwick.ini: it is the program's settings file, and an "
                      "export never goes over a file the program keeps. Please choose another "
                      "name."}));
  EXPECT_EQ(ReadHome("HIST.SCO"), data);
}

TEST_F(QtFileMenuItems, PrintTheTableShowsItsPagesInThePreview) {
  // A class of 40 exercises and 80 students: landscape, the columns in bands, the rows on pages.
  std::string sets = "[Sets]\r\n", names = "[Names]\r\n";
  for (int i = 1; i <= 40; ++i)
    sets += "Exercise " + std::to_string(i) + "=" + std::to_string(i) + "\r\n";
  for (int n = 1; n <= 80; ++n)
    names += "Student " + std::to_string(n) + "=" + std::string(40, 'u') + "\r\n";
  WriteSettings("Quillfen=0\r\nData file=SMALL\r\n");
  WriteHome("SMALL.SCO", "[Sets]\r\nEx 1=1\r\n[Names]\r\nSmith, Ann=u\r\n");
  WriteHome("BIG.SCO", sets + names);
  ASSERT_TRUE(Start());
  const struct {
    const char* data_file;
    int pages;
    QPageLayout::Orientation orientation;
    const char* document;  // the data file's name as the program keeps it
  } cases[] = {
      {"SMALL", 1, QPageLayout::Portrait, "small"},
      // Rows in blocks, each block's columns in bands: 12 pages on A4, more on Letter (the
      // printer's page size is the machine's).
      {"BIG", 8, QPageLayout::Landscape, "big"},
  };
  for (const auto& c : cases) {
    Model(kDataFileBox).SetText(c.data_file);
    win::SendMessage(main_, win::WM_COMMAND, win::MakeCommand(kDataFileRadio, 0));
    Settle();
    int pages = 0;
    QPageLayout::Orientation orientation = QPageLayout::Portrait;
    std::string title, document;
    QPrintPreviewWidget::ZoomMode zoom = QPrintPreviewWidget::CustomZoom;
    WhenModalOpens([&](QWidget* modal) {
      auto* preview = qobject_cast<QPrintPreviewDialog*>(modal);
      ASSERT_NE(preview, nullptr);
      title = preview->windowTitle().toStdString();
      auto* pages_view = preview->findChild<QPrintPreviewWidget*>();
      ASSERT_NE(pages_view, nullptr);
      pages_view->updatePreview();
      pages = pages_view->pageCount();
      orientation = preview->printer()->pageLayout().orientation();
      zoom = pages_view->zoomMode();
      document = preview->printer()->docName().toStdString();
      preview->reject();
    });
    ClickFileItem(kPrintTableCommand);
    EXPECT_EQ(title.substr(0, 19), "Vorendale Scores  -") << c.data_file;
    if (c.pages == 1) {
      EXPECT_EQ(pages, 1) << c.data_file;
    } else {
      EXPECT_GE(pages, c.pages) << c.data_file;
    }
    EXPECT_EQ(orientation, c.orientation) << c.data_file;
    // Readable at once, as wide as the preview; printed to a file, it is named after the class.
    EXPECT_EQ(zoom, QPrintPreviewWidget::FitToWidth) << c.data_file;
    EXPECT_EQ(document, c.document);
  }
}

// Printed from the preview to a PDF file: the data file as that file is refused over the preview
// and stays as it was; another name gets the table.
TEST_F(QtFileMenuItems, ThePreviewNeverPrintsOverTheDataFile) {
  WriteSettings("Quillfen=0\r\nData file=HIST\r\n");
  const std::string data = "[Sets]\r\nEx 1=1\r\n[Names]\r\nSmith, Ann=u\r\n";
  WriteHome("HIST.SCO", data);
  ASSERT_TRUE(Start());
  for (const char* name : {"hist.sco", "table.pdf"}) {
    const bool refused = std::string(name) == "hist.sco";
    std::string told;
    WhenModalOpens([&](QWidget* modal) {
      auto* preview = qobject_cast<QPrintPreviewDialog*>(modal);
      ASSERT_NE(preview, nullptr);
      auto* pages_view = preview->findChild<QPrintPreviewWidget*>();
      ASSERT_NE(pages_view, nullptr);
      preview->printer()->setOutputFormat(QPrinter::PdfFormat);
      preview->printer()->setOutputFileName(QString::fromStdString(temp_.File("home/") + name));
      if (refused) {
        WhenModalOpens([&](QWidget* box_widget) {
          auto* box = qobject_cast<QMessageBox*>(box_widget);
          ASSERT_NE(box, nullptr);
          told = box->text().toStdString();
          box->button(QMessageBox::Ok)->click();
        });
      }
      pages_view->print();  // as the preview's print button does once the file is named
      preview->reject();
    });
    ClickFileItem(kPrintTableCommand);
    if (refused) {
      EXPECT_NE(told.find("it is a data file"), std::string::npos) << told;
      EXPECT_EQ(ReadHome("HIST.SCO"), data);
    } else {
      EXPECT_EQ(ReadHome("table.pdf").substr(0, 5), "%PDF-");
    }
  }
}

}  // namespace
}  // namespace tw::testing
