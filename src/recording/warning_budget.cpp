#include "recording/warning_budget.h"

#include <string>
#include <vector>

#include "core/window_services.h"
#include "text/short_text.h"
#include "text/text_ops.h"

namespace tw {

namespace {

constexpr int kQuotedLines = 10;

struct Budget {
  int depth = 0;
  int quoted = 0;
  int counted = 0;
  std::vector<std::string> files_read;  // upper-cased DOS paths; a command reads one or two
};

Budget g_budget;

}  // namespace

WarningBudget::WarningBudget() { ++g_budget.depth; }

void WarningBudget::Close() {
  if (!open_) return;
  open_ = false;
  if (--g_budget.depth > 0) return;
  const int more = g_budget.counted;
  // The box dispatches posted commands, whose readings start a budget of their own.
  g_budget = Budget();
  if (more > 0) {
    ShowMessage(IntToText(more) + (more == 1 ? " more score on this disk is faked."
                                             : " more scores on this disk are faked."));
  }
}

bool FirstReadingOf(std::string_view path) {
  std::string upper = UpperCopy(path).str();
  for (const std::string& read : g_budget.files_read) {
    if (read == upper) return false;
  }
  g_budget.files_read.push_back(std::move(upper));
  return true;
}

void WarnOfFakedLine(std::string_view line) {
  if (g_budget.quoted >= kQuotedLines) {
    ++g_budget.counted;
    return;
  }
  ++g_budget.quoted;
  ShowMessage("This score is faked: " + Text(line));
}

}  // namespace tw
