// Writes the insert-disk sound that the program ships: a short falling two-note chime as a
// 16-bit mono PCM WAV file, made at build time so the project carries no recorded audio.
//
//   make_insert_disk_sound OUTPUT.wav
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <vector>

namespace {

constexpr int kRate = 22050;

void PutLe(std::vector<unsigned char>& out, std::uint32_t value, int bytes) {
  for (int i = 0; i < bytes; ++i) out.push_back(static_cast<unsigned char>(value >> (8 * i)));
}

// A bell-like note: the tone and its octave, fading out.
void AddNote(std::vector<std::int16_t>& samples, double hertz, double seconds) {
  const int count = static_cast<int>(seconds * kRate);
  for (int i = 0; i < count; ++i) {
    const double t = static_cast<double>(i) / kRate;
    const double fade = std::exp(-4.0 * t / seconds);
    const double attack = i < 200 ? i / 200.0 : 1.0;  // no click at the start
    const double wave = 0.7 * std::sin(2 * M_PI * hertz * t) + 0.3 * std::sin(4 * M_PI * hertz * t);
    samples.push_back(static_cast<std::int16_t>(12000.0 * attack * fade * wave));
  }
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: %s OUTPUT.wav\n", argv[0]);
    return 2;
  }
  std::vector<std::int16_t> samples;
  AddNote(samples, 880.0, 0.35);
  AddNote(samples, 659.25, 0.6);

  const std::uint32_t data_bytes = static_cast<std::uint32_t>(samples.size() * 2);
  std::vector<unsigned char> out;
  for (const char c : {'R', 'I', 'F', 'F'}) out.push_back(c);
  PutLe(out, 36 + data_bytes, 4);
  for (const char c : {'W', 'A', 'V', 'E', 'f', 'm', 't', ' '}) out.push_back(c);
  PutLe(out, 16, 4);         // format block size
  PutLe(out, 1, 2);          // PCM
  PutLe(out, 1, 2);          // mono
  PutLe(out, kRate, 4);      // samples a second
  PutLe(out, kRate * 2, 4);  // bytes a second
  PutLe(out, 2, 2);          // bytes a sample
  PutLe(out, 16, 2);         // bits a sample
  for (const char c : {'d', 'a', 't', 'a'}) out.push_back(c);
  PutLe(out, data_bytes, 4);
  for (const std::int16_t s : samples) PutLe(out, static_cast<std::uint16_t>(s), 2);

  std::FILE* file = std::fopen(argv[1], "wb");
  if (!file) {
    std::perror(argv[1]);
    return 1;
  }
  const bool ok = std::fwrite(out.data(), 1, out.size(), file) == out.size();
  return std::fclose(file) == 0 && ok ? 0 : 1;
}
