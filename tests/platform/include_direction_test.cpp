// Includes point down: the platform layer (but its front ends) and the resources include nothing
// above them, and the floor files of the shell include no subsystem. Read from the source tree,
// so a new file that breaks the layering fails here before a reader trips over it.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace tw {
namespace {

namespace fs = std::filesystem;

const fs::path kSource = fs::path(TALLWICK_SOURCE_DIR) / "src";

// The project's own includes of a file ("platform/dos_fs.h"); system headers left out.
std::vector<std::string> IncludesOf(const fs::path& file) {
  std::vector<std::string> found;
  std::ifstream in(file);
  std::string line;
  while (std::getline(in, line)) {
    const std::string directive = "#include \"";
    if (line.rfind(directive, 0) != 0) continue;
    const std::size_t end = line.find('"', directive.size());
    found.push_back(line.substr(directive.size(), end - directive.size()));
  }
  return found;
}

bool StartsWithAny(const std::string& text, const std::vector<std::string>& prefixes) {
  for (const std::string& prefix : prefixes)
    if (text.rfind(prefix, 0) == 0) return true;
  return false;
}

bool IsSource(const fs::path& file) {
  return file.extension() == ".h" || file.extension() == ".cpp";
}

TEST(IncludeDirection, PlatformAndResourcesIncludeNothingAboveThem) {
  int files = 0;
  for (const auto& entry : fs::recursive_directory_iterator(kSource / "platform")) {
    if (!entry.is_regular_file() || !IsSource(entry.path())) continue;
    const std::string relative = fs::relative(entry.path(), kSource).generic_string();
    // The front ends start the program: they stand on top of everything.
    if (StartsWithAny(relative, {"platform/qt/", "platform/headless/"})) continue;
    ++files;
    for (const std::string& include : IncludesOf(entry.path()))
      EXPECT_TRUE(StartsWithAny(include, {"platform/", "resources/"}))
          << relative << ": " << include;
  }
  EXPECT_GT(files, 10);
  for (const auto& entry : fs::directory_iterator(kSource / "resources")) {
    if (!IsSource(entry.path())) continue;
    for (const std::string& include : IncludesOf(entry.path()))
      EXPECT_TRUE(StartsWithAny(include, {"resources/"})) << entry.path() << ": " << include;
  }
  EXPECT_TRUE(IncludesOf(kSource / "resources/ids.h").empty());
}

TEST(IncludeDirection, TheShellsFloorIncludesNoSubsystem) {
  for (const char* floor : {"program_state", "settings", "setting_rules", "profile", "text_ops",
                            "window_services"}) {
    for (const char* extension : {".h", ".cpp"}) {
      const fs::path file = kSource / "shell" / (std::string(floor) + extension);
      ASSERT_TRUE(fs::exists(file)) << file;
      for (const std::string& include : IncludesOf(file))
        EXPECT_TRUE(StartsWithAny(include, {"platform/", "resources/", "shell/"}))
            << file.filename() << ": " << include;
    }
  }
}

}  // namespace
}  // namespace tw
