// zDefine2SaltMixP221 so far: the potassium nitrate - sodium nitrite melt
// at 80 mol % KNO3, which opens the class.  Its table of counts, the group
// it opens, its identity and composition, notes, sources and identifiers,
// values worked from the texts and the expansion of its density.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/SaltMix2P221_Support.h"

using namespace SaltMix2P221Test;

namespace {

const Mixtures& p221() {
  static const Mixtures m(221, 221, 29);
  return m;
}

constexpr long FIRST = 5027;

}  // namespace

TEST(SaltMix2P221, AppendsItsRecordsInOrder) {
  expectClassCounts(221, {6});
  expectIds(p221(), {FIRST});
  expectHoldsAll(p221(), {"DP"});
  expectNoSetsOf(p221(), {FIRST}, {ST, VIS, TC, SH, TD, HCAP});
}

// The class opens with a melt of the group the class before closes, once
// that class has landed.
TEST(SaltMix2P221, OpensWithTheGroupBefore) { expectOpensWithTheGroupBefore(221); }

// The family is the SALTS tag and the four elements in the order the
// arrays hold them; the composition is the one the name and the atoms of
// 100 formula units give (K 80, N 100, O 280, Na 20), and the same with
// the amounts per formula unit.
TEST(SaltMix2P221, IdentityAndComposition) {
  const Material& m = p221().record(0);
  EXPECT_EQ(std::string(CompoStr::SALTS_FAMILY.text()) + " K N O Na", str(m.getElementFamily()));
  expectComposedFrom(p221(), FIRST, {{18, 80}, {6, 100}, {7, 280}, {10, 20}});
  expectEutectics(p221(), {});
  EXPECT_EQ("", str(m.getOtherNames()));
}

// Every set is the 1988 correlations' own (878), phase-level at phase 1,
// its identifier built from the unique ID (the density's 5027|24|1|-1);
// the pair's resistivity notes the reciprocal alone, its conductivity
// nothing.
TEST(SaltMix2P221, NotesSourcesAndIdentifiers) {
  expectLiquidIdentifiers(p221());
  EXPECT_EQ("5027|24|1|-1", str(p221().at(FIRST, RHO, LIQUID).getDatasetUniqueIdentifierStr()));
  expectVersionsAndSources(p221(), {{"878", 6}}, {{"1988", 6}});
  expectNotedSets(p221(), RHO, {});
  expectNotedSets(p221(), RES, {});
  EXPECT_EQ(ConstantsForEstimatedFrom::CALCULATED_AS_1_OVER_THE_CONDUCTIVITY.text(),
            str(p221().at(FIRST, RES, LIQUID).getNote()));
  expectExpansionFromDensity(p221(), {FIRST});
  expectMeasuredOn(p221(), {});
  expectRanges(p221(), {{FIRST, RHO, 520, 760}, {FIRST, MTE, 520, 760}, {FIRST, RES, 623, 684}});
}

// The density text starts with its minus sign; dL/L is 0 at its reference
// temperature, where the mean coefficient and the coefficient meet
// (1.1907e-4 per K); at 650 K the resistivity is 0.011948 ohm-m and the
// conductivity its reciprocal, 83.69 S/m.
TEST(SaltMix2P221, ValuesWorkedFromTheTexts) {
  EXPECT_EQ(0u, str(p221().at(FIRST, RHO, LIQUID).getEquation(0)).find("-6.826200E-04x"));
  EXPECT_EQ(520.0, p221().at(FIRST, DLL, LIQUID).getRefTemperatureK());
  EXPECT_NEAR(0.0, valueAt(p221().at(FIRST, DLL, LIQUID), DLL, 520), 1e-9);
  expectWorkedValues(p221(), {{FIRST, MTE, LIQUID, 520, 1.1907e-4, 1e-4},
                              {FIRST, CTE, LIQUID, 520, 1.1907e-4, 1e-4},
                              {FIRST, RES, LIQUID, 650, 0.011948, 1e-4},
                              {FIRST, SIGMA, LIQUID, 650, 83.69, 1e-4}});
}

// The correlations' expansion keeps to the density: dL/L a cubic within
// 2e-7 of the cube-root relation, the mean coefficient within 1.5e-4 of
// dL/L / (T - x0), the coefficient the cubic's derivative.
TEST(SaltMix2P221, ExpansionFollowsTheDensity) {
  expectExpansionAsTheCompilationComputed(p221(), {FIRST}, {});
  expectDecimals(p221(), RHO, 6);
  for (int p : {DLL, MTE, CTE, RES, SIGMA}) expectDecimals(p221(), p, 8);
}
