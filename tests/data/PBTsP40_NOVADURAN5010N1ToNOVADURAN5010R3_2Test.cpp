// The grades of zDefinePBTsP40, NOVADURAN 5010N1, 5010N5, 5010N6 2,
// 5010N6-6 and 5010R3-2: records and counts, references and versions, their
// resistivities and single values, the expansion they share across the
// glass transition and the densities from it.
#include <gtest/gtest.h>

#include <string>

#include "data/PBTsNovaduranSupport.h"
#include "data/PBTsTestSupport.h"

namespace {

using namespace PBTsTest;
using namespace PBTsTest::Novaduran;

constexpr long N5010N1 = 12659, N5010N5 = 12660, N5010N6_2 = 12661, N5010N6_6 = 12662, R5010R3_2 = 10022;
constexpr long GRADES[] = {N5010N1, N5010N5, N5010N6_2, N5010N6_6, R5010R3_2};

const PBTs& run() { return classRun(40, 5); }

// clang-format off
const Record RECORDS[] = {
    {N5010N1, "NOVADURAN 5010N1", 308.15, 497.15, 0, 10, 8},
    {N5010N5, "NOVADURAN 5010N5", 308.15, 497.15, 0, 10, 8},
    {N5010N6_2, "NOVADURAN 5010N6 2", 308.15, 497.15, 0, 10, 8},
    {N5010N6_6, "NOVADURAN 5010N6-6", 308.15, 497.15, 0, 10, 8},
    {R5010R3_2, "NOVADURAN 5010R3-2", 308.15, 497.15, 0, 10, 8},
};
// clang-format on

// Four flame-retardant grades and a UL-HB one, no separator and no filler
// content set; their notes end with the permittivity and dissipation
// factor at 1 MHz.
TEST(PBTsP40_NOVADURAN5010N1ToNOVADURAN5010R3_2, AppendsTheGrades) {
  expectRecords(run(), RECORDS);
  for (long uid : GRADES) {
    const Material& m = run().byId(uid);
    const bool ulhb = uid == R5010R3_2;
    EXPECT_EQ(PBT_TYPE, (int)m.getGenericPolymerType()) << uid;
    const std::string note = str(m.getMaterialNote()),
                      dcdf = str(ulhb ? UserLabels::DC_DF_single_value("1 MHz", "3.3", "0.022")
                                      : UserLabels::DC_DF_single_value("1 MHz", "3.2", "0.02"));
    EXPECT_EQ(note.size() - dcdf.size(), note.rfind(dcdf)) << uid;
    EXPECT_NE(std::string::npos, str(m.getComposition()).find(ulhb ? "UL-HB" : "flame retardant")) << uid;
  }
}

// The four flame-retardant grades from their data sheet, the flexural
// values at 2 mm/min; 5010R3-2 from the properties guide, its elongation
// at break of 200 % a minimum, its flexural values at phase level.
TEST(PBTsP40_NOVADURAN5010N1ToNOVADURAN5010R3_2, SingleValues) {
  const int YS = P::YIELD_STRENGTH;
  for (const Singles& g : {Singles{N5010N1, 1e15, 2.97, YS, 63, 20, false, 96, 2.78, 1e14, true},
                           Singles{N5010N5, 1e15, 2.8, YS, 54, 30, false, 90, 2.5, 1e14, true},
                           Singles{N5010N6_2, 1e15, 2.8, YS, 55, 50, false, 90, 2.6, 1e14, true},
                           Singles{N5010N6_6, 1e15, 2.8, YS, 55, 20, false, 85, 2.6, 1e14, true}}) {
    expectSingles(run(), g, dataSheet());
  }
  expectSingles(run(), Singles{R5010R3_2, 3e15, 2.55, YS, 55, 200, true, 80, 2.3, 4e14, false}, propertiesGuide());
}

// Every grade's expansion from 243 to 393.16 K; the parallel MTE 7.4e-5,
// 9.4e-5 and 1.34064e-4 at 243, 293 and 393.16 K, its dL/L -3.7e-3 at
// 243 K.
TEST(PBTsP40_NOVADURAN5010N1ToNOVADURAN5010R3_2, Expansion) {
  const double lo = ReferencesMitsubishi::NOVADURAN_PBT_MIN_T, hi = ReferencesMitsubishi::NOVADURAN_PBT_MAX_T;
  for (long uid : GRADES) {
    expectExpansion(run(), uid);
    EXPECT_NEAR(7.4e-5, run().value(uid, P::MTE, 0, 0, lo), 1e-12) << uid;
    EXPECT_NEAR(9.4e-5, run().value(uid, P::MTE, 0, 0, 293), 1e-12) << uid;
    EXPECT_NEAR(1.34064e-4, run().value(uid, P::MTE, 0, 0, hi), 1e-12) << uid;
    EXPECT_NEAR(-3.7e-3, run().value(uid, P::DL_L, 0, 0, lo), 1e-10) << uid;
  }
}

// The density within 2e-4 g/cm3 of the room-temperature density over (1 +
// dL/L)^3 of the weighted average, not pinned to it at 293 K: 1.43 for
// 5010N1 and 5010N6-6, 1.42 for 5010N5 and 5010N6 2, 1.31 for 5010R3-2.
TEST(PBTsP40_NOVADURAN5010N1ToNOVADURAN5010R3_2, Density) {
  const double lo = ReferencesMitsubishi::NOVADURAN_PBT_MIN_T, hi = ReferencesMitsubishi::NOVADURAN_PBT_MAX_T;
  struct Density {
    long uid;
    double rt, at293, atLo, atHi;
  };
  for (const Density& g : {Density{N5010N1, 1.43, 1.429976, 1.447129, 1.371245},
                           Density{N5010N5, 1.42, 1.419976, 1.437009, 1.361656},
                           Density{N5010N6_2, 1.42, 1.419976, 1.437009, 1.361656},
                           Density{N5010N6_6, 1.43, 1.429976, 1.447129, 1.371245},
                           Density{R5010R3_2, 1.31, 1.309978, 1.325985, 1.256126}}) {
    expectDensity(run(), g.uid, g.rt, 2e-4, 2.5e-5);
    EXPECT_NEAR(g.at293, run().value(g.uid, P::DENSITY, 0, -1, 293), 1e-6) << g.uid;
    EXPECT_NEAR(g.atLo, run().value(g.uid, P::DENSITY, 0, -1, lo), 1e-6) << g.uid;
    EXPECT_NEAR(g.atHi, run().value(g.uid, P::DENSITY, 0, -1, hi), 1e-6) << g.uid;
  }
}

// The data sheet's four grades share all nine expansion curves, texts and
// notes; 5010N1 and 5010N6-6 one density, 5010N5 and 5010N6 2 the other.
// 5010R3-2 shares only the curves in the flow direction.
TEST(PBTsP40_NOVADURAN5010N1ToNOVADURAN5010R3_2, SharedCurves) {
  for (int o = 0; o < 3; ++o) {
    for (long uid : {N5010N5, N5010N6_2, N5010N6_6}) {
      EXPECT_TRUE(sameDirection(run(), N5010N1, uid, o)) << uid << " " << o;
      for (int p : {(int)P::DL_L, (int)P::MTE, (int)P::CTE}) {
        EXPECT_EQ(str(run().at(N5010N1, p, 0, o).note), str(run().at(uid, p, 0, o).note)) << uid << " " << p;
      }
    }
    EXPECT_EQ(o == 0, sameDirection(run(), N5010N1, R5010R3_2, o)) << o;
  }
  EXPECT_TRUE(sameText(run(), N5010N1, N5010N6_6, P::DENSITY));
  EXPECT_TRUE(sameText(run(), N5010N5, N5010N6_2, P::DENSITY));
  EXPECT_FALSE(sameText(run(), N5010N1, N5010N5, P::DENSITY));
}

}  // namespace
