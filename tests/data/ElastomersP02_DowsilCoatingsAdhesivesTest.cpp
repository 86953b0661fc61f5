// The DOWSIL gels, space-grade encapsulants, coatings and adhesives of
// zDefineElastomersP02: the records and separators in order, the expansion
// and dielectric sets through their stated values, the psi and cP values
// converted as they are written, the version codes that differ inside a
// record, and the mended modulus of the 3-1944 coating.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/ElastomersTestSupport.h"

namespace {

using namespace ElastomersTest;

constexpr int RECORDS = 21;

const Elastomers& run() { return classRun(2, 3, RECORDS); }

// The unique ID of each position (-1 for a separator).
const std::vector<long> IDS = {11529, 11519, 11497, -1,    11522, 11523, 11521, 11502, -1,    18767, 18768,
                               18769, 18778, 18779, 18780, 18784, 18837, 18838, 18786, 18770, 18781};

// The four filled adhesives give no loading (-1, "not given"); only the
// thixotropic 93-500 gives a glass transition, -115 C.
TEST(ElastomersP02_DowsilCoatingsAdhesives, AppendsTwentyOneRecordsInOrder) {
  expectSiliconeRecords(run(), IDS);
  expectFillerAndTg(run(), IDS, notGiven({18784, 18837, 18838, 18786}), {{11502, 158.15}});
  EXPECT_EQ("DOWSIL EG-4234 Tough Gel", str(run().record(0).getFullName()));
  EXPECT_EQ("DOWSIL 3-1953 coating", str(run().record(RECORDS - 1).getFullName()));
}

// The space-grade encapsulants' density lines are the data sheets' own (within
// 1.6e-5 g/cm3 of rho0 / (1 + dL/L)^3); the coatings' and adhesives' pass
// through it at 273, 293 and 323 K.
TEST(ElastomersP02_DowsilCoatingsAdhesives, ExpansionSetsFollowTheStatedCoefficient) {
  const Expansion sets[] = {
      {11522, 3.5e-4, 1.1110, 273, 343.16, 1.6e-5}, {11523, 3.5e-4, 1.1110, 273, 343.16, 1.6e-5},
      {11521, 3.0e-4, 1.0403, 273, 343.16, 1.6e-5}, {11502, 3.0e-4, 1.0800, 273, 343.16, 1.6e-5},
      {18767, 3.25e-4, 1.0500, 273, 323.16, 5e-6},  {18768, 2.5e-4, 1.3500, 273, 323.16, 5e-6},
      {18778, 2.5e-4, 1.1200, 273, 323.16, 5e-6},   {18779, 2.5e-4, 0.9000, 273, 323.16, 5e-6},
      {18780, 3.25e-4, 0.9700, 273, 323.16, 5e-6},  {18784, 1.25e-4, 2.7000, 273, 323.16, 5e-6},
      {18837, 1.25e-4, 2.7500, 273, 323.16, 5e-6},  {18838, 1.79e-4, 2.3200, 273, 323.16, 5e-6},
      {18786, 1.38e-4, 2.6100, 273, 323.16, 5e-6},
  };
  expectExpansions(run(), sets);
  for (int p : {(int)P::DENSITY, (int)P::DL_L, (int)P::CTE, (int)P::MTE})
    EXPECT_TRUE(sameCurve(run().at(11522, p, 0), run().at(11523, p, 0))) << p;
  EXPECT_EQ(std::string::npos, str(run().at(18767, P::DL_L, 0).getReference()).find("Data Sheet"));
  EXPECT_NE(std::string::npos, str(run().at(18837, P::DL_L, 0).getReference()).find("Data Sheet"));
  EXPECT_EQ(0u, givenNote(run().at(18838, P::DENSITY, 0)).find("estimated value, calculated"));
  EXPECT_EQ(0u, givenNote(run().at(18780, P::DENSITY, 0)).find("calculated"));
}

TEST(ElastomersP02_DowsilCoatingsAdhesives, DielectricPairsPassThroughTheStatedValues) {
  const std::vector<double> low = {100, 1e5};
  const DielectricPair pairs[] = {
      {11519, 0, 23, low, {2.83, 2.79}, {0.0018, 0.00017}}, {11522, 0, 23, low, {2.6, 2.6}, {0.0004, 0.0002}},
      {11523, 0, 23, low, {2.6, 2.6}, {0.0016, 0.0002}},    {11521, 0, 23, low, {2.8, 2.8}, {0.0011, 0.0002}},
      {11502, 0, 23, low, {2.8, 2.8}, {0.0011, 0.0002}},    {18767, 0, 23, low, {2.52, 2.52}, {0.004, 0.004}},
      {18778, 0, 23, low, {2.34, 2.33}, {0.0011, 0.0003}},  {18779, 0, 23, low, {2.49, 2.48}, {0.002, 0.004}},
      {18838, 0, 23, low, {4.71, 4.65}, {0.0045, 0.00013}},
  };
  for (const DielectricPair& g : pairs) expectDielectricPair(run(), g);
  // Pairs whose dissipation factor carries a remark of its own.
  const struct {
    long uid;
    std::vector<double> dk, df;
    const char* remark;
  } remarked[] = {
      {11497, {2.82, 2.83}, {0.002, 0.0001}, "value at 100 kHz is listed as a maximum value, "},
      {18780,
       {2.63, 2.63},
       {0.0002, 0.0007},
       "value at 100 Hz is noted as being the maximum value at that frequency, "},
      {18786, {5.64, 5.51}, {0.007, 0.0001}, "value at 100 kHz is listed as a maximum value, "},
  };
  for (const auto& r : remarked) {
    SCOPED_TRACE(r.uid);
    expectDielectricLine(run().at(r.uid, DK, 0, 0), DK, low, r.dk);
    expectDielectricLine(run().at(r.uid, DF, 0, 0), DF, low, r.df);
    EXPECT_NE(std::string::npos, givenNote(run().at(r.uid, DF, 0, 0)).find(r.remark));
    EXPECT_EQ(std::string::npos, givenNote(run().at(r.uid, DK, 0, 0)).find(r.remark));
  }
  // EG-4234 alone runs to 1 MHz.
  expectDielectricLine(run().at(11529, DK, 0, 0), DK, {100, 1e6}, {2.99, 2.99});
  expectDielectricLine(run().at(11529, DF, 0, 0), DF, {100, 1e6}, {0.0001, 0.0005});
  EXPECT_NE(std::string::npos, givenNote(run().at(11529, DF, 0, 0)).find("100 Hz is listed as a maximum"));
}

// 1-4174 has a permittivity without a dissipation factor, 3-1953 a
// dissipation factor without a permittivity (the 1-4105 coating's line);
// the 3165, 7091, 1-4173 and 3-1944 have no dielectric line, 7091 and
// 3-1944 no curve at all.
TEST(ElastomersP02_DowsilCoatingsAdhesives, LoneDielectricLines) {
  expectDielectricLine(run().at(18837, DK, 0, 0), DK, {100, 1e5}, {5.62, 4.65});
  EXPECT_EQ(nullptr, run().find(18837, DF, 0, 0));
  EXPECT_EQ(nullptr, run().find(18781, DK, 0, 0));
  EXPECT_TRUE(sameCurve(run().at(18780, DF, 0, 0), run().at(18781, DF, 0, 0)));
  EXPECT_EQ(givenNote(run().at(18780, DF, 0, 0)), givenNote(run().at(18781, DF, 0, 0)));
  for (long uid : {18768L, 18769L, 18784L, 18770L}) EXPECT_EQ(nullptr, run().find(uid, DK, 0, 0)) << uid;
  for (long uid : {18769L, 18770L}) EXPECT_EQ(0, countSets(run().byId(uid)).curves) << uid;
}

// Values the data sheets give in psi or cP, stored in MPa, GPa and Pa-s.
TEST(ElastomersP02_DowsilCoatingsAdhesives, PsiAndCentipoiseValuesAreConverted) {
  const StoredValue converted[] = {
      {11523, P::ULTIMATE_TENSILE_STRENGTH, 0, -1, 1025 * 0.006895},
      {18767, P::ULTIMATE_TENSILE_STRENGTH, 0, -1, 434 * 0.006895},
      {18767, P::ELASTIC_MODULUS, 0, -1, 103 * 6.895e-6},
      {18767, P::VISCOSITY, 1, -1, 34.4},
      {18768, P::ULTIMATE_TENSILE_STRENGTH, 0, -1, 125 * 0.006895},
      {18769, P::ULTIMATE_TENSILE_STRENGTH, 0, -1, 363 * 0.006895},
      {18780, P::ELASTIC_MODULUS, 0, -1, 50 * 6.895e-6},
      {18784, P::VISCOSITY, 1, -1, 61},
      {18770, P::VISCOSITY, 1, -1, 63.775},
      {18781, P::ULTIMATE_TENSILE_STRENGTH, 0, -1, 80 * 0.006895},
  };
  expectStoredValues(run(), converted);
}

// The version code follows the record, except where a set is newer.
TEST(ElastomersP02_DowsilCoatingsAdhesives, VersionCodesInsideARecord) {
  auto version = [](const BlockOfData& d) { return str(d.getAddEditHistoryVersionStr()); };
  EXPECT_EQ("992", version(run().at(11521, P::PERCENT_ELONGATION, 0, 0)));
  EXPECT_EQ("948", version(run().at(11521, P::ULTIMATE_TENSILE_STRENGTH, 0)));
  for (int o = 0; o < 3; ++o) EXPECT_EQ("992", version(run().at(18838, P::VISCOSITY, 1, o))) << o;
  EXPECT_EQ("994", version(run().at(18838, DK, 0, 0)));
  int v994 = 0;
  for (int i = 0; i < RECORDS; ++i)
    DataTest::forEachDataSet(run().record(i), [&](int, int, int, const BlockOfData& d) {
      if (version(d) == "994") ++v994;
    });
  EXPECT_EQ(19, v994);
  DataTest::forEachDataSet(run().byId(18779),
                           [&](int p, int, int, const BlockOfData& d) { EXPECT_EQ("992", version(d)) << p; });
}

// The source gives the 3-1944 coating's modulus as 1.54 GPa; a Shore A 36
// rubber that breaks at 2.2 MPa and 145 % has about 1.5 MPa, which is stored.
TEST(ElastomersP02_DowsilCoatingsAdhesives, RubberModulusOfTheRtvCoating) {
  const double e = valueOf(run(), 18770, P::ELASTIC_MODULUS, 0, -1, 296);
  const double uts = valueOf(run(), 18770, P::ULTIMATE_TENSILE_STRENGTH, 0, -1, 296);
  EXPECT_NEAR(1.54e-3, e, 1e-12);
  EXPECT_LT(e * 1000, 2 * uts);
  EXPECT_EQ("cured", givenNote(run().at(18770, P::ELASTIC_MODULUS, 0)));
}

}  // namespace
