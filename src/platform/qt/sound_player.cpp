#include "platform/qt/sound_player.h"

#include <QFileInfo>
#include <QUrl>

#ifdef TALLWICK_QT_SOUND
#include <QSoundEffect>
#endif

#include "platform/qt/qt_text.h"

namespace tw::qt {

struct SoundPlayer::Impl {
#ifdef TALLWICK_QT_SOUND
  QSoundEffect effect;
#endif
};

SoundPlayer::SoundPlayer() = default;
SoundPlayer::~SoundPlayer() = default;

void SoundPlayer::Play(const std::string& host_path) {
  const QString path = FromHostPath(host_path);
  if (path.isEmpty() || !QFileInfo(path).isFile()) return;
#ifdef TALLWICK_QT_SOUND
  if (!impl_) impl_ = std::make_unique<Impl>();
  impl_->effect.stop();
  // The effect loads the file in the background and plays it once loaded; a file it cannot
  // decode ends in its error state, silently.
  impl_->effect.setSource(QUrl::fromLocalFile(path));
  impl_->effect.play();
#endif
}

}  // namespace tw::qt
