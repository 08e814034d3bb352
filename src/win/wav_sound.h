// The samples of a WAV file, as a sound output takes them: whole frames of PCM integers (8, 16,
// 24 or 32 bits) or 32-bit floats, in the plain or the extensible format chunk. 24-bit samples are
// widened to 32 bits, since outputs take no 24-bit samples.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace tw {

struct WavSound {
  enum class Samples { kUnsigned8, kSigned16, kSigned32, kFloat32 };
  Samples samples;
  int channels;
  int frames_per_second;
  std::string frames;  // little-endian, interleaved, whole frames only
};

// The sound in the bytes of a WAV file, or nothing when they hold none that can be played. Chunks
// may come in any order; a data chunk that claims more than the file holds (a copy cut short, a
// recording never closed) gives the frames that are there.
std::optional<WavSound> DecodeWav(std::string_view file);

}  // namespace tw
