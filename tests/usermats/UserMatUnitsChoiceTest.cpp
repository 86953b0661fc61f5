#include <gtest/gtest.h>

#include "usermats/UserMatUnitsChoice.h"

typedef UserMatUnitsChoice U;

TEST(UserMatUnitsChoice, DefaultsAndLabels) {
  const U units;
  EXPECT_STREQ(units.unitLabel(4).text(), "MPa");
  EXPECT_STREQ(units.unitLabel(3).text(), "GPa");
  EXPECT_STREQ(units.unitLabel(18).text(), "mm Hg");
  EXPECT_STREQ(units.unitLabel(1).text(), "W/(cm-K)");
  EXPECT_STREQ(units.unitLabel(8).text(), "1/K");
}

TEST(UserMatUnitsChoice, ChoicesFollowTheirFamily) {
  U units;
  units.choose(U::STRESS, 5);  // psi
  EXPECT_STREQ(units.unitLabel(13).text(), "psi");
  EXPECT_STREQ(units.unitLabel(51).text(), "psi");
  EXPECT_STREQ(units.unitLabel(3).text(), "GPa");
  units.choose(U::MODULUS, 3);  // ksi
  for (int p : {3, 11, 27, 32}) EXPECT_STREQ(units.unitLabel(p).text(), "ksi") << p;
  EXPECT_EQ(units.shownItem(U::MODULUS), 3);
}

TEST(UserMatUnitsChoice, UnitsTexts) {
  U units;
  double x = 0, value = 0;
  EXPECT_STREQ(units.getUnitsString(1, &x, &value).text(), "T_K 1.000000000e+00");
  units.choose(U::THERMAL_CONDUCTIVITY, 2);  // W/(m-K)
  EXPECT_STREQ(units.getUnitsString(1, &x, &value).text(), "T_K 1.000000000e+02");
  EXPECT_DOUBLE_EQ(value, 100);
  units.choose(U::TEMPERATURE, 3);  // Fahrenheit
  EXPECT_STREQ(units.getUnitsString(8, &x, &value).text(), "T_F 5.555555556e-01");
  EXPECT_STREQ(units.unitLabel(8).text(), "1/F");
  units.choose(U::SURFACE_TENSION, 2);  // mN/m
  EXPECT_STREQ(units.getUnitsString(38, &x, &value).right(15).text(), "1.000000000e+03");
  EXPECT_STREQ(units.getUnitsString(14, &x, &value).text(), "1.000000000e+00");
  EXPECT_STREQ(units.getUnitsString(45, &x, &value).text(), "");
  // A B-H curve: no token; the flux factor, then the field factor.
  units.choose(U::MAGNETIC_FLUX, 2);   // kG
  units.choose(U::MAGNETIC_FIELD, 1);  // Oe
  const FXString bh = units.getUnitsString(23, &x, &value);
  EXPECT_EQ(bh.contains(' '), 1) << bh.text();
  EXPECT_EQ(bh.find("T_"), -1);
  EXPECT_NE(x, 1.0);
  EXPECT_NE(value, 1.0);
}
