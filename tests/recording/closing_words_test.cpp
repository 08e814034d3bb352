// The closing words of a recording that left something out of the data file.
#include "recording/closing_words.h"

#include <gtest/gtest.h>

namespace tw {
namespace {

TEST(ClosingWords, SayWhatWasNotRecordedInPlaceOfPlainSuccess) {
  const Text left_out = "a score of Jo, Bo";
  const struct {
    const char *message;
    const char *closing;
  } cases[] = {
      // The handler's own words, after a recording with all exercises shown.
      {"", "I recorded the scores except a score of Jo, Bo. "},
      // With exercises selected but no student named, then the summary.
      {"I recorded the scores.\n\r\n\rDone 1 of 2.",
       "I recorded the scores except a score of Jo, Bo.\n\r\n\rDone 1 of 2."},
      // The student named: the sentence follows the name.
      {"Ann Smith used Windows Vorendale.\n\r\n\rDone 1 of 2.",
       "Ann Smith used Windows Vorendale. I recorded the scores except a score "
       "of Jo, Bo.\n\r\n\r"
       "Done 1 of 2."},
      {"Ann Smith used Quillfen.",
       "Ann Smith used Quillfen. I recorded the scores except a score "
       "of Jo, Bo."},
      // Nothing recorded, or a switch of mode: no closing of a recording.
      {"No SCORE file", "No SCORE file"},
      {"Q", "Q"},
      {"V", "V"},
  };
  for (const auto &c : cases) {
    EXPECT_EQ(WithWhatWasNotRecorded(c.message, left_out), c.closing) << c.message;
    EXPECT_EQ(WithWhatWasNotRecorded(c.message, ""), c.message) << "nothing left out";
  }
}

}  // namespace
}  // namespace tw
