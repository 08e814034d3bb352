// Hostile student disks in a removable drive, and one in a folder of a fixed drive: links that
// loop or lead off the disk, a FIFO, a device, a sparse file of 1 GB, 10 000 nested folders, names
// that are ini syntax or bytes above 127, folders where files should be. Recording, viewing the
// disk and one student, and viewing the class each end (a child process runs them under a
// watchdog), take bounded memory, and write nothing outside the disk and the home.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <map>
#include <string>

#include "dos/dos_fs.h"
#include "recording/record_fixture.h"
#include "recording/vorendale_line.h"
#include "support/peak_memory.h"

namespace tw {
namespace {

namespace fs = std::filesystem;

// A hang guard, not a speed goal: a case that is still running after this long never ends.
constexpr unsigned kWatchdogSeconds = 120;

std::string VdLine(std::string_view first, std::string_view last, std::string_view exercise, int p) {
  return MakeVorendaleLine(first, last, exercise, p, false) + "\r\n";
}
std::string QfLine(std::string_view name, std::string_view code, char level) {
  return MakeQuillfenLine(name, code, level, false) + "\r\n";
}

struct HostileCase {
  const char* name;  // the test's name: short, so that test listings stay readable
  const char* what;
  Mode mode;
  // Lays the disk out: disk is the drive's folder (A:\), outside a folder off the disk.
  std::function<void(const fs::path& disk, const fs::path& outside)> make;
  const char* student_disk = "A:\\";
  // A student disk may also be a folder of a fixed drive: outside input all the same.
  dos::DriveType drive_type = dos::kDriveRemovable;
};

void WriteFile(const fs::path& path, const std::string& bytes) {
  fs::create_directories(path.parent_path());
  std::ofstream(path, std::ios::binary) << bytes;
}

const HostileCase kCases[] = {
    {"vd_links_to_itself", "score.vd links to itself", Mode::kVorendale,
     [](const fs::path& disk, const fs::path&) { fs::create_symlink("score.vd", disk / "score.vd"); }},
    {"vd_in_a_loop_of_links", "score.vd leads into a loop of links", Mode::kVorendale,
     [](const fs::path& disk, const fs::path&) {
       fs::create_symlink("b", disk / "a");
       fs::create_symlink("a", disk / "b");
       fs::create_symlink("a", disk / "score.vd");
       fs::create_symlink("b", disk / "vd.vd");
     }},
    {"vd_is_a_fifo", "score.vd is a FIFO", Mode::kVorendale,
     [](const fs::path& disk, const fs::path&) { mkfifo((disk / "score.vd").c_str(), 0644); }},
    {"qf_is_a_fifo", "score.qf is a FIFO", Mode::kQuillfen,
     [](const fs::path& disk, const fs::path&) {
       mkfifo((disk / "score.qf").c_str(), 0644);
       mkfifo((disk / "name.qf").c_str(), 0644);
     }},
    {"vd_is_dev_zero", "score.vd leads to /dev/zero", Mode::kVorendale,
     [](const fs::path& disk, const fs::path&) { fs::create_symlink("/dev/zero", disk / "score.vd"); }},
    {"qf_is_dev_zero", "score.qf leads to /dev/zero", Mode::kQuillfen,
     [](const fs::path& disk, const fs::path&) { fs::create_symlink("/dev/zero", disk / "score.qf"); }},
    {"vd_sparse_1_gb", "score.vd is a sparse file of 1 GB", Mode::kVorendale,
     [](const fs::path& disk, const fs::path&) {
       WriteFile(disk / "score.vd", VdLine("Ann", "Lee", "ADD1", 90));
       fs::resize_file(disk / "score.vd", std::uintmax_t{1} << 30);
     }},
    {"qf_sparse_1_gb", "score.qf is a sparse file of 1 GB", Mode::kQuillfen,
     [](const fs::path& disk, const fs::path&) {
       WriteFile(disk / "score.qf", QfLine("Lee Ann", "AEM", '3'));
       fs::resize_file(disk / "score.qf", std::uintmax_t{1} << 30);
     }},
    {"nested_folders_10000", "10 000 nested folders beside the score file", Mode::kVorendale,
     [](const fs::path& disk, const fs::path&) {
       WriteFile(disk / "score.vd", VdLine("Ann", "Lee", "ADD1", 90));
       fs::path deep = disk;
       for (int i = 0; i < 10000; ++i) {
         deep /= "d";
         if (mkdir(deep.c_str(), 0755) != 0) break;  // the file system's own limit may come first
       }
     }},
    {"vd_ini_syntax_8_bit_names", "Vorendale names of ini syntax and bytes above 127", Mode::kVorendale,
     [](const fs::path& disk, const fs::path&) {
       WriteFile(disk / "score.vd",
                 VdLine("Ann=", "Lee", "ADD1", 90) + VdLine("[Ann]", "Lee", "ADD1", 80) +
                     VdLine(";Ann", "Lee", "ADD1", 70) + VdLine("Ann", "Lee]", "A=B", 60) +
                     VdLine("Ann", "Lee", "[Sets]", 50) + VdLine("\xe9lo\xefse", "M\xfcller", "\xc4x", 40) +
                     VdLine("Bo", "Ray", ";x", 30));
     }},
    {"qf_ini_syntax_8_bit_names", "Quillfen names of ini syntax and bytes above 127", Mode::kQuillfen,
     [](const fs::path& disk, const fs::path&) {
       WriteFile(disk / "score.qf", QfLine("Lee=Ann", "AEM", '3') + QfLine("[Lee] Ann", "AEM", '4') +
                                        QfLine(";Lee Ann", "AET", '5') + QfLine("Lee Ann]", "AET", '6') +
                                        QfLine("M\xfcller \xc9lo", "AEM", '7'));
       WriteFile(disk / "name.qf", "\xc9lo\r\nM\xfcller=\r\n[Room]\r\n;W\r\n");
     }},
    {"vd_files_are_folders", "folders where score.vd and vd.vd should be", Mode::kVorendale,
     [](const fs::path& disk, const fs::path&) {
       fs::create_directories(disk / "score.vd");
       fs::create_directories(disk / "VD.VD");
     }},
    {"vdvd_is_a_folder", "a folder where vd.vd should be, beside a good score.vd", Mode::kVorendale,
     [](const fs::path& disk, const fs::path&) {
       WriteFile(disk / "score.vd", VdLine("Ann", "Lee", "ADD1", 90));
       fs::create_directories(disk / "vd.vd");
     }},
    {"qf_files_are_folders", "folders where score.qf and name.qf should be", Mode::kQuillfen,
     [](const fs::path& disk, const fs::path&) {
       fs::create_directories(disk / "score.qf");
       fs::create_directories(disk / "name.qf");
     }},
    {"vdvd_links_off_the_disk", "vd.vd links to a file off the disk", Mode::kVorendale,
     [](const fs::path& disk, const fs::path& outside) {
       WriteFile(disk / "score.vd", VdLine("Ann", "Lee", "ADD1", 90));
       WriteFile(outside / "victim.ini", "[Names]\r\nLee, Ann=\r\n");
       fs::create_symlink(outside / "victim.ini", disk / "vd.vd");
     }},
    {"qf_files_link_off_the_disk", "score files that link off the disk", Mode::kQuillfen,
     [](const fs::path& disk, const fs::path& outside) {
       WriteFile(outside / "score.qf", QfLine("Lee Ann", "AEM", '3'));
       WriteFile(outside / "name.qf", "Ann\r\nLee\r\nRoom 4\r\nx\r\n");
       fs::create_symlink(outside / "score.qf", disk / "score.qf");
       fs::create_symlink(outside / "name.qf", disk / "name.qf");
     }},
    {"folder_links_off_the_disk", "the student folder links to a folder off the disk", Mode::kVorendale,
     [](const fs::path& disk, const fs::path& outside) {
       WriteFile(outside / "class" / "score.vd", VdLine("Ann", "Lee", "ADD1", 90));
       fs::create_symlink(outside / "class", disk / "CLASS");
     },
     "A:\\CLASS"},
    {"fixed_drive_vdvd_links_off", "in a folder of a fixed drive vd.vd links to a file off the folder", Mode::kVorendale,
     [](const fs::path& disk, const fs::path& outside) {
       WriteFile(disk / "ANN" / "score.vd", VdLine("Ann", "Lee", "ADD1", 90));
       WriteFile(outside / "victim.ini", "[Names]\r\nLee, Ann=\r\n[Sets]\r\nADD1=1\r\n");
       fs::create_symlink(outside / "victim.ini", disk / "ANN" / "vd.vd");
     },
     "A:\\ANN", dos::kDriveFixed},
};

// Every file below a folder (links not followed) with its bytes and modification time.
std::map<std::string, std::string> Snapshot(const fs::path& dir) {
  std::map<std::string, std::string> files;
  for (const auto& entry : fs::recursive_directory_iterator(dir)) {
    // entry.is_regular_file() looks through links, so ask about the entry itself.
    if (!entry.is_regular_file() || entry.is_symlink()) continue;
    struct stat st {};
    lstat(entry.path().c_str(), &st);
    std::ifstream in(entry.path(), std::ios::binary);
    files[entry.path().string()] =
        std::to_string(st.st_mtim.tv_sec) + "." + std::to_string(st.st_mtim.tv_nsec) + ":" +
        std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  }
  return files;
}

class HostileDiskTest : public testing::RecordTest,
                        public ::testing::WithParamInterface<std::size_t> {
 protected:
  // Runs the teacher's commands on the disk in a child process under the watchdog: Record, the
  // disk's lists, its first student, and the class.
  testing::ChildRun RunCommandsOnDisk() {
    return testing::RunInChild(
        [&] {
          // OK to a message, the last button to a question: the Record loop's question answered
          // OK would record the same disk again, and again.
          desktop_.unqueued_answer = [](unsigned flags) {
            switch (flags & win::MB_BUTTONS_MASK) {
              case win::MB_OK: return win::IDOK;
              case win::MB_YESNO: return win::IDNO;
              default: return win::IDCANCEL;
            }
          };
          Command(kRecordCommand);
          Command(kStudentDiskRadio);
          if (StudentsList().Count() > 0) {
            StudentsList().SetCurSel(0);
            Command(kStudentsList, win::LBN_SELCHANGE);
          }
          Command(kDataFileRadio);
        },
        kWatchdogSeconds);
  }
};

TEST_P(HostileDiskTest, EndsInBoundedMemoryAndChangesNothingOffTheDisk) {
  const HostileCase& c = kCases[GetParam()];
  SCOPED_TRACE(c.what);
  const fs::path disk = temp_.File("disk");
  const fs::path outside = temp_.File("outside");
  fs::create_directories(disk);
  fs::create_directories(outside);
  c.make(disk, outside);
  dos::MapDrive('A', disk.string(), c.drive_type);
  StartIn(c.mode, c.student_disk);
  const auto before = Snapshot(outside);

  const testing::ChildRun run = RunCommandsOnDisk();
  ASSERT_FALSE(run.hung) << "still running after " << kWatchdogSeconds << " s";
  ASSERT_TRUE(run.ended) << "the commands crashed";
  if (!testing::kSanitized && run.growth_kib >= 0) {
    EXPECT_LT(run.growth_kib, 64L << 10) << "KiB";
  }
  EXPECT_EQ(Snapshot(outside), before);
  // Nothing was written through a link into the home either.
  for (const auto& entry : fs::directory_iterator(temp_.File("home")))
    EXPECT_FALSE(entry.is_symlink()) << entry.path();
}

std::string CaseName(const ::testing::TestParamInfo<std::size_t>& info) {
  return kCases[info.param].name;
}

INSTANTIATE_TEST_SUITE_P(Disks, HostileDiskTest,
                         ::testing::Range<std::size_t>(0, std::size(kCases)), CaseName);

}  // namespace
}  // namespace tw
