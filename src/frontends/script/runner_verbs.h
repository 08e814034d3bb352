// The verbs of the script language: each one's name, where the script's person may use it, the
// function that runs it, and its forms as docs/scripting.md writes them. The runner dispatches
// every line through this table.
#pragma once

#include <span>
#include <string_view>

#include "frontends/script/script_text.h"

namespace tw::headless {

class Runner;

// Where a line is accepted, as bits.
enum VerbPlace : unsigned {
  kAtMain = 1,           // the main window, no pop-up open
  kInDialog = 2,         // a dialog (template "N" or "O")
  kAtBox = 4,            // a message box
  kAtFileDialog = 8,     // the open-file dialog
  kAnywhere = 15,
};

struct Verb {
  const char* name;
  unsigned places;  // VerbPlace bits
  void (*run)(Runner& runner, Words& args);
  // The forms a person writes, "; " between two ("print window; print main").
  const char* usage;
};

std::span<const Verb> Verbs();
// nullptr for a word that is no verb.
const Verb* FindVerb(std::string_view name);

}  // namespace tw::headless
