// zDefine2SaltMixP350: thallium bromide with thallium chloride at 80 to 90
// mol % TlBr, ending the group zDefine2SaltMixP348 opens, and, after a
// separator, thallium bromide with thallium iodide from 11.47 to 91.29 mol
// % TlBr; 42 mol % TlBr - TlI is the infrared crystal KRS-5, which carries
// the 1959 report's solid alone.  Its table of counts, separator, notes,
// ranges, the crystal with its transmission, values worked from the quoted
// texts and the expansion of each density.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/SaltMix2P344_Support.h"

using namespace p344;

namespace {

const Mixtures& p350Melts() {
  static const Mixtures m(350, 350, 13);
  return m;
}

const std::vector<long> CHLORIDES = {5976, 8917, 5977};
const std::vector<long> IODIDES = {5978, 5979, 5980, 5981, 5982, 5983, 5984, 5985, 5986, 5987};
const long KRS5 = 16268;

}  // namespace

TEST(SaltMix2P350, AppendsItsRecordsInOrder) {
  expectClassCounts(350, {5, 5, 5, -1, 5, 5, 5, 7, 5, 5, 5, 5, 5, 5, 5});
  expectIds(p350Melts(), joined({CHLORIDES, {-1, 5978, 5979, 5980, KRS5}, {5981, 5982, 5983, 5984, 5985, 5986, 5987}}));
  expectHoldsAll(p350Melts(), {"DV", "DV", "DV", "-", "DV", "DV", "DV", "R", "DV", "DV", "DV", "DV", "DV", "DV", "DV"});
  expectNoSetsOf(p350Melts(), joined({CHLORIDES, IODIDES}), {RES, SIGMA, ST});
  expectNoSetsOf(p350Melts(), {KRS5}, {RHO, DLL, MTE, CTE, VIS, RES, SIGMA, ST, TC});
  expectOpensWithTheGroupBefore(350);
  expectSeparatorsBetweenGroups(p350Melts());
  expectSeparatorNaming(p350Melts().record(3), {"TlBr", "TlCl", "TlI", " Cl ", " Tl ", " Br ", " I"});
}

// The estimated densities and viscosities; the correlations' 22.56 mol %
// TlBr - TlI density falls faster than its neighbours' and lies below
// them, its own; the 45.8 mol % density spans 700 to 1250 K.
TEST(SaltMix2P350, NotesAndRanges) {
  expectNotedSets(p350Melts(), RHO, {8917});
  expectNotedSets(p350Melts(), VIS, {5976, 5977, 5982});
  expectDecimals(p350Melts(), MTE, 8, {{8917, 6}});
  for (int p : {RHO, DLL, MTE, CTE}) {
    expectOneRange(p350Melts(), CHLORIDES, p, 786, 923.16);
    expectOneRange(p350Melts(), {5978, 5979, 5980, 5981, 5983, 5984, 5985, 5986, 5987}, p, 733, 1173.16);
    expectOneRange(p350Melts(), {5982}, p, 700, 1250);
  }
  expectOneRange(p350Melts(), {5976, 5977}, VIS, 733, 1174);
  expectOneRange(p350Melts(), joined({{8917}, IODIDES}), VIS, 733, 1173.16);
  for (double T : {733.0, 1173.16}) {
    EXPECT_LT(valueAt(p350Melts().at(5979, RHO, LIQUID), RHO, T), valueAt(p350Melts().at(5980, RHO, LIQUID), RHO, T));
  }
  // The correlations' expansion of 22.56 mol % TlBr - TlI keeps to its
  // steep density less closely: the mean coefficient within 4.03e-4, the
  // coefficient within 0.143 % of the dL/L's derivative near 737 K (0.12 %
  // for the others), their own.
  expectExpansionOfTheCorrelations(p350Melts(), {8917, 5978, 5979, 5980, 5981, 5982, 5983, 5984, 5985, 5986, 5987},
                                   {{5979, {4.1e-4, 1.5e-3}}});
}

TEST(SaltMix2P350, NotesSourcesAndVersions) {
  expectVersionsAndSources(p350Melts(), {{"878", 65}, {"974", 6}, {"984", 1}},
                           {{"1988", 65}, {ReferencesGovernment::AD0217367_1959.text(), 7}});
  for (long uid : joined({CHLORIDES, IODIDES})) {
    EXPECT_EQ(0.0, p350Melts().byId(uid).getTmp()) << uid;
    EXPECT_EQ("", str(p350Melts().byId(uid).getOtherNames())) << uid;
  }
}

