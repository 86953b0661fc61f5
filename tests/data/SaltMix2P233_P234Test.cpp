// zDefine2SaltMixP234: the potassium carbonate - lithium fluoride melts
// from 60 to 90 mol % K2CO3, closing the group of the class before, and the
// potassium carbonate - lithium carbonate melts from 5 to 70 mol %, whose
// group the class after goes on with; three of them melt at a stated
// temperature and hold the specific heat of the solid and the melt, the
// thermal conductivity and diffusivity of the 1988 alkali carbonate study.
// Its table of counts, the groups across the classes' bounds, the melting
// points, notes, sources and versions, ranges, the expansion derived from
// each density and the digits of its texts.
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "data/SaltMix2P233_Support.h"

using namespace SaltMix2P233Test;

namespace {

const Mixtures& p234() {
  static const Mixtures m(234, 234, 31);
  return m;
}

const std::vector<long> FLUORIDE = {5134, 5135, 5136, 5137};
// The lithium carbonate group in order of its K2CO3 content; its unique
// IDs run in four blocks that do not follow that order.
const std::vector<long> CARBONATE = {8825, 6482, 8826, 7951, 8827, 6483, 17089, 7952, 6484, 6485, 7953, 7954, 6486};
// The three melts of the 1988 alkali carbonate study and their melting
// points (K).
const std::map<long, double> MELTING = {{17089, 761}, {6485, 778}, {7953, 771}};
// The densities estimated from the neighbouring melts.
const std::set<long> ESTIMATED_DENSITY = {8825, 8826, 8827};

std::vector<long> withDensity() {
  std::vector<long> all = FLUORIDE;
  for (long uid : CARBONATE)
    if (uid != 6484) all.push_back(uid);
  return all;
}

std::vector<long> carbonatesWith(int property) {
  std::vector<long> all;
  for (long uid : CARBONATE)
    if (p234().find(uid, property, LIQUID)) all.push_back(uid);
  return all;
}

}  // namespace

TEST(SaltMix2P234, AppendsItsRecordsInOrder) {
  expectClassCounts(234, {4, 4, 4, 4, -1, 8, 8, 6, 8, 8, 8, 8, 8, 4, 12, 12, 8, 8});
  expectIds(p234(), joined({FLUORIDE, {-1}, CARBONATE}));
  expectHoldsAll(p234(), {"D", "D", "D", "D", "-", "DPVS", "DPVS", "DVS", "DPVS", "DPVS", "DPVS", "DK", "DPVS", "PVS",
                          "DKPVS", "DKPVS", "DPVS", "DPVS"});
  expectSeparatorsBetweenGroups(p234());
  expectNoSetsOf(p234(), FLUORIDE, {RES, ST, VIS, TC, SH, TD});
  expectNoSetsOf(p234(), {8826}, {RES, SIGMA});
  expectNoSetsOf(p234(), {17089}, {RES, ST, VIS});
  expectNoSetsOf(p234(), {6484}, {RHO, DLL, MTE, CTE});
  // Only the study's three melts hold its thermal sets.
  for (long uid : CARBONATE) {
    if (MELTING.count(uid)) continue;
    expectNoSetsOf(p234(), {uid}, {TC, SH, TD});
    EXPECT_EQ(nullptr, p234().find(uid, SH, SOLID)) << uid;
  }
}

// The fluoride group goes on from the class before and the carbonate group
// in the class after, with no separator between the classes; the
// carbonate melts grow denser, conduct less well and hold a lower surface
// tension as K2CO3 takes the place of Li2CO3.
TEST(SaltMix2P234, ItsGroupsRunAcrossTheClassesBounds) {
  expectOpensWithTheGroupBefore(234);
  expectEndsWithTheGroupAfter(234);
  expectRunsAlongFromTheClassBefore(234, {5130, 5131, 5132, 5133, 5134, 5135, 5136, 5137}, RHO, 1180, 1);
  expectRunsAlong(p234(), carbonatesWith(RHO), RHO, 1040, 1);
  expectRunsAlong(p234(), carbonatesWith(RES), RES, 1150, 1);
  expectRunsAlong(p234(), carbonatesWith(ST), ST, 1100, -1);
}

