// The resources against their published numbers. Scripts, scenario transcripts and the manual
// name commands and controls by number, so these tests write the numbers out, and a wrong value
// in resources/ids.h shows here; every other test takes the names.
#include "resources/templates.h"

#include <gtest/gtest.h>

#include <set>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace tw::res {
namespace {

// Walks the menu tree depth first and appends the command numbers in menu order. A pop-up adds no
// number of its own, only those of its children. Repeated numbers are kept, because the caller
// looks for them.
void CollectCommands(std::span<const MenuItem> items, std::vector<int>& out) {
  for (const MenuItem& m : items) {
    if (m.kind == MenuItem::Kind::kCommand) out.push_back(m.command);
    CollectCommands(m.children, out);
  }
}

TEST(Templates, MainDialogHasEveryControlAndNoTabStops) {
  EXPECT_EQ(std::string(kMainDialog.class_name), "Tallwick95");
  EXPECT_EQ(std::string(kMainDialog.caption), "Vorendale Score Processor");
  EXPECT_EQ(kMainDialog.width, 242);
  EXPECT_EQ(kMainDialog.height, 234);
  std::set<int> ids;
  for (const ControlTemplate& c : kMainDialog.controls) {
    // Several controls may share id -1, so it is exempt from the check for duplicates. The 22
    // controls counted below less the 18 ids of the set leave four with -1.
    if (c.id != -1) {
      EXPECT_TRUE(ids.insert(c.id).second) << "duplicate id " << c.id;
    }
    EXPECT_EQ(c.style & kTabStop, 0u) << c.id;
    EXPECT_LE(c.x + c.width, kMainDialog.width) << c.id;
  }
  EXPECT_EQ(ids, (std::set<int>{171, 172, 190, 191, 202, 203, 303, 305, 306, 401, 402, 403, 404, 405,
                                406, 411, 412, 500}));
  EXPECT_EQ(kMainDialog.controls.size(), 22u);
  const ControlTemplate* exercises = FindControlTemplate(kMainDialog, 172);
  ASSERT_NE(exercises, nullptr);
  EXPECT_TRUE(exercises->style & kExtendedSel);
  EXPECT_FALSE(FindControlTemplate(kMainDialog, 171)->style & kExtendedSel);
  EXPECT_EQ(FindControlTemplate(kMainDialog, 202)->kind, ControlKind::kComboBox);
  // Controls with id -1 do exist, but the lookup must not return one, since that id does not say
  // which is meant.
  EXPECT_EQ(FindControlTemplate(kMainDialog, -1), nullptr);
}

TEST(Templates, DialogsByName) {
  EXPECT_EQ(FindDialogTemplate("M"), &kMainDialog);
  EXPECT_EQ(FindDialogTemplate("N"), &kUpdateDirectoriesDialog);
  EXPECT_EQ(FindDialogTemplate("O"), &kOralTimerDialog);
  EXPECT_EQ(FindDialogTemplate("P"), &kRestoreVersionDialog);
  EXPECT_EQ(FindDialogTemplate("X"), nullptr);
  for (const DialogTemplate* d :
       {&kUpdateDirectoriesDialog, &kOralTimerDialog, &kRestoreVersionDialog}) {
    for (const ControlTemplate& c : d->controls) {
      EXPECT_LE(c.x + c.width, d->width) << d->name << " " << c.id;
      EXPECT_LE(c.y + c.height, d->height) << d->name << " " << c.id;
    }
  }
  EXPECT_TRUE(FindControlTemplate(kOralTimerDialog, 104)->style & kAutoCheck);
}

TEST(MenuTable, EveryCommandOnceAndTheHundredItemIsFree) {
  std::vector<int> commands;
  CollectCommands(MainMenu(), commands);
  const std::set<int> unique(commands.begin(), commands.end());
  EXPECT_EQ(unique.size(), commands.size());
  EXPECT_EQ(unique.count(kExpectedPercent100Command), 1u);
  // The "100" item's number is no control, accelerator or other command of the main window.
  EXPECT_EQ(FindControlTemplate(kMainDialog, kExpectedPercent100Command), nullptr);
  for (const Accelerator& a : MainAccelerators()) EXPECT_NE(a.command, kExpectedPercent100Command);
  // The number must keep clear of the level items, 450 to 459, and the percent items, 470 to 499.
  // The gap from 460 to 469 is allowed, as is a number outside 450 to 499.
  EXPECT_TRUE(kExpectedPercent100Command < 450 || kExpectedPercent100Command > 499 ||
              (kExpectedPercent100Command > 459 && kExpectedPercent100Command < 470));
}

// The menu as lines: a pop-up's text, then its items indented below it ("-" for a separator,
// "TEXT = COMMAND" for a command).
void MenuLines(std::span<const MenuItem> items, const std::string& indent, std::vector<std::string>& out) {
  for (const MenuItem& m : items) {
    switch (m.kind) {
      case MenuItem::Kind::kSeparator:
        out.push_back(indent + "-");
        break;
      case MenuItem::Kind::kCommand:
        out.push_back(indent + m.text + " = " + std::to_string(m.command));
        break;
      case MenuItem::Kind::kPopup:
        out.push_back(indent + m.text);
        MenuLines(m.children, indent + "  ", out);
        break;
    }
  }
}

// Compares the whole menu as one ordered list, so an item that is moved, renamed, renumbered,
// added or missing fails here. Column breaks do not show in these lines and are checked in a test
// of their own below.
TEST(MenuTable, EveryItemWithItsTextAndCommand) {
  std::vector<std::string> expected = {
      "&File",
      "  &Browse for student scores = 306",
      "  &Record scores\tAlt-R = 305",
      "  -",
      "  &Delete student = 310",
      "  -",
      "  &Print\tAlt-P = 303",
      "  -",
      "  &Export the class as CSV... = 311",
      "  Fill in a &gradebook file... = 316",
      "  Print the &table... = 312",
      "  Report c&ards... = 317",
      "  &Charts... = 313",
      "  &Undo last change of the data file = 314",
      "  Restore an &older version of the data file... = 315",
      "  -",
      "  E&xit = 350",
      "&Options",
      "  &Vorendale Score Processor\tAlt-L = 101",
      "  &Quillfen Score Processor\tAlt-Q = 102",
      "  -",
      "  E&xpected percent - Vorendale",
  };
  // A percent item's command is 400 plus the percent: 70 gives 470 and 99 gives 499. For 100 the
  // rule would give 500, which is the id of a control in the main dialog, so that item needs a
  // number outside the rule.
  for (int n = 70; n <= 99; ++n)
    expected.push_back("    " + std::to_string(n) + " = " + std::to_string(400 + n));
  expected.push_back("    100 = " + std::to_string(kExpectedPercent100Command));
  expected.push_back("  &Expected level - Quillfen");
  for (int n = 0; n <= 9; ++n)
    expected.push_back("    &" + std::to_string(n) + " = " + std::to_string(450 + n));
  for (const char* line : {
           "&Update",
           "  &Give update directories... = 103",
           "  -",
           "  &Automatic update when record (ON/OFF) = 104",
           "  &Insert-disk voice when update (ON/OFF) = 105",
           "  &Check for command.com when update (ON/OFF) = 106",
           "  &See if disk empty when update (ON/OFF) = 108",
           "  &Erase name/score files when update (ON/OFF) = 107",
           "  -",
           "  &Update student disks now w/o recording = 340",
           "&Timer",
           "  &Set Vorendale oral exam timer... = 111",
           "  &Begin timer without recording scores\tAlt-B = 112",
           "  &Cancel timer = 113",
           "&Help",
           "  &How to use Tallwick... = 204",
           "  -",
           "  &Update this program from the Web = 997",
           "  -",
           "  &About... = 999",
       })
    expected.push_back(line);
  std::vector<std::string> lines;
  MenuLines(MainMenu(), "", lines);
  EXPECT_EQ(lines, expected);
}

// The letter after "&", in small letters; 0 when the text has none.
char Mnemonic(std::string_view text) {
  const std::size_t amp = text.find('&');
  if (amp == std::string_view::npos || amp + 1 >= text.size()) return 0;
  const char c = text[amp + 1];
  // Only A to Z is converted, so that letters compare without regard to case: "&File" gives f,
  // "E&xit" gives x, and "&6" stays 6.
  return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

TEST(MenuTable, EveryItemOfAPopupHasAMnemonicOfItsOwn) {
  std::vector<std::span<const MenuItem>> popups{MainMenu()};
  // The vector serves as a work list: it starts with the menu bar and grows by each pop-up found,
  // so nested menus are reached without recursion. The loop goes by index because push_back may
  // move the elements; the inner loop's iterators point at the menu items, not into this vector.
  for (std::size_t i = 0; i < popups.size(); ++i) {
    // Starts empty for each pop-up, since a letter must be unique only among items shown together:
    // File and Options both use x.
    std::string seen;
    for (const MenuItem& m : popups[i]) {
      if (m.kind == MenuItem::Kind::kSeparator) continue;
      if (m.kind == MenuItem::Kind::kPopup) popups.push_back(m.children);
      const char letter = Mnemonic(m.text);
      // The expected-percent numbers are chosen by their text, not by a letter.
      if (letter == 0 && std::string_view(m.text).find_first_not_of("0123456789") == std::string_view::npos)
        continue;
      // A text without a mnemonic gets this far only if it holds something besides digits, so "70"
      // is passed over but a word without an ampersand fails.
      ASSERT_NE(letter, 0) << m.text;
      EXPECT_EQ(seen.find(letter), std::string::npos) << m.text << " shares its letter";
      seen += letter;
    }
  }
}

TEST(MenuTable, TheKeyNamedAfterATabSendsTheItemsCommand) {
  std::vector<const MenuItem*> named;
  for (const MenuItem& bar : MainMenu())
    for (const MenuItem& m : bar.children)
      if (m.kind == MenuItem::Kind::kCommand && std::string(m.text).find('\t') != std::string::npos)
        named.push_back(&m);
  // Without this count an empty list would let the loop below pass with nothing checked. It has to
  // change when another item names a key.
  ASSERT_EQ(named.size(), 5u);  // Alt-R, Alt-P, Alt-L, Alt-Q, Alt-B
  for (const MenuItem* m : named) {
    // For the Print item the text after the tab is "Alt-P", five characters; key[4] is P, turned
    // into p because the accelerators are looked up by small letters.
    const std::string key = std::string(m->text).substr(std::string(m->text).find('\t') + 1);
    ASSERT_EQ(key.size(), 5u) << m->text;
    ASSERT_EQ(key.substr(0, 4), "Alt-") << m->text;
    const Accelerator* a =
        FindAccelerator(Accelerator::Key::kAltLetter, static_cast<char>(key[4] - 'A' + 'a'));
    ASSERT_NE(a, nullptr) << m->text;
    EXPECT_EQ(a->command, m->command) << m->text;
  }
}

TEST(MenuTable, PositionsAndColumnsOfTheOptionsPopups) {
  const auto bar = MainMenu();
  ASSERT_EQ(bar.size(), 5u);
  const char* names[] = {"&File", "&Options", "&Update", "&Timer", "&Help"};
  for (int i = 0; i < 5; ++i) EXPECT_EQ(std::string(bar[i].text), names[i]);
  // Separators take a position too: the two mode items are 0 and 1, the separator is 2, and so the
  // pop-ups are 3 and 4.
  const auto options = bar[1].children;
  ASSERT_EQ(options[3].kind, MenuItem::Kind::kPopup);
  EXPECT_EQ(std::string(options[3].text), "E&xpected percent - Vorendale");
  EXPECT_EQ(std::string(options[4].text), "&Expected level - Quillfen");
  const auto percent = options[3].children;
  // The items 70 to 99 make 30, and 100 makes 31. The index is the percent less 70, so index 29 is
  // 99 with command 499, and index 30 is 100.
  ASSERT_EQ(percent.size(), 31u);
  std::vector<std::string> column_heads;
  for (const MenuItem& m : percent)
    if (m.column_break) column_heads.push_back(m.text);
  // Three breaks make four columns, of ten, ten, ten and one item; 70 has no break because it
  // starts the first column.
  EXPECT_EQ(column_heads, (std::vector<std::string>{"80", "90", "100"}));
  EXPECT_EQ(std::string(percent[0].text), "70");
  EXPECT_EQ(percent[29].command, 499);
  EXPECT_EQ(percent[30].command, kExpectedPercent100Command);
  EXPECT_EQ(options[4].children.size(), 10u);
  EXPECT_EQ(options[4].children[6].command, 456);
}

TEST(MenuTable, FindByCommandAndText) {
  struct Case {
    const char* text;
    int command;  // 0 for a pop-up
    // Places count from 0 and include separators; -1 stands for a level that does not apply.
    // Export is at 7 because four commands and three separators come before it in File.
    int bar, position, sub;
  } cases[] = {
      {"&Record scores\tAlt-R", 305, 0, 1, -1},
      {"&Record scores", 305, 0, 1, -1},
      {"Record scores", 305, 0, 1, -1},
      {"Exit", 350, 0, static_cast<int>(MainMenu()[0].children.size()) - 1, -1},  // always last
      {"Export the class as CSV...", kExportCsvCommand, 0, 7, -1},
      {"Fill in a gradebook file...", kFillGradebookCommand, 0, 8, -1},
      {"Print the table...", kPrintTableCommand, 0, 9, -1},
      {"Report cards...", kReportCardsCommand, 0, 10, -1},
      {"&Charts...", kChartsCommand, 0, 11, -1},
      {"Undo last change of the data file", kUndoDataFileChangeCommand, 0, 12, -1},
      {"100", kExpectedPercent100Command, 1, 3, 30},
      {"6", 456, 1, 4, 6},
      {"&Options", 0, 1, -1, -1},
      {"Expected percent - Vorendale", 0, 1, 3, -1},
      {"About...", 999, 4, 4, -1},
  };
  for (const Case& c : cases) {
    // The text is found with or without its ampersand and key name, as the three forms of the
    // Record item show. It must match as a whole, though: "Record" alone finds nothing below.
    const MenuPlace p = FindMenuText(c.text);
    ASSERT_NE(p.item, nullptr) << c.text;
    EXPECT_EQ(p.item->command, c.command) << c.text;
    EXPECT_EQ(p.bar_position, c.bar) << c.text;
    EXPECT_EQ(p.position, c.position) << c.text;
    EXPECT_EQ(p.sub_position, c.sub) << c.text;
    // Pop-ups have command 0, which singles out none of them, so the way back by number is tried
    // for commands only. It must lead to the same item object, not just an equal one.
    if (c.command) {
      EXPECT_EQ(FindMenuCommand(c.command).item, p.item) << c.text;
    }
  }
  EXPECT_EQ(FindMenuText("Record").item, nullptr);
  EXPECT_EQ(FindMenuText("").item, nullptr);  // separators have no text to find
  EXPECT_EQ(FindMenuCommand(500).item, nullptr);
  // A doubled ampersand stands for one real character, a single one is only a marker and is
  // dropped, and the tab with the key name after it is cut off.
  EXPECT_EQ(MenuTextShown("Tom && &Jerry\tAlt-J"), "Tom & Jerry");
}

TEST(AcceleratorTable, LettersAreDistinctAndTheModeLettersAreFree) {
  std::set<char> letters;
  for (const Accelerator& a : MainAccelerators())
    if (a.key == Accelerator::Key::kAltLetter) {
      EXPECT_TRUE(letters.insert(a.letter).second) << a.letter;
    }
  EXPECT_EQ(letters.size(), 12u);
  // These are the mnemonics of the five menu-bar entries. An accelerator on one of them would
  // compete with Alt and that letter opening the pop-up.
  for (char menu_bar_mnemonic : {'f', 'o', 'u', 't', 'h'}) EXPECT_EQ(letters.count(menu_bar_mnemonic), 0u);
  EXPECT_EQ(FindAccelerator(Accelerator::Key::kAltLetter, 'l')->command, 101);
  // Character keys: Shift+Alt+L types a capital, which no entry takes.
  EXPECT_EQ(FindAccelerator(Accelerator::Key::kAltLetter, 'L'), nullptr);
  EXPECT_EQ(FindAccelerator(Accelerator::Key::kAltLetter, 'R'), nullptr);
  EXPECT_EQ(FindAccelerator(Accelerator::Key::kAltLetter, 'q')->command, 102);
  EXPECT_EQ(FindAccelerator(Accelerator::Key::kEscape)->command, 998);
  EXPECT_EQ(FindAccelerator(Accelerator::Key::kShiftTab)->command, 98);
  EXPECT_EQ(FindAccelerator(Accelerator::Key::kAltLetter, 'z'), nullptr);
  // The mode items name their keys after a tab.
  EXPECT_EQ(std::string(FindMenuCommand(101).item->text), "&Vorendale Score Processor\tAlt-L");
  EXPECT_EQ(std::string(FindMenuCommand(102).item->text), "&Quillfen Score Processor\tAlt-Q");
}

}  // namespace
}  // namespace tw::res
