// The Reny polyamide MXD6 grades (zDefineNylonsPolyamidesP27): a separator
// and four grades, their set counts, resistivity loops, expansion over the
// Reny range, and the quoted curves where their segments meet.
#include <cmath>
#include <string>

#include <gtest/gtest.h>

#include "catalog/DefinePropNames.h"
#include "data/NylonsP19_Support.h"

namespace {

using namespace NylonsP19Test;
using P = DefinePropNames;

// Tests four glass fiber reinforced grades, with the weight on how their sets depend on one
// another: conductivity on resistivity, and density on thermal expansion. run() builds one const
// Nylons on its first call, and the tests share it without changing it. In the resistivity sets,
// orientation 0 is the dry state and orientation 1 the one at 50 % RH. In the expansion sets, the
// orientation is the direction, with index 2 supplying the average from which the density is
// calculated.
const Nylons& run() {
  static const Nylons n(27, 27, 8, 5);
  return n;
}

TEST(NylonsP27_Reny, AppendsASeparatorAndFourGrades) {
  // The separator adds nothing to the total, so 28 + 20 + 30 + 23 must give 101.
  expectRecordCounts(run(), {{-1, 0, 0}, {3315, 14, 14}, {12035, 10, 10}, {3316, 16, 14}, {12036, 10, 13}}, 101);
  // The shared pieces are joined around the flow rate, so the note of 12035 becomes "a melt flow
  // rate of 22 g/10 min at $$275C$$".
  const std::string mfr = "a melt flow rate of ", at275 = " g/10 min at $$275C$$";
  const std::string n3315 = mfr + "40.9" + at275 +
                            ", dry: breakdown strength (LL(1 mm)LL) = DS(31 kV/mm)DS, breakdown strength (LL(2 mm)LL) = "
                            "DS(27 kV/mm)DS, 50% RH: breakdown strength (LL(1 mm)LL) = DS(29 kV/mm)DS, breakdown "
                            "strength (LL(2 mm)LL) = DS(22 kV/mm)DS";
  const std::string n12035 = mfr + "22" + at275;
  const std::string n3316 = mfr + "8.3" + at275 +
                            ", dry: breakdown strength (LL(1 mm)LL) = DS(27 kV/mm)DS, 50% RH: breakdown strength "
                            "(LL(1 mm)LL) = DS(25 kV/mm)DS";
  const std::string n12036 = mfr + "6" + at275 +
                             ", dry: breakdown strength (LL(1 mm)LL) = DS(33 kV/mm)DS, breakdown strength (LL(2 mm)LL) = "
                             "DS(24 kV/mm)DS";
  const Identity rows[] = {
      {3315, "Reny 1002H", "30% glass fiber reinforced polyamide MXD6 PA PAMXD6",
       "30% glass fiber reinforced polyamide MXD6", {}, 0, 0, 30, 39, n3315.c_str()},
      {12035, "Reny 1012H", "40% glass fiber reinforced polyamide MXD6 PA PAMXD6", "40% glass fiber reinforced polyamide",
       {}, 0, 0, 40, 39, n12035.c_str()},
      {3316, "Reny 1022H", "50% glass fiber reinforced polyamide MXD6 PA PAMXD6",
       "50% glass fiber reinforced polyamide MXD6", {}, 0, 0, 50, 39, n3316.c_str()},
      {12036, "Reny 1022HS", "50% glass fiber reinforced polyamide MXD6 PA PAMXD6", "50% glass fiber reinforced polyamide",
       {}, 0, 0, 50, 39, n12036.c_str()},
  };
  // Adds up the surface resistivity singles over the four grades; the 5 checked after the loop is
  // their sum and not a count per grade.
  int surface = 0;
  for (const Identity& id : rows) {
    SCOPED_TRACE(id.fullName);
    expectIdentity(run().byId(id.uid), id);
    expectVersions(run(), id.uid, "948", {{P::SURFACE_ELECTRICAL_RESISTIVITY, "992"}});
    surface += countSets(run().byId(id.uid), P::SURFACE_ELECTRICAL_RESISTIVITY).singles;
  }
  EXPECT_EQ(5, surface);
  EXPECT_EQ(8, expectTestedAtTheirLabelTemperature(run(), {3315, 12035, 3316, 12036}));
}

// Each pair in one loop: dry first, then 50 % RH where the grade has it.
TEST(NylonsP27_Reny, ResistivityLoops) {
  for (long uid : {3315L, 3316L, 12036L}) {
    SCOPED_TRACE(uid);
    expectResistivityPair(run(), uid, 0, 0);
    // Grade 12036 has dry values alone, so its second orientation must be missing, while 3315 and
    // 3316 must have it. The 50 % RH pair is then checked just where it exists.
    EXPECT_EQ(uid != 12036, run().find(uid, P::ELECTRICAL_CONDUCTIVITY, 0, 1) != nullptr);
    if (uid != 12036) expectResistivityPair(run(), uid, 0, 1);
  }
  // Grade 12035 is kept out of the loop because it has no resistivity set at all.
  EXPECT_EQ(nullptr, run().find(12035, P::ELECTRICAL_RESISTIVITY, 0, 0));
  EXPECT_EQ("dry, IEC(60093)IEC", str(run().at(3315, P::ELECTRICAL_RESISTIVITY, 0, 0).note));
  EXPECT_NEAR(1e-14, valueAt(run().at(3315, P::ELECTRICAL_CONDUCTIVITY, 0, 0), P::ELECTRICAL_CONDUCTIVITY, 293.15), 1e-26);
}

// One coefficient per direction over the Reny range, 293 to 363.16 K, and
// the density made of the weighted average from its room-temperature value.
TEST(NylonsP27_Reny, ExpansionOverTheRenyRange) {
  const struct {
    long uid;
    double density;
  } grades[] = {{3315, 1.46}, {12035, 1.56}, {3316, 1.65}, {12036, 1.66}};
  for (const auto& g : grades) {
    SCOPED_TRACE(g.uid);
    for (int o = 0; o < 3; ++o) expectExpansionFollowsDlL(run(), g.uid, {0, o, o, o}, 1e-6);
    const BlockOfData& rho = run().at(g.uid, P::DENSITY, 0);
    EXPECT_EQ(293, rho.getTemperature(0));
    EXPECT_EQ(363.16, rho.getTemperature(1));
    EXPECT_NEAR(g.density, valueAt(rho, P::DENSITY, 293), 1e-6);
    // Orientation 2 is the averaged direction. With one coefficient per direction, the 300 could
    // be any temperature within the range.
    const double a = valueAt(run().at(g.uid, P::CTE, 0, 2), P::CTE, 300);
    // The heated length grows by the factor 1 + a * 70.16, where 70.16 is 363.16 - 293, and the
    // volume by its cube. The mass stays the same, so the density is divided by that cube.
    EXPECT_NEAR(g.density / std::pow(1 + a * 70.16, 3), valueAt(rho, P::DENSITY, 363.16), 2e-4);
  }
  // This is the coefficient of 2e-5 times the rise of 70.16, which gives 1.4032e-3.
  EXPECT_NEAR(1.4032e-3, valueAt(run().at(3315, P::DL_L, 0, 0), P::DL_L, 363.16), 1e-9);
  EXPECT_EQ(2e-5, valueAt(run().at(3315, P::MTE, 0, 0), P::MTE, 330));
}

TEST(NylonsP27_Reny, QuotedCurves) {
  // The fatigue curve's x is a number of cycles, so its join at 367538 lies between the points
  // read below at 1500 and 1e7, where the stress falls from 99.92 to 42.54.
  expectJoins(run(), 3315,
              {{P::FLEXURAL_MODULUS, 0, -1, 0, 359, 6.643, 1e-3}, {P::FATIGUE_S_N_CURVE, 0, 0, 0, 367538, 58.35, 0.01}});
  expectJoins(run(), 3316, {{P::FLEXURAL_MODULUS, 0, -1, 0, 368, 9.377, 1e-3}});
  expectValuesAt(run(), {{3315, P::FLEXURAL_MODULUS, 0, -1, 293, 10.69, 0.005},
                         {3315, P::FLEXURAL_MODULUS, 0, -1, 423.16, 4.072, 1e-3},
                         {3316, P::FLEXURAL_MODULUS, 0, -1, 293, 17.09, 0.005},
                         {3315, P::FATIGUE_S_N_CURVE, 0, 0, 1500, 99.92, 0.01},
                         {3315, P::FATIGUE_S_N_CURVE, 0, 0, 1e7, 42.54, 0.01},
                         {3316, P::FATIGUE_S_N_CURVE, 0, 0, 1500, 106.78, 0.01},
                         {3316, P::FATIGUE_S_N_CURVE, 0, 0, 1e7, 54.37, 0.01},
                         {3315, P::DIELECTRIC_CONSTANT_RELATIVE_PERMITTIVITY, 0, 0, 100, 5.0, 1e-4},
                         {3315, P::DIELECTRIC_CONSTANT_RELATIVE_PERMITTIVITY, 0, 0, 1e6, 4.0, 1e-4},
                         {3315, P::DISSIPATION_FACTOR, 0, 0, 100, 0.020, 1e-4},
                         {3315, P::DISSIPATION_FACTOR, 0, 0, 1e6, 0.016, 1e-4},
                         {3316, P::DIELECTRIC_CONSTANT_RELATIVE_PERMITTIVITY, 1, 0, 1e4, 5.0, 1e-12}});
  for (long uid : {3315L, 3316L}) {
    const BlockOfData& sn = run().at(uid, P::FATIGUE_S_N_CURVE, 0, 0);
    // For fatigue the extra value is the stress ratio R, and -1 means fully reversed loading. With
    // a Kt of 1.0 the stresses apply to an unnotched specimen.
    EXPECT_EQ(-1, sn.getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz());
    EXPECT_EQ(1.0, sn.getKtForFatigue());
    EXPECT_EQ("Mitsubishi Engineering-Plastics, Reny product data sheet", str(sn.getReference()));
  }
}

}  // namespace
