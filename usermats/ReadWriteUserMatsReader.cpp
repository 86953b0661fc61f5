// Reading the user-material file: one pass over its lines, migrating the
// layouts of older program versions.  Every count and index read is checked
// against the lines left and the ranges of the data tree; a file that breaks
// them is refused whole.
#include <cmath>
#include <cstdio>
#include <set>
#include <tuple>
#include <vector>

#include "base/EquationGrammar.h"
#include "catalog/DefinePropNames.h"
#include "catalog/EquationTypeEnums.h"
#include "catalog/FormattedEquation.h"
#include "model/DataSetOrder.h"
#include "notes/ConstantsForData.h"
#include "notes/ConstantsForNumberDecimals.h"
#include "usermats/AddMaterial.h"
#include "usermats/ReadWriteUserMats.h"
#include "usermats/UserMatForm.h"
#include "usermats/UserMatUnitsChoice.h"

typedef EquationTypeEnums E;

namespace {

const char* const PROBLEM_HEADER =
    "There were problems with the equations of these materials/properties:\n\n";
// The program writes a phase's own data set or its orientations' sets,
// never both: read, the phase's own set would be neither shown nor kept.
const char* const HIDDEN_PHASE_SETS_HEADER =
    "These phases hold a dataset of their own beside orientation datasets.\nA phase with orientation "
    "datasets gives only those: its own dataset would be lost at the next save.\nIn the file, move that "
    "dataset to a phase of its own or delete it, then restart the program:\n\n";

// The file holds one data set per place; a second at the same place would
// be dropped by the next save.
const char* const TWICE_PLACED_SETS_HEADER =
    "These datasets are in the file twice, at the same phase and orientation.\nThe program keeps one "
    "dataset for each place: the other would be lost at the next save.\nIn the file, delete one of the "
    "two or move it to a place of its own, then restart the program:\n\n";

// A point the data cannot hold gives no curve.
const char* const UNFINITE_POINTS_HEADER =
    "These x-y datasets hold a point that is no finite number, as written or in the units the dataset "
    "names.\nIn the file, mend the point or the units, then restart the program:\n\n";

// Nor does a value or a coefficient the data cannot hold: the sheet shows
// no number of it, and a save would write it as a word.
const char* const UNFINITE_NUMBERS_HEADER =
    "These datasets hold a value or an equation coefficient that is no finite number, as written or in the "
    "units the dataset names.\nIn the file, mend the number or the units, then restart the program:\n\n";

struct ReadFailure {};

/// The lines of the file with a cursor that refuses to run past the end.
class LineCursor {
public:
  LineCursor(const FXArray<FXString>& lines, long count) : lines(lines), count(count) {}
  /// The next line, its bytes made valid UTF-8: the texts go on to the
  /// toolkit and the label renderer, which trust their input.
  FXString next() {
    if (position >= count) throw ReadFailure();
    if (lines[(FXint)position].length() > ReadWriteUserMats::MAX_LINE_BYTES) throw ReadFailure();
    FXString line = FoxCompat::validUtf8(lines[(FXint)position++]);
    if (line.length() > ReadWriteUserMats::MAX_LINE_BYTES) throw ReadFailure();
    for (FXint i = line.find('\0'); i >= 0; i = line.find('\0', i)) line.erase(i, 1);
    return line;
  }
  long left() const { return count - position; }
  long at() const { return position; }
  const FXString& current() const { return lines[(FXint)position]; }

private:
  const FXArray<FXString>& lines;
  long count;
  long position = 1;
};

/// A quoted text of the file in the form the writer gives it back, so that
/// what is checked on reading is what a later write stores.
FXString textOf(const FXString& line) {
  return ReadWriteUserMats::fileSafeText(ReadWriteUserMats::trimLine(line));
}

int readInt(const FXString& line) {
  int value = 0;
  if (sscanf(line.text(), "%d", &value) != 1) throw ReadFailure();
  return value;
}

/// The blank-separated numbers of a line (commas read as blanks).
std::vector<double> readNumbers(FXString line) {
  line.substitute(',', ' ');
  std::vector<double> numbers;
  const char* s = line.text();
  for (;;) {
    const char* end = s;
    const double v = FoxCompat::scanDouble(s, &end);
    if (end == s) break;
    numbers.push_back(v);
    s = end;
  }
  return numbers;
}

double readDouble(const FXString& line) {
  const std::vector<double> numbers = readNumbers(line);
  if (numbers.empty()) throw ReadFailure();
  return numbers[0];
}

/// The state of one read: what the migrations and the reports need.
class UserMatFileReading {
public:
  UserMatFileReading(double version, double oldestWithCounts, FXString* problems, bool* unitsMissing)
      : version(version), withCounts(version > oldestWithCounts), problems(problems),
        unitsMissing(unitsMissing) {}

