// The antimony, thallium, tin and zinc salt melts of zDefine2SaltMixP344 on
// against well-established values: the rubidium nitrate - thallium nitrate
// melts' densities against their molten nitrates' molar volumes added, the
// tin(IV) chloride - titanium(IV) chloride liquids' against those of the
// two liquids at room temperature and their viscosity against that of
// titanium tetrachloride, the melt richest in antimony trichloride against
// molten SbCl3, and the infrared crystals KRS-6 and KRS-5 at room
// temperature against their handbook density, thermal conductivity,
// expansion and refractive index at 10 um.  Every text of these classes is
// quoted: none is supplied here.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/SaltMix2P344_Support.h"

using namespace p344;

namespace {

/// The liquids' densities at room temperature (g/cm3, 293 K): TiCl4 1.726,
/// SnCl4 2.226, falling some 1.7e-3 and 2.6e-3 per K.
double roomTemperatureLiquid(const std::string& formula, double T) {
  if (formula == "TiCl4") return 1.726 - 1.7e-3 * (T - 293);
  if (formula == "SnCl4") return 2.226 - 2.6e-3 * (T - 293);
  ADD_FAILURE() << "no liquid " << formula;
  return 0;
}

struct Audit : MeltAudit {
  Audit() : MeltAudit(p344::landedParts()) {
    // The rubidium nitrate - thallium nitrate melts from 20 to 60 mol %
    // RbNO3 lie 0.3 % to 0.8 % above their molten nitrates' molar volumes
    // added; within 2 %.  The correlations' 80 mol % melt lies 4.5 % (543
    // K) to 4.8 % (613.16 K) above, its line falling more slowly than its
    // neighbours': their own, kept as quoted; within 6 %.
    for (long uid : {5925, 5926, 5927}) againstMolarVolumes(uid, nitrateDensity, 0.02);
    againstMolarVolumes(5928, nitrateDensity, 0.06);
    // 20 to 80 mol % SnCl4 - TiCl4 at 295 K lie within 0.3 % of the two
    // liquids' molar volumes added; within 2 %.
    for (long uid : {5963, 5964, 5965, 5966}) {
      const Material* m = find(uid);
      if (m) valueOf(uid, RHO, 295, molarVolumesAddedDensity(saltsOf(str(m->getFullName())), 295, roomTemperatureLiquid), 0.02);
    }
    // Liquid TiCl4 flows with about 0.79 mPa-s at 20 C: with 20 mol % SnCl4
    // 0.85 mPa-s there, 7 % above; within 15 %.
    valueOf(5963, VIS, 293, 7.9e-4, 0.15);
    // Molten SbCl3 weighs about 2.68 g/cm3 just above its melting point (346
    // K): with 5.48 mol % SbCl5 2.66 g/cm3 at 350 K; within 3 %.
    valueOf(5953, RHO, 350, 2.68, 0.03);
    // KRS-6: 7.19 g/cm3, 0.70 W/m-K, a mean coefficient of some 5.0e-05 1/K
    // and an index of 2.177 at 10 um at room temperature; KRS-5: 7.37
    // g/cm3, 0.544 W/m-K, 5.8e-05 1/K and 2.371.  The report's own agree
    // within 2.3 % (KRS-6 conducts 0.7155 W/m-K), most within 0.2 %.
    solidValueOf(5972, RHO, 293, 7.19, 0.01);
    solidValueOf(5972, TC, 293.15, 0.0070, 0.05);
    solidValueOf(5972, MTE, 300, 5.0e-5, 0.1);
    solidValueOf(5972, INDEX, 10000, 2.177, 0.01);
    solidValueOf(16268, RHO, 293, 7.37, 0.01);
    solidValueOf(16268, TC, 293.15, 0.00544, 0.05);
    solidValueOf(16268, MTE, 300, 5.8e-5, 0.1);
    solidValueOf(16268, INDEX, 10000, 2.371, 0.01);
  }
  template <class DensityOf>
  void againstMolarVolumes(long uid, DensityOf densityOf, double tolerance) {
    const Material* m = find(uid);
    if (!m) return;
    const BlockOfData& d = run.at(uid, RHO, LIQUID);
    for (double T : {low(d), high(d)})
      valueOf(uid, RHO, T, molarVolumesAddedDensity(saltsOf(str(m->getFullName())), T, densityOf), tolerance);
  }
  /// One value of a property of the solid at T (K, or nm for the index).
  void solidValueOf(long uid, int property, double T, double value, double tolerance) {
    const Material* m = find(uid);
    if (!m) return;
    names.push_back(str(m->getFullName()));
    cases.push_back({uid, names.back().c_str(), property, SOLID, -1, T, value, tolerance});
  }
};

const Audit& audit() {
  static const Audit a;
  return a;
}

}  // namespace

TEST(SaltMix2P344HandbookValues, TheMeltsAndCrystalsAgreeWithTheHandbooks) {
  ASSERT_FALSE(p344::landedParts().empty());
  EXPECT_GE(audit().cases.size(), 2u);
  for (const HandbookCheck::Case& c : audit().cases) EXPECT_TRUE(audit().check.expectAgrees(c)) << c.name;
}

// No set of these classes is supplied here: every text is the sources'
// own, so the checker's relations leave them alone and the family checks
// hold their trends.
TEST(SaltMix2P344HandbookValues, EveryTextIsTheSourcesOwn) {
  int supplied = 0;
  audit().check.forEachSuppliedCurve({RHO, DLL, MTE, CTE, ST, RES, SIGMA, VIS, TC, INDEX, TRANSMISSION},
                                     [&](const Material&, int, int, int, const BlockOfData&) { ++supplied; });
  EXPECT_EQ(0, supplied);
}
