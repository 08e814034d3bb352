/*
 * Holds the one program-wide record; ResetState assigns over it in place, so references from
 * State() stay valid.
 */
#include "core/program_state.h"

namespace tw {

namespace {
ProgramState g_state;
}

ProgramState& State() { return g_state; }

void ResetState() { g_state = ProgramState(); }

const char* ModeTitle(Mode mode) {
  return mode == Mode::kQuillfen ? "Quillfen Score Processor" : "Vorendale Score Processor";
}

const char* TutorName(Mode mode) { return mode == Mode::kQuillfen ? "Quillfen" : "Vorendale"; }

}  // namespace tw