  /// One record; false for a spacer.
  bool readRecord(LineCursor& in, Material& material) {
    in.next();
    FXString name = textOf(in.next());
    material.setFullName(name);
    // A name that is blank once trimmed and its markup converted would be
    // written as an empty name and read back under the stand-in: it takes
    // the stand-in now, so the list shows it and a save keeps it.
    if (ReadWriteUserMats::writtenName(material).empty()) {
      name.format("Unknown mat #%d", ++unknownNames);
      material.setFullName(name);
    }
    material.setFullNamePlainText(name);
    if (version > 8.001) {
      const int k = readInt(in.next());
      // Fields past those a material holds would be dropped, and lost at
      // the next save: such a file is damaged.
      if (k > Material::MAX_USER_FIELDS || k > in.left()) throw ReadFailure();
      material.setNumberOfUserFields(k);
      for (int j = 0; j < k; ++j) {
        FXString field = textOf(in.next());
        field.trim();
        if (!field.empty()) material.setUserField(j, field);
      }
    }
    in.next();
    const FXString list = in.next();
    // A material without data (like a spacer) has an empty list and no
    // blocks; read as one block, it would make the whole file unreadable.
    int blocks = list.contains(' ') + 1;
    if (blocks >= 53 || FXString(ReadWriteUserMats::trimLine(list)).trim().empty()) blocks = 0;
    flagged = false;
    propsWithoutUnits = FXString();
    places.clear();
    const bool spacer = material.getFullName() == Material::BREAK_STRING.str();
    if (!spacer)
      for (int b = 0; b < blocks; ++b) readProperty(in, material);
    material.setUserMatUnitsOK(!flagged);
    material.setUserMatPropsWithoutUnits(propsWithoutUnits);
    return !spacer;
  }

  FXString problemLines;
  bool problemFlag = false;
  FXString hiddenPhaseSets;  ///< one line a phase whose own data set its orientations hide
  FXString twicePlacedSets;  ///< one line a place that holds a second data set
  FXString unfinitePoints;   ///< one line an x-y set with a point that is no finite number
  FXString unfiniteNumbers;  ///< one line a set with a value or coefficient that is no finite number

private:
  void readProperty(LineCursor& in, Material& material) {
    in.next();
    FXString id = ReadWriteUserMats::trimLine(in.next());
    if (version < 9.1 && id == "RP") id = "RPB";
    if (version < 9.22 && id == "OTWL") id = "TWL";
    if (version < 9.45 && id == "RPT") id = "DCRPT";
    const int property = ReadWriteUserMats::getPropertyIDIndex(id);
    int sets = 1;
    if (withCounts) {
      sets = readInt(in.next());
      if (sets > in.left()) throw ReadFailure();
    }
    for (int s = 0; s < sets; ++s) readDataSet(in, material, property);
    noteHiddenPhaseSets(material, property);
  }

  void noteHiddenPhaseSets(const Material& material, int property) {
    const Property* p = material.getProperty(property);
    for (int q = 0; p && q < Property::MAX_PHASES; ++q) {
      const Phase* phase = p->getPhase(q);
      if (!phase || !phase->getDataSet() || !DataSetOrder::readsOrientations(*phase)) continue;
      FXString line;
      hiddenPhaseSets += line.format("%s - %s, phase %d \"%s\"\n",
                                     DefinePropNames::propName(DefinePropNames::MEDIUM_NAME, property).text(),
                                     material.getFullName().text(), q, phase->getName().text());
    }
  }

