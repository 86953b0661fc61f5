// The beryllium copper casting alloys C82700 and C82800 and the commercial
// bronze C83400 (zDefineCuAlloysP54): the records and their counts, the
// mended composition, the constants computed from each record's own
// values, the resistivity pairs, the expansion chains and what they share
// with the classes before, and the sand-cast tempers.
#include <gtest/gtest.h>

#include <string>

#include "catalog/DefinePropNames.h"
#include "data/CuAlloysP0x_Support.h"
#include "data/CuAlloysP19_Support.h"
#include "data/CuAlloysTestSupport.h"
#include "model/BlockOfData.h"
#include "model/Material.h"

using namespace CuAlloysTest;
using DP = DefinePropNames;

namespace {

const long C81400 = 12376, C82400 = 12380, C82700 = 12384, C82800 = 12385, C83400 = 12386;
const Coppers run(54, 54);

}  // namespace

TEST(CuAlloysP54, AppendsTwoBerylliumCoppersAndACommercialBronze) {
  expectAppends({54, 4, 1, C82700}, 270);
  expectRecordIds(run, {C82700, C82800, -1, C83400});
  expectSeparatorsAt(run, {2});
  expectMelting(run, {{C82700, 1130.15, 1227.15}, {C82800, 1133.15, 1203.15}, {C83400, 1294.15, 1316.15}});
  expectRecordCounts(run, {{C82700, 4, 6}, {C82800, 4, 18}, {C83400, 4, 9}});
  EXPECT_EQ("", str(run.byId(C82700).getOtherNames()));
  EXPECT_EQ(nullptr, DataTest::phase(run.byId(C82700), DP::ULTIMATE_TENSILE_STRENGTH, 0));
}

// C82800's zinc limit (the source's "0.1 Xn max" mended), as its sibling
// C82700 gives it.
TEST(CuAlloysP54, MendedComposition) {
  const std::string c82800 = str(run.byId(C82800).getComposition());
  EXPECT_EQ(std::string::npos, c82800.find("Xn"));
  EXPECT_NE(std::string::npos, c82800.find(", 0.1 Zn max, "));
  EXPECT_NE(std::string::npos, str(run.byId(C82700).getComposition()).find(", 0.1 Zn max, "));
}

TEST(CuAlloysP54, ConstantsAndResistivityPairs) {
  const struct {
    long uid;
    double rho;
  } pairs[] = {{C82700, 8.7e-8}, {C82800, 9.62e-8}, {C83400, 3.91e-8}};
  for (const auto& p : pairs) {
    expectResistivityPair(run, p.uid, p.rho, "solid");
    EXPECT_EQ("", str(run.at(p.uid, DP::ELECTRICAL_RESISTIVITY, 0).note)) << p.uid;
    expectDiffusivityFromOwnValues(run, p.uid, -1, -1);
  }
}

// The beryllium coppers' chains to 473 K share the mean coefficient of
// C82400; C83400's to 573 K that of the chromium copper C81400 (dL/L's
// constant rounded apart in its last digit).
TEST(CuAlloysP54, ExpansionChains) {
  const struct {
    long uid;
    double hi, rho;
  } chains[] = {{C82700, 473.16, 8.09}, {C82800, 473.16, 8.14}, {C83400, 573.16, 8.80}};
  for (const auto& c : chains) expectExpansionChain(run, c.uid, 293, c.hi, c.rho, 1e-4, 2e-11);
  const Coppers berylliumCoppers(53, 53), chromiumCoppers(52, 52);
  for (long uid : {C82700, C82800})
    for (int p : {DP::DL_L, DP::MTE, DP::CTE}) expectSameSet(berylliumCoppers.at(C82400, p, 0), run.at(uid, p, 0), p);
  for (int p : {DP::MTE, DP::CTE, DP::DENSITY})
    expectSameSet(chromiumCoppers.at(C81400, p, 0), run.at(C83400, p, 0), p);
  EXPECT_NEAR(chromiumCoppers.value(C81400, DP::DL_L, 0, -1, 473), run.value(C83400, DP::DL_L, 0, -1, 473), 1e-10);
}

// The sand-cast tempers: C82800's four with the yield at 0.2% offset,
// C83400's one at 0.5% offset; the notes carry no kind of value.
TEST(CuAlloysP54, SandCastTempers) {
  for (int o = 0; o < 4; ++o) {
    const std::string temper = run.orientationLabel(C82800, DP::ULTIMATE_TENSILE_STRENGTH, 0, o);
    EXPECT_EQ(temper + ", 0.2% offset", run.orientationLabel(C82800, DP::YIELD_STRENGTH, 0, o));
    EXPECT_EQ(temper, run.orientationLabel(C82800, DP::PERCENT_ELONGATION, 0, o));
    const std::string lead = str(run.at(C82800, DP::ULTIMATE_TENSILE_STRENGTH, 0, o).note);
    EXPECT_EQ(0u, lead.find("sand cast, " + temper + ", Rockwell hardness HR")) << lead;
    EXPECT_EQ(lead + ", 0.2% offset", str(run.at(C82800, DP::YIELD_STRENGTH, 0, o).note));
    EXPECT_EQ(lead + ", in LL(2 inch)LL", str(run.at(C82800, DP::PERCENT_ELONGATION, 0, o).note));
  }
  EXPECT_EQ(nullptr, run.find(C82800, DP::ULTIMATE_TENSILE_STRENGTH, 0, 4));
  EXPECT_EQ("M01 temper, 0.5% offset", run.orientationLabel(C83400, DP::YIELD_STRENGTH, 0, 0));
  EXPECT_EQ("sand cast, M01 temper, Rockwell hardness HR50F, 0.5% offset",
            str(run.at(C83400, DP::YIELD_STRENGTH, 0, 0).note));
  EXPECT_EQ(nullptr, run.find(C83400, DP::ULTIMATE_TENSILE_STRENGTH, 0, 1));
  for (long uid : {C82800, C83400}) expectYieldBelowTensileValues(run, uid);
}
