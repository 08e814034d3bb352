// The view of each kind of control (see control_view.h); CreateControlView picks among them.
#pragma once

#include "frontends/qt/control_view.h"

namespace tw::qt {

ControlView* NewStaticView(win::Hwnd window, int index, const win::Control& control, QWidget* parent);
ControlView* NewBlackFrameView(win::Hwnd window, int index, const win::Control& control, QWidget* parent);
ControlView* NewPushButtonView(win::Hwnd window, int index, const win::Control& control, QWidget* parent);
// Radio buttons and check boxes: a click only notifies; the mark is the model's.
ControlView* NewMarkButtonView(win::Hwnd window, int index, const win::Control& control, QWidget* parent);
ControlView* NewListBoxView(win::Hwnd window, int index, const win::Control& control, QWidget* parent);
ControlView* NewComboBoxView(win::Hwnd window, int index, const win::Control& control, QWidget* parent,
                             DialogBaseUnits units);
ControlView* NewEditView(win::Hwnd window, int index, const win::Control& control, QWidget* parent);

}  // namespace tw::qt
