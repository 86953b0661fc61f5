// Export folders are never made world-writable.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include "export/ExportFiles.h"
#include "tests/support/ProgramRunSupport.h"

// Makes a nested path and a single folder under two umasks, then reads their permission bits back
// with stat.
TEST(ExportFiles, FoldersAreMadeForTheUserWithinTheUmask) {
  const std::string root = ProgramRun::makeTempDir();
  // A zero umask masks nothing, so the 0755 expected below has to come from makeFolder itself.
  const mode_t old = umask(0);
  const FXString deep = FXString(root.c_str()) + "/FLOW-3D/gui/MaterialsDatabase";
  EXPECT_TRUE(ExportFiles::makeFolder(deep));
  umask(022 | 002);
  EXPECT_TRUE(ExportFiles::makeFolder(FXString(root.c_str()) + "/other"));
  // Restored before the ASSERT, which can leave the test early; the umask is process-wide.
  umask(old);
  for (const FXString& path : {deep, FXString(root.c_str()) + "/FLOW-3D",
                               FXString(root.c_str()) + "/other"}) {
    struct stat st;
    ASSERT_EQ(stat(path.text(), &st), 0) << path.text();
    EXPECT_EQ(st.st_mode & 0777, 0755u) << path.text();
  }
  EXPECT_TRUE(ExportFiles::makeFolder(deep));  // an existing folder is fine
  EXPECT_FALSE(ExportFiles::makeFolder(""));
}
