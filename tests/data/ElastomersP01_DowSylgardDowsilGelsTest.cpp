// The Dow SYLGARD encapsulants and DOWSIL gels of zDefineElastomersP01: the
// records and separators in order, the expansion and dielectric sets through
// their stated values, and the records that depart from the common layout
// (a lone dissipation factor, a transmission curve, a glass transition).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/ElastomersTestSupport.h"

namespace {

using namespace ElastomersTest;

constexpr int RECORDS = 20;

const Elastomers& run() { return classRun(1, 9, RECORDS); }

// The unique ID of each position (-1 for a separator).
const std::vector<long> IDS = {11513, 11491, 11514, -1,    11504, -1,    11495, 11492, 11493, 11498,
                               11499, 11494, 11500, 11496, -1,    18803, 11503, 11506, 11517, 11520};

TEST(ElastomersP01_DowSylgardDowsilGels, AppendsTwentyRecordsInOrder) {
  expectSiliconeRecords(run(), IDS);
  EXPECT_EQ("DOW SYLGARD 184", str(run().record(0).getFullName()));
  EXPECT_EQ("DOWSIL EG-4200 Blue Tough Gel", str(run().record(RECORDS - 1).getFullName()));
}

// Only SYLGARD 186 states a glass transition, -55 C, stored in kelvin; no
// record gives a filler content.
TEST(ElastomersP01_DowSylgardDowsilGels, GlassTransitionInKelvin) {
  expectFillerAndTg(run(), IDS, {}, {{11491, 218.15}});
}

// The density lines are the data sheets' own quadratics; EG-4131's strays
// 3.02e-5 g/cm3 from rho0 / (1 + dL/L)^3 near 323 K, the others less than
// 3e-5.
TEST(ElastomersP01_DowSylgardDowsilGels, ExpansionSetsFollowTheStatedCoefficient) {
  const Expansion sets[] = {
      {11513, 3.4e-4, 1.0300, 273, 343.16, 3e-5},   {11514, 3.0e-4, 1.2524, 273, 343.16, 3e-5},
      {11504, 3.35e-4, 0.9595, 273, 343.16, 3e-5},  {11493, 4.25e-4, 0.9797, 273, 343.16, 3e-5},
      {11517, 4.6e-4, 0.9797, 273, 343.16, 3.1e-5}, {11520, 4.5e-4, 0.9797, 273, 343.16, 3e-5},
  };
  for (const Expansion& e : sets) expectExpansion(run(), e);
  EXPECT_EQ(0u, givenNote(run().at(11520, P::DENSITY, 0)).find("cured material, calculated"));
  EXPECT_EQ(0u, givenNote(run().at(11513, P::DENSITY, 0)).find("estimated values, cured material, "));
  for (long uid : {11495L, 18803L}) EXPECT_EQ(0, countSets(run().byId(uid), P::DENSITY).singles) << uid;
}

TEST(ElastomersP01_DowSylgardDowsilGels, DielectricPairsPassThroughTheStatedValues) {
  const std::vector<double> low = {100, 1e5}, three = {100, 1e5, 1e6}, from110 = {110, 1e5, 1e6};
  const DielectricPair pairs[] = {
      {11513, 0, 23, low, {2.72, 2.68}, {0.00257, 0.00133}},
      {11491, 0, 23, low, {2.70, 2.68}, {0.00002, 0.00006}},
      {11514, 0, 23, low, {2.85, 2.79}, {0.008, 0.002}},
      {11504, 0, 23, low, {2.85, 2.85}, {0.002, 0.0001}},
      {11492, 0, 23, low, {2.85, 2.85}, {0.002, 0.0001}},
      {11493, 0, 23, low, {2.85, 2.85}, {0.0016, 0.00007}},
      {11498, 0, 23, low, {2.64, 2.64}, {0.0007, 0.0002}},
      {11499, 0, 23, low, {2.60, 2.61}, {0.021, 0.0002}},
      {11500, 0, 23, low, {2.81, 2.81}, {0.0047, 0.00006}},
      {11506, 0, 23, from110, {2.8, 2.9, 2.9}, {0.00015, 0.000046, 0.0001}},
      {11520, 0, 23, three, {2.92, 2.85, 2.84}, {0.0072, 0.0016, 0.001}},
  };
  for (const DielectricPair& g : pairs) expectDielectricPair(run(), g);
}

// Where the data sheet gives the dissipation factor at 100 kHz as an upper
// bound, its note says so and the permittivity's does not.
TEST(ElastomersP01_DowSylgardDowsilGels, MaximumDissipationFactorNotes) {
  const struct {
    long uid;
    double dk, df0, df1;
  } bounded[] = {{11495, 2.96, 0.02, 0.0001}, {11494, 2.75, 0.0004, 0.00006}, {11496, 2.83, 0.0002, 0.0001}};
  for (const auto& b : bounded) {
    SCOPED_TRACE(b.uid);
    const std::string df = givenNote(run().at(b.uid, DF, 0, 0)), dk = givenNote(run().at(b.uid, DK, 0, 0));
    EXPECT_EQ("cured material, value at 100 kHz is listed as a maximum value, " + dk.substr(16), df);
    EXPECT_EQ(0u, dk.find("cured material, data given at 100 Hz and 100 kHz"));
    expectDielectricLine(run().at(b.uid, DF, 0, 0), DF, {100, 1e5}, {b.df0, b.df1});
  }
  EXPECT_NEAR(2.84, valueAt(run().at(11496, DK, 0, 0), DK, 1e5), 1e-8);
}

// EG-3810 gives its permittivity in one segment to 1 MHz and its
// dissipation factor in two; CY-52-276 its dissipation factor alone (its
// permittivity only in the note), in the twelve-decimal form.
TEST(ElastomersP01_DowSylgardDowsilGels, LinesThatDepartFromThePair) {
  expectDielectricLine(run().at(11503, DK, 0, 0), DK, {110, 1e6}, {2.9, 2.9});
  expectDielectricLine(run().at(11503, DF, 0, 0), DF, {110, 1e5, 1e6}, {0.00016, 0.000022, 0.00045});
  EXPECT_EQ(nullptr, run().find(18803, DK, 0, 0));
  const BlockOfData& df = run().at(18803, DF, 0, 0);
  EXPECT_EQ("1.000000000000E-04", str(df.getEquation(0)));
  EXPECT_EQ("992", str(df.getAddEditHistoryVersionStr()));
  EXPECT_EQ("992", str(run().at(18803, P::ELECTRICAL_CONDUCTIVITY, 0).getAddEditHistoryVersionStr()));
  EXPECT_NE(std::string::npos, str(run().byId(18803).getMaterialNote()).find("2.5"));
}

// EG-4131 alone has a transmission curve and an elongation, and no
// dielectric data; its 3.2 mm plate transmits 0.894, 0.911 and 0.933 at 380,
// 450 and 760 nm.
TEST(ElastomersP01_DowSylgardDowsilGels, TransmissionOfTheCouplingGel) {
  const BlockOfData& t = run().at(11517, P::TRANSMISSION_VS_WL, 0, 0);
  const double nm[] = {380, 450, 760}, fraction[] = {0.894, 0.911, 0.933};
  for (int k = 0; k < 3; ++k) {
    EXPECT_EQ(nm[k], t.getTemperature(k));
    EXPECT_NEAR(fraction[k], valueAt(t, P::TRANSMISSION_VS_WL, nm[k]), 1e-9) << nm[k];
  }
  EXPECT_NEAR(fraction[1], DataTest::polynomialValue(t.getEquation(0), 450), 1e-9);
  EXPECT_NEAR(296.15, t.getRefTemperatureK(), 1e-9);
  EXPECT_EQ("LL(3.2 mm)LL thick", run().phaseLabel(11517, P::TRANSMISSION_VS_WL, 0));
  EXPECT_EQ(nullptr, run().find(11517, DK, 0, 0));
  EXPECT_EQ(nullptr, run().find(11517, DF, 0, 0));
  int transmissions = 0, elongations = 0;
  for (int i = 0; i < RECORDS; ++i) {
    transmissions += countSets(run().record(i), P::TRANSMISSION_VS_WL).curves;
    elongations += countSets(run().record(i), P::PERCENT_ELONGATION).singles;
  }
  EXPECT_EQ(1, transmissions);
  EXPECT_EQ(1, elongations);
  EXPECT_EQ("cured, at break", givenNote(run().at(11517, P::PERCENT_ELONGATION, 0, 0)));
}

TEST(ElastomersP01_DowSylgardDowsilGels, TwoPartViscosities) {
  expectPartViscosities(run(), 11513, {"part A", "mixed"}, {5.1, 3.5});
  expectPartViscosities(run(), 11514, {"part A", "part B"}, {2.06, 0.57});
  expectPartViscosities(run(), 11504, {"part A", "part B", "mixed"}, {0.47, 0.454, 0.465});
  expectPartViscosities(run(), 11517, {"part A", "part B", "mixed"}, {0.75, 0.65, 0.65});
}

// SYLGARD 184's indices from the LED brochure take orientations 0 to 3, each
// labelled by its wavelength and carrying it; in the infrared the index
// lies below its value at the sodium line.
TEST(ElastomersP01_DowSylgardDowsilGels, RefractiveIndicesOfSylgard184) {
  const double nm[] = {589, 632.8, 1321, 1554};
  double n[4];
  for (int o = 0; o < 4; ++o) {
    const BlockOfData& d = run().at(11513, P::REFRACTIVE_INDEX_VS_T, 0, o);
    n[o] = valueAt(d, P::REFRACTIVE_INDEX_VS_T, 296);
    EXPECT_EQ(nm[o], d.getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz()) << o;
    EXPECT_NE(std::string::npos, run().orientationLabel(11513, P::REFRACTIVE_INDEX_VS_T, 0, o).find("nm")) << o;
  }
  EXPECT_LT(n[2], n[0]);
  EXPECT_LT(n[3], n[2]);
  EXPECT_EQ(nullptr, run().find(11513, P::REFRACTIVE_INDEX_VS_T, 0, 4));
}

}  // namespace
