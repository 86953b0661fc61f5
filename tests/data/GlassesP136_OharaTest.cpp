// The Ohara dense barium crowns S-BSM14, S-BSM15, S-BSM16 and S-BSM18 (zDefineGlassesP136): the records keeping the
// rules of an Ohara record from their own data; their index through the catalogue's own 480 nm curves against
// temperature, of the third degree, and through their codes at the d and e lines; the transmissions, S-BAH10's
// (zDefineGlassesP131) carried over to each glass's own breakpoints with the catalogue's level zones and S-BAH10's own
// infrared zones; densities of three decimals.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "data/GlassesP001_Support.h"
#include "data/GlassesP125_Support.h"

namespace {

using namespace GlassesTest;
using P = DefinePropNames;

const long SBAH10 = 10809, SBSM14 = 10825, SBSM15 = 10826, SBSM16 = 10827, SBSM18 = 10828;
const long ALL[] = {SBSM14, SBSM15, SBSM16, SBSM18};

const Glasses& classP136() { return oharaClass(136, 4); }

// clang-format off
const CountRow ROWS[] = {{SBSM14, "Ohara S-BSM14", 21, 4}, {SBSM15, "Ohara S-BSM15", 21, 4},
                         {SBSM16, "Ohara S-BSM16", 21, 4}, {SBSM18, "Ohara S-BSM18", 21, 4}};

// All four built on L-BAL35's curves.
const OharaRules RULES[] = {{SBSM14}, {SBSM15}, {SBSM16}, {SBSM18}};
// clang-format on

TEST(GlassesP136_Ohara, AppendsFourGlasses) {
  const SetCounts total = expectCounts(classP136(), ROWS);
  EXPECT_EQ(84, total.curves);
  EXPECT_EQ(16, total.singles);
  expectIdsInLoadOrder(classP136(), {SBSM14, SBSM15, SBSM16, SBSM18});
}

TEST(GlassesP136_Ohara, EveryGlassKeepsTheRules) { expectOharaRules(classP136(), RULES, SBSM14); }

// The 20 C curve at the d line (587.56 nm) and the e line (546.07 nm) gives
// the first digits of the codes, at least 2E-05 inside their rounding; the
// catalogue's 480 nm curve against temperature, of the third degree (S-BSM14's
// and S-BSM18's with a cubic term of the order of 1E-19), meets it at
// 293.15 K within 7E-05, the others all of the second degree; the densities
// at 293 K of three decimals.
TEST(GlassesP136_Ohara, IndexThroughTheCataloguesOwnCurves) {
  const Glasses& g = classP136();
  for (long uid : ALL) {
    SCOPED_TRACE(uid);
    const GlassCodes c = codesOf(g.byId(uid));
    const BlockOfData& twenty = g.at(uid, P::REFRACTIVE_INDEX_VS_WL, 0, 3);
    auto n20 = [&](double wl) { return DataChecker::value(twenty, P::REFRACTIVE_INDEX_VS_WL, wl); };
    EXPECT_NEAR((double)(c.d / 1000), 1000 * (n20(587.56) - 1), 0.48);
    EXPECT_NEAR((double)(c.e / 1000), 1000 * (n20(546.07) - 1), 0.48);
    for (int l = 0; l < 7; ++l) {
      EXPECT_EQ(l == 1 ? 3 : 2, nikonDegree(g.at(uid, P::REFRACTIVE_INDEX_VS_T, 0, l), 0)) << l;
    }
    EXPECT_NEAR(n20(480), nikonValue(g, uid, P::REFRACTIVE_INDEX_VS_T, 0, 1, 293.15), 7e-5);
    const double rho = nikonValue(g, uid, P::DENSITY, 0, -1, 293);
    EXPECT_NEAR(std::round(1000 * rho) / 1000, rho, 1e-6);
  }
  for (long uid : {SBSM14, SBSM18}) {
    const std::string t = str(classP136().at(uid, P::REFRACTIVE_INDEX_VS_T, 0, 1).getEquation(0));
    EXPECT_EQ("E-19x3", t.substr(t.find("x3") - 4, 6)) << uid;
  }
}

// The transmission of 10 mm at 20 C, ten zones on eleven breakpoints to
// 2400 nm: S-BSM14's and S-BSM16's breakpoints alike, S-BSM18's but for its
// sixth and seventh, S-BSM15's from 330 nm, the others' from 310 nm; one
// level zone of 0.998 to 0.999 in all but S-BSM14, whose every zone has a
// term in x; S-BAH10's own last zones, three behind a zone that ends at
// 1200 nm at S-BAH10's value, two where the level zone ends at 1200 nm.
TEST(GlassesP136_Ohara, TheTransmissions) {
  const Glasses& g = classP136();
  const BlockOfData& s10 = oharaClass(131, 4).at(SBAH10, P::TRANSMISSION_VS_WL, 0, 0);
  auto tr = [&](long uid) -> const BlockOfData& { return g.at(uid, P::TRANSMISSION_VS_WL, 0, 0); };
  for (long uid : ALL) {
    SCOPED_TRACE(uid);
    const BlockOfData& t = tr(uid);
    ASSERT_EQ(10, t.getNumOfEqu());
    EXPECT_EQ(uid == SBSM15 ? 330 : 310, t.getTemperature(0));
    int level = -1;
    for (int k = 0; k < 10; ++k) {
      if (nikonDegree(t, k) == 0) {
        EXPECT_EQ(-1, level) << k;
        level = k;
      }
    }
    EXPECT_EQ(uid == SBSM14, level == -1);
    if (level >= 0) {
      const double v = DataChecker::value(t, P::TRANSMISSION_VS_WL, t.getTemperature(level));
      EXPECT_GE(v, 0.998 - 1e-9);
      EXPECT_LE(v, 0.999);
    }
    const int own = level >= 0 && t.getTemperature(level + 1) == 1200 ? 2 : 3;
    for (int k = 1; k <= own; ++k) {
      EXPECT_EQ(str(s10.getEquation(10 - k)), str(t.getEquation(10 - k))) << k;
    }
    EXPECT_NE(str(s10.getEquation(10 - own - 1)), str(t.getEquation(10 - own - 1)));
    EXPECT_GT(DataChecker::value(t, P::TRANSMISSION_VS_WL, t.getTemperature(0) + 20), 0.4);
  }
  for (int i = 0; i <= 10; ++i) {
    EXPECT_EQ(tr(SBSM14).getTemperature(i), tr(SBSM16).getTemperature(i)) << i;
    EXPECT_EQ(i == 5 || i == 6, tr(SBSM14).getTemperature(i) != tr(SBSM18).getTemperature(i)) << i;
  }
}

}  // namespace
