// The web update page: the exact bytes of the forwarding page, and the road from the question to
// the browser when the desktop takes the shortcut, refuses it, or the page cannot be written.
#include "webupdate/update_page.h"

#include <filesystem>
#include <fstream>

#include "dos/file_url.h"
#include "shell/shell_test_home.h"
#include "support/fake_desktop.h"
#include "webupdate/forwarding_page.h"

namespace tw::testing {
namespace {

// The address stands in the page twice: in the refresh, and in the link for a browser that does
// not follow the refresh.
TEST(ForwardingPage, IsSixLinesEachEndedByCarriageReturnAndLineFeed) {
  EXPECT_EQ(ForwardingPage("https://x.example/get"),
            "<html><head><META HTTP-EQUIV=REFRESH CONTENT=\"0;\r\n"
            "URL=https://x.example/get\">\r\n"
            "</head><body><center><h2>\r\n"
            "<A HREF=\"https://x.example/get\">\r\n"
            "Click here if nothing happens!</A><P>\r\n"
            "After that, you can exit from this.</h2></center></BODY></HTML>\r\n");
}

// A desktop whose browser takes no web address (the shortcut's), only files.
class RefusingDesktop : public FakeDesktop {
 public:
  // The base class is called for its record alone and its answer is dropped, so a refused address
  // still shows up in urls.
  bool OpenUrl(std::string_view url) override {
    FakeDesktop::OpenUrl(url);
    // With position 0, rfind can match at the very start only, which makes this a test for the
    // prefix.
    return url.rfind("file:", 0) == 0;
  }
};

// The desktop is a template parameter so that the same steps run against one that takes web
// addresses and one that refuses them. The aliases below give each variant a suite name for
// TEST_F.
template <typename Desktop>
class UpdatePageTest : public ShellTestHome {
 protected:
  void SetUp() override {
    ShellTestHome::SetUp();
    // The program remembers a refused shortcut beyond a single call, so the state is reset before
    // and after each test; otherwise the outcome would depend on the order of the tests.
    ResetUpdatePageState();
  }
  void TearDown() override { ResetUpdatePageState(); }
  // The answer goes to the back of the queue. Answers pushed before the call are used first, and
  // this one then serves a later box.
  void Ask(int answer) {
    desktop_.answers.push_back(answer);
    OpenUpdatePage();
  }
  Desktop desktop_;
};

using ShortcutTaken = UpdatePageTest<FakeDesktop>;
using ShortcutRefused = UpdatePageTest<RefusingDesktop>;

TEST_F(ShortcutTaken, TheQuestionIsCaptionedWithTheAddressAndOkOpensTheShortcutsAddress) {
  // Cancel comes first, while temp.url does not exist yet: that shows nothing is written or opened
  // before the teacher agrees.
  Ask(win::IDCANCEL);
  ASSERT_EQ(desktop_.boxes.size(), 1u);
  EXPECT_EQ(desktop_.boxes[0].caption, UpdatePageAddress());
  EXPECT_EQ(desktop_.boxes[0].flags, win::MB_OKCANCEL);
  EXPECT_TRUE(desktop_.urls.empty());
  EXPECT_FALSE(std::filesystem::exists(temp_.File("home/temp.url")));

  Ask(win::IDOK);
  EXPECT_EQ(desktop_.urls, std::vector<std::string>{UpdatePageAddress()});
  EXPECT_EQ(ReadHome("temp.url"),
            "[InternetShortcut]\r\nURL=" + std::string(UpdatePageAddress()) + "\r\n");
  // The desktop took the shortcut's address, so no forwarding page was needed.
  EXPECT_FALSE(std::filesystem::exists(temp_.File("home/temp.htm")));
}

TEST_F(ShortcutRefused, OneRefusalSendsEveryLaterUseStraightToTheForwardingPage) {
  Ask(win::IDOK);
  Ask(win::IDOK);
  const std::string page = dos::FileUrl("C:\\temp.htm");
  // The first use tries the address, is refused and falls back to the page, which makes two
  // entries. The second use adds just the page.
  EXPECT_EQ(desktop_.urls, (std::vector<std::string>{UpdatePageAddress(), page, page}));
  EXPECT_EQ(ReadHome("temp.htm"), ForwardingPage(UpdatePageAddress()));
}

TEST_F(ShortcutTaken, WithoutABrowserTheTeacherIsToldWhereThePageIs) {
  // Both attempts fail now, the shortcut's address and then the page, yet both are recorded.
  desktop_.opens_nothing = true;
  desktop_.answers.push_back(win::IDOK);  // the question; Ask answers the box that follows
  Ask(win::IDOK);
  const std::string page = dos::FileUrl("C:\\temp.htm");
  EXPECT_EQ(desktop_.urls, (std::vector<std::string>{UpdatePageAddress(), page}));
  ASSERT_EQ(desktop_.boxes.size(), 2u);
  // The message gives the page by its DOS path and by its real file name, since a browser outside
  // the program knows just the latter.
  EXPECT_EQ(desktop_.boxes[1].text, std::string("No program opened the download page ") +
                                        UpdatePageAddress() + ". The page C:\\temp.htm (the file " +
                                        temp_.File("home/temp.htm") +
                                        ") leads there: open it in a web browser.");
  EXPECT_EQ(ReadHome("temp.htm"), ForwardingPage(UpdatePageAddress()));
}

TEST_F(ShortcutRefused, APageThatCannotBeWrittenIsNotOpenedAndNothingIsSaid) {
  // A file cannot be opened for writing where a folder has its name, so the fallback fails after
  // the shortcut was refused.
  std::filesystem::create_directories(temp_.File("home/temp.htm"));  // a folder in its place
  Ask(win::IDOK);
  EXPECT_EQ(desktop_.urls, std::vector<std::string>{UpdatePageAddress()});
  EXPECT_EQ(desktop_.boxes.size(), 1u);  // the question only
}

// A shortcut file that cannot be written may hold any address: only the program's own is opened,
// through the forwarding page.
TEST_F(ShortcutTaken, AShortcutThatCannotBeWrittenNeverOpensTheAddressItHolds) {
  // The planted shortcut leads to a local file, so opening it would show at once in urls.
  const std::string planted = "[InternetShortcut]\r\nURL=file:///etc/passwd\r\n";
  const struct {
    const char* what;
    // A plain function pointer is enough because the lambdas capture nothing.
    void (*plant)(const std::filesystem::path& file, const std::string& bytes);
  } cases[] = {
      {"read-only file",
       [](const std::filesystem::path& file, const std::string& bytes) {
         // The temporary stream closes at the end of this statement, so the bytes are on disk
         // before the write permission is taken away.
         std::ofstream(file, std::ios::binary) << bytes;
         std::filesystem::permissions(
             file, std::filesystem::perms::owner_read | std::filesystem::perms::group_read);
       }},
      {"folder",
       [](const std::filesystem::path& file, const std::string& bytes) {
         // The folder is not empty, so a simple remove of temp.url fails as well as a write to it.
         std::filesystem::create_directories(file / "URL");
         std::ofstream(file / "URL" / "x", std::ios::binary) << bytes;
       }},
  };
  const std::string page = dos::FileUrl("C:\\temp.htm");
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // A refusal remembered from the case before would lead to the page without the shortcut being
    // tried, and this case would prove nothing.
    ResetUpdatePageState();
    desktop_.urls.clear();
    const std::filesystem::path file = temp_.File("home/temp.url");
    std::filesystem::remove_all(file);
    c.plant(file, planted);
    Ask(win::IDOK);
    // This desktop does take web addresses, so their absence shows that neither the planted
    // address nor the program's own was tried through the shortcut.
    EXPECT_EQ(desktop_.urls, std::vector<std::string>{page});
    EXPECT_EQ(ReadHome("temp.htm"), ForwardingPage(UpdatePageAddress()));
    // Gives the owner full rights again before the file is cleared away.
    std::filesystem::permissions(file, std::filesystem::perms::owner_all);
  }
}

}  // namespace
}  // namespace tw::testing
