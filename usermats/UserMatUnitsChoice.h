// The units the user chose in the user-material editor, one unit index per
// property (entry 52 the temperature scale), and the units text composed
// from them for a data set.  The editor's combo boxes only show and change
// these choices.
#pragma once

#include "base/FoxCompat.h"

class UserMatUnitsChoice {
public:
  static constexpr int NUM_SLOTS = 54;
  static constexpr int TEMPERATURE_SLOT = 52;
  enum Family {
    TEMPERATURE, STRESS, MODULUS, THERMAL_CONDUCTIVITY, THERMAL_DIFFUSIVITY, SPECIFIC_HEAT,
    HEAT_CAPACITY, DENSITY, SPECIFIC_VOLUME, VAPOR_PRESSURE, VISCOSITY, ELECTRICAL_RESISTIVITY,
    ELECTRICAL_CONDUCTIVITY, SURFACE_TENSION, MAGNETIC_FLUX, MAGNETIC_FIELD, MAGNETIC_CORE_LOSS,
    MAGNETIC_EXCITING_POWER, SEEBECK, NUM_FAMILIES
  };

  UserMatUnitsChoice() { setDefaultUnits(); }

  void setDefaultUnits();
  /// The user picked unit `item` in the box of the family.
  void choose(Family family, int item);
  /// The index shown in the family's box (from its representative property).
  int shownItem(Family family) const;
  int unitIndex(int slot) const { return slot >= 0 && slot < NUM_SLOTS ? unitsIndex[slot] : -1; }
  /// Label of the chosen unit of a property (entry 52: the scale's name).
  FXString unitLabel(int slot) const;
  /// The units text of a data set of the property with the current choices;
  /// the factors used go out through xFactor and valueFactor (1 otherwise).
  FXString getUnitsString(int property, double* xFactor, double* valueFactor) const;
  /// Chooses, of the units of the property's value (and of its x, for the
  /// magnetic curves), those whose units text for it is exactly `units`,
  /// the current ones when they are; false, choosing nothing, when none are.
  bool chooseUnitsWriting(int property, const FXString& units);
  /// The family of a property's value; -1 for the properties without one.
  static int familyOf(int property);
  /// The magnetic curves, whose units text carries a second factor for x.
  static bool hasTwoUnitFactors(int property);
  /// The x of a magnetic curve: the slot whose unit its second factor
  /// names, and the family of the box that chooses that unit.
  static int xSlotOf(int property);
  static Family xFamilyOf(int property);

private:
  int unitsIndex[NUM_SLOTS];
};
