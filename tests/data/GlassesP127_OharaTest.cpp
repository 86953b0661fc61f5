// The Ohara barium light crowns L-BAL42P and L-BAL43 and the borosilicate crown L-BSL7 (zDefineGlassesP127): three
// records keeping the rules of an Ohara record from their own data; L-BAL42P the moulding variant of L-BAL42
// (zDefineGlassesP126), one record but for the codes and the index; L-BAL42P's first-degree curves against
// temperature, the conductivity L-BAL42P and L-BAL43 share, and the 643.8 nm curves against temperature meeting the
// 20 C curves at 656.3 nm.
#include <gtest/gtest.h>

#include "data/GlassesP001_Support.h"
#include "data/GlassesP125_Support.h"

namespace {

using namespace GlassesTest;
using P = DefinePropNames;

const long LBAL42 = 10793, LBAL42P = 10794, LBAL43 = 10795, LBSL7 = 10796;

const Glasses& classP127() { return oharaClass(127, 3); }

// clang-format off
const CountRow ROWS[] = {{LBAL42P, "Ohara L-BAL42P", 20, 4}, {LBAL43, "Ohara L-BAL43", 20, 4},
                         {LBSL7, "Ohara L-BSL7", 20, 4}};

// L-BAL42P's 20 C curve, the catalogue's, gives v_d 59.72 against its d
// code's 59.2.
const OharaRules RULES[] = {{LBAL42P, 1, 0.53}, {LBAL43}, {LBSL7}};
// clang-format on

TEST(GlassesP127_Ohara, AppendsThreeGlasses) {
  const SetCounts total = expectCounts(classP127(), ROWS);
  EXPECT_EQ(60, total.curves);
  EXPECT_EQ(12, total.singles);
  expectIdsInLoadOrder(classP127(), {LBAL42P, LBAL43, LBSL7});
}

TEST(GlassesP127_Ohara, EveryRecordKeepsTheRules) { expectOharaRules(classP127(), RULES, LBAL42P); }

// L-BAL42P shares its record with L-BAL42, across the class before, but for
// the codes and the index.
TEST(GlassesP127_Ohara, LBal42AndItsMouldingVariant) {
  const Glasses both(126, 127, 40, 5);
  expectOharaVariant(both, LBAL42, LBAL42P);
}

// L-BAL42P's curves against temperature at 546.1 and 632.8 nm are straight
// lines, every other one of the class a quadratic; L-BAL42P and L-BAL43
// carry one conductivity text but expansions of their own.
TEST(GlassesP127_Ohara, DegreesAndTheSharedConductivity) {
  for (const CountRow& r : ROWS)
    for (int l = 0; l < 7; ++l)
      EXPECT_EQ(r.uid == LBAL42P && (l == 2 || l == 4) ? 1 : 2,
                nikonDegree(classP127().at(r.uid, P::REFRACTIVE_INDEX_VS_T, 0, l), 0))
          << r.name << " " << l;
  EXPECT_EQ(setTexts(classP127().at(LBAL42P, P::THERMAL_CONDUCTIVITY, 0)),
            setTexts(classP127().at(LBAL43, P::THERMAL_CONDUCTIVITY, 0)));
  EXPECT_NE(setTexts(classP127().at(LBAL42P, P::DL_L, 0)), setTexts(classP127().at(LBAL43, P::DL_L, 0)));
}

// The 643.8 nm curve against temperature gives at 293.15 K the 20 C curve's
// index at 656.3 nm within 1E-05, and so lies 3.9E-04 to 4.7E-04 (to those
// digits) below it at 643.8 nm.
TEST(GlassesP127_Ohara, The6438NmCurvesMeetTheCLine) {
  for (const CountRow& r : ROWS) expectOharaRedLineMeetsTheCLine(classP127(), r.uid, 656.3, 1e-5, 3.85e-4, 4.75e-4);
}

}  // namespace
