// Handing addresses and files to the desktop: its URL handler (the browser) and the application
// for a file's type (the text editor for a report). Nothing goes through a shell, so no text can
// become a command.
#pragma once

#include <string>
#include <string_view>

namespace tw::qt {

// An address with a scheme ("https://...", "file:..."), or a file by its DOS path. An Internet
// shortcut (an ini file with "InternetShortcut" "URL") opens the address it holds, since desktops
// here do not know such files.
bool OpenAddressOrFile(std::string_view target);
// A file of this computer, by its host path.
bool OpenHostFile(const std::string& host_path);

}  // namespace tw::qt
