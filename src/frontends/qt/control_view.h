// A widget that shows one control model and turns what a person does with it into the window
// messages the control would send. The model stays the truth: the widget changes the model first,
// then posts the notification to the control's window, and repaints itself from the model
// whenever the model changes (Control::on_change).
#pragma once

#include "frontends/qt/dialog_units.h"
#include "win/window_engine.h"

class QString;
class QWidget;

namespace tw::qt {

class ControlView {
 public:
  // The control at index of the window's controls (template order): labels share the id -1.
  ControlView(win::Hwnd window, int index);
  virtual ~ControlView();
  ControlView(const ControlView&) = delete;
  ControlView& operator=(const ControlView&) = delete;

  virtual QWidget* widget() = 0;
  // The widget that takes the focus for the control (a combo box's own widget, not its edit).
  virtual QWidget* focus_widget() { return widget(); }
  // Shows the model's state.
  virtual void Refresh() = 0;

  win::Hwnd hwnd() const { return window_; }
  int id() const { return id_; }
  // nullptr once the control's window is gone.
  win::Control* control() const;

 protected:
  // Hooks the model's change signal to Refresh; call at the end of a view's constructor.
  void Attach();
  // Posts WM_COMMAND with this control's id and a notification code to its window.
  void Notify(int code) const;
  // True while the view writes a person's change into the model, so the model's echo does not
  // repaint the widget under the person's hands.
  bool writing_model() const { return writing_model_; }

  class WritingModel {
   public:
    explicit WritingModel(ControlView& view) : view_(view) { view_.writing_model_ = true; }
    ~WritingModel() { view_.writing_model_ = false; }
    WritingModel(const WritingModel&) = delete;
    WritingModel& operator=(const WritingModel&) = delete;

   private:
    ControlView& view_;
  };

 private:
  win::Hwnd window_;
  int index_;
  int id_;
  bool writing_model_ = false;
};

// The view for a control of any kind, as a child of parent at the template's place.
ControlView* CreateControlView(win::Hwnd window, int index, QWidget* parent, DialogBaseUnits units);

// The object name of a control's widget: "control_305".
QString ControlObjectName(int id);

// The view that shows a widget (the widget or one of its children), or nullptr.
ControlView* ViewOfWidget(QWidget* widget);

}  // namespace tw::qt
