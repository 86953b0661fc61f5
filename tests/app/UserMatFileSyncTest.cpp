// Saves of the user-material file against what another VORU on the same
// home folder wrote since this one read it: nothing of either is lost, the
// user is told, and a file still as this one left it is written as ever.
// Every save here is the program's own (UserMatFileSync::save): the folder
// lock, the check under it, the write and the check just before the
// replace.
#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <fstream>
#include <string>
#include <thread>

#include "app/UserMatFileSync.h"
#include "base/FolderLock.h"
#include "support/BeforeFlush.h"
#include "support/LocklessFolders.h"
#include "support/ProgramRunSupport.h"
#include "support/UnreadableFiles.h"
#include "tests/usermats/UserMatFileFixtures.h"

namespace {

using UserMatFileFixtures::compose;
using UserMatFileFixtures::sample;

class UserMatFileSyncTest : public ::testing::Test {
protected:
  FXString path() const { return FXString(folder.c_str()) + "/user_mats.txt"; }
  /// What a program writes: the list, through the one writer.
  void write(const FXArray<Material>& list) const {
    FXString error;
    ASSERT_EQ(ReadWriteUserMats::writeUserMats("user_mats.txt", list, formatting, folder.c_str(), "version", "9",
                                               "95", &error),
              1)
        << error.text();
  }
  FXArray<Material> inFile() const {
    FXArray<Material> list;
    EXPECT_TRUE(UserMatFileSync::materialsOf(UserMatFileSync::bytesOf(path()), &list));
    return list;
  }
  static std::string names(const FXArray<Material>& list) {
    std::string out;
    for (FXint i = 0; i < list.no(); ++i) out += (i ? "," : "") + std::string(list[i].getFullName().text());
    return out;
  }
  /// A program's save, and its list as the window then shows it.
  UserMatFileSync::Outcome save(UserMatFileSync& sync, FXArray<Material>& list, FXString* report = nullptr,
                                int lockWaitMs = FolderLock::DEFAULT_WAIT_MS) const {
    const UserMatFileSync::Saved saved = sync.save(folder.c_str(), "user_mats.txt", list, formatting, lockWaitMs);
    if (saved.outcome == UserMatFileSync::MERGED) list = inFile();  // the window reads the file back
    if (report) *report = saved.report;
    return saved.outcome;
  }

  std::string folder = ProgramRun::makeTempDir();
  OutputOptions::Formatting formatting;
};

FXArray<Material> listOf(std::initializer_list<const char*> names) {
  FXArray<Material> list;
  for (const char* name : names) list.append(sample(name, "a note", "a reference", "solid"));
  return list;
}

Material renamed(Material material, const char* name) {
  material.setFullName(name);
  return material;
}

}  // namespace

TEST_F(UserMatFileSyncTest, AFileAsThisProgramLeftItIsWrittenAsEver) {
  FXArray<Material> list = listOf({"Balsa"});
  write(list);
  UserMatFileSync sync;
  sync.remember(path());
  list.append(sample("Ash", "", "", "solid"));
  FXArray<Material> toWrite;
  FXString report = "untouched";
  EXPECT_EQ(sync.prepare(path(), list, formatting, &toWrite, &report), UserMatFileSync::UNCHANGED);
  EXPECT_EQ(compose(toWrite), compose(list));
  EXPECT_TRUE(report.empty());
  // Nothing remembered (no read of the local file yet) changes nothing either.
  EXPECT_EQ(UserMatFileSync().prepare(path(), list, formatting, &toWrite, &report), UserMatFileSync::UNCHANGED);
  EXPECT_EQ(compose(toWrite), compose(list));
}

// Two programs that started on no file, saving in turn: A copies Balsa, B
// copies Beech, A copies Ash; then each renames a material of its own.
// Every change arrives, and each program that found the other's changes
// says so.
TEST_F(UserMatFileSyncTest, TwoProgramsKeepEachOthersChanges) {
  UserMatFileSync a, b;
  a.remember(path());  // both start on no file
  b.remember(path());
  FXArray<Material> listA, listB;
  listA.append(sample("Balsa - copy", "", "", "solid"));
  EXPECT_EQ(save(a, listA), UserMatFileSync::UNCHANGED);
  listB.append(sample("Beech - copy", "", "", "solid"));
  FXString report;
  EXPECT_EQ(save(b, listB, &report), UserMatFileSync::MERGED);
  EXPECT_NE(report.find("was changed by another VORU or program since this one read it"), -1) << report.text();
  EXPECT_NE(report.find(path()), -1) << report.text();
  EXPECT_EQ(names(inFile()), "Balsa - copy,Beech - copy");
  listA.append(sample("Ash - copy", "", "", "solid"));
  EXPECT_EQ(save(a, listA), UserMatFileSync::MERGED);
  EXPECT_EQ(names(inFile()), "Balsa - copy,Beech - copy,Ash - copy");
  EXPECT_EQ(names(listA), names(inFile()));

  listA[0] = renamed(listA[0], "Balsa wood");
  EXPECT_EQ(save(a, listA), UserMatFileSync::UNCHANGED);
  listB = inFile();
  b.remember(path());
  listB[1] = renamed(listB[1], "Beech wood");
  listA[2] = renamed(listA[2], "Ash wood");
  EXPECT_EQ(save(b, listB), UserMatFileSync::UNCHANGED);
  EXPECT_EQ(save(a, listA, &report), UserMatFileSync::MERGED);
  EXPECT_EQ(names(inFile()), "Balsa wood,Beech wood,Ash wood");
  EXPECT_EQ(report.find("\n\n"), -1) << "no material was changed in both: " << report.text();
}

