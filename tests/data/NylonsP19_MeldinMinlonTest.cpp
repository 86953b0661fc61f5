// The last Meldin polyimide and the first Minlon mineral-reinforced nylon 66
// grades (zDefineNylonsPolyamidesP19): four records with a separator second,
// the Meldin forms, the Minlon expansion by direction, the resistivity
// loops, the sets measured at 23 C and the melt.
#include <cmath>
#include <string>

#include <gtest/gtest.h>

#include "catalog/DefinePropNames.h"
#include "catalog/EquationTypeEnums.h"
#include "data/NylonsP19_Support.h"

namespace {

using namespace NylonsP19Test;
using P = DefinePropNames;

const Nylons& run() {
  static const Nylons n(19, 19, 30, 4);
  return n;
}

double at(long uid, int property, int phase, int orientation, double x) {
  return valueAt(run().at(uid, property, phase, orientation), property, x);
}

TEST(NylonsP19_MeldinMinlon, AppendsAPolyimideASeparatorAndTwoMinlonGrades) {
  expectRecordCounts(run(), {{12244, 21, 3}, {-1, 0, 0}, {2022, 23, 10}, {2023, 9, 10}}, 76);
  const std::string m1 = "UL 94: HB, breakdown strength (DAM, short time) = DS(18.9 kV/mm)DS, "
                         "breakdown strength (50% RH, short time) = DS(16.9 kV/mm)DS";
  const Identity rows[] = {
      {12244, "Meldin 7211", "nylon 66 PA66-MD40", "15% graphite, 10% PTFE reinforced, polyimide", {}, 0, 0, 15, 36, ""},
      {2022, "Minlon 10B40", "40% mineral reinforced nylon 66 PA66-MD40", "40% mineral reinforced, nylon 66", {}, 0,
       536.15, 40, 36, m1.c_str()},
      {2023, "Minlon 10B140", "40% mineral reinforced nylon 66", "40% mineral reinforced, nylon 66", {}, 0, 536.15, 40,
       36, "Vicat softening temperature (50 N) = $$245C$$, breakdown strength (DAM) = DS(40 kV/mm)DS"},
  };
  for (const Identity& id : rows) {
    SCOPED_TRACE(id.fullName);
    expectIdentity(run().byId(id.uid), id);
  }
  expectVersions(run(), 12244, "948");
  expectVersions(run(), 2022, "948");
  expectVersions(run(), 2023, "948", {{P::SURFACE_ELECTRICAL_RESISTIVITY, "992"}});
}

// Both loops store the resistivity and then the conductivity; 10B40 at two
// conditions with its base notes, 10B140 at one with none.  The surface
// value's note comes from the min/max builder asked for property 2.
TEST(NylonsP19_MeldinMinlon, ResistivityLoopsAndSurfaceValue) {
  expectResistivityPair(run(), 2022, 0, 0);
  expectResistivityPair(run(), 2022, 0, 1);
  expectResistivityPair(run(), 2023, 0, 0);
  EXPECT_EQ("DAM", run().orientationLabel(2022, P::ELECTRICAL_CONDUCTIVITY, 0, 0));
  EXPECT_EQ("50% RH", run().orientationLabel(2022, P::ELECTRICAL_CONDUCTIVITY, 0, 1));
  EXPECT_NEAR(1e-13, at(2022, P::ELECTRICAL_CONDUCTIVITY, 0, 0, 293.15), 1e-25);
  EXPECT_NEAR(1e-10, at(2022, P::ELECTRICAL_CONDUCTIVITY, 0, 1, 293.15), 1e-22);
  EXPECT_EQ("dry as molded (DAM), ASTM(D257)ASTM", str(run().at(2022, P::ELECTRICAL_RESISTIVITY, 0, 0).note));
  EXPECT_EQ("", str(run().at(2023, P::ELECTRICAL_RESISTIVITY, 0, 0).note));
  EXPECT_EQ("calculated as the reciprocal of the resistivity",
            str(run().at(2023, P::ELECTRICAL_CONDUCTIVITY, 0, 0).note));
  const BlockOfData& surface = run().at(2023, P::SURFACE_ELECTRICAL_RESISTIVITY, 0);
  EXPECT_EQ("minimum value, 50% RH", str(surface.note));
  EXPECT_EQ(1e15, valueAt(surface, P::SURFACE_ELECTRICAL_RESISTIVITY, 293.15));
}

// Meldin's forms are phases of the mechanical sets and orientations of the
// expansion under "solid"; one expansion text for all three; the average
// lines are the mean of the forms, the flexural ones ending at 534 K.
TEST(NylonsP19_MeldinMinlon, MeldinForms) {
  const char* forms[] = {"isostatically molded", "direct formed", "average"};
  EXPECT_EQ(forms[0], run().phaseLabel(12244, P::PERCENT_ELONGATION, 0));
  EXPECT_EQ(forms[1], run().phaseLabel(12244, P::PERCENT_ELONGATION, 1));
  EXPECT_EQ(nullptr, run().find(12244, P::THERMAL_CONDUCTIVITY, 1));
  const std::string dll = str(run().at(12244, P::DL_L, 0, 0).getEquation(0));
  for (int o = 0; o < 3; ++o) {
    SCOPED_TRACE(o);
    for (int p : {P::MTE, P::CTE, P::DL_L, P::DENSITY}) {
      EXPECT_EQ("solid", run().phaseLabel(12244, p, 0));
      EXPECT_EQ(forms[o], run().orientationLabel(12244, p, 0, o));
      EXPECT_EQ(533.16, run().at(12244, p, 0, o).getTemperature(1));
    }
    EXPECT_EQ(dll, str(run().at(12244, P::DL_L, 0, o).getEquation(0)));
    EXPECT_NEAR(4.3e-5, at(12244, P::CTE, 0, o, 400), 1e-15);
    EXPECT_NEAR(0.0, at(12244, P::DL_L, 0, o, 293), 1e-12);
  }
  EXPECT_NEAR(1.55, at(12244, P::DENSITY, 0, 0, 293), 1e-4);
  EXPECT_NEAR(1.51, at(12244, P::DENSITY, 0, 1, 293), 1e-4);
  for (int p : {P::ULTIMATE_TENSILE_STRENGTH, P::FLEXURAL_STRENGTH, P::FLEXURAL_MODULUS}) {
    SCOPED_TRACE(p);
    EXPECT_EQ(p == P::ULTIMATE_TENSILE_STRENGTH ? 573.16 : 534, run().at(12244, p, 2).getTemperature(1));
    for (int q = 0; q < 3; ++q) EXPECT_EQ(forms[q], run().phaseLabel(12244, p, q));
    for (double x : {293.0, 400.0, 530.0}) {
      const double mean = (at(12244, p, 0, -1, x) + at(12244, p, 1, -1, x)) / 2;
      EXPECT_NEAR(mean, at(12244, p, 2, -1, x), 1e-4 * mean) << x;
      EXPECT_GT(at(12244, p, 0, -1, x), at(12244, p, 1, -1, x)) << x;
    }
  }
}

// 10B40's expansion: the coefficient sets carry the bare direction label, so
// the checker does not pair them with dL/L; here each is the derivative of
// its direction's dL/L, the weighted average is (flow + 2 cross-flow) / 3,
// and the density follows the weighted dL/L from 1.50 g/cm3.
TEST(NylonsP19_MeldinMinlon, MinlonExpansionByDirection) {
  EXPECT_EQ("DAM, parallel to the flow direction", run().orientationLabel(2022, P::DL_L, 0, 0));
  EXPECT_EQ("parallel to the flow direction", run().orientationLabel(2022, P::CTE, 0, 0));
  EXPECT_EQ("NC010", run().phaseLabel(2022, P::DL_L, 0));
  EXPECT_EQ("DAM, NC010", run().orientationLabel(2022, P::DENSITY, 0, 0));
  EXPECT_NEAR(0.0, at(2022, P::DL_L, 0, 0, 293), 1e-11);
  EXPECT_NEAR(-0.00198, at(2022, P::DL_L, 0, 0, 233), 1e-5);
  for (int p : {P::DL_L, P::MTE, P::CTE, P::DENSITY}) {
    for (int o = 0; o < (p == P::DENSITY ? 1 : 3); ++o) {
      EXPECT_EQ(233, run().at(2022, p, 0, o).getTemperature(0));
      EXPECT_EQ(433.16, run().at(2022, p, 0, o).getTemperature(1));
    }
  }
  for (int o = 0; o < 3; ++o) expectExpansionFollowsDlL(run(), 2022, {0, o, o, o}, 1e-6);
  for (double x = 233; x <= 433; x += 25) {
    SCOPED_TRACE(x);
    for (int p : {P::DL_L, P::MTE, P::CTE}) {
      const double weighted = (at(2022, p, 0, 0, x) + 2 * at(2022, p, 0, 1, x)) / 3;
      EXPECT_NEAR(weighted, at(2022, p, 0, 2, x), 1e-6 * std::fabs(weighted) + 1e-12) << p;
    }
    EXPECT_GT(at(2022, P::CTE, 0, 1, x), at(2022, P::CTE, 0, 0, x));
    EXPECT_NEAR(1.5 / std::pow(1 + at(2022, P::DL_L, 0, 2, x), 3), at(2022, P::DENSITY, 0, 0, x), 1e-4);
  }
}

// The sets measured at 23 C refer to 296.15 K, and the melt sets span the
// record's own melting point and 10 K above it.
TEST(NylonsP19_MeldinMinlon, RoomTemperatureTestsAndTheMelt) {
  EXPECT_EQ(12, expectTestedAtTheirLabelTemperature(run(), {12244, 2022, 2023}));
  expectMinlonMelt(run(), 2023);
  EXPECT_EQ(nullptr, run().find(2022, P::DENSITY, 1, 0));
  EXPECT_EQ(1.5, at(2023, P::DENSITY, 0, -1, 293.15));
  EXPECT_EQ("", str(run().at(2023, P::DENSITY, 0).note));
}

// The quoted curves of several segments join where their source says, the
// fatigue curves carry R = -1 and nothing else, and the dissipation curves
// of the two grades are of different fit types.
TEST(NylonsP19_MeldinMinlon, QuotedCurvesAndMetadata) {
  const BlockOfData& cs = run().at(2022, P::COMP_ENG_STRESS_ENG_STRAIN, 0, 0);
  expectJoins(run(), 2022,
              {{P::FLEXURAL_MODULUS, 0, -1, 0, 296, 6.7997, 1e-4},
               {P::FLEXURAL_MODULUS, 0, -1, 1, 342, 2.4895, 1e-4},
               {P::COMP_ENG_STRESS_ENG_STRAIN, 0, 0, 0, 0.017, 59.19, 0.01}});
  EXPECT_NEAR(11.0, at(2022, P::PERCENT_ELONGATION, 0, 0, 350), 0.1);
  EXPECT_NEAR(0.008, run().at(2022, P::ENG_STRESS_ENG_STRAIN, 0, 0).getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz(), 1e-15);
  EXPECT_NEAR(0.0004, cs.getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz(), 1e-15);
  EXPECT_NEAR(37.2, at(2022, P::FATIGUE_S_N_CURVE, 0, 0, 760), 0.05);
  EXPECT_NEAR(27.6, at(2022, P::FATIGUE_S_N_CURVE, 0, 0, 1e6), 0.05);
  for (long uid : {2022L, 2023L}) {
    SCOPED_TRACE(uid);
    const BlockOfData& sn = run().at(uid, P::FATIGUE_S_N_CURVE, 0, 0);
    EXPECT_EQ(EquationTypeEnums::POLYNOMINAL_FIT_OF_LN_X, sn.getEquationType());
    EXPECT_EQ(-1, sn.getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz());
    EXPECT_EQ(1e10, sn.getTrueStrainAtOnsetOfNecking_eNStrainRate());
    EXPECT_EQ(1.0, sn.getKtForFatigue());
    const auto fit = uid == 2022 ? EquationTypeEnums::POLYNOMINAL_FIT_OF_LN_X : EquationTypeEnums::POLYNOMINAL_FIT_OF_LN_LN;
    for (int q = 0; q < 2; ++q) EXPECT_EQ(fit, run().at(uid, P::DISSIPATION_FACTOR, q, 0).getEquationType()) << q;
  }
  EXPECT_NEAR(0.014, at(2023, P::DISSIPATION_FACTOR, 0, 0, 1000), 1e-4);
  EXPECT_NEAR(0.023, at(2023, P::DISSIPATION_FACTOR, 0, 0, 1e6), 1e-4);
  expectModuliFollowEAndV(run(), 2022, 0, 0);
}

}  // namespace
