// The LORD CoolTherm SC silicone encapsulants of zDefineElastomersP09: ten
// records without separators, the psi values converted as they are written,
// the resistivity notes, one cure named in all four expansion notes of a
// record (the mended density notes of SC-320 SLW and THK), and the expansion
// sets of the data sheets.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/ElastomersTestSupport.h"

namespace {

using namespace ElastomersTest;

// Has to agree with the length of IDS, because expectRecords asserts that the run ends at its
// start plus the number of IDs.
constexpr int RECORDS = 10;
constexpr int RES = P::ELECTRICAL_RESISTIVITY, COND = P::ELECTRICAL_CONDUCTIVITY;

// classRun caches the run by part number, so the tests share one load, and the start index 29 and
// the count matter only on the first call.
const Elastomers& run() { return classRun(9, 29, RECORDS); }

// Entry i is compared with record i, so the order counts; a separator would need a -1 here.
const std::vector<long> IDS = {11616, 11617, 11618, 11619, 11620, 11621, 11622, 11606, 11607, 11610};

TEST(ElastomersP09_LordCoolThermSc, AppendsTenEncapsulantsInOrder) {
  expectRecords(run(), IDS, [](const Material& m) {
    EXPECT_EQ("C", str(m.getElementFamily()));
    EXPECT_EQ(91, (int)m.getGenericPolymerType());
    EXPECT_EQ("", str(m.getOtherNames()));
    EXPECT_EQ(1, expectConductivityMirrorsResistivity(m));
    // 11619 has two sets fewer; the next test confirms that it has no tensile strength in phase 0.
    EXPECT_EQ(m.getUniqueID() == 11619 ? 8 : 10, countSets(m).curves + countSets(m).singles);
  });
  // The empty filler map demands zero filler content of every record, and a glass transition on
  // any record but 11619 fails.
  expectFillerAndTg(run(), IDS, {}, {{11619, -47 + 273.15}});
}

TEST(ElastomersP09_LordCoolThermSc, PsiValuesAreConverted) {
  // Products stay unrounded because expectStoredValues compares to the last bits: 290 * 0.006895
  // is 1.99955, and 2.0 would fail. The 0.82 of 11620 is expected without a factor.
  const StoredValue converted[] = {
      {11616, P::ULTIMATE_TENSILE_STRENGTH, 0, -1, 100 * 0.006895},
      {11617, P::ULTIMATE_TENSILE_STRENGTH, 0, -1, 36 * 0.006895},
      {11618, P::ULTIMATE_TENSILE_STRENGTH, 0, -1, 290 * 0.006895},
      {11622, P::ULTIMATE_TENSILE_STRENGTH, 0, -1, 145 * 0.006895},
      {11606, P::ULTIMATE_TENSILE_STRENGTH, 0, -1, 600 * 0.006895},
      {11607, P::ULTIMATE_TENSILE_STRENGTH, 0, -1, 200 * 0.006895},
      {11610, P::ULTIMATE_TENSILE_STRENGTH, 0, -1, 350 * 0.006895},
      {11620, P::ULTIMATE_TENSILE_STRENGTH, 0, -1, 0.82},
  };
  expectStoredValues(run(), converted);
  EXPECT_EQ(nullptr, run().find(11619, P::ULTIMATE_TENSILE_STRENGTH, 0));
  EXPECT_EQ("solid", run().phaseLabel(11610, P::ULTIMATE_TENSILE_STRENGTH, 0));
  EXPECT_EQ("at break", givenNote(run().at(11610, P::PERCENT_ELONGATION, 0, 0)));
  EXPECT_EQ("ASTM D412", run().phaseLabel(11606, P::PERCENT_ELONGATION, 0));
}

TEST(ElastomersP09_LordCoolThermSc, ResistivityNotes) {
  for (long uid : {11616L, 11606L, 11610L}) EXPECT_EQ("", givenNote(run().at(uid, RES, 0))) << uid;
  for (long uid : {11617L, 11619L, 11622L, 11607L})
    EXPECT_EQ("ASTM(D257)ASTM", givenNote(run().at(uid, RES, 0))) << uid;
  for (long uid : {11618L, 11620L, 11621L}) {
    EXPECT_EQ("minimum value, ASTM(D257)ASTM", givenNote(run().at(uid, RES, 0))) << uid;
    EXPECT_EQ(0u, givenNote(run().at(uid, COND, 0)).find("maximum value, ASTM(D257)ASTM, ")) << uid;
  }
}

// The four expansion sets of a record name one cure: the mean coefficient's
// note is "limited data, " and the cure; the others add their method.
TEST(ElastomersP09_LordCoolThermSc, OneCureInEveryExpansionNote) {
  for (long uid : IDS) {
    SCOPED_TRACE(uid);
    const std::string mean = givenNote(run().at(uid, P::MTE, 0));
    // Stops the test before substr(14), the length of this prefix, could throw on a shorter note.
    ASSERT_EQ(0u, mean.find("limited data, "));
    const std::string cure = mean.substr(14);
    EXPECT_EQ(0u, givenNote(run().at(uid, P::DL_L, 0)).find(mean + ", "));
    EXPECT_EQ(0u, givenNote(run().at(uid, P::CTE, 0)).find(mean + ", "));
    EXPECT_EQ(0u, givenNote(run().at(uid, P::DENSITY, 0)).find("estimated values, " + cure + ", "));
  }
  // The loop proves only that a record's notes agree with each other, so these two lines pin which
  // hardener is named.
  EXPECT_NE(std::string::npos, givenNote(run().at(11617, P::DENSITY, 0)).find("CoolTherm SC-320 SLW hardener"));
  EXPECT_NE(std::string::npos, givenNote(run().at(11618, P::DENSITY, 0)).find("CoolTherm SC-320 THK hardener"));
}

TEST(ElastomersP09_LordCoolThermSc, ExpansionSetsFollowTheStatedCoefficient) {
  // For 11616 at 373 K, dL/L is 1.6e-4 * 80 = 0.0128, so the density must lie within 5e-5 of
  // 2.808399 / 1.0128^3, about 2.7033. Ending at 373.16 K, these sets skip the tighter check that
  // expectExpansions keeps for 323.16 K.
  const Expansion sets[] = {
      {11616, 1.6e-4, 2.808399, 273, 373.16, 5e-5}, {11617, 1.1e-4, 3.1093, 273, 373.16, 5e-5},
      {11618, 1.1e-4, 3.1093, 273, 373.16, 5e-5},   {11619, 1.6e-4, 2.657949, 273, 373.16, 5e-5},
      {11620, 1.05e-4, 3.2096, 273, 373.16, 5e-5},  {11621, 6.5e-5, 3.2096, 273, 373.16, 5e-5},
      {11622, 1.0e-4, 3.18954, 273, 373.16, 5e-5},  {11606, 2.39e-4, 2.096268, 273, 373.16, 5e-5},
      {11607, 2.2e-4, 2.005999, 273, 373.16, 5e-5}, {11610, 1.2e-4, 1.7051, 273, 373.16, 5e-5},
  };
  expectExpansions(run(), sets);
  for (long uid : IDS) EXPECT_EQ("uncured material", givenNote(run().at(uid, P::DENSITY, 1))) << uid;
}

}  // namespace
