// Writing the user-material file: each record is composed in memory, and
// the file is replaced only once every record composed and every byte was
// written, so a failure never leaves the user with less than before.
#include <cmath>

#include "base/AtomicFileWriter.h"
#include "base/EquationGrammar.h"
#include "catalog/DefinePropNames.h"
#include "catalog/EquationTypeEnums.h"
#include "catalog/FormattedEquation.h"
#include "notes/ConstantsForNumberDecimals.h"
#include "usermats/ReadWriteUserMats.h"
#include "usermats/UserMatStoredText.h"

typedef EquationTypeEnums E;

namespace {

const char* const OPEN_FAILED =
    "Write error\tUnknown User Mat write error.\nSome of yor data may not have been saved.\n"
    "You should revert to a back-up copy.";
const char* const OPEN_FAILED_PERMISSIONS =
    "Make sure your have write permissions to the directory \"%s\"\nand that the \"%s\" file is "
    "not read only.";
const char* const COMPOSE_FAILED =
    "User mat write error\tUnknown User Mat write error.\nSome of your data may not have been "
    "saved.\nYou should revert to a back-up copy.";
const char* const TEXT_TOO_LONG =
    "User mat write error\tA text of the material \"%s\" is longer than the %d bytes a line of "
    "the user-material file holds.\nShorten it and save again: the file is not changed.";
// A write that failed left the file as it was (it is replaced only once
// every byte is on the disk): only a matter of permissions asks the user to
// check them; anything else (a full disk) is said as the system said it, and
// with no advice to revert to an older back-up, which would lose the work
// the file still holds.
FXString writeFailedText(const FXString& path, const FXString& directory, const FXString& fileName,
                         int errorNumber) {
  FXString permissions;
  permissions.format(OPEN_FAILED_PERMISSIONS, directory.text(), fileName.text());
  const FXString text = AtomicFileWriter::failureText(errorNumber, OPEN_FAILED + permissions, "user-material file", path);
  return AtomicFileWriter::isPermissionError(errorNumber) ? text : "Write error\t" + text;
}

// How much of the material's name the message shows.
const FXint NAME_SHOWN = 60;

FXint longestLine(const FXString& text) {
  FXint longest = 0, start = 0;
  for (FXint i = 0; i <= text.length(); ++i)
    if (i == text.length() || text[i] == '\n') {
      if (i - start > longest) longest = i - start;
      start = i + 1;
    }
  return longest;
}

/// Points and single values keep 12 significant digits.
constexpr int VALUE_DECIMALS = 11;

FXString quoted(const FXString& text) {
  return "\"" + ReadWriteUserMats::fileSafeText(text) + "\"\n";
}

FXString number(const char* format, double value) {
  FXString s;
  s.format(format, value);
  return s;
}

FXString integer(int value) {
  FXString s;
  s.format("%d\n", value);
  return s;
}

FXString valueText(double value) {
  FXString s;
  s.format("%.*le", VALUE_DECIMALS, value);
  return s;
}

/// Composes one data set (a phase or an orientation); false when its data
/// cannot be written faithfully.
class DataSetComposer {
public:
  DataSetComposer(int propertyId, OutputOptions::Formatting formatting)
      : propertyId(propertyId), formatting(formatting) {}

