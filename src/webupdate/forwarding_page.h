// The forwarding page "temp.htm": a small HTML file that sends the browser on to the update page,
// for when the Internet shortcut cannot be opened.
#pragma once

#include <string>
#include <string_view>

namespace tw {

// The page's six lines, each ended by CR LF, forwarding to address.
std::string ForwardingPage(std::string_view address);

// Writes the page afresh at dos_path; false when it could not be written whole.
bool WriteForwardingPage(std::string_view dos_path, std::string_view address);

}  // namespace tw
