// tallwick-tutor: writes student-disk files as the two tutors write them, for the tests, the demo
// disks and anyone who wants a disk to try the program on. The check characters come from the
// program's own check code, so the two cannot drift apart.
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "ini/ini_file.h"
#include "recording/quillfen_line.h"
#include "recording/vorendale_line.h"
#include "text/text_ops.h"
#include "tutor_files.h"

namespace {

constexpr const char* kUsage =
    "Usage: tallwick-tutor COMMAND ARGUMENTS\n"
    "Writes student-disk files as the Vorendale and Quillfen tutors would. DIR is a folder of\n"
    "this computer, created when missing.\n"
    "\n"
    "  vd [--fake] DIR FIRST LAST EXERCISE PERCENT\n"
    "      Appends a score line to DIR/score.vd: FIRST and LAST name the student, PERCENT is a\n"
    "      whole number from 0 to 100.\n"
    "  vd-info DIR FIRST LAST FORMAT\n"
    "      Writes \"VD\" \"First name\", \"Last name\" and \"Misc\" \"Format\" (WINDOWS or DOS)\n"
    "      into DIR/vd.vd.\n"
    "  qf [--fake] DIR NAME CODE LEVEL\n"
    "      Appends a score line to DIR/score.qf. NAME as the tutor writes it, last name first\n"
    "      (\"Smith Ann\"); CODE an exercise code such as AEM; LEVEL a digit from 1 to 9.\n"
    "  qf-name DIR FIRST LAST ORIGIN windows|dos\n"
    "      Writes DIR/name.qf: first name, last name, where the student comes from, and the\n"
    "      edition of the tutor.\n"
    "  th FILE NAME SCORES [NAME SCORES]...\n"
    "      Writes an old Quillfen data file: nine header lines, then a name line and a scores\n"
    "      line (one digit per exercise set, 0 for not done) for each student.\n"
    "  --help\n"
    "      Shows this text.\n"
    "\n"
    "--fake writes the line with check characters that fail, as a line edited by hand would.\n"
    "  Quillfen: the program never uses such a line; it warns \"This score is faked: \" and\n"
    "  quotes the line.\n"
    "  Vorendale: the program folds the line into DIR/vd.vd as any other, with its score and a\n"
    "  check character that fails. Check characters are compared only in a student file whose\n"
    "  name holds \".INI\": the vd.vd of a disk folder shows and records the score as written;\n"
    "  a copy of that vd.vd named VD.INI, named in the student-disk box, shows the score as\n"
    "  faked (-99), and Record stores it so.\n";

// Prints the reason and returns 2, so a command can end with "return Fail(...)" and main passes
// the status on. WriteOrFail() uses 1, which tells an output file that could not be written from a
// refused command.
int Fail(const std::string& message) {
  std::fprintf(stderr, "tallwick-tutor: %s\n", message.c_str());
  std::fprintf(stderr, "Try 'tallwick-tutor --help'.\n");
  return 2;
}

// Does not change the exit status: the callers go on to write the line they warn about.
void Warn(const std::string& message) {
  std::fprintf(stderr, "tallwick-tutor: warning: %s\n", message.c_str());
}

// Takes --fake out of the arguments; true when it was there.
bool TakeFake(std::vector<std::string>& args) {
  bool fake = false;
  for (auto it = args.begin(); it != args.end();) {
    if (*it == "--fake") {
      fake = true;
      // erase() returns the element after the removed one, so the iterator moves on only in the
      // other branch. Repeated flags are all removed.
      it = args.erase(it);
    } else {
      ++it;
    }
  }
  return fake;
}

// Success is judged by whether the folder is there afterwards, so one that already existed is
// fine. The error code only adds detail to the message.
bool MakeFolder(const std::string& dir, std::string& error) {
  std::error_code code;
  std::filesystem::create_directories(dir, code);
  if (std::filesystem::is_directory(dir)) return true;
  error = "cannot make the folder " + dir + (code ? ": " + code.message() : "");
  return false;
}

// A folder that cannot be made is a file that cannot be written: exit status 1, as the manual page
// says; 2 is for arguments.
int FolderFailed(const std::string& error) {
  std::fprintf(stderr, "tallwick-tutor: %s\n", error.c_str());
  return 1;
}

int WriteOrFail(bool ok, const std::string& path) {
  if (ok) return 0;
  std::fprintf(stderr, "tallwick-tutor: cannot write %s\n", path.c_str());
  return 1;
}

int Vorendale(std::vector<std::string> args) {
  const bool fake = TakeFake(args);
  if (args.size() != 5) return Fail("vd takes DIR FIRST LAST EXERCISE PERCENT");
  const std::string &dir = args[0], &first = args[1], &last = args[2], &exercise = args[3];
  const int percent = tw::WholeNumberIn(args[4], 0, 100, -1);
  if (percent < 0) return Fail("PERCENT must be 0 to 100");
  if (!tw::tutor::FitsInLine(first + last + exercise)) {
    return Fail("names must not hold a line end or Ctrl-Z");
  }
  if (first.find('\t') != std::string::npos || last.find('\t') != std::string::npos) {
    return Fail("FIRST and LAST must not hold a TAB");
  }
  std::string error;
  if (!MakeFolder(dir, error)) return FolderFailed(error);
  const std::string line = tw::MakeVorendaleLine(first, last, exercise, percent, fake);
  if (line.size() > 255) Warn("the line is longer than 255 characters; its end will be cut off");
  const std::string path = dir + "/score.vd";
  return WriteOrFail(tw::tutor::AppendLine(path, line), path);
}

int VorendaleInfo(const std::vector<std::string>& args) {
  if (args.size() != 4) return Fail("vd-info takes DIR FIRST LAST FORMAT");
  std::string error;
  if (!MakeFolder(args[0], error)) return FolderFailed(error);
  const std::string path = args[0] + "/vd.vd";
  tw::ini::Batch batch(path);
  bool ok = true;
  for (const auto& [section, key, value] :
       {std::tuple{"VD", "First name", args[1]}, std::tuple{"VD", "Last name", args[2]},
        std::tuple{"Misc", "Format", args[3]}}) {
    const auto status = tw::ini::WriteValue(path, section, key, value);
    if (status == tw::ini::WriteStatus::kRefusedName) return Fail("a value holds a line end");
    ok = ok && status != tw::ini::WriteStatus::kFailed;
  }
  return WriteOrFail(batch.Finish() && ok, path);
}

int Quillfen(std::vector<std::string> args) {
  const bool fake = TakeFake(args);
  if (args.size() != 4) return Fail("qf takes DIR NAME CODE LEVEL");
  const std::string &dir = args[0], &name = args[1], &code = args[2];
  if (args[3].size() != 1 || args[3][0] < '1' || args[3][0] > '9') {
    return Fail("LEVEL must be a digit from 1 to 9");
  }
  if (!tw::tutor::FitsInLine(name + code)) return Fail("NAME and CODE must not hold a line end");
  std::string error;
  if (!MakeFolder(dir, error)) return FolderFailed(error);
  const std::string line = tw::MakeQuillfenLine(name, code, args[3][0], fake);
  if (line.size() > tw::kQuillfenLineMax) {
    Warn("the line has " + std::to_string(line.size()) +
         " characters; lines longer than 40 are not score lines");
  }
  const std::string path = dir + "/score.qf";
  return WriteOrFail(tw::tutor::AppendLine(path, line), path);
}

int QuillfenName(const std::vector<std::string>& args) {
  if (args.size() != 5) return Fail("qf-name takes DIR FIRST LAST ORIGIN windows|dos");
  const std::string& edition = args[4];
  if (edition != "windows" && edition != "dos") return Fail("the edition is windows or dos");
  if (!tw::tutor::FitsInLine(args[1] + args[2] + args[3])) {
    return Fail("names must not hold a line end or Ctrl-Z");
  }
  std::string error;
  if (!MakeFolder(args[0], error)) return FolderFailed(error);
  const std::string path = args[0] + "/name.qf";
  const std::vector<std::string> lines = {args[1], args[2], args[3],
                                          tw::tutor::EditionLine(edition == "windows")};
  return WriteOrFail(tw::tutor::WriteLines(path, lines), path);
}

int OldDataFile(const std::vector<std::string>& args) {
  if (args.size() < 3 || args.size() % 2 == 0) {
    return Fail("th takes FILE NAME SCORES [NAME SCORES]...");
  }
  const std::string& path = args[0];
  const std::filesystem::path parent = std::filesystem::path(path).parent_path();
  std::string error;
  if (!parent.empty() && !MakeFolder(parent.string(), error)) return FolderFailed(error);
  std::vector<std::string> lines = tw::tutor::OldDataFileHeader();
  for (std::size_t i = 1; i < args.size(); ++i) {
    if (!tw::tutor::FitsInLine(args[i])) return Fail("names and scores must not hold a line end");
    lines.push_back(args[i]);
  }
  return WriteOrFail(tw::tutor::WriteLines(path, lines), path);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2) return Fail("no command");
  const std::string command = argv[1];
  // With only a command given, both pointers are equal and the list is empty, so the command's own
  // count check reports it.
  std::vector<std::string> args(argv + 2, argv + argc);
  if (command == "--help" || command == "-h" || command == "help") {
    std::fputs(kUsage, stdout);
    return 0;
  }
  if (command == "vd") return Vorendale(args);
  if (command == "vd-info") return VorendaleInfo(args);
  if (command == "qf") return Quillfen(args);
  if (command == "qf-name") return QuillfenName(args);
  if (command == "th") return OldDataFile(args);
  return Fail("unknown command " + command);
}
