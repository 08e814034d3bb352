// Esc pressed on the Qt window while a disk update copies a large file: the file is finished,
// then the update stops with its message and without the insert-disk voice.
#include <QKeyEvent>
#include <QTimer>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <system_error>
#include <vector>

#include "frontends/qt/main_menu.h"
#include "frontends/qt/main_window_view.h"
#include "frontends/qt/qt_window_fixture.h"
#include "resources/ids.h"

namespace tw::testing {
namespace {

// The Qt desktop, keeping the sounds it is asked to play.
class SoundKeepingDesktop : public qt::QtDesktop {
 public:
  void PlaySound(std::string_view dos_path, unsigned flags) override {
    sounds.emplace_back(dos_path);
    qt::QtDesktop::PlaySound(dos_path, flags);
  }
  std::vector<std::string> sounds;
};

constexpr std::size_t kBigBytes = 4'000'000;  // 63 buffers of 64000 bytes

class QtDiskUpdateEsc : public QtWindowTest {
 protected:
  void SetUp() override {
    QtWindowTest::SetUp();
    desktop_.reset();  // gives the services back before the next desktop takes them
    auto desktop = std::make_unique<SoundKeepingDesktop>();
    sounds_ = &desktop->sounds;
    desktop_ = std::move(desktop);
    temp_.Write("home/UPD/BIG.DAT", std::string(kBigBytes, 'B'));
    temp_.Write("home/UPD/SMALL.TXT", "small");
    std::filesystem::create_directories(temp_.File("floppy"));
    dos::MapDrive('A', temp_.File("floppy"), dos::kDriveRemovable);
    WriteSettings("Quillfen=0\r\nUpdate directory=C:\\UPD\r\nStudent disk=A:\\\r\nNoisy=1\r\n");
  }

  // Bytes of BIG.DAT on the disk so far: while it is copied they go into a temporary file beside
  // it, renamed BIG.DAT once whole; 0 while neither is there.
  std::uintmax_t BigBytesOnDisk() const {
    std::uintmax_t most = 0;
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator(temp_.File("floppy"), error)) {
      const std::string name = entry.path().filename().string();
      if (name != "BIG.DAT" && name.rfind(".tallwick-", 0) != 0) continue;
      const std::uintmax_t size = std::filesystem::file_size(entry.path(), error);
      if (!error) most = std::max(most, size);
    }
    return most;
  }

  // Presses Esc as the window system delivers it to the focus widget (the shortcut check, then
  // the key), once BIG.DAT is being copied and part of it is on the disk.
  void PressEscDuringTheBigFile() {
    auto* watch = new QTimer(MainView());
    watch->setInterval(0);
    QObject::connect(watch, &QTimer::timeout, [this, watch] {
      if (Caption() != "Hit ESC to cancel. Copying file BIG.DAT" || BigBytesOnDisk() == 0) return;
      watch->stop();
      watch->deleteLater();
      bytes_at_esc_ = BigBytesOnDisk();
      QWidget* target = QApplication::focusWidget() ? QApplication::focusWidget() : MainView();
      QKeyEvent override_event(QEvent::ShortcutOverride, Qt::Key_Escape, Qt::NoModifier);
      QCoreApplication::sendEvent(target, &override_event);
      QKeyEvent press(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
      QCoreApplication::sendEvent(target, &press);
      QKeyEvent release(QEvent::KeyRelease, Qt::Key_Escape, Qt::NoModifier);
      QCoreApplication::sendEvent(target, &release);
    });
    watch->start();
  }

  std::vector<std::string>* sounds_ = nullptr;
  std::uintmax_t bytes_at_esc_ = 0;
};

TEST_F(QtDiskUpdateEsc, EscDuringALargeFileLetsItFinishAndStopsWithoutTheVoice) {
  ASSERT_TRUE(Start());
  sounds_->clear();
  std::vector<std::string> texts;
  std::vector<std::uintmax_t> big_bytes_at_box;
  std::vector<std::size_t> sounds_at_box;
  std::vector<bool> small_at_box;
  // Each box is answered from inside its modal loop, and the answer schedules the next one.
  const auto answer = [&](QMessageBox::StandardButton button, auto next) {
    WhenModalOpens(
        [&, button, next](QWidget* modal) {
          auto* box = qobject_cast<QMessageBox*>(modal);
          ASSERT_NE(box, nullptr);
          texts.push_back(box->text().toStdString());
          big_bytes_at_box.push_back(BigBytesOnDisk());
          sounds_at_box.push_back(sounds_->size());
          small_at_box.push_back(std::filesystem::exists(temp_.File("floppy/SMALL.TXT")));
          next();
          box->button(button)->click();
        },
        /*tries=*/6000);  // the first box comes after the copy, however slow the disk
  };
  // The Esc message, then the loop's question: Yes, and the second disk (the same folder) is
  // updated to the end, with the voice; then No.
  answer(QMessageBox::Ok,
         [&] { answer(QMessageBox::Yes, [&] { answer(QMessageBox::No, [] {}); }); });
  PressEscDuringTheBigFile();
  dynamic_cast<qt::MainWindowView*>(MainView())->menu()->Action(kUpdateDisksNowCommand)->trigger();
  Settle();

  EXPECT_EQ(texts, (std::vector<std::string>{
                       "Since you hit the ESCAPE key, I stopped copying files.",
                       "I updated the files on the disk. Do you want to insert another disk to be "
                       "updated?",
                       "I updated the files on the disk. Do you want to insert another disk to be "
                       "updated?"}));
  // Esc came part way through BIG.DAT; it was finished before the message, and SMALL.TXT, after
  // it, waited for the second disk.
  EXPECT_GT(bytes_at_esc_, 0u);
  EXPECT_LT(bytes_at_esc_, kBigBytes);
  ASSERT_EQ(big_bytes_at_box.size(), 3u);
  EXPECT_EQ(big_bytes_at_box[0], kBigBytes);
  EXPECT_EQ(small_at_box, (std::vector<bool>{false, false, true}));
  EXPECT_EQ(temp_.Read("floppy/BIG.DAT"), std::string(kBigBytes, 'B'));
  EXPECT_EQ(temp_.Read("floppy/SMALL.TXT"), "small");
  // No voice after the Esc stop; the update that ran to its end played it once.
  EXPECT_EQ(sounds_at_box, (std::vector<std::size_t>{0, 0, 1}));
  EXPECT_EQ(*sounds_, std::vector<std::string>{"C:\\tallwick.wav"});
}

}  // namespace
}  // namespace tw::testing
