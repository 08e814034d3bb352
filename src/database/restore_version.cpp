/*
 * Lets the user pick one of the data file's complete backups and, after a yes, puts that version
 * back. RestoreOlderVersion fills a VersionChoice on its own stack, lends it to the dialog
 * procedure through g_choice and reads the chosen index once the dialog has ended. The selected
 * row is used directly as an index into versions, so the list box must keep the order in which the
 * entries were added.
 */
#include "database/restore_version.h"

#include <string>
#include <vector>

#include "core/centre_on_screen.h"
#include "core/window_services.h"
#include "database/data_file.h"
#include "database/data_file_backups.h"
#include "database/undo_change.h"
#include "resources/templates.h"
#include "win/desktop.h"
#include "win/window_engine.h"

namespace tw {

namespace {

// The dialog's entries and, once it ends with OK, the index of the one chosen.
struct VersionChoice {
  std::vector<std::string> entries;
  int chosen = -1;
};
// Set only around the DialogBox call and null otherwise; the dialog's functions use it unchecked,
// so they must not run outside that call.
VersionChoice* g_choice = nullptr;

// Restore, or a double click on an entry: the selected version, if one is selected.
void TakeChoice(win::Hwnd dialog) {
  const win::Control* list = win::GetControl(dialog, kVersionsList);
  const int index = list ? list->GetCurSel() : -1;
  if (index < 0) return;  // nothing chosen: the dialog stays open
  g_choice->chosen = index;
  win::EndDialog(dialog, win::IDOK);
}

bool VersionsDialogProc(win::Hwnd dialog, unsigned msg, win::WParam w, win::LParam) {
  if (win::EndDialogOnCancel(dialog, msg, w)) return true;
  switch (msg) {
    case win::WM_INITDIALOG:
      CentreOnScreen(dialog);
      if (win::Control* list = win::GetControl(dialog, kVersionsList)) {
        for (const std::string& entry : g_choice->entries) list->AddString(entry);
        // The newest version comes first, so OK without another selection takes back only the
        // latest change.
        list->SetCurSel(0);
      }
      return true;
    case win::WM_COMMAND:
      if (win::CommandId(w) == win::IDOK ||
          (win::CommandId(w) == kVersionsList && win::NotifyCode(w) == win::LBN_DBLCLK)) {
        TakeChoice(dialog);
        return true;
      }
      return false;
    default:
      return false;
  }
}

}  // namespace

void RestoreOlderVersion() {
  const Text path = DataFilePath();
  const std::string file = BackupPathOf(path);
  const std::vector<FoundBackup> versions = CompleteBackups(path);
  if (versions.empty()) {
    ShowMessage("There is no older version of the data file " + file + " that I could restore.");
    return;
  }
  VersionChoice choice;
  for (const FoundBackup& version : versions)
    choice.entries.push_back("Before " + DescribeChange(version.facts));
  g_choice = &choice;
  const int result = win::Services().DialogBox(win::MainWindow(), res::kRestoreVersionDialog,
                                               &VersionsDialogProc);
  g_choice = nullptr;
  // Cancel leaves chosen at -1, which the cast below would turn into a huge index.
  if (result != win::IDOK || choice.chosen < 0) return;

  const FoundBackup& target = versions[static_cast<std::size_t>(choice.chosen)];
  const std::string gone = target.facts.before.present
                               ? ""
                               : " The data file did not exist then, so it is removed.";
  const int answer = AskUser("Do you want me to put the data file " + file +
                                 " back as it was before " + DescribeChange(target.facts) +
                                 "? Every change made since then is taken back." + gone +
                                 " You can undo this too.",
                             win::MB_YESNO | win::MB_ICONQUESTION);
  if (answer != win::IDYES) return;
  // The list is known not to be empty here, so front() is valid; when the newest version is
  // chosen, both arguments are the same element.
  RestoreDataFileVersion(versions.front(), target);
}

}  // namespace tw