  template <class Level>
  bool compose(const Level& level, int phase, int orientation, const FXString& phaseName,
               const FXString& orientationName, FXString& out) {
    const BlockOfData* data = level.getDataSet();
    if (!data) return false;
    const int type = level.getEquationType();
    if (!EquationGrammar::isFitType(type)) return false;
    const bool single = level.isSinglePointData();
    const int n = single ? 1 : level.getNumEquation();
    if (n < 1) return false;
    FXString header;
    header.format("%d %d \"%s\"  \"%s\"\n", phase, orientation,
                  UserMatStoredText::label(phaseName, formatting).text(),
                  UserMatStoredText::label(orientationName, formatting).text());
    out += header;
    out += quoted(UserMatStoredText::reference(data->getReference()));
    out += quoted(UserMatStoredText::label(data->getNote(), formatting));
    if (DefinePropNames::userMatHasMetaData(propertyId))
      out += number("%.6le\n", level.getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz());
    else
      out += "0\n";
    out += integer(type);
    out += single ? "1\n" : "0\n";
    out += number("%le\n", level.getRefTemperatureK());
    out += quoted(level.getUserMatUnitsStr());
    out += integer(n);
    if (single) return singleValue(level.getEquation(0), out);
    if (type == E::X_Y_PAIR_USER_DATA) return points(level, n, out);
    for (int k = 0; k < n; ++k) {
      out += number("%le, ", level.getTemperature(k)) + number("%le\n", level.getTemperature(k + 1));
      double c[7] = {0, 0, 0, 0, 0, 0, 0};
      if (!coefficients(level.getEquation(k), type, c)) return false;
      for (int i = 6; i >= 0; --i) {
        FXString s;
        s.format("%.*le", ConstantsForNumberDecimals::EQN_DECIMALS, c[i]);
        out += s + (i > 0 ? ", " : "\n");
      }
    }
    return true;
  }

private:
  static bool finite(double v) { return std::isfinite(v); }

  bool singleValue(const FXString& equation, FXString& out) {
    bool ok = false;
    const double value = FoxCompat::toDouble(FXString(equation).trim(), &ok);
    if (!ok || !finite(value)) return false;
    out += valueText(value) + "\n";
    return true;
  }

  /// Segment texts start with their first point; the last one with its end
  /// point, then its first point.
  template <class Level>
  bool points(const Level& level, int n, FXString& out) {
    double endX = 0, endY = 0;
    for (int k = 0; k < n; ++k) {
      double c[7] = {0, 0, 0, 0, 0, 0, 0};
      equation.setUserMatEquationString(level.getEquation(k), E::X_Y_PAIR_USER_DATA);
      if (!equation.getUserMatEquationCoefficients(c, false)) return false;
      const bool last = k == n - 1;
      if (equation.getNumTerms() < (last ? 6 : 4)) return false;
      if (!point(c[3], c[2], out)) return false;
      endX = c[5];
      endY = c[4];
    }
    return point(endX, endY, out);
  }

  static bool point(double x, double y, FXString& out) {
    if (!finite(x) || !finite(y)) return false;
    out += valueText(x) + ", " + valueText(y) + "\n";
    return true;
  }

  bool coefficients(FXString text, int type, double c[7]) {
    text.trim();
    if (type == E::HEAT_CAPACITY) {
      double numbers[5] = {0, 0, 0, 0, 0};
      const char* s = text.text();
      int read = 0;
      for (; read < 5; ++read) {
        const char* end = s;
        numbers[read] = FoxCompat::scanDouble(s, &end);
        if (end == s) break;
        s = end;
      }
      if (read == 0) return false;
      for (int i = 0; i < 5; ++i) c[6 - i] = numbers[i];
    } else {
      if (!text.empty() && text[text.length() - 1] == 'x') text = ReadWriteUserMats::appendZero(text);
      equation.setUserMatEquationString(text, type);
      if (!equation.getUserMatEquationCoefficients(c, false)) return false;
    }
    for (int i = 0; i < 7; ++i)
      if (!finite(c[i])) return false;
    return true;
  }

