// The glass-sealing Alloys 46, 48, 49, 52 and 475 (NILO 475) and the
// high-expansion Alloy 72 (zDefineControlledExpansionAlloysP02): the six
// records, the expansion sets read back from one another, the resistivity
// twins, the moduli of the dynamic measurements, and the sets the alloys
// share with one another.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "catalog/DefinePropNames.h"
#include "data/ControlledExpansionAlloysTestSupport.h"
#include "notes/ConstantsForEstimatedFrom.h"

namespace {

using namespace ControlledExpansionAlloysTest;
using P = DefinePropNames;

const Alloys& alloys() {
  static const Alloys run(2, 2, 50, 6);
  return run;
}

const long A46 = 711, A48 = 712, A49 = 713, A52 = 714, A72 = 715, A475 = 717;

double at(long uid, int property, int phase, double x) {
  return valueAt(alloys().at(uid, property, phase), property, x);
}

TEST(ControlledExpansionAlloysP02_SealingAlloys, AppendsSixAlloysAtTheIndex) {
  // clang-format off
  expectRecords(alloys(), {
      {A46,  "Alloy 46",             "Fe Ni", {{0, "K94600"}, {1, "1.3920"}, {3, "PB"}, {4, "F30"}}, "glass sealing", 0, 0, 9, 0},
      {A48,  "Alloy 48",             "Fe Ni", {{0, "K94800"}, {1, "1.3922 / 1.3926 / 1.3927"}},   "glass sealing NILO 48", 0, 0, 14, 2},
      {A49,  "Alloy 49",             "Fe Ni", {},                                                 "glass sealing", 0, 0, 5, 0},
      {A52,  "Alloy 52",             "Fe Ni", {{0, "K95050 / N14052"}, {4, "F30"}, {1, "2.4478"}, {8, "Fe-Ni50 / Fe-Ni50.5"}}, "glass sealing", 0, 0, 12, 3},
      {A72,  "Alloy 72",             "Mn",    {{4, "B753"}},                                      "glass sealing high expansion", 0, 0, 4, 0},
      {A475, "Alloy 475 (NILO 475)", "Fe Ni", {{1, "2.4486"}},                                    "glass sealing", 0, 0, 7, 0},
  });
  // clang-format on
}

TEST(ControlledExpansionAlloysP02_SealingAlloys, ExpansionSetsFollowTheLinearExpansion) {
  for (long uid : {A46, A49, A52, A72, A475}) expectExpansionFollowsDlL(alloys(), uid, 0.005);
  expectExpansionFollowsDlL(alloys(), A48, 0.03);
  // The NILO sheets' curves start below their reference temperature.
  for (long uid : {A48, A475}) {
    EXPECT_EQ(273, alloys().at(uid, P::DL_L, 0).getTemperature(0)) << uid;
    EXPECT_EQ(293, alloys().at(uid, P::MTE, 0).getRefTemperatureK()) << uid;
  }
}

// Each twin is one curve stored under both properties: the NILO 48 and
// NILO 475 sheets' and Alloy 52's (history 950).
TEST(ControlledExpansionAlloysP02_SealingAlloys, ResistivityAndConductivityAreOneCurve) {
  struct Case {
    long uid;
    const char* base;
    const char* version;
  };
  // clang-format off
const Case CASES[] = {
      {A48, "NILO 48", "948"}, {A52, "", "950"}, {A475, "NILO 475", "948"}};
  // clang-format on
  const std::string reciprocal = str(ConstantsForEstimatedFrom::CALCULATED_AS_1_OVER_THE_RESISTIVITY);
  for (const Case& c : CASES) {
    SCOPED_TRACE(c.uid);
    IntermetallicsTest::expectPair(alloys().byId(c.uid), P::ELECTRICAL_RESISTIVITY, P::ELECTRICAL_CONDUCTIVITY, 0, -1,
                                   "");
    const BlockOfData& rho = alloys().at(c.uid, P::ELECTRICAL_RESISTIVITY, 0);
    const BlockOfData& sigma = alloys().at(c.uid, P::ELECTRICAL_CONDUCTIVITY, 0);
    EXPECT_EQ(c.base, str(rho.getNote()));
    EXPECT_EQ(std::string(c.base) + (*c.base ? ", " : "") + reciprocal, str(sigma.getNote()));
    EXPECT_EQ(c.version, str(rho.getAddEditHistoryVersionStr()));
    const double lo = rho.getTemperature(0), hi = rho.getTemperature(rho.getNumOfEqu());
    for (double T = lo; T <= hi; T += (hi - lo) / 4)
      EXPECT_NEAR(1 / valueAt(rho, P::ELECTRICAL_RESISTIVITY, T), valueAt(sigma, P::ELECTRICAL_CONDUCTIVITY, T),
                  1e-6 / valueAt(rho, P::ELECTRICAL_RESISTIVITY, T))
          << T;
  }
  EXPECT_EQ(218, alloys().at(A52, P::ELECTRICAL_RESISTIVITY, 0).getTemperature(0));
  EXPECT_EQ(378, alloys().at(A52, P::ELECTRICAL_RESISTIVITY, 0).getTemperature(1));
}

// Alloy 52 and NILO 475 cite one Fe-50Ni conductivity, Alloy 49 Alloy 48's
// specific heat: the same sets, the same tested samples.
TEST(ControlledExpansionAlloysP02_SealingAlloys, SharedSetsAreOneCurve) {
  const BlockOfData& k52 = alloys().at(A52, P::THERMAL_CONDUCTIVITY, 0);
  const BlockOfData& k475 = alloys().at(A475, P::THERMAL_CONDUCTIVITY, 0);
  EXPECT_TRUE(FeAlloysTest::sameCurve(k52, k475));
  EXPECT_EQ(str(k52.getComposition()), str(k475.getComposition()));
  EXPECT_EQ(str(k52.getReference()), str(k475.getReference()));
  EXPECT_EQ(str(k52.getNote()), str(k475.getNote()));
  // The composition is stored as the handbook gives it, nickel named twice.
  EXPECT_EQ(2u, [](const std::string& s) {
    unsigned n = 0;
    for (size_t i = s.find(" Ni"); i != std::string::npos; i = s.find(" Ni", i + 1)) ++n;
    return n;
  }(str(k52.getComposition())));
  const BlockOfData& cp48 = alloys().at(A48, P::SPECIFIC_HEAT, 0);
  const BlockOfData& cp49 = alloys().at(A49, P::SPECIFIC_HEAT, 0);
  EXPECT_TRUE(FeAlloysTest::sameCurve(cp48, cp49));
  EXPECT_EQ(str(cp48.getComposition()), str(cp49.getComposition()));
  EXPECT_EQ("same data as for Alloy 48, " + str(cp48.getNote()), str(cp49.getNote()));
}

// Alloy 48's single values: the conductivity of unclad strip at
// orientation level, the diffusivity at phase level.
TEST(ControlledExpansionAlloysP02_SealingAlloys, Alloy48SingleValues) {
  EXPECT_EQ(nullptr, alloys().find(A48, P::THERMAL_CONDUCTIVITY, 0));
  const BlockOfData& k = alloys().at(A48, P::THERMAL_CONDUCTIVITY, 0, 0);
  EXPECT_TRUE(k.isSinglePointData());
  EXPECT_EQ("unclad", alloys().orientationLabel(A48, P::THERMAL_CONDUCTIVITY, 0, 0));
  EXPECT_DOUBLE_EQ(0.167, valueAt(k, P::THERMAL_CONDUCTIVITY, 293.15));
  EXPECT_TRUE(alloys().at(A48, P::THERMAL_DIFFUSIVITY, 0).isSinglePointData());
  // The elongation is flat to 573 K, then meets the next segment.
  EXPECT_EQ(at(A48, P::PERCENT_ELONGATION, 0, 300), at(A48, P::PERCENT_ELONGATION, 0, 570));
  EXPECT_NEAR(43, at(A48, P::PERCENT_ELONGATION, 0, 573.01), 0.01);
  EXPECT_EQ("annealed", alloys().phaseLabel(A48, P::PERCENT_ELONGATION, 0));
  for (int p : {P::ULTIMATE_TENSILE_STRENGTH, P::YIELD_STRENGTH, P::PERCENT_ELONGATION}) {
    EXPECT_EQ("annealed", alloys().phaseLabel(A52, p, 0));
    EXPECT_EQ("950", str(alloys().at(A52, p, 0).getAddEditHistoryVersionStr()));
  }
}

// Where the modulus and Poisson's ratio are calculated, they follow from
// the shear and bulk moduli; Alloy 52's measured four agree as well.
TEST(ControlledExpansionAlloysP02_SealingAlloys, ModuliFollowFromShearAndBulk) {
  for (long uid : {A46, A48, A52}) {
    SCOPED_TRACE(uid);
    for (double T = 300; T <= 1370; T += 107) {
      const double G = at(uid, P::SHEAR_MODULUS, 0, T), B = at(uid, P::BULK_MODULUS, 0, T);
      EXPECT_NEAR(9 * B * G / (3 * B + G), at(uid, P::ELASTIC_MODULUS, 0, T), 0.005 * 160) << T;
      EXPECT_NEAR((3 * B - 2 * G) / (2 * (3 * B + G)), at(uid, P::POISSONS_RATIO, 0, T), 0.003) << T;
    }
  }
  EXPECT_EQ("bal. Fe, 46.5 Ni (wt %)", str(alloys().at(A46, P::POISSONS_RATIO, 0).getComposition()));
  EXPECT_EQ("bal. Fe, 49.7 Ni (wt %)", str(alloys().at(A52, P::BULK_MODULUS, 0).getComposition()));
  EXPECT_EQ(3, alloys().at(A52, P::BULK_MODULUS, 0).getNumOfEqu());
}

}  // namespace