TEST_F(UserMatFileSyncTest, AMaterialChangedInBothKeepsBothVersionsAndSaysSo) {
  write(listOf({"Oak", "Pine"}));
  UserMatFileSync a, b;
  a.remember(path());
  b.remember(path());
  FXArray<Material> listA = inFile(), listB = inFile();
  listB[0] = renamed(listB[0], "Red oak");
  EXPECT_EQ(save(b, listB), UserMatFileSync::UNCHANGED);
  listA[0] = renamed(listA[0], "White oak");
  FXString report;
  EXPECT_EQ(save(a, listA, &report), UserMatFileSync::MERGED);
  EXPECT_EQ(names(inFile()), "Red oak,White oak,Pine");
  EXPECT_NE(report.find("\n\n\"Oak\" was changed in both: both versions are kept, the other VORU's first, then "
                        "yours."),
            -1)
      << report.text();
}

TEST_F(UserMatFileSyncTest, AFileChangedIntoWhatDoesNotReadIsNotWrittenOver) {
  write(listOf({"Oak"}));
  UserMatFileSync sync;
  sync.remember(path());
  const std::string damaged = "version 9 95\n\"##############################\"\n\"Oak\"\n";
  std::ofstream(path().text(), std::ios::binary) << damaged;
  FXArray<Material> toWrite;
  FXString report;
  EXPECT_EQ(sync.prepare(path(), listOf({"Oak", "Ash"}), formatting, &toWrite, &report),
            UserMatFileSync::UNREADABLE);
}

// A file that is there but does not read now (a FIFO or a folder put in
// its place, an input/output error) is no file removed: nothing replaces
// it, and the system's reason is given for the user.
TEST_F(UserMatFileSyncTest, AFileThatDoesNotReadNowIsNotWrittenOver) {
  for (const UnreadableFiles::Kind& c : UnreadableFiles::kinds()) {
    write(listOf({"Oak"}));
    UserMatFileSync sync;
    sync.remember(path());
    unlink(path().text());
    ASSERT_EQ(c.make(path().text()), 0) << c.name;
    struct stat before;
    ASSERT_EQ(lstat(path().text(), &before), 0);
    FXArray<Material> list = listOf({"Oak", "Ash"});
    FXString report;
    EXPECT_EQ(save(sync, list, &report), UserMatFileSync::NOT_READ) << c.name;
    EXPECT_EQ(std::string(report.text()), c.reason) << c.name;
    struct stat after;
    ASSERT_EQ(lstat(path().text(), &after), 0) << c.name;
    EXPECT_EQ(after.st_ino, before.st_ino) << c.name << ": replaced";
    EXPECT_EQ(after.st_mode, before.st_mode) << c.name;
    UnreadableFiles::remove(path().text());
  }
}

// A file removed since it was read holds nothing of anyone's: the list is
// written whole, as before.
TEST_F(UserMatFileSyncTest, AFileRemovedSinceIsWrittenWhole) {
  write(listOf({"Oak"}));
  UserMatFileSync sync;
  sync.remember(path());
  unlink(path().text());
  const FXArray<Material> list = listOf({"Oak", "Ash"});
  FXArray<Material> toWrite;
  FXString report;
  EXPECT_EQ(sync.prepare(path(), list, formatting, &toWrite, &report), UserMatFileSync::UNCHANGED);
  EXPECT_EQ(compose(toWrite), compose(list));
}

