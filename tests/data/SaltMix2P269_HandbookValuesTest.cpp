// The lithium nitrite, lithium nitrate, phosphate and carbonate melts of
// zDefine2SaltMixP269 on against well-established molten-salt values: the
// sodium-rich nitrite and nitrate melts' conductance against molten NaNO2's
// and NaNO3's, the lithium-rich ones' against molten LiNO3's, the lithium
// nitrate - lithium hydroxide, - sodium perchlorate, - sodium nitrate, -
// rubidium nitrate and - thallium(I) nitrate melts' densities against the
// molar volumes of the molten salts added, the lithium phosphate melts'
// against molten NaPO3's, their viscosity and surface
// tension against the nitrate melts' class; every supplied curve sampled
// over its range for sign and trend.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "data/SaltMix2P269_Support.h"

using namespace p269;

namespace {

// Molten LiNO3, 2.068 - 5.46e-4 T g/cm3 (68.946 g/mol); LiOH (23.948) and
// NaClO4 (122.440), whose molar volumes their melts with LiNO3 give.
const MoltenSalt LITHIUM_NITRATE = {2.068, -5.46e-4, 68.946};
constexpr double LITHIUM_HYDROXIDE_WEIGHT = 23.948;
constexpr double SODIUM_PERCHLORATE_WEIGHT = 122.440;
// Molten NaNO3, 2.3197 - 7.151e-4 T g/cm3 (84.995 g/mol), and RbNO3
// (147.473).
const MoltenSalt SODIUM_NITRATE = {2.3197, -7.151e-4, 84.995};
constexpr double RUBIDIUM_NITRATE_WEIGHT = 147.473;
// Molten TlNO3, 5.804 - 1.874e-3 T g/cm3 (266.388 g/mol).
const MoltenSalt THALLIUM_NITRATE = {5.804, -1.874e-3, 266.388};

/// The molar volume at T of a melt of lithium nitrate first with the salt
/// of formula weight `second`.
double molarVolumeOf(const Mixtures& run, long uid, double second, double T) {
  const double x = saltsOf(str(run.byId(uid).getFullName())).at(0).molPercent / 100;
  return (x * LITHIUM_NITRATE.weight + (1 - x) * second) / valueAt(run.at(uid, RHO, LIQUID), RHO, T);
}

/// The molar volume of a lithium nitrate - lithium hydroxide melt at T.
double molarVolume(const Mixtures& run, long uid, double T) { return molarVolumeOf(run, uid, LITHIUM_HYDROXIDE_WEIGHT, T); }

struct Audit : MeltAudit {
  Audit() : MeltAudit(p269::landedParts()) {
    // Molten NaNO2 conducts about 1.2 S/cm (120 S/m) at 573 K: with 20 mol %
    // LiNO2 the correlations' melt 1.35 S/cm there, 12 % above it; within
    // 15 %.
    valueOf(8143, SIGMA, 573, 120, 0.15);
    // Molten NaNO3 conducts about 1.10 S/cm at 600 K: with 22 and 28 mol %
    // LiNO2 the melts 1.12 S/cm there; within 5 %.
    valueOf(8150, SIGMA, 600, 110, 0.05);
    valueOf(8151, SIGMA, 600, 110, 0.05);
    // Molten LiNO3 conducts about 1.0 S/cm at 550 K; the lithium
    // nitrite-rich melts, nitrite for nitrate, 0.86 to 0.97 S/cm there
    // (the 1981 compilation's 70 mol % melt 0.98), within 15 % of it.
    for (long uid : {18340L, 8147L, 8148L, 8157L}) valueOf(uid, SIGMA, 550, 100, 0.15);
    // The lithium nitrate - lithium hydroxide melts: their molar volume
    // at both ends of their ranges within 0.05 % of the line in mol %
    // through the correlations' 10 mol % LiNO3 melt and their 59.5 mol %
    // eutectic (once it has landed), each carried on over the range.  At
    // 693 K the line through the 20 and 57 mol % melts carries molten LiNO3
    // to 1.680 g/cm3, 0.6 % below its handbook 1.690; within 1 %.
    if (find(5339) && find(5346)) {
      for (long uid : {5340L, 5341L, 5342L, 5343L, 5344L, 5345L}) {
        const Material* m = find(uid);
        if (!m) continue;
        const double x = saltsOf(str(m->getFullName())).at(0).molPercent;
        const BlockOfData& d = run.at(uid, RHO, LIQUID);
        for (double T : {low(d), high(d)}) {
          const double v10 = molarVolume(run, 5339, T), v595 = molarVolume(run, 5346, T);
          const double v = v10 + (x - 10) / 49.5 * (v595 - v10);
          const double mass = (x * LITHIUM_NITRATE.weight + (100 - x) * LITHIUM_HYDROXIDE_WEIGHT) / 100;
          valueOf(uid, RHO, T, mass / v, 5e-4);
        }
      }
    }
    // The hydroxide melts of 70 and 80 mol % LiNO3: their molar volume at
    // both ends of their ranges within 0.05 % of the line in mol % through
    // the eutectic and molten LiNO3 at its handbook density.
    if (find(5346)) {
      for (long uid : {5347L, 5348L}) {
        const double x = saltsOf(str(find(uid)->getFullName())).at(0).molPercent;
        const BlockOfData& d = run.at(uid, RHO, LIQUID);
        for (double T : {low(d), high(d)}) {
          const double v595 = molarVolume(run, 5346, T), v100 = LITHIUM_NITRATE.weight / LITHIUM_NITRATE.at(T);
          const double mass = (x * LITHIUM_NITRATE.weight + (100 - x) * LITHIUM_HYDROXIDE_WEIGHT) / 100;
          valueOf(uid, RHO, T, mass / (v595 + (x - 59.5) / 40.5 * (v100 - v595)), 5e-4);
        }
      }
      // The perchlorate melts: the molar volumes of molten LiNO3 and NaClO4
      // added, NaClO4's the one the correlations' 45 mol % estimate leaves
      // beside LiNO3's; within 0.05 % at both ends, 30 mol % (the line
      // that estimate states) within 0.3 %.
      for (long uid : {5350L, 5351L, 5352L, 5353L, 5354L}) {
        const double x = saltsOf(str(find(uid)->getFullName())).at(0).molPercent / 100;
        const BlockOfData& d = run.at(uid, RHO, LIQUID);
        for (double T : {low(d), high(d)}) {
          const double lithium = LITHIUM_NITRATE.weight / LITHIUM_NITRATE.at(T);
          const double perchlorate = (molarVolumeOf(run, 8857, SODIUM_PERCHLORATE_WEIGHT, T) - 0.45 * lithium) / 0.55;
          const double mass = x * LITHIUM_NITRATE.weight + (1 - x) * SODIUM_PERCHLORATE_WEIGHT;
          valueOf(uid, RHO, T, mass / (x * lithium + (1 - x) * perchlorate), uid == 5350 ? 3e-3 : 5e-4);
        }
      }
      // Molten LiNO3 conducts about 1.33 S/cm at 600 K (1.00 at 550 K): with
      // 10 mol % NaClO4 the melt 1.22 S/cm there; within 10 %.  Molten
      // NaNO2 1.20 S/cm at 573 K: with 10 mol % LiNO3 the melt 1.19; within
      // 5 %.
      valueOf(5354, SIGMA, 600, 133, 0.10);
      valueOf(8158, SIGMA, 573, 120, 0.05);
      // The nitrate melts' viscosity class, 4.5 mPa s at 500 K rising as
      // exp(2000 K / T): the supplied perchlorate viscosities 52 % to 72 %
      // above it at both ends, as the correlations' own of these melts (54 %
      // to 69 %); within 75 %.
      for (long uid : {8857L, 5352L, 5354L}) {
        const BlockOfData& d = run.at(uid, VIS, LIQUID);
        for (double T : {low(d), high(d)}) valueOf(uid, VIS, T, 4.5e-3 * std::exp(2000 * (1 / T - 1 / 500.0)), 0.75);
      }
    }
    // The lithium nitrate - sodium nitrate melts of 40, 60 and 80 mol %
    // LiNO3 at both ends of their ranges within 0.3 % of the molar volumes
    // of molten LiNO3 and NaNO3 added (0.11 % to 0.25 % off); molten LiNO3
    // conducts about 1.20 S/cm at 580 K, the melt with 12 mol % NaNO2 1.19,
    // within 5 %.
    for (long uid : {5356L, 5357L, 5358L}) {
      const Material* m = find(uid);
      if (!m) continue;
      const double x = saltsOf(str(m->getFullName())).at(0).molPercent / 100;
      const BlockOfData& d = run.at(uid, RHO, LIQUID);
      for (double T : {low(d), high(d)}) {
        const double mass = x * LITHIUM_NITRATE.weight + (1 - x) * SODIUM_NITRATE.weight;
        valueOf(uid, RHO, T,
                mass / (x * LITHIUM_NITRATE.weight / LITHIUM_NITRATE.at(T) +
                        (1 - x) * SODIUM_NITRATE.weight / SODIUM_NITRATE.at(T)),
                3e-3);
      }
    }
    valueOf(8164, SIGMA, 580, 120, 0.05);
    // The lithium nitrate - rubidium nitrate melts of 10 and 20 mol % LiNO3:
    // the molar volumes of molten LiNO3 and RbNO3 added, RbNO3's the one the
    // correlations' 25 mol % melt leaves beside LiNO3's (once it has
    // landed); 10 mol % within 0.05 % at both ends, 20 mol % (its fall the
    // one its printed dL/L gives) within 0.3 %.
    if (find(6550)) {
      for (long uid : {5359L, 5360L}) {
        const Material* m = find(uid);
        if (!m) continue;
        const double x = saltsOf(str(m->getFullName())).at(0).molPercent / 100;
        const BlockOfData& d = run.at(uid, RHO, LIQUID);
        for (double T : {low(d), high(d)}) {
          const double lithium = LITHIUM_NITRATE.weight / LITHIUM_NITRATE.at(T);
          const double rubidium = (molarVolumeOf(run, 6550, RUBIDIUM_NITRATE_WEIGHT, T) - 0.25 * lithium) / 0.75;
          const double mass = x * LITHIUM_NITRATE.weight + (1 - x) * RUBIDIUM_NITRATE_WEIGHT;
          valueOf(uid, RHO, T, mass / (x * lithium + (1 - x) * rubidium), uid == 5359 ? 5e-4 : 3e-3);
        }
      }
    }
    // The nitrate melts' viscosity class, 4.5 mPa s at 500 K rising as
    // exp(2000 K / T): the supplied sodium and rubidium nitrate melts' 20 %
    // to 55 % above it at both ends of their ranges; within 75 %.
    for (long uid : {5356L, 5357L, 5358L, 5359L, 5360L}) {
      if (!find(uid)) continue;
      const BlockOfData& d = run.at(uid, VIS, LIQUID);
      for (double T : {low(d), high(d)}) valueOf(uid, VIS, T, 4.5e-3 * std::exp(2000 * (1 / T - 1 / 500.0)), 0.75);
    }
    // The lithium nitrate - rubidium nitrate melts of zDefine2SaltMixP272 on:
    // the supplied densities at both ends of their ranges within 1 % of the
    // molar volumes of molten LiNO3 and RbNO3 added, RbNO3's the one the
    // correlations' 25 mol % melt leaves beside LiNO3's (up to 0.4 % above
    // them near the foot of the ranges and below them at the top); the
    // supplied surface tensions within 24 % of the nitrate
    // melts' class (0.095 N/m rising to molten LiNO3's 0.145 with its mole
    // fraction) and the supplied viscosities within 75 % of the nitrate
    // melts' class above.
    if (find(6550)) {
      for (long uid : {5361L, 5362L, 5363L, 5364L, 5365L, 5366L, 5367L}) {
        const Material* m = find(uid);
        if (!m) continue;
        const double x = saltsOf(str(m->getFullName())).at(0).molPercent / 100;
        const BlockOfData& d = run.at(uid, RHO, LIQUID);
        for (double T : {low(d), high(d)}) {
          const double lithium = LITHIUM_NITRATE.weight / LITHIUM_NITRATE.at(T);
          const double rubidium = (molarVolumeOf(run, 6550, RUBIDIUM_NITRATE_WEIGHT, T) - 0.25 * lithium) / 0.75;
          const double mass = x * LITHIUM_NITRATE.weight + (1 - x) * RUBIDIUM_NITRATE_WEIGHT;
          valueOf(uid, RHO, T, mass / (x * lithium + (1 - x) * rubidium), 0.01);
        }
      }
      for (long uid : {5362L, 5364L}) {
        const double x = saltsOf(str(find(uid)->getFullName())).at(0).molPercent / 100;
        const BlockOfData& d = run.at(uid, ST, LIQUID);
        for (double T : {low(d), high(d)}) valueOf(uid, ST, T, 0.095 + 0.05 * x, 0.24);
      }
      for (long uid : {8858L, 8859L, 5364L, 8860L, 8861L}) {
        const BlockOfData& d = run.at(uid, VIS, LIQUID);
        for (double T : {low(d), high(d)}) valueOf(uid, VIS, T, 4.5e-3 * std::exp(2000 * (1 / T - 1 / 500.0)), 0.75);
      }
    }
    // The lithium nitrate - thallium(I) nitrate melts at both ends of their
    // ranges within 0.05 % of the molar volumes of molten LiNO3 and TlNO3
    // added, 20 and 40 mol % (their fall the one their printed dL/L gives)
    // within 0.3 %.  Molten TlNO3 conducts about 0.40 S/cm at 500 K: with
    // 20 mol % LiNO3 the melt 0.39; within 5 %.  Molten LiNO3 about
    // 1.33 S/cm at 600 K: with 20 mol % TlNO3 the melt 1.12, 16 % below;
    // within 20 %.
    for (long uid : {5368L, 5369L, 5370L, 5371L}) {
      const Material* m = find(uid);
      if (!m) continue;
      const double x = saltsOf(str(m->getFullName())).at(0).molPercent / 100;
      const BlockOfData& d = run.at(uid, RHO, LIQUID);
      for (double T : {low(d), high(d)}) {
        const double mass = x * LITHIUM_NITRATE.weight + (1 - x) * THALLIUM_NITRATE.weight;
        valueOf(uid, RHO, T,
                mass / (x * LITHIUM_NITRATE.weight / LITHIUM_NITRATE.at(T) +
                        (1 - x) * THALLIUM_NITRATE.weight / THALLIUM_NITRATE.at(T)),
                uid == 5368 || uid == 5369 ? 3e-3 : 5e-4);
      }
    }
    valueOf(5368, SIGMA, 500, 40, 0.05);
    valueOf(5371, SIGMA, 600, 133, 0.20);
    // The lithium phosphate melts, near 1100 K about 2.0 g/cm3: lighter
    // than molten NaPO3 (2.633 - 4.33e-4 T g/cm3) as LiPO3 glass (2.30)
    // is lighter than NaPO3 glass (2.48), 7 % below it with metaphosphate
    // alone, 5 % with the most orthophosphate; within 4 %.
    for (long uid : {5372L, 5373L, 5374L, 5375L, 5376L, 5377L}) {
      if (!find(uid)) continue;
      const BlockOfData& d = run.at(uid, RHO, LIQUID);
      for (double T : {low(d), high(d)}) valueOf(uid, RHO, T, 0.93 * (2.633 - 4.33e-4 * T), 0.04);
    }
    // Molten NaPO3's surface tension, about 0.204 N/m at 1030 K and 0.189
    // at 1410 K: with 10.06 mol % LiPO3 the melt 0.2023 and 0.1871; within
    // 2 %.
    for (double T : {1030.0, 1410.0}) valueOf(6552, ST, T, 0.245 - 4.0e-5 * T, 0.02);
    // Molten K2CO3 conducts about 2.1 S/cm at 1200 K, 1.90 at 1136 K with
    // the 40 mol % Li2CO3 melt's activation: with 10 mol % Li2CO3 the melt
    // 1.95 there; within 5 %.
    valueOf(18283, SIGMA, 1136, 190, 0.05);
    if (find(5340) && find(5345)) {
      const double v20 = molarVolume(run, 5340, 693), v57 = molarVolume(run, 5345, 693);
      const double nitrate = LITHIUM_NITRATE.weight / (v20 + (100 - 20) / 37.0 * (v57 - v20));
      EXPECT_NEAR(LITHIUM_NITRATE.at(693), nitrate, 0.01 * LITHIUM_NITRATE.at(693));
    }
  }
};

const Audit& audit() {
  static const Audit a;
  return a;
}

}  // namespace

TEST(SaltMix2P269HandbookValues, TheMeltsAgreeWithTheHandbooks) {
  ASSERT_FALSE(p269::landedParts().empty());
  EXPECT_GE(audit().cases.size(), 7u);
  for (const HandbookCheck::Case& c : audit().cases) EXPECT_TRUE(audit().check.expectAgrees(c)) << c.name;
}

// Every curve supplied here (the conductance pairs, the densities and the
// expansion derived from them) stays positive over its range; the density
// and resistivity fall, dL/L, both coefficients and the conductance rise
// with temperature.
TEST(SaltMix2P269HandbookValues, TheSuppliedCurvesRunAsAMeltsDo) {
  audit().expectSuppliedCurvesRunAsAMeltsDo();
}