  int propertyId;
  OutputOptions::Formatting formatting;
  FormattedEquation equation;
};

/// The data sets of a property in file order: phases ascending, within a
/// phase its available orientations, or its phase-level set when it has none.
bool composeProperty(const Property& property, int propertyId, OutputOptions::Formatting formatting,
                     FXString& out) {
  FXString sets;
  int count = 0;
  DataSetComposer composer(propertyId, formatting);
  for (int q = 0; q < Property::MAX_PHASES; ++q) {
    const Phase* phase = property.getPhase(q);
    if (!phase || !phase->getAvailability()) continue;
    int orientations = 0;
    for (int o = 0; o < Phase::MAX_ORIENTATIONS; ++o) {
      const Orientation* orientation = phase->getOrientation(o);
      if (!orientation || !orientation->getAvailability()) continue;
      ++orientations;
      if (!composer.compose(*orientation, q, o, phase->getName(), orientation->getName(), sets))
        return false;
    }
    if (orientations == 0 && !composer.compose(*phase, q, -1, phase->getName(), "", sets))
      return false;
    count += orientations > 0 ? orientations : 1;
  }
  const FXString id = DefinePropNames::propName(DefinePropNames::USER_MATS_ID, propertyId);
  out += quoted(ReadWriteUserMats::USER_MAT_PROPERTY_SEPERATOR) + quoted(id);
  out += integer(count) + sets;
  return true;
}

bool composeRecord(const Material& material, OutputOptions::Formatting formatting, FXString& out) {
  out += quoted(ReadWriteUserMats::USER_MAT_DATA_SEPERATOR);
  out += quoted(ReadWriteUserMats::writtenName(material));
  const int fields = material.getNumberOfUserFields();
  out += integer(fields);
  for (int i = 0; i < fields; ++i) out += quoted(UserMatStoredText::field(material.getUserField(i)));
  out += quoted("not used");
  FXString ids;
  FXString blocks;
  for (int p = 0; p < Material::NUM_PROPERTIES; ++p) {
    if (!material.getAvailableProperty(p)) continue;
    if (!ids.empty()) ids += " ";
    ids += DefinePropNames::propName(DefinePropNames::USER_MATS_ID, p);
    if (!composeProperty(*material.getProperty(p), p, formatting, blocks)) return false;
  }
  out += quoted(ids) + blocks;
  return true;
}

}  // namespace

FXString ReadWriteUserMats::appendZero(FXString equation) { return equation + " + 0.000000E+00"; }

FXString ReadWriteUserMats::fileSafeText(FXString text) {
  text.substitute('\r', ' ');
  text.substitute('\n', ' ');
  text.substitute('"', '\'');
  return text;
}

FXString ReadWriteUserMats::writtenName(const Material& material) {
  return UserMatStoredText::name(material.getFullName());
}

bool ReadWriteUserMats::composeUserMats(const FXArray<Material>& materials,
                                        OutputOptions::Formatting formatting,
                                        const FXString& versionWord, const FXString& majorVersion,
                                        const FXString& minorVersion, FXString* fileText,
                                        FXString* errorText) {
  FXString text = versionWord + " " + majorVersion + " " + minorVersion + "\n";
  for (FXint i = 0; i < materials.no(); ++i) {
    FXString record;
    bool composed = false;
    try {
      composed = composeRecord(materials[i], formatting, record);
    } catch (...) {
      composed = false;
    }
    if (!composed) {
      if (errorText) *errorText = COMPOSE_FAILED;
      return false;
    }
    if (longestLine(record) > MAX_LINE_BYTES) {
      if (errorText)
        errorText->format(TEXT_TOO_LONG, FoxCompat::validUtf8(writtenName(materials[i]).left(NAME_SHOWN)).text(),
                          MAX_LINE_BYTES);
      return false;
    }
    text += record;
  }
  text += quoted(USER_MAT_EOF);
  if (fileText) fileText->adopt(text);
  return true;
}

int ReadWriteUserMats::writeUserMats(FXString fileName, const FXArray<Material>& materials,
                                     OutputOptions::Formatting formatting, FXString directory,
                                     FXString versionWord, FXString majorVersion,
                                     FXString minorVersion, FXString* errorText) {
  FXString text;
  if (!composeUserMats(materials, formatting, versionWord, majorVersion, minorVersion, &text,
                       errorText))
    return 0;
  // The data folder is kept with its closing separator: no "//" in what a message shows.
  const bool closed = !directory.empty() && directory[directory.length() - 1] == '/';
  const FXString path = directory + (closed ? "" : "/") + fileName;
  int errorNumber = 0;
  if (!AtomicFileWriter::writeFile(path, text, AtomicFileWriter::KEEP_MODE, &errorNumber)) {
    if (errorText) *errorText = writeFailedText(path, directory, fileName, errorNumber);
    return 0;
  }
  return 1;
}
