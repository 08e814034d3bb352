// What a backup of a data file says about its change (the STEM.ini of backup_names.h): which file,
// which operation and for whom, when, and what the file was before and right after the change.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "database/backup_names.h"

namespace tw {

// One version of a file as far as an undo must tell versions apart: absent, or its size and a
// hash of its bytes.
struct Fingerprint {
  bool present = false;
  std::uint64_t size = 0;
  std::uint64_t hash = 0;
  bool operator==(const Fingerprint&) const = default;
};
Fingerprint FingerprintOf(std::string_view bytes);
inline constexpr Fingerprint kAbsentFile{};

struct BackupFacts {
  std::string file;     // the data file's full DOS path, upper-cased
  BackupOperation operation = BackupOperation::kRecord;
  std::string subject;  // the student (record, delete), the old file (convert); may be empty
  std::string time;     // "YYYY-MM-DD HH:MM:SS", local time
  Fingerprint before;   // present: STEM.bak holds the bytes
  // Nullopt while the change is under way; a backup without it cannot be undone.
  std::optional<Fingerprint> after;
  std::string undone_time;  // an undo: the time of the change it undid; a restore: of the change
                            // whose earlier version it put back
};

std::string FactsBytes(const BackupFacts& facts);
// Nullopt for bytes that do not hold a backup's facts.
std::optional<BackupFacts> ParseFacts(std::string bytes);

// "YYYY-MM-DD HH:MM:SS".
std::string FactsTime(const win::LocalTime& time);

// The change for the undo question: "the recording of the scores of Ann Smith on 2026-12-24 at
// 07:30:12", "the undo on 2026-12-24 at 07:31:00 of the change made on 2026-12-24 at 07:30:12".
std::string DescribeChange(const BackupFacts& facts);

}  // namespace tw
