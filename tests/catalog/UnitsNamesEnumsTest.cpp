#include <gtest/gtest.h>

#include "catalog/UnitsNamesEnums.h"

typedef UnitsNamesEnums U;

TEST(UnitsNamesEnums, FamilySizesAndLabels) {
  const int sizes[U::NUM_UNIT_FAMILIES] = {4,  16, 10, 11, 5, 15, 15, 4, 14, 14, 12,
                                           13, 15, 3,  2,  3, 2,  1,  9, 4,  3,  12};
  for (int f = 0; f < U::NUM_UNIT_FAMILIES; ++f) EXPECT_EQ(U::getNumUnits(f), sizes[f]) << f;
  EXPECT_EQ(U::getNumUnits(22), 0);
  EXPECT_EQ(U::getNumUnits(-1), 0);
  EXPECT_STREQ(U::getLabel(U::THERMAL_CONDUCTIVITY_FAMILY, 15).text(), "Btu-in/(s-ft^2-F)");
  EXPECT_STREQ(U::getLabel(U::VISCOSITY_FAMILY, 2).text(), "Centipoise (mPa-s)");
  EXPECT_STREQ(U::getLabel(U::ABSOLUTE_PERMEABILITY_FAMILY, 0).text(), "H/m");
  EXPECT_STREQ(U::getLabel(U::SPECIFIC_VOLUME_FAMILY, 8).text(), "in^4/lbf-s^2");
  EXPECT_STREQ(U::getLabel(U::THERMAL_CONDUCTIVITY_FAMILY, 16).text(), "unknown");
  EXPECT_STREQ(U::getLabel(U::ABSOLUTE_PERMEABILITY_FAMILY, 1).text(), "unknown");
  EXPECT_STREQ(U::getLabel(U::STRESS_FAMILY, -1).text(), "unknown");
  EXPECT_STREQ(U::getLabel(30, 0).text(), "unknown");
  EXPECT_TRUE(U::UNITLESS == "unitless");
}

TEST(UnitsNamesEnums, ReciprocalFamiliesPairByIndex) {
  // Conductivity i is the reciprocal of resistivity i; spot checks.
  EXPECT_STREQ(U::ELECTRICAL_CONDUCTIVITY_LABELS[U::EC_MEGA_S_M].text(), "MS/m");
  EXPECT_STREQ(U::ELECTRICAL_RESISITIVITY_LABELS[U::ER_MICRO_OHM_M].text(), "micro-ohm-m");
  EXPECT_STREQ(U::ELECTRICAL_CONDUCTIVITY_LABELS[U::EC_KILO_S_M].text(), "kS/m");
  EXPECT_STREQ(U::ELECTRICAL_RESISITIVITY_LABELS[U::ER_MILLI_OHM_M].text(), "mohm-m");
  EXPECT_STREQ(U::SPECIFIC_VOLUME_LABELS[U::SV_MM3_MG].text(), "mm^3/Mg");
  EXPECT_STREQ(U::DENSITY_LABELS[U::DEN_MG_MM3].text(), "Mg/mm^3");
  for (int i = 0; i < U::NUM_MODULUS_UNITS; ++i)
    EXPECT_TRUE(U::MODULUS_LABELS[i] == U::STRESS_LABELS[i]) << i;
}
