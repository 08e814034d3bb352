// The runner's verb table against the scripting guide, as a person reads it: every form the
// table knows is documented where the table accepts it, and every documented line is a verb.
#include "frontends/script/runner_verbs.h"

#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace tw::headless {
namespace {

// The code-quoted texts of a table row's first cell ("| `type CONTROL TEXT` | ..."), or of every
// cell when all_cells is set, for the rows of the section whose heading starts with heading.
std::vector<std::string> QuotedInSection(const std::string& doc, const std::string& heading,
                                         bool all_cells) {
  std::vector<std::string> found;
  std::istringstream in(doc);
  std::string line;
  bool inside = false;
  while (std::getline(in, line)) {
    if (line.rfind("#", 0) == 0) {
      inside = line.rfind(heading, 0) == 0;
      continue;
    }
    if (!inside || line.rfind("| ", 0) != 0) continue;
    const std::string cells = all_cells ? line : line.substr(0, line.find(" |", 1));
    for (std::size_t open = cells.find('`'); open != std::string::npos;) {
      const std::size_t close = cells.find('`', open + 1);
      if (close == std::string::npos) break;
      found.push_back(cells.substr(open + 1, close - open - 1));
      open = cells.find('`', close + 1);
    }
  }
  return found;
}

std::vector<std::string> FormsOf(const Verb& verb) {
  std::vector<std::string> forms;
  std::string usage = verb.usage;
  for (std::size_t start = 0;;) {
    const std::size_t end = usage.find("; ", start);
    forms.push_back(usage.substr(start, end - start));
    if (end == std::string::npos) return forms;
    start = end + 2;
  }
}

std::string VerbOfForm(const std::string& form) { return form.substr(0, form.find(' ')); }

class RunnerVerbsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::ifstream file(TALLWICK_SOURCE_DIR "/docs/scripting.md", std::ios::binary);
    ASSERT_TRUE(file) << "docs/scripting.md";
    std::ostringstream bytes;
    bytes << file.rdbuf();
    const std::string doc = bytes.str();
    at_windows_ = QuotedInSection(doc, "### At the main window", false);
    anywhere_ = QuotedInSection(doc, "### Anywhere", false);
    answering_ = QuotedInSection(doc, "### Answering pop-ups", true);
    ASSERT_FALSE(at_windows_.empty());
    ASSERT_FALSE(anywhere_.empty());
    ASSERT_FALSE(answering_.empty());
  }

  std::vector<std::string> at_windows_, anywhere_, answering_;
};

TEST_F(RunnerVerbsTest, EveryDocumentedLineIsAVerbAcceptedWhereTheGuideSays) {
  for (const std::string& form : at_windows_) {
    const Verb* verb = FindVerb(VerbOfForm(form));
    ASSERT_NE(verb, nullptr) << form;
    EXPECT_NE(verb->places & (kAtMain | kInDialog), 0u) << form;
  }
  for (const std::string& form : anywhere_) {
    const Verb* verb = FindVerb(VerbOfForm(form));
    ASSERT_NE(verb, nullptr) << form;
    EXPECT_EQ(verb->places, static_cast<unsigned>(kAnywhere)) << form;
  }
  for (const std::string& form : answering_) EXPECT_NE(FindVerb(VerbOfForm(form)), nullptr) << form;
}

TEST_F(RunnerVerbsTest, EveryFormOfTheTableIsInTheGuide) {
  const std::set<std::string> at_windows(at_windows_.begin(), at_windows_.end());
  const std::set<std::string> anywhere(anywhere_.begin(), anywhere_.end());
  const std::set<std::string> answering(answering_.begin(), answering_.end());
  std::set<std::string> names;
  for (const Verb& verb : Verbs()) {
    EXPECT_TRUE(names.insert(verb.name).second) << "twice: " << verb.name;
    EXPECT_NE(verb.run, nullptr) << verb.name;
    for (const std::string& form : FormsOf(verb)) {
      EXPECT_EQ(VerbOfForm(form), verb.name) << form;
      // A verb of the pop-ups only is documented with them; any other at its place or anywhere.
      const bool popups_only = (verb.places & (kAtMain | kInDialog)) == 0;
      const bool documented = popups_only ? answering.count(form) > 0
                                          : at_windows.count(form) + anywhere.count(form) > 0;
      EXPECT_TRUE(documented) << form;
    }
  }
}

}  // namespace
}  // namespace tw::headless
