// The accelerator table of the main window, translated before any widget sees the key, as the
// program's message loop did: only while the main window is active and no menu or modal window
// is open.
#pragma once

#include <QObject>

#include <functional>
#include <span>

#include "resources/resource_types.h"

class QKeyEvent;
class QWidget;

namespace tw::qt {

// The command of the accelerator that matches the key, or 0.
int AcceleratorCommand(std::span<const res::Accelerator> table, const QKeyEvent& key);

class AcceleratorFilter : public QObject {
 public:
  // Installs itself on the application for the keys of window's widgets.
  AcceleratorFilter(QWidget* window, std::span<const res::Accelerator> table,
                    std::function<void(int command)> command);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  QWidget* window_;
  std::span<const res::Accelerator> table_;
  std::function<void(int)> command_;
};

}  // namespace tw::qt
