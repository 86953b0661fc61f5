// The atomic writer as the user's files need it: a read-only file is never
// replaced, a copy keeps the mode of its original, the folder is flushed
// after the rename, and what a killed save leaves behind is removed at the
// next start, and nothing else.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <climits>
#include <cstdio>
#include <ctime>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "base/AtomicFileWriter.h"
#include "support/KilledSave.h"
#include "support/ProgramRunSupport.h"

namespace {

// What this program flushed to the disk, in order: the writer's fsync calls
// end up here (the definition below stands in for the C library's).
std::vector<std::string> synced;

std::string pathOf(int fd) {
  char link[64], target[PATH_MAX];
  std::snprintf(link, sizeof link, "/proc/self/fd/%d", fd);
  const ssize_t n = readlink(link, target, sizeof target - 1);
  return n > 0 ? std::string(target, (size_t)n) : std::string();
}

}  // namespace

extern "C" int fsync(int fd) {
  synced.push_back(pathOf(fd));
  return (int)syscall(SYS_fsync, fd);
}

namespace {

std::string contents(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream all;
  all << in.rdbuf();
  return all.str();
}

void put(const std::string& path, const std::string& bytes) {
  std::ofstream(path, std::ios::binary) << bytes;
}

unsigned modeOf(const std::string& path) {
  struct stat st;
  return stat(path.c_str(), &st) == 0 ? st.st_mode & 07777 : 0;
}

// Makes a file look as if nothing had touched it for a minute.
void age(const std::string& path) {
  const timespec times[2] = {{std::time(nullptr) - 60, 0}, {std::time(nullptr) - 60, 0}};
  utimensat(AT_FDCWD, path.c_str(), times, AT_SYMLINK_NOFOLLOW);
}

bool exists(const std::string& path) {
  struct stat st;
  return lstat(path.c_str(), &st) == 0;
}

class AtomicWriter : public ::testing::Test {
protected:
  void SetUp() override { dir = ProgramRun::makeTempDir(); }
  std::string at(const std::string& name) const { return dir + "/" + name; }
  int entries() const { return (int)KilledSave::namesIn(dir).size(); }
  std::string dir;
};

TEST_F(AtomicWriter, AFileMadeReadOnlyIsNeverReplaced) {
  for (unsigned mode : {0444u, 0400u, 0440u}) {
    SCOPED_TRACE(mode);
    const std::string path = at("user_mats.txt");
    put(path, "what the user keeps");
    chmod(path.c_str(), mode);
    EXPECT_TRUE(AtomicFileWriter::isReadOnly(path.c_str()));
    AtomicFileWriter writer(path.c_str());
    EXPECT_FALSE(writer.open());
    EXPECT_TRUE(writer.targetReadOnly());
    EXPECT_FALSE(AtomicFileWriter::writeFile(path.c_str(), FXString("less")));
    EXPECT_EQ(contents(path), "what the user keeps");
    EXPECT_EQ(modeOf(path), mode);
    EXPECT_EQ(entries(), 1);  // no temporary file either
    chmod(path.c_str(), 0600);
  }
  EXPECT_FALSE(AtomicFileWriter::isReadOnly(at("user_mats.txt").c_str()));
  EXPECT_FALSE(AtomicFileWriter::isReadOnly(at("missing.txt").c_str()));
  EXPECT_FALSE(AtomicFileWriter::isReadOnly(dir.c_str()));  // a folder is no file to replace
}

TEST_F(AtomicWriter, ACopyIsByteForByteWithTheModeOfItsOriginal) {
  const std::string original = at("user_mats.txt");
  const std::string bytes("\xEF\xBB\xBFversion 9 95\r\n\0x", 18);
  put(original, bytes);
  for (unsigned mode : {0444u, 0640u}) {
    SCOPED_TRACE(mode);
    chmod(original.c_str(), mode);
    const std::string copy = at("copy" + std::to_string(mode) + ".txt");
    ASSERT_TRUE(AtomicFileWriter::copyFile(original.c_str(), copy.c_str()));
    EXPECT_EQ(contents(copy), bytes);
    EXPECT_EQ(modeOf(copy), mode);
  }
  EXPECT_FALSE(AtomicFileWriter::copyFile(at("missing").c_str(), at("copy.txt").c_str()));
  EXPECT_FALSE(exists(at("copy.txt")));
}

// A back-up taken again of an unchanged read-only file: the read-only copy
// it made before is that copy already, so taking it again succeeds, while
// a read-only file of other bytes is still never replaced.
TEST_F(AtomicWriter, ACopyOfAReadOnlyFileCanBeTakenAgain) {
  const std::string original = at("steel.sldmat"), copy = at("steel_bak.sldmat");
  put(original, "<materials>\n");
  chmod(original.c_str(), 0444);
  ASSERT_TRUE(AtomicFileWriter::copyFile(original.c_str(), copy.c_str()));
  EXPECT_TRUE(AtomicFileWriter::copyFile(original.c_str(), copy.c_str()));
  EXPECT_EQ(contents(copy), "<materials>\n");
  EXPECT_EQ(modeOf(copy), 0444u);

  chmod(original.c_str(), 0644);
  put(original, "<materials changed>\n");
  chmod(original.c_str(), 0444);
  EXPECT_FALSE(AtomicFileWriter::copyFile(original.c_str(), copy.c_str()));
  EXPECT_EQ(contents(copy), "<materials>\n");
  chmod(original.c_str(), 0644);
  chmod(copy.c_str(), 0644);
}

TEST_F(AtomicWriter, TheFolderIsFlushedAfterTheFile) {
  const std::string path = at("voru.ini");
  synced.clear();
  ASSERT_TRUE(AtomicFileWriter::writeFile(path.c_str(), FXString("<version>9.95\n")));
  ASSERT_EQ(synced.size(), 2u);
  EXPECT_EQ(synced[0].find(dir + "/.voru.ini."), 0u) << synced[0];  // the file, before its rename
  EXPECT_EQ(synced[1], dir);  // then the folder that holds the rename
}

// Names people give their own copies, which once looked like temporary files
// to the start-up clean-up and were removed.
const std::vector<std::string> USERS_OWN_NAMES = {
    ".user_mats.txt.backup",      ".voru.ini.backup",          ".voru.ini.old.backup",
    ".user_mats.txt.orig.saved1", ".user_mats_keep.txt.before", ".user_mats.txt.2026v1"};

TEST_F(AtomicWriter, TemporaryNamesAreOnlyThoseTheWriterMakes) {
  for (const char* name : {".voru.ini.voru-unfinished-save-Ab3dE9", ".user_mats.txt.voru-unfinished-save-000000",
                           ".x.voru-unfinished-save-zzzzzz"})
    EXPECT_TRUE(AtomicFileWriter::isTemporaryName(name)) << name;
  for (const char* name :
       {"voru.ini", ".voru.ini", ".voru.ini.bak", ".voru.ini.Ab3dE9", ".voru.ini.voru-unfinished-save-Ab3dE",
        ".voru.ini.voru-unfinished-save-Ab3dE9x", ".voru.ini.voru-unfinished-save-Ab-dE9",
        "voru.ini.voru-unfinished-save-Ab3dE9", ".voru-unfinished-save-Ab3dE9", "..voru-unfinished-save-Ab3dE9",
        ".voru.ini.voru-unfinished-sav-Ab3dE9", ""})
    EXPECT_FALSE(AtomicFileWriter::isTemporaryName(name)) << name;
  for (const std::string& name : USERS_OWN_NAMES) EXPECT_FALSE(AtomicFileWriter::isTemporaryName(name.c_str())) << name;
}

TEST_F(AtomicWriter, TheTemporaryFileOfASaveCarriesTheMarker) {
  AtomicFileWriter writer(at("voru.ini").c_str());
  ASSERT_TRUE(writer.open());
  const std::vector<std::string> names = KilledSave::namesIn(dir);
  ASSERT_EQ(names.size(), 1u);  // the temporary file alone
  const std::string& name = names[0];
  EXPECT_EQ(name.rfind(".voru.ini.voru-unfinished-save-", 0), 0u) << name;
  EXPECT_TRUE(AtomicFileWriter::isTemporaryName(name.c_str())) << name;
}

// Any name the folder takes can be saved: the marked temporary name is
// longer than its target's, so a long target's name is shortened in it
// (between characters), and the start-up clean-up still knows it.
TEST_F(AtomicWriter, ATargetOfTheLongestNameIsSavedAndItsTemporaryKnown) {
  std::string wide = "x";
  for (int i = 0; i < 127; ++i) wide += "\xC3\xA6";  // two bytes a character
  for (const std::string& name : {std::string(255, 'n'), std::string(230, 'n') + ".sldmat", wide}) {
    SCOPED_TRACE(name.size());
    const std::string path = at(name);
    EXPECT_TRUE(AtomicFileWriter::writeFile(path.c_str(), FXString("saved")));
    EXPECT_EQ(contents(path), "saved");
    AtomicFileWriter writer(path.c_str());
    ASSERT_TRUE(writer.open());
    const std::vector<std::string> names = KilledSave::namesIn(dir);
    ASSERT_EQ(names.size(), 2u);
    const std::string temporary = names[0] == name ? names[1] : names[0];
    EXPECT_LE(temporary.size(), 255u);
    EXPECT_TRUE(AtomicFileWriter::isTemporaryName(temporary.c_str())) << temporary;
    EXPECT_TRUE(FoxCompat::isValidUtf8(temporary.c_str())) << temporary;
    unlink(path.c_str());
  }
}

TEST_F(AtomicWriter, AKilledSaveLeavesAFileThatTheNextStartRemoves) {
  const std::string path = at("voru.ini");
  put(path, "<version>9.95\n<showToolbar>1\n");
  const pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    AtomicFileWriter writer(path.c_str());
    if (writer.open()) writer.write(FXString("<version>9.95\n<show"));
    kill(getpid(), SIGKILL);  // in the middle of the save
    _exit(1);
  }
  int status = 0;
  waitpid(child, &status, 0);
  ASSERT_TRUE(WIFSIGNALED(status));
  ASSERT_EQ(entries(), 2);  // the file and what the save left
  EXPECT_EQ(contents(path), "<version>9.95\n<showToolbar>1\n");

