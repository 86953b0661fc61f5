// The lithium fluoride - sodium fluoride, - cryolite, - rubidium fluoride,
// - samarium fluoride, - thorium fluoride and - yttrium fluoride melts and
// the lithium iodide and nitrite melts of zDefine2SaltMixP264 on
// against well-established molten-salt values: every supplied density at
// both ends of its range against the molar volumes of the molten salts
// added, the supplied conductances and viscosities against molten LiF's,
// cryolite's and the alkali fluoride melts' at the ends of each group, the
// correlations' own viscosities of the cryolite melts against their salts
// (their steep fall the source's own); every curve supplied here sampled
// over its range for sign and trend.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "data/SaltMix2P264_Support.h"

using namespace p264;

namespace {

/// Molten LiF flows at about 1.7 mPa s at 1200 K (activation about
/// 2700 K); molten cryolite at about 2.7 mPa s at 1320 K.
double lithiumFluorideViscosity(double T) { return 1.7e-3 * std::exp(2700 * (1 / T - 1 / 1200.0)); }
constexpr double CRYOLITE_VISCOSITY_1320 = 2.7e-3;

struct Audit : MeltAudit {
  Audit() : MeltAudit(p264::landedParts()) {
    // The lithium fluoride - sodium fluoride melts keep 0.7 % to 1 % below
    // the molar volumes of molten LiF (2.3581 - 4.902e-4 T g/cm3) and NaF
    // (2.755 - 6.36e-4 T) added, as the correlations' own at 60 and 85
    // mol % do; the lithium fluoride - cryolite melts within 1 % of those
    // of LiF and cryolite (3.312 - 9.4e-4 T) added; the rubidium fluoride
    // melt those of LiF and RbF (3.998 - 1.022e-3 T); within 1.5 %.
    for (long uid : {5305, 5306, 5307}) densityAgainstMolarVolumes(uid);
    for (long uid : {5308, 5309, 5310, 5311, 5312, 5313, 5314}) densityAgainstMolarVolumes(uid);
    // The lithium fluoride - thorium fluoride melts lie 1 % to 3 % above
    // the molar volumes of molten LiF and ThF4 (7.108 - 7.59e-4 T) added,
    // as the correlations' own estimates between 50 and 70 mol % do;
    // within 3.5 %.
    for (long uid : {5320, 5321, 5322, 5324}) densityAgainstMolarVolumes(uid, 0.035);
    // The lithium iodide - sodium iodide melts lie about 2 % below the molar
    // volumes of molten LiI (3.7894 - 9.17e-4 T) and NaI (3.6274 - 9.49e-4 T)
    // added, as the correlations' own at 38.1 mol % LiI (2.4 %); within 3 %.
    for (long uid : {5330, 5332, 5333}) densityAgainstMolarVolumes(uid, 0.03);
    // The lithium iodide - rubidium iodide melts 1.2 % to 3 % below the
    // molar volumes of molten LiI and RbI (3.9472 - 1.1435e-3 T) added, as
    // the correlations' own estimates at 27.1 and 55.2 mol % lie; within
    // 3.5 %.
    for (long uid : {5334, 5335, 5336, 5337}) densityAgainstMolarVolumes(uid, 0.035);
    // Molten LiF conducts about 9.0 S/cm (900 S/m) at 1300 K: with 10 and
    // 20 mol % NaF 8.4 and 7.9 S/cm, with 3.6 mol % cryolite 7.7; within
    // 15 %.
    for (long uid : {5307, 5306, 8129}) valueOf(uid, SIGMA, 1300, 900, 0.15);
    // Molten cryolite conducts about 2.8 S/cm (280 S/m) at 1300 K: with 20
    // and 25 mol % LiF 2.97 and 3.02 S/cm; within 15 %.
    for (long uid : {5308, 8121}) valueOf(uid, SIGMA, 1300, 280, 0.15);
    // With 10 mol % SmF3 the melt conducts 7.6 S/cm at 1300 K, 15 % below
    // molten LiF; within 20 %.
    valueOf(5319, SIGMA, 1300, 900, 0.20);
    // Molten LiF conducts about 8.5 S/cm at 1200 K: with 3.2 mol % ThF4 7.05;
    // within 20 %.
    valueOf(8133, SIGMA, 1200, 850, 0.20);
    // Molten LiI conducts about 4.1 S/cm at 1000 K: with 19.3 mol % NaI 3.7,
    // with 9 mol % RbI 3.7; within 15 %.
    for (long uid : {5333, 8141}) valueOf(uid, SIGMA, 1000, 412, 0.15);
    // Molten NaNO2 conducts about 1.2 S/cm at 573 K: with 13 mol % LiNO2
    // 1.30; within 15 %.
    valueOf(8142, SIGMA, 573.16, 120, 0.15);
    // Molten LiF holds about 0.241 N/m at 1147 K (0.3558 - 1.004e-4 T, 0.233
    // at 1226 K): with 30 mol % ThF4 0.237; within 10 %.
    valueOf(6549, ST, 1147, 0.3558 - 1.004e-4 * 1147, 0.10);
    // With 3.6 mol % cryolite the melt flows at 1.68 mPa s at 1200 K, as
    // molten LiF does; within 15 %.
    valueOf(8129, VIS, 1200, lithiumFluorideViscosity(1200), 0.15);
    // The alkali fluoride melts flow at 2 to 4 mPa s near their liquidus:
    // 43 LiF - 57 RbF 3.5 mPa s at 923.16 K; within 25 % of 3 mPa s.
    valueOf(5314, VIS, 923.16, 3.0e-3, 0.25);
    // The correlations' viscosities of the cryolite melts: 1.75 to 2.10
    // mPa s at 1180 K, near molten LiF's 1.77 there; within 20 % of
    // 2 mPa s.  By 1320 K (activations of 7300 to 8700 K, three times
    // molten LiF's) they fall to 0.84 to 1.0 mPa s, half the mole-fraction
    // mean of molten LiF (1.39) and cryolite (2.7): the source's own.
    for (long uid : {8855, 8123, 5310, 8124, 8125, 18375, 18373}) {
      valueOf(uid, VIS, 1180, 2.0e-3, 0.20);
      const Material* m = find(uid);
      if (!m) continue;
      const double x = saltsOf(str(m->getFullName())).at(0).molPercent / 100;
      valueOf(uid, VIS, 1320, x * lithiumFluorideViscosity(1320) + (1 - x) * CRYOLITE_VISCOSITY_1320, 0.25);
      cases.back().source = HandbookCheck::Source::QUOTED;
    }
  }
  /// The density at both ends of its range against the molar volumes of
  /// its molten salts added, within `tolerance`.
  void densityAgainstMolarVolumes(long uid, double tolerance = 0.015) {
    const Material* m = find(uid);
    if (!m) return;
    const BlockOfData& d = run.at(uid, RHO, LIQUID);
    for (double T : {low(d), high(d)}) valueOf(uid, RHO, T, molarVolumesAdded(*m, T), tolerance);
  }
};

const Audit& audit() {
  static const Audit a;
  return a;
}

}  // namespace

TEST(SaltMix2P264HandbookValues, TheMeltsAgreeWithTheHandbooks) {
  ASSERT_FALSE(p264::landedParts().empty());
  EXPECT_GE(audit().cases.size(), 20u);
  for (const HandbookCheck::Case& c : audit().cases) {
    if (c.source == HandbookCheck::Source::NONE) {
      EXPECT_TRUE(audit().check.expectAgrees(c)) << c.name;
    } else {
      audit().check.expectSourcesOwn(c);
    }
  }
}

// Every curve supplied here (densities, conductances, viscosities, the
// expansion) stays positive over its range; the density, resistivity and
// viscosity fall, dL/L, both coefficients and the conductance rise with
// temperature.
TEST(SaltMix2P264HandbookValues, TheSuppliedCurvesRunAsAMeltsDo) {
  audit().expectSuppliedCurvesRunAsAMeltsDo();
}
