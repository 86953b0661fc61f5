// The main window's side of the user-material file: where it lies, reading
// it behind the built-in materials into the User materials list, writing the
// local file, back-ups (the newest ten kept) and the messages about the
// file.  A file that failed to read is never written over in this run: the
// user's data stays as it is.  A file another VORU wrote since this window
// read it is merged with, never written over, and nothing is written while
// another keeps the folder locked (UserMatFileSync): a change not written
// stays in the list (VoruUnsavedUserMats.cpp).
#include <sys/stat.h>

#include <cstring>
#include <ctime>

#include "app/LoadMaterials.h"
#include "app/RemoteUserMatFolder.h"
#include "app/UserMatBackups.h"
#include "app/Voru.h"
#include "app/VoruConstants.h"
#include "app/VoruDataDirectory.h"
#include "base/AtomicFileWriter.h"
#include "base/FolderLock.h"
#include "base/TextFileReader.h"
#include "base/Utilities_zrk1.h"
#include "usermats/ReadWriteUserMats.h"
#include "utilities/Utilities_voru.h"
#include "widgets/ChangeWidgetColors.h"

namespace {

const char* const CORRUPT_FILE =
    "The file (%s) is corrupt and can't be open.\nPlease delete it and use a backup copy. (%d)";
// Appended to CORRUPT_FILE for a UTF-16 or UTF-32 file that holds a code
// unit of no character.
const char* const UNDECODABLE = "\nAt line %d, column %d it holds %s.";
// Appended to CORRUPT_FILE for a file that is there but cannot be read
// whole (a folder of that name, an input/output error): the system's words.
const char* const NOT_READ = "\nIt cannot be read: %s.";
const char* const READ_ONLY_FILE =
    "The file (%s) is read only, so it is not changed:\nyour change is not saved.\n"
    "Make the file writable to change your user materials.";
const char* const NOT_READ_BEFORE_WRITE =
    "The file (%s) cannot be read now: %s.\n"
    "It is not written over, so your change is not saved.\n"
    "Repair it or replace it with a back-up copy and restart the program.";
const char* const CHANGED_UNREADABLE =
    "The file (%s) was changed by another program since this one read it, and it cannot be read now:\n"
    "it is not written over, so your change is not saved.\n"
    "Restart the program to see what the file holds.";
// Asked when another VORU keeps the data folder locked past the wait (it
// may be stopped, or saving to a slow network folder).
const char* const LOCKED_BY_ANOTHER =
    "Another VORU on this home folder has kept the file (%s) locked for more than %d s,\n"
    "so this one cannot save it now: your change is not saved yet.\n\n"
    "Wait for the other VORU again and save?";
const char* const CHANGED_WHILE_SAVING =
    "The file (%s) was changed by another program each time this VORU was about to replace it,\n"
    "so it is not written over: your change is not saved yet.\n\n"
    "Save it again?";
const char* const FOLDER_NOT_LOCKED =
    "The folder (%s) cannot be locked: %s.\n"
    "Changes to your user materials are saved without the lock, the file checked just before it is "
    "replaced,\nbut two VORU programs on this home folder are unsafe: one may write over a change the "
    "other saves at the same moment.\nRun only one VORU on this folder.";
// Said when a save writes, beside its own change, one an earlier save left
// unsaved in the list: the user was told that one was not saved.
const char* const EARLIER_CHANGES_SAVED =
    "Your earlier changes to the user materials, which could not be saved then, are saved now with this one:\n"
    "the file (%s) holds the User materials list as it is shown.";
const char* const READ_ONLY_AFTER_FAILED_READ =
    "The file (%s) could not be read when it was opened, so it is not written in this run:\n"
    "your materials in it are kept as they are.\nRepair it or replace it with a back-up copy and "
    "restart the program.";

bool fileExists(const FXString& path) {
  struct stat st;
  return stat(path.text(), &st) == 0 && S_ISREG(st.st_mode);
}

// The lines of the file's bytes.  A character its decoding could not keep
// is damage (read, the file would be written back with U+FFFD in its
// place): the report of it goes to `undecodable`.
void readLines(const FXString& path, const FXString& bytes, FXArray<FXString>* lines, FXString* undecodable) {
  FXString text;
  TextFileReader::Loss loss;
  if (bytes.empty() || !TextFileReader::decode(bytes.text(), bytes.length(), text, nullptr, &loss)) return;
  TextFileReader::splitLines(text, '\n', lines);
  if (!loss.found) return;
  undecodable->format(CORRUPT_FILE, path.text(), 2);
  *undecodable += FXStringFormat(UNDECODABLE, loss.line, loss.column, loss.what.text());
}

}  // namespace

