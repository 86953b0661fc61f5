// zDefine2SaltMixP079: the last calcium chloride - lithium chloride melts,
// closing the group of zDefine2SaltMixP078, the separator and calcium
// chloride with magnesium chloride from 10 to 80 mol % CaCl2; its table of
// counts, what each melt holds, notes, sources and versions (densities whose
// compositions the correlations give reversed, the 1981 compilation's
// viscosity polynomials, one viscosity with two references), the melt close
// to the eutectic, the sets measured on or named after a melt, values worked
// from the texts, ranges, the expansion and the way the melts run with their
// make-up.
#include <gtest/gtest.h>

#include <set>
#include <vector>

#include "data/SaltMix2P048_Support.h"

using namespace SaltMix2P048Test;

namespace {

const Mixtures& p079() {
  static const Mixtures m(79, 79, 91);
  return m;
}

const std::vector<long> IDS = {4090, 4091, -1,   18337, 6209, 6210, 4092,  18336, 4097,
                               6211, 4093, 6212, 18335, 4094, 4095, 18334, 7062};
// The magnesium chloride melts in class order, and those whose density the
// correlations give with the compositions reversed.
const std::vector<long> MAGNESIUM(IDS.begin() + 3, IDS.end());
const std::set<long> REVERSED = {6209, 4097, 6211, 4093, 4094};

std::vector<long> holding(int property) {
  std::vector<long> out;
  for (long uid : MAGNESIUM)
    if (DataTest::dataSet(p079().byId(uid), property, LIQUID)) out.push_back(uid);
  return out;
}

std::string reversedNote() { return ReferencesSalts::PHYS_CHEM_REF_DATA_1988_COMPOSITIONS_REVERSED.text(); }

}  // namespace

TEST(SaltMix2P079, AppendsItsRecordsInOrder) {
  expectClassCounts(79, {4, 4, -1, 8, 8, 8, 8, 8, 7, 7, 8, 7, 8, 8, 8, 8, 8});
  expectIds(p079(), IDS);
  expectHoldsAll(p079(), {"D", "D", "-", "DPVS", "DPVS", "DPVS", "DPVS", "DPVS", "DPS", "DPS", "DPVS", "DPS", "DPVS",
                          "DPVS", "DPVS", "DPVS", "DPVS"});
  // The lithium chloride group runs on from the class before.
  const Mixtures seam(78, 79);
  expectSeparatorsBetweenGroups(seam);
  EXPECT_EQ(4089, seam.record(seam.count() - p079().count() - 1).getUniqueID());
  expectSeparatorsBetweenGroups(p079());
}

// Estimated from the neighbouring melts or reversed in composition: the
// densities; most pairs and surface tensions estimated, the viscosities
// estimated or measured with an oscillating sphere.
TEST(SaltMix2P079, NotesSourcesAndVersions) {
  expectNotedSets(p079(), RHO, {18337, 6210, 4092, 18336, 6212, 18335, 4095, 18334, 7062}, REVERSED);
  for (long uid : REVERSED) EXPECT_EQ(reversedNote(), str(p079().at(uid, RHO, LIQUID).getNote())) << uid;
  expectNotedSets(p079(), RES, {18337, 6209, 6210, 18336, 4097, 6211, 6212, 18335, 4095, 18334}, {4092});
  expectNotedSets(p079(), ST, {18337, 18336, 4097, 4093, 18335, 4094, 18334, 7062});
  expectNotedSets(p079(), VIS, {6209, 6210, 4092, 4094, 4095, 7062}, {18337, 18336, 4093, 18335, 18334});
  // The measured viscosities share one method note.
  for (long uid : {18336L, 4093L, 18335L, 18334L})
    EXPECT_EQ(str(p079().at(18337, VIS, LIQUID).getNote()), str(p079().at(uid, VIS, LIQUID).getNote())) << uid;
  expectVersionsAndSources(p079(), {{"878", 38}, {"878 990", 20}, {"990", 59}},
                           {{"1988", 106}, {"1981 with its authors", 10}, {"1981 with its authors+1988", 1}});
  expectExpansionFromDensity(p079(), {4090, 4091});
  // The expansion carries the density's own note after its own.
  const std::string calculated = ConstantsForEstimatedFrom::CALCULATED_FROM_DENSITY.text();
  for (long uid : MAGNESIUM)
    for (int p : {DLL, MTE, CTE})
      EXPECT_EQ(calculated + ", " + (REVERSED.count(uid) ? reversedNote() : estimated()),
                str(p079().at(uid, p, LIQUID).getNote()))
          << uid << ", property " << p;
}