// The study's three melts carry their melting point, with no note: their
// density starts there, the solid's specific heat ends below it and the
// melt's begins above it.  No other record carries one.
TEST(SaltMix2P234, TheStudysMeltsCarryTheirMeltingPoints) {
  for (long i = 0; i < p234().count(); ++i) {
    const Material& m = p234().record(i);
    const auto it = MELTING.find(m.getUniqueID());
    SCOPED_TRACE(m.getUniqueID());
    EXPECT_EQ("", str(m.getMaterialNote()));
    if (isSeparator(m) || it == MELTING.end()) {
      EXPECT_EQ(0.0, m.getTmp());
      continue;
    }
    EXPECT_EQ(it->second, m.getTmp());
    EXPECT_EQ(m.getTmp(), low(p234().at(it->first, RHO, LIQUID)));
    EXPECT_LT(high(p234().at(it->first, SH, SOLID)), m.getTmp());
    EXPECT_GT(low(p234().at(it->first, SH, LIQUID)), m.getTmp());
    // The melt's specific heat a constant, the solid's rising with T.
    EXPECT_EQ(0, degreeOf(p234().at(it->first, SH, LIQUID)));
    EXPECT_EQ(1, degreeOf(p234().at(it->first, SH, SOLID)));
  }
}

// The estimates of the correlations and of the 1980 article are noted so,
// the expansion of an estimated density as estimated and calculated from
// the density; nothing is measured on a neighbour.
TEST(SaltMix2P234, NotesSourcesAndVersions) {
  expectNotedSets(p234(), RHO, ESTIMATED_DENSITY);
  expectNotedSets(p234(), VIS, {6484, 7953});
  expectNotedSets(p234(), ST, {8825, 8826, 7951, 8827, 7952, 7953, 7954});
  expectNotedSets(p234(), RES, {8825, 8827, 6484});
  for (int p : {TC, SH, TD}) expectNotedSets(p234(), p, {});
  std::set<long> calculated;
  for (long uid : withDensity())
    if (!ESTIMATED_DENSITY.count(uid)) calculated.insert(uid);
  expectExpansionFromDensity(p234(), calculated);
  for (long uid : ESTIMATED_DENSITY)
    for (int p : {DLL, MTE, CTE})
      EXPECT_EQ(estimated() + ", " + ConstantsForEstimatedFrom::CALCULATED_FROM_DENSITY.text(),
                str(p234().at(uid, p, LIQUID).getNote()))
          << uid << ", property " << p;
  expectMeasuredOn(p234(), {});
  expectVersionsAndSources(p234(), {{"878", 74}, {"980", 48}},
                           {{"1988", 62},
                            {ReferencesSalts::PHYS_CHEM_REF_DATA_V5_Pt_1_1980.text(), 36},
                            {ReferencesInternationalJournalOfThermophysics::IJTP_1988_ALKALINE_CARBONATES.text(), 24}});
  // The study's density and expansion keep the 1980 article's version.
  for (const auto& t : MELTING)
    for (int p : {RHO, DLL, MTE, CTE}) {
      EXPECT_EQ("980", str(p234().at(t.first, p, LIQUID).getAddEditHistoryVersionStr())) << t.first;
    }
}

// Every set is phase-level with its own identifier, liquid but the
// study's three solid specific heats.
TEST(SaltMix2P234, PhasesAndIdentifiers) {
  int solid = 0;
  for (long i = 0; i < p234().count(); ++i) {
    const Material& m = p234().record(i);
    DataTest::forEachDataSet(m, [&](int p, int q, int r, const BlockOfData& d) {
      SCOPED_TRACE(testing::Message() << m.getUniqueID() << ", property " << p);
      EXPECT_EQ(-1, r);
      if (q == SOLID) {
        ++solid;
        EXPECT_EQ(SH, p);
        EXPECT_EQ(1u, MELTING.count(m.getUniqueID()));
        EXPECT_EQ(PhaseOrientationNames::SOLID_PHASE.text(), str(DataTest::phaseLabel(m, p, q)));
      } else {
        EXPECT_EQ(LIQUID, q);
      }
      EXPECT_EQ(std::to_string(m.getUniqueID()) + "|" + std::to_string(p) + "|" + std::to_string(q) + "|-1",
                str(d.getDatasetUniqueIdentifierStr()));
    });
  }
  EXPECT_EQ(3, solid);
}