  /// The place of a data set as the problems name it, on a line.
  FXString placeLine(const Material& material, int property, int phase, int orientation,
                     const FXString& orientationName) const {
    FXString line, where;
    if (orientation >= 0) where.format(", orientation %d \"%s\"", orientation, orientationName.text());
    return line.format("%s - %s, phase %d \"%s\"%s\n",
                       DefinePropNames::propName(DefinePropNames::MEDIUM_NAME, property).text(),
                       material.getFullName().text(), phase, phaseName.text(), where.text());
  }

  void readDataSet(LineCursor& in, Material& material, int property) {
    int phase = 0;
    int orientation = -1;
    FXString orientationName;
    if (withCounts) {
      const FXString header = in.next();
      ReadWriteUserMats::getPhaseOrientNames(header, &phaseName, &orientationName);
      phaseName = ReadWriteUserMats::fileSafeText(phaseName);
      orientationName = ReadWriteUserMats::fileSafeText(orientationName);
      sscanf(header.text(), "%d %d", &phase, &orientation);
      if (phase < 0 || phase >= Property::MAX_PHASES || orientation < -1 ||
          orientation >= Phase::MAX_ORIENTATIONS)
        throw ReadFailure();
    }
    if (!places.insert(std::make_tuple(property, phase, orientation)).second)
      twicePlacedSets += placeLine(material, property, phase, orientation, orientationName);
    const FXString reference = textOf(in.next());
    FXString note = textOf(in.next());
    if (version > 8.845) sscanf(in.next().text(), "%lf", &metadata);
    if (version < 8.455) note = ReadWriteUserMats::cleanOldNote(note);
    const int type = readInt(in.next());
    if (!EquationGrammar::isFitType(type)) throw ReadFailure();
    const bool single = readInt(in.next()) != 0 && version >= 9.335;
    const double refT = readDouble(in.next());
    FXString units = textOf(in.next());
    const int n = readInt(in.next());
    if (n < 0 || n > in.left()) throw ReadFailure();
    const int slots = n > 1 ? n : 1;
    std::vector<double> x(slots + 1, 0.0);
    std::vector<FXString> equations(slots);
    const E::EquationFitTypes fit = (E::EquationFitTypes)type;
    const FXString history = ConstantsForData::ADD_EDIT_HISTORY_VERSION_FOR_USER_MATS;
    const bool meta = DefinePropNames::userMatHasMetaData(property);
    // The test condition and the reference temperature the set keeps are
    // shown and saved as its numbers are.
    bool numbersFinite = (!meta || std::isfinite(metadata)) && (single || std::isfinite(refT));
    if (single) {
      double value = 0;
      if (version > 9.695) {
        value = readDouble(in.next());
      } else {
        in.next();
        const FXString line = in.next();
        value = readDouble(line.right(line.length() - line.rfind(' ') - 1));
      }
      if (units.empty() || units.contains(ReadWriteUserMats::UNASSIGNED_UNITS.text()))
        unitsHit(material, property, units);
      numbersFinite = numbersFinite && finiteInItsUnits(property, units, value);
      if (orientation < 0) {
        if (meta)
          material.setSinglePointRTData(property, phase, phaseName, note, reference, value, metadata, history);
        else
          material.setSinglePointRTData(property, phase, phaseName, note, reference, value, history);
      } else if (meta) {
        material.setSinglePointRTData(property, phase, orientation, phaseName, orientationName, note,
                                      reference, value, metadata, history);
      } else {
        material.setSinglePointRTData(property, phase, orientation, phaseName, orientationName, note,
                                      reference, value, history);
      }
    } else {
      if (type != E::X_Y_PAIR_USER_DATA)
        numbersFinite = readZones(in, material, property, type, n, x, equations) && numbersFinite;
      else if (!readPoints(in, property, units, n, x, equations, material))
        unfinitePoints += placeLine(material, property, phase, orientation, orientationName);
      if (orientation < 0) {
        if (meta)
          material.setData(property, phase, phaseName, note, reference, refT, n, fit, x.data(),
                           equations.data(), metadata, history);
        else
          material.setData(property, phase, phaseName, note, reference, refT, n, fit, x.data(),
                           equations.data(), history);
      } else if (meta) {
        material.setData(property, phase, orientation, phaseName, orientationName, note, reference,
                         refT, n, fit, x.data(), equations.data(), metadata, history);
      } else {
        material.setData(property, phase, orientation, phaseName, orientationName, note, reference,
                         refT, n, fit, x.data(), equations.data(), history);
      }
    }
    if (!numbersFinite) unfiniteNumbers += placeLine(material, property, phase, orientation, orientationName);
    Property* p = material.getProperty(property);
    Phase* q = p ? p->getPhase(phase) : nullptr;
    if (!q) throw ReadFailure();
    if (orientation < 0) {
      q->setUserMatUnitsStr(units);
    } else {
      Orientation* o = q->getOrientation(orientation);
      if (!o) throw ReadFailure();
      o->setUserMatUnitsStr(units);
    }
  }

