// The check a save of the user-material file makes against what this
// program last read or wrote, the merge with another program's changes
// (UserMatRecordMerge), and the save itself under the folder lock.
#include "app/UserMatFileSync.h"

#include <string>
#include <vector>

#include "app/VoruConstants.h"
#include "app/VoruDataDirectory.h"
#include "base/TextFileReader.h"
#include "usermats/ReadWriteUserMats.h"
#include "usermats/UserMatRecordMerge.h"

namespace {

const char* const MERGED_REPORT =
    "The file (%s) was changed by another VORU or program since this one read it.\n"
    "Its changes are kept and yours are added to them: the User materials list now shows both.";
const char* const CONFLICT_TEXTS[] = {
    "\"%s\" was changed in both: both versions are kept, the other VORU's first, then yours.",
    "\"%s\" was changed in the other VORU: it is kept as it is there.",
    "\"%s\" was deleted or moved in the other VORU: your changed version is kept.",
    "\"%s\" was deleted in the other VORU.",
};

/// Each material's record as the file holds it (the whole text of a file
/// of that one material, which tells records apart as well), its name and
/// the rest of it: a material renamed keeps the rest, one whose data were
/// changed keeps its name.
struct Records {
  std::vector<std::string> texts, names, rest;
};

Records recordsOf(const FXArray<Material>& materials, OutputOptions::Formatting formatting) {
  Records records;
  for (FXint i = 0; i < materials.no(); ++i) {
    FXString text, error;
    if (!UserMatFileSync::recordOf(materials[i], formatting, &text, &error))
      text.format("\n%d unwritable", i);  // matches nothing else, and is written as the writer decides
    const std::string whole(text.text(), (size_t)text.length());
    records.texts.push_back(whole);
    records.names.push_back(ReadWriteUserMats::writtenName(materials[i]).text());
    // The name is the third line: after the version line and the record's separator.
    const size_t second = whole.find('\n', whole.find('\n') + 1);
    const size_t third = second == std::string::npos ? second : whole.find('\n', second + 1);
    records.rest.push_back(third == std::string::npos ? whole : whole.substr(0, second) + whole.substr(third));
  }
  return records;
}

FXString reportOf(const FXString& path, const FXArray<Material>& base,
                  const std::vector<UserMatRecordMerge::Conflict>& conflicts) {
  FXString report;
  report.format(MERGED_REPORT, path.text());
  bool first = true;
  for (const UserMatRecordMerge::Conflict& conflict : conflicts) {
    const FXString name = base[conflict.baseIndex].getFullName();
    // Spacers are all alike and hold nothing: one more or less is no loss to report.
    if (name == Material::BREAK_STRING.str()) continue;
    FXString line;
    line.format(CONFLICT_TEXTS[conflict.kind], name.text());
    report += (first ? "\n\n" : "\n") + line;
    first = false;
  }
  return report;
}

/// The file still holds the bytes a check found (none: still no file).
bool stillAsFound(const FXString& path, const FXString& found) {
  FXString now, reason;
  return TextFileReader::readWhole(path, now, &reason) != TextFileReader::NOT_READ && now == found;
}

}  // namespace

bool UserMatFileSync::recordOf(const Material& material, OutputOptions::Formatting formatting, FXString* text,
                               FXString* error) {
  FXArray<Material> one;
  one.append(material);
  return ReadWriteUserMats::composeUserMats(one, formatting, "version", "", "", text, error);
}

FXString UserMatFileSync::bytesOf(const FXString& path) {
  FXString bytes;
  if (!TextFileReader::readBytes(path, bytes)) return FXString();
  return bytes;
}

void UserMatFileSync::remember(const FXString& path) { rememberBytes(bytesOf(path)); }

bool UserMatFileSync::materialsOf(const FXString& bytes, FXArray<Material>* materials) {
  if (bytes.empty()) return true;
  FXString text;
  TextFileReader::Loss loss;
  bool takenAsIs = false;
  if (!TextFileReader::decode(bytes.text(), bytes.length(), text, &takenAsIs, &loss) || loss.found) return false;
  FXArray<FXString> lines;
  TextFileReader::splitLines(text, '\n', &lines);
  double version = 0;
  FXString problems;
  bool unitsMissing = false;
  return ReadWriteUserMats::readUserMats(ReadWriteUserMats::OLDEST_VERSION_WITH_COUNTS, 0, lines.no(), lines,
                                         "version", &version, &problems, &unitsMissing, *materials);
}

