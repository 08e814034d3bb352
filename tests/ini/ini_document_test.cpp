// The parsed file itself: edits on files with repeated and unreachable sections and keys give the
// bytes expected, and answer as a fresh parse of those bytes does.
#include "ini/ini_document.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace tw::ini {
namespace {

// An empty string is still a value to set; the null pointer alone stands for an erase.
struct Op {
  const char* section;
  const char* key;
  const char* value;  // nullptr erases
};

// std::nullopt says that Find must come back with nothing, which differs from a key whose value is
// empty.
struct Check {
  const char* section;
  const char* key;
  std::optional<std::string> value;
};

// What doc and a fresh parse of its bytes answer must agree, for every name the cases use.
void ExpectAgreesWithAFreshParse(Document& doc, const std::string& what) {
  // The same bytes feed the size check and the fresh parse, so a size or lookup that missed an
  // earlier edit shows up here.
  const std::string bytes = doc.Serialize();
  EXPECT_EQ(doc.Size(), bytes.size()) << what;
  Document fresh(bytes);
  // "A" and "a" are both asked because names match without regard to case; "" and " " must find
  // nothing even where the file has such section lines.
  for (const char* section : {"A", "a", "B", "C", "", " "}) {
    EXPECT_EQ(doc.Keys(section), fresh.Keys(section)) << what << " [" << section << "]";
    for (const char* key : {"k", "K", "j", "x", "y", "z"}) {
      EXPECT_EQ(doc.Find(section, key), fresh.Find(section, key))
          << what << " [" << section << "] " << key;
    }
  }
}

TEST(IniDocumentTest, EditsKeepEveryOtherByteAndAgreeWithAFreshParse) {
  const struct {
    const char* what;
    std::string before;
    // Run in order on one document. In the first case two erases take k=1 and then K=2, so the set
    // that follows meets k=3 and rewrites that line as k=4.
    std::vector<Op> ops;
    // The exact bytes, line ends included. In the second case j=1 goes into the first [A] although
    // a later [A] holds j=3, and that unended last line gains its line end before [C] is appended.
    std::string after;
    std::vector<Check> checks;
  } cases[] = {
      {"repeated keys are uncovered one by one",
       "[A]\r\nk=1\r\n;c\r\nK=2\r\nj=1\r\nk=3\r\n",
       {{"A", "k", nullptr}, {"A", "k", nullptr}, {"A", "k", "4"}},
       "[A]\r\n;c\r\nj=1\r\nk=4\r\n",
       {{"A", "k", "4"}, {"A", "j", "1"}}},
      {"repeated sections stay as they are",
       "[A]\r\nk=1\r\n[B]\r\n[a]\r\nk=2\r\nj=2\r\n[A]\r\nj=3",
       {{"A", "j", "1"}, {"B", "x", "1"}, {"C", "k", "1"}, {"A", "k", nullptr}},
       "[A]\r\nj=1\r\n[B]\r\nx=1\r\n[a]\r\nk=2\r\nj=2\r\n[A]\r\nj=3\r\n[C]\r\nk=1\r\n",
       {{"a", "k", std::nullopt}, {"A", "j", "1"}}},
      {"sections without a name are never found", "[]\r\nk=1\r\n[ ]\r\nk=2\r\n[A]\r\nk=3",
       {{"A", "k", "4"}, {"B", "k", "1"}},
       "[]\r\nk=1\r\n[ ]\r\nk=2\r\n[A]\r\nk=4\r\n[B]\r\nk=1\r\n",
       {{"", "k", std::nullopt}, {" ", "k", std::nullopt}}},
      {"last line in a repeated section", "[A]\r\nk=1\r\n[a]\r\nx=1",
       {{"B", "k", "1"}, {"A", "j", "2"}},
       "[A]\r\nk=1\r\nj=2\r\n[a]\r\nx=1\r\n[B]\r\nk=1\r\n",
       {{"A", "x", std::nullopt}}},
      {"last line before any section", "; only a comment", {{"A", "k", "1"}},
       "; only a comment\r\n[A]\r\nk=1\r\n", {}},
      {"last line of a section not yet looked into, after other edits", "[A]\r\nk=1\r\n[B]\r\nx=1",
       {{"A", "k", "2"}, {"B", "y", "2"}, {"C", "z", "3"}},
       "[A]\r\nk=2\r\n[B]\r\nx=1\r\ny=2\r\n[C]\r\nz=3\r\n",
       {{"B", "x", "1"}}},
      {"last line a section line", "[A]\r\nk=1\r\n[B]", {{"C", "k", "1"}, {"B", "k", "2"}},
       "[A]\r\nk=1\r\n[B]\r\nk=2\r\n[C]\r\nk=1\r\n", {}},
      {"a run without a final line end", "[A]\r\nk=1\r\n;a\r\n;b", {{"A", "j", "1"}},
       "[A]\r\nk=1\r\n;a\r\n;b\r\nj=1\r\n", {}},
      {"padded names keep their spelling", "[A]\r\n \t k \t = v\r\n", {{"A", "k", "w"}},
       "[A]\r\n \t k \t =w\r\n", {{"A", "k", "w"}}},
      {"erased to the last one", "[A]\r\nk=1\r\nk=2\r\n",
       {{"A", "k", nullptr}, {"A", "k", nullptr}, {"A", "k", nullptr}}, "[A]\r\n",
       {{"A", "k", std::nullopt}}},
      {"a new section after a section added before", "k=1",
       {{"A", "k", "1"}, {"B", "k", "2"}, {"A", "j", "3"}},
       "k=1\r\n[A]\r\nk=1\r\nj=3\r\n[B]\r\nk=2\r\n", {{"A", "j", "3"}}},
  };
  for (const auto& c : cases) {
    Document doc(c.before);
    for (const Op& op : c.ops) {
      if (op.value != nullptr) {
        doc.Set(op.section, op.key, op.value);
      } else {
        // The result is not looked at, since an erase may find nothing: the third one in "erased
        // to the last one" must leave the bytes as they are.
        doc.Erase(op.section, op.key);
      }
      // Checked after each edit, so a wrong state in between is caught even if a later edit would
      // hide it.
      ExpectAgreesWithAFreshParse(doc, c.what);
    }
    EXPECT_EQ(doc.Serialize(), c.after) << c.what;
    for (const Check& check : c.checks) {
      EXPECT_EQ(doc.Find(check.section, check.key), check.value)
          << c.what << " [" << check.section << "] " << check.key;
    }
  }
}

TEST(IniDocumentTest, KeysListEachNameOnceAsItsFirstLineSpellsIt) {
  Document doc("[A]\r\nZoe=1\r\n ann =2\r\nZOE=3\r\n[a]\r\nLater=4\r\nAnn=5\r\n");
  // ZOE repeats Zoe and is left out; Later stands in the second [a], which lookups do not reach.
  EXPECT_EQ(doc.Keys("a"), (std::vector<std::string>{"Zoe", "ann"}));
  EXPECT_TRUE(doc.Erase("A", "zoe"));
  // With Zoe=1 gone, ZOE=3 is the first line of that name, so the list takes its spelling and its
  // place after ann.
  EXPECT_EQ(doc.Keys("A"), (std::vector<std::string>{"ann", "ZOE"}));
  EXPECT_EQ(doc.Find("A", "Zoe"), "3");
}

// Superseded lines do not pile up: a long run of changes to one value holds about the file.
TEST(IniDocumentTest, ManyChangesOfOneValueHoldMemoryOfTheOrderOfTheFile) {
  Document doc("[A]\r\nk=1\r\n");
  std::string value;
  for (int i = 0; i < 20000; ++i) {  // 20 MB of lines written in all
    // The letter moves on each round, as setting an equal value would give kUnchanged and write no
    // line.
    value.assign(1000, static_cast<char>('a' + i % 26));
    ASSERT_EQ(doc.Set("A", "k", value), Document::SetResult::kChanged);
  }
  // The file ends at about 1 KB, so 4 MiB leaves ample slack yet is about a fifth of what was
  // written; keeping every old line would exceed it.
  EXPECT_LT(doc.HeldBytes(), std::size_t{4} << 20);
  EXPECT_EQ(doc.Find("A", "k"), value);
  EXPECT_EQ(doc.Serialize(), "[A]\r\nk=" + value + "\r\n");
}

TEST(IniDocumentTest, ASectionNameTooLongToIndexIsRefused) {
  const std::string longest(NameSpanIndex::kMaxLength, 's');
  Document doc;
  // One character over the limit; the refusal must leave no section line behind, hence the empty
  // bytes expected next.
  EXPECT_EQ(doc.Set(longest + "s", "k", "v"), Document::SetResult::kTooLarge);
  EXPECT_EQ(doc.Serialize(), "");
  EXPECT_EQ(doc.Set(longest, "k", "v"), Document::SetResult::kChanged);
  EXPECT_EQ(doc.Find(longest, "k"), "v");
  // Setting the value already held is reported apart from a change, even for a name of the
  // greatest length.
  EXPECT_EQ(doc.Set(longest, "k", "v"), Document::SetResult::kUnchanged);
}

}  // namespace
}  // namespace tw::ini
