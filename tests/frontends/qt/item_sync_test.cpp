// A list widget kept level with its control model: after every sequence of
// model changes the widget shows the model's entries, by one insertion where
// one entry was added since it last looked and by a refill otherwise.
#include "frontends/qt/item_sync.h"

#include <gtest/gtest.h>

#include <QListWidget>
#include <functional>
#include <string>
#include <vector>

#include "win/controls.h"

namespace tw::qt {
namespace {

// Runs one list model through a chain of changes and checks two things after each: how the mirror
// classes the change, and that the widget's rows equal the model's. The list, widget and mirror
// live through the whole chain, so each step starts from what the one before left and the order of
// the steps matters.
constexpr res::ControlTemplate kList{1, res::ControlKind::kListBox, "", 0, 0, 10, 10,
                                     res::kSorted | res::kNotify};

std::vector<std::string> Shown(const QListWidget& widget) {
  std::vector<std::string> out;
  for (int i = 0; i < widget.count(); ++i) out.push_back(widget.item(i)->text().toStdString());
  return out;
}

TEST(QtItemSync, TheWidgetFollowsEveryChangeOfTheModel) {
  using Change = ItemMirror::Change;
  struct Step {
    const char* what;
    std::function<void(win::Control& list, win::Control& other)> change;
    Change expected;
  };
  // Entries sort themselves, so "m", "c", "d" land at the end, in front and between: the list goes
  // m, then c m, then c d m. A fresh mirror reports a rebuild even for an empty list, which is why
  // the do-nothing step comes twice with different results.
  const std::vector<Step> steps = {
      {"nothing yet", [](win::Control&, win::Control&) {}, Change::kRebuilt},
      {"nothing changed", [](win::Control&, win::Control&) {}, Change::kNone},
      {"one entry at the end", [](win::Control& l, win::Control&) { l.AddString("m"); },
       Change::kInserted},
      {"one entry in front, with another list changed too",
       [](win::Control& l, win::Control& o) {
         // The other list changes before and after the one insertion, and this must still count as
         // a single insertion.
         o.AddString("x");
         l.AddString("c");
         o.AddString("y");
       },
       Change::kInserted},
      {"one entry between", [](win::Control& l, win::Control&) { l.AddString("d"); },
       Change::kInserted},
      {"two entries unseen",
       [](win::Control& l, win::Control&) {
         l.AddString("a");
         l.AddString("z");
       },
       Change::kRebuilt},
      {"a fill held back",
       [](win::Control& l, win::Control&) {
         // The hold ends with the lambda, before the mirror looks.
         const win::HeldChanges filling(l);
         l.ResetContent();
         for (const char* s : {"q", "b", "k"}) l.AddString(s);
       },
       Change::kRebuilt},
      {"a reset", [](win::Control& l, win::Control&) { l.ResetContent(); }, Change::kRebuilt},
      {"the first entry of an empty list", [](win::Control& l, win::Control&) { l.AddString("e"); },
       Change::kInserted},
      {"a selection only", [](win::Control& l, win::Control&) { l.SetCurSel(0); }, Change::kNone},
  };
  win::Control list(kList), other(kList);
  QListWidget widget;
  ItemMirror mirror;
  for (const Step& step : steps) {
    step.change(list, other);
    // Sync runs on a copy, so the mirror itself still has the change ahead of it when ShowItems
    // brings the widget level.
    ItemMirror probe = mirror;
    int at = -1;
    EXPECT_EQ(probe.Sync(list, at), step.expected) << step.what;
    ShowItems(widget, mirror, list);
    EXPECT_EQ(Shown(widget), list.items()) << step.what;
  }
}

}  // namespace
}  // namespace tw::qt
