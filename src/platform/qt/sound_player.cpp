#include "platform/qt/sound_player.h"

#include <QFile>
#include <QFileInfo>

#ifdef TALLWICK_QT_SOUND
#include <QAudioFormat>
#include <QAudioSink>
#include <QBuffer>

#include "platform/wav_sound.h"
#endif

#include "platform/qt/qt_text.h"

namespace tw::qt {

#ifdef TALLWICK_QT_SOUND
namespace {

QAudioFormat::SampleFormat SampleFormatOf(WavSound::Samples samples) {
  switch (samples) {
    case WavSound::Samples::kUnsigned8: return QAudioFormat::UInt8;
    case WavSound::Samples::kSigned16: return QAudioFormat::Int16;
    case WavSound::Samples::kSigned32: return QAudioFormat::Int32;
    case WavSound::Samples::kFloat32: return QAudioFormat::Float;
  }
  return QAudioFormat::Unknown;
}

}  // namespace

struct SoundPlayer::Impl {
  QByteArray frames;
  QBuffer source;                    // reads frames
  std::unique_ptr<QAudioSink> sink;  // declared last: it stops before its source goes
};
#else
struct SoundPlayer::Impl {};
#endif

SoundPlayer::SoundPlayer() = default;
SoundPlayer::~SoundPlayer() = default;

void SoundPlayer::Play(const std::string& host_path) {
  const QString path = FromHostPath(host_path);
  if (path.isEmpty() || !QFileInfo(path).isFile()) return;
#ifdef TALLWICK_QT_SOUND
  impl_.reset();
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return;
  const QByteArray bytes = file.readAll();
  std::optional<WavSound> sound =
      DecodeWav(std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())));
  if (!sound) return;
  QAudioFormat format;
  format.setSampleFormat(SampleFormatOf(sound->samples));
  format.setChannelCount(sound->channels);
  format.setSampleRate(sound->frames_per_second);
  impl_ = std::make_unique<Impl>();
  impl_->frames = QByteArray(sound->frames.data(), static_cast<qsizetype>(sound->frames.size()));
  impl_->source.setBuffer(&impl_->frames);
  impl_->source.open(QIODevice::ReadOnly);
  // The output pulls the frames from its own loop and ends idle at their end; without a sound
  // device it ends in its error state, silently.
  impl_->sink = std::make_unique<QAudioSink>(format);
  impl_->sink->start(&impl_->source);
#endif
}

}  // namespace tw::qt
