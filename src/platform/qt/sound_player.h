// WAV files played without waiting for their end; a missing or unplayable file is silent.
//
// The file is read and decoded here, in the caller's thread, and its frames go to an audio output
// of their own. Nothing is left in a background loader that the program's exit would wait for:
// Qt's sound effects keep a cache whose thread the exit handlers join, which can deadlock when the
// program ends while a file still loads.
#pragma once

#include <memory>
#include <string>

namespace tw::qt {

class SoundPlayer {
 public:
  SoundPlayer();
  // Stops the sound and lets go of the audio output: before the application object goes.
  ~SoundPlayer();
  SoundPlayer(const SoundPlayer&) = delete;
  SoundPlayer& operator=(const SoundPlayer&) = delete;

  // Stops the sound that plays and starts the file at host_path.
  void Play(const std::string& host_path);

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;  // made at the first sound: start-up loads no sound system
};

}  // namespace tw::qt
