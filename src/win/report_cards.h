// Report cards to print: one page a student, in the program's character set (Windows-1252). The
// front end lays each card out on its page and paints it.
#pragma once

#include <string>
#include <vector>

namespace tw::win {

struct ReportCard {
  struct Line {
    std::string exercise;
    std::string score;       // "85%", "level 6", "score faked" or "not done"
    std::string class_mean;  // the class's mean of the exercise, "" where nobody did it
    double value = 0;        // the bar's height
    bool drawn = false;      // false: no bar (faked, or not done)
    bool faked = false;
  };
  std::string student;
  std::vector<Line> lines;
  std::string summary;  // the summary sentence
};

struct ReportCards {
  std::string class_name;         // the data file's name
  std::string document_name;      // what the cards are called as a file, without extension
  std::string title;              // the tutor and the day they were made, as the report heads it
  std::string score_heading;      // "Percent" or "Level"
  double axis_max = 100;          // the bars run from 0 to this
  double expected = 0;            // drawn as a line across the bars
  std::string expected_label;     // "Expected 85%" or "Expected level 6"
  std::vector<ReportCard> cards;  // in the order of the students list
};

}  // namespace tw::win
