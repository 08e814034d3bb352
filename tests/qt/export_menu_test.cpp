// File > Export the class as CSV, chosen with the mouse: the save-file dialog offers the data
// file's name in its folder, writes there, and asks before it replaces a file.
#include <QAction>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTest>

#include "platform/qt/main_menu.h"
#include "platform/qt/main_window_view.h"
#include "qt/qt_window_fixture.h"
#include "resources/ids.h"

namespace tw::testing {
namespace {

class QtExportMenu : public QtWindowTest {
 protected:
  // Opens File and clicks the item where it is drawn.
  void ClickFileItem(int command) {
    auto& menu = *dynamic_cast<qt::MainWindowView*>(MainView())->menu();
    QMenu* file = menu.Popup(0);
    file->popup(MainView()->mapToGlobal(QPoint(10, 10)));
    Settle();
    QAction* item = menu.Action(command);
    ASSERT_NE(item, nullptr);
    ASSERT_TRUE(item->isEnabled());
    QTest::mouseClick(file, Qt::LeftButton, {}, file->actionGeometry(item).center());
    Settle();
  }
  static QAbstractButton* SaveButton(QFileDialog& dialog) {
    auto* buttons = dialog.findChild<QDialogButtonBox*>(QStringLiteral("buttonBox"));
    return buttons != nullptr ? buttons->button(QDialogButtonBox::Save) : nullptr;
  }
};

TEST_F(QtExportMenu, TheItemSavesTheClassWhereTheDialogSaysAndAsksBeforeReplacing) {
  WriteSettings("Quillfen=0\r\nData file=HIST\r\n");
  WriteHome("HIST.SCO", "[Sets]\r\nEx 1=1\r\n[Names]\r\nSmith, Ann=u\r\n");
  ASSERT_TRUE(Start());
  ASSERT_EQ(Model(kStudentsList).Count(), 1);
  const std::string csv =
      "Student,Ex 1,Average %,Summary\r\n\"Smith, Ann\",67,67,1 exercise done  -  67% average\r\n";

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

}  // namespace
}  // namespace tw::testing
