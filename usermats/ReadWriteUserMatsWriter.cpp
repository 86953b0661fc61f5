// Writing the user-material file: each record is composed in memory, and
// the file is replaced only once every record composed and every byte was
// written, so a failure never leaves the user with less than before.
#include <cmath>

#include "base/AtomicFileWriter.h"
#include "base/EquationGrammar.h"
#include "catalog/DefinePropNames.h"
#include "catalog/EquationTypeEnums.h"
#include "catalog/FormattedEquation.h"
#include "model/DataSetOrder.h"
#include "notes/ConstantsForNumberDecimals.h"
#include "usermats/ReadWriteUserMats.h"
#include "usermats/UserMatSegmentPowers.h"
#include "usermats/UserMatStoredText.h"

typedef EquationTypeEnums E;

namespace {

const char* const OPEN_FAILED =
    "Write error\tUnknown User Mat write error.\nSome of yor data may not have been saved.\n"
    "You should revert to a back-up copy.";
const char* const OPEN_FAILED_PERMISSIONS =
    "Make sure your have write permissions to the directory \"%s\"\nand that the \"%s\" file is "
    "not read only.";
// A record that cannot be written stops the whole file, which stays as it
// was; the message names the material, the data set and what is wrong with it.
const char* const COMPOSE_FAILED =
    "User mat write error\tThe material \"%s\" cannot be written: its %s data set (phase %d "
    "\"%s\"%s) %s.\nThe file is not changed. Edit the material, mend or delete that data set and "
    "save again.";
const char* const COMPOSE_FAILED_ORIENTATION = ", orientation %d \"%s\"";
const char* const COMPOSE_FAILED_RECORD =
    "User mat write error\tThe material \"%s\" cannot be written: its record could not be put "
    "together (the program ran out of memory).\nThe file is not changed.";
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

const char* const UNREADABLE_EQUATION = "has an equation that cannot be read as numbers";
const char* const POWER_TOO_HIGH = "has an equation in a power of x above 6, which the file cannot hold";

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

/// Composes one data set (a phase or an orientation); false, with the
/// reason, when its data cannot be written faithfully.
class DataSetComposer {
public:
  DataSetComposer(int propertyId, OutputOptions::Formatting formatting)
      : propertyId(propertyId), formatting(formatting) {}

  /// Why the last data set could not be composed.
  const char* reason = "";

  template <class Level>
  bool compose(const Level& level, int phase, int orientation, const FXString& phaseName,
               const FXString& orientationName, FXString& out) {
    const BlockOfData* data = level.getDataSet();
    if (!data) return fail("holds no data");
    const int type = level.getEquationType();
    if (!EquationGrammar::isFitType(type)) return fail("has an equation type the file cannot hold");
    const bool single = level.isSinglePointData();
    const int n = single ? 1 : level.getNumEquation();
    if (n < 1) return fail("holds no equation");
    FXString header;
    header.format("%d %d \"%s\"  \"%s\"\n", phase, orientation,
                  UserMatStoredText::label(phaseName, formatting).text(),
                  UserMatStoredText::label(orientationName, formatting).text());
    out += header;
    out += quoted(UserMatStoredText::reference(data->getReference()));
    out += quoted(UserMatStoredText::note(data->getNote()));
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
  bool fail(const char* why) {
    reason = why;
    return false;
  }

  static bool finite(double v) { return std::isfinite(v); }

  bool singleValue(const FXString& equation, FXString& out) {
    bool ok = false;
    const double value = FoxCompat::toDouble(FXString(equation).trim(), &ok);
    if (!ok || !finite(value)) return fail("holds a value that is not a finite number");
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
      const bool last = k == n - 1;
      if (!equation.getUserMatEquationCoefficients(c, false) || equation.getNumTerms() < (last ? 6 : 4))
        return fail("has an x-y pair that cannot be read");
      if (!point(c[3], c[2], out)) return fail("has an x-y pair that is not a finite number");
      endX = c[5];
      endY = c[4];
    }
    return point(endX, endY, out) || fail("has an x-y pair that is not a finite number");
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
      if (read == 0) return fail(UNREADABLE_EQUATION);
      for (int i = 0; i < 5; ++i) c[6 - i] = numbers[i];
    } else {
      if (UserMatSegmentPowers::tooHigh(text)) return fail(POWER_TOO_HIGH);
      if (!text.empty() && text[text.length() - 1] == 'x') text = ReadWriteUserMats::appendZero(text);
      equation.setUserMatEquationString(text, type);
      if (!equation.getUserMatEquationCoefficients(c, false)) return fail(UNREADABLE_EQUATION);
    }
    for (int i = 0; i < 7; ++i)
      if (!finite(c[i])) return fail("has an equation coefficient that is not a finite number");
    return true;
  }

  int propertyId;
  OutputOptions::Formatting formatting;
  FormattedEquation equation;
};