void Voru::readUserMatFile(bool warn) {
  const FXString path = getPathToRemoteUserMatCompletePathName();
  userMatUnitsMissing = false;
  const bool forceLocal = !settings.readLocalUserMatFile &&
                          RemoteUserMatFolder::sameFolder(settings.pathToRemoteUserMatFile, dataDirectory);
  ListBoxStruct& box = _listBoxDefinition[ListBoxIDs::USER_MATERIALS_LIST_BOX];
  box.firstIndex = materialsArray.no();
  box.lastIndex = box.firstIndex - 1;
  try {
    FXArray<FXString> lines;
    FXString undecodable, bytes, reason;
    if (readUserMatBytes(path, &bytes, &reason) == TextFileReader::NOT_READ) {
      // Not read is not no file: reported as a damaged file is, and kept.
      userMatErrorText.format(CORRUPT_FILE, path.text(), 3);
      userMatErrorText += FXStringFormat(NOT_READ, reason.text());
      getApp()->addTimeout(this, ID_USER_MAT_ERROR_TIMER, FoxCompat::timeoutMs(200000000LL));
      if (settings.readLocalUserMatFile || forceLocal) userMatFileReadFailed = true;
    }
    readLines(path, bytes, &lines, &undecodable);
    if (lines.no() > 0) {
      FXArray<Material> read;
      userMatErrorText = undecodable;
      const bool ok = undecodable.empty() && ReadWriteUserMats::readUserMats(
          ReadWriteUserMats::OLDEST_VERSION_WITH_COUNTS, materialsArray.no(), lines.no(), lines,
          VoruConstants::VERSION_FILE_STRING, &userMatFileVersion, &userMatErrorText,
          &userMatUnitsMissing, read);
      if (!ok || userMatUnitsMissing) {
        if (userMatErrorText.empty()) userMatErrorText.format(CORRUPT_FILE, path.text(), 0);
        getApp()->addTimeout(this, ID_USER_MAT_ERROR_TIMER, FoxCompat::timeoutMs(200000000LL));
      }
      if (!ok) {
        // The file stays as it is; nothing of this run may replace it.
        if (settings.readLocalUserMatFile || forceLocal) userMatFileReadFailed = true;
      } else {
        for (FXint i = 0; i < read.no(); ++i) materialsArray.append(read[i]);
        box.lastIndex = materialsArray.no() - 1;
      }
    }
    addUserMatsToListBox();
    updateUserCustomProperties();
  } catch (...) {
    while (materialsArray.no() > box.firstIndex) materialsArray.erase(materialsArray.no() - 1);
    box.lastIndex = box.firstIndex - 1;
    userMatFileReadFailed = true;
    FXString message;
    message.format(CORRUPT_FILE, path.text(), 1);
    Utilities_voru::ThemedMessageBox(this, getUIColors(), "User material error", message);
  }
  // Whatever the read gave (nothing, for a file that did not read) is what
  // the list holds of the file.
  unsavedUserMatChanges.fileHolds(userMatList());
  if (forceLocal) {
    settings.readLocalUserMatFile = true;
    if (useLocalUserMatFileCheck) useLocalUserMatFileCheck->setCheck(true);
    showUserMatFileWarning(warn);
  }
}

