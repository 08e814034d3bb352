// Addresses go to the desktop's URL handler and files to their application, as URLs: a catcher
// takes the place of the browser and the editor. Whether the desktop has a program for a type is
// asked of xdg-mime, which a stand-in on the PATH answers here.
#include <gtest/gtest.h>

#include <QDesktopServices>
#include <QFile>
#include <QObject>
#include <QPushButton>
#include <QStringList>
#include <QUrl>

#include <filesystem>

#include "frontends/qt/qt_window_fixture.h"
#include "resources/ids.h"
#include "win/desktop.h"

namespace tw::testing {
namespace {

class UrlCatcher : public QObject {
  Q_OBJECT

 public:
  QStringList opened;

 public slots:
  void Open(const QUrl& url) { opened << url.toString(); }
};

class QtDesktopOpen : public QtWindowTest {
 protected:
  void SetUp() override {
    QtWindowTest::SetUp();
    for (const char* scheme : {"https", "file"})
      QDesktopServices::setUrlHandler(QString::fromLatin1(scheme), &catcher_, "Open");
    path_ = qgetenv("PATH");
    SetDesktopPrograms(true);
  }
  void TearDown() override {
    for (const char* scheme : {"https", "file"})
      QDesktopServices::unsetUrlHandler(QString::fromLatin1(scheme));
    qputenv("PATH", path_);
    QtWindowTest::TearDown();
  }
  // An xdg-mime first on the PATH that names a program for every type, or none.
  void SetDesktopPrograms(bool any) {
    const std::string bin = temp_.File("bin");
    std::filesystem::create_directories(bin);
    temp_.Write("bin/xdg-mime", any ? "#!/bin/sh\necho program.desktop\n" : "#!/bin/sh\nexit 0\n");
    std::filesystem::permissions(bin + "/xdg-mime", std::filesystem::perms::owner_all);
    qputenv("PATH", QByteArray::fromStdString(bin) + ":" + path_);
  }
  QString FileUrl(const std::string& name) {
    return QUrl::fromLocalFile(QString::fromStdString(temp_.File("home/" + name))).toString();
  }
  UrlCatcher catcher_;
  QByteArray path_;
};

TEST_F(QtDesktopOpen, AddressesAndFilesReachTheirHandlers) {
  WriteHome("untitled.txt", "report\r\n");
  WriteHome("temp.htm", "<html></html>\r\n");
  WriteHome("temp.url", "[InternetShortcut]\r\nURL=https://example.org/tallwick/\r\n");
  win::Desktop& desktop = win::Services();
  EXPECT_TRUE(desktop.OpenUrl("https://example.org/download"));
  EXPECT_TRUE(desktop.OpenTextFile("C:\\UNTITLED.TXT"));  // names resolve without regard to case
  EXPECT_TRUE(desktop.OpenUrl("C:\\temp.htm"));
  EXPECT_TRUE(desktop.OpenUrl("C:\\TEMP.URL"));           // the shortcut's own address
  EXPECT_EQ(catcher_.opened, (QStringList{"https://example.org/download", FileUrl("untitled.txt"),
                                          FileUrl("temp.htm"), "https://example.org/tallwick/"}));
}

TEST_F(QtDesktopOpen, NothingOpensForAMissingFileOrAnEmptyAddress) {
  win::Desktop& desktop = win::Services();
  EXPECT_FALSE(desktop.OpenTextFile("C:\\NOTHERE.TXT"));
  EXPECT_FALSE(desktop.OpenUrl(""));
  EXPECT_FALSE(desktop.OpenUrl("Q:\\NOWHERE.HTM"));  // a drive without a folder
  WriteHome("bad.url", "[InternetShortcut]\r\nURL=not an address\r\n");
  EXPECT_FALSE(desktop.OpenUrl("C:\\BAD.URL"));
  EXPECT_TRUE(catcher_.opened.isEmpty());
}

// Print and the web update on a desktop with no program for text files or web pages: the teacher
// is told where the file is that nothing opened.
TEST_F(QtDesktopOpen, WithoutAProgramPrintAndTheWebUpdateSayWhereTheirFileIs) {
  SetDesktopPrograms(false);
  WriteSettings("Quillfen=0\r\nData file=class\r\n");
  WriteHome("class.sco", "[Sets]\r\nLesson 1=1\r\n[Names]\r\nSmith, Ann=x\r\n");
  ASSERT_TRUE(Start());
  std::string said;
  AnswerNextBox(QMessageBox::Ok, &said);
  QTest::mouseClick(Widget<QPushButton>(kPrintCommand), Qt::LeftButton);
  Settle();
  EXPECT_EQ(said, "I wrote the report to C:\\untitled.txt, but no program opened it. It is the "
                  "file " + temp_.File("home/untitled.txt") +
                  ": open it in a text editor to print it.");

  std::string question;
  WhenModalOpens([&](QWidget* modal) {
    auto* box = qobject_cast<QMessageBox*>(modal);
    ASSERT_NE(box, nullptr);
    question = box->text().toStdString();
    AnswerNextBox(QMessageBox::Ok, &said);  // the box that follows this one
    box->button(QMessageBox::Ok)->click();
  });
  ClickMenuItem(4, kWebUpdateCommand);  // Help
  EXPECT_EQ(question.rfind("If you're now connected to the Internet", 0), 0u) << question;
  EXPECT_EQ(said.rfind("No program opened the download page https://", 0), 0u) << said;
  EXPECT_NE(said.find("The page C:\\temp.htm (the file " + temp_.File("home/temp.htm") + ")"),
            std::string::npos)
      << said;
  EXPECT_TRUE(catcher_.opened.isEmpty());
}

}  // namespace
}  // namespace tw::testing

#include "desktop_open_test.moc"
