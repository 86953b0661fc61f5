#include "app/SettingsFileWriter.h"

#include <sys/stat.h>

#include <cerrno>
#include <cstdarg>
#include <cstdio>

#include "app/SettingsKeyTable.h"
#include "base/AtomicFileWriter.h"

namespace {

using Rule = SettingsKeyTable::Rule;

FXString printed(const char* format, ...) __attribute__((format(printf, 1, 2)));

FXString printed(const char* format, ...) {
  char buffer[512];
  va_list args;
  va_start(args, format);
  const int n = std::vsnprintf(buffer, sizeof(buffer), format, args);
  va_end(args);
  return n < 0 ? FXString() : FXString(buffer, FXMIN(n, (int)sizeof(buffer) - 1));
}

// A value stays on its own line.
FXString oneLine(const FXString& text) {
  FXString line = text;
  return line.substitute('\n', ' ').substitute('\r', ' ');
}

void addLine(FXString& file, const char* key, const FXString& value) {
  file += key;
  file += oneLine(value);
  file += "\n";
}

void addListLines(FXString& file, const SettingsKeyTable::Key& k, const VoruSettings& s) {
  switch (k.rule.kind) {
  case Rule::QUICK_SEARCH_HISTORY:
    for (int slot = 0; slot < VoruConstants::NUM_QUICK_SEARCH_HISTORY; ++slot)
      if (!s.quickSearchHistory[slot].empty())
        addLine(file, k.key, printed("%d ", slot) + s.quickSearchHistory[slot]);
    break;
  case Rule::RECENT_MATERIAL:
    for (int i = 0; i < VoruConstants::NUM_RECENT_MATERIALS; ++i)
      if (!s.recentlyUsedMatsDisplayStr[i].empty() && !s.recentlyUsedMatsSearchStr[i].empty())
        addLine(file, k.key,
                s.recentlyUsedMatsDisplayStr[i] + VoruConstants::SEPARATOR_RECENT_MATERIALS +
                    s.recentlyUsedMatsSearchStr[i]);
    break;
  case Rule::MULTI_PLOT_MATERIAL:
    if (s.saveMultiPlotMats_Chk)
      for (FXint i = 0; i < s.savedMultiPlotMatNames.no(); ++i)
        addLine(file, k.key, s.savedMultiPlotMatNames[i]);
    break;
  default: break;
  }
}

} // namespace

FXString SettingsFileWriter::valueText(SettingsValueRef member, const char* doubleFormat) {
  switch (member.getKind()) {
  case SettingsValueRef::FLAG: return member.getFlag() ? "1" : "0";
  case SettingsValueRef::INTEGER: return printed("%d", (int)member.getWhole());
  case SettingsValueRef::LONG: return printed("%ld", member.getWhole());
  case SettingsValueRef::DOUBLE:
    return printed(doubleFormat ? doubleFormat : "%le", member.getDouble());
  case SettingsValueRef::TEXT:
  case SettingsValueRef::FACE: return member.getText();
  case SettingsValueRef::COLOUR: {
    const FXColor c = member.getColour();
    return printed("%d %d %d", FXREDVAL(c), FXGREENVAL(c), FXBLUEVAL(c));
  }
  default: return FXString();
  }
}

FXString SettingsFileWriter::text(const VoruSettings& constSettings) {
  // The key table hands out writable member handles; nothing is changed.
  VoruSettings& s = const_cast<VoruSettings&>(constSettings);
  FXString file;
  for (int row = 0; row < SettingsKeyTable::count(); ++row) {
    const SettingsKeyTable::Key& k = SettingsKeyTable::key(row);
    if (!k.written) continue;
    if (k.rule.kind == Rule::VERSION)
      addLine(file, k.key, VoruConstants::VERSION_MAJOR + "." + VoruConstants::VERSION_MINOR);
    else if (k.member)
      addLine(file, k.key, valueText(k.member(s), k.format));
    else
      addListLines(file, k, s);
  }
  for (FXint i = 0; i < s.carriedLines.no(); ++i) file += oneLine(s.carriedLines[i]) + "\n";
  return file;
}

bool SettingsFileWriter::write(const FXString& path, const VoruSettings& settings, int* errorNumber) {
  int failure = 0;
  if (!errorNumber) errorNumber = &failure;
  *errorNumber = EINVAL;
  if (path.empty()) return false;
  if (FXStat::exists(path)) {
    if (!FXStat::isFile(path)) {
      *errorNumber = FXStat::isDirectory(path) ? EISDIR : EINVAL;
      return false;
    }
    FILE* existing = std::fopen(path.text(), "rb");
    if (!existing) {
      *errorNumber = errno;
      return false;
    }
    std::fclose(existing);
  }
  // A new file is for its owner only; an existing one keeps the mode the
  // user gave it (and one made read only is not replaced at all).
  const int mode = FXStat::exists(path) ? AtomicFileWriter::KEEP_MODE : (int)(S_IRUSR | S_IWUSR);
  return AtomicFileWriter::writeFile(path, text(settings), mode, errorNumber);
}