  // The user's own files, and anything else, stay whatever they are called:
  // also the unmarked temporary files of older versions, which no name
  // tells apart from a user's own.
  std::vector<std::string> kept = {"user_mats.txt", ".voru.ini.bak", ".voru.ini.Ab3dE", "notes.Ab3dE9",
                                   ".notes.backup", ".voru.ini.Ab3dE9"};
  kept.insert(kept.end(), USERS_OWN_NAMES.begin(), USERS_OWN_NAMES.end());
  for (const std::string& name : kept) put(at(name), "mine");
  mkdir(at(".folder.voru-unfinished-save-Ab3dE9").c_str(), 0700);
  symlink(path.c_str(), at(".link.voru-unfinished-save-Ab3dE9").c_str());
  // A save of another run of the program, under way: its file is held.
  AtomicFileWriter running(at("user_mats.txt").c_str());
  ASSERT_TRUE(running.open());
  // A fresh file of a name like ours may be a save just begun.
  const std::string fresh = ".fresh.voru-unfinished-save-Ab3dE9";
  put(at(fresh), "just begun");
  for (const std::string& name : KilledSave::namesIn(dir))
    if (name != fresh) age(at(name));

  const int before = entries();
  EXPECT_EQ(AtomicFileWriter::removeStaleTemporaryFiles(dir.c_str()), 1);
  EXPECT_EQ(entries(), before - 1);
  for (const std::string& name : kept) EXPECT_EQ(contents(at(name)), "mine") << name;
  EXPECT_TRUE(exists(at(".folder.voru-unfinished-save-Ab3dE9")));
  EXPECT_TRUE(exists(at(".link.voru-unfinished-save-Ab3dE9")));
  EXPECT_TRUE(exists(at(fresh)));
  EXPECT_EQ(contents(path), "<version>9.95\n<showToolbar>1\n");
  // The save under way goes on to its end.
  EXPECT_TRUE(running.write(FXString("new")) && running.commit());
  EXPECT_EQ(contents(at("user_mats.txt")), "new");
}

}  // namespace
