// The phosphor bronzes C51100 and C51900 (zDefineCuAlloysP36): the two
// records without separators, their counts, the data-sheet tempers, the
// constants and expansion, C51100's conductivity curve, stress-strain
// curves from 4 K, of hard sheet and of laser powder bed fused material,
// and its flexure fatigue curve.
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <string>

#include "catalog/DefinePropNames.h"
#include "catalog/UserLabels.h"
#include "data/CuAlloysP0x_Support.h"
#include "data/CuAlloysP19_Support.h"
#include "data/CuAlloysP23_Support.h"
#include "data/CuAlloysTestSupport.h"
#include "data/DataChecker.h"
#include "model/BlockOfData.h"
#include "model/Material.h"
#include "notes/ConstantsForEstimatedFrom.h"

using namespace CuAlloysTest;
using DP = DefinePropNames;

namespace {

const long C51100 = 782, C51900 = 12435;
const Coppers run(36, 36);
const int SS = DP::TRUE_STRESS_TRUE_STRAIN;
const std::string TYPICAL = str(ConstantsForEstimatedFrom::TYPICAL_VALUE);
const std::string MINIMUM = str(ConstantsForEstimatedFrom::MINIMUM_VALUE);

}  // namespace

TEST(CuAlloysP36, AppendsTwoPhosphorBronzes) {
  expectAppends({36, 2, 0, C51100}, 181);
  ASSERT_EQ(2, run.end());
  EXPECT_EQ(C51100, run.record(0).getUniqueID());
  EXPECT_EQ(C51900, run.record(1).getUniqueID());
  expectIdentity(run.byId(C51100), C51100, "UNS C51100", "Phosphor Bronze CW450K B14",
                 "bal. Cu, (3.5-4.9) Sn, (0.03-0.35) P, 0.3 Zn max, 0.1 Fe max, 0.05 Pb max (wt %)");
  expectIdentity(run.byId(C51900), C51900, "UNS C51900", "Phosphor Bronze CW452K B16",
                 "bal. Cu, (5-7) Sn, 0.3 Zn max, 0.1 Fe max, (0.03-0.05) P, 0.05 Pb max (wt %)");
  expectDesignations(run.byId(C51100), {{0, "C51100"}, {1, "2.1016"}, {2, "CuSn4"}, {4, "B100 / B103"}, {8, "CuSn4P"}});
  expectDesignations(run.byId(C51900), {{0, "C51900"}, {1, "2.1025"}, {2, "CuSn6 / CW452K"}, {4, "B103"}, {8, "CuSn6P"}});
  EXPECT_EQ(1248.15, run.byId(C51100).getTsol());
  EXPECT_EQ(1333.15, run.byId(C51100).getTliq());
  EXPECT_EQ(1203.15, run.byId(C51900).getTsol());
  EXPECT_EQ(1313.15, run.byId(C51900).getTliq());
}

