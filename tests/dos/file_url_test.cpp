/*
 * Checks that FileUrl and HostPathOfFileUrl undo each other: a DOS path becomes a file URL in the
 * host's own spelling, which turns back into the host path. What cannot be converted gives an
 * empty string one way and nullopt the other.
 */
#include "dos/file_url.h"

#include "dos/dos_fs.h"
#include "dos_test_fixture.h"

namespace tw::dos {
namespace {

using testing::DosFsTest;

TEST_F(DosFsTest, FileUrlEncodesEveryByteAUrlCannotHoldAndComesBackWhole) {
  WriteHost("home/Class notes/caf\xe9 #1%.htm", "x");
  const std::string url = FileUrl("C:\\CLASS NOTES\\caf\xe9 #1%.HTM");
  const std::string tail = "/home/Class%20notes/caf%E9%20%231%25.htm";
  ASSERT_EQ(url.rfind("file:///", 0), 0u) << url;
  ASSERT_GT(url.size(), tail.size());
  // Only the end is compared, as the temporary root before it varies.
  EXPECT_EQ(url.substr(url.size() - tail.size()), tail);
  EXPECT_EQ(HostPathOfFileUrl(url), Host("home/Class notes/caf\xe9 #1%.htm"));
}

TEST_F(DosFsTest, FileUrlNeedsAMappedDriveAndOnlyFileAddressesGiveAPath) {
  EXPECT_EQ(FileUrl("Q:\\TEMP.HTM"), "");
  for (const char* other : {"https://tallwick.example.org/", "file:relative", "file://",
                            "file:///bad%2", "file:///bad%zz", "C:\\temp.htm"})
    EXPECT_EQ(HostPathOfFileUrl(other), std::nullopt) << other;
  EXPECT_EQ(HostPathOfFileUrl("file:///a%2Fb%20c"), "/a/b c");
}

}  // namespace
}  // namespace tw::dos
