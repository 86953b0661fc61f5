// The folder lock: a second holder waits until the first lets go, or gives
// up after its wait and says another holds it; a folder that cannot be
// opened or locked holds no lock, and says why.
#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <string>
#include <thread>

#include "base/FolderLock.h"
#include "support/LocklessFolders.h"
#include "support/ProgramRunSupport.h"

TEST(FolderLock, ASecondHolderWaitsForTheFirstOrGivesUp) {
  const std::string folder = ProgramRun::makeTempDir();
  int ready[2], release[2];
  ASSERT_EQ(pipe(ready), 0);
  ASSERT_EQ(pipe(release), 0);
  const pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {  // holds the lock until told to let go
    FolderLock lock(folder.c_str());
    char c = lock.held() ? 'y' : 'n';
    if (write(ready[1], &c, 1) != 1 || read(release[0], &c, 1) != 1) _exit(1);
    _exit(0);
  }
  char held = 0;
  ASSERT_EQ(read(ready[0], &held, 1), 1);
  EXPECT_EQ(held, 'y');
  const FolderLock waited(folder.c_str(), 50);
  EXPECT_FALSE(waited.held());
  EXPECT_EQ(waited.state(), FolderLock::BUSY);
  std::thread letGo([&release] {
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    const char c = 'x';
    EXPECT_EQ(write(release[1], &c, 1), 1);
  });
  EXPECT_TRUE(FolderLock(folder.c_str(), 60000).held());  // once the other lets go
  letGo.join();
  int status = 0;
  EXPECT_EQ(waitpid(child, &status, 0), child);
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
  EXPECT_TRUE(FolderLock(folder.c_str(), 0).held());
  const FolderLock missing((folder + "/missing").c_str(), 0);
  EXPECT_EQ(missing.state(), FolderLock::NO_LOCKS);
  EXPECT_EQ(missing.errorNumber(), ENOENT);
  for (int fd : {ready[0], ready[1], release[0], release[1]}) close(fd);
}

// A file system that keeps no locks answers at once, not after the wait.
TEST(FolderLock, AFolderThatTakesNoLockSaysSoAtOnce) {
  const std::string folder = ProgramRun::makeTempDir();
  LocklessFolders::on() = true;
  const auto started = std::chrono::steady_clock::now();
  const FolderLock lock(folder.c_str(), 60000);
  LocklessFolders::on() = false;
  EXPECT_EQ(lock.state(), FolderLock::NO_LOCKS);
  EXPECT_EQ(lock.errorNumber(), ENOLCK);
  EXPECT_LT(std::chrono::steady_clock::now() - started, std::chrono::seconds(30));
}