TEST(CuAlloysP36, TableOfCounts) {
  const struct {
    long uid;
    int curves, singles;
  } rows[] = {{C51100, 16, 43}, {C51900, 4, 23}};
  for (const auto& r : rows) {
    SCOPED_TRACE(r.uid);
    EXPECT_EQ(r.curves, countSets(run.byId(r.uid)).curves);
    EXPECT_EQ(r.singles, countSets(run.byId(r.uid)).singles);
    perProperty(run.byId(r.uid));
    DataTest::forEachDataSet(run.byId(r.uid), [&](int p, int q, int o, const BlockOfData& d) {
      EXPECT_EQ("948", str(d.getAddEditHistoryVersionStr())) << p << "|" << q << "|" << o;
    });
  }
  // the conductivity of C51100 only as its curve of annealed material, that
  // of C51900 only as its single value
  EXPECT_EQ(0, countSets(run.byId(C51100), DP::THERMAL_CONDUCTIVITY).singles);
  EXPECT_EQ("annealed", run.orientationLabel(C51100, DP::THERMAL_CONDUCTIVITY, 0, 0));
  EXPECT_EQ(nullptr, run.find(C51100, DP::THERMAL_CONDUCTIVITY, 0));
  EXPECT_EQ(0, countSets(run.byId(C51900), DP::THERMAL_CONDUCTIVITY).curves);
  EXPECT_TRUE(run.at(C51900, DP::THERMAL_CONDUCTIVITY, 0).isSinglePointData());
  EXPECT_NEAR(0.828, run.value(C51100, DP::THERMAL_CONDUCTIVITY, 0, 0, 293), 5e-4);
  EXPECT_NEAR(1.085, run.value(C51100, DP::THERMAL_CONDUCTIVITY, 0, 0, 514), 5e-4);
  EXPECT_EQ("bal. Cu, 4.18 Sn, 0.33 P, 0.04 Pb, 0.01 Fe (wt %)",
            str(run.at(C51100, DP::THERMAL_CONDUCTIVITY, 0, 0).getComposition()));
}

// C51100's hard tempers and the R tempers, the annealed one with its own
// note opening and the hardest one giving a minimum tensile strength only
// with its yield; C51900's two hardest tempers labelled minimum values.
TEST(CuAlloysP36, DataSheetTempers) {
  TemperKinds cuSn4{12, {{11, MINIMUM}}, {}, {}, {11}, {11}};
  for (int q = 0; q < 12; ++q) cuSn4.ys[q] = cuSn4.el[q] = MINIMUM;
  cuSn4.first = 1;
  expectDataSheetTempers(run, C51100, cuSn4);
  const std::string annealed = "annealed according to ASTM B888, ";
  EXPECT_EQ("annealed", run.phaseLabel(C51100, DP::ULTIMATE_TENSILE_STRENGTH, 0));
  EXPECT_EQ(annealed + TYPICAL + " +/- 10%", str(run.at(C51100, DP::ULTIMATE_TENSILE_STRENGTH, 0, 0).note));
  EXPECT_EQ(annealed + MINIMUM + ", 0.2% offset", str(run.at(C51100, DP::YIELD_STRENGTH, 0, 0).note));
  EXPECT_EQ(annealed + MINIMUM + ", in LL(2 inch)LL", str(run.at(C51100, DP::PERCENT_ELONGATION, 0, 0).note));
  EXPECT_EQ(45, run.rt(C51100, DP::PERCENT_ELONGATION, 0, 0));
  EXPECT_EQ(610, run.rt(C51100, DP::ULTIMATE_TENSILE_STRENGTH, 11, 0));

  for (int q = 0; q < 5; ++q) {
    SCOPED_TRACE(q);
    const std::string temper = run.phaseLabel(C51900, DP::ULTIMATE_TENSILE_STRENGTH, q);
    EXPECT_EQ(q < 3 ? TYPICAL : MINIMUM, run.orientationLabel(C51900, DP::ULTIMATE_TENSILE_STRENGTH, q, 0));
    const std::string note = str(run.at(C51900, DP::ULTIMATE_TENSILE_STRENGTH, q, 0).note);
    if (q < 4) {
      EXPECT_TRUE(note == temper + ", " + TYPICAL + " +/- 10%" || note == temper + ", " + TYPICAL + " +/- 15%") << note;
    } else {
      EXPECT_EQ(temper + ", " + TYPICAL, note);
    }
    EXPECT_EQ(temper + ", " + MINIMUM + ", 0.2% offset", str(run.at(C51900, DP::YIELD_STRENGTH, q, 0).note));
    EXPECT_LT(run.rt(C51900, DP::YIELD_STRENGTH, q, 0), run.rt(C51900, DP::ULTIMATE_TENSILE_STRENGTH, q, 0));
    EXPECT_EQ(q < 4, run.find(C51900, DP::PERCENT_ELONGATION, q, 0) != nullptr);
  }
  EXPECT_EQ("R640 temper, " + TYPICAL + " +/- 10%", str(run.at(C51900, DP::ULTIMATE_TENSILE_STRENGTH, 3, 0).note));
  EXPECT_EQ(nullptr, run.find(C51900, DP::ULTIMATE_TENSILE_STRENGTH, 5, 0));
}

