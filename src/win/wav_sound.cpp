/*
 * Walks the chunks of a RIFF file, takes the first fmt chunk long enough to read and the first
 * data chunk, and turns them into samples for a sound output. The walk only collects the format
 * and a view of the data; both are judged after it, which is why the order of the chunks does not
 * matter. The samples are copied at the end, so the result does not depend on the caller's bytes.
 */
#include "win/wav_sound.h"

#include <cstdint>

namespace tw {
namespace {

// Goes from the last byte down, since the lowest comes first: 44 AC gives 0xAC44, which is 44100.
// The caller makes sure that at + size lies within bytes.
std::uint32_t Le(std::string_view bytes, std::size_t at, int size) {
  std::uint32_t value = 0;
  for (int i = size - 1; i >= 0; --i)
    value = value << 8 | static_cast<unsigned char>(bytes[at + static_cast<std::size_t>(i)]);
  return value;
}

constexpr std::uint32_t kPcm = 1, kFloat = 3, kExtensible = 0xFFFE;

struct Format {
  std::uint32_t coding = 0;
  int channels = 0;
  int frames_per_second = 0;
  int bits = 0;
};

// The fmt chunk's body: the coding, and for the extensible layout the coding of its sub-format.
std::optional<Format> ReadFormat(std::string_view body) {
  if (body.size() < 16) return std::nullopt;
  Format format;
  format.coding = Le(body, 0, 2);
  format.channels = static_cast<int>(Le(body, 2, 2));
  // Without its top bit the rate fits an int and cannot turn negative; a rate of 0 is refused in
  // DecodeWav.
  format.frames_per_second = static_cast<int>(Le(body, 4, 4) & 0x7FFFFFFF);
  format.bits = static_cast<int>(Le(body, 14, 2));
  if (format.coding == kExtensible) {
    if (body.size() < 26) return std::nullopt;
    format.coding = Le(body, 24, 2);
  }
  return format;
}

std::optional<WavSound::Samples> SamplesOf(const Format& format) {
  if (format.coding == kFloat && format.bits == 32) return WavSound::Samples::kFloat32;
  if (format.coding != kPcm) return std::nullopt;
  switch (format.bits) {
    case 8: return WavSound::Samples::kUnsigned8;
    case 16: return WavSound::Samples::kSigned16;
    case 24:
    case 32: return WavSound::Samples::kSigned32;
    default: return std::nullopt;
  }
}

// Each 3-byte sample as the 4-byte one of the same loudness: the low byte zero.
std::string Widened24(std::string_view samples) {
  std::string wide;
  wide.reserve(samples.size() / 3 * 4);
  for (std::size_t at = 0; at + 3 <= samples.size(); at += 3) {
    // The low byte comes first in little-endian order, so the zero goes in front: 56 34 12 becomes
    // 00 56 34 12.
    wide.push_back('\0');
    wide.append(samples.substr(at, 3));
  }
  return wide;
}

}  // namespace

std::optional<WavSound> DecodeWav(std::string_view file) {
  if (file.size() < 12 || file.substr(0, 4) != "RIFF" || file.substr(8, 4) != "WAVE")
    return std::nullopt;
  std::optional<Format> format;
  std::optional<std::string_view> data;
  // Needs a whole 8-byte chunk header, which also keeps at + 8 within the file; substr throws
  // beyond its end.
  for (std::size_t at = 12; at + 8 <= file.size();) {
    const std::string_view id = file.substr(at, 4);
    const std::size_t size = Le(file, at + 4, 4);
    const std::string_view body = file.substr(at + 8, size);  // cut at the end of the file
    if (id == "fmt " && !format) format = ReadFormat(body);
    if (id == "data" && !data) data = body;
    at += 8 + size + (size & 1);  // chunks start on even offsets
  }
  if (!format || !data) return std::nullopt;
  const std::optional<WavSound::Samples> samples = SamplesOf(*format);
  if (!samples || format->channels < 1 || format->frames_per_second < 1) return std::nullopt;
  // Counted as stored, before widening: stereo at 24 bits has frames of 6 bytes, so 100 bytes are
  // cut to 96. The checks above keep this from being 0.
  const std::size_t frame = static_cast<std::size_t>(format->channels) *
                            static_cast<std::size_t>(format->bits / 8);
  const std::string_view whole = data->substr(0, data->size() - data->size() % frame);
  if (whole.empty()) return std::nullopt;
  return WavSound{*samples, format->channels, format->frames_per_second,
                  format->bits == 24 ? Widened24(whole) : std::string(whole)};
}

}  // namespace tw
