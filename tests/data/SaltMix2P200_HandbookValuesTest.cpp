// The potassium perchlorate melts of zDefine2SaltMixP200 on and the melts
// of the classes after it against well-established molten-salt values: the
// melts richest in one nitrate or fluoride at both ends of each density
// range against that molten salt, a viscosity against the molten
// nitrate's, the lithium fluoride melts' surface tension against the
// molten fluorides' and the sodium fluoride melts' density and thermal
// conductivity against theirs.  Every
// set of these classes is the compilation's own: none is supplied here.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/SaltMix2P200_Support.h"

using namespace SaltMix2P200Test;

namespace {

/// The classes of these melts registered so far, in part order; those
/// still to come join once they land.
const std::vector<std::string>& landedParts() {
  static const std::vector<std::string> names = DataTest::registeredOnly(classNames(200, 211));
  return names;
}

struct Audit : MeltAudit {
  Audit() : MeltAudit(landedParts()) {
    // With 5 mol % KClO4 the lithium nitrate melt lies 1.2 % to 1.9 %
    // above molten LiNO3; within 3 %.
    densityAgainstMelt(4821, "LiNO3", 0.03);
    // With 10 and 22 mol % KClO4 the sodium nitrate melts lie 0.7 % to
    // 2.3 % above molten NaNO3; within 3 %.
    densityAgainstMelt(4825, "NaNO3", 0.03);
    densityAgainstMelt(4826, "NaNO3", 0.03);
    // Molten NaNO3 about 2.6 mPa-s at 620 K; the melt with 10 mol % KClO4
    // within 15 %.
    valueOf(4825, VIS, 620, 2.6e-3, 0.15);
    // With 12 mol % of the far heavier KI the fluoride melt lies 4.0 % to
    // 4.4 % above molten KF; within 6 %.
    densityAgainstMelt(4834, "KF", 0.06);
    // Molten KF about 0.144 N/m and LiF about 0.250 near their melting
    // points: the lithium fluoride melts' surface tension lies 4 % to 23 %
    // below the mole fractions' mean (KF gathering at the surface); within
    // 25 %.
    for (long uid : {6443, 4849, 6444, 4850, 6445, 4851, 6446, 4852, 6447, 4853, 6448})
      againstMoleFractionMean(uid, ST, 0.144, 0.250, 0.25);
    // The sodium fluoride melts lie 3 % to 5 % below the mole fractions'
    // mean of molten KF and NaF (NaF taken below its melting point where
    // the range starts there); within 6 %.
    for (long uid : {4860, 4861}) densityAgainstMeltMean(uid, "KF", "NaF", 0.06);
    // Molten alkali fluorides conduct heat at about 1.0 W/(m K), 0.010
    // W/(cm K): the sodium fluoride melts at 1200 K within 15 %.
    for (long uid : {4860, 4861}) valueOf(uid, TC, 1200, 0.010, 0.15);
  }
};

const Audit& audit() {
  static const Audit a;
  return a;
}

}  // namespace

// None of these melts departs from the handbooks: every case agrees.
TEST(SaltMix2P200HandbookValues, TheMeltsAgreeWithTheHandbooks) {
  ASSERT_FALSE(landedParts().empty());
  EXPECT_GE(audit().cases.size(), 4u);
  for (const HandbookCheck::Case& c : audit().cases) EXPECT_TRUE(audit().check.expectAgrees(c)) << c.name;
}

// Every set of these classes is quoted from the compilation: no curve is
// supplied to sample.
TEST(SaltMix2P200HandbookValues, NoCurveIsSuppliedHere) {
  audit().check.forEachSuppliedCurve({RHO, DLL, MTE, CTE, ST, RES, SIGMA, VIS, TC, SH, TD},
                                     [](const Material& m, int p, int, int, const BlockOfData&) {
                                       ADD_FAILURE() << str(m.getFullName()) << ", property " << p << " is not quoted";
                                     });
}
