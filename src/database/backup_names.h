// The names of the kept versions of data files in the backup folder.
//
// One change of a data file leaves one backup: STEM.ini, what the change was and what the data
// file was right after it (backup_facts.h), and STEM.bak, the data file's bytes before the change
// when it existed then. A stem is the data file's name, the time and the operation,
// "CLASS.SCO_20261224-073012-000_record": letters, digits, ".", "-" and "_" only, so that it is a
// safe name on any disk, and the stems of one data file sort in the order of its changes.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "win/desktop.h"

namespace tw {

// Hidden (its name begins with "."), in the Tallwick home.
inline constexpr char kBackupFolder[] = "C:\\.backups";
// The versions kept of each data file.
inline constexpr int kKeptVersions = 10;

// kRestore puts back an older version than the last change's ("Restore an older version").
enum class BackupOperation { kRecord, kDelete, kConvert, kUndo, kRestore };

// "record", "delete", "convert", "undo": the word that ends a stem.
std::string_view OperationWord(BackupOperation operation);
std::optional<BackupOperation> OperationOfWord(std::string_view word);

// The data file's own name (after its folder), upper-cased, with every byte other than a letter,
// digit, "." or "-" turned into "_".
std::string BackupFileTag(std::string_view dos_path);

// "YYYYMMDD-HHMMSS".
std::string BackupTimeStamp(const win::LocalTime& time);
// The stamp of the second after stamp, a "YYYYMMDD-HHMMSS" of digits; empty after the year 9999.
std::string NextSecond(std::string_view stamp);

// The stem of a new backup of the data file of tag, made at stamp, given the stems already in the
// folder that begin with tag + "_". Its sequence number tells apart changes within one second;
// when the clock stands behind the newest stem (it was set back), the new stem takes that stem's
// time, so the order of the names stays the order of the changes; once the numbers of a second are
// used up, the stem takes the next second.
std::string NewBackupStem(std::string_view tag, std::string_view stamp, BackupOperation operation,
                          const std::vector<std::string>& existing);

// What a stem of tag says: "YYYYMMDD-HHMMSS-NNN" (the key its order goes by) and its operation;
// nullopt for a name of another form.
struct StemParts {
  std::string key;
  BackupOperation operation;
};
std::optional<StemParts> ParseBackupStem(std::string_view stem, std::string_view tag);

// One backup of a data file as the folder holds it.
struct StoredBackup {
  std::string stem;
  bool complete = false;  // the change it was made for is on the disk, and it can be undone
};

// The stems to remove once a change of a data file succeeded: of its backups, oldest first, all
// but the newest kKeptVersions complete ones, and the incomplete ones that a change left which
// never completed (a program stopped in the middle of it); current, the backup of the change just
// made, always stays.
std::vector<std::string> StemsToRemove(const std::vector<StoredBackup>& oldest_first,
                                       std::string_view current);

}  // namespace tw
