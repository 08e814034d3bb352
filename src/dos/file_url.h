// File addresses ("file:///home/ann/Tallwick/temp.htm") of DOS paths, for handing a file of this
// computer to the desktop's URL handler.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace tw::dos {

// The file address of the host file that the DOS path names, every byte but letters, digits,
// "/" and "-._~" percent-encoded; empty when the path's drive is not mapped.
std::string FileUrl(std::string_view dos_path);

// The host path of a file address made by FileUrl; nullopt for any other address.
std::optional<std::string> HostPathOfFileUrl(std::string_view url);

}  // namespace tw::dos