TextFileReader::Whole Voru::readUserMatBytes(const FXString& path, FXString* bytes, FXString* reason) {
  if (path != localUserMatFilePath()) return TextFileReader::readWhole(path, *bytes, reason);
  // What a save later checks the file against is what was read here.
  FolderLock lock(dataDirectory);
  const TextFileReader::Whole found = TextFileReader::readWhole(path, *bytes, reason);
  userMatFileSync.rememberBytes(*bytes);
  return found;
}

FXString Voru::localUserMatFilePath() const {
  return VoruDataDirectory::fileIn(dataDirectory, VoruConstants::USER_MAT_FILE);
}

void Voru::removeUserMatsFromArray() {
  while (materialsArray.no() > lastBuiltInIndex + 1) materialsArray.erase(materialsArray.no() - 1);
  if (FXList* list = materialList(ListBoxIDs::USER_MATERIALS_LIST_BOX)) list->clearItems();
}

void Voru::addUserMatsToListBox() {
  const int id = ListBoxIDs::USER_MATERIALS_LIST_BOX;
  ListBoxStruct& box = _listBoxDefinition[id];
  FXList* list = materialList(id);
  if (list) list->clearItems();
  int count = 0;
  for (long i = box.firstIndex; i <= box.lastIndex && i < materialsArray.no(); ++i) {
    Material& material = materialsArray[(FXint)i];
    if (list) list->appendItem(FoxCompat::drawableText(material.getFullName()));
    material.setDisplayName(material.getFullName());
    material.setMatArrayIndex(i);
    material.listBoxIndex = id;
    material.materialType = box.type;
    if (material.getFullName() != Material::BREAK_STRING.str()) ++count;
  }
  box.count = count;
  showListTitle(id, LoadMaterials::getCountLabelText(box.title, count));
  firstIndices[id] = box.firstIndex;
  lastIndices[id] = box.lastIndex;
}

bool Voru::mayWriteLocalUserMatFile() {
  const FXString local = VoruDataDirectory::fileIn(dataDirectory, VoruConstants::USER_MAT_FILE);
  // The array holds the remote file's materials then: they must not
  // replace the local ones.
  if (!settings.readLocalUserMatFile) {
    Utilities_voru::ThemedMessageBox(this, getUIColors(), "User material file",
                                     "The remote user-material file is in use: it is only read.\n"
                                     "Switch to the local file to change your materials.");
    return false;
  }
  const char* refusal = userMatFileReadFailed ? READ_ONLY_AFTER_FAILED_READ
                        // The user made the file read only: it is kept as it
                        // is (and needs no back-up, since nothing replaces it).
                        : AtomicFileWriter::isReadOnly(local) ? READ_ONLY_FILE
                                                               : nullptr;
  if (!refusal) return true;
  FXString message;
  message.format(refusal, local.text());
  Utilities_voru::ThemedMessageBox(this, getUIColors(), "User mat write error", message);
  return false;
}

bool Voru::writeLocalUserMatsFile(bool keepOrder, long spacerBefore, long target, bool replace,
                                  const Material& replacement) {
  if (!mayWriteLocalUserMatFile()) return false;
  const long first = lastBuiltInIndex + 1;
  FXArray<Material> list;
  Material spacer;
  spacer.setIsUserMat(true);
  spacer.setFullName(Material::BREAK_STRING);
  spacer.setFullNamePlainText(Material::BREAK_STRING);
  const long last = materialsArray.no() - 1;
  for (long i = first; i <= last; ++i) {
    if (i == spacerBefore) list.append(spacer);
    long source = i;
    if (!keepOrder && !reorderNumbers.empty()) {
      const size_t at = (size_t)(i - first);
      source = at < reorderNumbers.size() ? reorderNumbers[at] : -1;
    }
    if (source < first || source > last) {
      Utilities_voru::ThemedMessageBox(this, getUIColors(), "User mat write error",
                                       "Unknown User Mat write error.\nSome of yor data may not "
                                       "have been saved.\nYou should revert to a back-up copy.");
      return false;
    }
    if (replace) list.append(i == target ? replacement : materialsArray[(FXint)source]);
    else if (i != target) list.append(materialsArray[(FXint)source]);
  }
  if (spacerBefore == last + 1) list.append(spacer);
  backupBeforeFirstWrite();
  if (writeUserMatList(list)) return true;
  // Not written (it was said why): the list keeps the change as the user
  // left it, to be saved with a later one or when the program is left.
  keepUnsavedUserMatList(list, !keepOrder || list.no() != last - first + 1);
  return false;
}

