// The Ohara barium dense flints S-BAH27 and S-BAH28 and barium light crowns S-BAL2 and S-BAL3 (zDefineGlassesP132):
// the records keeping the rules of an Ohara record from their own data; S-BAL3's curves against temperature, the
// catalogue's own at five of their seven wavelengths, the sixth at the C line; the transmissions, S-BAH10's
// (zDefineGlassesP131) carried over to each glass's own breakpoints with a level zone and S-BAH10's own infrared
// zones.
#include <gtest/gtest.h>

#include <cmath>

#include "data/GlassesP001_Support.h"
#include "data/GlassesP125_Support.h"

namespace {

using namespace GlassesTest;
using P = DefinePropNames;

const long SBAH10 = 10809, SBAH27 = 10811, SBAH28 = 10812, SBAL2 = 10813, SBAL3 = 10814;

const Glasses& classP132() { return oharaClass(132, 4); }

// clang-format off
const CountRow ROWS[] = {{SBAH27, "Ohara S-BAH27", 21, 4}, {SBAH28, "Ohara S-BAH28", 21, 4},
                         {SBAL2, "Ohara S-BAL2", 21, 4},   {SBAL3, "Ohara S-BAL3", 21, 4}};

// The barium dense flints are built on L-LAH53's curves, which meet the
// 20 C curve within 2E-04, the light crowns on L-BAL35's; S-BAH28's index,
// the nearer to L-LAH53's, changes as fast, by up to 8.2E-06/K at 589.3 nm
// at 70 C.  S-BAL3's own
// curves against temperature hardly change, at 589.3 nm by less than
// 1E-06/K, rising at 480 nm and falling at 1014 nm; its sixth is at the C
// line, 656.3 nm.
const OharaRules RULES[] = {{SBAH27, 1, 0.5, 2e-4}, {SBAH28, 1, 0.5, 2e-4, 8.5e-6}, {SBAL2},
                            {SBAL3, 0, 0.5, 1e-4, 1e-6, 1e-3, 4e-4, 0, 656.3}};
// clang-format on

const double C_LINE = 656.3, RED_LINE = 643.8;
const int SAME_FROM = 7;  // the first of S-BAH10's own infrared zones in each transmission

TEST(GlassesP132_Ohara, AppendsFourGlasses) {
  const SetCounts total = expectCounts(classP132(), ROWS);
  EXPECT_EQ(84, total.curves);
  EXPECT_EQ(16, total.singles);
  expectIdsInLoadOrder(classP132(), {SBAH27, SBAH28, SBAL2, SBAL3});
}

TEST(GlassesP132_Ohara, EveryGlassKeepsTheRules) { expectOharaRules(classP132(), RULES, SBAH27); }

// The sixth curve against temperature: S-BAL3's at the C line, labelled by
// it, every other glass's at 643.8 nm; the 20 C curves from 365 nm but
// S-BAH28's from 404 nm, all to 2326 nm.
TEST(GlassesP132_Ohara, RedLinesAndIndexRanges) {
  const Glasses& g = classP132();
  for (long uid : {SBAH27, SBAH28, SBAL2, SBAL3}) {
    SCOPED_TRACE(uid);
    const double red = uid == SBAL3 ? C_LINE : RED_LINE;
    const BlockOfData& line = g.at(uid, P::REFRACTIVE_INDEX_VS_T, 0, 5);
    EXPECT_EQ(red, line.getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz());
    EXPECT_EQ(str(ConstantsForRefractiveIndexData::getRIwavelengthLabelNote(red)),
              str(g.orientation(uid, P::REFRACTIVE_INDEX_VS_T, 0, 5)->getName()));
    const BlockOfData& twenty = g.at(uid, P::REFRACTIVE_INDEX_VS_WL, 0, 3);
    EXPECT_EQ(uid == SBAH28 ? 404 : 365, twenty.getTemperature(0));
    EXPECT_EQ(2326, twenty.getTemperature(3));
  }
  EXPECT_NE(str(ConstantsForRefractiveIndexData::getRIwavelengthLabelNote(C_LINE)),
            str(ConstantsForRefractiveIndexData::getRIwavelengthLabelNote(RED_LINE)));
}

// S-BAL3's curves against temperature: the catalogue's own at 480, 546.1 and
// 589.3 nm of the third degree (546.1 nm's with its vanishing cubic term), at
// 656.3 nm of the second and at 1014 nm of the first; its 20 C curve through
// them at 293.15 K within 7.5E-05 and through the 1014 nm one exactly; its
// supplied curves at 435.8 and 632.8 nm quadratic, rising with temperature
// as L-BAL35's do.
TEST(GlassesP132_Ohara, TheCatalogueCurvesOfSBal3) {
  const Glasses& g = classP132();
  const int DEGREES[] = {2, 3, 3, 3, 2, 2, 1};
  const double WL[] = {435.8, 480, 546.1, 589.3, 632.8, C_LINE, 1014};
  const BlockOfData& twenty = g.at(SBAL3, P::REFRACTIVE_INDEX_VS_WL, 0, 3);
  for (int l = 0; l < 7; ++l) {
    SCOPED_TRACE(WL[l]);
    const BlockOfData& line = g.at(SBAL3, P::REFRACTIVE_INDEX_VS_T, 0, l);
    EXPECT_EQ(DEGREES[l], nikonDegree(line, 0));
    const double gap = DataChecker::value(line, P::REFRACTIVE_INDEX_VS_T, 293.15) -
                       DataChecker::value(twenty, P::REFRACTIVE_INDEX_VS_WL, WL[l]);
    EXPECT_LT(std::fabs(gap), l == 6 ? 1e-8 : 7.5e-5);
    if (l == 0 || l == 4) {
      for (double T = 244; T <= 343.16; T += 1) {
        EXPECT_GT(DataChecker::value(line, P::REFRACTIVE_INDEX_VS_T, T),
                  DataChecker::value(line, P::REFRACTIVE_INDEX_VS_T, T - 1))
            << T;
      }
    }
  }
  // The 546.1 nm text keeps a cubic term of the order of 1E-19.
  const std::string t546 = str(g.at(SBAL3, P::REFRACTIVE_INDEX_VS_T, 0, 2).getEquation(0));
  EXPECT_EQ("E-19x3", t546.substr(t546.find("x3") - 4, 6));
  auto nT = [&](int l, double T) { return nikonValue(g, SBAL3, P::REFRACTIVE_INDEX_VS_T, 0, l, T); };
  EXPECT_GT(nT(1, 343.15), nT(1, 293.15));
  EXPECT_LT(nT(6, 343.15), nT(6, 243));
}

// The transmission of 10 mm at 20 C: the barium dense flints on ten zones
// from 360 nm differing only in their third breakpoint, level from 800 to
// 1200 nm at about 0.998 and S-BAH10's own three zones from there; the
// barium light crowns on nine from 340 and 330 nm differing only in their
// first three breakpoints, level from 550 to 900 nm at about 0.998, a zone
// falling to 1600 nm and S-BAH10's own two last zones; S-BAL2's edge
// S-BAH10's own first zone.
TEST(GlassesP132_Ohara, TheTransmissions) {
  const Glasses& g = classP132();
  const Glasses& p131 = oharaClass(131, 4);
  const BlockOfData& s10 = p131.at(SBAH10, P::TRANSMISSION_VS_WL, 0, 0);
  auto tr = [&](long uid) -> const BlockOfData& { return g.at(uid, P::TRANSMISSION_VS_WL, 0, 0); };
  struct Pair {
    long a, b;
    int zones, level, differFrom, differTo;  // the breakpoints differFrom to differTo - 1 differ
    double levelFrom, levelTo;
  };
  const Pair PAIRS[] = {{SBAH27, SBAH28, 10, 6, 2, 3, 800, 1200}, {SBAL2, SBAL3, 9, 5, 0, 3, 550, 900}};
  for (const Pair& p : PAIRS) {
    for (long uid : {p.a, p.b}) {
      SCOPED_TRACE(uid);
      const BlockOfData& t = tr(uid);
      ASSERT_EQ(p.zones, t.getNumOfEqu());
      EXPECT_EQ(2400, t.getTemperature(p.zones));
      EXPECT_EQ(p.levelFrom, t.getTemperature(p.level));
      EXPECT_EQ(p.levelTo, t.getTemperature(p.level + 1));
      EXPECT_EQ(0, nikonDegree(t, p.level));
      EXPECT_NEAR(0.998, DataChecker::value(t, P::TRANSMISSION_VS_WL, (p.levelFrom + p.levelTo) / 2), 1e-4);
      for (int k = SAME_FROM; k < p.zones; ++k) {
        const int s = k - p.zones + s10.getNumOfEqu();
        EXPECT_EQ(str(s10.getEquation(s)), str(t.getEquation(k))) << k;
        EXPECT_EQ(s10.getTemperature(s + 1), t.getTemperature(k + 1)) << k;
      }
      for (int k = 0; k < p.level; ++k) {
        EXPECT_GT(nikonDegree(t, k), 1) << k;
      }
    }
    for (int i = 0; i <= p.zones; ++i) {
      if (i >= p.differFrom && i < p.differTo) {
        EXPECT_NE(tr(p.a).getTemperature(i), tr(p.b).getTemperature(i)) << i;
      } else {
        EXPECT_EQ(tr(p.a).getTemperature(i), tr(p.b).getTemperature(i)) << i;
      }
    }
  }
  EXPECT_EQ(str(s10.getEquation(0)), str(tr(SBAL2).getEquation(0)));
  EXPECT_EQ(s10.getTemperature(0), tr(SBAL2).getTemperature(0));
  // The edge moved to each glass's first breakpoint: below 0.1 there (the
  // rules), above 0.4 20 nm on.
  for (long uid : {SBAH27, SBAH28, SBAL2, SBAL3}) {
    const double first = tr(uid).getTemperature(0);
    EXPECT_GT(DataChecker::value(tr(uid), P::TRANSMISSION_VS_WL, first + 20), 0.4) << uid;
  }
}

}  // namespace
