#include "datasheet/DataSheetNames.h"

#include "catalog/UserOptionsEnums.h"

namespace {

bool isDigit(char c) { return c >= '0' && c <= '9'; }

// 32-bit FNV-1a of the bytes of a text.
unsigned fnv1a(const FXString& text) {
  unsigned h = 2166136261u;
  for (int i = 0; i < text.length(); ++i) {
    h ^= (unsigned char)text[i];
    h *= 16777619u;
  }
  return h;
}

}  // namespace

FXString DataSheetNames::getPhaseOrientLabel(int phase, int orientation, bool hasOrientations) {
  FXString s;
  if (hasOrientations)
    s.format("_%d_%d", phase, orientation);
  else
    s.format("_%d", phase);
  return s;
}

FXString DataSheetNames::formatSuffix(int outputFormat) {
  switch (outputFormat) {
    case UserOptionsEnums::EXCEL_FORMAT: return "_excel";
    case UserOptionsEnums::C_CPP_FORMAT: return "_cpp";
    case UserOptionsEnums::FORTRAN_FORMAT: return "_fortran";
    case UserOptionsEnums::C_SHARP_FORMAT: return "_cs";
    case UserOptionsEnums::PYTHON_FORMAT: return "_python";
    case UserOptionsEnums::DATA_FORMAT: return "_data";
    case UserOptionsEnums::ABAQUS_FORMAT: return "_abaqus";
    case UserOptionsEnums::ZADAR_FORMAT: return "_zadar";
    default: return FXString();
  }
}

FXString DataSheetNames::getSubFunctionName(const FXString& name, const FXString& prefix,
                                            int matNameOrPropertyFirst, bool fullName,
                                            const FXString& phaseOrientLabel,
                                            const FXString& suffix) {
  const FXString s = matNameOrPropertyFirst == 0 ? name + "_" + prefix : prefix + name;
  if (fullName) return toIdentifier(s + phaseOrientLabel + suffix);
  // Whether the identifier starts with a digit shows only once the other
  // characters are gone: "(26 to 31) vol %" begins with "26".  The "a" is
  // kept apart by a "_": Fortran reads a355_0 (alloy 355.0) as A355_0
  // (alloy A355.0).
  FXString id = toIdentifier(s);
  if (id.empty()) return "a";
  if (isDigit(id[0])) id.prepend("a_");
  return id;
}

FXString DataSheetNames::routineName(const FXString& name, const FXString& prefix,
                                     int matNameOrPropertyFirst, const FXString& phaseOrientLabel) {
  const FXString full =
      getSubFunctionName(name, prefix, matNameOrPropertyFirst, false, "", "") + phaseOrientLabel;
  if (full.length() <= MAX_ROUTINE_NAME_LENGTH) return full;
  // Cut the name part, and keep what was cut as a checksum: two long names
  // that begin alike stay apart, and one name is always cut the same way.
  FXString checksum;
  checksum.format("_%08x", fnv1a(full));
  FXString kept = full.left(MAX_ROUTINE_NAME_LENGTH - checksum.length() - phaseOrientLabel.length());
  while (!kept.empty() && kept[kept.length() - 1] == '_') kept.trunc(kept.length() - 1);
  return kept + checksum + phaseOrientLabel;
}

FXString DataSheetNames::toIdentifier(const FXString& text) {
  FXString out;
  bool blank = false;
  for (int i = 0; i < text.length(); ++i) {
    const char c = text[i];
    const bool keep = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9');
    if (!keep) {
      blank = true;
      continue;
    }
    if (blank && !out.empty()) out += '_';
    blank = false;
    out += c;
  }
  return out;
}
