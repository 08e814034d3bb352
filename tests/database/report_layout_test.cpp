/*
 * Pins down the report's text to the character: title, exercise block, student rows, class
 * averages and the one-student average. Most tests call the layout functions directly and read the
 * bytes gathered in a ReportLines. Student rows also feed a ReportTotals, which AddClassLines
 * turns into the closing averages, so the rows go in first, with the same totals object. Averages
 * are cut toward zero, not rounded.
 */
#include "database/report_layout.h"

#include <gtest/gtest.h>

#include <cstdio>

namespace tw {
namespace {

// The last line has no "\r\n" behind it: end is then npos, and substr clips the oversized length
// to the end of the text. Text that did end in "\r\n" would give one more, empty line.
std::vector<std::string> Lines(const ReportLines& r) {
  std::vector<std::string> lines;
  const std::string& bytes = r.Bytes();
  for (std::size_t start = 0;;) {
    const std::size_t end = bytes.find("\r\n", start);
    lines.push_back(bytes.substr(start, end - start));
    if (end == std::string::npos) return lines;
    start = end + 2;
  }
}

TEST(ReportLayoutTest, VorendaleClassReportLineForLine) {
  ReportLines r;
  r.Add(ReportTitleLine(Mode::kVorendale, 5, 5, 2024));
  r.Add("");
  r.Add("2 exercises");
  r.Add("");
  AddExerciseBlock(Mode::kVorendale, {"Ex 1", "Ex 2"}, r);
  r.Add("");
  ReportTotals totals;
  // The name is padded to the given width, here 7, and a percentage takes at least four places.
  // Pupil B's (0 - 99) / 2 gives -49, and the -99 adds a line of its own under the row. The class
  // figure of 19 agrees with 76 / 4 over the four scores; the non-cheaters' line leaves Pupil B
  // out.
  AddStudentRow(Mode::kVorendale, ReportColumns::kPercent, "Pupil A", 7, {85, 90}, 0, totals, r);
  AddStudentRow(Mode::kVorendale, ReportColumns::kPercent, "Pupil B", 7, {0, -99}, 0, totals, r);
  AddClassLines(Mode::kVorendale, totals, 0, r);
  EXPECT_EQ(r.Bytes(),
            "Vorendale Scores  -  5 May 2024\r\n"
            "\r\n"
            "2 exercises\r\n"
            "\r\n"
            "Ex 1\r\n"
            "Ex 2\r\n"
            "\r\n"
            "Pupil A  85  90  >  87%\r\n"
            "Pupil B   0 -99  > -49%\r\n"
            " Pupil B faked the \"-99\" scores!\r\n"
            "\r\n"
            "Average of 2 students  >  19%\r\n"
            "Average of 1 non-cheaters  >  87%");
}

TEST(ReportLayoutTest, QuillfenRowsAndClassFigures) {
  ReportLines r;
  ReportTotals totals;
  // Ann's 7 / 3 shows as 2.33, and its whole part 2 against the expected 3 gives -1. The class
  // line shows 22 / 6 as 3.66, without a comparison.
  AddStudentRow(Mode::kQuillfen, ReportColumns::kLevelAfterSpace, "Ann", 4, {3, 4, 0}, 3, totals, r);
  AddStudentRow(Mode::kQuillfen, ReportColumns::kLevelAfterSpace, "Bert", 4, {5, 5, 5}, 3, totals,
                r);
  AddClassLines(Mode::kQuillfen, totals, 3, r);
  EXPECT_EQ(Lines(r), (std::vector<std::string>{"Ann  3 4 0  > 2.33  -1", "Bert 5 5 5  > 5.00  +2",
                                                "", "Average of 2 students  >  3.66"}));
}

TEST(ReportLayoutTest, ScoreFileColumnsRightAlignedAndRowWithoutColumns) {
  ReportLines r;
  ReportTotals totals;
  AddStudentRow(Mode::kQuillfen, ReportColumns::kLevelRightAligned, "Ann", 3, {3, 0}, 3, totals,
                r);
  // A student without values gets a message in place of columns and stays out of the class
  // average, which therefore covers one student of the two.
  AddStudentRow(Mode::kQuillfen, ReportColumns::kLevelRightAligned, "Bo", 3, {}, 3, totals, r);
  AddClassLines(Mode::kQuillfen, totals, 3, r);
  EXPECT_EQ(Lines(r),
            (std::vector<std::string>{"Ann 3 0  > 1.50  -2", "Bo  No scores are listed.", "",
                                      "Average of 1 students  >  1.50"}));
}

TEST(ReportLayoutTest, EveryValueShowsAsItsStyleFormatsIt) {
  // Every value a file can give and many that only a damaged one can, in one row per style.
  std::vector<std::int32_t> values;
  // Column widths are minimums: -1234 takes five places in a column of four, and no digit may be
  // lost.
  for (std::int32_t v = -1234; v <= 1234; ++v) values.push_back(v);
  for (const std::int32_t v : {-1000000, 99999, 12345678}) values.push_back(v);
  struct Case {
    Mode mode;
    ReportColumns style;
    const char* format;
  };
  const Case cases[] = {{Mode::kVorendale, ReportColumns::kPercent, "%4d"},
                        {Mode::kQuillfen, ReportColumns::kLevelAfterSpace, " %d"},
                        {Mode::kQuillfen, ReportColumns::kLevelRightAligned, "%2d"}};
  for (const Case& c : cases) {
    std::string expected = "Name ";
    for (const std::int32_t v : values) {
      char text[16];
      std::snprintf(text, sizeof text, c.format, v);
      expected += text;
    }
    ReportLines r;
    r.Add("before");
    ReportTotals totals;
    AddStudentRow(c.mode, c.style, "Name", 5, values, 3, totals, r);
    const std::vector<std::string> lines = Lines(r);
    // The count is a lower bound because the values include -99, which puts the faked line under a
    // Vorendale row.
    ASSERT_GE(lines.size(), 2u);
    EXPECT_EQ(lines[0], "before");
    EXPECT_EQ(lines[1].substr(0, expected.size()), expected) << c.format;
    EXPECT_EQ(lines[1].substr(expected.size(), 4), "  > ") << c.format;
  }
}

// The second average belongs to a class where some students faked and others did not. Both runs
// here are unmixed, so the plain line comes last: (170 + 70) / 4 = 60, or (1 - 99) / 4 = -24.5,
// cut to -24.
TEST(ReportLayoutTest, NonCheaterLineOnlyForAMixedClass) {
  for (const bool all_faked : {false, true}) {
    ReportLines r;
    ReportTotals totals;
    const std::int32_t v = all_faked ? -99 : 70;
    AddStudentRow(Mode::kVorendale, ReportColumns::kPercent, "A", 1, {v, 100}, 0, totals, r);
    AddStudentRow(Mode::kVorendale, ReportColumns::kPercent, "B", 1, {v, 0}, 0, totals, r);
    AddClassLines(Mode::kVorendale, totals, 0, r);
    EXPECT_EQ(Lines(r).back(), all_faked ? "Average of 2 students  >  -24%"
                                        : "Average of 2 students  >  60%");
    EXPECT_EQ(Lines(r).front(), all_faked ? "A -99 100  >   0%" : "A  70 100  >  85%");
  }
}

TEST(ReportLayoutTest, ALargeClassDoesNotOverflowTheClassFigures) {
  ReportLines r;
  ReportTotals totals;
  // 400 rows of two 100s sum to 80000, past the range of a signed 16-bit number. B adds 1, and
  // 80001 / 802 = 99.75 shows as 99; the -99 keeps B out of the non-cheaters, who stay at 100%.
  for (int i = 0; i < 400; ++i) {
    AddStudentRow(Mode::kVorendale, ReportColumns::kPercent, "A", 1, {100, 100}, 0, totals, r);
  }
  AddStudentRow(Mode::kVorendale, ReportColumns::kPercent, "B", 1, {-99, 100}, 0, totals, r);
  AddClassLines(Mode::kVorendale, totals, 0, r);
  EXPECT_EQ(Lines(r).end()[-2], "Average of 401 students  >  99%");
  EXPECT_EQ(Lines(r).back(), "Average of 400 non-cheaters  >  100%");

  ReportLines q;
  ReportTotals levels;
  for (int i = 0; i < 4000; ++i) {
    AddStudentRow(Mode::kQuillfen, ReportColumns::kLevelAfterSpace, "A", 1, {9, 9}, 6, levels, q);
  }
  AddClassLines(Mode::kQuillfen, levels, 6, q);
  EXPECT_EQ(Lines(q).back(), "Average of 4000 students  >  9.00");
}

TEST(ReportLayoutTest, TwentyCodesMakeTwoLines) {
  const std::vector<std::string> codes = {"AEM", "AET", "AHM", "AHT", "DEM", "DET", "DHM",
                                          "DHT", "ETE", "ETM", "ETH", "EUE", "EUM", "EUH",
                                          "EFE", "EFM", "EFH", "EAE", "EAM", "EAH"};
  ReportLines r;
  AddExerciseBlock(Mode::kQuillfen, codes, r);
  const std::vector<std::string> lines = Lines(r);
  ASSERT_EQ(lines.size(), 2u);
  // Thirteen codes, three letters and a space apiece, make 52 characters, and the fourteenth
  // starts the next line. The space after a line's last code is kept.
  EXPECT_EQ(lines[0], "AEM AET AHM AHT DEM DET DHM DHT ETE ETM ETH EUE EUM ");
  EXPECT_EQ(lines[0].size(), 52u);
  EXPECT_EQ(lines[1], "EUH EFE EFM EFH EAE EAM EAH ");
}

TEST(ReportLayoutTest, QuillfenBlockEndingExactlyAtTheLimitEndsOnce) {
  // 13 codes fill the 52 characters exactly; the break at the limit must not leave an empty second
  // line.
  std::vector<std::string> codes(13, "ABC");
  ReportLines r;
  AddExerciseBlock(Mode::kQuillfen, codes, r);
  EXPECT_EQ(Lines(r).size(), 1u);
}

TEST(ReportLayoutTest, OneStudentEntryValues) {
  struct Case {
    Mode mode;
    const char* entry;
    std::optional<std::int32_t> value;
  };
  const auto V = Mode::kVorendale, Q = Mode::kQuillfen;
  // No value is not the same as 0: "Ex 1 = 0%" yields a score that counts, while a bare name, as
  // the list shows it with no student chosen, yields nothing.
  const Case cases[] = {
      {V, "Ex 1 = 85%", 85},
      {V, "Ex 1 = 0%", 0},
      {V, "Fractions = -99% > score faked!", -99},
      {V, "Ex = 101%", std::nullopt},
      {V, "Ex 1", std::nullopt},
      {V, "", std::nullopt},
      {Q, "AEM = 3", 3},
      {Q, "AEM = 0%", std::nullopt},  // a missing selected exercise carries no usable value
      {Q, "AEM = -99 > score faked!", std::nullopt},
  };
  for (const Case& c : cases) EXPECT_EQ(OneStudentEntryValue(c.mode, c.entry), c.value) << c.entry;
}

TEST(ReportLayoutTest, OneStudentAverage) {
  ReportLines r;
  // The numbers passed are the sum, the count and the expected level. A count of 0 gives "0"
  // instead of a division by zero, and an empty line goes before the average.
  AddOneStudentAverage(Mode::kVorendale, 170, 2, 0, r);
  AddOneStudentAverage(Mode::kVorendale, 0, 0, 0, r);
  AddOneStudentAverage(Mode::kQuillfen, 7, 2, 3, r);
  AddOneStudentAverage(Mode::kQuillfen, 0, 0, 3, r);
  EXPECT_EQ(Lines(r), (std::vector<std::string>{"", "Average on 2 exercises  >  85%", "",
                                                "Average on 0 exercises  >  0%", "",
                                                "Average on 2 exercises  >  3.50  +0", "",
                                                "Average on 0 exercises  >  0  -3"}));
}

TEST(ReportLayoutTest, TitleNamesTheMonthWithoutLeadingZero) {
  // The day is passed before the month; swapped, this title would name September.
  EXPECT_EQ(ReportTitleLine(Mode::kQuillfen, 9, 12, 2025), "Quillfen Scores  -  9 December 2025");
  EXPECT_EQ(ReportTitleLine(Mode::kVorendale, 31, 1, 2024), "Vorendale Scores  -  31 January 2024");
}

}  // namespace
}  // namespace tw
