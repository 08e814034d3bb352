// The faked-line warnings of one command. A command may read the same score file more than once
// (Record shows the recorded student from the file it just recorded), and a damaged or hostile
// disk may hold any number of faked lines: within the command's outermost scope the first ten
// faked lines are quoted one by one, the rest are counted in one last warning when that scope
// closes, and a file read again in the scope raises nothing new.
#pragma once

#include <string_view>

namespace tw {

// Opened by each operation that may read score files: the outermost one open owns the budget,
// the ones inside it join it.
class WarningBudget {
 public:
  WarningBudget();
  ~WarningBudget() { Close(); }
  WarningBudget(const WarningBudget&) = delete;
  WarningBudget& operator=(const WarningBudget&) = delete;

  // Leaves the scope now (the destructor then does nothing). Closing the outermost scope shows
  // how many faked lines went unquoted.
  void Close();

 private:
  bool open_ = true;
};

// For a reader about to read the file at path within an open scope: false when the scope read it
// already, so its faked lines were quoted or counted then.
bool FirstReadingOf(std::string_view path);

// Quotes a faked line ("This score is faked: " and the line) while the budget lasts, else counts
// it for the last warning. Within an open scope.
void WarnOfFakedLine(std::string_view line);

}  // namespace tw
