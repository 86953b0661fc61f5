// The chromium-zirconium copper C18150 (zDefineCuAlloysP18): the record it
// appends, its table of counts, the loop that writes one curve and three
// powder-bed single values a pass, the built powder-bed notes, the
// stress-strain and hot compression curves, the fatigue metadata and the
// stress rupture with its master curves.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <string>

#include "catalog/DefinePropNames.h"
#include "catalog/TempConversion.h"
#include "data/CuAlloysP0x_Support.h"
#include "data/CuAlloysTestSupport.h"
#include "model/BlockOfData.h"
#include "model/Material.h"

using namespace CuAlloysTest;
using DP = DefinePropNames;

namespace {

const long C18150 = 769;
const Coppers run(18, 18);

}  // namespace

TEST(CuAlloysP18, AppendsOneRecord) {
  expectAppends({18, 1, 0, C18150}, 84);
  ASSERT_EQ(1, run.end());
  const Material& m = run.record(0);
  expectIdentity(m, C18150, "UNS C18150", "chromium zirconium copper CW106C AMPCOLOY 972", "bal. Cu, (0.5-1.5) Cr, (0.02-0.2) Zr (wt %)");
  expectDesignations(m, {{0, "C18150"}, {1, "2.1293"}, {2, "CuCr1Zr / CuCrZr / CW106C"}, {8, "UC1Zr"}});
  EXPECT_EQ(1343.15, m.getTsol());
  EXPECT_EQ(1353.15, m.getTliq());
}

// 45 curves and 6 single values; nine sets carry version 978.
TEST(CuAlloysP18, TableOfCounts) {
  const Material& m = run.byId(C18150);
  EXPECT_EQ(45, countSets(m).curves);
  EXPECT_EQ(6, countSets(m).singles);
  std::map<int, int> perProperty;
  std::map<std::string, int> versions;
  DataTest::forEachDataSet(m, [&](int p, int, int, const BlockOfData& d) {
    ++perProperty[p];
    ++versions[str(d.getAddEditHistoryVersionStr())];
  });
  EXPECT_EQ((std::map<std::string, int>{{"948", 42}, {"978", 9}}), versions);
  EXPECT_EQ(7, perProperty[DP::TRUE_STRESS_TRUE_STRAIN]);
  EXPECT_EQ(6, perProperty[DP::COMP_TRUE_STRESS_STRAIN]);
  EXPECT_EQ(10, perProperty[DP::FATIGUE_S_N_CURVE]);
  EXPECT_EQ(3, perProperty[DP::FATIGUE_E_N_CURVE]);
  EXPECT_EQ(6, perProperty[DP::STRESS_RUPTURE]);
  for (int q : {1, 3}) EXPECT_EQ(nullptr, run.find(C18150, DP::FATIGUE_E_N_CURVE, q, 0)) << q;
}

// One pass writes the annealed curve and the three powder-bed values;
// their notes are built once and read the same in the stress-strain sets.
TEST(CuAlloysP18, ResistivityLoopAndPowderBedNotes) {
  expectTwin(run.at(C18150, DP::ELECTRICAL_RESISTIVITY, 0, 0), run.at(C18150, DP::ELECTRICAL_CONDUCTIVITY, 0, 0), "annealed");
  const double rho[] = {8.5e-8, 2.1e-8, 2e-8};
  for (int o = 0; o < 3; ++o) {
    SCOPED_TRACE(o);
    const BlockOfData& r = run.at(C18150, DP::ELECTRICAL_RESISTIVITY, 1, o);
    expectTwin(r, run.at(C18150, DP::ELECTRICAL_CONDUCTIVITY, 1, o), str(r.note));
    EXPECT_EQ(rho[o], run.rt(C18150, DP::ELECTRICAL_RESISTIVITY, 1, o));
    EXPECT_EQ("bal. Cu, 0.87 Cr, 0.12 Zr (wt %)", str(r.getComposition()));
    const BlockOfData& ss = run.at(C18150, DP::TRUE_STRESS_TRUE_STRAIN, 2, o);
    EXPECT_EQ(str(r.note), str(ss.note));
    EXPECT_EQ(str(r.reference), str(ss.reference));
    expectExtras(ss, 1e10, 1e10, 1.0);
  }
  EXPECT_EQ(std::string("gas-atomized, 15 to 53 micron diameter powder, laser power = 400 W, layer thickness = 30 microns, ") +
                "hatch spacing = 90 microns, laser spot size = 70 microns at 741 J/mm^2, solution treated 1 h at $$1000C$$, " +
                "aged 0.5 h at $$500C$$, at room temperature: UTS = SS(206.00 MPa)SS, 8.6% elongation, 5.6% uniform " +
                "elongation, hardness Vickers 130",
            str(run.at(C18150, DP::ELECTRICAL_RESISTIVITY, 1, 1).note));
}