  /// False when a point, in the units of the text or in stored units, or
  /// a line through two of them is no finite number: no curve to show or keep.
  bool readPoints(LineCursor& in, int property, FXString& units, int n, std::vector<double>& x,
                  std::vector<FXString>& equations, Material& material) {
    if (n < 1) throw ReadFailure();
    std::vector<double> xs, ys;
    bool finite = true;
    for (int k = 0; k <= n; ++k) {
      const std::vector<double> point = readNumbers(in.next());
      if (point.size() < 2) throw ReadFailure();
      xs.push_back(point[0]);
      ys.push_back(point[1]);
      finite = finite && std::isfinite(point[0]) && std::isfinite(point[1]);
    }
    int xUnitIndex = 0, yUnitIndex = 0;
    double slope = 0, intercept = 0, x0K = 0, x1K = 0;
    FormattedEquation::getUserMatXYTableValues(property, units, xs[n - 1], ys[n - 1], xs[n], ys[n], &slope,
                                               &intercept, &x0K, &x1K, true, &xUnitIndex, &yUnitIndex);
    if (yUnitIndex < 0 || units.contains(ReadWriteUserMats::UNASSIGNED_UNITS.text())) {
      // The points go over into the default units as the sheet shows them,
      // read in the units their text names, so that the text given and the
      // points agree: a save writes what was read, and the next read gives
      // the same values.
      for (int k = 0; k <= n; ++k) {
        inStoredUnits(property, units, &xs[k], &ys[k]);
        finite = finite && std::isfinite(xs[k]) && std::isfinite(ys[k]);
      }
      unitsHit(material, property, units);
    }
    for (int k = 0; k < n; ++k) {
      FormattedEquation::getUserMatXYTableValues(property, units, xs[k], ys[k], xs[k + 1], ys[k + 1], &slope,
                                                 &intercept, &x0K, &x1K, false, nullptr, nullptr);
      FXString text;
      if (k < n - 1)
        text = number(xs[k]) + signedNumber(ys[k]) + signedNumber(slope) + "x" + signedNumber(intercept);
      else
        text = number(xs[k + 1]) + signedNumber(ys[k + 1]) + signedNumber(xs[k]) + signedNumber(ys[k]) +
               signedNumber(slope) + "x" + signedNumber(intercept);
      text.substitute('e', 'E');
      equations[k] = text;
      x[k] = x0K;
      if (k == n - 1) x[n] = x1K;
      finite = finite && std::isfinite(x0K) && std::isfinite(x1K) && std::isfinite(slope) &&
               std::isfinite(intercept);
    }
    return finite;
  }

  /// A point in the units a units text names, in the stored units (kelvin,
  /// the property's own unit): the flat line through it gives both.
  static void inStoredUnits(int property, const FXString& units, double* px, double* py) {
    double slope = 0, intercept = 0, xK = 0, ignored = 0;
    FormattedEquation::getUserMatXYTableValues(property, units, *px, *py, *px + 1, *py, &slope, &intercept, &xK,
                                               &ignored, false, nullptr, nullptr);
    *px = xK;
    *py = intercept;
  }

