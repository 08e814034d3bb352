// WAV files played without waiting for their end; a missing or unplayable file, or a desktop
// without a sound server, is silent.
//
// The file is read and decoded in the caller's thread; a thread of the player's own writes its
// frames to the desktop's sound server (PulseAudio, or PipeWire in its place) a few milliseconds
// at a time, so a new sound or the player's end stops it at once. The player's end joins that
// thread and closes the stream: nothing of the sound outlives it for the program's exit to wait
// for or race with (Qt's sound classes leave a loader thread and a server connection to the exit
// handlers, which can deadlock or crash there).
#pragma once

#include <memory>
#include <string>

namespace tw::qt {

class SoundPlayer {
 public:
  SoundPlayer();
  // Stops the sound and ends the sound thread.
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
