// The units dialog's rules: clamping of stored indices, the opening method,
// the ten consistent systems as the groups show them, and the write-back.
#include <gtest/gtest.h>

#include <string>

#include "catalog/UnitsNamesEnums.h"
#include "catalog/UserOptionsEnums.h"
#include "dialogs/UnitGroups.h"

namespace {

using G = UnitGroups;

// The replacement belongs to the group and is not the nearest valid index: 12 in thermal
// diffusivity becomes 7, although 9 is accepted there, and -1 in stress becomes 4.
TEST(UnitGroups, StoredIndicesOutsideAGroupTakeTheGroupsReplacement) {
  struct Case {
    int group, stored, expected;
  };
  // Rows such as temperature 3 and thermal conductivity 15 hold indices that are in range and must
  // come back unchanged; the others are too large or negative.
  const Case cases[] = {
      {G::THERMAL_DIFFUSIVITY, 12, 7},   {G::THERMAL_DIFFUSIVITY, 9, 9},
      {G::STRESS, -1, 4},                {G::MODULUS, 14, 2},
      {G::SURFACE_RESISTIVITY, 4, 2},    {G::VISCOSITY, 15, 2},
      {G::TEMPERATURE, 4, 0},            {G::TEMPERATURE, 3, 3},
      {G::ABSOLUTE_PERMEABILITY, 1, 0},  {G::ABSOLUTE_PERMEABILITY, -5, 0},
      {G::THERMAL_CONDUCTIVITY, 15, 15}, {G::SEEBECK_COEFF, 4, 0},
  };
  for (const Case& c : cases)
    EXPECT_EQ(G::clamp(c.group, c.stored), c.expected) << G::GROUPS[c.group].caption << " " << c.stored;

  // clampSelection applies the same replacements to a whole selection in place, reaching each
  // group through its unit family.
  UnitsIndexClass units;
  units.setUnitIndex(UnitsNamesEnums::THERMAL_DIFFUSIVITY_FAMILY, 12);
  units.setUnitIndex(UnitsNamesEnums::STRESS_FAMILY, -1);
  G::clampSelection(units);
  EXPECT_EQ(units.getUnitIndex(UnitsNamesEnums::THERMAL_DIFFUSIVITY_FAMILY), 7);
  EXPECT_EQ(units.getUnitIndex(UnitsNamesEnums::STRESS_FAMILY), 4);
}

// Together the checks prove that screenOrder is a permutation: it has as many entries as the
// family has units, each entry is in range, and none occurs twice.
TEST(UnitGroups, EveryGroupShowsEachOfItsUnitsOnceWithItsOwnId) {
  for (int g = 0; g < G::NUM_GROUPS; ++g) {
    const G::Group& group = G::GROUPS[g];
    EXPECT_EQ(group.numChoices, UnitsNamesEnums::getNumUnits(group.family)) << group.caption;
    bool seen[G::MAX_CHOICES] = {};
    for (int i = 0; i < group.numChoices; ++i) {
      // screenOrder turns a position on the screen into a unit index. The range check has to stop
      // the test, since the index is used on seen right after it.
      const int unit = group.screenOrder[i];
      ASSERT_TRUE(unit >= 0 && unit < group.numChoices) << group.caption;
      EXPECT_FALSE(seen[unit]) << group.caption << " " << unit;
      seen[unit] = true;
    }
    // Ids run on from group to group without a gap or an overlap, so an id identifies one group
    // and one position in it. The first group has no predecessor to compare with.
    if (g > 0) {
      const G::Group& before = G::GROUPS[g - 1];
      EXPECT_EQ(group.firstId, before.firstId + before.numChoices) << group.caption;
    }
  }
  // Pins the end of the id run: Seebeck has four units, so its last id is firstId + 3.
  EXPECT_EQ(G::GROUPS[G::SEEBECK_COEFF].firstId + 3, 240);
  // unitCaption takes a unit index, not a screen position, so the fourth position is translated
  // through screenOrder first.
  EXPECT_STREQ(G::unitCaption(G::VISCOSITY, G::GROUPS[G::VISCOSITY].screenOrder[3]).text(),
               "Centipoise (mPa-s)");
}

// The second argument says whether presets are offered. Without them 2 and 7 fall back to
// individual units, with them both are kept; 8 and -1 name no method and fall back even then.
TEST(UnitGroups, OpeningMethodKeepsConsistentAndPresetsOnlyWhenOffered) {
  EXPECT_EQ(G::openingMethod(1, false), G::CONSISTENT_UNITS);
  EXPECT_EQ(G::openingMethod(2, false), G::INDIVIDUAL_UNITS);
  EXPECT_EQ(G::openingMethod(7, false), G::INDIVIDUAL_UNITS);
  EXPECT_EQ(G::openingMethod(2, true), G::PROGRAM_UNITS);
  EXPECT_EQ(G::openingMethod(7, true), 7);
  EXPECT_EQ(G::openingMethod(8, true), G::INDIVIDUAL_UNITS);
  EXPECT_EQ(G::openingMethod(-1, true), G::INDIVIDUAL_UNITS);
  // Systems run from 0 to 9, and an index on either side of that range becomes 1, not the nearest
  // end.
  EXPECT_EQ(G::clampConsistentSystem(10), 1);
  EXPECT_EQ(G::clampConsistentSystem(-1), 1);
  EXPECT_EQ(G::clampConsistentSystem(9), 9);
}

// What each group shows after a consistent system is chosen, in the order
// temperature, thermal conductivity, thermal diffusivity, specific heat,
// heat capacity, resistivity, surface resistivity, modulus, stress,
// viscosity, density, vapour pressure, surface tension, Seebeck, strain rate.
struct SystemCase {
  // Given to setConsistentUnits and used as the index into G::SYSTEMS for the failure text.
  int system;
  const char* units[15];
};

// Rows come in pairs, 0 with 1 up to 8 with 9, which differ in the temperature unit alone.
// Captions with a per-degree unit stay the same within a pair because a difference of one Kelvin
// equals one Celsius, and one Rankine equals one Fahrenheit.
const SystemCase SYSTEMS[] = {
    {0, {"Kelvin", "W/(m-K)", "m^2/s", "J/(kg-K)", "J/(mol-K)", "ohm-m", "ohm", "Pa", "Pa",
         "Pa-s", "kg/m^3", "Pa", "N/m", "V/K", "1/s"}},
    {1, {"Celsius", "W/(m-K)", "m^2/s", "J/(kg-K)", "J/(mol-K)", "ohm-m", "ohm", "Pa", "Pa",
         "Pa-s", "kg/m^3", "Pa", "N/m", "V/K", "1/s"}},
    {2, {"Kelvin", "micro-W/(mm-K)", "mm^2/s", "J/(g-K)", "J/(mol-K)", "ohm-mm", "ohm", "Pa", "Pa",
         "Pa-s", "g/mm^3", "Pa", "micro-N/mm", "micro-V/K", "1/s"}},
    {3, {"Celsius", "micro-W/(mm-K)", "mm^2/s", "J/(g-K)", "J/(mol-K)", "ohm-mm", "ohm", "Pa",
         "Pa", "Pa-s", "g/mm^3", "Pa", "micro-N/mm", "micro-V/K", "1/s"}},
    {4, {"Kelvin", "W/(m-K)", "mm^2/s", "mJ/(t-K)", "mJ/(mol-K)", "micro-ohm-m", "micro-ohm",
         "MPa", "MPa", "Gg/(m-s)", "Mg/mm^3", "MPa", "N/mm", "micro-V/K", "1/s"}},
    {5, {"Celsius", "W/(m-K)", "mm^2/s", "mJ/(t-K)", "mJ/(mol-K)", "micro-ohm-m", "micro-ohm",
         "MPa", "MPa", "Gg/(m-s)", "Mg/mm^3", "MPa", "N/mm", "micro-V/K", "1/s"}},
    {6, {"Rankine", "Btu/(s-in-F)", "in^2/s", "Btu-in/(lbf-s^2-F)", "Btu/(mol-F)", "ohm-in", "ohm",
         "psi", "psi", "lbf-s/in^2", "lbf-s^2/in^4", "psi", "lbf/in", "micro-V/R", "1/s"}},
    {7, {"Fahrenheit", "Btu/(s-in-F)", "in^2/s", "Btu-in/(lbf-s^2-F)", "Btu/(mol-F)", "ohm-in",
         "ohm", "psi", "psi", "lbf-s/in^2", "lbf-s^2/in^4", "psi", "lbf/in", "micro-V/R", "1/s"}},
    {8, {"Rankine", "Btu/(s-ft-F)", "ft^2/s", "Btu-ft/(lbf-s^2-F)", "Btu/(mol-F)", "ohm-ft", "ohm",
         "lbf/ft^2", "lbf/ft^2", "lbf-s/ft^2", "slug/ft^3", "lbf/ft^2", "lbf/ft", "micro-V/R",
         "1/s"}},
    {9, {"Fahrenheit", "Btu/(s-ft-F)", "ft^2/s", "Btu-ft/(lbf-s^2-F)", "Btu/(mol-F)", "ohm-ft",
         "ohm", "lbf/ft^2", "lbf/ft^2", "lbf-s/ft^2", "slug/ft^3", "lbf/ft^2", "lbf/ft",
         "micro-V/R", "1/s"}},
};

TEST(UnitGroups, EachConsistentSystemShowsItsUnitsInTheGroups) {
  // Translates a column of SystemCase::units into its group. The order must match the columns of
  // SYSTEMS, or captions are compared with the wrong group.
  const int groups[15] = {G::TEMPERATURE,    G::THERMAL_CONDUCTIVITY, G::THERMAL_DIFFUSIVITY,
                          G::SPECIFIC_HEAT,  G::HEAT_CAPACITY,        G::ELECTRICAL_RESISTIVITY,
                          G::SURFACE_RESISTIVITY, G::MODULUS,         G::STRESS,
                          G::VISCOSITY,      G::DENSITY,              G::VAPOR_PRESSURE,
                          G::SURFACE_TENSION, G::SEEBECK_COEFF,       G::STRAIN_RATE};
  // A system added to the program without a row in the table fails here instead of going untested.
  ASSERT_EQ(sizeof(SYSTEMS) / sizeof(SYSTEMS[0]), (size_t)G::NUM_SYSTEMS);
  for (const SystemCase& c : SYSTEMS) {
    // A new selection for each row keeps the units of one system from carrying over into the next.
    UnitsIndexClass units;
    units.setConsistentUnits(c.system);
    int indices[G::NUM_GROUPS];
    G::readGroups(units, indices);
    for (int i = 0; i < 15; ++i)
      EXPECT_STREQ(G::unitCaption(groups[i], indices[groups[i]]).text(), c.units[i])
          << G::SYSTEMS[c.system].caption << " " << G::GROUPS[groups[i]].caption;
  }
}

// Conductivity and specific volume have no entry of their own in what is edited here; they take
// the index of resistivity and density on write-back. Starting them at 11 and 3 shows that the old
// values are replaced by 8 and 5.
TEST(UnitGroups, WriteBackMirrorsResistivityAndDensity) {
  UnitsIndexClass units;
  units.setUnitIndex(UnitsNamesEnums::ELECTRICAL_CONDUCTIVITY_FAMILY, 11);
  units.setUnitIndex(UnitsNamesEnums::SPECIFIC_VOLUME_FAMILY, 3);
  int indices[G::NUM_GROUPS];
  // Fills the array from the selection before two entries are edited, because writeGroups receives
  // the whole array.
  G::readGroups(units, indices);
  indices[G::ELECTRICAL_RESISTIVITY] = 8;
  indices[G::DENSITY] = 5;
  G::writeGroups(indices, units);
  EXPECT_EQ(units.getUnitIndex(UnitsNamesEnums::ELECTRICAL_RESISTIVITY_FAMILY), 8);
  EXPECT_EQ(units.getUnitIndex(UnitsNamesEnums::ELECTRICAL_CONDUCTIVITY_FAMILY), 8);
  EXPECT_EQ(units.getUnitIndex(UnitsNamesEnums::DENSITY_FAMILY), 5);
  EXPECT_EQ(units.getUnitIndex(UnitsNamesEnums::SPECIFIC_VOLUME_FAMILY), 5);
}

TEST(UnitGroups, ProgramUnitsAreTheStorageUnitsWithTheirFourExceptions) {
  UnitsIndexClass units;
  // Starting from a foot-pound system means the metric captions below have to come from the
  // preset. Stress and modulus also show that the preset sets them apart: MPa for one, GPa for the
  // other.
  units.setConsistentUnits(UserOptionsEnums::FT_LB_S_BTU_F);
  G::applyPresetMethod(G::PROGRAM_UNITS, units);
  EXPECT_STREQ(G::unitCaption(G::TEMPERATURE, units.getUnitIndex(UnitsNamesEnums::TEMPERATURE_FAMILY)).text(), "Kelvin");
  EXPECT_STREQ(G::unitCaption(G::STRESS, units.getUnitIndex(UnitsNamesEnums::STRESS_FAMILY)).text(), "MPa");
  EXPECT_STREQ(G::unitCaption(G::MODULUS, units.getUnitIndex(UnitsNamesEnums::MODULUS_FAMILY)).text(), "GPa");
}

}  // namespace
