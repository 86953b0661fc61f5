// Every built-in material copied to User Materials: the copy is written to
// the user-material file and read back with the data sets it kept, under
// the same phase and orientation names as the file stores them, each with
// the values of the built-in curve inside every one of its segments.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "base/EquationGrammar.h"
#include "catalog/FormattedEquation.h"
#include "model/DataSetOrder.h"
#include "support/DataTestSupport.h"
#include "tests/usermats/UserMatFileFixtures.h"
#include "usermats/ReadWriteUserMats.h"
#include "usermats/UserMatCopy.h"
#include "usermats/UserMatStoredText.h"
#include "usermats/UserMatZones.h"

namespace {

/// Relative to the largest value of a curve's samples.
constexpr double VALUE_TOLERANCE = 1e-9;
/// What the file's thirteen digits of a coefficient leave of each term.
constexpr double COEFFICIENT_DIGITS = 1e-12;
/// Where each segment is sampled: inside it, away from break points the
/// file rounds.
constexpr double SAMPLED_AT[] = {0.1, 0.5, 0.9};

struct Faults {
  int count = 0;
  std::string first;
  void add(const Material& m, const std::string& what) {
    if (++count <= 20) first += std::string(m.getFullNamePlainText().text()) + ": " + what + "\n";
  }
};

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

/// How far a value of the segment may move with its coefficients kept to
/// thirteen digits: a curve whose terms cancel to a small value (a B-H
/// curve inverted) keeps fewer digits of it.
double roundingOf(const BlockOfData& d, int segment, double x) {
  FormattedEquation f;
  const int type = d.getEquationType();
  if (!EquationGrammar::FIT_TYPES[type].polynomial ||
      !f.setEquation(1.0, 0, 0, type, d.getEquation(segment), false, 1.0))
    return 0;
  const EquationGrammar::FitType& fit = EquationGrammar::FIT_TYPES[type];
  const double v = fit.lnX ? std::log(x) : fit.reciprocalX ? 1.0 / x : x;
  double terms = 0;
  for (int i = 0; i < f.getNumTerms(); ++i) terms += std::fabs(f.getCoefficient(i) * std::pow(v, f.getPowerOfX(i)));
  return COEFFICIENT_DIGITS * terms * (fit.lnY ? std::fabs(f.value(x)) : 1.0);
}

/// The built-in set's values against the read-back one's inside every segment.
void compareValues(const Material& m, int p, const DataSetOrder::Level& level, const BlockOfData& built,
                   const BlockOfData& back, Faults* faults) {
  if (built.isSinglePointData()) {
    const double a = UserMatZones::leadingNumber(built.getEquation(0));
    const double b = UserMatZones::leadingNumber(back.getEquation(0));
    if (!(std::fabs(a - b) <= VALUE_TOLERANCE * std::fabs(a)) || !back.isSinglePointData())
      faults->add(m, where(p, level) + ": single value " + std::to_string(a) + " read back " + std::to_string(b));
    return;
  }
  std::vector<double> xs, builtValues, rounding;
  for (int k = 0; k < built.getNumOfEqu(); ++k)
    for (double f : SAMPLED_AT) {
      xs.push_back(built.getTemperature(k) + f * (built.getTemperature(k + 1) - built.getTemperature(k)));
      builtValues.push_back(DataTest::curveValue(built, xs.back()));
      rounding.push_back(roundingOf(built, k, xs.back()));
    }
  double scale = 0;
  for (double v : builtValues)
    if (std::isfinite(v)) scale = std::max(scale, std::fabs(v));
  for (size_t i = 0; i < xs.size(); ++i) {
    const double a = builtValues[i], b = DataTest::curveValue(back, xs[i]);
    if (!std::isfinite(a) && a == b) continue;  // the same infinity at a log type's 0
    if (!(std::fabs(a - b) <= VALUE_TOLERANCE * scale + rounding[i])) {
      faults->add(m, where(p, level) + ": at x = " + std::to_string(xs[i]) + " " + std::to_string(a) +
                         " read back " + std::to_string(b) + " [" + built.getEquation(0).text() + "]");
      return;
    }
  }
}

void compareSets(const Material& source, const Material& copy, const Material& back, Faults* faults) {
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
      if (built && read) compareValues(source, p, level, *built, *read, faults);
      return true;
    });
  }
}

TEST(UserMatCopyOverDatabase, EveryBuiltInMaterialCopiesAndReadsBackWithItsValues) {
  const MaterialDatabase& db = DataTest::wholeDatabase();
  Faults faults;
  int copied = 0;
  for (long i = 0; i <= db.lastDatabaseIndex; ++i) {
    const Material& source = db.materials[(FXint)i];
    Material copy;
    if (!UserMatCopy::makeCopy(source, false, &copy)) continue;
    ++copied;
    FXArray<Material> one;
    one.append(copy);
    FXString text, error;
    UserMatFileFixtures::ReadResult back;
    if (!ReadWriteUserMats::composeUserMats(one, OutputOptions::Formatting(), "version", "9", "95", &text, &error))
      faults.add(source, std::string("not written: ") + error.text());
    else if (!(back = UserMatFileFixtures::read(text)).ok || back.materials.no() != 1)
      faults.add(source, "does not read back");
    else
      compareSets(source, copy, back.materials[0], &faults);
  }
  // Every material with data is copied: only separators and carbon's entry hold none.
  EXPECT_GT(copied, 18900);
  EXPECT_EQ(faults.count, 0) << faults.first;
}

}  // namespace
