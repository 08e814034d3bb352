#include "frontends/qt/main_window_view.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QGuiApplication>
#include <QMenuBar>
#include <QMimeData>
#include <QScreen>
#include <QUrl>

#include <string>
#include <vector>

#include "dos/dos_fs.h"
#include "frontends/qt/accelerators.h"
#include "frontends/qt/app_icon.h"
#include "frontends/qt/main_menu.h"
#include "frontends/qt/qt_text.h"
#include "frontends/qt/template_page.h"
#include "resources/ids.h"
#include "resources/templates.h"

namespace tw::qt {

namespace {

// The local files of a drag, in DOS form.
std::vector<std::string> DroppedDosPaths(const QMimeData* data) {
  std::vector<std::string> paths;
  if (data == nullptr || !data->hasUrls()) return paths;
  for (const QUrl& url : data->urls())
    if (url.isLocalFile()) paths.push_back(dos::ToDos(ToHostPath(url.toLocalFile())));
  return paths;
}

// Where a control of template "M" stands in a window extra larger than the template. The students
// list takes the width and three fifths of the height (a class of 30 fits a screen of 1024 rows),
// the exercises list the width and the rest of the height; what stands right of the students list keeps its place from the right edge, the
// rows under the exercises theirs from the bottom (Print from the bottom right corner), and every
// control but the lists and their captions keeps its size.
QRect StretchedPlace(int id, const QRect& place, QSize extra, const QRect& students,
                     const QRect& exercises) {
  const int dx = extra.width(), dy = extra.height(), upper = dy * 3 / 5;
  switch (id) {
    case kStudentsList: return place.adjusted(0, 0, dx, upper);
    case kStudentsCaption: return place.adjusted(0, 0, dx, 0);
    case kExercisesCaption: return place.translated(0, upper).adjusted(0, 0, dx, 0);
    case kExercisesList: return place.translated(0, upper).adjusted(0, 0, dx, dy - upper);
    case kPrintCommand: return place.translated(dx, dy);
    default: break;
  }
  if (place.top() > exercises.bottom()) return place.translated(0, dy);
  if (place.left() > students.right() && place.top() < exercises.top()) return place.translated(dx, 0);
  return place;
}

}  // namespace

MainWindowView::MainWindowView(win::Hwnd window)
    : QMainWindow(nullptr,
                  Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                      Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                      Qt::WindowMaximizeButtonHint | Qt::WindowCloseButtonHint),
      WindowView(window) {
  setObjectName(QStringLiteral("tallwick_main_window"));
  setWindowIcon(TallwickIcon());
  page_ = new TemplatePage(window, this);
  // The class background is the window colour: the palette's base, followed when it changes.
  page_->setBackgroundRole(QPalette::Base);
  page_->setAutoFillBackground(true);
  setCentralWidget(page_);

  const win::Window* w = win::GetWindow(window);
  if (w != nullptr && w->layout->has_menu) {
    menuBar()->setFont(page_->font());
    MainMenu::Handlers handlers;
    handlers.select = [this, window](unsigned item, unsigned flags) {
      win::SendMessage(window, win::WM_MENUSELECT, item, static_cast<win::LParam>(flags));
      // The focus the window model moved while the menu was open arrives now.
      if (flags == win::kMenuClosedFlags) page_->ShowFocus();
    };
    handlers.command = [window](int command) { win::PostCommand(window, command, 0); };
    menu_ = new MainMenu(menuBar(), res::MainMenu(), std::move(handlers));
    new AcceleratorFilter(this, res::MainAccelerators(), [window](int command) {
      win::PostCommand(window, command, win::kAcceleratorNotify);
    });
  }
  // It opens at the template's size and may grow: the lists take the room.
  const QRect students = page_->TemplatePlace(kStudentsList);
  const QRect exercises = page_->TemplatePlace(kExercisesList);
  page_->AllowStretch([students, exercises](int id, const QRect& place, QSize extra) {
    return StretchedPlace(id, place, extra, students, exercises);
  });
  Refresh();
}

void MainWindowView::Refresh() {
  const win::Window* w = win::GetWindow(hwnd());
  if (w == nullptr) return;
  ShowCaption(*w, this);
  ShowHourglass(w->cursor == win::Cursor::kHourglass);
  if (menu_ != nullptr) menu_->ShowChecks(w->menu_checks);
  if (acceptDrops() != w->accepts_drops) setAcceptDrops(w->accepts_drops);
  if (w->visible && !isVisible()) {
    if (!placed_) CentreOnScreen();
    show();
    if (QGuiApplication::platformName() != QLatin1String("offscreen")) {  // it has no stacking
      raise();
      activateWindow();
    }
  } else if (!w->visible && isVisible()) {
    hide();
  }
  page_->ShowFocus();
}

MainWindowView::~MainWindowView() { ShowHourglass(false); }

void MainWindowView::ShowHourglass(bool on) {
  // Over the whole program, as the busy cursor always was: the widgets' own cursors (the I-beam
  // of an edit field) give way to it, and it shows while the program is too busy to repaint.
  if (on == hourglass_) return;
  hourglass_ = on;
  if (on) QApplication::setOverrideCursor(Qt::WaitCursor);
  else QApplication::restoreOverrideCursor();
}

void MainWindowView::CentreOnScreen() {
  placed_ = true;
  adjustSize();
  const QScreen* screen = QGuiApplication::primaryScreen();
  if (screen == nullptr) return;
  const QRect area = screen->availableGeometry();
  const QSize size = frameGeometry().size();
  move(area.x() + (area.width() - size.width()) / 2, area.y() + (area.height() - size.height()) / 2);
}

void MainWindowView::closeEvent(QCloseEvent* event) {
  // The program decides: the system menu's Close reaches the window procedure.
  if (win::GetWindow(hwnd()) != nullptr) {
    event->ignore();
    win::PostMessage(hwnd(), win::WM_SYSCOMMAND, win::SC_CLOSE, 0);
  }
}

void MainWindowView::dragEnterEvent(QDragEnterEvent* event) {
  if (!DroppedDosPaths(event->mimeData()).empty()) event->acceptProposedAction();
}

void MainWindowView::dropEvent(QDropEvent* event) {
  std::vector<std::string> paths = DroppedDosPaths(event->mimeData());
  if (paths.empty()) return;
  event->acceptProposedAction();
  win::PostMessage(hwnd(), win::WM_DROPFILES, win::CreateDrop(std::move(paths)), 0);
}

}  // namespace tw::qt
