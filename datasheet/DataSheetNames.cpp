#include "datasheet/DataSheetNames.h"

#include "catalog/UserOptionsEnums.h"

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
  FXString s = matNameOrPropertyFirst == 0 ? name + "_" + prefix : prefix + name;
  if (fullName) {
    s += phaseOrientLabel + suffix;
  } else if (!s.empty() && s[0] >= '0' && s[0] <= '9') {
    s.prepend('a');
  }
  return toIdentifier(s);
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
