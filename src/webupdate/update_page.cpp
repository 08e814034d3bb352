#include "webupdate/update_page.h"

#include "core/profile.h"
#include "core/program_state.h"
#include "core/window_services.h"
#include "dos/dos_fs.h"
#include "dos/file_url.h"
#include "webupdate/forwarding_page.h"
#include "win/desktop.h"
#include "win/window_engine.h"

namespace tw {

namespace {

constexpr char kAddress[] = TALLWICK_UPDATE_PAGE;
// The address is the question's caption and a value of the shortcut file, both read back whole.
static_assert(sizeof(kAddress) - 1 <= 200, "the update page address must stay short");

constexpr char kQuestion[] =
    "If you're now connected to the Internet, you'll go to a Web site where you can get the "
    "current version of Tallwick in compressed format. Save the zip-file to your disk and "
    "uncompress it. Ask someone for help if you don't know how to do this.";

// UseShortcut: cleared for the rest of the run once the desktop could not open the shortcut.
bool g_use_shortcut = true;

// Browsers that are running are left as they are: a Linux desktop gives a program no way to ask
// another program's windows to close, so the program never waits for any to go.
void WaitForBrowsersToClose() {}

Text InProgramFolder(std::string_view name) {
  Text path = State().program_folder;
  if (!path.empty() && path.At(path.size()) != '\\') path += "\\";
  path += name;
  return path;
}

// The shortcut file with the address, opened as the desktop opens a shortcut: by its address.
// The address opened is the program's own, never one read back from the file: a shortcut that
// could not be written (read-only, or not a file) may hold any address, and is not used.
bool OpenThroughShortcut() {
  const Text shortcut = InProgramFolder("temp.url");
  if (!ProfileWrite(shortcut, "InternetShortcut", "URL", kAddress)) return false;
  return win::Services().OpenUrl(kAddress);
}

void OpenThroughForwardingPage() {
  WaitForBrowsersToClose();
  const Text page = InProgramFolder("temp.htm");
  if (!WriteForwardingPage(page, kAddress)) return;
  WaitForBrowsersToClose();
  if (!win::Services().OpenUrl(dos::FileUrl(page))) {
    // Without a program for web pages nothing would show at all.
    ShowMessage(std::string("No program opened the download page ") + kAddress + ". The page " +
                page.str() + " (the file " + dos::ToHost(page.view()) +
                ") leads there: open it in a web browser.");
  }
}

}  // namespace

const char* UpdatePageAddress() { return kAddress; }

void OpenUpdatePage() {
  if (win::Services().MessageBox(win::MainWindow(), kQuestion, kAddress, win::MB_OKCANCEL) !=
      win::IDOK)
    return;
  WaitForBrowsersToClose();
  if (g_use_shortcut && OpenThroughShortcut()) return;
  g_use_shortcut = false;
  OpenThroughForwardingPage();
}

void ResetUpdatePageState() { g_use_shortcut = true; }

}  // namespace tw
