/*
 * Converts a DOS path to a percent-encoded file address, and such an address back to a path.
 * FileUrl encodes the host path that ToHost gives, byte by byte; HostPathOfFileUrl decodes to that
 * host path, not to the DOS one.
 */
#include "dos/file_url.h"

#include "dos/dos_fs.h"

namespace tw::dos {

namespace {

constexpr std::string_view kPrefix = "file://";
constexpr char kHex[] = "0123456789ABCDEF";

bool KeptAsIs(unsigned char c) {
  return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '/' ||
         c == '-' || c == '.' || c == '_' || c == '~';
}

int HexValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  return -1;
}

}  // namespace

std::string FileUrl(std::string_view dos_path) {
  const std::string host = ToHost(dos_path);
  if (host.empty()) return {};
  std::string url(kPrefix);
  for (const char ch : host) {
    // Where char is signed, a byte such as 0xC3 would be negative and index outside kHex;
    // unsigned, it gives "%C3".
    const auto c = static_cast<unsigned char>(ch);
    if (KeptAsIs(c)) {
      url += ch;
    } else {
      url += '%';
      url += kHex[c >> 4];
      url += kHex[c & 0xF];
    }
  }
  return url;
}

std::optional<std::string> HostPathOfFileUrl(std::string_view url) {
  if (url.substr(0, kPrefix.size()) != kPrefix) return std::nullopt;
  url.remove_prefix(kPrefix.size());
  if (url.empty() || url.front() != '/') return std::nullopt;
  std::string host;
  for (std::size_t i = 0; i < url.size(); ++i) {
    if (url[i] != '%') {
      host += url[i];
      continue;
    }
    // Both digits must be present, so a trailing "%4" is refused; "%20" gives 2 * 16 + 0 = 32, a
    // space.
    const int hi = i + 2 < url.size() ? HexValue(url[i + 1]) : -1;
    const int lo = hi >= 0 ? HexValue(url[i + 2]) : -1;
    if (lo < 0) return std::nullopt;
    host += static_cast<char>(hi * 16 + lo);
    i += 2;
  }
  return host;
}

}  // namespace tw::dos
