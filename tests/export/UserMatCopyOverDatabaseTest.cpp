// Every built-in material copied to User Materials, all the copies in one
// list: the list is written to a user-material file by the program's writer
// and read back as the program reads it, and each copy holds the data sets
// it kept, under the same phase and orientation names as the file stores
// them, each with the values of the built-in curve at its break points and
// inside every segment.  A material or data set left out of a copy is one
// the copy command leaves out by its rules, each counted with its reason.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <iostream>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "base/EquationGrammar.h"
#include "base/TextFileReader.h"
#include "catalog/DefinePropNames.h"
#include "catalog/FormattedEquation.h"
#include "model/DataSetOrder.h"
#include "support/DataTestSupport.h"
#include "support/ProgramRunSupport.h"
#include "usermats/ReadWriteUserMats.h"
#include "usermats/UserMatCopy.h"
#include "usermats/UserMatStoredText.h"
#include "usermats/UserMatZones.h"

namespace {

typedef EquationTypeEnums E;

/// Relative to the largest value of a curve's samples.
constexpr double VALUE_TOLERANCE = 1e-9;
/// What the file's thirteen digits of a coefficient leave of each term.
constexpr double COEFFICIENT_DIGITS = 1e-12;
/// What the file's seven digits of a break point (a reference temperature,
/// a test condition) leave of it.
constexpr double BREAK_POINT_DIGITS = 5e-7;
/// A break point is sampled this far inside its segment (relative to the
/// point), past where the file's rounding of it may move it.
constexpr double INSIDE_BREAK_POINT = 1e-6;

struct Faults {
  int count = 0;
  std::string first;
  void add(const Material& m, const std::string& what) {
    if (++count <= 20) first += std::string(m.getFullNamePlainText().text()) + ": " + what + "\n";
  }
};

/// How many of each kind, for the summary a run prints.
typedef std::map<std::string, int> Tally;

std::string summary(const char* title, const Tally& tally) {
  std::string s = std::string(title) + ":";
  for (const auto& entry : tally) s += "\n  " + entry.first + ": " + std::to_string(entry.second);
  return s + "\n";
}

std::vector<std::string> levelsOf(const Material& m, int p) {
  std::vector<std::string> levels;
  DataSetOrder::walkSets(m, p, [&](const DataSetOrder::Level& level) {
    levels.push_back(std::to_string(level.phase) + "/" + std::to_string(level.orientation));
    return true;
  });
  return levels;
}

std::string where(int p, const DataSetOrder::Level& level) {
  return "property " + std::to_string(p) + " phase " + std::to_string(level.phase) + " orientation " +
         std::to_string(level.orientation);
}

/// Why the copy command leaves a built-in data set out, as its rules say:
/// sets a user material cannot hold.  Empty for a set a copy keeps.
std::string statedDrop(int p, const BlockOfData& d) {
  const int type = d.getEquationType();
  if (type == E::IDEAL_GAS_DENSITY) return "ideal-gas density";
  if (type == E::LMP) return "Larson-Miller curve";
  if (type == E::HEAT_CAPACITY && p == DefinePropNames::SPECIFIC_HEAT) return "specific heat as a heat capacity";
  return "";
}

/// The user-material file of the copies, written by the program's writer
/// into a fresh folder and read back as the program reads it.
FXArray<Material> writtenAndReadBack(const FXArray<Material>& copies, std::string* problem) {
  const std::string folder = ProgramRun::makeTempDir();
  FXString error;
  FXArray<Material> back;
  if (!ReadWriteUserMats::writeUserMats("user_mats.txt", copies, OutputOptions::Formatting(), folder.c_str(),
                                        "version", "9", "95", &error)) {
    *problem = std::string("not written: ") + error.text();
    // Each material that stops the file, not only the first.
    for (FXint i = 0, shown = 0; i < copies.no() && shown < 20; ++i) {
      FXArray<Material> one;
      one.append(copies[i]);
      if (!ReadWriteUserMats::composeUserMats(one, OutputOptions::Formatting(), "version", "9", "95", nullptr, &error))
        *problem += std::string("\n") + error.text(), ++shown;
    }
    return back;
  }
  FXString bytes, text, reason;
  FXArray<FXString> lines;
  TextFileReader::Loss loss;
  if (TextFileReader::readWhole((folder + "/user_mats.txt").c_str(), bytes, &reason) != TextFileReader::READ_WHOLE ||
      !TextFileReader::decode(bytes.text(), bytes.length(), text, nullptr, &loss) || loss.found) {
    *problem = std::string("does not read: ") + reason.text();
    return back;
  }
  TextFileReader::splitLines(text, '\n', &lines);
  double version = 0;
  FXString problems;
  bool unitsMissing = false;
  if (!ReadWriteUserMats::readUserMats(ReadWriteUserMats::OLDEST_VERSION_WITH_COUNTS, 1000000, lines.no(), lines,
                                       "version", &version, &problems, &unitsMissing, back) ||
      unitsMissing || !problems.empty())
    *problem = std::string("does not read back: ") + problems.text();
  ProgramRun::removeTree(folder);
  return back;
}

/// A curve's segments, each read once.
class Curve {
public:
  explicit Curve(const BlockOfData& d) : d(d), segments((size_t)std::max(d.getNumOfEqu(), 0)) {
    for (size_t k = 0; k < segments.size(); ++k)
      readable = segments[k].setEquation(1.0, 0, 0, d.getEquationType(), d.getEquation((int)k), false, 1.0) &&
                 readable;
  }

