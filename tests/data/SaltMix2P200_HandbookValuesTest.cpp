// The potassium perchlorate melts of zDefine2SaltMixP200 on and the melts
// of the classes after it against well-established molten-salt values: the
// melts richest in one nitrate or fluoride at both ends of each density
// range against that molten salt, a viscosity against the molten
// nitrate's, the lithium fluoride melts' surface tension against the
// molten fluorides' and the sodium fluoride melts' density, thermal
// conductivity, specific heat and surface tension against theirs, and the
// iodide and nitrite - nitrate melts' densities, conductance and surface
// tension against the molten iodides' and nitrate's, the thorium and
// yttrium fluoride melts' conductance against molten KF's.  Every set of
// these classes is its source's own: none is supplied here.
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
    densityAgainstMeltMean(4862, "KF", "NaF", 0.06);
    // That of 75 mol % KF falls only half as fast as either salt's
    // (2.853e-4 g/cm3 per K), the compilation's line: 8.8 % below the
    // mean at 1065 K, 3.9 % at 1350 K; within 10 %.
    densityAgainstMeltMean(4863, "KF", "NaF", 0.10);
    // So do those of 80 mol % KF (estimated from its neighbours, 2.145e-4
    // per K: 8.9 % below at 1095 K, 3.5 % at 1350 K) and 88 mol % KF
    // (1.011e-4 per K: 9.8 % below at 1095 K, 2.9 % at 1350 K); within 10 %.
    for (long uid : {17169, 4864}) densityAgainstMeltMean(uid, "KF", "NaF", 0.10);
    // Molten KF and NaF conduct heat at about 0.8 and 1.1 W/(m K) (0.008 and
    // 0.011 W/(cm K)): the sodium fluoride melts lie 29 % (the eutectic at
    // 998 K, from the 2024 study and the 2014 model together) to 5 % below
    // the mole fractions' mean, and up to 9 % above it; within 30 %.
    for (long uid : {4860, 4861, 4862, 4863, 17169}) againstMoleFractionMean(uid, TC, 0.008, 0.011, 0.30);
    // Molten KF holds about 72 J/(mol K) and NaF about 71: per gram of the
    // eutectic (51.65 g/mol) 0.331 cal/(g K) at 1023 K; within 5 %.
    valueOf(4862, SH, 1023, 0.331, 0.05);
    // Molten KF about 0.144 N/m and NaF about 0.186 near their melting
    // points: the eutectic's surface tension within 8 % of the mole
    // fractions' mean.
    againstMoleFractionMean(4862, ST, 0.144, 0.186, 0.08);
    // Molten KF conducts about 370 S/m at 1200 K: the melt with 12 mol %
    // NaF lies 4 % above it; within 10 %.
    valueOf(4864, SIGMA, 1200, 370, 0.10);
    // Molten cryolite about 2.09 g/cm3 and 0.132 N/m at 1300 K: the melt
    // with 3.4 mol % KF within 1 % of both; within 3 % and 5 %.  With more
    // KF the cryolite melts' surface tension falls to 5 % below molten
    // cryolite's at 54.7 mol % KF; within 8 %.
    valueOf(4865, RHO, 1300, 2.09, 0.03);
    valueOf(4865, ST, 1300, 0.132, 0.05);
    for (long uid : {4866, 4867, 4868, 4869, 4870, 4871}) valueOf(uid, ST, 1300, 0.132, 0.08);
    // With 7.5 mol % YF3 the melt lies 5 % to 6 % above molten KF; within
    // 8 %.
    densityAgainstMelt(4885, "KF", 0.08);
    // Molten KF conducts about 3.7 S/cm (370 S/m) at 1200 K: the melts
    // richest in KF with thorium and yttrium fluoride lie 17 % to 19 %
    // below it (the heavy cations carrying little); within 25 %.
    for (long uid : {4880, 4885}) valueOf(uid, SIGMA, 1200, 370, 0.25);
    // The lithium iodide melts of 17.27 and 21.19 mol % KI lie 5 % to 7 %
    // below the mole fractions' mean of molten KI and LiI; within 8 %.
    for (long uid : {4890, 4891}) densityAgainstMeltMean(uid, "KI", "LiI", 0.08);
    // With 15 mol % NaCl the iodide melt lies 3 % to 4 % below molten KI;
    // within 5 %.
    densityAgainstMelt(4898, "KI", 0.05);
    // Molten NaCl conducts about 3.6 S/cm at 1123 K, about 3.4 (340 S/m)
    // at 1070 K along its line: the melt with 15 mol % KI lies 10 % below;
    // within 15 %.
    valueOf(4894, SIGMA, 1070, 340, 0.15);
    // The lead iodide melts of 10 to 90 mol % KI lie 1 % to 4 % (60 mol %)
    // above the mole fractions' mean of molten KI and PbI2; within 5 %.
    for (long uid : {4905, 4906, 4911, 4913}) densityAgainstMeltMean(uid, "KI", "PbI2", 0.05);
    // The rubidium iodide melt lies within 1 % of the mean of molten KI and
    // RbI; within 3 %.
    densityAgainstMeltMean(4914, "KI", "RbI", 0.03);
    // With 10 mol % KNO2 the nitrate melt lies within 1 % of molten KNO3;
    // within 3 %.
    densityAgainstMelt(4925, "KNO3", 0.03);
    // Molten KNO3 holds about 0.107 N/m at 650 K and 0.104 at 700 K: the
    // melts with 10 and 20 mol % KNO2 within 5 %.
    for (long uid : {4925, 4926}) valueOf(uid, ST, 700, 0.104, 0.05);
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