// The resistivity pairs and their reciprocals; C51900's constants from E
// and nu and its diffusivity from k, rho and cp; C51100's ratio and bulk
// modulus those of E 112 and G 42; both expansion chains with their
// densities.
TEST(CuAlloysP36, ConstantsAndExpansion) {
  const struct {
    long uid;
    double rho, sigma;
  } pairs[] = {{C51100, 8.25e-08, 1.2121212e7}, {C51900, 1.014176e-07, 9.8602215e6}};
  for (const auto& r : pairs) {
    SCOPED_TRACE(r.uid);
    const BlockOfData& rho = run.at(r.uid, DP::ELECTRICAL_RESISTIVITY, 0);
    expectTwin(rho, run.at(r.uid, DP::ELECTRICAL_CONDUCTIVITY, 0), str(rho.note));
    EXPECT_EQ(r.rho, run.rt(r.uid, DP::ELECTRICAL_RESISTIVITY, 0));
    EXPECT_NEAR(r.sigma, run.value(r.uid, DP::ELECTRICAL_CONDUCTIVITY, 0, -1, 293), 1e-7 * r.sigma);
    EXPECT_EQ("annealed", run.phaseLabel(r.uid, DP::ELECTRICAL_RESISTIVITY, 0));
  }
  const double E = run.rt(C51900, DP::ELASTIC_MODULUS, 0), nu = run.rt(C51900, DP::POISSONS_RATIO, 0);
  EXPECT_NEAR(E / (2 * (1 + nu)), run.rt(C51900, DP::SHEAR_MODULUS, 0), 1e-7);
  EXPECT_NEAR(E / (3 * (1 - 2 * nu)), run.rt(C51900, DP::BULK_MODULUS, 0), 1e-6);
  EXPECT_NEAR(run.rt(C51900, DP::THERMAL_CONDUCTIVITY, 0) / (8.81 * run.rt(C51900, DP::SPECIFIC_HEAT, 0) * 4.184),
              run.rt(C51900, DP::THERMAL_DIFFUSIVITY, 0), 1e-5);
  EXPECT_NEAR(112.0 / (2 * 42) - 1, run.rt(C51100, DP::POISSONS_RATIO, 0), 1e-4);
  EXPECT_NEAR(112.0 / (3 * (1 - 2 * run.rt(C51100, DP::POISSONS_RATIO, 0))), run.rt(C51100, DP::BULK_MODULUS, 0), 0.05);
  EXPECT_NEAR(0.640 / (8.86 * 0.09 * 4.184), run.rt(C51100, DP::THERMAL_DIFFUSIVITY, 0), 1e-5);
  expectExpansionChain(run, C51100, 293, 573.16, 8.86, 2.1e-5 / 8.86);
  expectExpansionChain(run, C51900, 273, 573.16, 8.80, 1e-6 / 8.80);
  EXPECT_NEAR(-3.37e-4, run.value(C51900, DP::DL_L, 0, -1, 273), 5e-7);
}

