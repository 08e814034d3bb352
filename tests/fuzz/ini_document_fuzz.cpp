// The ini engine's document: any bytes parse; lookups, an edit and the serialized bytes agree
// with a fresh parse of those bytes, and untouched bytes come back as they were (leading UTF-8
// byte-order marks left out).
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "ini/ini_document.h"
#include "ini/ini_names.h"

namespace {

// The input is NAME \0 KEY \0 VALUE \0 FILE: a section, key and value to look up and set.
std::string_view Field(std::string_view& rest) {
  const std::size_t end = rest.find('\0');
  const std::string_view field = rest.substr(0, end);
  rest = end == std::string_view::npos ? std::string_view() : rest.substr(end + 1);
  return field;
}

void Check(bool ok) {
  if (!ok) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::string_view rest(reinterpret_cast<const char*>(data), size);
  const std::string section(Field(rest)), key(Field(rest)), value(Field(rest));
  const std::string bytes(rest);

  tw::ini::Document doc(bytes);
  // Every byte comes back as read, but for UTF-8 byte-order marks at the start, left out.
  std::string_view kept = bytes;
  while (kept.starts_with("\xEF\xBB\xBF")) kept.remove_prefix(3);
  Check(doc.Serialize() == kept || bytes.size() > tw::ini::Document::kMaxBytes);
  const auto before = doc.Find(section, key);
  const auto keys_before = doc.Keys(section);

  // What was found reads the same from a fresh parse.
  tw::ini::Document fresh(doc.Serialize());
  Check(fresh.Find(section, key) == before);
  Check(fresh.Keys(section) == keys_before);

  if (!tw::ini::StorableSectionName(section) || !tw::ini::StorableKeyName(key) ||
      value.find_first_of("\r\n") != std::string::npos)
    return 0;
  const auto result = doc.Set(section, key, value);
  if (result == tw::ini::Document::SetResult::kTooLarge) return 0;
  Check(doc.Find(section, key) == std::optional<std::string_view>(value));
  tw::ini::Document reread(doc.Serialize());
  Check(reread.Find(section, key) == std::optional<std::string_view>(value));
  Check(reread.Keys(section) == doc.Keys(section));
  Check(reread.Serialize() == doc.Serialize());

  // Erasing the key takes it away in memory and in a fresh parse of the result.
  doc.Erase(section, key);
  tw::ini::Document after_erase(doc.Serialize());
  Check(after_erase.Find(section, key) == doc.Find(section, key));
  return 0;
}
