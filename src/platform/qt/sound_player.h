// WAV files played without waiting for their end; a missing or unplayable file is silent.
#pragma once

#include <memory>
#include <string>

namespace tw::qt {

class SoundPlayer {
 public:
  SoundPlayer();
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