// The monograph's bar in slots 0 to 4 from 4 K to 295 K, appended out of
// that order; the hard sheet's two segments meeting; the four laser powder
// bed fused tests with their batch and process in the note.
TEST(CuAlloysP36, StressStrainCurves) {
  const double refT[] = {4, 20, 76, (-110 - 32.0) / 1.8 + 273.15, 295};
  EXPECT_EQ("cold-drawn 85%", run.phaseLabel(C51100, SS, 0));
  EXPECT_EQ(nullptr, run.find(C51100, SS, 0, 5));
  for (int o = 0; o < 5; ++o) {
    SCOPED_TRACE(o);
    const BlockOfData& d = run.at(C51100, SS, 0, o);
    EXPECT_EQ(refT[o], d.getRefTemperatureK());
    expectExtras(d, 0.00033, 1e10, 1.0);
    const std::string note = str(d.note);
    EXPECT_EQ(0u, note.find("cold-drawn 85%, 101 micron grain size, "));
    EXPECT_EQ(o == 0, note.find("serrated") != std::string::npos);
    EXPECT_GT(run.value(C51100, SS, 0, o, 0), 500);
  }
  EXPECT_EQ("hard temper", run.phaseLabel(C51100, SS, 1));
  const BlockOfData& hard = run.at(C51100, SS, 1, 0);
  expectExtras(hard, 1e10, 1e10, 1.0);
  EXPECT_NEAR(321.7667, run.value(C51100, SS, 1, 0, 0), 1e-9);
  EXPECT_NEAR(456.32, DataChecker::value(hard, SS, 0.1 - 1e-9), 0.01);
  EXPECT_NEAR(456.32, DataChecker::value(hard, SS, 0.1 + 1e-9), 0.01);

  const std::string lpdf = str(UserLabels::getLPDF(195, 390, 20, 100, 190, 0, 0));
  const double uts[] = {334, 309, 267, 265};
  for (int o = 0; o < 4; ++o) {
    SCOPED_TRACE(o);
    const BlockOfData& d = run.at(C51100, SS, 2, o);
    EXPECT_EQ("bal. Cu, 4.3 Sn (wt %)", str(d.getComposition()));
    expectExtras(d, 1e10, 1e10, 1.0);
    EXPECT_EQ(293.15, d.getRefTemperatureK());
    const std::string note = str(d.note);
    EXPECT_NE(std::string::npos, note.find(lpdf + ", final density of 97%"));
    EXPECT_EQ(note.size() - std::string(", loaded perpendicular to the build axis").size(), note.rfind(", loaded"));
    const double x = d.getTemperature(1);
    EXPECT_NEAR(DataChecker::value(d, SS, x - 1e-9), DataChecker::value(d, SS, x + 1e-9), 0.01 * uts[o]);
    EXPECT_LT(DataChecker::value(d, SS, d.getTemperature(2)), 1.2 * uts[o]);
  }
  EXPECT_EQ(str(run.at(C51100, SS, 2, 0).reference), str(run.at(C51100, SS, 2, 3).reference));
}

// Flexure fatigue in ln N, falling to its endurance limit at 4.3e6 cycles
// and flat to 1e8.
TEST(CuAlloysP36, FlexureFatigue) {
  const BlockOfData& d = run.at(C51100, DP::FATIGUE_S_N_CURVE, 0, 0);
  EXPECT_EQ(7, d.getEquationType());
  expectExtras(d, -1, 1e10, 1.0);
  EXPECT_EQ("bal. Cu, 4.7 Sn, 0.106 P (wt %)", str(d.getComposition()));
  EXPECT_NEAR(344.1, run.value(C51100, DP::FATIGUE_S_N_CURVE, 0, 0, 2.7e5), 0.1);
  EXPECT_NEAR(244.4, run.value(C51100, DP::FATIGUE_S_N_CURVE, 0, 0, 4.3e6 * (1 - 1e-9)), 0.1);
  for (double n : {5e6, 1e7, 1e8}) EXPECT_DOUBLE_EQ(244.398514, run.value(C51100, DP::FATIGUE_S_N_CURVE, 0, 0, n)) << n;
  for (double n = 3e5; n < 4.3e6; n *= 1.5) {
    EXPECT_GT(run.value(C51100, DP::FATIGUE_S_N_CURVE, 0, 0, n), run.value(C51100, DP::FATIGUE_S_N_CURVE, 0, 0, n * 1.5) - 1e-6) << n;
  }
}
