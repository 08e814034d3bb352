// Printing state into the transcript: a window with its controls, one control, the menu's check
// marks, a file's bytes, a folder's names.
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "database/backup_names.h"
#include "text/ascii_case.h"
#include "dos/dos_fs.h"
#include "ini/ini_file.h"
#include "frontends/script/runner.h"
#include "resources/templates.h"

namespace tw::headless {

using res::ControlKind;

namespace {

// Turns the state of windows, controls, menu, files and folders into transcript lines. Print reads
// the first word of its arguments and hands over to one of the printers; a word it doesn't know
// begins a control's name, looked up in the target window. PrintWindow uses the same control
// printer for its list, so a control reads alike in both, apart from the indent. The printers only
// read state, and a file or folder that isn't there is reported as a line, while a missing window
// or path ends in Fail.
std::string IdOf(const win::Control& c) { return c.id() == -1 ? "-" : std::to_string(c.id()); }

// Gives "no entries" for 0, "1 entry" for 1 and "3 entries" for 3, so zero takes the plural.
std::string Count(int n, const char* one, const char* many) {
  return n == 0 ? std::string("no ") + many : std::to_string(n) + " " + (n == 1 ? one : many);
}

// Walks the menu depth first, so the marks come out in menu order, with those of a nested pop-up
// at the pop-up's place. The pointers collected refer into items, which must outlive out.
void CollectChecked(std::span<const res::MenuItem> items, win::Hwnd main,
                    std::vector<const res::MenuItem*>& out) {
  for (const res::MenuItem& m : items) {
    if (m.kind == res::MenuItem::Kind::kCommand && win::MenuItemChecked(main, m.command))
      out.push_back(&m);
    CollectChecked(m.children, main, out);
  }
}

}  // namespace

void Runner::Print(Words& args) {
  // The keyword is read from a copy, and args moves past it only once it is recognised. Otherwise
  // args still holds every word, so a control name of several words reaches FindControl whole.
  Words probe = args;
  std::string what;
  probe.Next(what);
  if (what == "window" || what == "main" || what == "menu" || what == "caption") {
    args = probe;
    if (what == "window") return PrintWindow(TargetWindow());
    // "window" follows the target window, which may be a dialog, while "main" names the main
    // window whatever is open over it.
    if (what == "main") {
      if (win::MainWindow() == 0) Fail("there is no main window");
      return PrintWindow(win::MainWindow());
    }
    if (what == "caption") {
      Emit("caption is " + Quote(win::GetWindow(TargetWindow())->caption));
      return;
    }
    return PrintMenu();
  }
  if (what == "writes") {
    // Whole-file writes of ini files since the start: what the benchmarks of bench/ count.
    args = probe;
    Emit("file writes: " + std::to_string(ini::FileWriteCount()));
    return;
  }
  if (what == "charts") {
    args = probe;
    if (!charts_open_) Fail("the charts window is not open");
    return EmitCharts("charts window shows ", charts_);
  }
  if (what == "file" || what == "folder") {
    args = probe;
    const std::string path = args.Rest();
    if (path.empty()) Fail("print " + what + " needs a path");
    return what == "file" ? PrintFile(path) : PrintFolder(path);
  }
  const std::string name = args.Rest();
  if (name.empty())
    Fail("print what? (window, main, menu, caption, writes, charts, file PATH, folder PATH, a "
         "control)");
  PrintControl(FindControl(TargetWindow(), name), "");
}

void Runner::PrintWindow(win::Hwnd hwnd) {
  win::Window* w = win::GetWindow(hwnd);
  if (!w) Fail("there is no window to print");
  std::string head = "window " + Quote(w->caption) + ", focus ";
  // A focus of 0 means that no control has it.
  head += w->focus ? std::to_string(w->focus) : std::string("none");
  head += w->cursor == win::Cursor::kHourglass ? ", cursor hourglass" : ", cursor arrow";
  Emit(head);
  for (const auto& c : w->controls) PrintControl(*c, "  ");
}

void Runner::PrintControl(const win::Control& c, std::string_view indent) {
  const std::string in(indent);
  const std::string id = IdOf(c);
  // Shared by list and combo boxes: a selected entry is marked with "*", and the others get a
  // space in its place so the texts line up.
  auto entries = [&]() {
    for (int i = 0; i < c.Count(); ++i)
      Emit(in + (c.IsSelected(i) ? "  * " : "    ") + Quote(c.GetItemText(i)));
  };
  switch (c.kind()) {
    case ControlKind::kStatic:
      return Emit(in + "static " + id + " " + Quote(c.text()));
    case ControlKind::kPushButton:
      return Emit(in + "button " + id + " " + Quote(c.text()));
    case ControlKind::kDefPushButton:
      return Emit(in + "default button " + id + " " + Quote(c.text()));
    case ControlKind::kRadioButton:
      return Emit(in + "radio " + id + (c.checked() ? " (*) " : " ( ) ") + Quote(c.text()));
    case ControlKind::kCheckBox:
      return Emit(in + "check " + id + (c.checked() ? " [x] " : " [ ] ") + Quote(c.text()));
    case ControlKind::kEdit: {
      std::string line = in + "edit " + id + " " + Quote(c.text());
      // A bare caret, where start and end are equal, is not mentioned; only a real selection adds
      // its range.
      if (c.edit_sel_end() > c.edit_sel_start())
        line += " (selected " + std::to_string(c.edit_sel_start()) + " to " +
                std::to_string(c.edit_sel_end()) + ")";
      return Emit(line);
    }
    case ControlKind::kListBox: {
      std::string head = in + "list " + id + ": " + Count(c.Count(), "entry", "entries");
      // The number of highlighted entries is given only for lists with the extended selection
      // style; other lists show their selection by the "*" alone.
      if (c.style() & res::kExtendedSel) head += ", " + std::to_string(c.GetSelCount()) + " highlighted";
      Emit(head);
      return entries();
    }
    case ControlKind::kComboBox:
      Emit(in + "combo " + id + " " + Quote(c.text()) + ": " + Count(c.Count(), "entry", "entries"));
      return entries();
    case ControlKind::kBlackFrame:
      return;  // a drawn rule or box: nothing to show
  }
}

void Runner::PrintMenu() {
  const win::Hwnd main = win::MainWindow();
  // The check marks are those of the main window even while a dialog is the target, so only a
  // missing main window fails here.
  if (main == 0) Fail("there is no main window");
  std::vector<const res::MenuItem*> checked;
  CollectChecked(res::MainMenu(), main, checked);
  if (checked.empty()) return Emit("menu check marks: none");
  Emit("menu check marks:");
  for (const res::MenuItem* m : checked)
    Emit("  " + std::to_string(m->command) + " " + Quote(res::MenuTextShown(m->text)));
}

void Runner::PrintFile(const std::string& path) {
  const std::string dos_path = DosFormOf(path);
  const std::string host = dos::ToHost(dos_path);
  std::error_code ec;
  // An empty host path means the DOS path maps to nothing on the host; it is tested first and
  // reported like a missing file.
  if (host.empty() || !std::filesystem::is_regular_file(host, ec)) {
    Emit("file " + Quote(dos_path) + ": not there");
    return;
  }
  // Binary mode keeps the bytes as stored, so the count and the line ends shown are those on the
  // disk.
  std::ifstream in(host, std::ios::binary);
  const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  Emit("file " + Quote(dos_path) + ": " + Count(static_cast<int>(bytes.size()), "byte", "bytes"));
  // One transcript line per line of the file, its line end shown escaped.
  std::size_t start = 0;
  // Each piece includes its "\n", and the last one may lack it: "a\r\nb" gives "a\r\n" and then
  // "b". As end is always beyond start the loop finishes, and an empty file prints its heading
  // alone.
  while (start < bytes.size()) {
    std::size_t end = bytes.find('\n', start);
    end = end == std::string::npos ? bytes.size() : end + 1;
    Emit("  " + Quote(std::string_view(bytes).substr(start, end - start)));
    start = end;
  }
}

void Runner::PrintFolder(const std::string& path) {
  const std::string dos_path = DosFormOf(path);
  const std::string host = dos::ToHost(dos_path);
  std::error_code ec;
  if (host.empty() || !std::filesystem::is_directory(host, ec)) {
    Emit("folder " + Quote(dos_path) + ": not there");
    return;
  }
  struct Entry {
    std::string name;
    bool folder;
    std::uintmax_t size;
  };
  std::vector<Entry> found;
  // The program's own backup folder is no part of what a script put in the home.
  const std::filesystem::path backups = dos::ToHost(kBackupFolder);
  for (const auto& e : std::filesystem::directory_iterator(host, ec)) {
    const bool folder = e.is_directory(ec);
    // Whole paths are compared, so a folder of the same name elsewhere is still listed.
    if (folder && e.path() == backups) continue;
    found.push_back(Entry{e.path().filename().string(), folder, folder ? 0 : e.file_size(ec)});
  }
  // A directory is read in no specified order, so sorting keeps transcripts repeatable. Names that
  // differ only in case are ordered by their bytes, which puts "A.TXT" before "a.txt".
  std::sort(found.begin(), found.end(), [](const Entry& a, const Entry& b) {
    const int order = CompareIgnoreAsciiCase(a.name, b.name);
    return order != 0 ? order < 0 : a.name < b.name;
  });
  Emit("folder " + Quote(dos_path) + ": " + Count(static_cast<int>(found.size()), "entry", "entries"));
  // A folder is told from a file by its trailing backslash and has no size.
  for (const Entry& e : found)
    Emit("  " + (e.folder ? Quote(e.name + "\\") : Quote(e.name) + " " + std::to_string(e.size)));
}

}  // namespace tw::headless