UserMatFileSync::Outcome UserMatFileSync::prepare(const FXString& path, const FXArray<Material>& mine,
                                                  OutputOptions::Formatting formatting,
                                                  FXArray<Material>* toWrite, FXString* report,
                                                  FXString* found) const {
  *toWrite = mine;
  *report = FXString();
  FXString now;
  // A file that is there but does not read is no file removed: what it
  // holds is not known, and nothing may replace it.
  if (TextFileReader::readWhole(path, now, report) == TextFileReader::NOT_READ) return NOT_READ;
  if (found) *found = now;
  // A file removed since holds nothing of anyone's to keep.
  if (!known || now == lastSeen || now.empty()) return UNCHANGED;
  FXArray<Material> theirs, base;
  if (!materialsOf(now, &theirs)) return UNREADABLE;
  if (!materialsOf(lastSeen, &base)) base.clear();
  const Records b = recordsOf(base, formatting), m = recordsOf(mine, formatting), t = recordsOf(theirs, formatting);
  const UserMatRecordMerge::SameMaterial sameMaterial = [&](int k, UserMatRecordMerge::Side side, int index) {
    const Records& other = side == UserMatRecordMerge::MINE ? m : t;
    return b.names[(size_t)k] == other.names[(size_t)index] || b.rest[(size_t)k] == other.rest[(size_t)index];
  };
  std::vector<UserMatRecordMerge::Pick> picks;
  std::vector<UserMatRecordMerge::Conflict> conflicts;
  UserMatRecordMerge::merge(b.texts, m.texts, t.texts, sameMaterial, &picks, &conflicts);
  toWrite->clear();
  for (const UserMatRecordMerge::Pick& pick : picks)
    toWrite->append(pick.side == UserMatRecordMerge::MINE ? mine[pick.index] : theirs[pick.index]);
  *report = reportOf(path, base, conflicts);
  return MERGED;
}

UserMatFileSync::Saved UserMatFileSync::save(const FXString& folder, const FXString& fileName,
                                             const FXArray<Material>& mine, OutputOptions::Formatting formatting,
                                             int lockWaitMs) {
  Saved saved;
  const FolderLock lock(folder, lockWaitMs);
  if (lock.state() == FolderLock::BUSY) {
    saved.outcome = LOCKED;
    return saved;
  }
  // Without locks only the check just before the replace keeps another
  // program's change from being written over.
  if (lock.state() == FolderLock::NO_LOCKS) saved.lockError = lock.errorNumber();
  const FXString path = VoruDataDirectory::fileIn(folder, fileName);
  for (int attempt = 0; attempt < SAVE_ATTEMPTS; ++attempt) {
    FXArray<Material> toWrite;
    FXString found, text;
    saved.outcome = prepare(path, mine, formatting, &toWrite, &saved.report, &found);
    if (saved.outcome != UNCHANGED && saved.outcome != MERGED) return saved;
    FXString error;
    const bool composed = ReadWriteUserMats::composeUserMats(toWrite, formatting, VoruConstants::VERSION_FILE_STRING,
                                                             VoruConstants::VERSION_MAJOR,
                                                             VoruConstants::VERSION_MINOR, &text, &error);
    const AtomicFileWriter::ReadBack asChecked = [&](const FXString&) { return stillAsFound(path, found); };
    if (composed && ReadWriteUserMats::writeComposedUserMats(text, fileName, folder, &error, asChecked)) {
      // What was written, not the file read again: without the lock another
      // program may have replaced it already, and its change is not this one's.
      rememberBytes(text);
      return saved;
    }
    if (composed && error.empty()) continue;  // changed since the check: checked again
    saved.outcome = NOT_WRITTEN;
    saved.report = error;
    return saved;
  }
  saved.outcome = CHANGED_WHILE_SAVING;
  saved.report = FXString();
  return saved;
}
