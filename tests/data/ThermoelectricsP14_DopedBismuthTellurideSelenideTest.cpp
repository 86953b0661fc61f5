// zDefineThermoelectricsP14: n-type Bi2Te2.7Se0.3 from seven studies in one
// record, by dopant family and sample.  What could slip: the counts of a
// record that gathers 119 sets, the crystal without a pair, the one
// diffusivity with its own phase label, labels that differ by property,
// the averages (of four studies, and of two directions), which pairs carry
// their sample's composition, and the carriers the notes state.
#include <gtest/gtest.h>

#include <string>

#include "data/ThermoelectricsTestSupport.h"
#include "model/Material.h"

namespace {

using namespace ThermoelectricsTest;

const Thermoelectrics& p14() {
  static const Thermoelectrics run(14, 14, 25, 1);
  return run;
}

const Material& selenide() { return p14().record(0); }

constexpr int TD = DefinePropNames::THERMAL_DIFFUSIVITY;

TEST(ThermoelectricsP14, OneRecordOfManySamples) {
  EXPECT_EQ(14642, selenide().getUniqueID());
  EXPECT_EQ(p14().start() + 1, p14().end());
  EXPECT_EQ(119, DataTest::countDataSets(selenide()));
  const int counts[][2] = {{SEEBECK, 30}, {K, 30}, {RES, 29}, {COND, 29}, {TD, 1}};
  for (const auto& c : counts) EXPECT_EQ(c[1], countSetsOf(selenide(), c[0])) << c[0];
}

// Every source gave conductivities: the reciprocal is named on each resistivity.
TEST(ThermoelectricsP14, PairsNameTheReciprocalOnTheResistivity) {
  EXPECT_EQ(29, expectResistivityPairs(selenide(), [](int, const BlockOfData&) { return false; }));
}

// The crystal has no pair; the diffusivity's phase is "solid" with an
// "undoped" orientation; one orientation takes another label per property.
TEST(ThermoelectricsP14, LabelsAndSetsByProperty) {
  EXPECT_NE(nullptr, DataTest::dataSet(selenide(), SEEBECK, 0, 5));
  EXPECT_NE(nullptr, DataTest::dataSet(selenide(), K, 0, 5));
  EXPECT_EQ(nullptr, DataTest::dataSet(selenide(), RES, 0, 5));
  EXPECT_EQ("solid", str(DataTest::phaseLabel(selenide(), TD, 0)));
  EXPECT_EQ("undoped", str(DataTest::orientationLabel(selenide(), TD, 0, 0)));
  EXPECT_EQ("undoped", str(DataTest::phaseLabel(selenide(), K, 0)));
  const std::string s = str(DataTest::orientationLabel(selenide(), SEEBECK, 0, 1)),
                    k = str(DataTest::orientationLabel(selenide(), K, 0, 1)),
                    r = str(DataTest::orientationLabel(selenide(), RES, 0, 1));
  EXPECT_NE(s, k);
  EXPECT_EQ(std::string::npos, r.find("carrier concentration"));
  EXPECT_EQ("cm^2/(V-s)", k.substr(k.size() - 10));
  EXPECT_EQ(")", s.substr(s.size() - 1));
}

// The undoped average is the mean of the four studies' samples, and each
// chlorine content's average the mean of its two directions.
TEST(ThermoelectricsP14, AveragesAreMeansOfTheirSamples) {
  for (int p : {SEEBECK, K, RES})
    for (double T : {293.0, 380.0, 473.16}) {
      double sum = 0;
      for (int o = 0; o < 4; ++o) sum += valueAt(set(selenide(), p, 0, o), p, T);
      EXPECT_NEAR(sum / 4, valueAt(set(selenide(), p, 0, 4), p, T), 0.002 * std::fabs(sum / 4)) << p << " " << T;
      for (int first : {0, 3}) {
        const double mean =
            (valueAt(set(selenide(), p, 2, first), p, T) + valueAt(set(selenide(), p, 2, first + 1), p, T)) / 2;
        EXPECT_NEAR(mean, valueAt(set(selenide(), p, 2, first + 2), p, T), 0.002 * std::fabs(mean)) << p << " " << T;
      }
    }
}

// The chlorine and boron pairs carry their sample's composition, the other
// doped pairs none (their Seebeck and conductivity sets do).
TEST(ThermoelectricsP14, CompositionsOfTheDopedSamples) {
  DataTest::forEachDataSet(selenide(), [](int p, int q, int o, const BlockOfData& d) {
    const bool carries = q == 2 || q == 6 || (q >= 3 && (p == SEEBECK || p == K));
    EXPECT_EQ(carries, !str(d.getComposition()).empty()) << p << " " << q << " " << o;
  });
  EXPECT_NE(std::string::npos, str(set(selenide(), RES, 6, 4).getComposition()).find(" B (at %)"));
  EXPECT_NE(std::string::npos, str(set(selenide(), K, 7, 2).getComposition()).find(" In (at %)"));
}

// Every sample is n-type; the resistivities are 1 / (n e mu) of the carriers
// the notes state, but for the quoted iodine-doped sample (its own, 10 %
// below) and the chlorine samples measured along one direction (the
// carriers hold for their average).
TEST(ThermoelectricsP14, SignsAndResistivitiesFollowTheCarriers) {
  EXPECT_EQ(30, expectRecordCarrierSigns(selenide()));
  EXPECT_EQ(13, expectStatedCarrierResistivities(
                    selenide(), 0.01, [](int q, int o) { return (q == 3 && o == 0) || (q == 2 && o % 3 != 2); }));
  const double along = valueAt(set(selenide(), RES, 2, 0), RES, 293),
               across = valueAt(set(selenide(), RES, 2, 1), RES, 293);
  EXPECT_LT(across, along);
}

}  // namespace