  /// A room-temperature value as written and in the units its text names,
  /// as the sheet and the editor show it, is a finite number.
  static bool finiteInItsUnits(int property, const FXString& units, double value) {
    double shown = 0;
    FormattedEquation::getUserMatSinglePointValue(property, units, UserMatFormConstants::SINGLE_POINT_TEMPERATURE,
                                                  value, nullptr, &shown, false, nullptr, nullptr);
    return std::isfinite(value) && std::isfinite(shown);
  }

  /// False when a bound or a coefficient is no finite number.
  bool readZones(LineCursor& in, Material& material, int property, int type, int n,
                 std::vector<double>& x, std::vector<FXString>& equations) {
    bool finite = true;
    for (int k = 0; k < n; ++k) {
      std::vector<double> breaks = readNumbers(in.next());
      if (breaks.size() < 2) throw ReadFailure();
      x[k] = breaks[0];
      x[k + 1] = breaks[1];
      finite = finite && std::isfinite(breaks[0]) && std::isfinite(breaks[1]);
      FXString line = in.next();
      line.substitute(',', ' ');
      line.simplify();
      double c[7] = {0, 0, 0, 0, 0, 0, 0};
      if (version <= 8.43) {
        double v[6] = {0, 0, 0, 0, 0, 0};
        const int read = sscanf(line.text(), "%le %le %le %le %le %le", &v[0], &v[1], &v[2],
                                &v[3], &v[4], &v[5]);
        for (int i = 0; i < 6; ++i) c[5 - i] = v[i];
        if (read == 5) {
          for (int i = 0; i < 5; ++i) c[4 - i] = v[i];
          c[5] = 0;
        }
      } else {
        if (version < 9.36 && k == 0 && (property == 35 || property == 39)) {
          line += " 0.00000000e+00";
          const FXint blank = line.find(' ');
          line = blank < 0 ? FXString() : line.right(line.length() - blank - 1);
        }
        const std::vector<double> numbers = readNumbers(line);
        const int count = (int)numbers.size();
        for (int i = 0; i < 7 && i < count; ++i) c[i] = numbers[count - 1 - i];
        if (count > 7) {
          FXString problem;
          problem.format("%s - %s\n",
                         DefinePropNames::propName(DefinePropNames::MEDIUM_NAME, property).text(),
                         material.getFullName().text());
          problemLines += problem;
          problemFlag = true;
        }
      }
      for (double v : c) finite = finite && std::isfinite(v);
      equations[k] = FormattedEquation::formatUserMat(c, type);
    }
    return finite;
  }

  void unitsHit(Material& material, int property, FXString& units) {
    *unitsMissing = true;
    if (!flagged) *problems += material.getFullName() + "\n";
    const FXString symbol = DefinePropNames::propName(DefinePropNames::SHORT_SYMBOL, property) + " ";
    if (!propsWithoutUnits.contains(symbol.text())) propsWithoutUnits += symbol;
    units = ReadWriteUserMats::getDefaultUnitsConversion(property);
    flagged = true;
  }

  static FXString number(double v) {
    FXString s;
    s.format("%.*le", ConstantsForNumberDecimals::EQN_DECIMALS, v);
    return s;
  }
  static FXString signedNumber(double v) {
    return FXString(v < 0 ? " - " : " + ") + number(v < 0 ? -v : v);
  }

  double version;
  bool withCounts;
  FXString* problems;
  bool* unitsMissing;
  FXString phaseName;
  FXString propsWithoutUnits;
  std::set<std::tuple<int, int, int>> places;  ///< property, phase, orientation of the record's sets
  double metadata = 0;
  int unknownNames = 0;
  bool flagged = false;
};

double readVersion(FXString line, const FXString& word) {
  if (word.empty() || line.find(word) < 0) return 0;
  line.substitute(word, "", true);
  int major = 0, minor = 0;
  if (sscanf(line.text(), "%d %d", &major, &minor) != 2) return 0;
  FXString text;
  text.format("%d.%d", major, minor);
  return FoxCompat::toDouble(text);
}

}  // namespace

