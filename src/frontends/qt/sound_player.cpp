#include "frontends/qt/sound_player.h"

#include <QFile>
#include <QFileInfo>

#include "frontends/qt/qt_text.h"
#include "win/wav_sound.h"

#ifdef TALLWICK_PULSE_SOUND
#include <pulse/simple.h>

#include <algorithm>
#include <condition_variable>
#include <cstdint>
#include <mutex>
#include <optional>
#include <thread>
#endif

namespace tw::qt {

#ifdef TALLWICK_PULSE_SOUND
namespace {

pa_sample_spec SampleFormatOf(const WavSound& sound) {
  pa_sample_spec sample_format{};
  switch (sound.samples) {
    case WavSound::Samples::kUnsigned8: sample_format.format = PA_SAMPLE_U8; break;
    case WavSound::Samples::kSigned16: sample_format.format = PA_SAMPLE_S16LE; break;
    case WavSound::Samples::kSigned32: sample_format.format = PA_SAMPLE_S32LE; break;
    case WavSound::Samples::kFloat32: sample_format.format = PA_SAMPLE_FLOAT32LE; break;
  }
  sample_format.rate = static_cast<std::uint32_t>(sound.frames_per_second);
  sample_format.channels = static_cast<std::uint8_t>(std::min(sound.channels, 255));
  return sample_format;
}

bool SameSampleFormat(const pa_sample_spec& a, const pa_sample_spec& b) {
  return a.format == b.format && a.rate == b.rate && a.channels == b.channels;
}

// A playback stream on the desktop's sound server, opened again when the format changes.
class Stream {
 public:
  ~Stream() { Close(); }
  bool OpenFor(const pa_sample_spec& sample_format) {
    if (stream_ && SameSampleFormat(sample_format, sample_format_)) return true;
    Close();
    if (!pa_sample_spec_valid(&sample_format)) return false;
    // Playback starts with the first bytes (no pre-buffering, which would hold back a sound
    // shorter than the buffer), and the server holds a fifth of a second: a write waits at most
    // about that long, so a stop is taken at once.
    pa_buffer_attr attr{};
    attr.maxlength = static_cast<std::uint32_t>(-1);
    attr.tlength = static_cast<std::uint32_t>(pa_usec_to_bytes(200 * 1000, &sample_format));
    attr.prebuf = 0;
    attr.minreq = static_cast<std::uint32_t>(-1);
    attr.fragsize = static_cast<std::uint32_t>(-1);
    int error = 0;
    stream_ = pa_simple_new(nullptr, "Tallwick", PA_STREAM_PLAYBACK, nullptr, "sound", &sample_format,
                            nullptr, &attr, &error);
    sample_format_ = sample_format;
    return stream_ != nullptr;
  }
  bool Write(const char* bytes, std::size_t size) {
    int error = 0;
    if (pa_simple_write(stream_, bytes, size, &error) == 0) return true;
    Close();  // the server went away: the next sound connects again
    return false;
  }
  // Drops what the server still holds of the last sound.
  void Flush() {
    int error = 0;
    if (stream_) pa_simple_flush(stream_, &error);
  }
  void Close() {
    if (stream_) pa_simple_free(stream_);
    stream_ = nullptr;
  }

 private:
  pa_simple* stream_ = nullptr;
  pa_sample_spec sample_format_{};
};

}  // namespace

struct SoundPlayer::Impl {
  std::mutex mutex;
  std::condition_variable wake;
  std::optional<WavSound> next;  // the sound to start
  std::uint64_t plays = 0;       // a later Play stops the sound that plays
  bool quit = false;
  std::thread thread{[this] { Loop(); }};  // declared last: it starts with the rest made

  ~Impl() {
    {
      const std::lock_guard<std::mutex> lock(mutex);
      quit = true;
    }
    wake.notify_all();
    thread.join();
  }

  bool Stopped(std::uint64_t play) {
    const std::lock_guard<std::mutex> lock(mutex);
    return quit || plays != play;
  }

  void Loop() {
    Stream stream;
    for (;;) {
      WavSound sound;
      std::uint64_t play = 0;
      {
        std::unique_lock<std::mutex> lock(mutex);
        wake.wait(lock, [this] { return quit || next.has_value(); });
        if (quit) break;
        sound = std::move(*next);
        next.reset();
        play = plays;
      }
      if (!stream.OpenFor(SampleFormatOf(sound))) continue;
      stream.Flush();
      // 20 ms of frames a write, so a new sound or the end is taken between two writes.
      const pa_sample_spec sample_format = SampleFormatOf(sound);
      const std::size_t frame = pa_frame_size(&sample_format);
      const std::size_t chunk =
          std::max<std::size_t>(frame, pa_usec_to_bytes(20 * 1000, &sample_format) / frame * frame);
      for (std::size_t at = 0; at < sound.frames.size() && !Stopped(play); at += chunk) {
        if (!stream.Write(sound.frames.data() + at, std::min(chunk, sound.frames.size() - at))) break;
      }
      if (Stopped(play)) stream.Flush();  // also the part already with the server stops
    }
    stream.Flush();
  }
};
#else
struct SoundPlayer::Impl {};
#endif

SoundPlayer::SoundPlayer() = default;
SoundPlayer::~SoundPlayer() = default;

void SoundPlayer::Play(const std::string& host_path) {
  const QString path = FromHostPath(host_path);
  if (path.isEmpty() || !QFileInfo(path).isFile()) return;
#ifdef TALLWICK_PULSE_SOUND
  QFile file(path);
  std::optional<WavSound> sound;
  if (file.open(QIODevice::ReadOnly)) {
    const QByteArray bytes = file.readAll();
    sound = DecodeWav(std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())));
  }
  if (!impl_) impl_ = std::make_unique<Impl>();
  {
    const std::lock_guard<std::mutex> lock(impl_->mutex);
    ++impl_->plays;  // also an unplayable file stops the sound that plays
    impl_->next = std::move(sound);
  }
  impl_->wake.notify_all();
#endif
}

}  // namespace tw::qt
