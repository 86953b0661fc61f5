// The tantalum-molybdenum alloys and Ta-2.5W of zDefineRefractoryAlloysP13:
// the seven records and their version codes, the Ta-Mo rupture lines on
// their master curves and creep-rate lines through their measured points,
// and Ta-2.5W's compressive curves and yield strengths, which follow the
// source's Zerilli-Armstrong law.
#include <cmath>
#include <string>

#include <gtest/gtest.h>

#include "catalog/DefinePropNames.h"
#include "data/DataChecker.h"
#include "data/RefractoryAlloysTestSupport.h"
#include "model/Orientation.h"

namespace {

using namespace RefractoryAlloysTest;
using P = DefinePropNames;

const Alloys& a() { return tantalumMolybdenumAlloys(); }

constexpr int Ta = 72, Mo = 41;
constexpr long TA_W = 2322;
const char* const TA_W_COMPO =
    "bal. Ta, 2.4 W, 0.0018 C, 0.0098 O, 0.001 N max, 0.0005 H max, 0.0005 H max, 0.033 Nb max (wt %)";

const std::vector<Row> ROWS = {
    {-1, "", "", Per::WT, {}, 0, 0, 0, 0},
    {18982, "Ta - 2.5 Mo (wt %)", "Ta", Per::WT, {{Ta, 0}, {Mo, 2.5}}, 0, 0, 5, 1},
    {18983, "Ta - 5 Mo (wt %)", "Ta", Per::WT, {{Ta, 0}, {Mo, 5}}, 0, 0, 5, 1},
    {18984, "Ta - 7.5 Mo (wt %)", "Ta", Per::WT, {{Ta, 0}, {Mo, 7.5}}, 0, 0, 2, 1},
    {18985, "Ta - 10 Mo (wt %)", "Ta", Per::WT, {{Ta, 0}, {Mo, 10}}, 0, 0, 2, 1},
    {-1, "", "", Per::WT, {}, 0, 0, 0, 0},
    {TA_W, "Ta - 2.5 W (wt %)", "Ta", Per::WT, {}, 3300, 3305, 41, 1, TA_W_COMPO},
};

// The source's Zerilli-Armstrong parameters (MPa, 1/K, 1/K/s).
constexpr double C0 = 55, C1 = 1300, C3 = 0.00825, C4 = 0.000525;
double thermalStress(double T, double rate) { return C0 + C1 * std::exp(-C3 * T + C4 * T * std::log(rate)); }

double at(long uid, int p, int phase, double x, int orientation = -1) {
  return DataChecker::value(a().at(uid, p, phase, orientation), p, x);
}

TEST(RefractoryAlloysP13_TantalumMolybdenum, AppendsSevenRecordsAtTheIndex) {
  expectRecords(a(), ROWS);
  EXPECT_EQ("R05252", str(a().byId(TA_W).getMaterialStandard(MaterialStandardsEnums::MaterialStandardsTypes(0))));
  for (const Row& r : ROWS) {
    if (r.uid == -1) continue;
    DataTest::forEachDataSet(a().byId(r.uid), [&](int p, int q, int o, const BlockOfData& d) {
      EXPECT_EQ(r.uid == TA_W ? "948" : "994", str(d.getAddEditHistoryVersionStr()))
          << r.uid << " " << p << " " << q << " " << o;
    });
  }
}

// The rupture lines of Ta-2.5Mo and Ta-5Mo lie on their master curves
// (ln stress linear in the parameter, so exactly); Ta-7.5Mo has only
// 3500 F, in orientation 0.  The creep-rate lines keep their points and
// pass within 5 % of them.
TEST(RefractoryAlloysP13_TantalumMolybdenum, RuptureAndCreepRates) {
  expectFamiliesFollowMasters(a(), {{18982, P::STRESS_RUPTURE, 0, 2, 11.1, 1755, 2200, 7, 1e-6},
                                    {18983, P::STRESS_RUPTURE, 0, 2, 9.6, 1755, 2200, 5, 1e-6}});
  EXPECT_EQ("tested at $$3500F$$", a().orientationLabel(18984, P::STRESS_RUPTURE, 0, 0));
  struct Rate {
    long uid;
    int orientation, points;
  };
  for (const Rate& r : {Rate{18982, 0, 3}, Rate{18982, 1, 4}, Rate{18983, 0, 2}, Rate{18983, 1, 2}, Rate{18984, 0, 2},
                        Rate{18985, 0, 2}}) {
    expectThroughMeasuredPoints(a(), r.uid, P::CREEP_RATE, 0, r.orientation, r.points, 0.05);
  }
}

// Each compressive curve starts at the thermal stress of its temperature
// and rate and hardens by the same amount over its strains; the yield
// strength of each rate is the curve's stress at 0.2 % strain (within
// 1 %, to 1000 K), and it rises with the rate, the orientations in the order of the
// rates.
TEST(RefractoryAlloysP13_TantalumMolybdenum, CompressiveDataFollowTheLaw) {
  const double PHASE_RATE[] = {5000, 1000, 10, 0.001};
  const double hardening =
      at(TA_W, P::COMP_TRUE_STRESS_STRAIN, 0, 0.25, 0) - at(TA_W, P::COMP_TRUE_STRESS_STRAIN, 0, 0, 0);
  for (int phase = 0; phase < 4; ++phase) {
    for (int o = 0; o < 8; ++o) {
      const BlockOfData& d = a().at(TA_W, P::COMP_TRUE_STRESS_STRAIN, phase, o);
      const double T = d.getRefTemperatureK(), rate = PHASE_RATE[phase];
      EXPECT_EQ(rate, d.getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz());
      EXPECT_NEAR(thermalStress(T, rate), at(TA_W, P::COMP_TRUE_STRESS_STRAIN, phase, 0, o),
                  1e-6 * thermalStress(T, rate))
          << phase << " " << o;
      EXPECT_NEAR(
          hardening,
          at(TA_W, P::COMP_TRUE_STRESS_STRAIN, phase, 0.25, o) - at(TA_W, P::COMP_TRUE_STRESS_STRAIN, phase, 0, o),
          1e-4 * hardening);
      const int byRate[] = {7, 6, 4, 0};  // the yield orientation of the phase's rate
      if (T > 1000) continue;             // beyond the yield curves (to 1000 K)
      EXPECT_NEAR(
          1.0,
          at(TA_W, P::COMP_YIELD_STRENGTH, 0, T, byRate[phase]) / at(TA_W, P::COMP_TRUE_STRESS_STRAIN, phase, 0.002, o),
          0.01)
          << phase << " " << o;
    }
  }
  const double RATES[] = {0.001, 0.01, 0.1, 1, 10, 100, 1000, 5000};
  for (int o = 0; o < 8; ++o) {
    EXPECT_EQ(RATES[o],
              a().at(TA_W, P::COMP_YIELD_STRENGTH, 0, o).getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz());
    if (o > 0) {
      EXPECT_LT(at(TA_W, P::COMP_YIELD_STRENGTH, 0, 500, o - 1), at(TA_W, P::COMP_YIELD_STRENGTH, 0, 500, o)) << o;
    }
  }
}

}  // namespace
