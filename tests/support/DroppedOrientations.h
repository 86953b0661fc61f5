// A user material whose orientations are gone, through the calls the
// user-material editor makes on its copy: its data entry (Material::setData,
// setSinglePointRTData), the save of an empty table that drops a data set
// (Orientation::setAvailability false) and the delete of one
// (Phase::deleteOrientation).  Thermal conductivity in three phases:
// - "solid": its own curve and two orientations, both dropped;
// - "liquid": its own curve alone;
// - "vapour": its own room-temperature value, and an orientation deleted
//   while the phase stayed.
// Its data sets are those of the liquid and of the vapour, and no other:
// the solid's own curve lies behind its orientations.
#pragma once

#include <utility>
#include <vector>

#include "catalog/DefinePropNames.h"
#include "model/Material.h"

namespace DroppedOrientations {

constexpr long UNIQUE_ID = 7;
constexpr int PROPERTY = DefinePropNames::THERMAL_CONDUCTIVITY;
constexpr double LIQUID_VALUE = 12.0;  ///< W/(m-K), over 300 to 800 K
constexpr double VAPOUR_VALUE = 7.0;   ///< at room temperature

/// The (phase, orientation) of each of its data sets, in the set order.
inline std::vector<std::pair<int, int>> itsDataSets() { return {{1, -1}, {2, -1}}; }
/// Those that are no longer its own: the solid's curve and orientations, the
/// vapour's deleted orientation.
inline std::vector<std::pair<int, int>> goneDataSets() { return {{0, -1}, {0, 2}, {0, 4}, {2, 0}}; }

/// Makes m (a new record) that material, in place: as the editor holds it,
/// with the data sets it dropped still stored (a copy leaves them out).
inline void fill(Material& m) {
  m.setIsUserMat(true);
  m.setUniqueID(UNIQUE_ID);
  m.setFullName("Dropped orientations alloy");
  m.setFullNamePlainText("Dropped orientations alloy");
  const double x[2] = {300.0, 800.0};
  const auto curve = [&](int phase, int orientation, const char* phaseName, const char* orientationName,
                         const char* value, const char* reference) {
    const FXString eq[1] = {value};
    if (orientation < 0)
      m.setData(PROPERTY, phase, phaseName, "", reference, 293.15, 1, EquationTypeEnums::POLYNOMINAL, x, eq, "100");
    else
      m.setData(PROPERTY, phase, orientation, phaseName, orientationName, "", reference, 293.15, 1,
                EquationTypeEnums::POLYNOMINAL, x, eq, "100");
  };
  curve(0, -1, "solid", "", "1.0E+01", "Own set of the solid");
  curve(0, 2, "solid", "longitudinal", "2.0E+01", "Dropped longitudinal set");
  curve(0, 4, "solid", "transverse", "3.0E+01", "Dropped transverse set");
  curve(1, -1, "liquid", "", "1.2E+01", "Kept liquid set");
  curve(2, 0, "vapour", "axial", "4.0E+01", "Deleted axial set");
  m.setSinglePointRTData(PROPERTY, 2, "vapour", "", "Uncovered vapour set", VAPOUR_VALUE, "100");
  Phase* solid = m.getProperty(PROPERTY)->getPhase(0);
  solid->getOrientation(2)->setAvailability(false);
  solid->getOrientation(4)->setAvailability(false);
  m.getProperty(PROPERTY)->getPhase(2)->deleteOrientation(0);
}

}  // namespace DroppedOrientations
