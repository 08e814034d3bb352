/*
 * Builds and reads the names of backups and picks the ones to delete. A name is the file's tag, a
 * key of fixed width and an operation word, joined by "_"; because the key has a fixed width,
 * comparing keys as text compares them by time. NewBackupStem finds the newest key through
 * ParseBackupStem and makes a greater one, whatever the clock says. StemsToRemove depends on that
 * order, as its input must come oldest first.
 */
#include "database/backup_names.h"

#include <cstdio>

#include "text/ascii_case.h"

namespace tw {

namespace {

struct OperationName {
  BackupOperation operation;
  std::string_view word;
};
// Read in both directions. The words stand in stored file names and facts, so changing one makes
// existing backups unreadable.
constexpr OperationName kOperationNames[] = {
    {BackupOperation::kRecord, "record"},
    {BackupOperation::kDelete, "delete"},
    {BackupOperation::kConvert, "convert"},
    {BackupOperation::kUndo, "undo"},
    {BackupOperation::kRestore, "restore"},
};

constexpr std::size_t kStampLength = 15;  // YYYYMMDD-HHMMSS
constexpr std::size_t kKeyLength = kStampLength + 4;  // and -NNN
constexpr int kLastSequence = 999;

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// Checks the form alone, digits with dashes at positions 8 and 15; a month 13 passes.
bool IsKey(std::string_view key) {
  if (key.size() != kKeyLength) return false;
  for (std::size_t i = 0; i < key.size(); ++i) {
    const bool dash = i == 8 || i == kStampLength;
    if (dash ? key[i] != '-' : !IsDigit(key[i])) return false;
  }
  return true;
}

// Needs a key that passed IsKey, as the positions are fixed: "20261224-073012-004" gives 4.
int SequenceOf(std::string_view key) {
  return (key[16] - '0') * 100 + (key[17] - '0') * 10 + (key[18] - '0');
}

int NumberAt(std::string_view stamp, std::size_t at, std::size_t digits) {
  int n = 0;
  for (std::size_t i = at; i < at + digits; ++i) n = n * 10 + (stamp[i] - '0');
  return n;
}

bool IsLeapYear(int year) { return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0; }

int DaysInMonth(int year, int month) {
  constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  // Keys are not checked against the calendar, so a month of 00 or 13 can arrive here and must not
  // index the table.
  if (month < 1 || month > 12) return 31;
  return month == 2 && IsLeapYear(year) ? 29 : kDays[month - 1];
}

}  // namespace

// A unit is raised only when the one below it overflows: "20261231-235959" becomes
// "20270101-000000".
std::string NextSecond(std::string_view stamp) {
  win::LocalTime t{NumberAt(stamp, 0, 4), NumberAt(stamp, 4, 2),  NumberAt(stamp, 6, 2),
                   NumberAt(stamp, 9, 2), NumberAt(stamp, 11, 2), NumberAt(stamp, 13, 2), 0};
  if (++t.second > 59) {
    t.second = 0;
    if (++t.minute > 59) {
      t.minute = 0;
      if (++t.hour > 23) {
        t.hour = 0;
        if (++t.day > DaysInMonth(t.year, t.month)) {
          t.day = 1;
          if (++t.month > 12) {
            t.month = 1;
            // BackupTimeStamp would write the year 10000 as 0000, which sorts before all other
            // years.
            if (++t.year > 9999) return "";
          }
        }
      }
    }
  }
  return BackupTimeStamp(t);
}

namespace {

}  // namespace

std::string_view OperationWord(BackupOperation operation) {
  for (const OperationName& name : kOperationNames)
    if (name.operation == operation) return name.word;
  return "";
}

std::optional<BackupOperation> OperationOfWord(std::string_view word) {
  for (const OperationName& name : kOperationNames)
    if (name.word == word) return name.operation;
  return std::nullopt;
}

// "C:\DATA\my class.sco" gives "MY_CLASS.SCO". Files that differ only in folder, letter case or
// replaced characters share a tag.
std::string BackupFileTag(std::string_view dos_path) {
  const std::size_t cut = dos_path.find_last_of("\\:");
  std::string tag(cut == std::string_view::npos ? dos_path : dos_path.substr(cut + 1));
  for (char& c : tag) {
    c = AsciiUpper(c);
    const bool plain = (c >= 'A' && c <= 'Z') || IsDigit(c) || c == '.' || c == '-';
    if (!plain) c = '_';
  }
  return tag;
}

std::string BackupTimeStamp(const win::LocalTime& t) {
  char stamp[40];
  std::snprintf(stamp, sizeof stamp, "%04d%02d%02d-%02d%02d%02d", t.year % 10000, t.month % 100,
                t.day % 100, t.hour % 100, t.minute % 100, t.second % 100);
  return stamp;
}

std::optional<StemParts> ParseBackupStem(std::string_view stem, std::string_view tag) {
  // The least length is the tag, "_", the 19 characters of the key, "_" and one letter of a word;
  // the indexing below relies on it. The tag is matched as a prefix because it may itself contain
  // "_".
  if (stem.size() < tag.size() + 1 + kKeyLength + 2 || !stem.starts_with(tag) ||
      stem[tag.size()] != '_') {
    return std::nullopt;
  }
  stem.remove_prefix(tag.size() + 1);
  const std::string_view key = stem.substr(0, kKeyLength);
  if (!IsKey(key) || stem[kKeyLength] != '_') return std::nullopt;
  const auto operation = OperationOfWord(stem.substr(kKeyLength + 1));
  if (!operation) return std::nullopt;
  return StemParts{std::string(key), *operation};
}

std::string NewBackupStem(std::string_view tag, std::string_view stamp, BackupOperation operation,
                          const std::vector<std::string>& existing) {
  std::string newest;  // the greatest key of tag's stems
  for (const std::string& stem : existing) {
    if (const auto parts = ParseBackupStem(stem, tag); parts && parts->key > newest) {
      newest = parts->key;
    }
  }
  std::string key_stamp(stamp.substr(0, kStampLength));
  int sequence = 0;
  // With the newest key "20261224-073012-004", a stamp of 073012 or 073010 gives 073012-005, while
  // 073013 starts at 000.
  if (!newest.empty() && newest.substr(0, kStampLength) >= key_stamp) {
    key_stamp = newest.substr(0, kStampLength);
    sequence = SequenceOf(newest) + 1;
  }
  if (sequence > kLastSequence) {
    // A thousand changes in one second, or a clock that once ran ahead and came back: the names
    // go on in the seconds after, so that they never run out and still sort in order.
    key_stamp = NextSecond(key_stamp);
    // An empty stem tells the caller that no later name exists.
    if (key_stamp.empty()) return "";
    sequence = 0;
  }
  char number[8];
  std::snprintf(number, sizeof number, "-%03d", sequence);
  return std::string(tag) + "_" + key_stamp + number + "_" + std::string(OperationWord(operation));
}

std::vector<std::string> StemsToRemove(const std::vector<StoredBackup>& oldest_first,
                                       std::string_view current) {
  std::vector<std::string> remove;
  int complete_kept = 0;
  // Walks from the newest, so the complete backups counted first are the ones to keep. With 12
  // complete ones and current the newest, current and nine more stay and the two oldest go.
  for (auto it = oldest_first.rbegin(); it != oldest_first.rend(); ++it) {
    if (it->stem == current) {
      if (it->complete) ++complete_kept;
      continue;
    }
    if (it->complete && complete_kept < kKeptVersions) {
      ++complete_kept;
      continue;
    }
    remove.push_back(it->stem);
  }
  // Turned round again, so the result is oldest first like the input.
  return {remove.rbegin(), remove.rend()};
}

}  // namespace tw
