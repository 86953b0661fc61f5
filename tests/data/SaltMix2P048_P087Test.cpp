// zDefine2SaltMixP087: the last calcium fluoride - cryolite melts, calcium
// fluoride with titanium dioxide, vanadium pentoxide and zirconium dioxide,
// and the separator that closes the class, every set the compilation's;
// its table of counts, the viscosity measured on a neighbouring melt, the
// sextic resistivities, values worked from the texts, ranges, the expansion
// (four quartic dL/L) and the way the melts run across the class seam.
#include <gtest/gtest.h>

#include <vector>

#include "data/SaltMix2P048_Support.h"

using namespace SaltMix2P048Test;

namespace {

const Mixtures& p087() {
  static const Mixtures m(87, 87, 91);
  return m;
}

}  // namespace

TEST(SaltMix2P087, AppendsItsRecordsInOrder) {
  expectClassCounts(87, {4, 4, -1, 6, 6, -1, 7, 6, -1, 2, -1});
  expectIds(p087(), {4153, 4154, -1, 4155, 4156, -1, 4157, 4158, -1, 7083, -1});
  expectHoldsAll(p087(), {"D", "D", "-", "DP", "DP", "-", "DPS", "DVS", "-", "P", "-"});
  // The cryolite group runs on from the class before; the class ends with
  // the separator before the calcium nitrite melts.
  const Mixtures seam(86, 87);
  expectSeparatorsBetweenGroups(seam);
  EXPECT_EQ(4152, seam.record(seam.count() - p087().count() - 1).getUniqueID());
  EXPECT_TRUE(isSeparator(p087().record(p087().count() - 1)));
}

TEST(SaltMix2P087, NotesSourcesAndVersions) {
  for (int p : {RHO, RES, ST, VIS}) expectNotedSets(p087(), p, {});
  expectExpansionFromDensity(p087(), {4153, 4154, 4155, 4156, 4157, 4158});
  expectMeasuredOn(p087(), {{4158, VIS, 97.79, true}});
  expectEutectics(p087(), {});
  expectVersionsAndSources(p087(), {{"878", 35}}, {{"1988", 35}});
  // The titanium dioxide melts' resistivities are polynomials of T.
  for (long uid : {4155, 4156})
    for (int p : {RES, SIGMA})
      EXPECT_EQ(EquationTypeEnums::POLYNOMINAL, p087().at(uid, p, LIQUID).getEquationType()) << uid << ", " << p;
}

// The vanadium pentoxide melts' surface tensions hold the texts of the 82
// and 91 mol % magnesium oxide melts of the class before.
TEST(SaltMix2P087, SurfaceTensionsShareTheMagnesiumOxideMeltsTexts) {
  const Mixtures both(86, 87);
  for (const auto& pair : {std::make_pair(4157L, 6221L), std::make_pair(4158L, 6222L)}) {
    const BlockOfData& v = both.at(pair.first, ST, LIQUID);
    const BlockOfData& mg = both.at(pair.second, ST, LIQUID);
    EXPECT_EQ(str(mg.getEquation(0)), str(v.getEquation(0))) << pair.first;
    EXPECT_TRUE(low(mg) != low(v) || high(mg) != high(v)) << pair.first;
  }
}

TEST(SaltMix2P087, ValuesWorkedFromTheTexts) {
  expectWorkedValues(p087(), {{4155, RES, LIQUID, 1600, 2.22736e-3, 1e-5},
                              {4155, SIGMA, LIQUID, 1600, 448.96, 1e-5},
                              {4155, RES, LIQUID, 1470, 3.86393e-3, 1e-5},
                              {4155, RES, LIQUID, 1870, 1.96637e-3, 1e-5},
                              {4158, VIS, LIQUID, 1600, 0.065329, 1e-5},
                              {7083, RES, LIQUID, 1800, 2.27593e-3, 1e-5},
                              {7083, SIGMA, LIQUID, 1800, 439.38, 1e-5},
                              {4157, ST, LIQUID, 1750, 0.2722, 1e-9}});
}

TEST(SaltMix2P087, EachSetKeepsItsOwnRange) {
  expectRanges(p087(), {{4153, RHO, 1260, 1360},
                        {4154, MTE, 1280, 1360},
                        {4155, RES, 1470, 1870},
                        {4156, DLL, 1680, 1800},
                        {4157, ST, 1570, 1750},
                        {4157, SIGMA, 1670, 1870},
                        {4158, RHO, 1730, 1810},
                        {4158, ST, 1690, 1870},
                        {4158, VIS, 1562, 1773},
                        {7083, RES, 1670, 1990}});
}

TEST(SaltMix2P087, ExpansionFollowsEachDensity) { expectExpansionAsPrinted(p087(), {4153, 4156, 4157, 4158}); }

// The denser CaF2 raises the cryolite melts' density across the seam.
TEST(SaltMix2P087, TheMeltsRunAsTheirMakeUpGoes) {
  const Mixtures seam(86, 87);
  expectRunsAlong(seam, {4150, 4151, 4152, 4153, 4154}, RHO, 1300, 1);
}
