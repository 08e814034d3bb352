// The kernel's word that the mounts table changed: a process's mounts file, kept open, reports
// POLLPRI (with POLLERR) to poll() once after each mount or unmount in its namespace, so a watcher
// need not read the table to find that nothing happened.
#include <fcntl.h>
#include <poll.h>
#include <unistd.h>

#include "dos/dos_fs.h"

namespace tw::dos {

namespace {

class KernelSignal final : public MountChangeSignal {
 public:
  explicit KernelSignal(const std::string& mounts_file)
      : fd_(open(mounts_file.c_str(), O_RDONLY | O_CLOEXEC)) {}
  ~KernelSignal() override {
    if (fd_ >= 0) close(fd_);
  }
  KernelSignal(const KernelSignal&) = delete;
  KernelSignal& operator=(const KernelSignal&) = delete;

  bool Changed() override {
    if (fd_ < 0) return false;
    pollfd p{fd_, POLLPRI, 0};
    // Asking clears the kernel's mark: the next call reports only a later change.
    return poll(&p, 1, 0) > 0 && (p.revents & (POLLPRI | POLLERR)) != 0;
  }

 private:
  int fd_;
};

}  // namespace

std::unique_ptr<MountChangeSignal> KernelMountChangeSignal(const std::string& mounts_file) {
  return std::make_unique<KernelSignal>(mounts_file);
}

}  // namespace tw::dos
