// Thirteen lithium complex oxides (zDefineComplexOxidesP10): the record
// table without a separator, the crystals' axes by orientation, the
// manganite's two labellings of orientation 0 and its resistivity twins,
// the heat pairs and melts, and the stated diffusivities.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "catalog/DefinePropNames.h"
#include "data/ComplexOxidesTestSupport.h"
#include "notes/ConstantsForEstimatedFrom.h"
#include "notes/PhaseOrientationNames.h"

namespace {

using namespace ComplexOxidesTest;
using P = DefinePropNames;

constexpr long LBO = 570, LIFEO2 = 15932, LIGA5O8 = 572, LIGAO2 = 573, LIMNO2 = 15144, LINBO3 = 574, LI2SIO3 = 576,
               LI2SI2O5 = 15934, LI2TIO3 = 578, LI2TI3O7 = 15935, LI2ZRO3 = 579;
const Oxides& run() { return classRun(10, 450, 13); }
double value(long uid, int p, int q, int o, double x) { return run().value(uid, p, q, o, x); }

TEST(ComplexOxidesP10_LithiumCompounds, RecordsInOrder) {
  const MaterialRow materials[] = {
      {0, LBO, "CC(LiB3O5)CC", "Li B O", formula({{2, 1}, {4, 3}, {7, 5}}), 13, 1, 1107.15},
      {1, LIFEO2, "CC(LiFeO2)CC", "Li Fe O", formula({{2, 1}, {25, 1}, {7, 2}}), 2, 0},
      {2, 571, "CC(LiFe5O8)CC", "Li Fe O", formula({{2, 1}, {25, 5}, {7, 8}}), 4, 0},
      {3, LIGA5O8, "CC(LiGa5O8)CC", "Li Ga O", formula({{2, 1}, {30, 5}, {7, 8}}), 4, 0},
      {4, LIGAO2, "CC(LiGaO2)CC", "Li Ga O", formula({{2, 1}, {30, 1}, {7, 2}}), 13, 0},
      {5, LIMNO2, "CC(LiMnO2)CC", "Li Mn O", formula({{2, 1}, {24, 1}, {7, 2}}), 4, 1},
      {6, LINBO3, "CC(LiNbO3)CC", "Li Nb O", formula({{2, 1}, {40, 1}, {7, 3}}), 20, 0},
      {7, LI2SIO3, "CC(Li2SiO3)CC", "Li Si O", formula({{2, 2}, {13, 1}, {7, 3}}), 3, 1, 1475},
      {8, LI2SI2O5, "CC(Li2Si2O5)CC", "Li Si O", formula({{2, 2}, {13, 2}, {7, 5}}), 2, 0, 1307},
      {9, 577, "CC(Li4SiO4)CC", "Li Si O", formula({{2, 4}, {13, 1}, {7, 4}}), 5, 0},
      {10, LI2TIO3, "CC(Li2TiO3)CC", "Li Ti O", formula({{2, 2}, {21, 1}, {7, 3}}), 6, 1, 1820},
      {11, LI2TI3O7, "CC(Li2Ti3O7)CC", "Li Ti O", formula({{2, 2}, {21, 3}, {7, 7}}), 2, 0},
      {12, LI2ZRO3, "CC(Li2ZrO3)CC", "Li Zr O", formula({{2, 2}, {39, 1}, {7, 3}}), 8, 0},
  };
  // No separator: every record is a material.
  EXPECT_EQ(run().start() + 13, run().end());
  expectMaterials(run(), materials);
  for (long uid : {LI2SIO3, LI2TIO3}) {
    EXPECT_EQ("", str(run().at(uid, P::DENSITY, 0).note)) << uid;
    EXPECT_EQ("", str(run().at(uid, P::DENSITY, 0).reference)) << uid;
  }
}

// The orthorhombic borate and gallate keep the c-axis at 3 and their
// polycrystal is the mean of three axes; the trigonal niobate has no b-axis,
// its c-axis at 2 and its polycrystal (2a + c) / 3.  Each density follows
// its polycrystal.
TEST(ComplexOxidesP10_LithiumCompounds, CrystalAxes) {
  for (long uid : {LBO, LIGAO2, LINBO3}) {
    const bool trigonal = uid == LINBO3;
    const int c = trigonal ? 2 : 3;
    EXPECT_EQ(str(PhaseOrientationNames::C_AXIS()), run().orientationLabel(uid, P::DL_L, 0, c)) << uid;
    if (trigonal) {
      EXPECT_EQ(nullptr, run().orientation(uid, P::DL_L, 0, 3));
    }
    for (int p : {P::DL_L, P::CTE, P::MTE})
      for (double x = 300; x <= 1060; x += 60) {
        const double mean = trigonal ? (2 * value(uid, p, 0, 1, x) + value(uid, p, 0, 2, x)) / 3
                                     : (value(uid, p, 0, 1, x) + value(uid, p, 0, 2, x) + value(uid, p, 0, 3, x)) / 3;
        EXPECT_NEAR(mean, value(uid, p, 0, 0, x), 1e-6 * std::fabs(mean) + 1e-12) << uid << " " << p << " " << x;
      }
    expectDensityFollowsExpansion(run().at(uid, P::DENSITY, 0), run().at(uid, P::DL_L, 0, 0), 2e-4);
  }
  // The borate's b-axis contracts where its a- and c-axes expand.
  for (double x : {300.0, 700.0, 1050.0}) {
    EXPECT_GT(value(LBO, P::CTE, 0, 1, x), 0) << x;
    EXPECT_LT(value(LBO, P::CTE, 0, 2, x), 0) << x;
    EXPECT_GT(value(LBO, P::CTE, 0, 3, x), 0) << x;
  }
  EXPECT_EQ(str(PhaseOrientationNames::DEFAULT_VERSION_HISTORY) + " 988",
            str(run().at(LBO, P::MTE, 0, 0).getAddEditHistoryVersionStr()));
  EXPECT_EQ(str(PhaseOrientationNames::DEFAULT_VERSION_HISTORY),
            str(run().at(LBO, P::MTE, 0, 1).getAddEditHistoryVersionStr()));
  // The gallate spinel's CTE and MTE are one constant, its dL/L that
  // constant times (T - 293 K).
  EXPECT_EQ(str(run().at(LIGA5O8, P::CTE, 0).getEquation(0)), str(run().at(LIGA5O8, P::MTE, 0).getEquation(0)));
  for (double x = 100; x <= 1370; x += 100)
    EXPECT_NEAR(value(LIGA5O8, P::CTE, 0, -1, x) * (x - 293), value(LIGA5O8, P::DL_L, 0, -1, x), 1e-9) << x;
}

// The manganite: orientation 0 is "80% dense" under the phase "orthorhombic
// phase" for its resistivity and conductivity, "orthorhombic phase" under
// the solid for its density and heat; the resistivity twins share one
// curve, the resistivity noted as the conductivity's reciprocal.
TEST(ComplexOxidesP10_LithiumCompounds, ManganiteLabelsAndTwins) {
  for (int p : {P::ELECTRICAL_RESISTIVITY, P::ELECTRICAL_CONDUCTIVITY}) {
    EXPECT_EQ("orthorhombic phase", run().phaseLabel(LIMNO2, p, 0));
    EXPECT_EQ("80% dense", run().orientationLabel(LIMNO2, p, 0, 0));
  }
  for (int p : {P::DENSITY, P::HEAT_CAPACITY, P::SPECIFIC_HEAT}) {
    EXPECT_EQ(str(PhaseOrientationNames::SOLID_PHASE), run().phaseLabel(LIMNO2, p, 0));
    EXPECT_EQ("orthorhombic phase", run().orientationLabel(LIMNO2, p, 0, 0));
  }
  const BlockOfData& r = run().at(LIMNO2, P::ELECTRICAL_RESISTIVITY, 0, 0);
  const BlockOfData& c = run().at(LIMNO2, P::ELECTRICAL_CONDUCTIVITY, 0, 0);
  EXPECT_TRUE(FeAlloysTest::sameCurve(r, c));
  EXPECT_EQ(str(c.note) + ", " + str(ConstantsForEstimatedFrom::CALCULATED_AS_1_OVER_THE_CONDUCTIVITY), str(r.note));
}

// The heat pairs: the loop-made ones carry the molecular weight (the
// metatitanate's melt among them, from its melting point), the polynomial
// ones differ by it; the disilicate's pair ends at its melting point.
TEST(ComplexOxidesP10_LithiumCompounds, HeatPairs) {
  expectHeatPairsCarryTheMolecularWeight(run(), {LIFEO2, LI2SI2O5, LI2TI3O7});
  expectHeatPairCarriesTheMolecularWeight(run(), LI2TIO3, 1, -1);
  for (long uid : {LIMNO2, LINBO3, LI2SIO3, LI2TIO3, LI2ZRO3}) {
    const int o = uid == LIMNO2 ? 0 : -1;
    const BlockOfData& hc = run().at(uid, P::HEAT_CAPACITY, 0, o);
    const double mw = run().byId(uid).getMolecularWeight();
    for (double x = hc.getTemperature(0); x <= hc.getTemperature(hc.getNumOfEqu()); x += 25)
      EXPECT_NEAR(mw, value(uid, P::HEAT_CAPACITY, 0, o, x) / value(uid, P::SPECIFIC_HEAT, 0, o, x), 1e-6 * mw)
          << uid << " at " << x;
  }
  EXPECT_DOUBLE_EQ(run().byId(LI2SI2O5).getTmp(), run().at(LI2SI2O5, P::HEAT_CAPACITY, 0).getTemperature(2));
  EXPECT_DOUBLE_EQ(run().byId(LI2TIO3).getTmp(), run().at(LI2TIO3, P::HEAT_CAPACITY, 1).getTemperature(0));
  EXPECT_GT(value(LI2TIO3, P::HEAT_CAPACITY, 1, -1, 1820), value(LI2TIO3, P::HEAT_CAPACITY, 0, -1, 1000));
}

// The diffusivities: the niobate's and zirconate's are k / (4.184 rho cp)
// with their density curves, the metatitanate's with its sample's density;
// the zirconate's reference names the sources of the three.
TEST(ComplexOxidesP10_LithiumCompounds, StatedDiffusivities) {
  struct Row {
    long uid;
    int orientation;
    double lo, hi, densityFactor;  // 0: the density curve
  };
  const Row rows[] = {{LINBO3, -1, 293, 400, 0}, {LI2ZRO3, -1, 293, 673, 0}, {LI2TIO3, 0, 293, 1000, 0.866}};
  for (const Row& r : rows)
    for (double x = r.lo + 5; x <= r.hi; x += 30) {
      const double rho = r.densityFactor > 0 ? r.densityFactor * value(r.uid, P::DENSITY, 0, -1, 293)
                                             : value(r.uid, P::DENSITY, 0, -1, x);
      const double a = value(r.uid, P::THERMAL_CONDUCTIVITY, 0, r.orientation, x) /
                       (4.184 * value(r.uid, P::SPECIFIC_HEAT, 0, -1, x) * rho);
      EXPECT_NEAR(1.0, value(r.uid, P::THERMAL_DIFFUSIVITY, 0, r.orientation, x) / a, 0.02) << r.uid << " at " << x;
    }
  EXPECT_EQ(str(ConstantsForEstimatedFrom::SEE_REFERENCES_FOR_TC_SH_DENSITY),
            str(run().at(LI2ZRO3, P::THERMAL_DIFFUSIVITY, 0).reference));
  expectIsotropicModuli(run(), LINBO3, 200, 380, 0.005);
}

}  // namespace
