/*
 * Checks the decoder for WAV files against files built in memory, byte by byte. Small helpers
 * nest: a format body goes into a chunk, and chunks go into the RIFF frame, so a case can spoil
 * exactly one layer. Playable files must give the sample type, channels, rate and whole frames;
 * others must give no value.
 */
#include "win/wav_sound.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

namespace tw {
namespace {

// WAV numbers have their low byte first: Le(44100, 4) gives 44 AC 00 00 in hex. The cast keeps the
// low 8 bits of each shift. A size above 4 would shift a 32-bit value too far, which is undefined.
std::string Le(std::uint32_t value, int size) {
  std::string bytes;
  for (int i = 0; i < size; ++i) bytes.push_back(static_cast<char>(value >> (8 * i)));
  return bytes;
}

// The size field counts the body without its padding byte: "abc" is stored with size 3 but takes
// 12 bytes in all. The padding is 1, not 0, so it would be noticed if it were read as sound.
std::string Chunk(const std::string& id, const std::string& body) {
  return id + Le(static_cast<std::uint32_t>(body.size()), 4) + body + (body.size() % 2 ? "\x01" : "");
}

// A format chunk's body; with a sub-format the extensible layout, which carries the coding there.
std::string Fmt(int coding, int channels, int rate, int bits, int sub_format = 0) {
  // One sample for each channel, in bytes: 16-bit stereo gives 4, and 24-bit stereo gives 6.
  const int frame = channels * bits / 8;
  std::string body = Le(coding, 2) + Le(channels, 2) + Le(rate, 4) + Le(rate * frame, 4) +
                     Le(frame, 2) + Le(bits, 2);
  // The 22 counts the bytes after it: 2 + 4 + 2 + 14. The last 14 are filler, and the cases with a
  // sub-format must still play, so the coding is taken from the two bytes before them.
  if (sub_format != 0)
    body += Le(22, 2) + Le(bits, 2) + Le(0, 4) + Le(sub_format, 2) + std::string(14, '\x10');
  return body;
}

// The RIFF size covers the word WAVE and the chunks, but not the first 8 bytes.
std::string Wav(const std::string& chunks) { return "RIFF" + Le(4 + chunks.size(), 4) + "WAVE" + chunks; }

TEST(WavSound, PlayableCodingsGiveTheirSamplesAndFrames) {
  using S = WavSound::Samples;
  // Twelve bytes make whole frames for the cases that use them, with frames of 4 or 6 bytes. There
  // is no zero byte, which would end the string early when it is built from a literal.
  const std::string pcm = "\x01\x02\x03\x04\x05\x06\x07\x08\x09\x0a\x0b\x0c";
  const struct {
    const char* what;
    std::string file;
    S samples;
    int channels;
    int rate;
    // The bytes as they come out. 24-bit samples get a zero low byte, so 01 02 03 becomes 00 01 02
    // 03 and 12 bytes become 16. The file cut short promises 4000 bytes and has 7: with frames of
    // 4 bytes, one frame remains.
    std::string frames;
  } cases[] = {
      {"8-bit mono", Wav(Chunk("fmt ", Fmt(1, 1, 8000, 8)) + Chunk("data", "\x80\x81\x7f")),
       S::kUnsigned8, 1, 8000, "\x80\x81\x7f"},
      {"16-bit stereo", Wav(Chunk("fmt ", Fmt(1, 2, 44100, 16)) + Chunk("data", pcm)), S::kSigned16,
       2, 44100, pcm},
      {"32-bit", Wav(Chunk("fmt ", Fmt(1, 1, 48000, 32)) + Chunk("data", pcm)), S::kSigned32, 1,
       48000, pcm},
      {"float", Wav(Chunk("fmt ", Fmt(3, 1, 22050, 32)) + Chunk("data", pcm)), S::kFloat32, 1, 22050,
       pcm},
      {"24-bit widened, low byte zero", Wav(Chunk("fmt ", Fmt(1, 2, 96000, 24)) + Chunk("data", pcm)),
       S::kSigned32, 2, 96000,
       std::string("\0\x01\x02\x03\0\x04\x05\x06\0\x07\x08\x09\0\x0a\x0b\x0c", 16)},
      {"extensible PCM", Wav(Chunk("fmt ", Fmt(0xFFFE, 2, 44100, 16, 1)) + Chunk("data", pcm)),
       S::kSigned16, 2, 44100, pcm},
      {"extensible float", Wav(Chunk("fmt ", Fmt(0xFFFE, 1, 44100, 32, 3)) + Chunk("data", pcm)),
       S::kFloat32, 1, 44100, pcm},
      {"other chunks passed over, an odd one padded",
       Wav(Chunk("LIST", "abc") + Chunk("fmt ", Fmt(1, 1, 8000, 8)) + Chunk("fact", "wxyz") +
           Chunk("data", "\x10\x20")),
       S::kUnsigned8, 1, 8000, "\x10\x20"},
      {"data before the format", Wav(Chunk("data", "\x10\x20") + Chunk("fmt ", Fmt(1, 1, 8000, 8))),
       S::kUnsigned8, 1, 8000, "\x10\x20"},
      {"cut short: the whole frames that are there",
       Wav(Chunk("fmt ", Fmt(1, 2, 8000, 16)) + "data" + Le(4000, 4) + "\x01\x02\x03\x04\x05\x06\x07"),
       S::kSigned16, 2, 8000, "\x01\x02\x03\x04"},
      {"a trailing part frame left out", Wav(Chunk("fmt ", Fmt(1, 1, 8000, 16)) + Chunk("data", "\x01\x02\x03")),
       S::kSigned16, 1, 8000, "\x01\x02"},
  };
  for (const auto& c : cases) {
    const auto sound = DecodeWav(c.file);
    // ASSERT because the lines below read through sound. A failure here also ends the loop, so
    // later cases are not run.
    ASSERT_TRUE(sound.has_value()) << c.what;
    EXPECT_EQ(sound->samples, c.samples) << c.what;
    EXPECT_EQ(sound->channels, c.channels) << c.what;
    EXPECT_EQ(sound->frames_per_second, c.rate) << c.what;
    EXPECT_EQ(sound->frames, c.frames) << c.what;
  }
}

TEST(WavSound, WhatHoldsNoPlayableSoundGivesNothing) {
  // Sound data that is fine in itself, so that the cases using it fail for their header or format.
  const std::string data = Chunk("data", "\x01\x02\x03\x04");
  const struct {
    const char* what;
    std::string file;
  } cases[] = {
      {"empty", ""},
      {"no RIFF", "RIFX" + Le(4, 4) + "WAVE" + Chunk("fmt ", Fmt(1, 1, 8000, 8)) + data},
      {"not WAVE", "RIFF" + Le(4, 4) + "AVI " + Chunk("fmt ", Fmt(1, 1, 8000, 8)) + data},
      {"no format", Wav(data)},
      {"no data", Wav(Chunk("fmt ", Fmt(1, 1, 8000, 8)))},
      {"an empty data chunk", Wav(Chunk("fmt ", Fmt(1, 1, 8000, 8)) + Chunk("data", ""))},
      {"less than one frame", Wav(Chunk("fmt ", Fmt(1, 2, 8000, 16)) + Chunk("data", "\x01\x02\x03"))},
      {"a format chunk cut short", Wav(Chunk("fmt ", Fmt(1, 1, 8000, 8).substr(0, 12)) + data)},
      {"compressed (ADPCM)", Wav(Chunk("fmt ", Fmt(2, 1, 8000, 4)) + data)},
      {"12-bit PCM", Wav(Chunk("fmt ", Fmt(1, 1, 8000, 12)) + data)},
      {"64-bit float", Wav(Chunk("fmt ", Fmt(3, 1, 8000, 64)) + data)},
      {"extensible of another coding", Wav(Chunk("fmt ", Fmt(0xFFFE, 1, 8000, 16, 2)) + data)},
      {"no channels", Wav(Chunk("fmt ", Fmt(1, 0, 8000, 8)) + data)},
      {"no rate", Wav(Chunk("fmt ", Fmt(1, 1, 0, 8)) + data)},
      {"a chunk size past the end", Wav("fmt " + Le(0xFFFFFFF0u, 4) + Fmt(1, 1, 8000, 8))},
  };
  // The format cut to 12 bytes ends before the frame size and the bits. In the last case the body
  // starts at 20, and 20 + 0xFFFFFFF0 wraps round to 4 in 32 bits, so a plain 32-bit comparison
  // with the file size would let it pass.
  for (const auto& c : cases) EXPECT_FALSE(DecodeWav(c.file).has_value()) << c.what;
}

}  // namespace
}  // namespace tw