// KRS-5 melts at 414.5 C (687.65 K); its solid as the report gives it,
// with the external transmission of a 5.15 mm plate at 20 C.
TEST(SaltMix2P350, TheCrystalKRS5) {
  expectInfraredCrystal(p350Melts(), {KRS5, "KRS-5 TlBrI", 414.5, 0.005439, 7.36587224, 5.8e-5, "tested at $$25C$$",
                                      298.15, {540, 1500, 6000, 18000, 40000}},
                        false);
  EXPECT_NEAR(687.65, p350Melts().byId(KRS5).getTmp(), 1e-9);
  const Material& m = p350Melts().byId(KRS5);
  const BlockOfData* t = nullptr;
  DataTest::forEachDataSet(m, [&](int p, int q, int r, const BlockOfData& d) {
    if (p != TRANSMISSION) return;
    EXPECT_EQ(SOLID, q);
    EXPECT_EQ(0, r);
    t = &d;
  });
  ASSERT_NE(nullptr, t);
  EXPECT_EQ("LL(5.15 mm)LL thick", str(DataTest::phaseLabel(m, TRANSMISSION, SOLID)));
  EXPECT_EQ(std::string(ConstantsForRefractiveIndexData::TESTED_AT_20C_TRANSMISSION.text()) +
                ConstantsForRefractiveIndexData::EXTERNAL_TRANSMISSION.text(),
            str(DataTest::orientationLabel(m, TRANSMISSION, SOLID, 0)));
  EXPECT_EQ(0u, str(t->getNote()).find("LL(5.15 mm)LL thick, "));
  EXPECT_NE(std::string::npos, str(t->getNote()).find(ConstantsForRefractiveIndexData::EXTERNAL_TRANSMISSION.text()));
  EXPECT_EQ(ConstantsForRefractiveIndexData::TREF_20C_TRANSMISSION, t->getRefTemperatureK());
  ASSERT_EQ(3, t->getNumOfEqu());
  const double wavelengths[] = {15000, 29160, 35200, 40000};
  const double transmitted[] = {0.707669432, 0.704500548, 0.618427672, 0.452782978};
  for (int k = 0; k <= 3; ++k) {
    EXPECT_EQ(wavelengths[k], t->getTemperature(k));
    EXPECT_NEAR(transmitted[k], valueAt(*t, TRANSMISSION, wavelengths[k]), 1e-8) << wavelengths[k];
  }
  for (int k = 1; k < 3; ++k)
    EXPECT_NEAR(valueAt(*t, TRANSMISSION, wavelengths[k] - 1e-6), valueAt(*t, TRANSMISSION, wavelengths[k] + 1e-6), 1e-9);
}

TEST(SaltMix2P350, ValuesWorkedFromTheTexts) {
  expectWorkedValues(p350Melts(), {{5976, RHO, LIQUID, 786, 5.824984, 1e-9},
                                   {5976, RHO, LIQUID, 923.16, 5.54298304, 1e-9},
                                   {5976, VIS, LIQUID, 800, 1.72084477e-3, 1e-8},
                                   {KRS5, DLL, SOLID, 373.16, 4.64928e-3, 1e-9},
                                   {KRS5, INDEX, SOLID, 540, 2.68066030, 1e-8},
                                   {KRS5, INDEX, SOLID, 1500, 2.40781030, 1e-8},
                                   {KRS5, INDEX, SOLID, 6000, 2.37804031, 1e-8},
                                   {KRS5, INDEX, SOLID, 18000, 2.34822226, 1e-8},
                                   {KRS5, INDEX, SOLID, 40000, 2.21047025, 1e-8}});
}

// The melt stored after the crystal's three-segment transmission holds one
// segment and two breakpoints in every set.
TEST(SaltMix2P350, TheMeltAfterTheCrystalHoldsItsOwnSegments) {
  DataTest::forEachDataSet(p350Melts().byId(5981), [&](int p, int, int, const BlockOfData& d) {
    EXPECT_EQ(1, d.getNumOfEqu()) << p;
    EXPECT_EQ("", str(d.getEquation(1))) << p;
    EXPECT_EQ(733.0, low(d)) << p;
    EXPECT_EQ(1173.16, high(d)) << p;
  });
}
