/*
 * Checks the control model behind the windows: list boxes, combo boxes, edits, statics and check
 * boxes, each built from a constant template whose style flags decide its behaviour. Most tests
 * fill a list through AddString and then look at order, search, selection or text. Sorted
 * insertion moves later entries, so indexes, selections and the last inserted position have to
 * move with it. The final tests cover what an observer sees: the on_change callback, the holding
 * back of signals during a batch, and the revision numbers of the entries.
 */
#include "win/controls.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace tw::win {
namespace {

using res::ControlKind;
using res::ControlTemplate;

// The templates differ in kind and style flags, and the flags are what the tests depend on:
// kSorted orders the entries, kExtendedSel allows several selected ones.
constexpr ControlTemplate kSortedList{1, ControlKind::kListBox, "", 0, 0, 10, 10,
                                      res::kSorted | res::kNotify};
constexpr ControlTemplate kUnsortedList{2, ControlKind::kListBox, "", 0, 0, 10, 10, res::kNotify};
constexpr ControlTemplate kExtendedList{3, ControlKind::kListBox, "", 0, 0, 10, 10,
                                        res::kSorted | res::kExtendedSel};
constexpr ControlTemplate kCombo{4, ControlKind::kComboBox, "", 0, 0, 10, 10,
                                 res::kSorted | res::kAutoHScroll};
constexpr ControlTemplate kEdit{5, ControlKind::kEdit, "", 0, 0, 10, 10, res::kBorder};
constexpr ControlTemplate kStatic{6, ControlKind::kStatic, "Students", 0, 0, 10, 10, res::kCentered};
constexpr ControlTemplate kCheck{7, ControlKind::kCheckBox, "A&utorecord", 0, 0, 10, 10, 0};

std::vector<std::string> Items(const Control& c) {
  std::vector<std::string> out;
  for (int i = 0; i < c.Count(); ++i) out.push_back(c.GetItemText(i));
  return out;
}

// The strings are added one at a time, so a sorted control ends up in its own order, not in the
// order of the argument. Indexes in the tests refer to that sorted order.
Control Filled(const ControlTemplate& t, const std::vector<std::string>& items) {
  Control c(t);
  for (const auto& s : items) c.AddString(s);
  return c;
}

// In the prefix case, "class1" and "class_" differ at the sixth byte, '1' (49) against '_' (95),
// so the digit comes first.
TEST(ControlSortedInsertion, OrdersIgnoringAsciiCaseAndKeepsEqualsInArrivalOrder) {
  struct Case {
    std::vector<std::string> added;
    std::vector<std::string> expected;
  } cases[] = {
      {{"b", "A", "c"}, {"A", "b", "c"}},
      {{"Zed", "apple", "Mango"}, {"apple", "Mango", "Zed"}},
      // Equal ignoring case: a later entry goes after the earlier ones.
      {{"ann", "ANN", "Ann"}, {"ann", "ANN", "Ann"}},
      // A prefix sorts before the longer text; bytes compare by their codes once letters are folded.
      {{"class10", "class1", "class_"}, {"class1", "class10", "class_"}},
      {{"b", "a", "b", "a"}, {"a", "a", "b", "b"}},
      // Bytes above 127 compare unsigned, after ASCII.
      {{"\xE9t\xE9", "zebra", "abc"}, {"abc", "zebra", "\xE9t\xE9"}},
  };
  for (const Case& c : cases) {
    const Control list = Filled(kSortedList, c.added);
    // The message uses the first added string to tell the cases apart, so a new case needs at
    // least one string.
    EXPECT_EQ(Items(list), c.expected) << "first added: " << c.added[0];
  }
}

TEST(ControlSortedInsertion, ReturnsTheIndexAndUnsortedListsAppend) {
  Control sorted = Filled(kSortedList, {"b", "d"});
  // The list goes from b d to b c d, then to b B c d, and "a" lands in front at 0. The unsorted
  // list below puts the same "a" at the end, index 2.
  EXPECT_EQ(sorted.AddString("c"), 1);
  EXPECT_EQ(sorted.AddString("B"), 1);  // after the equal "b"
  EXPECT_EQ(sorted.AddString("a"), 0);
  Control unsorted = Filled(kUnsortedList, {"b", "d"});
  EXPECT_EQ(unsorted.AddString("a"), 2);
  EXPECT_EQ(Items(unsorted), (std::vector<std::string>{"b", "d", "a"}));
}

TEST(ControlSortedInsertion, SelectionStaysOnItsEntry) {
  Control list = Filled(kSortedList, {"b", "d"});
  // Index 1 is "d". Adding "a" in front pushes it to 2, and "e" behind it changes nothing.
  list.SetCurSel(1);  // "d"
  list.AddString("a");
  list.AddString("e");
  EXPECT_EQ(list.GetCurSel(), 2);
  EXPECT_EQ(list.GetItemText(list.GetCurSel()), "d");

  Control ext = Filled(kExtendedList, {"b", "d"});
  // An extended list marks its entries one by one, and the mark has to move along too: "b" goes
  // from 0 to 1.
  ext.SetSel(true, 0);  // "b"
  ext.AddString("a");
  EXPECT_EQ(ext.GetSelItems(10), std::vector<int>{1});
}

// A search looks first at the entry after start and goes round to the beginning, so the start
// entry itself is tried last. From 2, the prefix "an" passes Bob at 3 and finds Ann at 0.
TEST(ControlFind, ExactPrefixStartAndWrapAround) {
  const Control list = Filled(kSortedList, {"Ann", "anna", "Bob", "ann"});  // Ann ann anna Bob
  struct Case {
    bool exact;
    int start;
    const char* text;
    int expected;
  } cases[] = {
      {true, -1, "ANN", 0},
      {true, 0, "ann", 1},    // search begins after start
      {true, 1, "ann", 0},    // and wraps to the beginning
      {true, -1, "an", LB_ERR},
      {true, 3, "bob", 3},    // start at the last entry wraps round to find it
      {true, 99, "Ann", 0},   // start past the end searches from the beginning
      {false, -1, "AN", 0},
      {false, 1, "anna", 2},
      {false, 2, "an", 0},    // wraps
      {false, -1, "b", 3},
      {false, -1, "c", LB_ERR},
      {false, -1, "", 0},     // the empty prefix matches the first entry
      {false, 1, "annab", LB_ERR},
  };
  for (const Case& c : cases) {
    const int got = c.exact ? list.FindStringExact(c.start, c.text) : list.FindString(c.start, c.text);
    EXPECT_EQ(got, c.expected) << (c.exact ? "exact " : "prefix ") << c.start << " \"" << c.text << "\"";
  }
  // With no entries even the empty prefix finds nothing, although it matches the first entry of a
  // filled list.
  const Control empty(kSortedList);
  EXPECT_EQ(empty.FindString(-1, ""), LB_ERR);
  EXPECT_EQ(empty.FindStringExact(-1, ""), LB_ERR);
}

TEST(ControlSelectString, SelectsTheFirstEntryBeginningWithTheText) {
  // Sorted, the list is Ann Lee, ann marie, Carla Diaz. "ANN" fits the first two, and the earlier
  // one wins.
  Control list = Filled(kSortedList, {"Carla Diaz", "Ann Lee", "ann marie"});
  EXPECT_EQ(list.SelectString(-1, "ANN"), 0);
  EXPECT_EQ(list.GetCurSel(), 0);
  // Not found: the selection stays.
  EXPECT_EQ(list.SelectString(-1, "Zed"), LB_ERR);
  EXPECT_EQ(list.GetCurSel(), 0);

  Control combo = Filled(kCombo, {"c:\\class", "a:"});
  // Typed text that is no entry, so the test can see the found entry replace it. A search that
  // fails leaves the edit field as it is.
  combo.SetText("typed");
  // The combo is sorted to "a:" and "c:\class", which puts the match at index 1.
  EXPECT_EQ(combo.SelectString(-1, "C:"), 1);
  EXPECT_EQ(combo.text(), "c:\\class");  // the edit field shows the entry
  EXPECT_EQ(combo.SelectString(-1, "x"), LB_ERR);
  EXPECT_EQ(combo.text(), "c:\\class");

  // An extended-selection list only moves its caret.
  Control ext = Filled(kExtendedList, {"a", "b"});
  EXPECT_EQ(ext.SelectString(-1, "b"), 1);
  EXPECT_EQ(ext.GetSelCount(), 0);
}

TEST(ControlSelection, SingleListCurSel) {
  Control list = Filled(kSortedList, {"a", "b", "c"});
  EXPECT_EQ(list.GetCurSel(), LB_ERR);
  list.SetCurSel(2);
  EXPECT_TRUE(list.IsSelected(2));
  EXPECT_FALSE(list.IsSelected(1));
  // -1 clears the selection. An index past the end, such as 7 with three entries, leaves nothing
  // selected either.
  list.SetCurSel(-1);
  EXPECT_EQ(list.GetCurSel(), LB_ERR);
  list.SetCurSel(7);
  EXPECT_EQ(list.GetCurSel(), LB_ERR);
  // Selection counts belong to multiple-selection lists only.
  EXPECT_EQ(list.GetSelCount(), LB_ERR);
  EXPECT_TRUE(list.GetSelItems(10).empty());
  list.SetCurSel(1);
  list.ResetContent();
  EXPECT_EQ(list.Count(), 0);
  EXPECT_EQ(list.GetCurSel(), LB_ERR);
}

TEST(ControlSelection, ExtendedCountsItemsAndMaximum) {
  Control ext = Filled(kExtendedList, {"a", "b", "c", "d", "e"});
  EXPECT_EQ(ext.GetSelCount(), 0);
  // Selected in the order 4, 1, 3 but reported in ascending order. A maximum of 2 keeps the lowest
  // indexes, 1 and 3.
  ext.SetSel(true, 4);
  ext.SetSel(true, 1);
  ext.SetSel(true, 3);
  EXPECT_EQ(ext.GetSelCount(), 3);
  EXPECT_EQ(ext.GetSelItems(10), (std::vector<int>{1, 3, 4}));
  EXPECT_EQ(ext.GetSelItems(2), (std::vector<int>{1, 3}));
  ext.SetSel(false, 3);
  EXPECT_EQ(ext.GetSelItems(10), (std::vector<int>{1, 4}));
  ext.SetSel(true, 9);  // out of range: nothing
  EXPECT_EQ(ext.GetSelCount(), 2);
  // For SetSel, -1 stands for the whole list, both when selecting and when clearing.
  ext.SetSel(true, -1);
  EXPECT_EQ(ext.GetSelCount(), 5);
  ext.SetSel(false, -1);
  EXPECT_EQ(ext.GetSelCount(), 0);
  ext.SetCurSel(2);  // does nothing to a multiple-selection list
  EXPECT_EQ(ext.GetSelCount(), 0);
}

TEST(ControlCombo, SetCurSelShowsTheEntryAndResetEmptiesTheEdit) {
  Control combo = Filled(kCombo, {"hist", "geo"});
  // Sorting puts "geo" before "hist", so index 1 is "hist".
  combo.SetCurSel(1);
  EXPECT_EQ(combo.text(), "hist");
  combo.SetCurSel(-1);
  EXPECT_EQ(combo.text(), "");
  combo.SetText("a:");
  // For a combo, a reset empties the edit field along with the entries, even when its text was
  // typed.
  combo.ResetContent();
  EXPECT_EQ(combo.Count(), 0);
  EXPECT_EQ(combo.text(), "");
  // A list box's reset leaves its (unused) text alone; a static keeps its caption.
  Control st(kStatic);
  EXPECT_EQ(st.text(), "Students");
}

// The limit cuts text as it is stored, so it is set before the text. A limit of 0 brings back the
// default instead of forbidding text.
TEST(ControlText, LimitsAndBufferSizes) {
  struct Case {
    const ControlTemplate* t;
    std::size_t limit;
    std::string text;
    std::string stored;
  } cases[] = {
      {&kEdit, 2, "123", "12"},
      {&kEdit, 240, std::string(250, 'x'), std::string(240, 'x')},
      {&kCombo, 5, "abcdefg", "abcde"},
      {&kEdit, 0, std::string(300, 'y'), std::string(300, 'y')},  // the default is far larger
      {&kStatic, 2, "long caption", "long caption"},              // statics have no limit
  };
  for (const Case& c : cases) {
    Control control(*c.t);
    control.SetTextLimit(c.limit);
    control.SetText(c.text);
    EXPECT_EQ(control.text(), c.stored) << "limit " << c.limit;
  }
  Control edit(kEdit);
  edit.SetText(std::string(240, 'z'));
  EXPECT_EQ(edit.GetText(240).size(), 239u);  // a buffer of 240 bytes holds 239 characters
  // A size counts the terminating zero: one byte has room for nothing else, and a size of 0 has no
  // room at all. A large buffer gives the full 240 characters.
  EXPECT_EQ(edit.GetText(1), "");
  EXPECT_EQ(edit.GetText(0), "");
  EXPECT_EQ(edit.GetText(1000).size(), 240u);
}

TEST(ControlMarksAndNotifications, SetCheckAndOnChange) {
  Control check(kCheck);
  int changes = 0;
  check.on_change = [&](const Control&) { ++changes; };
  check.SetCheck(true);
  check.SetCheck(true);  // no change, no notification
  EXPECT_TRUE(check.checked());
  EXPECT_EQ(changes, 1);
  // A new caption counts as a change as well, which brings the count to 2.
  check.SetText("A&utorecord: E");
  EXPECT_EQ(changes, 2);

  Control edit(kEdit);
  edit.SetText("hello");
  // An end of -1 means the end of the text, 5 for "hello".
  edit.SetEditSel(0, -1);
  EXPECT_EQ(edit.edit_sel_start(), 0);
  EXPECT_EQ(edit.edit_sel_end(), 5);
}

// HeldChanges holds back on_change for as long as it lives. However many changes were made, one
// signal follows when the outermost hold ends, and none if nothing changed.
TEST(ControlMarksAndNotifications, HeldChangesSignalOnceWhenTheLastHoldEnds) {
  struct Case {
    const char* what;
    std::function<void(Control&)> fill;
    int expected;
  } cases[] = {
      {"a fill", [](Control& c) { for (const char* s : {"b", "a", "c"}) c.AddString(s); }, 1},
      {"a reset and a fill",
       [](Control& c) {
         c.ResetContent();
         c.AddString("x");
       },
       1},
      {"nothing changed", [](Control&) {}, 0},
      {"a nested hold",
       [](Control& c) {
         // This hold ends inside the fill while the outer one still stands, so its end must not
         // signal.
         const HeldChanges inner(c);
         c.AddString("x");
       },
       1},
  };
  for (const Case& c : cases) {
    Control list(kExtendedList);
    int changes = 0;
    list.on_change = [&](const Control&) { ++changes; };
    {
      // The block around this hold is what ends it: the destructor runs at the closing brace,
      // before the count is compared.
      const HeldChanges hold(list);
      c.fill(list);
      EXPECT_EQ(changes, 0) << c.what << ": signalled while held";
    }
    EXPECT_EQ(changes, c.expected) << c.what;
    // One more than expected shows that the hold is really over and that changes signal one by one
    // again.
    list.AddString("after");
    EXPECT_EQ(changes, c.expected + 1) << c.what << ": a change after the hold signals at once";
  }
}

// Revisions differ between controls as well as between changes, so a stored number identifies both
// the control and the state of its entries.
TEST(ControlMarksAndNotifications, EntriesGetARevisionOfTheirOwnAtEachChange) {
  Control a(kSortedList), b(kSortedList);
  EXPECT_NE(a.items_revision(), b.items_revision());
  const std::uint64_t before = a.items_revision();
  EXPECT_EQ(a.AddString("m"), 0);
  b.AddString("x");  // another control's change in between
  EXPECT_EQ(a.AddString("c"), 0);
  EXPECT_NE(a.items_revision(), b.items_revision());
  // The previous revision goes back one change only. After two insertions it is the number in
  // between, not the one from the start.
  EXPECT_NE(a.previous_items_revision(), before);  // two changes since
  EXPECT_EQ(a.last_inserted(), 0);
  const std::uint64_t after_insert = a.items_revision();
  a.AddString("z");
  // A reader that kept after_insert can tell from these two values that a single entry was added,
  // at index 2 of c m z, and need not read the whole list again.
  EXPECT_EQ(a.previous_items_revision(), after_insert);
  EXPECT_EQ(a.last_inserted(), 2);
  const std::uint64_t inserted = a.items_revision();
  a.SetCurSel(1);  // no change of the entries
  EXPECT_EQ(a.items_revision(), inserted);
  EXPECT_EQ(a.last_inserted(), 2);
  a.ResetContent();
  EXPECT_EQ(a.previous_items_revision(), inserted);
  // A reset is no insertion, so there is no position to report.
  EXPECT_EQ(a.last_inserted(), -1);
}

}  // namespace
}  // namespace tw::win
