// zDefine2SaltMixP040: its table of counts (1 separator), what each melt
// holds, the estimated sets, sources and versions, the sets measured on a
// neighbouring melt, the names rounded to whole mol %, the eutectic melts,
// values worked from the texts and the expansion computed from each density.
#include <gtest/gtest.h>

#include "data/SaltMix2P039_Support.h"

using namespace SaltMix2P039Test;

namespace {

const Mixtures& p040() {
  static const Mixtures m(40, 40, 91);
  return m;
}

}  // namespace

TEST(SaltMix2P040, AppendsItsRecordsInOrder) {
  expectClassCounts(40, {7, 7, 7, 7, 5, 6, 6, 3, 2, 3, 2, 3, 2, 2, 2, -1, 5, 1, 9, 10, 9, 9, 9, 10});
  EXPECT_EQ(3830, p040().record(0).getUniqueID());
  EXPECT_EQ(8579, p040().record(1).getUniqueID());
  EXPECT_EQ(18309, p040().record(p040().count() - 1).getUniqueID());
  EXPECT_EQ(std::string(CompoStr::SALTS_FAMILY.text()) + " Al F Li Na AlF3 LiF NaF",
            str(p040().record(15).getElementFamily()));
}

TEST(SaltMix2P040, EachMeltHoldsItsOwnSets) {
  expectHoldsAll(p040(), {"DPV", "DPV", "DPV", "DPV", "DV", "DP", "DP", "PQ", "P", "PQ", "P", "PQ", "P", "P", "P", "-",
                          "KPVS", "K", "DKPVS", "DKPVQS", "DKPVS", "DKPVS", "DKPVS", "DKPVQS"});
}

TEST(SaltMix2P040, EstimatedSetsAndSourcesAreTheOnesTheTablesGive) {
  expectNotedSets(p040(), RHO, {8579, 18308, 6096, 8581, 18309});
  expectNotedSets(p040(), RES, {8579, 3831, 3835, 18307, 18306, 18305, 8580, 18308, 3837, 8581, 18309},
              {3830, 3832, 3834, 18300, 18301, 18302, 18303, 18304});
  expectNotedSets(p040(), VIS, {3830, 18308, 6096, 3837, 18309});
  expectNotedSets(p040(), ST, {8580, 3836, 18308, 3837, 8581, 18309});
  expectNotedSets(p040(), TC, {8580, 3836, 18308, 3837, 8581, 18309}, {18314});
  expectNotedSets(p040(), VP, {}, {18308, 18309});
  expectVersionsAndSources(p040(), {{"878", 69}, {"990", 45}, {"878 990", 12}},
                           {{"1988", 85}, {"1981", 40}, {"1981+2014", 1}});
}

// 13.6 AlF3 - 86.4 NaF: its thermal conductivity was measured on 14 mol %
// (the note names the method), its pair on 13.8 mol %.
TEST(SaltMix2P040, SetsMeasuredOnANeighbouringMeltCarryItsComposition) {
  expectMeasuredOn(p040(), {{6096, TC, 14, false}, {6096, RES, 13.8, true}});
}

// The thermal conductivity of 4.54 AlF3 - 95.46 NaF joins the uncertainty of
// such data to its reference; the data sheet shows the two parts.
TEST(SaltMix2P040, TheJoinedReferenceKeepsBothParts) {
  const std::string ref = str(p040().at(8580, TC, LIQUID).getReference());
  const std::string separator = NoteAndReference::getReferenceSeparator().text();
  ASSERT_NE(std::string::npos, ref.find(separator));
  EXPECT_EQ(ReferencesSalts::NSRDS_61_PT_4_1981.text(), ref.substr(0, ref.find(separator)));
  EXPECT_EQ(ReferencesSalts::SEMSC_2014_TC_ERROR.text(), ref.substr(ref.find(separator) + separator.size()));
}

// Three names round the aluminium fluoride to whole mol % (48, 58, 65);
// their compositions keep the names' mol % and the atoms measured.
TEST(SaltMix2P040, RoundedNamesKeepTheMeasuredAtoms) {
  for (const auto& r : roundedNames()) {
    const Material& m = p040().byId(r.first);
    const std::vector<Salt> salts = saltsOf(str(m.getFullName()));
    SCOPED_TRACE(str(m.getFullName()));
    EXPECT_NE(r.second, salts.at(0).molPercent);
    EXPECT_NEAR(r.second, salts.at(0).molPercent, 0.5);
    const std::map<std::string, double> atoms = listBefore(str(m.getComposition()), " (at %)");
    const double aluminium = r.second, fluorine = 3 * r.second + (100 - r.second), lithium = 100 - r.second;
    EXPECT_NEAR(100 * aluminium / (aluminium + fluorine + lithium), atoms.at("Al"), 0.006);
  }
}

TEST(SaltMix2P040, TheEutecticMeltsCarryTheirMeltingPoints) { expectEutectics(p040(), {{3833, 709}, {3837, 888}}); }

TEST(SaltMix2P040, ValuesWorkedFromTheTexts) {
  expectWorkedValues(p040(), {{3830, RHO, LIQUID, 1130, 2.072563, 1e-6},
                              {3830, RHO, LIQUID, 1320, 1.937623, 1e-6},
                              {3830, RES, LIQUID, 1170, 1.5626586e-3, 1e-6},
                              {3830, SIGMA, LIQUID, 1170, 639.935, 1e-5},
                              {3830, VIS, LIQUID, 1192, 2.66962e-3, 1e-5},
                              {8580, RES, LIQUID, 1273, 2.06920e-3, 1e-5},
                              {8580, SIGMA, LIQUID, 1273, 483.278, 1e-5}});
  EXPECT_NEAR(0.0, valueAt(p040().at(3830, DLL, LIQUID), DLL, 1130), 5e-10);
}

// The quartic dL/L of 8579 stands under a quadratic coefficient.
TEST(SaltMix2P040, ExpansionFollowsEachDensityAndTheSeparatorStandsBetweenGroups) {
  expectExpansionAsPrinted(p040(), {8579});
  expectSeparatorsBetweenGroups(p040());
}