// Two processes on one folder, each adding its materials one save at a
// time as fast as it can: the folder lock keeps a save from falling
// between the other's check and write, so every material arrives.
TEST_F(UserMatFileSyncTest, TwoProcessesSavingAtOnceLoseNothing) {
  constexpr int SAVES = 25;
  write(FXArray<Material>());
  pid_t children[2];
  for (int c = 0; c < 2; ++c) {
    children[c] = fork();
    ASSERT_GE(children[c], 0);
    if (children[c] > 0) continue;
    UserMatFileSync sync;
    FXArray<Material> list;
    {
      FolderLock lock(folder.c_str());
      sync.remember(path());
      list = inFile();
    }
    for (int k = 0; k < SAVES; ++k) {
      list.append(sample(FXStringFormat("process %d material %d", c, k), "", "", "solid"));
      const UserMatFileSync::Outcome outcome = save(sync, list);
      if (outcome != UserMatFileSync::UNCHANGED && outcome != UserMatFileSync::MERGED) _exit(2);
    }
    _exit(::testing::Test::HasFailure() ? 1 : 0);
  }
  for (pid_t child : children) {
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
  }
  const FXArray<Material> all = inFile();
  EXPECT_EQ(all.no(), 2 * SAVES) << names(all);
  for (int c = 0; c < 2; ++c)
    for (int k = 0; k < SAVES; ++k) {
      const std::string name = "process " + std::to_string(c) + " material " + std::to_string(k);
      EXPECT_NE(("," + names(all) + ",").find("," + name + ","), std::string::npos) << name;
    }
}

namespace {

/// Another program in the middle of its save, stalled while it holds the
/// folder lock (stopped with Ctrl-Z, in a debugger, on a slow network
/// folder): a process of its own that locks the folder, and when told,
/// writes the list it prepared and lets go.
class StalledSave {
public:
  StalledSave(const std::string& folder, const FXArray<Material>& prepared) {
    if (pipe(locked) != 0 || pipe(go) != 0) return;
    child = fork();
    if (child != 0) return;
    FolderLock lock(folder.c_str());
    char c = lock.held() ? 'y' : 'n';
    if (write(locked[1], &c, 1) != 1 || read(go[0], &c, 1) != 1) _exit(1);
    FXString error;
    _exit(ReadWriteUserMats::writeUserMats("user_mats.txt", prepared, OutputOptions::Formatting(), folder.c_str(),
                                           "version", "9", "95", &error) == 1
              ? 0
              : 1);
  }
  ~StalledSave() {
    for (int fd : {locked[0], locked[1], go[0], go[1]}) close(fd);
  }
  /// The other program holds the lock.
  bool holds() {
    char c = 0;
    return child > 0 && read(locked[0], &c, 1) == 1 && c == 'y';
  }
  /// It goes on: writes its list and lets go of the lock.
  void goOn() {
    const char c = 'x';
    EXPECT_EQ(write(go[1], &c, 1), 1);
  }
  bool ended() {
    int status = 0;
    return waitpid(child, &status, 0) == child && WIFEXITED(status) && WEXITSTATUS(status) == 0;
  }

private:
  int locked[2] = {-1, -1}, go[2] = {-1, -1};
  pid_t child = -1;
};

}  // namespace

// A save while another program holds the lock past the wait writes
// nothing: the other then writes the list it prepared before, and this
// program's change is not lost under it.  Saved again once the other lets
// go, the change joins the other's.
TEST_F(UserMatFileSyncTest, ASaveWritesNothingWhileAStalledSaveHoldsTheLock) {
  write(listOf({"Balsa"}));
  const std::string before = UserMatFileSync::bytesOf(path()).text();
  UserMatFileSync sync;
  sync.remember(path());
  StalledSave other(folder, listOf({"Balsa", "Oak"}));
  ASSERT_TRUE(other.holds());
  FXArray<Material> list = listOf({"Balsa", "Beech"});
  FXString report;
  const auto started = std::chrono::steady_clock::now();
  EXPECT_EQ(save(sync, list, &report, 300), UserMatFileSync::LOCKED);
  EXPECT_GE(std::chrono::steady_clock::now() - started, std::chrono::milliseconds(300)) << "it waited";
  EXPECT_EQ(std::string(UserMatFileSync::bytesOf(path()).text()), before) << "written without the lock";
  EXPECT_EQ(names(list), "Balsa,Beech") << "the list keeps the change";
  // Saved again while the other still holds the lock: the save waits for it.
  std::thread goOn([&other] {
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    other.goOn();
  });
  EXPECT_EQ(save(sync, list, &report, 60000), UserMatFileSync::MERGED);
  goOn.join();
  EXPECT_TRUE(other.ended());
  EXPECT_EQ(names(inFile()), "Balsa,Oak,Beech");
  EXPECT_NE(report.find("was changed by another VORU or program since this one read it"), -1) << report.text();
}