bool Voru::writeUserMatList(const FXArray<Material>& list) {
  const FXString path = localUserMatFilePath();
  const bool earlier = unsavedUserMatChanges.savesEarlierChanges(list, outputOptions->formatting);
  FXString earlierSaved;
  if (earlier) earlierSaved.format(EARLIER_CHANGES_SAVED, path.text());
  for (;;) {
    const UserMatFileSync::Saved saved =
        userMatFileSync.save(dataDirectory, VoruConstants::USER_MAT_FILE, list, outputOptions->formatting);
    if (saved.lockError) warnOfUnlockedUserMatFolder(saved.lockError);
    switch (saved.outcome) {
      case UserMatFileSync::UNCHANGED:
        unsavedUserMatChanges.fileHolds(list);
        if (earlier && id()) Utilities_voru::ThemedMessageBox(this, getUIColors(), "User material file", earlierSaved);
        return true;
      case UserMatFileSync::MERGED:
        // The list follows the file, which now holds the other's changes too.
        reloadUserMatsFromFile();
        if (id())
          Utilities_voru::ThemedMessageBox(this, getUIColors(), "User material file",
                                           earlier ? saved.report + "\n\n" + earlierSaved : saved.report);
        return true;
      case UserMatFileSync::LOCKED:
      case UserMatFileSync::CHANGED_WHILE_SAVING:
        // Nothing was written: the user may wait for the other program.
        if (askToSaveUserMatsAgain(path, saved.outcome)) continue;
        return false;
      default: showUserMatSaveRefusal(path, saved); return false;
    }
  }
}

bool Voru::askToSaveUserMatsAgain(const FXString& path, UserMatFileSync::Outcome outcome) {
  if (!id()) return false;
  FXString question;
  if (outcome == UserMatFileSync::LOCKED)
    question.format(LOCKED_BY_ANOTHER, path.text(), FolderLock::DEFAULT_WAIT_MS / 1000);
  else
    question.format(CHANGED_WHILE_SAVING, path.text());
  // Only Yes waits again: a box closed without an answer (Escape, its
  // close box) is no wish to wait 5 s more.
  return Utilities_voru::ThemedMessageBox(this, getUIColors(), Utilities_voru::QUESTION_ICON, MBOX_YES_NO,
                                          "User material file", question) == MBOX_CLICKED_YES;
}

void Voru::warnOfUnlockedUserMatFolder(int errorNumber) {
  // Once a run: every save goes on the same way.  Said once the window shows.
  if (userMatFolderUnlockedSaid || !id()) return;
  userMatFolderUnlockedSaid = true;
  FXString folder = dataDirectory, message;
  if (folder.length() > 1 && folder[folder.length() - 1] == PATHSEP) folder.trunc(folder.length() - 1);
  message.format(FOLDER_NOT_LOCKED, folder.text(), std::strerror(errorNumber));
  Utilities_voru::ThemedMessageBox(this, getUIColors(), Utilities_voru::WARNING_ICON, MBOX_OK, "User material file",
                                   message);
}

