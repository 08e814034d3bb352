/*
 * Turns the facts of one backup into ini text and back, and words them for the user. FactsBytes
 * and ParseFacts must agree on the key names, and SetFingerprint and GetFingerprint on the three
 * keys of a file version. FingerprintOf makes the values that tell versions apart, and FactsTime
 * makes the time text that DescribeChange later splits into day and time.
 */
#include "database/backup_facts.h"

#include <cstdio>

#include "ini/ini_document.h"

namespace tw {

namespace {

constexpr std::string_view kSection = "Backup";
constexpr std::uint64_t kFnvOffset = 14695981039346656037ull;
constexpr std::uint64_t kFnvPrime = 1099511628211ull;

// Sixteen lower-case digits with leading zeros, the form Number reads back in base 16.
std::string Hex(std::uint64_t n) {
  char text[20];
  std::snprintf(text, sizeof text, "%016llx", static_cast<unsigned long long>(n));
  return text;
}

// Accepts bare digits only: a sign, a blank or an upper-case hex letter gives nullopt. Twenty
// characters is the length of the largest 64-bit value in decimal. In base 16, "1f" gives 1 * 16 +
// 15 = 31.
std::optional<std::uint64_t> Number(std::string_view text, int base) {
  if (text.empty() || text.size() > 20) return std::nullopt;
  std::uint64_t n = 0;
  for (const char c : text) {
    int digit = -1;
    if (c >= '0' && c <= '9') digit = c - '0';
    if (base == 16 && c >= 'a' && c <= 'f') digit = c - 'a' + 10;
    if (digit < 0) return std::nullopt;
    n = n * static_cast<std::uint64_t>(base) + static_cast<std::uint64_t>(digit);
  }
  return n;
}

// Values of the facts never hold a line break; a name from a disk could.
std::string OneLine(std::string_view text) {
  std::string line;
  for (const char c : text)
    if (c != '\r' && c != '\n' && c != '\0') line += c;
  return line;
}

// With the prefix "Before" the keys are "Before", "Before size" and "Before hash"; an absent file
// gets the first alone, with the value "none".
void SetFingerprint(ini::Document& doc, std::string_view prefix, const Fingerprint& print) {
  const std::string name(prefix);
  doc.Set(kSection, name, print.present ? "present" : "none");
  if (!print.present) return;
  doc.Set(kSection, name + " size", std::to_string(print.size));
  doc.Set(kSection, name + " hash", Hex(print.hash));
}

// An absent file is a valid answer, kAbsentFile; nullopt means that the entry is missing or
// damaged.
std::optional<Fingerprint> GetFingerprint(ini::Document& doc, std::string_view prefix) {
  const std::string name(prefix);
  const auto state = doc.Find(kSection, name);
  if (state == "none") return kAbsentFile;
  if (state != "present") return std::nullopt;
  const auto size = Number(doc.Find(kSection, name + " size").value_or(""), 10);
  const auto hash = Number(doc.Find(kSection, name + " hash").value_or(""), 16);
  if (!size || !hash) return std::nullopt;
  return Fingerprint{true, *size, *hash};
}

// Relies on the 19 characters of FactsTime: "2026-12-24 07:30:12" becomes "on 2026-12-24 at
// 07:30:12". A text of another length is returned as it is.
std::string DayAndTime(std::string_view time) {
  if (time.size() != 19) return std::string(time);
  return "on " + std::string(time.substr(0, 10)) + " at " + std::string(time.substr(11));
}

}  // namespace

// The 64-bit FNV-1a hash: xor first, then multiply, with overflow wrapping as intended. The hashes
// are stored with the backups, so another constant or order of steps would make earlier ones stop
// matching. An empty file gives size 0 and the start value, and so differs from kAbsentFile.
Fingerprint FingerprintOf(std::string_view bytes) {
  std::uint64_t hash = kFnvOffset;
  for (const char c : bytes) {
    // Without the cast, a byte from 0x80 up would be sign-extended where char is signed and change
    // the upper bits too.
    hash ^= static_cast<unsigned char>(c);
    hash *= kFnvPrime;
  }
  return Fingerprint{true, bytes.size(), hash};
}

std::string FactsBytes(const BackupFacts& facts) {
  ini::Document doc;
  doc.Set(kSection, "File", OneLine(facts.file));
  doc.Set(kSection, "Operation", OperationWord(facts.operation));
  doc.Set(kSection, "Subject", OneLine(facts.subject));
  doc.Set(kSection, "Time", OneLine(facts.time));
  if (!facts.undone_time.empty()) doc.Set(kSection, "Undone time", OneLine(facts.undone_time));
  SetFingerprint(doc, "Before", facts.before);
  if (facts.after) SetFingerprint(doc, "After", *facts.after);
  return doc.Serialize();
}

std::optional<BackupFacts> ParseFacts(std::string bytes) {
  ini::Document doc(std::move(bytes));
  BackupFacts facts;
  const auto file = doc.Find(kSection, "File");
  const auto operation = OperationOfWord(doc.Find(kSection, "Operation").value_or(""));
  const auto before = GetFingerprint(doc, "Before");
  // File, operation and the version before are required; the other texts fall back to empty.
  if (!file || file->empty() || !operation || !before) return std::nullopt;
  facts.file = *file;
  facts.operation = *operation;
  facts.subject = doc.Find(kSection, "Subject").value_or("");
  facts.time = doc.Find(kSection, "Time").value_or("");
  facts.undone_time = doc.Find(kSection, "Undone time").value_or("");
  facts.before = *before;
  // An unreadable entry counts like a missing one: the change is taken as not completed.
  facts.after = GetFingerprint(doc, "After");
  return facts;
}

std::string FactsTime(const win::LocalTime& t) {
  char text[40];
  // The remainders keep each number within its width, which holds the text at 19 characters.
  std::snprintf(text, sizeof text, "%04d-%02d-%02d %02d:%02d:%02d", t.year % 10000, t.month % 100,
                t.day % 100, t.hour % 100, t.minute % 100, t.second % 100);
  return text;
}

std::string DescribeChange(const BackupFacts& facts) {
  std::string change;
  const std::string& who = facts.subject;
  switch (facts.operation) {
    case BackupOperation::kRecord:
      change = who.empty() ? "the recording of scores" : "the recording of the scores of " + who;
      break;
    case BackupOperation::kDelete:
      change = "the erasing of the scores of " + who;
      break;
    case BackupOperation::kConvert:
      change = "the conversion of " + who;
      break;
    case BackupOperation::kUndo:
      // Undo and restore name two times, their own and that of the earlier change, so they return
      // here and skip the common ending.
      return "the undo " + DayAndTime(facts.time) + " of the change made " +
             DayAndTime(facts.undone_time);
    case BackupOperation::kRestore:
      return "the return " + DayAndTime(facts.time) +
             " to the version from before the change made " + DayAndTime(facts.undone_time);
  }
  return change + " " + DayAndTime(facts.time);
}

}  // namespace tw
