// The user-material file user_mats.txt: read from any bytes; what reads is
// written, and the written file must read back and write to the same bytes
// at every save after it.  Every x-y set read holds the curve its points
// give in the units its text names, default units given or not: a save
// writes the points under that text, so the next read gives that curve.
// Every room-temperature value, fitted coefficient and bound, reference
// temperature and test condition read is a finite number, the value in its
// units too.
#include <cmath>

#include "catalog/DefinePropNames.h"
#include "catalog/EquationTypeEnums.h"
#include "catalog/FormattedEquation.h"
#include "catalog/OutputOptions.h"
#include "fuzz/FuzzInput.h"
#include "model/DataSetOrder.h"
#include "usermats/ReadWriteUserMats.h"
#include "usermats/UserMatForm.h"

namespace {

/// How many saves of one file the round trip makes.
constexpr int SAVES = 4;

bool readText(const FXString& text, FXArray<Material>& materials) {
  const FXArray<FXString> lines = FuzzInput::lines(text);
  double version = 0;
  FXString problems;
  bool unitsMissing = false;
  return ReadWriteUserMats::readUserMats(ReadWriteUserMats::OLDEST_VERSION_WITH_COUNTS, 0,
                                         lines.no(), lines, "version", &version, &problems,
                                         &unitsMissing, materials);
}

/// A point of a set's segment text in stored units, read in the units its
/// text names: the flat line through it gives both.
void inStoredUnits(int property, const FXString& units, double x, double y, double* xK, double* yStored) {
  double slope = 0, ignored = 0;
  FormattedEquation::getUserMatXYTableValues(property, units, x, y, x + 1, y, &slope, yStored, xK, &ignored, false,
                                             nullptr, nullptr);
}

/// The units text of the level's data set.
FXString unitsOf(const DataSetOrder::Level& level) {
  return level.orientationNode ? level.orientationNode->getUserMatUnitsStr() : level.phaseNode->getUserMatUnitsStr();
}

/// Each segment of an x-y set starts at its bound, on its line, at the first
/// point of its text read in the units of the set's text.
void curveOfItsPoints(const DataSetOrder::Level& level) {
  const BlockOfData& set = *level.dataSet();
  if (set.getEquationType() != EquationTypeEnums::X_Y_PAIR_USER_DATA || set.isSinglePointData()) return;
  const FXString units = unitsOf(level);
  for (int k = 0; k < set.getNumOfEqu(); ++k) {
    FormattedEquation text;
    text.setUserMatEquationString(set.getEquation(k), EquationTypeEnums::X_Y_PAIR_USER_DATA);
    double c[7] = {};
    if (!text.getUserMatEquationCoefficients(c, false)) return;
    double xK = 0, y = 0;
    inStoredUnits(level.property, units, c[3], c[2], &xK, &y);
    const double bound = set.getTemperature(k), slope = c[1], intercept = c[0], line = slope * bound + intercept;
    if (!std::isfinite(xK) || !std::isfinite(y) || !std::isfinite(bound) || !std::isfinite(line)) return;
    FuzzInput::fault(std::fabs(xK - bound) > 1e-9 * (std::fabs(xK) + std::fabs(bound) + 1));
    FuzzInput::fault(std::fabs(line - y) >
                     1e-9 * (std::fabs(slope * bound) + std::fabs(intercept) + std::fabs(y)) + 1e-300);
  }
}

/// Whether every number written in a text is finite (a word such as "inf"
/// or "nan" reads as one that is not).
bool allFinite(const FXString& text) {
  for (const char* s = text.text(); *s;) {
    const char* end = s;
    const double v = FoxCompat::scanDouble(s, &end);
    if (end == s) {
      ++s;
      continue;
    }
    if (!std::isfinite(v)) return false;
    s = end;
  }
  return true;
}

/// A set's numbers the sheet and a save take are finite: a room-temperature
/// value as stored and in the units its text names, every coefficient and
/// bound of a fitted zone, the reference temperature and test condition.
void finiteNumbers(const DataSetOrder::Level& level) {
  const BlockOfData& set = *level.dataSet();
  if (DefinePropNames::userMatHasMetaData(level.property))
    FuzzInput::fault(!std::isfinite(set.getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz()));
  if (!set.isSinglePointData()) {
    FuzzInput::fault(!std::isfinite(set.getRefTemperatureK()));
    for (int k = 0; k <= set.getNumOfEqu(); ++k) FuzzInput::fault(!std::isfinite(set.getTemperature(k)));
  }
  if (set.getEquationType() == EquationTypeEnums::X_Y_PAIR_USER_DATA && !set.isSinglePointData()) return;
  for (int k = 0; k < set.getNumOfEqu(); ++k) FuzzInput::fault(!allFinite(set.getEquation(k)));
  if (!set.isSinglePointData()) return;
  const FXString units = unitsOf(level);
  const char* end = nullptr;
  const double value = FoxCompat::scanDouble(set.getEquation(0).text(), &end);
  double shown = 0;
  FormattedEquation::getUserMatSinglePointValue(level.property, units, UserMatFormConstants::SINGLE_POINT_TEMPERATURE,
                                                value, nullptr, &shown, false, nullptr, nullptr);
  FuzzInput::fault(!std::isfinite(shown));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  FuzzInput in(data, size);
  FXArray<Material> materials;
  if (!readText(in.rest(), materials)) return 0;
  for (FXint m = 0; m < materials.no(); ++m)
    DataSetOrder::walk(materials[m], [](const DataSetOrder::Level& level) {
      if (level.dataSet()) {
        curveOfItsPoints(level);
        finiteNumbers(level);
      }
      return true;
    });
  OutputOptions::Formatting formatting;
  FXString first, error;
  if (!ReadWriteUserMats::composeUserMats(materials, formatting, "version", "9", "95", &first, &error))
    return 0;
  // Every later save of the file read back unchanged writes the same bytes,
  // the fourth as the second: nothing drifts a little more at each save.
  FXString written = first;
  for (int save = 2; save <= SAVES; ++save) {
    FXArray<Material> again;
    FuzzInput::fault(!readText(written, again));
    FuzzInput::fault(!ReadWriteUserMats::composeUserMats(again, formatting, "version", "9", "95",
                                                         &written, &error));
    FuzzInput::fault(written != first);
  }
  return 0;
}