FXString ReadWriteUserMats::trimLine(FXString line) {
  if (line.contains('"') != 2) return line;
  const FXint open = line.find('"');
  const FXint close = line.find('"', open + 1);
  return line.mid(open + 1, close - open - 1);
}

int ReadWriteUserMats::getPropertyIDIndex(FXString id) {
  for (int p = 0; p < Material::NUM_PROPERTIES; ++p)
    if (DefinePropNames::propName(DefinePropNames::USER_MATS_ID, p) == id) return p;
  return 0;
}

void ReadWriteUserMats::getPhaseOrientNames(FXString line, FXString* phaseName,
                                            FXString* orientationName) {
  FXint quotes[4] = {-1, -1, -1, -1};
  int found = 0;
  for (FXint i = 0; i < line.length() && found < 4; ++i)
    if (line[i] == '"') quotes[found++] = i;
  const bool phaseOk = quotes[0] > 0 && quotes[1] > quotes[0];
  const bool orientOk = quotes[2] > 0 && quotes[3] > quotes[2];
  if (phaseName)
    *phaseName = phaseOk ? line.mid(quotes[0] + 1, quotes[1] - quotes[0] - 1) : FXString("unknown phase");
  if (orientationName)
    *orientationName =
        orientOk ? line.mid(quotes[2] + 1, quotes[3] - quotes[2] - 1) : FXString("unknown orient");
}

FXString ReadWriteUserMats::getDefaultUnitsConversion(int propertyId) {
  const FXString one = AddMaterial::getUnitsConversionFactorString(1.0);
  const FXString factors = UserMatUnitsChoice::hasTwoUnitFactors(propertyId)
                               ? one + one
                               : FXString(FormattedEquation::T_K_USER_MATS) + one;
  return factors + " " + UNASSIGNED_UNITS;
}

bool ReadWriteUserMats::readUserMats(double oldestVersionWithCounts, long firstMaterialIndex,
                                     long lineCount, const FXArray<FXString>& lines,
                                     FXString versionWord, double* fileVersion,
                                     FXString* problemsText, bool* unitsMissing,
                                     FXArray<Material>& output) {
  FXString problems;
  bool missing = false;
  if (lineCount > lines.no()) lineCount = lines.no();
  const double version = lineCount > 0 ? readVersion(lines[0], versionWord) : 0;
  if (fileVersion) *fileVersion = version;
  bool ok = lineCount >= 2;
  UserMatFileReading reading(version, oldestVersionWithCounts, &problems, &missing);
  LineCursor in(lines, lineCount);
  long records = 0;
  // A file cut short loses whole records without a broken line: only a
  // read that reaches the end line has all of them.
  bool reachedEnd = false;
  try {
    while (ok && in.at() < lineCount) {
      if (in.current().contains(USER_MAT_EOF.text())) {
        reachedEnd = true;
        break;
      }
      Material material;
      material.setMatArrayIndex(firstMaterialIndex + records);
      material.setUniqueID(firstMaterialIndex + records);
      material.setIsUserMat(true);
      reading.readRecord(in, material);
      output.append(material);
      ++records;
    }
  } catch (...) {
    ok = false;
  }
  if (!reachedEnd) ok = false;
  if (reading.problemFlag) {
    problems += PROBLEM_HEADER + reading.problemLines;
    ok = false;
  }
  // Damage found at places of the file, each kind under its header.
  for (const auto& found : {std::make_pair(HIDDEN_PHASE_SETS_HEADER, &reading.hiddenPhaseSets),
                            std::make_pair(TWICE_PLACED_SETS_HEADER, &reading.twicePlacedSets),
                            std::make_pair(UNFINITE_POINTS_HEADER, &reading.unfinitePoints),
                            std::make_pair(UNFINITE_NUMBERS_HEADER, &reading.unfiniteNumbers)}) {
    if (found.second->empty()) continue;
    if (!problems.empty()) problems += "\n";
    problems += found.first + *found.second;
    ok = false;
  }
  if (problemsText) *problemsText = problems;
  if (unitsMissing) *unitsMissing = missing;
  return ok;
}
