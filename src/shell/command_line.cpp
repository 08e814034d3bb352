/*
 * Turns the program's arguments into LaunchOptions and chooses the one front end that runs with
 * them. RunProgram parses the whole line first, answers help and version, refuses options that do
 * not go together, and then returns whatever the chosen front end returns. A wrong command line
 * ends with a message on stderr and the result 2. SetUpDrives is a separate step that RunProgram
 * does not take: the options it hands on only describe the drives.
 */
#include <cstdio>
#include <cstring>
#include <string_view>
#include <tuple>

#include "dos/dos_fs.h"
#include "install/shipped_files.h"
#include "shell/startup.h"

namespace tw {

namespace {

// Reads the value from its end: the free space first, then the type, so that what is left is the
// folder. "e=/mnt/stick,fixed" gives letter 'E', removable false and host_dir "/mnt/stick". When
// it returns false, drive may be partly filled and must not be used.
bool ParseDrive(std::string_view value, DriveOption& drive) {
  // L=DIR[,removable|fixed][,free=BYTES]
  if (value.size() < 3 || value[1] != '=') return false;
  const char letter = value[0];
  // Z is left out of the range, so both "Z=" and "z=" are refused.
  if (!((letter >= 'A' && letter <= 'Y') || (letter >= 'a' && letter <= 'y'))) return false;
  // Clearing bit 0x20 makes a lower-case letter a capital: 'e' (0x65) becomes 'E' (0x45). It is
  // done before the test for C, so "c=" is refused as well; C: is the home, given by --home.
  drive.letter = static_cast<char>(letter & ~0x20);
  if (drive.letter == 'C') return false;
  std::string_view dir = value.substr(2);
  drive.free_space = dos::TakeFreeSpaceSuffix(dir);
  // A misspelt size must not silently become part of the folder's name.
  if (const auto comma = dir.rfind(','); !drive.free_space && comma != std::string_view::npos &&
                                         dir.substr(comma + 1).starts_with("free="))
    return false;
  drive.removable = true;
  const auto comma = dir.rfind(',');
  if (comma != std::string_view::npos) {
    // Any other word after the last comma belongs to the folder's name: "D=/data/a,b" maps
    // "/data/a,b" as removable.
    const std::string_view kind = dir.substr(comma + 1);
    if (kind == "removable" || kind == "fixed") {
      drive.removable = kind == "removable";
      dir = dir.substr(0, comma);
    }
  }
  // "D=,fixed" is long enough for the first test, yet nothing remains of it once the type is cut
  // off.
  if (dir.empty()) return false;
  drive.host_dir = std::string(dir);
  return true;
}

// The options that take one text and keep it as given.
struct TextOption {
  const char* name;
  // Points to the field of LaunchOptions that takes the text, so one branch of ParseCommandLine
  // serves every row of the table.
  std::optional<std::string> LaunchOptions::*member;
};
constexpr TextOption kTextOptions[] = {
    {"--script", &LaunchOptions::script},
    {"--now", &LaunchOptions::now},
    {"--export-csv", &LaunchOptions::export_csv},
    {"--pdf", &LaunchOptions::pdf},
    {"--report-cards", &LaunchOptions::report_cards},
};

const TextOption* FindTextOption(std::string_view arg) {
  for (const TextOption& option : kTextOptions)
    if (arg == option.name) return &option;
  return nullptr;
}

}  // namespace

std::string UsageText() {
  return "usage: tallwick [OPTIONS] [DATAFILE]\n"
         "       tallwick [OPTIONS] --script FILE [-- DATAFILE]\n"
         "       tallwick [OPTIONS] --export-csv OUT.csv DATAFILE\n"
         "       tallwick [OPTIONS] --pdf OUT.pdf DATAFILE\n"
         "       tallwick [OPTIONS] --fill-gradebook GRADEBOOK.csv OUT.csv DATAFILE\n"
         "       tallwick [OPTIONS] --report-cards OUT.pdf DATAFILE\n"
         "\n"
         "Tallwick records students' scores of the Vorendale and Quillfen tutors into class data\n"
         "files. Without --script it opens its window.\n"
         "\n"
         "Options:\n"
         "  --help                 show this text and exit\n"
         "  --version              show the program's version and exit\n"
         "  --home DIR             the Tallwick home, drive C: (default $TALLWICK_HOME or ~/Tallwick)\n"
         "  --drive L=DIR[,removable|fixed][,free=BYTES]\n"
         "                         give drive letter L the folder DIR (repeatable; removable when\n"
         "                         no type is given: the drive holds a disk while DIR exists);\n"
         "                         free=BYTES: the free space the drive reports\n"
         "  --script FILE          run the actions of FILE (\"-\" for standard input) without a\n"
         "                         window and print a transcript\n"
         "  --now \"YYYY-MM-DD HH:MM:SS\"\n"
         "                         start the clock of a script at this local time\n"
         "  --refuse-shortcut      a script's desktop refuses to open web addresses, as when no\n"
         "                         browser takes the Internet shortcut\n"
         "  --export-csv OUT.csv   write the class of DATAFILE (.SCO or .QFO) to OUT.csv as the\n"
         "                         lists show it, without a window, and exit\n"
         "  --pdf OUT.pdf          print the class of DATAFILE as a table to OUT.pdf, without a\n"
         "                         window, and exit\n"
         "  --fill-gradebook GRADEBOOK.csv OUT.csv\n"
         "                         fill a gradebook file downloaded from a course system with the\n"
         "                         class of DATAFILE and write it to OUT.csv, without a window\n"
         "  --report-cards OUT.pdf print a report card for each student of DATAFILE to OUT.pdf,\n"
         "                         a page a student, without a window, and exit\n"
         "  --                     what follows is the program's own argument: a data file\n"
         "                         (.SCO, .QFO) or an old data file (.TH)\n";
}

// The pieces are joined as adjacent string literals, so both macros must expand to quoted strings.
std::string VersionText() { return "tallwick " TALLWICK_VERSION " of " TALLWICK_VERSION_DATE "\n"; }

// Gives nullopt with error set at the first argument it cannot take; on success error is left
// alone. A text option or --home given twice keeps the last value, while each --drive adds another
// drive. Combinations of options are not judged here but in RunProgram.
std::optional<LaunchOptions> ParseCommandLine(int argc, char** argv, std::string& error) {
  LaunchOptions options;
  for (int i = 1; i < argc; ++i) {
    const std::string_view arg = argv[i];
    // Moves i on to the value, so the loop does not read it again as an option. The value is taken
    // whatever it looks like: "--script --now" makes "--now" the script's name.
    auto value = [&](const char* name) -> const char* {
      if (i + 1 >= argc) {
        error = std::string(name) + " needs a value";
        return nullptr;
      }
      return argv[++i];
    };
    if (arg == "--") {
      // Everything after "--" is kept as it is, even if it begins with a dash.
      for (++i; i < argc; ++i) options.program_args.emplace_back(argv[i]);
      break;
    }
    if (arg == "--help" || arg == "-h") {
      options.help = true;
    } else if (arg == "--version") {
      options.version = true;
    } else if (arg == "--home") {
      const char* v = value("--home");
      if (!v) return std::nullopt;
      options.home = v;
    } else if (arg == "--drive") {
      const char* v = value("--drive");
      if (!v) return std::nullopt;
      DriveOption drive;
      if (!ParseDrive(v, drive)) {
        error = "bad --drive value \"" + std::string(v) +
                "\" (expected L=DIR[,removable|fixed][,free=BYTES])";
        return std::nullopt;
      }
      options.drives.push_back(drive);
    } else if (const auto* text = FindTextOption(arg)) {
      const char* v = value(text->name);
      if (!v) return std::nullopt;
      options.*(text->member) = v;
    } else if (arg == "--fill-gradebook") {
      const char* gradebook = value("--fill-gradebook");
      // The second call takes the argument after the gradebook, and it is made only if the first
      // found one. The message of value() is then replaced by one that names both files.
      const char* out = gradebook ? value("--fill-gradebook") : nullptr;
      if (!out) {
        error = "--fill-gradebook needs the gradebook and the file to write";
        return std::nullopt;
      }
      options.fill_gradebook = LaunchOptions::Gradebook{gradebook, out};
    } else if (arg == "--refuse-shortcut") {
      options.refuse_shortcut = true;
    } else if (arg.size() > 1 && arg[0] == '-' && arg != "-") {
      error = "unknown option " + std::string(arg);
      return std::nullopt;
    } else {
      // A lone "-" and an empty argument also end up here, as the test above wants a dash with
      // something after it.
      options.program_args.emplace_back(arg);
    }
  }
  return options;
}

void SetUpDrives(const LaunchOptions& options) {
  // The home has to be set before anything is placed on C:. An empty --home counts as none given
  // and leads to the default folder.
  const bool new_home =
      dos::SetHome(options.home.empty() ? dos::DefaultHomeHostPath() : options.home);
  // A new home gets the insert-disk voice that the disk update plays from the program folder.
  if (new_home) PlaceShippedFile(ShippedFilePath("tallwick.wav"), "C:\\tallwick.wav");
  for (const DriveOption& d : options.drives)
    dos::MapDrive(d.letter, d.host_dir, d.removable ? dos::kDriveRemovable : dos::kDriveFixed,
                  d.free_space);
  // Sticks that are already mounted get their letters before the window opens.
  dos::RefreshRemovableMedia();
}

int RunProgram(int argc, char** argv, const FrontEnds& front_ends) {
  std::string error;
  const std::optional<LaunchOptions> options = ParseCommandLine(argc, argv, error);
  if (!options) {
    std::fprintf(stderr, "tallwick: %s\n%s", error.c_str(), UsageText().c_str());
    return 2;
  }
  // Reached only when the whole line could be parsed, so --help beside an unknown option still
  // ends with the error.
  if (options->help) {
    std::fputs(UsageText().c_str(), stdout);
    return 0;
  }
  if (options->version) {
    std::fputs(VersionText().c_str(), stdout);
    return 0;
  }
  // One row for each task that runs without a window: its option, whether it was asked for, and
  // its front end. The order of the rows decides which option a message names first.
  const std::tuple<const char*, bool, FrontEnd> window_less[] = {
      {"--export-csv", options->export_csv.has_value(), front_ends.export_csv},
      {"--pdf", options->pdf.has_value(), front_ends.pdf},
      {"--fill-gradebook", options->fill_gradebook.has_value(), front_ends.fill_gradebook},
      {"--report-cards", options->report_cards.has_value(), front_ends.report_cards}};
  // This pass runs to its end before any front end is called, so two such options together are
  // refused before either has written a file.
  const char* first_asked = nullptr;
  for (const auto& [option, asked, front_end] : window_less) {
    if (!asked) continue;
    if (first_asked) {
      std::fprintf(stderr, "tallwick: %s and %s cannot be used together\n", first_asked, option);
      return 2;
    }
    first_asked = option;
  }
  // At most one row is still asked for, so the loop either returns within that row or finds none.
  for (const auto& [option, asked, front_end] : window_less) {
    if (!asked) continue;
    if (options->script) {
      std::fprintf(stderr, "tallwick: %s and --script cannot be used together\n", option);
      return 2;
    }
    if (options->program_args.size() != 1) {
      std::fprintf(stderr, "tallwick: %s needs one data file (.SCO or .QFO)\n", option);
      return 2;
    }
    // A front end may be null when the build lacks it, and is tested before the call.
    if (!front_end) {
      std::fprintf(stderr, "tallwick: %s needs the Qt front end, which this build does not have\n",
                   option);
      return 2;
    }
    return front_end(*options);
  }
  // Called without a test for null, so every build has to supply the script front end. Past this
  // line no script was given, which is why --refuse-shortcut alone is an error below.
  if (options->script) return front_ends.script(*options);
  if (options->refuse_shortcut) {
    std::fprintf(stderr, "tallwick: --refuse-shortcut works only with --script\n");
    return 2;
  }
  if (!front_ends.window) {
    std::fputs("tallwick: this build has no window; use --script (see --help)\n", stderr);
    return 2;
  }
  return front_ends.window(*options);
}

}  // namespace tw
