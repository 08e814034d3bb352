/*
 * Builds a small HTML page that sends a browser to an address at once, with a link as the second
 * way, and writes it to a file.
 */
#include "webupdate/forwarding_page.h"

#include "dos/dos_fs.h"

namespace tw {

std::string ForwardingPage(std::string_view address) {
  std::string page;
  page += "<html><head><META HTTP-EQUIV=REFRESH CONTENT=\"0;\r\n";
  page += "URL=";
  page += address;
  page += "\">\r\n";
  page += "</head><body><center><h2>\r\n";
  page += "<A HREF=\"";
  page += address;
  page += "\">\r\n";
  page += "Click here if nothing happens!</A><P>\r\n";
  page += "After that, you can exit from this.</h2></center></BODY></HTML>\r\n";
  return page;
}

bool WriteForwardingPage(std::string_view dos_path, std::string_view address) {
  const std::string page = ForwardingPage(address);
  dos::File file;
  if (file.Create(dos_path) != dos::kOk) return false;
  const bool written = file.Write(page.data(), page.size()) == static_cast<long>(page.size());
  // Close stands first so that it runs after a short write too; a failed close also makes the
  // result false.
  return file.Close() && written;
}

}  // namespace tw