// One record mixes three version codes: the reversed density and its
// expansion both codes, the pair and surface tension the correlations',
// the viscosity the 1981 compilation's.
TEST(SaltMix2P079, VersionsDifferWithinARecord) {
  const Material& m = p079().byId(6209);
  DataTest::forEachDataSet(m, [&](int p, int, int, const BlockOfData& d) {
    const char* expected = p == VIS ? "990" : p == RES || p == SIGMA || p == ST ? "878" : "878 990";
    EXPECT_EQ(expected, str(d.getAddEditHistoryVersionStr())) << "property " << p;
  });
}

// 80 mol % cites the 1981 compilation first and the correlations after the
// separator; every other viscosity the compilation alone.
TEST(SaltMix2P079, OneViscosityCarriesTwoReferences) {
  const std::string compilation = ReferencesSalts::ET_AL_NSRDS_61_PT_4_1981.text();
  for (long uid : holding(VIS)) {
    const std::string ref = str(p079().at(uid, VIS, LIQUID).getReference());
    EXPECT_EQ(uid == 7062 ? compilation + NoteAndReference::getReferenceSeparator().text() +
                                ReferencesSalts::PHYS_CHEM_REF_DATA_1988.text()
                          : compilation,
              ref)
        << uid;
    EXPECT_EQ(EquationTypeEnums::POLYNOMINAL, p079().at(uid, VIS, LIQUID).getEquationType()) << uid;
  }
}

// 41 mol % lies close to the eutectic: its melting point is given in
// Celsius and held in kelvin, below every set's range.
TEST(SaltMix2P079, TheMeltNearTheEutecticCarriesItsMeltingPoint) {
  for (long uid : IDS) {
    if (uid < 0) continue;
    const Material& m = p079().byId(uid);
    if (uid != 4093) {
      EXPECT_EQ(0.0, m.getTmp()) << uid;
      EXPECT_EQ("", str(m.getMaterialNote())) << uid;
      continue;
    }
    EXPECT_NEAR(621 + 273.15, m.getTmp(), 1e-9);
    EXPECT_EQ(closeToEutecticNote(), str(m.getMaterialNote()));
    DataTest::forEachDataSet(m, [&](int p, int, int, const BlockOfData& d) { EXPECT_LT(m.getTmp(), low(d)) << p; });
  }
}

// 20 mol %: the surface tension was measured on 19.4 mol % (its note says
// only that it is estimated) and carries that melt's composition; the pair
// names the record's own melt in its note and carries no composition.
TEST(SaltMix2P079, SetsMeasuredOnOrNamedAfterAMelt) {
  expectMeasuredOn(p079(), {{4092, ST, 19.4, false}});
  EXPECT_EQ(estimated(), str(p079().at(4092, ST, LIQUID).getNote()));
  const Material& m = p079().byId(4092);
  const std::string note = str(p079().at(4092, SIGMA, LIQUID).getNote());
  ASSERT_EQ(0u, note.rfind("data for ", 0)) << note;
  const std::vector<Salt> named = saltsOf(note.substr(9)), own = saltsOf(str(m.getFullName()));
  ASSERT_EQ(2u, named.size()) << note;
  ASSERT_EQ(2u, own.size());
  for (size_t i = 0; i < 2; ++i) {
    EXPECT_EQ(own[i].formula, named[i].formula);
    EXPECT_EQ(own[i].molPercent, named[i].molPercent);
  }
  for (int p : {RES, SIGMA}) EXPECT_EQ("", str(p079().at(4092, p, LIQUID).getComposition())) << p;
}

