/*
 * Turns a sum and a count into the summary sentence and the truncated average. The two functions
 * ending in For take every input as arguments and write the comparison into the caller's text.
 * AverageText and SummarySentence fill those inputs from the program state and pass the shared
 * g_comparison, so ComparisonText shows what the last of their calls that worked out an average
 * left there.
 */
#include "database/summary_sentence.h"

#include "database/student_view.h"
#include "database/view_state.h"
#include "text/text_ops.h"

namespace tw {

namespace {

// The comparison text of the last average, for the captions and the report.
ShortText<5> g_comparison;

ShortText<5> ComparisonFor(std::int64_t difference) {
  const Text number = IntToText(difference);
  // The plus is added by hand, for 0 too: 1 gives "  +1", 0 gives "  +0" and -2 gives "  -2". Five
  // characters leave room for two digits after the sign.
  return ShortText<5>(CharPos('-', number) == 0 ? "  +" + number : "  " + number);
}

std::int64_t Abs(std::int64_t v) { return v < 0 ? -v : v; }

// "the one exercise done", "all 3 exercises done", "2 of 3 exercises done".
Text DonePhrase(std::int32_t done, std::int32_t selected) {
  if (done == selected) {
    if (done == 1) return "the one exercise done";
    return "all " + IntToText(done) + " exercise" + PluralSuffix(done) + " done";
  }
  return IntToText(done) + " of " + IntToText(selected) + " exercise" + PluralSuffix(selected) +
         " done";
}

}  // namespace

Text AverageTextFor(std::int32_t a, std::int32_t b, std::int32_t expected_level,
                    ShortText<5>& comparison) {
  // Nothing to divide by counts as an average of 0, so level 3 leaves "  -3".
  if (b == 0) {
    comparison = ComparisonFor(0 - static_cast<std::int64_t>(expected_level));
    return "0";
  }
  // 64-bit intermediates: a * 100 must not overflow for any 32-bit dividend.
  const std::int64_t wide_a = a, wide_b = b;
  const std::int64_t whole = wide_a / wide_b;
  // Division truncates toward zero and the remainder keeps the sign, hence Abs: -7 over 2 gives
  // -35, then -5, then the digit 5, for "-3.50" in all.
  const std::int64_t tenths = Abs((wide_a * 10 / wide_b) % 10);
  const std::int64_t hundredths = Abs((wide_a * 100 / wide_b) % 10);
  // The truncated whole part is compared, so 2.99 against level 3 is already "  -1".
  comparison = ComparisonFor(whole - expected_level);
  // A negative average above -1 has a whole part of 0, which would lose its sign.
  const bool negative_fraction = whole == 0 && a != 0 && ((a < 0) != (b < 0));
  Text text = negative_fraction ? Text("-") : Text();
  text += IntToText(whole);
  text += '.';
  text += IntToText(tenths);
  text += IntToText(hundredths);
  return text;
}

Text SummarySentenceFor(const SummaryInputs& in, std::int32_t sum, std::int32_t done,
                        ShortText<5>& comparison) {
  // With a selection the average divides by the selected count, so exercises not done pull it
  // down: sum 12 with 3 of 4 done gives 3.00, not 4.00. Without one it divides by done, which the
  // earlier test for 0 keeps from being zero. Vorendale mode and a done count of 0 leave
  // comparison as it was.
  const std::int32_t selected = in.selected_count;
  Text sentence;
  if (in.mode == Mode::kQuillfen) {
    if (done == 0) {
      sentence = "no selected exercises done: " + IntToText(0 - in.expected_level);
    } else if (selected == 0) {
      const Text average = AverageTextFor(sum, done, in.expected_level, comparison);
      sentence = IntToText(done) + " exercise" + PluralSuffix(done) + " done at " + average +
                 " average:" + comparison;
    } else {
      const Text average = AverageTextFor(sum, selected, in.expected_level, comparison);
      sentence = DonePhrase(done, selected) + " at " + average + " average:" + comparison;
    }
  } else {
    if (done == 0) {
      sentence = "no selected exercises done";
    } else if (selected == 0) {
      sentence = IntToText(done) + " exercise" + PluralSuffix(done) + " done  -  " +
                 IntToText(sum / done) + "% average";
    } else {
      sentence = DonePhrase(done, selected) + "  -  " + IntToText(sum / selected) + "% average";
    }
  }
  // Positions count from 1, and every branch above has put at least one character there.
  sentence.SetAt(1, UpperChar(sentence.At(1)));
  return sentence;
}

Text AverageText(std::int32_t a, std::int32_t b) {
  return AverageTextFor(a, b, State().expected_level, g_comparison);
}

Text SummarySentence(std::int32_t sum, std::int32_t done) {
  const SummaryInputs in{State().mode, Views().selected_count, State().expected_level};
  return SummarySentenceFor(in, sum, done, g_comparison);
}

const ShortText<5>& ComparisonText() { return g_comparison; }

}  // namespace tw
