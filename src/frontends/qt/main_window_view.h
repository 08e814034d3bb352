// The main window: template "M" as the client area, menu "M" above it, the accelerator table,
// dropped files, and the Close box, which asks the program rather than closing.
#pragma once

#include <QMainWindow>

#include "frontends/qt/window_view.h"

namespace tw::qt {

class AcceleratorFilter;
class MainMenu;
class TemplatePage;

class MainWindowView : public QMainWindow, public WindowView {
 public:
  explicit MainWindowView(win::Hwnd window);
  ~MainWindowView() override;

  QWidget* widget() override { return this; }
  TemplatePage* page() override { return page_; }
  void Refresh() override;
  MainMenu* menu() const { return menu_; }

 protected:
  void closeEvent(QCloseEvent* event) override;
  void dragEnterEvent(QDragEnterEvent* event) override;
  void dropEvent(QDropEvent* event) override;

 private:
  void CentreOnScreen();
  void ShowHourglass(bool on);

  TemplatePage* page_ = nullptr;
  MainMenu* menu_ = nullptr;
  bool placed_ = false;
  bool hourglass_ = false;
};

}  // namespace tw::qt
