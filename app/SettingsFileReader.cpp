#include "app/SettingsFileReader.h"

#include <cerrno>
#include <cmath>
#include <cstdlib>

#include "app/SettingsKeyTable.h"
#include "model/CompoStr.h"
#include "base/TextFileReader.h"
#include "base/Utilities_zrk1.h"

namespace {

using Rule = SettingsKeyTable::Rule;

// Files before this version kept salts and salt mixtures under one flag.
const double SALT_MIXTURES_SPLIT_VERSION = 9.695;
// Files of this version times 100 and older wrote "(wt%)" without a blank.
const int COMPACT_PERCENT_LAST_VERSION = 967;
const int SALTS = 4;
const int SALT_MIXTURES = 5;

// No line the program writes is longer: a path is at most 4096 bytes.
const FXint MAX_LINE_LENGTH = 8192;
// More unknown lines than any newer version writes are damage too.
const FXint MAX_CARRIED_LINES = 1000;

// A character a user can read: no control character, no byte that is not
// UTF-8.  n bytes are left at s; 0 when the character there is none.
int printableCharLength(const char* s, int n) {
  const unsigned char c = (unsigned char)s[0];
  if (c == '\t' || (c >= 0x20 && c < 0x7F)) return 1;
  if (c < 0x80) return 0;
  // C2 80 to C2 9F are the C1 control characters.
  if (c == 0xC2 && n > 1 && (unsigned char)s[1] < 0xA0) return 0;
  return FoxCompat::utf8CharLength(s, n);
}

bool isPrintable(const FXString& text) {
  for (FXint i = 0; i < text.length();) {
    const int k = printableCharLength(text.text() + i, text.length() - i);
    if (k == 0) return false;
    i += k;
  }
  return true;
}

// Control bytes (NULs among them) in a value are damage; other bytes may
// be a path in an 8-bit encoding and are kept.
bool hasControlBytes(const FXString& text) {
  for (FXint i = 0; i < text.length(); ++i) {
    const unsigned char c = (unsigned char)text[i];
    if ((c < 0x20 && c != '\t') || c == 0x7F) return true;
  }
  return false;
}

// An unknown line is kept for a newer version or for the user only when it
// looks like one of ours: "<key>value", printable and of sensible length.
// Anything else is damage, dropped so that the next write heals the file.
bool isCarriedLine(const FXString& line) {
  if (line.length() < 3 || line.length() > MAX_LINE_LENGTH || line[0] != '<') return false;
  const FXint close = line.find('>');
  if (close < 2) return false;
  for (FXint i = 1; i < close; ++i)
    if (line[i] == '<' || line[i] == ' ' || line[i] == '\t') return false;
  return isPrintable(line);
}

// Three numbers 0 to 255 for red, green and blue.
bool parseColour(const FXString& value, FXColor* colour) {
  const char* s = value.text();
  long channel[3];
  for (long& c : channel) {
    char* end = nullptr;
    errno = 0;
    c = std::strtol(s, &end, 10);
    if (end == s || errno == ERANGE || c < 0 || c > 255) return false;
    s = end;
  }
  *colour = FXRGB(channel[0], channel[1], channel[2]);
  return true;
}

FXColor fallbackColour(const Rule& rule, const VoruSettings& settings) {
  return rule.kind == Rule::WINDOW_COLOUR ? settings.defaultWindowBackgroundColor
                                          : FoxCompat::fromARGB(rule.fallbackColour);
}

// The key's rule on a whole number; false when the member keeps its value.
bool applyWholeRule(const Rule& rule, long* value) {
  const long v = *value;
  switch (rule.kind) {
  case Rule::RANGE:
    if (v < rule.lo || v > rule.hi) *value = rule.replacement;
    return true;
  case Rule::BELOW:
    if (v < rule.lo) *value = rule.replacement;
    return true;
  case Rule::SIZE_OR_UNSET:
    if (v == -1) return true;
    // fall through
  case Rule::SIZE:
    if (v < rule.lo || v > SettingsKeyTable::MAX_WINDOW_EXTENT) *value = rule.replacement;
    return true;
  case Rule::KEEP_IN_RANGE: return v >= rule.lo && v <= rule.hi;
  case Rule::XML_DB_FORMAT:
    // The Workbench 10/11 format is read as Workbench 12 and later.
    if (v == 1 || v > 6) *value = 3;
    return true;
  default: return true;
  }
}

void assignMember(const Rule& rule, SettingsValueRef member, const FXString& value,
                  VoruSettings& settings) {
  switch (member.getKind()) {
  case SettingsValueRef::FLAG:
    member.setFlag(Utilities_zrk1::intToBool(FoxCompat::toInt(value)));
    break;
  case SettingsValueRef::INTEGER:
  case SettingsValueRef::LONG: {
    long v = FoxCompat::toLong(value);
    if (applyWholeRule(rule, &v)) member.setWhole(v);
    if (rule.kind == Rule::MATERIAL_INDEX) settings.materialIndexChosen = true;
    break;
  }
  case SettingsValueRef::DOUBLE: {
    double v = FoxCompat::toDouble(value);
    // A sampling step must move forward.
    if (rule.kind == Rule::INCREMENT && !(std::isfinite(v) && v > 0)) v = rule.fallback;
    // A value of a dialog's number field is checked as the field checks it.
    if (rule.kind == Rule::NUMBER_RANGE &&
        TypedNumber::read(value, *rule.range, &v) != TypedNumber::ACCEPTED)
      v = rule.fallback;
    member.setDouble(v);
    break;
  }
  case SettingsValueRef::TEXT:
  case SettingsValueRef::FACE:
    // A damaged value leaves the setting as it was.
    if (hasControlBytes(value)) break;
    if (rule.kind == Rule::EXISTING_DIRECTORY && !FXStat::isDirectory(value))
      member.setText(settings.dataDirectory);
    else
      member.setText(value);
    break;
  case SettingsValueRef::COLOUR: {
    FXColor colour;
    member.setColour(parseColour(value, &colour) ? colour : fallbackColour(rule, settings));
    break;
  }
  default: break;
  }
}

void readRecentMaterial(const FXString& value, VoruSettings& s) {
  if (s.recentlyUsedLinesRead >= VoruConstants::NUM_RECENT_MATERIALS) return;
  FXString text = value;
  text.trim();
  const FXString separator = VoruConstants::SEPARATOR_RECENT_MATERIALS;
  const FXint at = text.find(separator);
  const int version = SettingsFileReader::versionTimes100(s.iniFileVersion);
  const int n = s.recentlyUsedLinesRead++;
  s.recentlyUsedMatsDisplayStr[n] =
      SettingsFileReader::updateSavedNames(version, at < 0 ? text : text.left(at));
  s.recentlyUsedMatsSearchStr[n] = SettingsFileReader::updateSavedNames(
      version, at < 0 ? FXString() : text.mid(at + separator.length(), text.length()));
}

void readRecentForm(const FXString& value, FXString* forms, int* counter, double version) {
  if (*counter >= VoruConstants::NUM_RECENT_MATERIALS) return;
  FXString text = value;
  text.trim();
  forms[(*counter)++] =
      SettingsFileReader::updateSavedNames(SettingsFileReader::versionTimes100(version), text);
}

void readQuickSearchHistory(const FXString& value, VoruSettings& s) {
  const FXint blank = value.find(' ');
  const int slot = FoxCompat::toInt(blank < 0 ? value : value.left(blank));
  if (slot < 0 || slot >= VoruConstants::NUM_QUICK_SEARCH_HISTORY) return;
  FXString text = blank < 0 ? FXString() : value.mid(blank + 1, value.length());
  s.quickSearchHistory[slot] = text.trim();
}

} // namespace

