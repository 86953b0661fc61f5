// The DOWSIL CC and CI coatings, CN encapsulants, EA sealant and adhesives
// and EE encapsulants of zDefineElastomersP03: the records behind their five
// separators, the expansion and dielectric sets through their stated values,
// the minimum-maximum resistivity notes, the psi and cP values converted as
// they are written, and the records with few sets.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/ElastomersTestSupport.h"

namespace {

using namespace ElastomersTest;

constexpr int RECORDS = 22;

const Elastomers& run() { return classRun(3, 11, RECORDS); }

// The unique ID of each position (-1 for a separator).
const std::vector<long> IDS = {-1,    18782, 18783, -1,    18793, 18776, 18777, -1,    11507, 11508, -1,
                               18771, 18772, 11530, 11515, 18785, -1,    11509, 11534, 11505, 18806, 18807};

// The class opens with a separator; EE-9100 has its thermal conductivity
// alone; EA-9189 H alone gives a filler content, and it is "not given";
// EE-1010 and EE-3200 give glass transitions of -50 and -114 C.
TEST(ElastomersP03_DowsilCoatingsEncapsulants, AppendsTwentyTwoRecordsInOrder) {
  expectSiliconeRecords(run(), IDS, {18807});
  EXPECT_EQ(1, countSets(run().byId(18807)).singles + countSets(run().byId(18807)).curves);
  EXPECT_EQ(3, countSets(run().byId(18806)).singles);
  expectFillerAndTg(run(), IDS, notGiven({18785}), {{11509, 223.15}, {11505, 159.15}});
  EXPECT_EQ("DOWSIL CC-2570 coating", str(run().record(1).getFullName()));
  EXPECT_EQ("DOWSIL EE-9100 encapsulant", str(run().record(RECORDS - 1).getFullName()));
}

// The coatings' density lines pass through rho0 / (1 + dL/L)^3 at 273, 293
// and 323 K; the encapsulants' are the data sheets' own.
TEST(ElastomersP03_DowsilCoatingsEncapsulants, ExpansionSetsFollowTheStatedCoefficient) {
  const Expansion sets[] = {
      {18782, 2.5e-4, 1.11, 273, 323.16, 5e-6},      {18783, 2.5e-4, 1.11, 273, 323.16, 5e-6},
      {18776, 3.15e-4, 1.03, 273, 323.16, 5e-6},     {18777, 3.4e-4, 1.03, 273, 323.16, 5e-6},
      {11507, 2.65e-4, 1.599999, 273, 343.16, 3e-5}, {11515, 2.47e-4, 1.089999, 273, 343.16, 3e-5},
      {11509, 3.0e-4, 1.249999, 273, 343.16, 3e-5},  {11505, 3.6e-4, 1.479997, 273, 343.16, 3e-5},
  };
  expectExpansions(run(), sets);
  for (int p : {(int)P::DENSITY, (int)P::DL_L, (int)P::CTE, (int)P::MTE})
    EXPECT_TRUE(sameCurve(run().at(18782, p, 0), run().at(18783, p, 0))) << p;
  EXPECT_EQ(0u, givenNote(run().at(11515, P::DENSITY, 0)).find("estimated values, cured material, "));
}

TEST(ElastomersP03_DowsilCoatingsEncapsulants, DielectricPairsPassThroughTheStatedValues) {
  const std::vector<double> low = {100, 1e5};
  const DielectricPair pairs[] = {
      {18793, 0, 23, low, {3.86, 3.61}, {0.004, 0.005}}, {11507, 0, 23, low, {2.8287, 2.7843}, {0.0173, 0.0025}},
      {11508, 0, 23, low, {2.88, 2.66}, {0.03, 0.06}},   {11530, 0, 23, low, {6.82, 5.5}, {0.0044, 0.0113}},
      {11515, 0, 23, low, {2.96, 2.91}, {0.002, 0.004}}, {11534, 0, 23, low, {1.38, 1.305}, {0.042, 0.1005}},
  };
  for (const DielectricPair& g : pairs) expectDielectricPair(run(), g);
  // CI-2001 in the twelve-decimal form.
  EXPECT_EQ("-3.619120682527E-02x + 4.026666666667E+00", str(run().at(18793, DK, 0, 0).getEquation(0)));
}

// CC-2571 gives a permittivity alone, its dissipation factor only in the
// note; EE-1010 and EE-3200 give the two over different ranges.
TEST(ElastomersP03_DowsilCoatingsEncapsulants, DielectricLinesOverDifferentRanges) {
  expectDielectricLine(run().at(18783, DK, 0, 0), DK, {100, 1e5}, {2.74, 2.74});
  EXPECT_EQ(nullptr, run().find(18783, DF, 0, 0));
  const std::string note = givenNote(run().at(18783, DK, 0, 0));
  const std::string df = ", at 100 Hz Df = 0.0042";
  ASSERT_GT(note.size(), df.size());
  EXPECT_EQ(df, note.substr(note.size() - df.size()));
  expectDielectricLine(run().at(11509, DK, 0, 0), DK, {1e5, 1e6}, {3.17, 3.17});
  expectDielectricLine(run().at(11509, DF, 0, 0), DF, {100, 1e5, 1e6}, {0.017, 0.001, 0.002});
  expectDielectricLine(run().at(11505, DK, 0, 0), DK, {100, 1e6}, {2.7, 2.7});
  expectDielectricLine(run().at(11505, DF, 0, 0), DF, {100, 1e5, 1e6}, {0.006, 0.0008, 0.0007});
  EXPECT_NE(std::string::npos, givenNote(run().at(11505, DK, 0, 0)).find("100 Hz, 100 kHz, and 1 MHz"));
  EXPECT_NE(std::string::npos, givenNote(run().at(11509, DK, 0, 0)).find("100 kHz and 1 MHz"));
}

// CN-8760's resistivity is a minimum, so its conductivity is a maximum.
TEST(ElastomersP03_DowsilCoatingsEncapsulants, MinimumResistivityMaximumConductivity) {
  const std::string rho = givenNote(run().at(11507, P::ELECTRICAL_RESISTIVITY, 0));
  const std::string sigma = givenNote(run().at(11507, P::ELECTRICAL_CONDUCTIVITY, 0));
  EXPECT_NE(std::string::npos, rho.find("minimum"));
  EXPECT_NE(std::string::npos, sigma.find("maximum"));
  EXPECT_EQ(std::string::npos, sigma.find("minimum"));
  EXPECT_EQ("", givenNote(run().at(11508, P::ELECTRICAL_RESISTIVITY, 0)));
}

// Values the sources give in psi or cP, stored in MPa and Pa-s as computed
// in doubles.
TEST(ElastomersP03_DowsilCoatingsEncapsulants, PsiAndCentipoiseValuesAreConverted) {
  const StoredValue converted[] = {
      {18782, P::ULTIMATE_TENSILE_STRENGTH, 0, -1, 450 * 0.006895},
      {18783, P::ULTIMATE_TENSILE_STRENGTH, 0, -1, 450 * 0.006895},
      {18776, P::ULTIMATE_TENSILE_STRENGTH, 0, -1, 1100 * 0.006895},
      {11530, P::ULTIMATE_TENSILE_STRENGTH, 0, -1, 400 * 0.006895},
      {18785, P::ULTIMATE_TENSILE_STRENGTH, 0, -1, 576 * 0.006895},
      {18783, P::VISCOSITY, 1, -1, 75 * 0.001},
      {18793, P::VISCOSITY, 1, -1, 1500 * 0.001},
      {18777, P::VISCOSITY, 1, 0, 3500 * 0.001},
      {11507, P::VISCOSITY, 1, 1, 2397 * 0.001},
  };
  expectStoredValues(run(), converted);
  EXPECT_NEAR(3.10275, valueOf(run(), 18782, P::ULTIMATE_TENSILE_STRENGTH, 0, -1, 296), 1e-12);
}

// Phase-level viscosities on the CC and CI-2001 coatings, a "mixed"
// orientation alone on the CI-9012 and CI-9014 coatings, parts A and B only
// on CN-8760, whose viscosities alone carry a newer version code; CI-2001
// labels its density phases by the cure.
TEST(ElastomersP03_DowsilCoatingsEncapsulants, ViscosityLayoutsAndPhaseLabels) {
  for (long uid : {18782L, 18783L, 18793L}) {
    EXPECT_TRUE(run().at(uid, P::VISCOSITY, 1).isSinglePointData()) << uid;
    EXPECT_EQ(nullptr, run().find(uid, P::VISCOSITY, 1, 0)) << uid;
  }
  EXPECT_EQ("mixed", givenNote(run().at(18793, P::VISCOSITY, 1)));
  expectPartViscosities(run(), 18776, {"mixed"}, {4.57});
  expectPartViscosities(run(), 18777, {"mixed"}, {3.5});
  expectPartViscosities(run(), 11507, {"part A", "part B", "mixed"}, {2.4, 2.397, 2.85});
  DataTest::forEachDataSet(run().byId(11507), [](int p, int, int, const BlockOfData& d) {
    EXPECT_EQ(p == P::VISCOSITY ? "992" : "948", str(d.getAddEditHistoryVersionStr())) << p;
  });
  EXPECT_EQ("cured", run().phaseLabel(18793, P::DENSITY, 0));
  EXPECT_EQ("uncured", run().phaseLabel(18793, P::DENSITY, 1));
}

}  // namespace
