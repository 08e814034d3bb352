// The class table as it lands in a PDF, read back by its words' boxes (pdftotext -bbox): each
// cell's text in its row and column, figures flush right and names flush left however often a
// text repeats in plain and bold type, and a text too wide for the page cut at the page's edge.
#include <gtest/gtest.h>

#include <cstdlib>
#include <regex>
#include <string>
#include <vector>

#include "frontends/qt/table_painter.h"
#include "support/temp_dir.h"

namespace tw::qt {
namespace {

struct Word {
  double left, top, right;
  std::string text;
};

// The words of the PDF's first page, in reading order, or none when pdftotext failed.
std::vector<Word> PageWords(const std::string& pdf) {
  const tw::testing::TempDir dir;
  dir.Write("table.pdf", pdf);
  const std::string command = "pdftotext -f 1 -l 1 -bbox \"" + dir.File("table.pdf") + "\" \"" +
                              dir.File("words.html") + "\"";
  if (std::system(command.c_str()) != 0) return {};
  const std::string html = dir.Read("words.html");
  const std::regex word(
      "<word xMin=\"([0-9.]+)\" yMin=\"([0-9.]+)\" xMax=\"([0-9.]+)\" yMax=\"[0-9.]+\">"
      "([^<]*)</word>");
  std::vector<Word> words;
  for (auto it = std::sregex_iterator(html.begin(), html.end(), word); it != std::sregex_iterator();
       ++it)
    words.push_back({std::stod((*it)[1]), std::stod((*it)[2]), std::stod((*it)[3]), (*it)[4]});
  return words;
}

TEST(QtTablePdf, CellsStandWhereTheirColumnsSay) {
  if (std::system("command -v pdftotext >/dev/null 2>&1") != 0) GTEST_SKIP() << "no pdftotext";
  win::PrintedTable table;
  table.title = "Scores";
  table.subtitle = "Class";
  table.heading = {"Student", "Ex 1", "Ex 2"};
  table.right_aligned = {false, true, true};
  // (name, then each figure and whether it is marked bold)
  const std::vector<std::vector<std::pair<std::string, bool>>> rows = {
      {{"Ann", false}, {"5", false}, {"100", false}},
      {{"Bo", false}, {"100", true}, {"5", false}},
      {{"Cyrus", false}, {"42", false}, {"100", true}},
      {{"Di", false}, {"100", false}, {"7", true}},
  };
  for (const auto& row : rows) {
    table.rows.emplace_back();
    for (const auto& [text, marked] : row) table.rows.back().push_back({text, marked});
  }
  const std::vector<Word> words = PageWords(TablePdf(table));
  ASSERT_FALSE(words.empty()) << "pdftotext read no words";

  // Each row's words, found in reading order after the heading.
  std::size_t at = 0;
  const auto find = [&](const std::string& text) -> const Word* {
    for (; at < words.size(); ++at)
      if (words[at].text == text) return &words[at++];
    return nullptr;
  };
  ASSERT_NE(find("Ex"), nullptr);
  ASSERT_NE(find("2"), nullptr);  // the heading's last word
  std::vector<std::vector<const Word*>> found;
  for (const auto& row : rows) {
    found.emplace_back();
    for (const auto& cell : row) {
      const Word* w = find(cell.first);
      ASSERT_NE(w, nullptr) << "\"" << cell.first << "\" missing or out of order";
      found.back().push_back(w);
    }
  }
  for (std::size_t r = 1; r < found.size(); ++r) {
    for (std::size_t c = 0; c < 3; ++c) {
      EXPECT_NEAR(found[r][c]->top, found[r][0]->top, 1.0) << "row " << r << " column " << c;
      if (c == 0) {
        EXPECT_NEAR(found[r][c]->left, found[0][c]->left, 0.5) << "name of row " << r;
      } else {
        EXPECT_NEAR(found[r][c]->right, found[0][c]->right, 0.5) << "row " << r << " column " << c;
      }
    }
    EXPECT_GT(found[r][0]->top, found[r - 1][0]->top + 5) << "row " << r << " under the one before";
  }
}

TEST(QtTablePdf, ATextTooWideForThePageIsCutAtItsEdge) {
  if (std::system("command -v pdftotext >/dev/null 2>&1") != 0) GTEST_SKIP() << "no pdftotext";
  win::PrintedTable table;
  table.heading = {"Student", "Note"};
  table.right_aligned = {false, false};
  std::string note;
  for (int i = 0; i < 80; ++i) note += "word" + std::to_string(i) + " ";
  table.rows = {{{"Ann", false}, {note, false}}};
  const std::vector<Word> words = PageWords(TablePdf(table));
  ASSERT_FALSE(words.empty()) << "pdftotext read no words";
  bool begun = false;
  for (const Word& w : words) {
    begun = begun || w.text == "word0";
    EXPECT_NE(w.text, "word79") << "the end of the note was not cut";
    EXPECT_LT(w.right, 842.0) << "\"" << w.text << "\" beyond the widest page";
  }
  EXPECT_TRUE(begun) << "the note's beginning is missing";
}

}  // namespace
}  // namespace tw::qt
