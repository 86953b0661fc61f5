// What the units dialog shows and how it maps onto the unit selection: the
// twenty unit groups with their families, screen order, clamp rules and
// radio ids, the ten consistent systems, and the selection methods with the
// program and preset units.  Plain data and rules, tested without a display.
#pragma once

#include "catalog/UnitsIndexClass.h"

class UnitGroups {
public:
  static constexpr int NUM_GROUPS = 20;
  static constexpr int MAX_CHOICES = 16;
  static constexpr int NO_FAMILY = -1;

  /// Selection methods (UnitOptions::unitsSelectIndex).
  enum Method {
    INDIVIDUAL_UNITS = 0,
    CONSISTENT_UNITS = 1,
    PROGRAM_UNITS = 2,
    FIRST_PRESET = 3,  ///< 3 to 7: the five further presets
    LAST_PRESET = 7,
    NUM_METHODS = 8
  };

  /// One group box of unit radios.
  struct Group {
    const char* caption;
    int family;        ///< the family the group shows
    int mirrorFamily;  ///< a family that takes the same index, or NO_FAMILY
    int numChoices;
    int firstId;       ///< radio of unit index i sends firstId + i
    int replacement;   ///< an index above numChoices - 1 (as unsigned) becomes this
    int screenOrder[MAX_CHOICES];  ///< unit indices as the radios stand
    int matrixCount;   ///< rows or columns of the radio grid
    bool byRows;       ///< true: matrixCount rows, filled column by column
  };
  static const Group GROUPS[NUM_GROUPS];

  /// Group indices, in the order of GROUPS.
  enum GroupIndex {
    TEMPERATURE, THERMAL_CONDUCTIVITY, THERMAL_DIFFUSIVITY, SPECIFIC_HEAT, HEAT_CAPACITY,
    ELECTRICAL_RESISTIVITY, SURFACE_RESISTIVITY, MODULUS, STRESS, VISCOSITY, DENSITY,
    VAPOR_PRESSURE, MAGNETIC_FLUX, MAGNETIC_FIELD, MAGNETIC_CORE_LOSS, MAGNETIC_EXCITING_POWER,
    ABSOLUTE_PERMEABILITY, STRAIN_RATE, SURFACE_TENSION, SEEBECK_COEFF
  };

  /// One consistent unit system (UserOptionsEnums::ConsistentUnitsTypes).
  struct ConsistentSystem {
    const char* caption;
    int id;
  };
  static constexpr int NUM_SYSTEMS = 10;
  static const ConsistentSystem SYSTEMS[NUM_SYSTEMS];
  /// The four labels under each pair of systems: velocity, force, gravity, stress.
  static const char* const SYSTEM_LABELS[NUM_SYSTEMS / 2][4];

  /// Captions of the method radios 2 to 7 (the preset row).
  static const char* const PRESET_CAPTIONS[NUM_METHODS - PROGRAM_UNITS];

  /// Caption of a group's radio: the label of the unit in its family's table.
  static FXString unitCaption(int group, int unitIndex);
  /// The stored index if the group offers it, else the group's replacement.
  static int clamp(int group, int unitIndex);
  /// Clamps the index of every group's family in the selection.
  static void clampSelection(UnitsIndexClass& units);
  /// A stored consistent system, or system 1 for a value above 9 (as unsigned).
  static int clampConsistentSystem(int system);
  /// The method the dialog opens in: 1 stays consistent; 2 to 7 only with
  /// the presets on; everything else individual.
  static int openingMethod(int stored, bool presetsEnabled);
  /// Applies the program units (2) or a preset (3 to 7); other methods
  /// change nothing.
  static void applyPresetMethod(int method, UnitsIndexClass& units);

  /// The index of every group's family.
  static void readGroups(const UnitsIndexClass& units, int indices[NUM_GROUPS]);
  /// Writes every group's index into its family and its mirror family.
  static void writeGroups(const int indices[NUM_GROUPS], UnitsIndexClass& units);
};