/// Where a record could not be composed, and why.
struct ComposeFailure {
  int property = -1, phase = -1, orientation = -1;
  FXString phaseName, orientationName;
  const char* reason = "";
};

/// The data sets of a property in file order, those the record holds
/// (DataSetOrder): phases ascending, within a phase its available
/// orientations, or its own data set when it holds no orientation.
bool composeProperty(const Material& material, int propertyId, OutputOptions::Formatting formatting,
                     FXString& out, ComposeFailure* failure) {
  FXString sets;
  int count = 0;
  DataSetComposer composer(propertyId, formatting);
  const bool composed = DataSetOrder::walkSets(material, propertyId, [&](const DataSetOrder::Level& level) {
    const FXString phaseName = level.phaseNode->getName();
    const FXString orientationName = level.orientationNode ? level.orientationNode->getName() : FXString();
    const bool ok = level.orientationNode
                        ? composer.compose(*level.orientationNode, level.phase, level.orientation, phaseName,
                                           orientationName, sets)
                        : composer.compose(*level.phaseNode, level.phase, -1, phaseName, orientationName, sets);
    if (!ok) *failure = {propertyId, level.phase, level.orientation, phaseName, orientationName, composer.reason};
    ++count;
    return ok;
  });
  if (!composed) return false;
  const FXString id = DefinePropNames::propName(DefinePropNames::USER_MATS_ID, propertyId);
  out += quoted(ReadWriteUserMats::USER_MAT_PROPERTY_SEPERATOR) + quoted(id);
  out += integer(count) + sets;
  return true;
}

/// A property is written when the record holds a data set of it.
bool composeRecord(const Material& material, OutputOptions::Formatting formatting, FXString& out,
                   ComposeFailure* failure) {
  out += quoted(ReadWriteUserMats::USER_MAT_DATA_SEPERATOR);
  out += quoted(ReadWriteUserMats::writtenName(material));
  const int fields = material.getNumberOfUserFields();
  out += integer(fields);
  for (int i = 0; i < fields; ++i) out += quoted(UserMatStoredText::field(material.getUserField(i)));
  out += quoted("not used");
  FXString ids;
  FXString blocks;
  for (int p = 0; p < Material::NUM_PROPERTIES; ++p) {
    if (!DataSetOrder::holdsData(material, p)) continue;
    if (!ids.empty()) ids += " ";
    ids += DefinePropNames::propName(DefinePropNames::USER_MATS_ID, p);
    if (!composeProperty(material, p, formatting, blocks, failure)) return false;
  }
  out += quoted(ids) + blocks;
  return true;
}

FXString shownName(const Material& material) {
  return FoxCompat::validUtf8(ReadWriteUserMats::writtenName(material).left(NAME_SHOWN));
}

// The phase and orientation are named as the user reads them: rendered as
// the file stores them, not in the markup they are typed in ("$$-30C$$").
FXString composeFailedText(const Material& material, const ComposeFailure& f, OutputOptions::Formatting formatting) {
  FXString orientation, text;
  if (f.property < 0) return text.format(COMPOSE_FAILED_RECORD, shownName(material).text());
  if (f.orientation >= 0)
    orientation.format(COMPOSE_FAILED_ORIENTATION, f.orientation,
                       UserMatStoredText::label(f.orientationName, formatting).text());
  const FXString property = DefinePropNames::propName(DefinePropNames::MEDIUM_NAME, f.property);
  return text.format(COMPOSE_FAILED, shownName(material).text(), property.text(), f.phase,
                     UserMatStoredText::label(f.phaseName, formatting).text(), orientation.text(), f.reason);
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
    ComposeFailure failure;
    bool composed = false;
    try {
      composed = composeRecord(materials[i], formatting, record, &failure);
    } catch (...) {
      composed = false;
      failure = ComposeFailure();
    }
    if (!composed) {
      if (errorText) *errorText = composeFailedText(materials[i], failure, formatting);
      return false;
    }
    if (longestLine(record) > MAX_LINE_BYTES) {
      if (errorText) errorText->format(TEXT_TOO_LONG, shownName(materials[i]).text(), MAX_LINE_BYTES);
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
  return writeComposedUserMats(text, fileName, directory, errorText);
}

int ReadWriteUserMats::writeComposedUserMats(const FXString& text, const FXString& fileName,
                                             const FXString& directory, FXString* errorText,
                                             const AtomicFileWriter::ReadBack& beforeReplace) {
  // The data folder is kept with its closing separator: no "//" in what a message shows.
  const bool closed = !directory.empty() && directory[directory.length() - 1] == '/';
  const FXString path = directory + (closed ? "" : "/") + fileName;
  AtomicFileWriter writer(path);
  if (writer.open() && writer.write(text) && writer.commit(beforeReplace)) return 1;
  if (errorText)
    *errorText = writer.checkFailed() ? FXString() : writeFailedText(path, directory, fileName, writer.errorNumber());
  return 0;
}
