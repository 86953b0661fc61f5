// The unit slots: the property ids 0 to 51, then temperature (52) and strain
// rate (53), each with the way its unit is chosen.
#pragma once

class UnitSlots {
public:
  static constexpr int NUM_SLOTS = 54;
  static constexpr int TEMPERATURE_SLOT = 52;
  static constexpr int STRAIN_RATE_SLOT = 53;

  enum Kind : int {
    NO_SLOT,                  ///< a value outside 0 to 53
    UNITLESS,                 ///< label "unitless", factor 1
    PERCENT,                  ///< label "%", factor 1
    RELATIVE_PERMEABILITY,    ///< label "unitless", factor 1/mu0
    RECIPROCAL_TEMPERATURE,   ///< "1/" and the temperature letter
    ABSOLUTE_PERMEABILITY,    ///< its family's label, factor always 1
    TEMPERATURE,              ///< converted by TempConversion, no factor
    FAMILY                    ///< the factor and label of a unit family
  };

  static Kind kind(int slot);
  /// The unit family (UnitsNamesEnums::UnitFamily) whose selected unit the
  /// slot uses; -1 for the unitless kinds and a value outside 0 to 53.
  static int family(int slot);
};
