#include "shell/startup.h"

#include "database/lists.h"
#include "diskservice/disk_service.h"
#include "win/desktop.h"
#include "dos/dos_fs.h"
#include "win/window_engine.h"
#include "recording/disk_update_hook.h"
#include "resources/templates.h"
#include "core/centre_on_screen.h"
#include "shell/data_file_box.h"
#include "shell/main_window.h"
#include "core/profile.h"
#include "core/program_state.h"
#include "core/settings.h"
#include "database/view_state.h"
#include "core/window_services.h"

namespace tw {

namespace {

// The one place where the services that plug into the subsystems through hooks register, before
// the window exists: the disk service through SetDiskUpdate (recording/disk_update_hook.h), which
// a recording runs when "Update ON" is set.
void RegisterServices() { RegisterDiskService(); }

}  // namespace

bool StartProgram(const std::vector<std::string>& program_args) {
  RegisterServices();
  // The window class needs no registration here: the engine builds the window straight from its
  // template and procedure. The screen size is whatever the front end put into the state.
  DeriveSettingsPaths(kProgramFile);
  const win::Hwnd main = win::CreateFromTemplate(res::kMainDialog, &MainWindowProc);
  win::DragAcceptFiles(main, true);  // every supported system takes dropped files

  LoadSettings();
  NoteDataFileFromOutside();
  Views().data_selected.fill(false);
  ViewAllExercises();
  // The shell may hand over a host path; the program works on DOS paths.
  if (!program_args.empty()) TakeDataFileName(dos::NativeArgumentToDos(program_args.front()));
  SetItemText(kStudentDiskBox, State().student_disk);
  ListDataFiles();
  State().view_source = ViewSource::kDataFile;
  ShowViewSource();
  CentreOnScreen(main);

  if (!AllocateKeyListBuffer()) {
    AskUser("Out of memory: Tallwick cannot start.", win::MB_OK | win::MB_ICONSTOP);
    return false;
  }
  if (CheckBoxes()) {
    RebuildLists();
  } else {
    // The template's caption names Vorendale: a window whose boxes failed still shows its mode.
    SetStatus(Status::kNormal);
  }
  if (ReadSetting(Setting::kAll) == "0") win::PostCommand(main, kSelectedExercisesRadio);
  State().autoplay_message = win::RegisterWindowMessage("QueryCancelAutoPlay");
  win::ShowWindow(main, true);
  return true;
}

}  // namespace tw
