// zDefine2SaltMixP077: its table of counts (no separator: the calcium
// chloride - potassium chloride group runs on from zDefine2SaltMixP076),
// what each melt holds, notes, sources and versions (the 1981
// compilation's thermal conductivities and vapour pressures beside the
// correlations and their later revision), the two melts close to the
// eutectic with their melting points, the sets measured on neighbouring
// melts, values worked from the texts, ranges, the expansion (the 28.2 mol %
// quartic) and the way the melts run with their make-up.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "data/SaltMix2P048_Support.h"

using namespace SaltMix2P048Test;

namespace {

const Mixtures& p077() {
  static const Mixtures m(77, 77, 91);
  return m;
}

const std::vector<long> IDS = {18328, 4044, 7058,  18330, 4045, 18327, 7059, 6206, 4046,
                               18326, 6207, 18325, 7060,  4047, 18329, 4048, 7061};
// The melts whose sets come from the correlations' later revision.
const std::set<long> REVISED = {18328, 18327, 18326, 18325};
// The melts near the eutectic and the melting points given for them (C).
const std::map<long, double> NEAR_EUTECTIC = {{18330, 640}, {18329, 594}};

/// The records of the listed IDs that carry the property, in class order.
std::vector<long> holding(int property) {
  std::vector<long> out;
  for (long uid : IDS)
    if (DataTest::dataSet(p077().byId(uid), property, LIQUID)) out.push_back(uid);
  return out;
}

}  // namespace

TEST(SaltMix2P077, AppendsItsRecordsInOrder) {
  expectClassCounts(77, {9, 8, 9, 1, 7, 7, 9, 7, 8, 8, 7, 8, 8, 7, 1, 8, 4});
  expectIds(p077(), IDS);
  expectHoldsAll(p077(), {"DKPQS", "DPQS", "DKPQS", "K", "DPS", "DKQS", "DKPQS", "DPS", "DKPS", "DPQS", "DPS", "DPQS",
                          "DKPS", "DPS", "K", "DPQS", "KPS"});
  // The group runs on from the class before without a separator.
  const Mixtures seam(76, 77);
  expectSeparatorsBetweenGroups(seam);
  EXPECT_EQ(4043, seam.record(seam.count() - p077().count() - 1).getUniqueID());
}

// Estimated from the neighbouring melts: the densities of 10, 20, 30, 40,
// 42.2, 53, 55.4, 57 and 60 mol %, most pairs and surface tensions; the
// thermal conductivities and vapour pressures carry the uncertainty the
// 1981 compilation gives them.
TEST(SaltMix2P077, NotesSourcesAndVersions) {
  expectNotedSets(p077(), RHO, {18328, 7058, 18327, 7059, 6206, 18326, 6207, 18325, 7060});
  expectNotedSets(p077(), RES, {18328, 4044, 4045, 6206, 4046, 18326, 6207, 18325, 4047, 4048});
  expectNotedSets(p077(), ST, {18328, 7058, 4045, 18327, 7059, 4046, 18326, 18325, 7060, 7061});
  const std::vector<long> tc = holding(TC), vp = holding(VP);
  expectNotedSets(p077(), TC, {}, std::set<long>(tc.begin(), tc.end()));
  expectNotedSets(p077(), VP, {}, {18328, 18327, 7059, 18326, 18325});
  EXPECT_EQ(9u, tc.size());
  EXPECT_EQ(8u, vp.size());
  expectVersionsAndSources(p077(), {{"878", 73}, {"990", 43}}, {{"1988", 99}, {"1981 with its authors", 17}});
  // The revision's melts carry only its version; the others the
  // correlations' except for the 1981 compilation's sets.
  for (long uid : IDS)
    DataTest::forEachDataSet(p077().byId(uid), [&](int p, int, int, const BlockOfData& d) {
      const bool survey = p == TC || p == VP;
      EXPECT_EQ(REVISED.count(uid) || survey ? "990" : "878", str(d.getAddEditHistoryVersionStr()))
          << uid << ", property " << p;
    });
  std::set<long> dense;
  for (long uid : holding(RHO))
    if (!REVISED.count(uid)) dense.insert(uid);
  expectExpansionFromDensity(p077(), dense);
  const std::string calculatedFromEstimate =
      std::string(ConstantsForEstimatedFrom::CALCULATED_FROM_DENSITY.text()) + ", " + estimated();
  for (long uid : REVISED)
    for (int p : {DLL, MTE, CTE}) EXPECT_EQ(calculatedFromEstimate, str(p077().at(uid, p, LIQUID).getNote())) << uid;
}

// 27 and 73 mol % lie close to the eutectic: their melting points are
// given in Celsius and held in kelvin, below their one set's range.
TEST(SaltMix2P077, TheMeltsNearTheEutecticCarryTheirMeltingPoints) {
  for (long uid : IDS) {
    const Material& m = p077().byId(uid);
    const auto it = NEAR_EUTECTIC.find(uid);
    if (it == NEAR_EUTECTIC.end()) {
      EXPECT_EQ(0.0, m.getTmp()) << uid;
      EXPECT_EQ("", str(m.getMaterialNote())) << uid;
      continue;
    }
    EXPECT_NEAR(it->second + 273.15, m.getTmp(), 1e-9) << uid;
    EXPECT_EQ(closeToEutecticNote(), str(m.getMaterialNote())) << uid;
    EXPECT_EQ(1, DataTest::countDataSets(m)) << uid;
    EXPECT_LT(m.getTmp(), low(p077().at(uid, TC, LIQUID))) << uid;
  }
}