// The bar batch: dL/L zero at 293 K, density from it, diffusivity from
// conductivity, specific heat and density.
TEST(CuAlloysP18, ThermophysicalCurvesOfTheBar) {
  EXPECT_NEAR(0, run.value(C18150, DP::DL_L, 0, -1, 293), 1e-9);
  for (double T = 300; T <= 770; T += 20) {
    const double rho = run.value(C18150, DP::DENSITY, 0, -1, T);
    EXPECT_NEAR(8.90 / std::pow(1 + run.value(C18150, DP::DL_L, 0, -1, T), 3), rho, 1e-3) << T;
    const double k = run.value(C18150, DP::THERMAL_CONDUCTIVITY, 0, 0, T), cp = run.value(C18150, DP::SPECIFIC_HEAT, 0, 0, T);
    const double a = run.value(C18150, DP::THERMAL_DIFFUSIVITY, 0, 0, T);
    EXPECT_NEAR(k / (4.184 * cp * rho), a, 0.003 * a) << T;
  }
  EXPECT_EQ("bal. Cu, 0.8 Cr, 0.08 Zr (wt %)", str(run.at(C18150, DP::DENSITY, 0).getComposition()));
}

// Stress-strain: strain rate and test temperature per set; the hot
// compression curves rise to their peak and soften, faster tests harder.
TEST(CuAlloysP18, StressStrainAndCompression) {
  const struct {
    int q, o;
    double rate, refT;
  } ss[] = {{0, 0, 0.00066, 293.15}, {0, 1, 0.0016, 473.15}, {0, 2, 0.00066, 723.15}, {1, 0, 0.0016, 473.15}};
  for (const auto& s : ss) {
    const BlockOfData& d = run.at(C18150, DP::TRUE_STRESS_TRUE_STRAIN, s.q, s.o);
    expectExtras(d, s.rate, 1e10, 1.0);
    EXPECT_NEAR(s.refT, d.getRefTemperatureK(), 1e-9);
  }
  const double refT[2][3] = {{973.15, 1023.15, 1073.15}, {923.15, 973.15, 1023.15}};
  for (int q : {0, 1})
    for (int o = 0; o < 3; ++o) {
      SCOPED_TRACE(testing::Message() << q << "|" << o);
      const BlockOfData& d = run.at(C18150, DP::COMP_TRUE_STRESS_STRAIN, q, o);
      EXPECT_NEAR(refT[q][o], d.getRefTemperatureK(), 1e-9);
      expectExtras(d, q == 0 ? 0.1 : 1, 1e10, 1.0);
      EXPECT_NE(std::string::npos, str(d.note).find("2.5;deg;C/s"));
      const double peak = d.getTemperature(d.getNumOfEqu() - 1);
      EXPECT_GT(valueAt(d, DP::COMP_TRUE_STRESS_STRAIN, peak), valueAt(d, DP::COMP_TRUE_STRESS_STRAIN, 0));
      EXPECT_GT(valueAt(d, DP::COMP_TRUE_STRESS_STRAIN, peak), valueAt(d, DP::COMP_TRUE_STRESS_STRAIN, 1));
    }
  // seven terms, x^6 down to the constant, each with its E-format coefficient
  const std::string first = str(run.at(C18150, DP::COMP_TRUE_STRESS_STRAIN, 0, 0).getEquation(0));
  EXPECT_EQ(7, std::count(first.begin(), first.end(), 'E'));
  EXPECT_GT(run.value(C18150, DP::COMP_TRUE_STRESS_STRAIN, 1, 1, 0.5), run.value(C18150, DP::COMP_TRUE_STRESS_STRAIN, 0, 0, 0.5));
}

// Fatigue at R = -1 with the batch's composition; rupture near the master
// curves.
TEST(CuAlloysP18, FatigueAndRupture) {
  for (int p : {DP::FATIGUE_S_N_CURVE, DP::FATIGUE_E_N_CURVE})
    DataTest::forEachDataSet(run.byId(C18150), [&](int pp, int q, int o, const BlockOfData& d) {
      if (pp != p) return;
      SCOPED_TRACE(testing::Message() << p << "|" << q << "|" << o);
      expectExtras(d, -1, 1e10, 1.0);
      EXPECT_EQ("bal. Cu, 0.73 Cr, 0.14 Zr (wt %)", str(d.getComposition()));
      EXPECT_NEAR(o == 0 ? 293.15 : 573.15, d.getRefTemperatureK(), 1e-9);
      EXPECT_GT(valueAt(d, p, d.getTemperature(0)), valueAt(d, p, d.getTemperature(1)));
    });
  const struct {
    int phase;
    ElementTest::Lmp lmp;
    double first, last;
  } masters[] = {{0, {32, 773, 924, 10}, 25.454, 30.877}, {1, {13, 773, 924, 10}, 10.593, 13.606}};
  for (const auto& m : masters) {
    const BlockOfData* master = run.find(C18150, DP::STRESS_RUPTURE, m.phase, 2);
    FeAlloysTest::expectMasterCurve(master, run.orientation(C18150, DP::STRESS_RUPTURE, m.phase, 2), m.lmp, m.first, m.last);
    ASSERT_NE(nullptr, master);
    for (int o : {0, 1}) {
      const BlockOfData& d = run.at(C18150, DP::STRESS_RUPTURE, m.phase, o);
      const double T = d.getRefTemperatureK();
      for (double t = d.getTemperature(0); t <= d.getTemperature(1); t *= 1.3) {
        const double P = std::fmin(m.last, T * (m.lmp.c + std::log10(t)) / 1000);
        EXPECT_NEAR(valueAt(*master, DP::STRESS_RUPTURE, P), valueAt(d, DP::STRESS_RUPTURE, t), 0.1 * valueAt(d, DP::STRESS_RUPTURE, t))
            << m.phase << "|" << o << " at " << t;
      }
    }
  }
}
