/*
 * Checks the names that backups of a data file are stored under, and the choice of which backups
 * to remove. A path is reduced to a tag; tag, time stamp, three-digit number and operation word
 * are joined into a stem whose text order is also its age order. Parsing a stem gives back its key
 * and operation, and the removal rule works on a list of stems. The cases work on plain strings
 * and need no files on disk.
 */
#include "database/backup_names.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace tw {
namespace {

TEST(BackupNames, TheTagIsTheFilesOwnNameInSafeCharacters) {
  const struct {
    const char* path;
    const char* tag;
  } cases[] = {
      {"C:\\class.sco", "CLASS.SCO"},
      {"C:\\CLASSES\\Hist-2.qfo", "HIST-2.QFO"},
      {"A:class.sco", "CLASS.SCO"},
      {"Z:\\home\\ann\\my class (b)&co.sco", "MY_CLASS__B__CO.SCO"},
      {"C:\\caf\xe9_1.sco", "CAF__1.SCO"},
      {"C:\\..\\x/y.sco", "X_Y.SCO"},
  };
  for (const auto& c : cases) EXPECT_EQ(BackupFileTag(c.path), c.tag) << c.path;
}

// The number goes one past the file's newest stem even when that stem is later than the clock:
// 083000-004 leads to 083000-005 at 07:30:05. After 999 the time itself moves on a second, with
// carry into day, month and year.
TEST(BackupNames, ANewStemSortsAfterEveryStemOfItsFile) {
  const std::string stamp = BackupTimeStamp({2026, 12, 24, 7, 30, 5, 4});
  ASSERT_EQ(stamp, "20261224-073005");
  const struct {
    const char* what;
    std::vector<std::string> existing;
    const char* stem;
  } cases[] = {
      {"the first backup", {}, "CLASS.SCO_20261224-073005-000_record"},
      {"an earlier second",
       {"CLASS.SCO_20261224-073004-007_delete"},
       "CLASS.SCO_20261224-073005-000_record"},
      {"the same second",
       {"CLASS.SCO_20261224-073005-000_delete", "CLASS.SCO_20261224-073005-001_undo"},
       "CLASS.SCO_20261224-073005-002_record"},
      {"a clock set back an hour",
       {"CLASS.SCO_20261224-083000-004_convert"},
       "CLASS.SCO_20261224-083000-005_record"},
      {"other files and other names are passed over",
       {"OTHER.SCO_20261224-073005-009_delete", "CLASS.SCO_20261224-073005-x01_delete",
        "CLASS.SCO_20261224-073005-003_unknown", "CLASS.SCO.ini"},
       "CLASS.SCO_20261224-073005-000_record"},
      {"every number of the second used",
       {"CLASS.SCO_20261224-073005-999_delete"},
       "CLASS.SCO_20261224-073006-000_record"},
      {"the last number of a year",
       {"CLASS.SCO_20261231-235959-999_delete"},
       "CLASS.SCO_20270101-000000-000_record"},
      {"the last number of February in a leap year",
       {"CLASS.SCO_20280228-235959-999_delete"},
       "CLASS.SCO_20280229-000000-000_record"},
      {"the last number of February in a common year",
       {"CLASS.SCO_21000228-235959-999_delete"},
       "CLASS.SCO_21000301-000000-000_record"},
      {"a clock that ran ahead, at the end of its second",
       {"CLASS.SCO_20991130-235959-999_undo"},
       "CLASS.SCO_20991201-000000-000_record"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(NewBackupStem("CLASS.SCO", stamp, BackupOperation::kRecord, c.existing), c.stem)
        << c.what;
  }
}

TEST(BackupNames, AStemGivesBackItsKeyAndOperation) {
  for (const BackupOperation operation : {BackupOperation::kRecord, BackupOperation::kDelete,
                                          BackupOperation::kConvert, BackupOperation::kUndo}) {
    // With no existing stems the number is 000, which fixes the key expected below.
    const std::string stem = NewBackupStem("A_B.QFO", "20270101-000000", operation, {});
    const auto parts = ParseBackupStem(stem, "A_B.QFO");
    ASSERT_TRUE(parts) << stem;
    EXPECT_EQ(parts->key, "20270101-000000-000") << stem;
    EXPECT_EQ(parts->operation, operation) << stem;
    // A tag that is only the beginning of another file's tag finds none of its stems.
    EXPECT_FALSE(ParseBackupStem(stem, "A_B")) << stem;
  }
}

// Starting at 100 keeps the stems equally long, so their text order is their age order. The
// indexes in incomplete mark backups that were not finished.
std::vector<StoredBackup> Backups(int count, const std::vector<int>& incomplete = {}) {
  std::vector<StoredBackup> backups;
  for (int i = 0; i < count; ++i) {
    const bool done = std::find(incomplete.begin(), incomplete.end(), i) == incomplete.end();
    backups.push_back({"S" + std::to_string(100 + i), done});
  }
  return backups;
}

// Twelve backups with numbers 3 and 8 incomplete leave exactly ten complete ones, so S100 stays.
TEST(BackupNames, TheTenNewestCompleteVersionsStay) {
  const struct {
    const char* what;
    std::vector<StoredBackup> backups;
    const char* current;
    std::vector<std::string> removed;
  } cases[] = {
      {"ten", Backups(10), "S109", {}},
      {"eleven", Backups(11), "S110", {"S100"}},
      {"thirteen", Backups(13), "S112", {"S100", "S101", "S102"}},
      // Left by a program stopped in the middle of a change: they never count and go.
      {"incomplete ones", Backups(12, {3, 8}), "S111", {"S103", "S108"}},
      {"an incomplete current stays", Backups(3, {2}), "S102", {}},
  };
  for (const auto& c : cases) EXPECT_EQ(StemsToRemove(c.backups, c.current), c.removed) << c.what;
}

}  // namespace
}  // namespace tw