void Voru::showUserMatSaveRefusal(const FXString& path, const UserMatFileSync::Saved& saved) {
  FXString title = "User mat write error", message;
  if (saved.outcome == UserMatFileSync::NOT_READ) {
    message.format(NOT_READ_BEFORE_WRITE, path.text(), saved.report.text());
  } else if (saved.outcome == UserMatFileSync::UNREADABLE) {
    message.format(CHANGED_UNREADABLE, path.text());
  } else {
    const FXint tab = saved.report.find('\t');
    title = tab < 0 ? FXString("Write error") : saved.report.left(tab);
    message = tab < 0 ? saved.report : saved.report.right(saved.report.length() - tab - 1);
  }
  Utilities_voru::ThemedMessageBox(this, getUIColors(), title, message);
}

bool Voru::backupUserMatDataFile(bool doIt) {
  if (!doIt) return false;
  const FXString local = VoruDataDirectory::fileIn(dataDirectory, VoruConstants::USER_MAT_FILE);
  if (!fileExists(local)) return false;
  const std::time_t now = std::time(nullptr);
  const FXString name = UserMatBackups::nameFor(*std::localtime(&now));
  const FXString backup = VoruDataDirectory::fileIn(dataDirectory, name);
  if (fileExists(backup)) return false;
  // Byte for byte, and as read only as the file it keeps.
  if (!AtomicFileWriter::copyFile(local, backup)) return false;
  UserMatBackups::prune(dataDirectory, name);
  return true;
}

void Voru::backupUserMatDataFile() {
  const bool paranoid = paranoidModeCheck && paranoidModeCheck->getCheck();
  if ((settings.autoBackupUserMatFile && userMatFileBackupArmed) || paranoid) {
    // Taken before the run's first write, it is also the back-up that write wants.
    if (backupUserMatDataFile(true)) userMatFileWrittenThisRun = true;
    userMatFileBackupArmed = false;
  }
}

void Voru::backupBeforeFirstWrite() {
  if (userMatFileWrittenThisRun) return;
  backupUserMatDataFile(true);
  userMatFileWrittenThisRun = true;
}

void Voru::showUserMatFileWarning(bool show) {
  settings.readLocalUserMatFile = true;
  if (useLocalUserMatFileCheck) useLocalUserMatFileCheck->setCheck(true);
  // As the switch does: the editing commands are the local file's again.
  enableDisableAllUserMatMenuCommands(getCurrentTab());
  if (!show) return;
  getApp()->endWaitCursor();
  FXString message;
  message.format("You cannot select the local file (%s) as your remote file.\nYour selection will "
                 "be reset to use the local file.\nChange to a different remote file before "
                 "switching.",
                 VoruConstants::USER_MAT_FILE.text());
  Utilities_voru::ThemedMessageBox(this, getUIColors(), "User material file", message);
}

void Voru::updateUserCustomProperties() {
  userCustomProperties = FXString();
  const ListBoxStruct& box = _listBoxDefinition[ListBoxIDs::USER_MATERIALS_LIST_BOX];
  for (long i = box.firstIndex; i <= box.lastIndex && i < materialsArray.no(); ++i) {
    const Material& material = materialsArray[(FXint)i];
    for (int f = 0; f < material.getNumberOfUserFields(); ++f) {
      const FXString field = material.getUserField(f);
      const FXint colon = field.find(':');
      if (colon < 0) continue;
      FXString word = field.left(colon);
      word.simplify();
      const FXint blank = word.find(' ');
      if (blank >= 0) word = word.left(blank);
      if (word.empty()) continue;
      const FXString framed = " " + FoxCompat::upperCase(word) + " ";
      if (userCustomProperties.find(framed) < 0) userCustomProperties += framed;
    }
  }
}