int SettingsFileReader::versionTimes100(double version) {
  if (!(version > 0)) return version < 0 && version > -1e7 ? (int)(version * 100.0) : 0;
  return version < 1e7 ? (int)(version * 100.0) : 1000000000;
}

FXString SettingsFileReader::updateSavedNames(int version100, const FXString& name) {
  if (version100 > COMPACT_PERCENT_LAST_VERSION) return name;
  FXString updated = name;
  updated.substitute("(wt%)", CompoStr::WT_PERCENT_STR);
  updated.substitute("(at%)", CompoStr::AT_PERCENT_STR);
  updated.substitute("(mol%)", CompoStr::MOL_PERCENT_STR);
  return updated;
}

void SettingsFileReader::splitLine(const FXString& line, FXString* key, FXString* value) {
  const FXint close = line.find('>');
  if (close < 0) {
    *key = line + ">";
    *value = "";
  } else {
    *key = line.left(close + 1);
    *value = line.mid(close + 1, line.length());
  }
}

bool SettingsFileReader::assignVariablesFromIni(const FXString& rawKey, const FXString& value,
                                                VoruSettings& s) {
  FXString key = rawKey;
  key.substitute("<_", "<");
  if (s.iniFileVersion < SALT_MIXTURES_SPLIT_VERSION && key.find("excludesaltsInSearches") >= 0) {
    s.excludeFromSearch[SALTS] = true;
    s.excludeFromSearch[SALT_MIXTURES] = true;
  }
  const int row = SettingsKeyTable::find(key);
  if (row < 0) return false;
  const SettingsKeyTable::Key& k = SettingsKeyTable::key(row);
  switch (k.rule.kind) {
  case Rule::VERSION: s.iniFileVersion = FoxCompat::toDouble(value); break;
  case Rule::QUICK_SEARCH_HISTORY: readQuickSearchHistory(value, s); break;
  case Rule::RECENT_MATERIAL: readRecentMaterial(value, s); break;
  case Rule::RECENT_DISPLAY:
    readRecentForm(value, s.recentlyUsedMatsDisplayStr, &s.recentlyUsedDisplayLinesRead,
                   s.iniFileVersion);
    break;
  case Rule::RECENT_SEARCH:
    readRecentForm(value, s.recentlyUsedMatsSearchStr, &s.recentlyUsedSearchLinesRead,
                   s.iniFileVersion);
    break;
  case Rule::MULTI_PLOT_MATERIAL: {
    FXString name = value;
    name.trim();
    s.savedMultiPlotMatNames.append(updateSavedNames(versionTimes100(s.iniFileVersion), name));
    break;
  }
  case Rule::LAYOUT_KEY:
  case Rule::IGNORED: break;
  default:
    if (k.member) assignMember(k.rule, k.member(s), value, s);
    break;
  }
  return true;
}

