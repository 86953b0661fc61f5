// The potassium hydroxide - potassium carbonate melts of
// zDefine2SaltMixP226 and P227 and the potassium metaphosphate - potassium
// orthophosphate melts of P227 against well-established molten-salt
// values: each density at both ends of its range against the molar volumes
// of its two molten salts added and against the molten salt it is richest
// in, the supplied conductance and viscosity against the correlations'
// 95.7 mol % KOH melt they were fitted through, the correlations'
// hydroxide viscosities against the molten hydroxides' class, and the
// sources' own deviations recorded.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "data/SaltMix2P226_Support.h"

using namespace SaltMix2P226Test;

namespace {

/// The classes of these melts registered so far, in part order.
const std::vector<std::string>& landedParts() {
  static const std::vector<std::string> names = DataTest::registeredOnly(classNames(226, 227));
  return names;
}

const std::vector<long> HYDROXIDE = {5065, 5066, 5067, 5068, 5069, 5070, 5071};
const std::vector<long> ORTHOPHOSPHATE = {5073, 5074, 5075, 5076, 5077, 5078, 5079, 5080, 5081};

struct Audit : MeltAudit {
  Audit() : MeltAudit(landedParts()) {
    // The correlations' 95.7 mol % KOH melt lies 0.9 % above the molar
    // volumes of molten KOH and K2CO3 added; the melts supplied from it up
    // to 98.3 mol % as far, those at 93.3 and 95.5 mol % 0.4 % and 0.9 %
    // (interpolated towards the 91.4 mol % melt, the molar volumes added);
    // within 1.5 %.
    for (long uid : HYDROXIDE) densityAgainst(uid, hydroxideVolumesAdded, 0.015);
    // Molten KOH about 1.70 g/cm3 at 700 K: with 1.7 mol % of the denser
    // K2CO3 the melt lies 1.6 % above it; within 3 %.
    valueOf(5071, RHO, 700, 1.70, 0.03);
    // The orthophosphate melts pass through the molar volumes of molten
    // KPO3 and K3PO4 added at both ends of their ranges; within 0.1 %.
    for (long uid : ORTHOPHOSPHATE) densityAgainst(uid, orthophosphateVolumesAdded, 0.001);
    // Molten KPO3 about 2.106 g/cm3 at 1100 K: the melt with 3 mol % K3PO4
    // lies 0.4 % above it, that with 25.5 mol % 2.6 %; within 1 % and 4 %.
    valueOf(5081, RHO, 1100, 2.106, 0.01);
    valueOf(5073, RHO, 1100, 2.106, 0.04);
    // The correlations' 95.7 mol % KOH melt conducts 2.09 S/cm at 680 K
    // and 3.12 at 860 K, near molten KOH's; the supplied melts from 93.3 to
    // 98.3 mol % lie 4.1 % below to 4.6 % above it; within 6 %.
    for (long uid : {5066, 5067, 5069, 5070, 5071}) againstMelt(uid, SIGMA, 5068, 0.06);
    // The correlations' viscosities of the hydroxide melts lie within 3 %
    // of the 95.7 mol % melt's, 2.11 mPa s at 680 K and 0.86 at 860 K; the
    // supplied ones between them and beyond as near, 3.1 % below it at the
    // 98.3 mol % melt's lower end (679 K); within 4 %.
    for (long uid : {5067, 5069, 5071}) againstMelt(uid, VIS, 5068, 0.04);
    // The molten hydroxides flow at about 2 mPa s near 680 K and below 1
    // mPa s at 860 K: the correlations' lines for 93.2, 95.7 and 98 mol %
    // KOH within 20 % of 2.1 and of 0.86 mPa s.
    for (long uid : {5066, 5068, 5070}) {
      valueOf(uid, VIS, 680, 2.1e-3, 0.20);
      valueOf(uid, VIS, 860, 0.86e-3, 0.20);
    }
  }

  /// The density at both ends of its range against the molar volumes of
  /// the melt's two molten salts added (`volumesAdded(name, T)`).
  void densityAgainst(long uid, const std::function<double(const std::string&, double)>& volumesAdded,
                      double tolerance) {
    const Material* m = find(uid);
    if (!m) return;
    names.push_back(str(m->getFullName()));
    const BlockOfData& d = run.at(uid, RHO, LIQUID);
    for (double T : {low(d), high(d)})
      cases.push_back({uid, names.back().c_str(), RHO, LIQUID, -1, T, volumesAdded(names.back(), T), tolerance});
  }

  /// A property at both ends of its range against that of the melt
  /// `reference` (the correlations' own set) there.
  void againstMelt(long uid, int property, long reference, double tolerance) {
    const Material* m = find(uid);
    if (!m || !find(reference)) return;
    names.push_back(str(m->getFullName()));
    const BlockOfData& d = run.at(uid, property, LIQUID);
    for (double T : {low(d), high(d)}) {
      const double value = valueAt(run.at(reference, property, LIQUID), property, T);
      cases.push_back({uid, names.back().c_str(), property, LIQUID, -1, T, value, tolerance});
    }
  }
};

const Audit& audit() {
  static const Audit a;
  return a;
}

}  // namespace

TEST(SaltMix2P226HandbookValues, TheMeltsAgreeWithTheHandbooks) {
  ASSERT_FALSE(landedParts().empty());
  EXPECT_GE(audit().cases.size(), 3u);
  for (const HandbookCheck::Case& c : audit().cases) EXPECT_TRUE(audit().check.expectAgrees(c)) << c.name;
}

// The correlations' hydroxide viscosities fall with the KOH content below
// about 810 K and rise with it above: their lines for 93.2, 95.7 and 98
// mol % KOH cross there, and at 860 K the 98 mol % melt flows 1.8 % more
// slowly than the 93.2 mol % one.  Kept as quoted (within 3 % of each
// other over the whole range); the supplied lines between them follow
// suit.
TEST(SaltMix2P226HandbookValues, TheHydroxideViscositiesCrossAsTheCorrelationsGiveThem) {
  const Mixtures& run = audit().run;
  if (!audit().find(5070)) GTEST_SKIP() << "the 97.9 mol % KOH melt has not landed";
  const std::vector<long> quoted = {5066, 5068, 5070};
  expectRunsAlong(run, quoted, VIS, 780, -1);
  expectRunsAlong(run, quoted, VIS, 840, 1);
  expectRunsAlong(run, {5066, 5067, 5068, 5069, 5070, 5071}, VIS, 860, 1);
  const double lean = valueAt(run.at(5066, VIS, LIQUID), VIS, 860);
  EXPECT_NEAR(1.018 * lean, valueAt(run.at(5070, VIS, LIQUID), VIS, 860), 0.002 * lean);
}