// A folder that takes no lock at all (a network folder without a lock
// service) is saved all the same, and the save says so; another program's
// change written between the check and the replace is found by the check
// made just before the replace, and kept.
TEST_F(UserMatFileSyncTest, AFolderWithoutLocksIsCheckedJustBeforeTheReplace) {
  write(listOf({"Oak"}));
  UserMatFileSync sync;
  sync.remember(path());
  LocklessFolders::on() = true;
  BeforeFlush::next() = [this] { write(listOf({"Oak", "Pine"})); };
  const UserMatFileSync::Saved saved = sync.save(folder.c_str(), "user_mats.txt", listOf({"Oak", "Ash"}), formatting);
  LocklessFolders::on() = false;
  EXPECT_EQ(saved.lockError, ENOLCK);
  EXPECT_EQ(saved.outcome, UserMatFileSync::MERGED);
  EXPECT_EQ(names(inFile()), "Oak,Pine,Ash");
  // Remembered is what this save wrote: the next save finds the file as it left it.
  FXArray<Material> toWrite;
  FXString report;
  EXPECT_EQ(sync.prepare(path(), listOf({"Oak", "Pine", "Ash"}), formatting, &toWrite, &report),
            UserMatFileSync::UNCHANGED);
}

// A file another program changes every time this one is about to replace
// it is never written over: after a few tries the save gives up, and the
// other's last version stays.
TEST_F(UserMatFileSyncTest, AFileChangedAtEveryReplaceIsNotWrittenOver) {
  write(listOf({"Oak"}));
  UserMatFileSync sync;
  sync.remember(path());
  int changes = 0;
  std::function<void()> change = [&] {
    write(listOf({"Oak", FXStringFormat("Pine %d", ++changes).text()}));
    BeforeFlush::next() = change;
  };
  BeforeFlush::next() = change;
  const UserMatFileSync::Saved saved = sync.save(folder.c_str(), "user_mats.txt", listOf({"Oak", "Ash"}), formatting);
  BeforeFlush::next() = nullptr;
  EXPECT_EQ(saved.outcome, UserMatFileSync::CHANGED_WHILE_SAVING);
  EXPECT_EQ(changes, UserMatFileSync::SAVE_ATTEMPTS);
  EXPECT_EQ(names(inFile()), FXStringFormat("Oak,Pine %d", changes).text());
}

namespace {

/// One program's change to the list Oak, Birch, Pine.
typedef void (*Change)(FXArray<Material>& list);
Material ash() { return sample("Ash", "a note", "a reference", "solid"); }
void deletePine(FXArray<Material>& list) { list.erase(2); }
/// A copy joins the list at its end.
void deletePineAddAsh(FXArray<Material>& list) {
  list.erase(2);
  list.append(ash());
}
void renamePine(FXArray<Material>& list) { list[2] = renamed(list[2], "Scots pine"); }
void newValueForPine(FXArray<Material>& list) {
  list[2].setSinglePointRTData(1, 0, "solid", "a note", "a reference", 2.5, "100");
  list[2].getProperty(1)->getPhase(0)->setUserMatUnitsStr("T_K 1.000000000e+02");
}

}  // namespace

// The message of a merge names only the materials whose versions it kept or
// dropped, and says which program did what: a material both deleted is
// not named, a new one is no changed version of one deleted, and a
// material renamed (its data kept) or given a new value (its name kept) is
// the same material changed.
TEST_F(UserMatFileSyncTest, TheMessageNamesOnlyMaterialsChangedOrDroppedAndWhoDidWhat) {
  const struct {
    const char* what;
    Change here, there;
    const char* merged;
    const char* said;  ///< the message after its first lines
  } cases[] = {
      {"deleted in both, one added here", deletePineAddAsh, deletePine, "Oak,Birch,Ash", ""},
      {"deleted in both, one added there", deletePine, deletePineAddAsh, "Oak,Birch,Ash", ""},
      {"renamed here, deleted there", renamePine, deletePine, "Oak,Birch,Scots pine",
       "\"Pine\" was deleted or moved in the other VORU: your changed version is kept."},
      {"a new value here, deleted there", newValueForPine, deletePine, "Oak,Birch,Pine",
       "\"Pine\" was deleted or moved in the other VORU: your changed version is kept."},
      {"deleted here, renamed there", deletePine, renamePine, "Oak,Birch,Scots pine",
       "\"Pine\" was changed in the other VORU: it is kept as it is there."},
      {"renamed here, a new value there", renamePine, newValueForPine, "Oak,Birch,Pine,Scots pine",
       "\"Pine\" was changed in both: both versions are kept, the other VORU's first, then yours."},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    write(listOf({"Oak", "Birch", "Pine"}));
    UserMatFileSync here, there;
    here.remember(path());
    there.remember(path());
    FXArray<Material> mine = inFile(), theirs = inFile();
    c.there(theirs);
    ASSERT_EQ(save(there, theirs), UserMatFileSync::UNCHANGED);
    c.here(mine);
    FXString report;
    ASSERT_EQ(save(here, mine, &report), UserMatFileSync::MERGED);
    EXPECT_EQ(names(inFile()), c.merged);
    const FXint words = report.find("\n\n");
    EXPECT_EQ(std::string(words < 0 ? "" : report.right(report.length() - words - 2).text()), c.said)
        << report.text();
  }
}
