// Yttrium titanate and zirconate, the ytterbium garnet and silicates, and the
// zinc spinels and germanate (zDefineComplexOxidesP18): the record table
// with its two separators, the titanate's two forms as phases and as
// density orientations, the zirconate's stated constants, the heat pairs by
// loop and by molar mass, the franklinite's resistivity twin, the
// germanate's axes and the histories.
#include <gtest/gtest.h>

#include <string>

#include "catalog/DefinePropNames.h"
#include "data/ComplexOxidesTestSupport.h"
#include "notes/PhaseOrientationNames.h"
#include "support/DataTestSupport.h"

namespace {

using namespace ComplexOxidesTest;
using P = DefinePropNames;

constexpr long Y2TIO5 = 9381, Y2ZR2O7 = 17331, YBAG = 650, YB2SI2O7 = 652, GAHNITE = 654, ZNCR2O4 = 655,
               FRANKLINITE = 656, ZNGA2O4 = 657, ZN2GEO4 = 658;
const Oxides& run() { return classRun(18, 1100, 12); }
double value(long uid, int p, int q, int o, double x) { return run().value(uid, p, q, o, x); }

// Element indices (atomic number - 1).
constexpr int O = 7, AL = 12, SI = 13, TI = 21, CR = 23, FE = 25, ZN = 29, GA = 30, GE = 31, Y = 38, ZR = 39, YB = 69;

TEST(ComplexOxidesP18_YttriumYtterbiumZinc, RecordsInOrder) {
  const int separators[] = {2, 6};
  const MaterialRow materials[] = {
      {0, Y2TIO5, "CC(Y2TiO5)CC", "Y Ti O", formula({{Y, 2}, {TI, 1}, {O, 5}}), 17, 0},
      {1, Y2ZR2O7, "CC(Y2Zr2O7)CC", "Y Zr O", formula({{Y, 2}, {ZR, 2}, {O, 7}}), 4, 4},
      {3, YBAG, "CC(Yb3Al5O12)CC", "Yb Al O", formula({{YB, 3}, {AL, 5}, {O, 12}}), 5, 0},
      {4, 651, "CC(Yb2SiO5)CC", "Yb Si O", formula({{YB, 2}, {SI, 1}, {O, 5}}), 1, 1},
      {5, YB2SI2O7, "CC(Yb2Si2O7)CC", "Yb Si O", formula({{YB, 2}, {SI, 2}, {O, 7}}), 5, 0},
      {7, GAHNITE, "CC(ZnAl2O4)CC (Gahnite)", "Zn Al O", formula({{ZN, 1}, {AL, 2}, {O, 4}}), 6, 0},
      {8, ZNCR2O4, "CC(ZnCr2O4)CC", "Zn Cr O", formula({{ZN, 1}, {CR, 2}, {O, 4}}), 6, 0},
      {9, FRANKLINITE, "CC(ZnFe2O4)CC", "Zn Fe O", formula({{ZN, 1}, {FE, 2}, {O, 4}}), 8, 0},
      {10, ZNGA2O4, "CC(ZnGa2O4)CC", "Zn Ga O", formula({{ZN, 1}, {GA, 2}, {O, 4}}), 4, 0},
      {11, ZN2GEO4, "CC(Zn2GeO4)CC", "Zn Ge O", formula({{ZN, 2}, {GE, 1}, {O, 4}}), 10, 0},
  };
  expectRecords(run(), separators, materials);
}

// The titanate's forms: the expansion of "cubic" at phase level of phase 0
// and of "orthorhombic" by axis in phase 1; its densities are orientations
// "cubic" and "orthorhombic" of phase 0 "solid", each following the
// expansion of its form; the orthorhombic polycrystal expands as the mean of
// its axes.
TEST(ComplexOxidesP18_YttriumYtterbiumZinc, TitanateForms) {
  EXPECT_EQ("cubic", run().phaseLabel(Y2TIO5, P::DL_L, 0));
  EXPECT_EQ("orthorhombic", run().phaseLabel(Y2TIO5, P::DL_L, 1));
  EXPECT_EQ(nullptr, run().orientation(Y2TIO5, P::DL_L, 0, 0));
  EXPECT_EQ("solid", run().phaseLabel(Y2TIO5, P::DENSITY, 0));
  EXPECT_EQ("cubic", run().orientationLabel(Y2TIO5, P::DENSITY, 0, 0));
  EXPECT_EQ("orthorhombic", run().orientationLabel(Y2TIO5, P::DENSITY, 0, 1));
  expectDensityFollowsExpansion(run().at(Y2TIO5, P::DENSITY, 0, 0), run().at(Y2TIO5, P::DL_L, 0), 3e-4);
  expectDensityFollowsExpansion(run().at(Y2TIO5, P::DENSITY, 0, 1), run().at(Y2TIO5, P::DL_L, 1, 0), 3e-4);
  for (double x = 293; x <= 1697; x += 100) {
    double mean = 0;
    for (int o = 1; o <= 3; ++o) mean += value(Y2TIO5, P::DL_L, 1, o, x) / 3;
    EXPECT_NEAR(mean, value(Y2TIO5, P::DL_L, 1, 0, x), 2e-6) << x;
  }
  EXPECT_EQ(0u, str(run().at(Y2TIO5, P::CTE, 1, 2).note.text()).find("b-axis, orthorhombic structure, "));
}

// The zirconate's stated moduli are one isotropic solid; its mean and
// instantaneous expansion coefficients are the slope of its dL/L.
TEST(ComplexOxidesP18_YttriumYtterbiumZinc, ZirconateConstants) {
  expectIsotropicSingleModuli(run(), Y2ZR2O7, 0.005);
  const double slope = (value(Y2ZR2O7, P::DL_L, 0, -1, 1573) - value(Y2ZR2O7, P::DL_L, 0, -1, 293)) / 1280;
  for (int p : {P::CTE, P::MTE}) EXPECT_NEAR(slope, value(Y2ZR2O7, p, 0, -1, 900), 1e-14) << p;
  expectDensityFollowsExpansion(run().at(Y2ZR2O7, P::DENSITY, 0), run().at(Y2ZR2O7, P::DL_L, 0), 1e-3);
}

// Gahnite's and the chromite's pairs come from one loop; franklinite's
// specific heat is its heat capacity over 241.1 and its conductivity the
// resistivity text with the reciprocal remark.
TEST(ComplexOxidesP18_YttriumYtterbiumZinc, HeatAndResistivityPairs) {
  for (long uid : {GAHNITE, ZNCR2O4}) expectLoopedHeatPair(run(), uid, 0, -1);
  for (double x = 21; x <= 962; x += 20)
    EXPECT_NEAR(241.1, value(FRANKLINITE, P::HEAT_CAPACITY, 0, -1, x) / value(FRANKLINITE, P::SPECIFIC_HEAT, 0, -1, x),
                1e-6 * 241.1)
        << x;
  FeAlloysTest::expectTwin(run().at(FRANKLINITE, P::ELECTRICAL_RESISTIVITY, 0, 0),
                           run().at(FRANKLINITE, P::ELECTRICAL_CONDUCTIVITY, 0, 0), "sintered disk");
  EXPECT_EQ("sintered", run().orientationLabel(FRANKLINITE, P::ELECTRICAL_RESISTIVITY, 0, 0));
  EXPECT_EQ("", str(run().at(FRANKLINITE, P::SPECIFIC_HEAT, 0).note));
}

// Each spinel's, the garnet's and the disilicate's density follows its
// expansion; the germanate's polycrystal expands as (2a + c) / 3.
TEST(ComplexOxidesP18_YttriumYtterbiumZinc, ExpansionAndDensities) {
  for (long uid : {YBAG, YB2SI2O7, GAHNITE, ZNCR2O4, FRANKLINITE, ZNGA2O4}) {
    SCOPED_TRACE(uid);
    expectDensityFollowsExpansion(run().at(uid, P::DENSITY, 0), run().at(uid, P::DL_L, 0), 3e-4);
  }
  expectDensityFollowsExpansion(run().at(ZN2GEO4, P::DENSITY, 0), run().at(ZN2GEO4, P::DL_L, 0, 0), 3e-4);
  EXPECT_EQ("c-axis", run().orientationLabel(ZN2GEO4, P::DL_L, 0, 2));
  for (double x = 73; x <= 1473; x += 100)
    EXPECT_NEAR((2 * value(ZN2GEO4, P::DL_L, 0, 1, x) + value(ZN2GEO4, P::DL_L, 0, 2, x)) / 3,
                value(ZN2GEO4, P::DL_L, 0, 0, x), 2e-4)
        << x;
}

// The zirconate's sets carry "982", the zinc spinels' looped heat pairs
// "970"; every other set the default.
TEST(ComplexOxidesP18_YttriumYtterbiumZinc, VersionHistories) {
  const std::string byDefault = str(PhaseOrientationNames::DEFAULT_VERSION_HISTORY);
  expectHistories(run(), 12, [&](long uid, int p, int, int) {
    const bool heat = p == P::HEAT_CAPACITY || p == P::SPECIFIC_HEAT;
    if (uid == Y2ZR2O7) return std::string("982");
    if ((uid == GAHNITE || uid == ZNCR2O4) && heat) return std::string("970");
    return byDefault;
  });
}

}  // namespace