TEST(SaltMix2P079, ValuesWorkedFromTheTexts) {
  expectWorkedValues(p079(), {{4090, RHO, LIQUID, 1100, 1.9769, 1e-9},
                              {18337, RHO, LIQUID, 1100, 1.710048346, 1e-9},
                              {18337, SIGMA, LIQUID, 1030, 129.3711, 1e-6},
                              {18337, VIS, LIQUID, 1100, 1.725220e-3, 1e-6},
                              {18337, ST, LIQUID, 1100, 0.06745517, 1e-6},
                              {4092, ST, LIQUID, 1100, 0.07227256, 1e-6},
                              {4093, VIS, LIQUID, 1100, 2.1317e-3, 1e-6},
                              {7062, VIS, LIQUID, 1100, 2.591507e-3, 1e-6}});
}

// Each set keeps its own range: the pairs lie below the densities.
TEST(SaltMix2P079, GroupsKeepTheirOwnRanges) {
  expectRanges(
      p079(), {{4090, RHO, 982, 1273},   {4090, CTE, 982, 1273},   {4091, RHO, 1029, 1273},   {4091, MTE, 1029, 1273},
               {18337, RHO, 1090, 1160}, {18337, RES, 1007, 1061}, {18337, VIS, 1070, 1120},  {18337, ST, 1090, 1170},
               {6210, RES, 1003, 1056},  {6210, ST, 1080, 1150},   {4092, SIGMA, 1000, 1050}, {4092, ST, 1082, 1153},
               {4097, RHO, 1090, 1170},  {6211, RHO, 1100, 1180},  {6211, RES, 985, 1043},    {4093, RES, 980, 1040},
               {4093, VIS, 1090, 1110},  {4093, ST, 1095, 1175},   {6212, MTE, 1090, 1150},   {4094, RHO, 1070, 1130},
               {4095, RES, 1014, 1061},  {18334, RES, 1050, 1080}, {18334, ST, 1088, 1170},   {7062, SIGMA, 1050, 1090},
               {7062, VIS, 1070, 1110},  {7062, ST, 1082, 1170}});
  for (long uid : MAGNESIUM) {
    if (uid != 18334 && uid != 7062) {
      EXPECT_LT(high(p079().at(uid, RES, LIQUID)), low(p079().at(uid, RHO, LIQUID)));
    }
  }
}

TEST(SaltMix2P079, ExpansionFollowsEachDensity) {
  expectExpansionAsPrinted(p079());
  // Over these ranges of 80 K or less the magnesium chloride melts' dL/L
  // is a quadratic, as the 10 mol % melt's printed one.
  for (long uid : MAGNESIUM) EXPECT_EQ(2, powerTerms(p079().at(uid, DLL, LIQUID).getEquation(0)).rbegin()->first);
}

// The denser CaCl2 raises the lithium chloride melts' density from the
// class before on; in the magnesium chloride melts it raises the density,
// conductance, viscosity and the surface tension of the melts measured on
// their own composition.
TEST(SaltMix2P079, TheMeltsRunAsTheirMakeUpGoes) {
  expectRunsAlong(Mixtures(78, 79), {4087, 4088, 4089, 4090, 4091}, RHO, 1100, 1);
  expectRunsAlong(p079(), MAGNESIUM, RHO, 1100, 1);
  expectRunsAlong(p079(), MAGNESIUM, SIGMA, 1030, 1);
  expectRunsAlong(p079(), holding(VIS), VIS, 1100, 1);
  std::vector<long> ownSurface;
  for (long uid : holding(ST))
    if (str(p079().at(uid, ST, LIQUID).getComposition()).empty()) ownSurface.push_back(uid);
  expectRunsAlong(p079(), ownSurface, ST, 1100, 1);
}
