// Pictures of the real window for the docs: a home with student disks written by tallwick-tutor,
// recordings made as a person makes them, and the window framed with a caption strip.
#pragma once

#include <QFontMetrics>
#include <QImage>
#include <QPainter>
#include <QPixmap>
#include <QTest>

#include <cstdlib>
#include <initializer_list>
#include <string>

#include "frontends/qt/app_icon.h"
#include "frontends/qt/qt_window_fixture.h"

namespace tw::testing {

inline std::string ShellQuoted(const std::string& arg) {
  std::string out = "'";
  for (const char c : arg) out += c == '\'' ? std::string("'\\''") : std::string(1, c);
  return out + "'";
}

class PictureTest : public QtWindowTest {
 protected:
  void Tutor(std::initializer_list<std::string> args) {
    std::string command = ShellQuoted(TALLWICK_TUTOR_BIN);
    for (const std::string& arg : args) command += " " + ShellQuoted(arg);
    ASSERT_EQ(std::system((command + " >/dev/null").c_str()), 0) << command;
  }
  // Three Vorendale students' disks in C:\DISKS, one with a score edited by hand, and the class
  // "class" opened at start.
  void WriteClassDisks() {
    const std::string disks = temp_.File("home/disks");
    Tutor({"vd", disks + "/ann", "Ann", "Smith", "Lesson 1", "92"});
    Tutor({"vd", disks + "/ann", "Ann", "Smith", "Lesson 2", "88"});
    Tutor({"vd", disks + "/ann", "Ann", "Smith", "Lesson 3", "75"});
    Tutor({"vd", disks + "/bo", "Bo", "Lee", "Lesson 1", "64"});
    Tutor({"vd", disks + "/bo", "Bo", "Lee", "Lesson 2", "81"});
    Tutor({"vd", disks + "/bo", "Bo", "Lee", "Lesson 4", "97"});
    Tutor({"vd", disks + "/cy", "Cy", "Park", "Lesson 1", "70"});
    Tutor({"vd", "--fake", disks + "/cy", "Cy", "Park", "Lesson 2", "100"});
    WriteSettings("Quillfen=0\r\nData file=class\r\n");
  }
  // Records the disk; with shot, the window with the answer box over it is drawn into *shot.
  void Record(const std::string& disk, QImage* shot = nullptr) {
    Model(kStudentDiskBox).SetText(disk);
    std::string text;
    WhenModalOpens([this, &text, shot](QWidget* modal) {
      auto* box = qobject_cast<QMessageBox*>(modal);
      ASSERT_NE(box, nullptr);
      text = box->text().toStdString();
      if (shot) *shot = WithBoxOver(MainView(), box);
      box->button(QMessageBox::Ok)->click();
    });
    QTest::mouseClick(Widget<QWidget>(kRecordCommand), Qt::LeftButton);
    Settle();
    EXPECT_EQ(text.rfind("I recorded the scores.", 0), 0u) << text;
  }

  // The window with a caption strip above it, as a window manager would frame it.
  static QImage Framed(QWidget* window) { return Framed(window->grab(), window); }
  static QImage Framed(const QPixmap& client, QWidget* window) {
    QFont font = window->font();
    font.setBold(true);
    const int bar = QFontMetrics(font).height() + 10;
    QImage image(client.width() + 2, client.height() + bar + 1, QImage::Format_RGB32);
    image.fill(QColor(0x1f, 0x3a, 0x68));
    QPainter p(&image);
    p.drawPixmap(1, bar, client);
    const int icon = bar - 6;
    p.drawPixmap(5, 3, qt::TallwickIcon().pixmap(icon, icon));
    p.setPen(Qt::white);
    p.setFont(font);
    p.drawText(QRect(icon + 12, 0, image.width() - icon - 12, bar), Qt::AlignVCenter,
               window->windowTitle());
    return image;
  }
  // The framed window with the framed box drawn over its middle.
  static QImage WithBoxOver(QWidget* window, QWidget* box) {
    QImage image = Framed(window);
    const QImage over = Framed(box);
    QPainter p(&image);
    p.drawImage((image.width() - over.width()) / 2, (image.height() - over.height()) / 2, over);
    return image;
  }
};

}  // namespace tw::testing
