// The conversion factor of every unit from the storage unit of its family:
// value in the unit = stored value * factor.
#pragma once

class UnitFactorTables {
public:
  /// 1/mu0 (mu0 = 4 pi 1e-7 H/m): turns a permeability in H/m into a
  /// relative permeability.
  static constexpr double RELATIVE_PERMEABILITY_FACTOR = 795774.7154594767;

  /// Factor of a unit of a family (UnitsNamesEnums::UnitFamily).  The
  /// temperature family gives the factor of the reciprocal temperature of the
  /// expansion coefficients.  An index outside the family's table gives 0,
  /// except for specific volume, which gives 1; so does a value that is no
  /// family.
  static double factor(int family, int unitIndex);
};