bool SettingsFileReader::read(const FXString& path, VoruSettings& settings, Mode mode,
                              Status* status, FXString* reason) {
  settings.resetReadState();
  Status found = READ;
  FXArray<FXString> lines;
  FXString bytes, text;
  switch (TextFileReader::readWhole(path, bytes, reason)) {
    case TextFileReader::NO_FILE: found = MISSING; break;
    case TextFileReader::NOT_READ: found = UNREADABLE; break;
    default:
      if (TextFileReader::decode(bytes.text(), bytes.length(), text, nullptr))
        TextFileReader::splitLines(text, '\n', &lines);
      if (lines.no() == 0) found = EMPTY;
  }
  const bool applied = found == READ && readLines(lines, settings, mode);
  if (found == READ && !applied) found = FOREIGN;
  if (status) *status = found;
  return applied;
}

bool SettingsFileReader::readAtStartUp(const FXString& path, VoruSettings& settings,
                                       const FXFontDesc& defaultFont, long now, Status* status,
                                       FXString* reason) {
  settings.assignProgramDefaults(settings.dataDirectory, defaultFont);
  const bool read = SettingsFileReader::read(path, settings, FULL, status, reason);
  if (!read) {
    settings.assignProgramDefaults(settings.dataDirectory, defaultFont);
    settings.lastTimeUpdatesChecked_secondsSince1970 = now;
  }
  settings.checkEnumBounds();
  return read;
}

bool SettingsFileReader::readLines(const FXArray<FXString>& lines, VoruSettings& settings,
                                   Mode mode) {
  settings.resetReadState();
  const bool ours = lines.no() > 0 && lines[0].find('<') >= 0;
  FXint layoutKeys = 0;
  for (FXint i = 0; i < lines.no(); ++i) {
    if (lines[i].length() > MAX_LINE_LENGTH) continue;
    FXString key, value;
    splitLine(lines[i], &key, &value);
    // A foreign file is not applied, but what no key knows of it is kept.
    const bool known = ours ? assignVariablesFromIni(key, value, settings)
                            : SettingsKeyTable::find(FXString(key).substitute("<_", "<")) >= 0;
    if (!known && isCarriedLine(lines[i]) && settings.carriedLines.no() < MAX_CARRIED_LINES)
      settings.carriedLines.append(lines[i]);
    if (!ours) continue;
    if (mode == LAYOUT_KEYS &&
        (key == VoruConstants::MAT_LISTS_SAME_WIDTH_KEY.text() ||
         key == VoruConstants::ALTERNATE_PERIODIC_TABLE_LAYOUT_KEY.text()) &&
        ++layoutKeys == 2)
      return true;
    if (mode == UNTIL_EMAIL && key == VoruConstants::EMAIL_KEY.text()) return true;
  }
  if (ours && mode == FULL) finishFullRead(settings);
  return ours;
}

void SettingsFileReader::finishFullRead(VoruSettings& s) {
  if (!FXStat::isDirectory(s.outputOptions.directoryForUserDataFilesStr))
    s.outputOptions.directoryForUserDataFilesStr = s.dataDirectory;
  s.solidWorksMatNameMenu_Chk = s.useSolidWorksZadarMatNameFromVORU;
}
