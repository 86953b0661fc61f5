// The folder lock: a second holder waits until the first lets go, or gives
// up after its wait; a folder that cannot be opened holds no lock.
#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <string>
#include <thread>

#include "base/FolderLock.h"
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
  EXPECT_FALSE(FolderLock(folder.c_str(), 50).held());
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
  EXPECT_FALSE(FolderLock((folder + "/missing").c_str(), 0).held());
  for (int fd : {ready[0], ready[1], release[0], release[1]}) close(fd);
}
