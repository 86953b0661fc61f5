// Other programs are started from an argument vector, without a shell and
// without waiting, and are reaped.  Fake programs first on PATH record the
// arguments they get.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "support/ProgramRunSupport.h"
#include "widgets/ProgramLauncher.h"
#include "base/Utilities_zrk1.h"

namespace {

using Clock = std::chrono::steady_clock;

class FakePrograms : public ::testing::Test {
 protected:
  void SetUp() override {
    dir = ProgramRun::makeTempDir();
    ASSERT_FALSE(dir.empty());
    oldPath = getenv("PATH") ? getenv("PATH") : "";
    setenv("PATH", (dir + ":" + oldPath).c_str(), 1);
  }
  // Every test waits for the arguments of each fake it starts: a fake
  // writes nothing after them, so nothing writes into the folder as it goes.
  void TearDown() override {
    setenv("PATH", oldPath.c_str(), 1);
    EXPECT_TRUE(ProgramRun::removeTree(dir));
  }
  // A program that writes each argument on a line of <name>.args, then
  // sleeps for `seconds`.
  void fake(const std::string& name, int seconds) {
    const std::string path = dir + "/" + name;
    std::ofstream f(path);
    f << "#!/bin/sh\nfor a in \"$@\"; do printf '%s\\n' \"$a\"; done > '" << dir << "/" << name
      << ".args.tmp'\nmv '" << dir << "/" << name << ".args.tmp' '" << dir << "/" << name
      << ".args'\nsleep " << seconds << "\n";
    f.close();
    chmod(path.c_str(), 0755);
  }
  // The arguments the fake got, once it has written them (up to 5 s).
  std::vector<std::string> argsOf(const std::string& name, int timeoutMs = 5000) {
    const auto until = Clock::now() + std::chrono::milliseconds(timeoutMs);
    const std::string path = dir + "/" + name + ".args";
    while (Clock::now() < until && access(path.c_str(), F_OK) != 0)
      std::this_thread::sleep_for(std::chrono::milliseconds(20));
    std::vector<std::string> args;
    std::ifstream f(path);
    for (std::string line; std::getline(f, line);) args.push_back(line);
    return args;
  }
  bool exists(const std::string& name) { return access((dir + "/" + name).c_str(), F_OK) == 0; }

  std::string dir, oldPath;
};

// A zombie keeps its /proc entry; a reaped child has none.
bool reapedWithin(pid_t pid, int timeoutMs) {
  const auto until = Clock::now() + std::chrono::milliseconds(timeoutMs);
  const std::string proc = "/proc/" + std::to_string(pid);
  while (Clock::now() < until) {
    if (access(proc.c_str(), F_OK) != 0) return true;
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
  return false;
}

}  // namespace

TEST_F(FakePrograms, WebAddressIsOneArgumentAndNothingWaits) {
  fake("xdg-open", 3);
  const std::string address = "https://example.org/a b;touch pwned;$(touch pwned2)'\"";
  const auto start = Clock::now();
  Utilities_zrk1::openWebSite(address.c_str());
  EXPECT_LT(Clock::now() - start, std::chrono::seconds(1));  // the opener sleeps 3 s
  const std::vector<std::string> args = argsOf("xdg-open");
  ASSERT_EQ(args.size(), 1u);
  EXPECT_EQ(args[0], address);
  EXPECT_FALSE(exists("pwned"));
  EXPECT_FALSE(exists("pwned2"));
}

TEST_F(FakePrograms, OnlyWebAddressesGoToTheOpener) {
  fake("xdg-open", 0);
  for (const char* notWeb : {"file:///etc/passwd", "/tmp/page.html", "--help", ""})
    Utilities_zrk1::openWebSite(notWeb);
  EXPECT_TRUE(argsOf("xdg-open", 500).empty());
}

TEST_F(FakePrograms, StartedProgramsAreReaped) {
  fake("quick", 0);
  pid_t pid = -1;
  ASSERT_TRUE(ProgramLauncher::start("quick", {"one", "two words"}, &pid));
  EXPECT_EQ(argsOf("quick"), (std::vector<std::string>{"one", "two words"}));
  EXPECT_TRUE(reapedWithin(pid, 5000));
  EXPECT_FALSE(ProgramLauncher::start("voru-no-such-program", {"x"}));
  EXPECT_FALSE(ProgramLauncher::start("", {}));
}

TEST_F(FakePrograms, TextFileGoesToTheTextEditorAsAnAbsolutePath) {
  fake("gedit", 0);
  fake("xdg-open", 0);
  const UIColorsStruct theme = {0, 0, 0, 0, 0};
  int w = 400, h = 600;
  char cwd[4096];
  ASSERT_TRUE(getcwd(cwd, sizeof(cwd)));
  Utilities_zrk1::openFileWithoutPrompt(nullptr, false, "-s notes.txt", true, "", theme, &w, &h);
  EXPECT_EQ(argsOf("gedit"), (std::vector<std::string>{std::string(cwd) + "/-s notes.txt"}));
  Utilities_zrk1::openFileWithoutPrompt(nullptr, true, "/tmp/plot.bmp", true, "", theme, &w, &h);
  EXPECT_EQ(argsOf("xdg-open"), (std::vector<std::string>{"/tmp/plot.bmp"}));
  // Without the system programs an image is not opened at all.
  unlink((dir + "/xdg-open.args").c_str());
  Utilities_zrk1::openFileWithoutPrompt(nullptr, true, "/tmp/plot.bmp", false, "", theme, &w, &h);
  EXPECT_TRUE(argsOf("xdg-open", 300).empty());
}

TEST_F(FakePrograms, AFileGoesToTheDesktopOpenerAsAnAbsolutePath) {
  fake("xdg-open", 0);
  const std::string page = dir + "/-changes page;$(touch pwned).html";
  std::ofstream(page) << "<html></html>";
  char cwd[4096];
  ASSERT_TRUE(getcwd(cwd, sizeof(cwd)));
  ASSERT_EQ(chdir(dir.c_str()), 0);
  EXPECT_TRUE(Utilities_zrk1::openFileWithDesktop("-changes page;$(touch pwned).html"));
  ASSERT_EQ(chdir(cwd), 0);
  EXPECT_EQ(argsOf("xdg-open"), (std::vector<std::string>{page}));
  EXPECT_FALSE(exists("pwned"));
  // No file, no opener.
  unlink((dir + "/xdg-open.args").c_str());
  EXPECT_FALSE(Utilities_zrk1::openFileWithDesktop((dir + "/none.html").c_str()));
  EXPECT_FALSE(Utilities_zrk1::openFileWithDesktop(""));
  EXPECT_TRUE(argsOf("xdg-open", 300).empty());
  EXPECT_FALSE(Utilities_zrk1::openWebAddress(page.c_str()));
  EXPECT_TRUE(Utilities_zrk1::openWebAddress("https://example.org/"));
  // The opener has written its last file once its arguments are there, so
  // the folder can go.
  EXPECT_EQ(argsOf("xdg-open"), (std::vector<std::string>{"https://example.org/"}));
}

TEST_F(FakePrograms, NoOpenerIsReportedAsNothingOpened) {
  setenv("PATH", dir.c_str(), 1);  // an empty folder only
  const std::string page = dir + "/page.html";
  std::ofstream(page) << "<html></html>";
  EXPECT_FALSE(Utilities_zrk1::openFileWithDesktop(page.c_str()));
  EXPECT_FALSE(Utilities_zrk1::openWebAddress("https://example.org/"));
}
