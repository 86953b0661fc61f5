// Steps of plot sampling and the notes a plot shows about its data set.
#include <gtest/gtest.h>

#include <cmath>

#include "datasheet/PlotSampling.h"

namespace {
using P = PlotSampling;
using E = EquationTypeEnums;
// Property codes handed to the step calculation; the code and the equation type decide which
// increment field it fills.
constexpr int THERMAL_CONDUCTIVITY = 1;
constexpr int TRUE_STRESS = 4;
constexpr int REFRACTIVE_INDEX_WAVELENGTH = 45;
constexpr int STRESS_RUPTURE = 22;
}  // namespace

TEST(PlotSampling, StepsGiveAtLeastAThousandPointsForOnePlotAndAHundredForMany) {
  struct Case {
    int property;
    E::EquationFitTypes type;
    double lo, hi;
    bool multi;
    // Pointer to member, so one table can name the field each case is expected to set.
    double IterationOptions::*member;
    double want;
  };
  // A single plot divides the range by 1000 and several plots by 100: 500 K / 1000 = 0.5, 50 K /
  // 100 = 0.5. The step is also capped: 1700 K would give 1.7 but yields 1.0, and a strain range
  // of 5 would give 0.005 but yields 0.001.
  const Case cases[] = {
      {THERMAL_CONDUCTIVITY, E::POLYNOMINAL, 300, 800, false, &IterationOptions::temperatureIncrementForData, 0.5},
      {THERMAL_CONDUCTIVITY, E::POLYNOMINAL, 300, 2000, false, &IterationOptions::temperatureIncrementForData, 1.0},
      {THERMAL_CONDUCTIVITY, E::POLYNOMINAL, 300, 350, true, &IterationOptions::temperatureIncrementForData, 0.5},
      {TRUE_STRESS, E::POLYNOMINAL, 0, 0.5, false, &IterationOptions::strainIncrementForStressStrainData, 0.0005},
      {TRUE_STRESS, E::POLYNOMINAL, 0, 5, false, &IterationOptions::strainIncrementForStressStrainData, 0.001},
      {REFRACTIVE_INDEX_WAVELENGTH, E::POLYNOMINAL, 400, 700, false, &IterationOptions::incrementForWavelength, 0.3},
      {STRESS_RUPTURE, E::LMP, 15, 25, true, &IterationOptions::incrementForLMP, 0.1},
  };
  for (const Case& c : cases) {
    IterationOptions it;
    ASSERT_TRUE(P::defineIncrement(c.property, c.type, c.lo, c.hi, c.multi, &it)) << c.property;
    EXPECT_NEAR(it.*(c.member), c.want, 1e-12) << c.property << " " << c.hi;
  }
}

TEST(PlotSampling, AnEmptyRangeGivesNoStep) {
  // Equal bounds, reversed bounds and NaN. A guard written as hi <= lo would let NaN through,
  // since that comparison is false.
  for (double hi : {300.0, 200.0, std::nan("")}) {
    IterationOptions it;
    const double before = it.temperatureIncrementForData;
    EXPECT_FALSE(P::defineIncrement(THERMAL_CONDUCTIVITY, E::POLYNOMINAL, 300.0, hi, false, &it));
    // Exact equality is intended: a refused call must leave the earlier step untouched.
    EXPECT_EQ(it.temperatureIncrementForData, before);
  }
}

TEST(PlotSampling, WavelengthAndNeckingNotes) {
  EXPECT_STREQ(P::wavelengthNote(632.8).text(), "632.8 nm");
  EXPECT_STREQ(P::wavelengthNote(1000.0).text(), "1000 nm");
  // A negative wavelength stands for one that was not recorded.
  EXPECT_STREQ(P::wavelengthNote(-1.0).text(), "unknown wavelength");
  EXPECT_STREQ(P::neckingNote(0.25).text(), " Onset of necking at 0.25");
  EXPECT_STREQ(P::neckingNote(0.30).text(), " Onset of necking at 0.3");
  EXPECT_TRUE(P::isKnown(0.2));
  // 1e10 marks a value that is not known.
  EXPECT_FALSE(P::isKnown(1e10));
}

#include "catalog/UnitsNamesEnums.h"

TEST(PlotSampling, WheelStepsStayOneKelvinInsideTheData) {
  using U = UnitsNamesEnums;
  // The first flag is the direction and the second doubles the step from 10 to 20.
  EXPECT_DOUBLE_EQ(P::wheelTemperature(400, true, false, U::KELVIN, 300, 800), 410);
  EXPECT_DOUBLE_EQ(P::wheelTemperature(400, false, true, U::KELVIN, 300, 800), 380);
  EXPECT_DOUBLE_EQ(P::wheelTemperature(790, true, true, U::KELVIN, 300, 800), 799);
  EXPECT_DOUBLE_EQ(P::wheelTemperature(305, false, false, U::KELVIN, 300, 800), 301);
  // The limits are in kelvin but the value is in Celsius: 520 + 20 = 540 is held at 799 K, which
  // is 525.85 C.
  EXPECT_NEAR(P::wheelTemperature(520, true, true, U::CELSIUS, 300, 800), 525.85, 1e-9);
}
