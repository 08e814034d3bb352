// Addresses go to the desktop's URL handler and files to their application, as URLs: a catcher
// takes the place of the browser and the editor.
#include <gtest/gtest.h>

#include <QDesktopServices>
#include <QObject>
#include <QStringList>
#include <QUrl>

#include "platform/desktop.h"
#include "qt/qt_window_fixture.h"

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
  }
  void TearDown() override {
    for (const char* scheme : {"https", "file"})
      QDesktopServices::unsetUrlHandler(QString::fromLatin1(scheme));
    QtWindowTest::TearDown();
  }
  QString FileUrl(const std::string& name) {
    return QUrl::fromLocalFile(QString::fromStdString(temp_.File("home/" + name))).toString();
  }
  UrlCatcher catcher_;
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

}  // namespace
}  // namespace tw::testing

#include "desktop_open_test.moc"
