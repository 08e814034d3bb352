/*
 * Forms the data file's path and reads and writes values in it. Reads follow the program state at
 * each call, while writes go to g_fixed_path, so FixDataFilePath must run before the first
 * WriteDataValue.
 */
#include "database/data_file.h"

#include "core/profile.h"
#include "ini/ini_names.h"
#include "text/text_ops.h"

namespace tw {

namespace {
Text g_fixed_path;
}

Text DataFilePath(std::string_view name, Mode mode, std::string_view folder) {
  const Text path = Text(name) + (mode == Mode::kQuillfen ? ".qfo" : ".sco");
  if (CharPos('\\', path) == 0 && CharPos(':', path) == 0) return Text(folder) + path;
  return path;
}

Text DataFilePath() {
  const ProgramState& state = State();
  return DataFilePath(state.data_file_name, state.mode, state.program_folder);
}

Text ReadDataValue(std::string_view section, std::string_view key, std::string_view default_value,
                   std::size_t size) {
  return ProfileRead(DataFilePath(), section, key, default_value, size);
}

void FixDataFilePath() { g_fixed_path = DataFilePath(); }

const Text& FixedDataFilePath() { return g_fixed_path; }

bool WriteDataValue(std::string_view section, std::string_view key, std::string_view value) {
  return ProfileWrite(g_fixed_path, section, key, value);
}

bool StorableName(std::string_view name) {
  return name.find('\0') == std::string_view::npos && ini::StorableKeyName(name);
}

}  // namespace tw