// The vapour pressures of 16.2, 20 and 77.7 mol % were measured on 17, 21
// and 78 mol % (their notes name only the uncertainty), the surface
// tensions of 16.2 and 77.7 mol % on 16.4 and 77.4 mol %.
TEST(SaltMix2P077, SetsMeasuredOnNeighbouringMelts) {
  expectMeasuredOn(p077(), {{4044, VP, 17, false},
                            {4044, ST, 16.4, true},
                            {7058, VP, 21, false},
                            {4048, VP, 78, false},
                            {4048, ST, 77.4, true}});
  // Each keeps the note of its source's other vapour pressures.
  for (long uid : {4044L, 7058L, 4048L})
    EXPECT_EQ(str(p077().at(18328, VP, LIQUID).getNote()), str(p077().at(uid, VP, LIQUID).getNote())) << uid;
}

TEST(SaltMix2P077, ValuesWorkedFromTheTexts) {
  expectWorkedValues(p077(), {{18328, RHO, LIQUID, 1100, 1.558400133, 1e-9},
                              {18328, TC, LIQUID, 1040, 0.007826172, 1e-6},
                              {18328, VP, LIQUID, 1398, 56.11536, 1e-6},
                              {18328, SIGMA, LIQUID, 1060, 187.4049, 1e-6},
                              {4044, VP, LIQUID, 1398, 45.40900, 1e-6},
                              {4044, ST, LIQUID, 1100, 0.0991605, 1e-6},
                              {7058, SIGMA, LIQUID, 1025, 152.4947, 1e-6}});
}

// Every vapour pressure spans 1373-1423 K, above every other set of its
// melt; the other sets keep the ranges of the record table.
TEST(SaltMix2P077, GroupsKeepTheirOwnRanges) {
  for (long uid : holding(VP)) {
    expectRanges(p077(), {{uid, VP, 1373, 1423}});
    DataTest::forEachDataSet(p077().byId(uid), [&](int p, int, int, const BlockOfData& d) {
      if (p != VP) {
        EXPECT_LT(high(d), 1373) << uid << ", property " << p;
      }
    });
  }
  expectRanges(p077(), {{18328, RHO, 1070, 1130},
                        {18328, TC, 1010, 1070},
                        {18328, RES, 1050, 1070},
                        {4044, ST, 1070, 1150},
                        {7058, TC, 940, 1060},
                        {7058, ST, 1067, 1149},
                        {18330, TC, 920, 1010},
                        {4045, MTE, 1090, 1170},
                        {18326, SIGMA, 1055, 1064},
                        {4046, RHO, 1080, 1170},
                        {18329, TC, 970, 1040},
                        {4048, ST, 1050, 1170},
                        {7061, RES, 1060, 1100},
                        {7061, ST, 1056, 1170}});
}

// The 28.2 mol % melt's dL/L is the compilation's quartic, its coefficient
// a quadratic apart from it; the density line, fitted here, falls by the
// fraction that dL/L was computed from.
TEST(SaltMix2P077, ExpansionFollowsEachDensity) {
  expectExpansionAsPrinted(p077(), {4045});
  const BlockOfData& rho = p077().at(4045, RHO, LIQUID);
  const BlockOfData& dll = p077().at(4045, DLL, LIQUID);
  EXPECT_EQ(4, powerTerms(dll.getEquation(0)).rbegin()->first);
  EXPECT_EQ(2, powerTerms(p077().at(4045, CTE, LIQUID).getEquation(0)).rbegin()->first);
  const double fall = std::pow(1 + valueAt(dll, DLL, 1170), -3) - 1;
  EXPECT_NEAR(fall, powerTerms(rho.getEquation(0)).at(1) * 80 / valueAt(rho, RHO, 1090), 2e-4 * -fall);
}

// CaCl2 raises the melts' density and surface tension, binds the KCl that
// carries the vapour, and lowers the conductance to a shallow minimum near
// 50 mol % before it rises towards molten CaCl2's.
TEST(SaltMix2P077, TheMeltsRunAsTheirMakeUpGoes) {
  expectRunsAlong(p077(), holding(RHO), RHO, 1100, 1);
  std::vector<long> ownSurface;
  for (long uid : holding(ST))
    if (str(p077().at(uid, ST, LIQUID).getComposition()).empty()) ownSurface.push_back(uid);
  expectRunsAlong(p077(), ownSurface, ST, 1100, 1);
  expectRunsAlong(p077(), holding(VP), VP, 1398, -1);
  const std::vector<long> pairs = holding(SIGMA);
  const auto minimum = std::find(pairs.begin(), pairs.end(), 4046L);
  ASSERT_NE(pairs.end(), minimum);
  expectRunsAlong(p077(), std::vector<long>(pairs.begin(), minimum + 1), SIGMA, 1060, -1);
  expectRunsAlong(p077(), std::vector<long>(minimum + 1, pairs.end()), SIGMA, 1060, 1);
}
