// The manual against the program: every message it quotes is one the program can show, every menu
// item it names is in the menu, its pictures and its links lead somewhere, and it keeps to a
// teacher's words. Quoted messages are the manual's <q class="msg"> elements, whose <var> parts
// stand for what differs each time; menu items are its <span class="menu"> elements. The messages
// the program can show are the string literals of src/.
#include <gtest/gtest.h>

#include <cctype>
#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>
#include <string_view>
#include <unordered_set>
#include <vector>

#include "resources/templates.h"

namespace tw {
namespace {

namespace fs = std::filesystem;

const fs::path kSource(TALLWICK_SOURCE_DIR);

std::string ReadAll(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::ostringstream bytes;
  bytes << in.rdbuf();
  return bytes.str();
}

// Runs of blanks and line breaks as one space, none at the ends.
std::string Squeezed(std::string_view text) {
  std::string out;
  for (const char c : text) {
    const bool blank = c == ' ' || c == '\n' || c == '\r' || c == '\t';
    if (!blank)
      out += c;
    else if (!out.empty() && out.back() != ' ')
      out += ' ';
  }
  while (!out.empty() && out.back() == ' ') out.pop_back();
  return out;
}

// The text of an HTML fragment: tags dropped, the entities the manual uses turned into their
// characters, blanks squeezed.
std::string HtmlText(std::string_view html) {
  static const std::pair<const char*, const char*> kEntities[] = {
      {"&amp;", "&"},        {"&lt;", "<"},          {"&gt;", ">"},     {"&quot;", "\""},
      {"&nbsp;", " "},       {"&rarr;", "\xE2\x86\x92"}, {"&middot;", "\xC2\xB7"},
      {"&ldquo;", "\xE2\x80\x9C"}, {"&rdquo;", "\xE2\x80\x9D"}, {"&rsquo;", "'"}};
  std::string text;
  bool in_tag = false;
  for (const char c : html) {
    if (c == '<') in_tag = true;
    if (!in_tag) text += c;
    if (c == '>') in_tag = false;
  }
  for (const auto& [entity, character] : kEntities)
    for (std::size_t at; (at = text.find(entity)) != std::string::npos;)
      text.replace(at, std::string_view(entity).size(), character);
  return Squeezed(text);
}

// The contents of every element <tag class="name">...</tag> of the manual.
std::vector<std::string> Elements(const std::string& html, const std::string& tag,
                                  const std::string& name) {
  std::vector<std::string> found;
  const std::string open = "<" + tag + " class=\"" + name + "\">";
  const std::string close = "</" + tag + ">";
  for (std::size_t at = html.find(open); at != std::string::npos; at = html.find(open, at)) {
    at += open.size();
    const std::size_t end = html.find(close, at);
    if (end == std::string::npos) break;
    found.push_back(html.substr(at, end - at));
    at = end;
  }
  return found;
}

// The string literals of the program's sources, escapes decoded, adjacent literals joined as the
// compiler joins them, line breaks and blanks squeezed as a message box shows them.
class ProgramTexts {
 public:
  ProgramTexts() {
    for (const auto& entry : fs::recursive_directory_iterator(kSource / "src")) {
      const fs::path& file = entry.path();
      if (file.extension() != ".cpp" && file.extension() != ".h") continue;
      ReadLiterals(ReadAll(file));
    }
    for (const std::string& literal : literals_) {
      all_ += '\x01' + literal;
      whole_.insert(literal);
    }
    all_ += '\x01';
  }

  // True when text can be the program's: inside one literal, or the end of one literal, whole
  // literals and the start of another, as "..." + name + "..." builds a message.
  bool CanShow(const std::string& text) const {
    if (text.empty() || all_.find(text) != std::string::npos) return true;
    const std::size_t n = text.size();
    std::vector<bool> reached(n + 1, false);
    for (std::size_t i = 1; i < n; ++i)
      reached[i] = all_.find(text.substr(0, i) + '\x01') != std::string::npos;
    for (std::size_t i = 1; i < n; ++i) {
      if (!reached[i]) continue;
      if (all_.find('\x01' + text.substr(i)) != std::string::npos) return true;
      for (std::size_t j = i + 1; j < n; ++j)
        if (!reached[j] && whole_.count(text.substr(i, j - i))) reached[j] = true;
    }
    return false;
  }

