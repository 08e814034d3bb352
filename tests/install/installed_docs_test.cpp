// The documentation is looked for in share/doc/tallwick beside the program's folder, the layout
// of an installed prefix and of the build folder alike.
#include "install/installed_docs.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "support/temp_dir.h"

namespace tw::testing {
namespace {

TEST(InstalledDocs, TheManualIsFoundBesideTheProgramsFolderOnly) {
  TempDir prefix;
  std::filesystem::create_directories(prefix.File("bin"));
  prefix.Write("share/doc/tallwick/manual.html", "<html></html>");
  prefix.Write("bin/manual.html", "not this one");
  std::filesystem::create_directories(prefix.File("share/doc/tallwick/scripting.md"));

  const std::string manual = InstalledDocPath(prefix.File("bin"), "manual.html");
  EXPECT_EQ(manual, std::filesystem::canonical(prefix.File("share/doc/tallwick/manual.html")));
  EXPECT_EQ(InstalledDocPath(prefix.File("bin"), "missing.html"), "");
  EXPECT_EQ(InstalledDocPath(prefix.File("bin"), "scripting.md"), "") << "a folder is no file";
  std::filesystem::create_directories(prefix.File("bin/tools"));
  EXPECT_EQ(InstalledDocPath(prefix.File("bin/tools"), "manual.html"), "");
  EXPECT_EQ(InstalledDocPath("", "manual.html"), "");
}

TEST(InstalledDocs, TheRunningProgramsFolderHoldsTheTestProgram) {
  const std::string folder = RunningProgramFolder();
  ASSERT_FALSE(folder.empty());
  EXPECT_TRUE(std::filesystem::is_directory(folder));
}

}  // namespace
}  // namespace tw::testing
