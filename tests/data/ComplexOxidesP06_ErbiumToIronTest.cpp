// The erbium tantalate to fayalite (zDefineComplexOxidesP06): the record
// table with its two separators, the tantalates' densities and heat pairs,
// the chromite's loop-made pair, the vanadates' axes and segments, and
// fayalite's spinel and olivine forms.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "catalog/DefinePropNames.h"
#include "data/ComplexOxidesTestSupport.h"
#include "notes/PhaseOrientationNames.h"

namespace {

using namespace ComplexOxidesTest;
using P = DefinePropNames;

constexpr long ER_TANTALATE = 534, ER_TITANATE = 9379, EU_TANTALATE = 536, EUVO4 = 537, HERCYNITE = 538, CHROMITE = 539,
               FEVO4 = 15187, FAYALITE = 540;
const Oxides& run() { return classRun(6, 250, 10); }
double value(long uid, int p, int q, int o, double x) { return run().value(uid, p, q, o, x); }

TEST(ComplexOxidesP06_ErbiumToIron, RecordsInOrder) {
  const int separators[] = {2, 5};
  const MaterialRow materials[] = {
      {0, ER_TANTALATE, "CC(Er3TaO7)CC", "Er Ta O", formula({{67, 3}, {72, 1}, {7, 7}}), 2, 2},
      {1, ER_TITANATE, "CC(Er2TiO5)CC", "Er Ti O", formula({{67, 2}, {21, 1}, {7, 5}}), 4, 0},
      {3, EU_TANTALATE, "CC(Eu3TaO7)CC", "Eu Ta O", formula({{62, 3}, {72, 1}, {7, 7}}), 2, 1},
      {4, EUVO4, "CC(EuVO4)CC", "Eu V O", formula({{62, 1}, {22, 1}, {7, 4}}), 10, 0},
      {6, HERCYNITE, "CC(FeAl2O4)CC (Hercynite)", "Fe Al O", formula({{25, 1}, {12, 2}, {7, 4}}), 6, 0},
      {7, CHROMITE, "CC(FeCr2O4)CC", "Fe Cr O", formula({{25, 1}, {23, 2}, {7, 4}}), 6, 0},
      {8, FEVO4, "CC(FeVO4)CC", "Fe V O", formula({{25, 1}, {22, 1}, {7, 4}}), 3, 4, 1123.15},
      {9, FAYALITE, "CC(Fe2SiO4)CC", "Fe Si O", formula({{25, 2}, {13, 1}, {7, 4}}), 19, 0, 1490},
  };
  expectRecords(run(), separators, materials);
  // The iron vanadate alone has a material note and moduli.
  for (const MaterialRow& m : materials) {
    EXPECT_EQ(m.uid == FEVO4, !str(run().byId(m.uid).getMaterialNote()).empty()) << m.uid;
    EXPECT_EQ(m.uid == FEVO4, run().find(m.uid, P::ELASTIC_MODULUS, 0) != nullptr) << m.uid;
  }
}

// The erbium tantalate's two structures are orientations of its density;
// the europium tantalate's one density is phase-level, noted by that
// structure.  Both specific heats are their heat capacities per molar mass
// with a second history code; the chromite's pair is one loop.
TEST(ComplexOxidesP06_ErbiumToIron, TantalatesAndHeatPairs) {
  EXPECT_EQ("triclinic", run().orientationLabel(ER_TANTALATE, P::DENSITY, 0, 0));
  EXPECT_EQ("orthorhombic", run().orientationLabel(ER_TANTALATE, P::DENSITY, 0, 1));
  EXPECT_EQ(run().orientationLabel(ER_TANTALATE, P::DENSITY, 0, 1), str(run().at(EU_TANTALATE, P::DENSITY, 0).note));
  EXPECT_DOUBLE_EQ(value(ER_TANTALATE, P::DENSITY, 0, 1, 293), value(EU_TANTALATE, P::DENSITY, 0, -1, 293));
  const std::string history = str(PhaseOrientationNames::DEFAULT_VERSION_HISTORY);
  for (long uid : {ER_TANTALATE, EU_TANTALATE}) {
    EXPECT_EQ(history, str(run().at(uid, P::HEAT_CAPACITY, 0).getAddEditHistoryVersionStr())) << uid;
    EXPECT_EQ(history + " 974", str(run().at(uid, P::SPECIFIC_HEAT, 0).getAddEditHistoryVersionStr())) << uid;
  }
  for (long uid : {ER_TANTALATE, EU_TANTALATE, HERCYNITE, FAYALITE})
    expectSpecificHeatPerMolarMass(run(), uid, 0, 1e-6);
  expectHeatPairsCarryTheMolecularWeight(run(), {CHROMITE});
  for (long uid : {CHROMITE, FAYALITE})
    for (int p : {P::HEAT_CAPACITY, P::SPECIFIC_HEAT}) EXPECT_EQ("", str(run().at(uid, p, 0).note)) << uid << " " << p;
}

// In every one-segment expansion group the CTE is the derivative of dL/L
// and the MTE its secant from 293 K, to the printed digits.
TEST(ComplexOxidesP06_ErbiumToIron, OneSegmentGroupsFollowTheirDlL) {
  int groups = 0;
  for (int i = 0; i < run().count(); ++i)
    DataTest::forEachDataSet(run().record(i), [&](int p, int q, int o, const BlockOfData& dll) {
      if (p != P::DL_L || dll.getNumOfEqu() != 1) return;
      const long uid = run().record(i).getUniqueID();
      const double lo = dll.getTemperature(0), hi = dll.getTemperature(1);
      for (double x = lo + 30; x < hi; x += (hi - lo) / 12) {
        const double h = 0.05;
        const double slope = (value(uid, P::DL_L, q, o, x + h) - value(uid, P::DL_L, q, o, x - h)) / (2 * h);
        EXPECT_NEAR(slope, value(uid, P::CTE, q, o, x), 1e-6 * std::fabs(slope) + 1e-12) << uid << " " << q << " " << x;
        if (std::fabs(x - 293) < 20) continue;
        const double secant = (value(uid, P::DL_L, q, o, x) - value(uid, P::DL_L, q, o, 293)) / (x - 293);
        EXPECT_NEAR(secant, value(uid, P::MTE, q, o, x), 1e-6 * std::fabs(secant) + 1e-12)
            << uid << " " << q << " " << x;
      }
      ++groups;
    });
  EXPECT_EQ(11, groups);  // Er2TiO5, the vanadate's three, the three spinels and the olivine's four
}

// The vanadate's density is labelled "tetragonal" where its expansion's
// orientation 0 is the polycrystal, (2a + c) / 3; the quoted density
// follows that polycrystal.
TEST(ComplexOxidesP06_ErbiumToIron, EuropiumVanadateAxes) {
  EXPECT_EQ("tetragonal", run().orientationLabel(EUVO4, P::DENSITY, 0, 0));
  EXPECT_EQ(str(PhaseOrientationNames::POLYCRYSTAL()), run().orientationLabel(EUVO4, P::DL_L, 0, 0));
  EXPECT_EQ(str(PhaseOrientationNames::A_AXIS()), run().orientationLabel(EUVO4, P::DL_L, 0, 1));
  EXPECT_EQ(str(PhaseOrientationNames::C_AXIS()), run().orientationLabel(EUVO4, P::DL_L, 0, 2));
  EXPECT_EQ(nullptr, run().orientation(EUVO4, P::DL_L, 0, 3));
  for (int p : {P::DL_L, P::CTE, P::MTE})
    for (double x = 300; x <= 943; x += 50) {
      const double mean = (2 * value(EUVO4, p, 0, 1, x) + value(EUVO4, p, 0, 2, x)) / 3;
      EXPECT_NEAR(mean, value(EUVO4, p, 0, 0, x), 1e-6 * std::fabs(mean) + 1e-12) << p << " " << x;
    }
  expectDensityFollowsExpansion(run().at(EUVO4, P::DENSITY, 0, 0), run().at(EUVO4, P::DL_L, 0, 0), 1e-5);
}

// The iron vanadate: one isotropic solid's moduli, dL/L and MTE over their
// own breakpoints (475 and 477 K), the MTE the secant of dL/L, the density
// of another history.
TEST(ComplexOxidesP06_ErbiumToIron, IronVanadate) {
  expectIsotropicModuli(run(), FEVO4, 293, 293, 0.005);
  EXPECT_DOUBLE_EQ(475, run().at(FEVO4, P::DL_L, 0).getTemperature(1));
  EXPECT_DOUBLE_EQ(477, run().at(FEVO4, P::MTE, 0).getTemperature(1));
  for (double x = 320; x <= 873; x += 25) {
    const double mte = value(FEVO4, P::MTE, 0, -1, x);
    EXPECT_NEAR(value(FEVO4, P::DL_L, 0, -1, x) / (x - 293), mte, 0.01 * mte) << x;
  }
  DataTest::forEachDataSet(run().byId(FEVO4), [&](int p, int, int, const BlockOfData& d) {
    EXPECT_EQ(p == P::DENSITY ? "988" : "958", str(d.getAddEditHistoryVersionStr())) << p;
  });
  expectDensityFollowsExpansion(run().at(FEVO4, P::DENSITY, 0), run().at(FEVO4, P::DL_L, 0), 3e-4);
}

// Fayalite: phase 0 is the spinel for its expansion and density and the
// solid for its heat; the olivine's polycrystal is the mean of its axes and
// each form's density follows its expansion.
TEST(ComplexOxidesP06_ErbiumToIron, FayaliteForms) {
  for (int p : {P::DL_L, P::CTE, P::MTE, P::DENSITY}) {
    EXPECT_EQ("spinel phase", run().phaseLabel(FAYALITE, p, 0)) << p;
    EXPECT_EQ("olivine phase", run().phaseLabel(FAYALITE, p, 1)) << p;
  }
  for (int p : {P::HEAT_CAPACITY, P::SPECIFIC_HEAT})
    EXPECT_EQ(str(PhaseOrientationNames::SOLID_PHASE), run().phaseLabel(FAYALITE, p, 0));
  for (double x = 80; x <= 1473; x += 70) {
    double mean = 0;
    for (int o = 1; o <= 3; ++o) mean += value(FAYALITE, P::DL_L, 1, o, x) / 3;
    EXPECT_NEAR(mean, value(FAYALITE, P::DL_L, 1, 0, x), 1e-8) << x;
  }
  expectDensityFollowsExpansion(run().at(FAYALITE, P::DENSITY, 0), run().at(FAYALITE, P::DL_L, 0), 3e-4);
  expectDensityFollowsExpansion(run().at(FAYALITE, P::DENSITY, 1), run().at(FAYALITE, P::DL_L, 1, 0), 3e-4);
  // The high-pressure spinel is the denser form.
  EXPECT_GT(value(FAYALITE, P::DENSITY, 0, -1, 293), value(FAYALITE, P::DENSITY, 1, -1, 293));
}

}  // namespace