// Every set of these classes is quoted from its source: no curve is
// supplied to sample.
TEST(SaltMix2P200HandbookValues, NoCurveIsSuppliedHere) {
  audit().check.forEachSuppliedCurve({RHO, DLL, MTE, CTE, ST, RES, SIGMA, VIS, TC, SH, TD},
                                     [](const Material& m, int p, int, int, const BlockOfData&) {
                                       ADD_FAILURE() << str(m.getFullName()) << ", property " << p << " is not quoted";
                                     });
}

namespace {

/// The classes of the potassium nitrite and nitrate melts from
/// zDefine2SaltMixP212 on registered so far, in part order.
const std::vector<std::string>& laterParts() {
  static const std::vector<std::string> names = DataTest::registeredOnly(classNames(212, 220));
  return names;
}

struct LaterAudit : MeltAudit {
  LaterAudit() : MeltAudit(laterParts()) {
    // Molten KNO2 is a few per cent lighter than KNO3: the nitrite -
    // nitrate melt with 90 mol % KNO2 lies 4.8 % below molten KNO3 at
    // 700 K, 4.4 % at 770 K; within 6 %.
    densityAgainstMelt(4934, "KNO3", 0.06);
    // Molten KNO3 holds about 0.104 N/m at 700 K: the nitrite melt 4.7 %
    // above it; within 8 %.
    valueOf(4934, ST, 700, 0.104, 0.08);
    // With 4 mol % K2MoO4 the nitrite melt lies 2.7 % (720 K) to 0.9 %
    // (900 K) below molten KNO3; with 6 mol % of the heavier K2WO4 it lies
    // 3.2 % to 5.9 % above; within 6 % and 8 %.
    densityAgainstMelt(4941, "KNO3", 0.06);
    densityAgainstMelt(4948, "KNO3", 0.08);
    // Molten NaNO2 about 1.80 g/cm3 at 573 K: the melt with 10 mol % KNO2
    // 1 % below it; within 3 %.
    valueOf(4951, RHO, 573, 1.80, 0.03);
    // Molten NaNO3 falls from 1.92 g/cm3 at 565 K to 1.78 at 760 K: the
    // nitrate melt with 10 mol % KNO2 lies within 0.5 % of it; within 2 %.
    densityAgainstMelt(4960, "NaNO3", 0.02);
    // So does that with 15 mol % KNO2 of the 1981 compilation, within 0.2 %;
    // within 2 %.
    densityAgainstMelt(18381, "NaNO3", 0.02);
    // KNO2 takes up more room per mole than NaNO3 at nearly its formula
    // weight: the eutectic (48 mol % KNO2) lies 2.5 % to 2.9 % below
    // molten NaNO3, the compilation's melt with 55 mol % 3.1 % to 3.6 %;
    // within 5 %.
    densityAgainstMelt(4964, "NaNO3", 0.05);
    densityAgainstMelt(18385, "NaNO3", 0.05);
    // Molten KNO3 conducts about 0.9 S/cm at 700 K: the dichromate melt
    // with 90 mol % KNO3 18 % below; within 25 %.
    valueOf(7927, SIGMA, 700, 90, 0.25);
    // With 2 mol % K2MoO4 the molybdate melt lies 0.8 % (620 K) to 1.5 %
    // (870 K) above molten KNO3; within 3 %.
    densityAgainstMelt(4985, "KNO3", 0.03);
    // With 2 mol % of the far heavier K2WO4 the tungstate melt lies 4.1 %
    // (830 K) to 5.8 % (950 K) above molten KNO3; within 7 %.
    densityAgainstMelt(4995, "KNO3", 0.07);
    // Molten KNO3 flows at about 2.1 mPa-s at 673 K: the melt with 30 mol %
    // LiClO4 18 % above it; within 25 %.
    valueOf(4999, VIS, 673, 2.1e-3, 0.25);
    // Molten KNO3 and LiNO3 both hold about 0.107 N/m at 650 K: the
    // lithium nitrate melts from 70 to 90 mol % KNO3 within 1.5 % of it;
    // within 5 %.
    for (long uid : {5008, 6450, 7928, 5009, 5010}) valueOf(uid, ST, 650, 0.107, 0.05);
    // With 10 mol % of the lighter LiNO3 the melt lies 3.4 % to 3.6 % below
    // molten KNO3; within 5 %.
    densityAgainstMelt(5010, "KNO3", 0.05);
    // With 14 mol % NaClO4 the perchlorate melt lies within 1 % of molten
    // KNO3; within 3 %.
    densityAgainstMelt(5018, "KNO3", 0.03);
    // The sodium nitrite melt with 10 mol % KNO3 holds molten NaNO2's 1.80
    // g/cm3 at 573 K within 0.2 %; within 3 %.
    valueOf(5019, RHO, 573, 1.80, 0.03);
  }
};

const LaterAudit& laterAudit() {
  static const LaterAudit a;
  return a;
}

}  // namespace

// The nitrite melts agree with the handbooks' molten nitrates.
TEST(SaltMix2P200HandbookValues, TheNitriteMeltsAgreeWithTheHandbooks) {
  if (laterParts().empty()) GTEST_SKIP() << "no class of these melts has landed yet";
  EXPECT_GE(laterAudit().cases.size(), 2u);
  for (const HandbookCheck::Case& c : laterAudit().cases) EXPECT_TRUE(laterAudit().check.expectAgrees(c)) << c.name;
}

// The expansion derived here from each density line rises with
// temperature from 0 at its lower end (dL/L, whose printed constant leaves
// it within 1e-10 of 0 there, on either side), the coefficients positive
// and rising over the whole range.
TEST(SaltMix2P200HandbookValues, TheDerivedExpansionRunsAsAMeltsDoes) {
  if (laterParts().empty()) GTEST_SKIP() << "no class of these melts has landed yet";
  laterAudit().check.expectNonNegative({MTE, CTE});
  laterAudit().check.expectTrend(DLL, 1, 0, 1e9);
  for (int p : {MTE, CTE}) laterAudit().check.expectTrend(p, 1, 0, 1e9);
}
