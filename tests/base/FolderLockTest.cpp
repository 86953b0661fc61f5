// The folder lock: a second holder waits until the first lets go, gives up
// after its wait, and a folder that cannot be opened holds no lock.
#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <string>

#include "base/FolderLock.h"
#include "support/ProgramRunSupport.h"

namespace {

long msSince(std::chrono::steady_clock::time_point start) {
  return (long)std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - start)
      .count();
}

}  // namespace

TEST(FolderLock, ASecondHolderWaitsForTheFirstOrGivesUp) {
  const std::string folder = ProgramRun::makeTempDir();
  int ready[2];
  ASSERT_EQ(pipe(ready), 0);
  const pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    FolderLock lock(folder.c_str());
    const char held = lock.held() ? 'y' : 'n';
    if (write(ready[1], &held, 1) != 1) _exit(1);
    usleep(400 * 1000);
    _exit(0);
  }
  char held = 0;
  ASSERT_EQ(read(ready[0], &held, 1), 1);
  EXPECT_EQ(held, 'y');
  {
    const auto start = std::chrono::steady_clock::now();
    FolderLock impatient(folder.c_str(), 50);
    EXPECT_FALSE(impatient.held());
    EXPECT_LT(msSince(start), 300);
  }
  {
    FolderLock patient(folder.c_str(), 10000);
    EXPECT_TRUE(patient.held());
  }
  int status = 0;
  EXPECT_EQ(waitpid(child, &status, 0), child);
  EXPECT_TRUE(FolderLock(folder.c_str(), 0).held());  // let go: free at once
  EXPECT_FALSE(FolderLock((folder + "/missing").c_str(), 0).held());
  close(ready[0]);
  close(ready[1]);
}