  /// The value of one segment's own equation (at a break point, the
  /// segment on the side sampled).
  double value(int k, double x) const { return readable ? segments[(size_t)k].value(x) : NAN; }
  /// The value the program gives at x: of the segment that holds it.
  double value(double x) const {
    int k = 0;
    while (k + 1 < (int)segments.size() && x > d.getTemperature(k + 1)) ++k;
    return segments.empty() ? NAN : value(k, x);
  }

  /// How far a value of segment k may move with its coefficients kept to
  /// thirteen digits: a curve whose terms cancel to a small value (a B-H
  /// curve inverted) keeps fewer digits of it.
  double rounding(int k, double x) const {
    const EquationGrammar::FitType& fit = EquationGrammar::FIT_TYPES[d.getEquationType()];
    if (!fit.polynomial || !readable) return 0;
    const FormattedEquation& f = segments[(size_t)k];
    const double v = fit.lnX ? std::log(x) : fit.reciprocalX ? 1.0 / x : x;
    double terms = 0;
    for (int i = 0; i < f.getNumTerms(); ++i) terms += std::fabs(f.getCoefficient(i) * std::pow(v, f.getPowerOfX(i)));
    return COEFFICIENT_DIGITS * terms * (fit.lnY ? std::fabs(f.value(x)) : 1.0);
  }

private:
  const BlockOfData& d;
  std::vector<FormattedEquation> segments;
  bool readable = true;
};

bool near(double a, double b, double relative) { return std::fabs(a - b) <= relative * std::fabs(a); }

/// Whether each break point of the built-in set is one of the read-back set
/// (which may have more: a segment in x^7 comes back as pieces), as the
/// file's digits keep it.
bool keepsBreakPoints(const BlockOfData& built, const BlockOfData& back) {
  for (int k = 0; k <= built.getNumOfEqu(); ++k) {
    const double x = built.getTemperature(k);
    bool found = false;
    for (int j = 0; j <= back.getNumOfEqu() && !found; ++j)
      found = near(x, back.getTemperature(j), BREAK_POINT_DIGITS);
    if (!found) return false;
  }
  return true;
}

/// The built-in set's values against the read-back one's at both ends and
/// inside every segment.
void compareValues(const Material& m, int p, const DataSetOrder::Level& level, const BlockOfData& built,
                   const BlockOfData& back, Faults* faults) {
  // The test condition (a strain rate, a wavelength) is held by the
  // properties whose file records carry it.
  const double condition = built.getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz();
  if (!near(built.getRefTemperatureK(), back.getRefTemperatureK(), BREAK_POINT_DIGITS) ||
      (DefinePropNames::userMatHasMetaData(p) &&
       !near(condition, back.getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz(), BREAK_POINT_DIGITS)))
    faults->add(m, where(p, level) + ": its reference temperature or test condition reads back otherwise");
  if (built.isSinglePointData()) {
    const double a = UserMatZones::leadingNumber(built.getEquation(0));
    const double b = UserMatZones::leadingNumber(back.getEquation(0));
    if (!(std::fabs(a - b) <= VALUE_TOLERANCE * std::fabs(a)) || !back.isSinglePointData())
      faults->add(m, where(p, level) + ": single value " + std::to_string(a) + " read back " + std::to_string(b));
    return;
  }
  if (!keepsBreakPoints(built, back)) {
    faults->add(m, where(p, level) + ": its break points read back otherwise");
    return;
  }
  const Curve builtCurve(built), backCurve(back);
  std::vector<double> xs, builtValues, rounding;
  for (int k = 0; k < built.getNumOfEqu(); ++k) {
    const double a = built.getTemperature(k), b = built.getTemperature(k + 1);
    const double inside = INSIDE_BREAK_POINT * std::max(std::fabs(a), std::fabs(b));
    if (!(b - a > 4 * inside)) {
      faults->add(m, where(p, level) + ": a segment narrower than the file's digits of its break points");
      return;
    }
    for (double x : {a + inside, a + 0.1 * (b - a), 0.5 * (a + b), b - 0.1 * (b - a), b - inside}) {
      xs.push_back(x);
      builtValues.push_back(builtCurve.value(k, x));
      rounding.push_back(builtCurve.rounding(k, x));
    }
  }
  double scale = 0;
  for (double v : builtValues)
    if (std::isfinite(v)) scale = std::max(scale, std::fabs(v));
  for (size_t i = 0; i < xs.size(); ++i) {
    const double a = builtValues[i], b = backCurve.value(xs[i]);
    if (!std::isfinite(a) && a == b) continue;  // the same infinity at a log type's 0
    if (!(std::fabs(a - b) <= VALUE_TOLERANCE * scale + rounding[i])) {
      faults->add(m, where(p, level) + ": at x = " + std::to_string(xs[i]) + " " + std::to_string(a) +
                         " read back " + std::to_string(b) + " [" + built.getEquation(0).text() + "]");
      return;
    }
  }
}

/// What the comparison went through, by kind.
struct Compared {
  Tally byType, byX, dropped, refused;
  int sets = 0;
};

/// Each built-in set that is not in the copy is one the rules leave out.
void checkDropped(const Material& source, const Material& copy, Faults* faults, Compared* compared) {
  for (int p = 0; p < Material::NUM_PROPERTIES; ++p) {
    const std::vector<std::string> kept = levelsOf(copy, p);
    DataSetOrder::walkSets(source, p, [&](const DataSetOrder::Level& level) {
      const std::string at = std::to_string(level.phase) + "/" + std::to_string(level.orientation);
      if (std::find(kept.begin(), kept.end(), at) != kept.end()) return true;
      const std::string why = statedDrop(p, *level.dataSet());
      if (why.empty()) faults->add(source, where(p, level) + ": left out of the copy without a word");
      else ++compared->dropped[why];
      return true;
    });
  }
}

void compareSets(const Material& source, const Material& copy, const Material& back, Faults* faults,
                 Compared* compared) {
  for (int p = 0; p < Material::NUM_PROPERTIES; ++p) {
    if (levelsOf(copy, p) != levelsOf(back, p)) {
      faults->add(source, "property " + std::to_string(p) + ": other data sets read back");
      continue;
    }
    DataSetOrder::walkSets(copy, p, [&](const DataSetOrder::Level& level) {
      const BlockOfData* built = DataTest::dataSet(source, p, level.phase, level.orientation);
      const BlockOfData* read = DataTest::dataSet(back, p, level.phase, level.orientation);
      const OutputOptions::Formatting formatting;
      if (DataTest::phaseLabel(back, p, level.phase) !=
              UserMatStoredText::label(DataTest::phaseLabel(source, p, level.phase), formatting) ||
          (level.orientation >= 0 &&
           DataTest::orientationLabel(back, p, level.phase, level.orientation) !=
               UserMatStoredText::label(DataTest::orientationLabel(source, p, level.phase, level.orientation),
                                        formatting)))
        faults->add(source, where(p, level) + ": its names read back otherwise");
      if (!built || !read) {
        faults->add(source, where(p, level) + ": no data set to compare");
        return true;
      }
      const int faultsBefore = faults->count;
      compareValues(source, p, level, *built, *read, faults);
      if (faults->count > faultsBefore) return true;
      ++compared->sets;
      ++compared->byType[built->isSinglePointData() ? "single value"
                                                    : EquationGrammar::FIT_TYPES[built->getEquationType()].name];
      ++compared->byX[DefinePropNames::propName(DefinePropNames::X_AXIS_NAME, p).text()];
      return true;
    });
  }
}

/// Why the copy command refuses a material, as it says: "it has no data"
/// (a separator, or only sets a user material cannot hold); empty when the
/// material holds a set a copy keeps.
std::string statedRefusal(const Material& source) {
  std::string dropped;
  bool keepsOne = false;
  for (int p = 0; p < Material::NUM_PROPERTIES && !keepsOne; ++p)
    DataSetOrder::walkSets(source, p, [&](const DataSetOrder::Level& level) {
      const std::string why = statedDrop(p, *level.dataSet());
      keepsOne = why.empty();
      if (dropped.find(why) == std::string::npos) dropped += (dropped.empty() ? "only " : ", ") + why;
      return !keepsOne;
    });
  return keepsOne ? std::string() : dropped.empty() ? "no data" : dropped;
}

TEST(UserMatCopyOverDatabase, EveryBuiltInMaterialCopiesAndReadsBackWithItsValues) {
  const MaterialDatabase& db = DataTest::wholeDatabase();
  Faults faults;
  Compared compared;
  std::vector<long> sources;
  FXArray<Material> copies;
  std::set<int> classesWithData, classesCopied;
  for (long i = 0; i <= db.lastDatabaseIndex; ++i) {
    const Material& source = db.materials[(FXint)i];
    Material copy;
    const std::string refusal = statedRefusal(source);
    if (refusal.empty()) classesWithData.insert(source.getListBoxIndex());
    if (!UserMatCopy::makeCopy(source, false, &copy)) {
      if (refusal.empty()) faults.add(source, "refused, though it holds data a copy keeps");
      else ++compared.refused[refusal];
      continue;
    }
    checkDropped(source, copy, &faults, &compared);
    sources.push_back(i);
    copies.append(copy);
    classesCopied.insert(source.getListBoxIndex());
  }
  std::string problem;
  const FXArray<Material> back = writtenAndReadBack(copies, &problem);
  ASSERT_EQ(problem, "");
  ASSERT_EQ(back.no(), copies.no());
  for (FXint c = 0; c < copies.no(); ++c)
    compareSets(db.materials[(FXint)sources[c]], copies[c], back[c], &faults, &compared);
  std::cout << copies.no() << " materials of " << classesCopied.size() << " lists copied, " << compared.sets
            << " data sets compared\n"
            << summary("by equation type", compared.byType) << summary("by x", compared.byX)
            << summary("data sets left out", compared.dropped) << summary("materials refused", compared.refused);
  EXPECT_EQ(faults.count, 0) << faults.first;
  // Every material with data is copied: only separators and carbon's entry hold none.
  EXPECT_GT(copies.no(), 18900);
  EXPECT_EQ(classesCopied, classesWithData);
  // Every kind of curve a built-in material gives is among those compared.
  for (int type : {E::POLYNOMINAL, E::VAPOR_PRESSURE, E::POLYNOMINAL_FIT_OF_LN_LN, E::HEAT_CAPACITY,
                   E::POLYNOMINAL_FIT_OF_LN_X, E::POLYNOMINAL_FIT_OF_LN_Y, E::POLYNOMINAL_FIT_OF_ARRHENIUS})
    EXPECT_GT(compared.byType[EquationGrammar::FIT_TYPES[type].name], 0) << EquationGrammar::FIT_TYPES[type].name;
  EXPECT_GT(compared.byType["single value"], 0);
}

}  // namespace
