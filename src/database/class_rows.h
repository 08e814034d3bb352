// The values of every student of the students list for the listed exercises, read as the class
// table of the report and the CSV export both show them.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "core/program_state.h"

namespace tw {

// Called once a student of the list, in list order: the name as the list shows it, and one value
// a listed exercise (kFakedScore for a faked score). The values are only valid during the call.
using ClassRowVisitor =
    std::function<void(const std::string& name, const std::vector<std::int32_t>& values)>;

// How an exercise not done is given: as 0, as the report and the charts count it, or as
// kNotDoneScore, so that a Vorendale score of 0% stands apart.
enum class NotDone { kAsZero, kMarked };

// Reads the viewed file (the caller holds its batch and a warning budget) and leaves the last
// student as the current one. The students are those of the list, or those given.
void ForEachClassRow(const std::vector<std::string>& exercises, Mode mode,
                     const ClassRowVisitor& visit, NotDone not_done = NotDone::kAsZero,
                     const std::vector<std::string>* students = nullptr);

}  // namespace tw