// Each set keeps its own range: the fluoride melts one range on all their
// sets, the breakpoints ending in .16 stored so.
TEST(SaltMix2P234, EachSetKeepsItsOwnRange) {
  for (int p : {RHO, DLL, MTE, CTE}) expectOneRange(p234(), FLUORIDE, p, 1140, 1220);
  expectRanges(p234(), {{8825, RHO, 1020, 1120},
                        {8825, ST, 994, 1173.16},
                        {8825, RES, 1073, 1207},
                        {6482, SIGMA, 1133, 1260},
                        {8827, RES, 1018, 1243.16},
                        {17089, CTE, 761, 1080.16},
                        {17089, SH, 777, 1073.16},
                        {17089, TD, 770, 979.16},
                        {6484, VIS, 973, 1174},
                        {6485, TC, 805, 973.16},
                        {6485, TD, 804, 973.16},
                        {7953, DLL, 771, 1068.16},
                        {7954, RES, 1003, 1198.16},
                        {6486, ST, 931, 1173.16}});
  const std::vector<std::pair<long, std::pair<double, double>>> solid = {
      {17089, {363, 623.16}}, {6485, {353, 623.16}}, {7953, {343, 628.16}}};
  for (const auto& s : solid) {
    const BlockOfData& d = p234().at(s.first, SH, SOLID);
    EXPECT_EQ(s.second.first, low(d)) << s.first;
    EXPECT_EQ(s.second.second, high(d)) << s.first;
  }
}

// The compositions of 42.7 and 57.3 mol % K2CO3 take fractional atom
// amounts (the atoms of both salts added, as the family's checks hold them
// to the names); values worked from the texts.
TEST(SaltMix2P234, ValuesWorkedFromTheTexts) {
  for (long uid : {6484, 7953}) {
    const std::vector<Salt> salts = saltsOf(str(p234().byId(uid).getFullName()));
    ASSERT_EQ(2u, salts.size());
    EXPECT_NE(salts[0].molPercent, std::floor(salts[0].molPercent)) << uid;
  }
  expectWorkedValues(p234(), {{5134, RHO, LIQUID, 1140, 1.847, 1e-9},
                              {8825, VIS, LIQUID, 1023, 6.2653e-3, 1e-4},
                              {8825, ST, LIQUID, 1073, 0.229905, 1e-9},
                              {17089, SH, SOLID, 500, 0.270609, 1e-5},
                              {17089, TC, LIQUID, 900, 7.49772e-3, 1e-5}});
}

// The expansion keeps to each density: the correlations' and that derived
// here for the fluoride melts printed to nine digits, the 1980 article's
// and the study's to ten; every coefficient the cubic's derivative.
TEST(SaltMix2P234, ExpansionFollowsEachDensity) {
  expectExpansionWithinItsBounds(p234(), 1.5e-7, 1.5e-4);
  expectExpansionWithinComputedBounds(p234(), withDensity(), 1.5e-7, 1e-6);
  expectCubicsAndQuartics(p234(), withDensity(), {});
  expectPairFits(p234(), {});
  std::map<long, int> tenDigits;
  for (long uid : CARBONATE) tenDigits[uid] = 9;
  expectDecimals(p234(), RHO, 6, tenDigits);
  for (int p : {DLL, MTE, CTE}) expectDecimals(p234(), p, 8, tenDigits);
  for (int p : {RES, VIS, ST}) expectDecimals(p234(), p, p == ST ? 6 : 8);
  for (int p : {TC, SH, TD}) expectDecimals(p234(), p, 9);
}