 private:
  void ReadLiterals(const std::string& source) {
    std::string joined;
    bool open = false;  // a literal was read and no other token followed yet
    for (std::size_t i = 0; i < source.size(); ++i) {
      const char c = source[i];
      if (c == '/' && i + 1 < source.size() && source[i + 1] == '/') {
        i = source.find('\n', i);
        if (i == std::string::npos) break;
        continue;
      }
      if (c == '/' && i + 1 < source.size() && source[i + 1] == '*') {
        i = source.find("*/", i + 2);
        if (i == std::string::npos) break;
        ++i;
        continue;
      }
      // A character literal, so that '"' starts no string; after a digit it is a separator.
      if (c == '\'' && !(i > 0 && std::isalnum(static_cast<unsigned char>(source[i - 1])))) {
        const std::size_t end = source.find('\'', i + (source[i + 1] == '\\' ? 3 : 2));
        if (end == std::string::npos) break;
        i = end;
        Flush(joined, open);
        continue;
      }
      if (c == '"') {
        std::size_t j = i + 1;
        for (; j < source.size() && source[j] != '"'; ++j) {
          if (source[j] != '\\') {
            joined += source[j];
            continue;
          }
          const char e = source[++j];
          joined += e == 'n' ? '\n' : e == 'r' ? '\r' : e == 't' ? '\t' : e;
        }
        i = j;
        open = true;
        continue;
      }
      if (c == ' ' || c == '\n' || c == '\r' || c == '\t') continue;
      Flush(joined, open);
    }
    Flush(joined, open);
  }
  void Flush(std::string& joined, bool& open) {
    if (open) {
      // Blanks at the ends matter here: they join the literal to what the code puts beside it.
      std::string squeezed;
      for (const char c : joined) {
        const bool blank = c == ' ' || c == '\n' || c == '\r' || c == '\t';
        if (!blank || squeezed.empty() || squeezed.back() != ' ') squeezed += blank ? ' ' : c;
      }
      literals_.push_back(squeezed);
    }
    joined.clear();
    open = false;
  }

  std::vector<std::string> literals_;
  std::string all_;
  std::unordered_set<std::string> whole_;
};

class ManualTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { html_ = new std::string(ReadAll(kSource / "docs/manual.html")); }
  static void TearDownTestSuite() { delete html_; }
  static const std::string& Html() { return *html_; }

 private:
  static std::string* html_;
};
std::string* ManualTest::html_ = nullptr;

TEST_F(ManualTest, EveryQuotedMessageIsOneTheProgramCanShow) {
  const ProgramTexts program;
  const std::vector<std::string> messages = Elements(Html(), "q", "msg");
  ASSERT_FALSE(messages.empty());
  for (const std::string& message : messages) {
    // The parts between the <var> elements are the program's words, each as it stands.
    std::string rest = message;
    for (std::size_t at; (at = rest.find("<var>")) != std::string::npos;) {
      const std::size_t end = rest.find("</var>", at);
      ASSERT_NE(end, std::string::npos) << message;
      rest.replace(at, end + 6 - at, "\x02");
    }
    std::stringstream parts(rest);
    for (std::string part; std::getline(parts, part, '\x02');) {
      const std::string words = HtmlText(part);
      EXPECT_TRUE(program.CanShow(words))
          << "the manual quotes \"" << words << "\" (of \"" << HtmlText(message)
          << "\"), which the program never says";
    }
  }
}

TEST_F(ManualTest, EveryMenuItemNamedIsInTheMenu) {
  const std::vector<std::string> items = Elements(Html(), "span", "menu");
  ASSERT_FALSE(items.empty());
  for (const std::string& item : items) {
    const std::string text = HtmlText(item);
    const res::MenuPlace place = res::FindMenuText(text);
    ASSERT_NE(place.item, nullptr) << "the manual names the menu item \"" << text
                                   << "\", which the menu does not have";
    EXPECT_EQ(res::MenuTextShown(place.item->text), text);
  }
}

TEST_F(ManualTest, PicturesAndLinksLeadSomewhere) {
  const std::regex image("<img src=\"([^\"]+)\"");
  for (std::sregex_iterator it(Html().begin(), Html().end(), image), end; it != end; ++it)
    EXPECT_TRUE(fs::exists(kSource / "docs" / (*it)[1].str())) << (*it)[1];
  const std::regex link("href=\"#([^\"]+)\"");
  for (std::sregex_iterator it(Html().begin(), Html().end(), link), end; it != end; ++it)
    EXPECT_NE(Html().find("id=\"" + (*it)[1].str() + "\""), std::string::npos)
        << "a link to #" << (*it)[1] << ", which is no place of the manual";
}

TEST_F(ManualTest, KeepsToATeachersWords) {
  const std::string text = HtmlText(Html());
  const struct {
    const char* pattern;
    const char* says;
  } kWords[] = {
      {"\\bfold(s|ed|ing)?\\b", "fold"},
      {"check character", "check characters"},
      {"symbolic link", "symbolic link"},
      {"holds \\.INI", "a name that holds .INI"},
      {"command interpreter", "command interpreter"},
      {"RFC 4180", "RFC 4180"},
      {"CR LF", "CR LF"},
  };
  for (const auto& word : kWords)
    EXPECT_FALSE(std::regex_search(text, std::regex(word.pattern, std::regex::icase)))
        << "the manual says \"" << word.says << "\"";
}

}  // namespace
}  // namespace tw
