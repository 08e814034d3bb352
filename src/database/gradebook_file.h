// A gradebook file filled in from the class as the lists show it: read, filled, written elsewhere.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "database/gradebook_fill.h"

namespace tw {

// What filling a gradebook says when the lists show no class.
inline constexpr const char* kNothingToFillMessage =
    "I have no scores to fill in. Try clicking \"Record\" or \"Freshen\" first.";

// Empty when the filled copy of the gradebook may be written at out_path; else the message that
// says why not: it is the gradebook itself, or a file the program keeps, however it is spelt.
std::string FilledGradebookRefusal(std::string_view gradebook_path, std::string_view out_path);

// Reads the gradebook at gradebook_path, fills it with the class of the lists and writes the result
// to out_path, never onto the gradebook itself. Empty when it was written, else the message that
// tells why not (nothing is written then).
std::string FillGradebookFile(std::string_view gradebook_path, std::string_view out_path,
                              GradebookFillResult& result);

// What the teacher is told after a filled gradebook was written (UTF-8): how many students were
// filled, and a line each, cut to at most max_names names and "and N more", for the students
// without a line, the lines without a student, the students named twice and the faked scores
// left empty.
std::string GradebookSummary(const GradebookFillResult& result, std::size_t max_names);

}  // namespace tw
