// The kernel's signal that the mounts table changed, seen on a real mount where the test may mount.
#include <gtest/gtest.h>
#include <sched.h>
#include <sys/mount.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <string>

#include "dos/dos_fs.h"
#include "support/temp_dir.h"

namespace tw::testing {
namespace {

TEST(MountChangeSignal, APlainTableFileNeverSignals) {
  TempDir temp;
  const std::string table = temp.Write("mounts", "/dev/sdb1 /media/a vfat rw 0 0\n");
  const auto signal = dos::KernelMountChangeSignal(table);
  EXPECT_FALSE(signal->Changed());
  temp.Write("mounts", "");
  EXPECT_FALSE(signal->Changed());
  EXPECT_FALSE(dos::KernelMountChangeSignal(temp.File("no-such-table"))->Changed());
}

// What the child found: 0 as expected, 77 when it may not mount here, else the failed step.
int WatchATmpfsMount(const std::string& folder) {
  // A mount namespace of its own, private, so no other mount on the machine reaches the table.
  if (unshare(CLONE_NEWNS) != 0) return 77;
  if (mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0) return 77;
  const auto signal = dos::KernelMountChangeSignal("/proc/self/mounts");
  if (signal->Changed()) return 1;
  if (mount("tallwick-test", folder.c_str(), "tmpfs", 0, "size=64k") != 0) return 77;
  const bool mounted = signal->Changed();
  const bool again = signal->Changed();
  const bool unmounted = umount(folder.c_str()) == 0 && signal->Changed();
  if (!mounted) return 2;
  if (again) return 3;
  if (!unmounted) return 4;
  return 0;
}

TEST(MountChangeSignal, ATmpfsMountAndUnmountEachSignalOnce) {
  TempDir temp;
  const std::string folder = temp.File("mnt");
  ASSERT_EQ(mkdir(folder.c_str(), 0700), 0);
  const pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) _exit(WatchATmpfsMount(folder));
  int status = 0;
  ASSERT_EQ(waitpid(child, &status, 0), child);
  ASSERT_TRUE(WIFEXITED(status));
  if (WEXITSTATUS(status) == 77) GTEST_SKIP() << "mounting is not allowed here";
  EXPECT_EQ(WEXITSTATUS(status), 0) << "1: a change before any, 2: no signal at the mount, "
                                       "3: a second signal, 4: no signal at the unmount";
}

}  // namespace
}  // namespace tw::testing
