// A user material whose data tree holds places without a data set, as the
// data model makes a path before a set is stored there
// (Property::setAvailability): thermal conductivity in three phases,
// - "solid": orientation 0 with a curve, orientation 1 a place alone;
// - "liquid": its own curve;
// - "vapour": orientation 3 a place alone, no data at all.
// Its data sets are the solid's orientation 0 and the liquid's own, and no
// other: every reader offers those and no empty place.
#pragma once

#include <utility>
#include <vector>

#include "catalog/DefinePropNames.h"
#include "model/Material.h"

namespace EmptyLevels {

constexpr int PROPERTY = DefinePropNames::THERMAL_CONDUCTIVITY;

/// The (phase, orientation) of each of its data sets, in the set order.
inline std::vector<std::pair<int, int>> itsDataSets() { return {{0, 0}, {1, -1}}; }

/// Makes m (a new record) that material, in place.
inline void fill(Material& m) {
  m.setIsUserMat(true);
  m.setFullName("Empty places alloy");
  m.setFullNamePlainText("Empty places alloy");
  const double x[2] = {300.0, 800.0};
  const FXString eq[1] = {"1.0E+01"};
  m.setData(PROPERTY, 0, 0, "solid", "rolled", "", "Solid set", 293.15, 1, EquationTypeEnums::POLYNOMINAL, x, eq,
            "100");
  m.setData(PROPERTY, 1, "liquid", "", "Liquid set", 293.15, 1, EquationTypeEnums::POLYNOMINAL, x, eq, "100");
  Property* p = m.getProperty(PROPERTY);
  p->setAvailability(0, SharedText("solid"), 1, SharedText("drawn"));
  p->setAvailability(2, SharedText("vapour"), 3, SharedText("axial"));
}

}  // namespace EmptyLevels
