// Includes point down: every folder of src/ stands on a floor, and a file includes its own folder
// and the floors below it only. Qt headers stay in the Qt front end, and no header reaches itself
// through others. Read from the source tree, so a new file that breaks the layering fails here
// before a reader trips over it.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace tw {
namespace {

namespace fs = std::filesystem;

const fs::path kSource = fs::path(TALLWICK_SOURCE_DIR) / "src";

// The floors of src/, from the ground up; "." is src/ itself (main.cpp, which picks the front end).
// A file includes its own folder and the folders of lower floors, never another folder of its own
// floor or one above.
const std::vector<std::vector<std::string>> kFloors = {
    {"resources", "text"},          // tables and ids; the text types
    {"ini"},                        // the ini engine and its whole-file writes
    {"dos", "win"},                 // the DOS file namespace; the window system and desktop
    {"install"},                    // where the shipped files are
    {"core"},                       // what every subsystem calls
    {"timer", "webupdate"},         // subsystems
    {"database", "recording"},      // subsystems
    {"diskservice"},                // the subsystem on the two above
    {"shell"},                      // what calls the subsystems
    {"frontends/script"},           // the script runner
    {"frontends/batch"},            // the commands without a window, scripts without actions
    {"frontends/qt"},               // the Qt window, and the PDF of the batch exports
    {"."}};

// Folders of one floor that include each other on purpose: the lists, the one-student view and
// the report show what a score file holds, and recording writes into the data file.
const std::set<std::pair<std::string, std::string>> kSideways = {{"database", "recording"},
                                                                 {"recording", "database"}};

struct SourceFile {
  std::string path;    // from src/: "dos/dos_fs.h"
  std::string folder;  // "dos", "frontends/qt", "."
};

// The project's own includes of a file ("dos/dos_fs.h"), or with system true the <...> ones.
std::vector<std::string> IncludesOf(const fs::path& file, bool system = false) {
  std::vector<std::string> found;
  std::ifstream in(file);
  std::string line;
  const std::string directive = system ? "#include <" : "#include \"";
  const char close = system ? '>' : '"';
  while (std::getline(in, line)) {
    const std::size_t at = line.find_first_not_of(" \t");
    if (at == std::string::npos || line.compare(at, directive.size(), directive) != 0) continue;
    const std::size_t begin = at + directive.size();
    found.push_back(line.substr(begin, line.find(close, begin) - begin));
  }
  return found;
}

std::vector<SourceFile> SourceFiles() {
  std::vector<SourceFile> files;
  for (const auto& entry : fs::recursive_directory_iterator(kSource)) {
    const fs::path& p = entry.path();
    if (!entry.is_regular_file() || (p.extension() != ".h" && p.extension() != ".cpp")) continue;
    const std::string relative = fs::relative(p, kSource).generic_string();
    const std::string parent = fs::path(relative).parent_path().generic_string();
    files.push_back({relative, parent.empty() ? "." : parent});
  }
  return files;
}

// The floor of a folder, or -1 when it is on none.
int FloorOf(const std::string& folder) {
  for (std::size_t floor = 0; floor < kFloors.size(); ++floor)
    for (const std::string& f : kFloors[floor])
      if (f == folder) return static_cast<int>(floor);
  return -1;
}

std::string FolderOf(const std::string& include) {
  const std::string parent = fs::path(include).parent_path().generic_string();
  return parent.empty() ? "." : parent;
}

// Why an include from a file of folder to target_folder breaks the floors, or "" when it keeps
// them.
std::string Breach(const std::string& folder, const std::string& target_folder) {
  if (folder == target_folder || kSideways.count({folder, target_folder})) return "";
  const int from = FloorOf(folder);
  const int to = FloorOf(target_folder);
  if (to < 0) return "a folder on no floor";
  if (to > from) return "a higher floor";
  if (to == from) return "a folder of the same floor";
  return "";
}

TEST(IncludeDirection, EveryFolderOfTheSourceStandsOnAFloor) {
  std::set<std::string> folders;
  for (const SourceFile& file : SourceFiles()) folders.insert(file.folder);
  EXPECT_GT(folders.size(), 10u);
  for (const std::string& folder : folders) EXPECT_GE(FloorOf(folder), 0) << folder;
}

TEST(IncludeDirection, EachFileIncludesItsFolderAndLowerFloorsOnly) {
  for (const SourceFile& file : SourceFiles()) {
    for (const std::string& include : IncludesOf(kSource / file.path)) {
      EXPECT_TRUE(fs::exists(kSource / include)) << file.path << ": " << include;
      const std::string breach = Breach(file.folder, FolderOf(include));
      EXPECT_EQ(breach, "") << file.path << " includes " << include;
    }
  }
  EXPECT_TRUE(IncludesOf(kSource / "resources/ids.h").empty());
}

TEST(IncludeDirection, TheFloorsCatchAnUpwardOrSidewaysInclude) {
  EXPECT_EQ(Breach("dos", "core"), "a higher floor");
  EXPECT_EQ(Breach("shell", "frontends/script"), "a higher floor");
  EXPECT_EQ(Breach("dos", "win"), "a folder of the same floor");
  EXPECT_EQ(Breach("core", "attic"), "a folder on no floor");
  EXPECT_EQ(Breach("frontends/qt", "frontends/batch"), "");
  EXPECT_EQ(Breach("database", "recording"), "");
}

TEST(IncludeDirection, QtHeadersOnlyInTheQtFrontEnd) {
  for (const SourceFile& file : SourceFiles()) {
    if (file.folder == "frontends/qt") continue;
    for (const std::string& include : IncludesOf(kSource / file.path, true))
      EXPECT_NE(include.front(), 'Q') << file.path << ": <" << include << ">";
  }
}

TEST(IncludeDirection, NoHeaderReachesItselfThroughOthers) {
  std::map<std::string, std::vector<std::string>> includes;
  for (const SourceFile& file : SourceFiles())
    if (fs::path(file.path).extension() == ".h")
      includes[file.path] = IncludesOf(kSource / file.path);
  // Depth-first; a header met again while it is still open closes a circle.
  std::map<std::string, int> state;  // 1 open, 2 done
  std::vector<std::string> open;
  std::vector<std::string> circles;
  auto visit = [&](auto& self, const std::string& header) -> void {
    state[header] = 1;
    open.push_back(header);
    for (const std::string& next : includes[header]) {
      if (state[next] == 1) {
        std::string circle;
        for (auto it = std::find(open.begin(), open.end(), next); it != open.end(); ++it)
          circle += *it + " -> ";
        circles.push_back(circle + next);
      } else if (state[next] == 0 && includes.count(next)) {
        self(self, next);
      }
    }
    open.pop_back();
    state[header] = 2;
  };
  for (const auto& [header, unused] : includes)
    if (state[header] == 0) visit(visit, header);
  for (const std::string& circle : circles) ADD_FAILURE() << circle;
}

}  // namespace
}  // namespace tw
