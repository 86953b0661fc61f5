/*
 * Copies the whole material first, then strips from the copy what the user-material file cannot
 * hold. Each level, a phase or an orientation, passes through the same templates, which either
 * keep its data set, rewrite it in lower powers or mark it unavailable. The outcome travels
 * upward: a property with no level kept becomes unavailable, and a material with no property kept
 * makes the copy fail.
 */
#include "usermats/UserMatCopy.h"

#include <utility>
#include <vector>

#include "catalog/DefinePropNames.h"
#include "catalog/EquationTypeEnums.h"
#include "model/DataSetOrder.h"
#include "usermats/AddMaterial.h"
#include "usermats/UserMatSegmentPowers.h"
#include "usermats/UserMatUnitsChoice.h"

namespace {

/// Replaces a level's data set by the same set over other segments.
void storeSegments(Phase* phase, const BlockOfData& d, const std::vector<double>& x,
                   const std::vector<FXString>& texts) {
  phase->setData(d.note, d.reference, d.composition, d.refTemperatureK, (int)texts.size(), d.equationType,
                 x.data(), texts.data(), d.RratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz,
                 d.trueStrainAtOnsetOfNecking_eNStrainRate, d.getDatasetUniqueIdentifierStr(),
                 d.getAddEditHistoryVersionStr());
}

// Same as for a phase, except that an orientation's set also carries KtForFatigue, which would be
// lost if it were not passed on.
void storeSegments(Orientation* orientation, const BlockOfData& d, const std::vector<double>& x,
                   const std::vector<FXString>& texts) {
  orientation->setData(d.note, d.reference, d.composition, d.refTemperatureK, (int)texts.size(),
                       d.equationType, x.data(), texts.data(),
                       d.RratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz,
                       d.trueStrainAtOnsetOfNecking_eNStrainRate, d.KtForFatigue,
                       d.getDatasetUniqueIdentifierStr(), d.getAddEditHistoryVersionStr());
}

/// Whether the level's curve fits the file's seven coefficients, a segment
/// in a higher power of x given as pieces that do (UserMatSegmentPowers).
template <class Level>
bool fitsTheFile(Level* level) {
  const BlockOfData* d = level->getDataSet();
  // A single value has no power of x to check, and a missing set has nothing to convert, so both
  // pass.
  if (!d || d->isSinglePointData()) return true;
  const int n = d->getNumOfEqu();
  // n segments have n + 1 bounds: the first is put in here and the loop adds each segment's upper
  // one, so 2 segments give 3 bounds and 2 texts.
  std::vector<double> x(1, d->getTemperature(0));
  std::vector<FXString> texts;
  bool tooHigh = false;
  for (int k = 0; k < n; ++k) {
    texts.push_back(d->getEquation(k));
    x.push_back(d->getTemperature(k + 1));
    tooHigh = tooHigh || UserMatSegmentPowers::tooHigh(texts.back());
  }
  // Without a segment that is too high the stored texts stay exactly as they were; with one, the
  // whole set is handed over for fitting.
  if (!tooHigh) return true;
  std::vector<double> pieceX;
  std::vector<FXString> pieceTexts;
  // On failure the level is still untouched, and the caller drops the set rather than keep a curve
  // the file cannot hold.
  if (!UserMatSegmentPowers::fitted(d->equationType, n, x.data(), texts.data(), BlockOfData::MAX_SEGMENTS,
                                    &pieceX, &pieceTexts))
    return false;
  // d points into the level that storeSegments overwrites, so the fields passed on are read from a
  // copy.
  const BlockOfData source = *d;
  storeSegments(level, source, pieceX, pieceTexts);
  return true;
}

template <class Level>
bool keepCopiedDataSet(Level* level, int p, bool fromUserMaterial, const FXString& units) {
  if (!level->getAvailability()) return false;
  const int type = level->getEquationType();
  // Types the editor cannot show: the ideal-gas density, Larson-Miller curves and
  // specific heat written as a heat capacity over the molecular weight.
  if (type == EquationTypeEnums::IDEAL_GAS_DENSITY || type == EquationTypeEnums::LMP ||
      (type == EquationTypeEnums::HEAT_CAPACITY && p == DefinePropNames::SPECIFIC_HEAT)) {
    level->setAvailability(false);
    return false;
  }
  if (!fitsTheFile(level)) {
    level->setAvailability(false);
    return false;
  }
  // A user material's single value keeps its own units text, since its number is meant in those
  // units.
  if (level->isSinglePointData() && !fromUserMaterial) level->setUserMatUnitsStr(units);
  return true;
}

}  // namespace

bool UserMatCopy::makeCopy(const Material& source, bool fromUserMaterial, Material* copy) {
  *copy = source;
  const FXString name = source.getFullNamePlainText() + " - copy";
  copy->setFullName(name);
  copy->setFullNamePlainText(name);
  // Emptied, or the copy would still carry the source's unicode name beside the new one.
  copy->setUnicodeName(FXString());
  bool anyKept = false;
  for (int p = 0; p < DefinePropNames::NUM_PROPERTIES; ++p) {
    if (!copy->getAvailableProperty(p)) continue;
    FXString units = "T_K" + AddMaterial::getUnitsConversionFactorString(1.0);
    if (UserMatUnitsChoice::hasTwoUnitFactors(p)) units += AddMaterial::getUnitsConversionFactorString(1.0);
    Property* property = copy->getProperty(p);
    // The levels are found first, through the one rule of which data sets
    // the record holds, then treated.
    std::vector<std::pair<int, int>> levels;
    // Only positions are collected here, because the treatment below changes availability and data
    // sets in the same material that this walk reads.
    DataSetOrder::walkSets(*copy, p, [&](const DataSetOrder::Level& level) {
      levels.push_back({level.phase, level.orientation});
      return true;
    });
    bool kept = false;
    for (const auto& at : levels) {
      Phase* phase = property->getPhase(at.first);
      // A negative orientation stands for the phase's own set. The |= makes the call for every
      // level; a short-circuiting || would leave the levels after the first kept one untreated.
      if (at.second < 0) kept |= keepCopiedDataSet(phase, p, fromUserMaterial, units);
      else kept |= keepCopiedDataSet(phase->getOrientation(at.second), p, fromUserMaterial, units);
    }
    if (!kept) property->setAvailability(false);
    anyKept |= kept;
  }
  // When nothing is kept, the caller's material has still been overwritten and renamed, so it must
  // not be used after false.
  if (anyKept) copy->setIsUserMat(true);
  return anyKept;
}
