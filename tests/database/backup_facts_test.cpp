/*
 * Checks that the facts kept with a backup survive being written as text and read back, and that
 * damaged text is either refused or read as incomplete. The tests take the sample from Facts,
 * change a field or two, and pass it through FactsBytes and ParseFacts. Fingerprints stand for the
 * file's content before and after the change, and DescribeChange puts the same record into words.
 */
#include "database/backup_facts.h"

#include <gtest/gtest.h>

namespace tw {
namespace {

// The subject holds an apostrophe, a comma and a byte above ASCII, so the round trip covers those
// too.
BackupFacts Facts() {
  BackupFacts facts;
  facts.file = "C:\\CLASSES\\HIST.SCO";
  facts.operation = BackupOperation::kDelete;
  facts.subject = "O'Brien, Ann \x87";
  facts.time = "2026-12-24 07:30:05";
  facts.before = FingerprintOf("[Names]\r\nA=1\r\n");
  facts.after = FingerprintOf("[Names]\r\n");
  return facts;
}

void ExpectSame(const BackupFacts& a, const BackupFacts& b) {
  EXPECT_EQ(a.file, b.file);
  EXPECT_EQ(a.operation, b.operation);
  EXPECT_EQ(a.subject, b.subject);
  EXPECT_EQ(a.time, b.time);
  EXPECT_EQ(a.before, b.before);
  EXPECT_EQ(a.after, b.after);
  EXPECT_EQ(a.undone_time, b.undone_time);
}

TEST(BackupFacts, FactsReadBackAsWritten) {
  BackupFacts pending = Facts();
  // No after at all differs from kAbsentFile: the first is a change whose result is not recorded,
  // the second a file known not to exist.
  pending.after.reset();
  BackupFacts undo = Facts();
  undo.operation = BackupOperation::kUndo;
  undo.undone_time = "2026-12-24 07:00:00";
  undo.after = kAbsentFile;
  BackupFacts created = Facts();
  created.operation = BackupOperation::kConvert;
  created.before = kAbsentFile;
  for (const BackupFacts& facts : {Facts(), pending, undo, created}) {
    const auto parsed = ParseFacts(FactsBytes(facts));
    ASSERT_TRUE(parsed) << FactsBytes(facts);
    ExpectSame(*parsed, facts);
  }
}

TEST(BackupFacts, ANameWithALineBreakStaysOneValue) {
  BackupFacts facts = Facts();
  // The value carries what would be a second File line. Only the line break is dropped, so the
  // text stays in the subject and cannot replace the real file name.
  facts.subject = "Lee\r\nFile=C:\\OTHER.SCO";
  const auto parsed = ParseFacts(FactsBytes(facts));
  ASSERT_TRUE(parsed);
  EXPECT_EQ(parsed->file, "C:\\CLASSES\\HIST.SCO");
  EXPECT_EQ(parsed->subject, "LeeFile=C:\\OTHER.SCO");
}

TEST(BackupFacts, DamagedFactsAreNoBackup) {
  const std::string good = FactsBytes(Facts());
  const struct {
    const char* what;
    std::string bytes;
  } cases[] = {
      {"empty", ""},
      {"no file", "[Backup]\r\nOperation=record\r\nBefore=none\r\n"},
      {"an unknown operation", "[Backup]\r\nFile=C:\\A.SCO\r\nOperation=copy\r\nBefore=none\r\n"},
      {"no before", "[Backup]\r\nFile=C:\\A.SCO\r\nOperation=record\r\n"},
      {"a size that is no number",
       "[Backup]\r\nFile=C:\\A.SCO\r\nOperation=record\r\nBefore=present\r\nBefore size=1x\r\n"
       "Before hash=00\r\n"},
  };
  for (const auto& c : cases) EXPECT_FALSE(ParseFacts(c.bytes)) << c.what;
  // A damaged "after" leaves a backup that is known to be incomplete.
  std::string no_after = good.substr(0, good.find("After=")) + "After=present\r\nAfter hash=zz\r\n";
  // Everything before After= is intact, while the new ending has no size and a hash that is not
  // hexadecimal. The facts still parse, and only the after side is lost.
  const auto parsed = ParseFacts(no_after);
  ASSERT_TRUE(parsed);
  EXPECT_FALSE(parsed->after);
}

TEST(BackupFacts, FingerprintsTellVersionsApart) {
  EXPECT_EQ(FingerprintOf("abc"), FingerprintOf("abc"));
  EXPECT_NE(FingerprintOf("abc"), FingerprintOf("abd"));
  EXPECT_NE(FingerprintOf(""), kAbsentFile);  // an empty file is not a missing one
  // Built by count, because a literal of NUL bytes would end at the first one and give size 0.
  EXPECT_EQ(FingerprintOf(std::string(3, '\0')).size, 3u);
}

TEST(BackupFacts, TheChangeIsToldWithItsStudentAndTime) {
  BackupFacts facts = Facts();
  const struct {
    BackupOperation operation;
    const char* subject;
    const char* text;
  } cases[] = {
      {BackupOperation::kRecord, "Ann Smith",
       "the recording of the scores of Ann Smith on 2026-12-24 at 07:30:05"},
      {BackupOperation::kRecord, "", "the recording of scores on 2026-12-24 at 07:30:05"},
      {BackupOperation::kDelete, "Smith, Ann",
       "the erasing of the scores of Smith, Ann on 2026-12-24 at 07:30:05"},
      {BackupOperation::kConvert, "CLASS1.TH", "the conversion of CLASS1.TH on 2026-12-24 at 07:30:05"},
      {BackupOperation::kUndo, "Smith, Ann",
       "the undo on 2026-12-24 at 07:30:05 of the change made on 2026-12-24 at 07:00:00"},
  };
  // Set for all cases, but only the undo text uses it: its first time is that of the undo, its
  // second that of the change undone.
  facts.undone_time = "2026-12-24 07:00:00";
  for (const auto& c : cases) {
    facts.operation = c.operation;
    facts.subject = c.subject;
    EXPECT_EQ(DescribeChange(facts), c.text);
  }
}

}  // namespace
}  // namespace tw