long Voru::onCmdUserMatErrorTimer(FXObject*, FXSelector, void*) {
  if (userMatUnitsMissing) {
    backupUserMatDataFile(true);
    FXString text = userMatErrorText;
    text.trim();
    if (!text.empty() && text[text.length() - 1] == ',') text.trunc(text.length() - 1);
    Utilities_voru::ThemedMessageBox(
        this, getUIColors(), "User material error",
        "Some of your user materials do not have units.\n"
        "Default units have been assigned but you should check them yourself.\n"
        "Edit them and assign units to all of the room temperature values and x-y pairs (data "
        "stored as curve fits are OK).\n"
        "You will see this message until you edit your user materials and resave them to update "
        "the unit definitions.\n\n"
        "Check these materials:\n\n" +
            text);
  } else {
    Utilities_voru::ThemedMessageBox(this, getUIColors(), "User material error", userMatErrorText);
  }
  return 1;
}

long Voru::onCmdLocalUserMatMenu(FXObject*, FXSelector, void*) {
  // The other file takes the list's place: changes it holds unsaved are
  // saved or dropped first, or the file in use stays.
  if (!mayLeaveUserMatList("before the list shows the other user-material file")) {
    useLocalUserMatFileCheck->setCheck(settings.readLocalUserMatFile);
    focusQuickSearch();
    return 1;
  }
  if (!settings.readLocalUserMatFile &&
      RemoteUserMatFolder::sameFolder(settings.pathToRemoteUserMatFile, dataDirectory))
    showUserMatFileWarning(true);
  getApp()->beginWaitCursor();
  resetUserMatSelectionType();
  settings.readLocalUserMatFile = useLocalUserMatFileCheck->getCheck();
  enableDisableAllUserMatMenuCommands(getCurrentTab());
  removeUserMatsFromArray();
  readUserMatFile(true);
  getApp()->endWaitCursor();
  focusQuickSearch();
  return 1;
}

long Voru::onCmdSetRemoteUserMatPath(FXObject*, FXSelector, void*) {
  resetUserMatSelectionType();
  const FXString name = VoruConstants::USER_MAT_FILE;
  FXFileDialog dialog(this, "Set remote " + name + " file", DECOR_ALL, 0, 0, 500, 300);
  dialog.setIcon(getIcon());
  dialog.setSelectMode(SELECTFILE_EXISTING);
  dialog.setPatternList(name);
  const FXString remote = VoruDataDirectory::fileIn(settings.pathToRemoteUserMatFile, name);
  dialog.setFilename(!settings.pathToRemoteUserMatFile.empty() && fileExists(remote)
                         ? remote
                         : VoruDataDirectory::fileIn(dataDirectory, name));
  ChangeWidgetColors::changeWidgetColors(&dialog, getUIColors());
  if (dialog.execute(PLACEMENT_OWNER)) {
    // The file as chosen: a whole path typed names its own folder.
    FXString folder;
    const RemoteUserMatFolder::Verdict chosen =
        RemoteUserMatFolder::choose(dialog.getFilename(), name, dataDirectory, &folder);
    if (chosen == RemoteUserMatFolder::NOT_USER_MATS) {
      Utilities_voru::ThemedMessageBox(this, getUIColors(), "User material file",
                                       RemoteUserMatFolder::refusal(dialog.getFilename(), name));
    } else {
      settings.pathToRemoteUserMatFile = folder;
      if (!settings.readLocalUserMatFile) {
        // The list then holds the local file's materials, not the remote
        // ones an edit would write over the local file.
        if (chosen == RemoteUserMatFolder::LOCAL_FILE) showUserMatFileWarning(true);
        getApp()->beginWaitCursor();
        removeUserMatsFromArray();
        readUserMatFile(true);
        getApp()->endWaitCursor();
      }
    }
  }
  if (RemoteUserMatFolder::sameFolder(settings.pathToRemoteUserMatFile, dataDirectory)) {
    settings.readLocalUserMatFile = true;
    if (useLocalUserMatFileCheck) useLocalUserMatFileCheck->setCheck(true);
  }
  focusQuickSearch();
  return 1;
}

long Voru::onCmdBackupLocalUserMatMenu(FXObject*, FXSelector, void*) {
  resetUserMatSelectionType();
  settings.autoBackupUserMatFile = backupLocalUserMatFileCheck->getCheck();
  focusQuickSearch();
  return 1;
}
