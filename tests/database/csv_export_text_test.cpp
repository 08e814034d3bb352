#include "database/csv_export_text.h"

#include <gtest/gtest.h>

namespace tw {
namespace {

TEST(CsvExportTextTest, FieldsAreQuotedOnlyWhenTheyMustBe) {
  const struct {
    std::string_view field, csv;
  } cases[] = {
      {"Smith", "Smith"},
      {"", ""},
      {"Smith, Ann", "\"Smith, Ann\""},
      {"Bo \"Big\" Lee", "\"Bo \"\"Big\"\" Lee\""},
      {"\"", "\"\"\"\""},
      {"two\r\nlines", "\"two\r\nlines\""},
      {"lone\nLF", "\"lone\nLF\""},
      {"lone\rCR", "\"lone\rCR\""},
      {" spaces kept ", " spaces kept "},
      {"semi;colon", "semi;colon"},
  };
  for (const auto& c : cases) EXPECT_EQ(CsvField(c.field), c.csv) << c.field;
}

// A spreadsheet runs a cell that begins with "=", "+", "-" or "@" (and, in some, a tab or a
// carriage return) as a formula: such a text gets an apostrophe before it, which the spreadsheet
// shows as text and does not show. Numbers, negative ones too, stay numbers.
TEST(CsvExportTextTest, ACellThatASpreadsheetWouldRunIsTurnedIntoText) {
  const struct {
    std::string_view field, csv;
  } cases[] = {
      {"=HYPERLINK(\"http://x\")", "\"'=HYPERLINK(\"\"http://x\"\")\""},
      {"+1+2", "'+1+2"},
      {"-2+3", "'-2+3"},
      {"@SUM(A1)", "'@SUM(A1)"},
      {"\tTab", "'\tTab"},
      {"\rCR", "\"'\rCR\""},
      {"-", "'-"},
      {"-49", "-49"},
      {"-2.50", "-2.50"},
      {"+5", "'+5"},
      {"85", "85"},
      {"Ann-Marie = 1", "Ann-Marie = 1"},
      {"'quoted", "'quoted"},
  };
  for (const auto& c : cases) EXPECT_EQ(CsvField(c.field), c.csv) << c.field;
}

TEST(CsvExportTextTest, RowsJoinByCommasAndEndInCrLf) {
  EXPECT_EQ(CsvRow({"a", "b,c", ""}), "a,\"b,c\",\r\n");
  EXPECT_EQ(CsvRow({""}), "\r\n");
}

TEST(CsvExportTextTest, Windows1252BytesBecomeUtf8) {
  const struct {
    std::string_view bytes, utf8;
  } cases[] = {
      {"Plain ASCII 123", "Plain ASCII 123"},
      {"Zo\xEB", "Zo\xC3\xAB"},          // e diaeresis, as Latin-1
      {"\xA0", "\xC2\xA0"},              // the first Latin-1 byte above the table
      {"\xFF", "\xC3\xBF"},              // the last byte
      {"\x80", "\xE2\x82\xAC"},          // euro sign
      {"\x8A\x9A", "\xC5\xA0\xC5\xA1"},  // S and s with caron
      {"\x92", "\xE2\x80\x99"},          // right single quote
      {"\x9F", "\xC5\xB8"},              // Y diaeresis, the table's last
      {"\x81\x8D\x8F\x90\x9D", "\xC2\x81\xC2\x8D\xC2\x8F\xC2\x90\xC2\x9D"},  // unassigned
      {std::string_view("a\0b", 3), std::string_view("a\0b", 3)},
  };
  for (const auto& c : cases) EXPECT_EQ(Windows1252ToUtf8(c.bytes), c.utf8) << c.bytes;
}

}  // namespace
}  // namespace tw
