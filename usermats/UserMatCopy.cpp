#include "usermats/UserMatCopy.h"

#include <utility>
#include <vector>

#include "catalog/DefinePropNames.h"
#include "catalog/EquationTypeEnums.h"
#include "model/DataSetOrder.h"
#include "usermats/AddMaterial.h"
#include "usermats/UserMatUnitsChoice.h"

namespace {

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
  if (level->isSinglePointData() && !fromUserMaterial) level->setUserMatUnitsStr(units);
  return true;
}

}  // namespace

bool UserMatCopy::makeCopy(const Material& source, bool fromUserMaterial, Material* copy) {
  *copy = source;
  const FXString name = source.getFullNamePlainText() + " - copy";
  copy->setFullName(name);
  copy->setFullNamePlainText(name);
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
    DataSetOrder::walkSets(*copy, p, [&](const DataSetOrder::Level& level) {
      levels.push_back({level.phase, level.orientation});
      return true;
    });
    bool kept = false;
    for (const auto& at : levels) {
      Phase* phase = property->getPhase(at.first);
      if (at.second < 0) kept |= keepCopiedDataSet(phase, p, fromUserMaterial, units);
      else kept |= keepCopiedDataSet(phase->getOrientation(at.second), p, fromUserMaterial, units);
    }
    if (!kept) property->setAvailability(false);
    anyKept |= kept;
  }
  if (anyKept) copy->setIsUserMat(true);
  return anyKept;
}
