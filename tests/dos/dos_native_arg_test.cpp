#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "dos/dos_fs.h"
#include "support/temp_dir.h"

namespace tw::dos {
namespace {

namespace fs = std::filesystem;

// The home is drive C: and the process works in its folder CLASSES, where hist.sco lies; the home
// itself holds another hist.sco, the one a DOS lookup of the bare name in C:\ would find.
class NativeArgumentTest : public ::testing::Test {
 protected:
  void SetUp() override {
    temp_.Write("home/CLASSES/hist.sco", "");
    temp_.Write("home/hist.sco", "");
    fs::create_directories(temp_.File("home/CLASSES/TERM.SCO"));
    home_ = fs::canonical(temp_.File("home")).string();
    SetHome(home_);
    before_ = fs::current_path();
    fs::current_path(home_ + "/CLASSES");
  }
  void TearDown() override { fs::current_path(before_); }

  tw::testing::TempDir temp_;
  std::string home_;
  fs::path before_;
};

TEST_F(NativeArgumentTest, HostPathsBecomeDosPathsAndDosNamesStay) {
  const struct {
    std::string argument;
    std::string dos;
  } cases[] = {
      {"sub/hist.sco", "C:\\CLASSES\\sub\\hist.sco"},  // a "/": the shell's, existing or not
      {"../hist.sco", "C:\\hist.sco"},
      {"./hist.sco", "C:\\CLASSES\\hist.sco"},
      {"hist.sco", "C:\\CLASSES\\hist.sco"},  // a file of the working directory
      {"OLD.TH", "OLD.TH"},                   // no such file here: a DOS name
      {"TERM.SCO", "TERM.SCO"},               // a folder here is no file
      {"C:\\CLASSES\\HIST.SCO", "C:\\CLASSES\\HIST.SCO"},
      {"A:HIST.SCO", "A:HIST.SCO"},
      {"CLASSES\\HIST.SCO", "CLASSES\\HIST.SCO"},
      {"", ""},
      {home_ + "/CLASSES/hist.sco", "C:\\CLASSES\\hist.sco"},
      {"/etc/x.sco", "Z:\\etc\\x.sco"},
  };
  for (const auto& c : cases) EXPECT_EQ(NativeArgumentToDos(c.argument), c.dos) << c.argument;
}

}  // namespace
}  // namespace tw::dos
