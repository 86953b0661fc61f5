// The unfilled Fortron grades 0203, 0205 and 0214
// (zDefinePolyphenyleneSulfideP01): records and counts, sources and
// versions, values to ISO, resistivity pairs, melt values, expansion by
// flow direction and 0214's tensile creep at 23 C.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "data/PolyphenyleneSulfideTestSupport.h"
#include "notes/ConstantsForPlasticsData.h"

namespace {

using namespace PolyphenyleneSulfideTest;

constexpr long F0203 = 13272, F0205 = 13273, F0214 = 13274;
constexpr int CM = P::CREEP_MODULUS_PLASTICS, IC = P::ISOCHRONOUS_CREEP, CS = P::CREEP_STRENGTH;

const Run& run() { return classRun(1, 4); }

// clang-format off
const Record RECORDS[] = {
    {-1,    "-----",        0,      0,      0, 0,  0},
    {F0203, "Fortron 0203", 363.15, 553.15, 0, 11, 7},
    {F0205, "Fortron 0205", 363.15, 553.15, 0, 11, 7},
    {F0214, "Fortron 0214", 363.15, 553.15, 0, 27, 7},
};
// clang-format on

std::string text(const FXString& s) { return str(s); }

TEST(PolyphenyleneSulfideP01_Fortron0203To0214, AppendsASeparatorAndThreeUnfilledGrades) {
  expectRecords(run(), RECORDS);
  for (long uid : {F0203, F0205, F0214}) {
    SCOPED_TRACE(uid);
    const Material& m = run().byId(uid);
    EXPECT_EQ(text(run().byId(F0203).getOtherNames()), text(m.getOtherNames()));
    EXPECT_EQ(text(run().byId(F0203).getComposition()), text(m.getComposition()));
    const std::string note = text(m.getMaterialNote());
    EXPECT_EQ(0u, note.find("hardness Rockwell M "));
    EXPECT_NE(std::string::npos, note.find(", breakdown strength (AC) = DS("));
  }
  // Only 0203 and 0214 name a permittivity at 1 MHz, only 0203 its losses.
  EXPECT_NE(std::string::npos, text(run().byId(F0203).getMaterialNote()).find("at 1 MHz: Dk = 4, Df ="));
  EXPECT_EQ(std::string::npos, text(run().byId(F0205).getMaterialNote()).find("MHz"));
  EXPECT_EQ(std::string::npos, text(run().byId(F0214).getMaterialNote()).find("Df"));
}

TEST(PolyphenyleneSulfideP01_Fortron0203To0214, SourcesAndVersions) { expectDataSheetSources(run()); }

// The values to ISO: the higher the melt viscosity (0203 to 0214), the
// stronger and more extensible, the modulus a little lower; one
// resistivity pair of 1e9 ohm-m.
TEST(PolyphenyleneSulfideP01_Fortron0203To0214, ValuesToIsoAndResistivity) {
  EXPECT_EQ(4.2, run().value(F0203, P::ELASTIC_MODULUS, 0, -1, 293.15));
  const long grades[] = {F0203, F0205, F0214};
  for (int g = 1; g < 3; ++g) {
    SCOPED_TRACE(grades[g]);
    EXPECT_GT(run().value(grades[g], P::ULTIMATE_TENSILE_STRENGTH, 0, 0, 293.15),
              run().value(grades[g - 1], P::ULTIMATE_TENSILE_STRENGTH, 0, 0, 293.15));
    EXPECT_GT(run().value(grades[g], P::PERCENT_ELONGATION, 0, 0, 293.15),
              run().value(grades[g - 1], P::PERCENT_ELONGATION, 0, 0, 293.15));
    EXPECT_LT(run().value(grades[g], P::ELASTIC_MODULUS, 0, -1, 293.15),
              run().value(grades[g - 1], P::ELASTIC_MODULUS, 0, -1, 293.15));
  }
  for (long uid : grades) {
    PolymerGradesTest::expectResistivityPairOf(run(), uid, 1e9, 0);
    EXPECT_EQ("IEC 62631-3-1", run().orientationLabel(uid, P::ELECTRICAL_RESISTIVITY, 0, 0)) << uid;
    EXPECT_EQ(text(ConstantsForPlasticsData::AT_BREAK), run().orientationLabel(uid, P::PERCENT_ELONGATION, 0, 0));
  }
}

// The melt: one specific heat for all three grades over the 10 K above
// the melting point, 0214 also a density there; the expansion groups by
// flow direction, every density 1.35 g/cm3 at 293 K.
TEST(PolyphenyleneSulfideP01_Fortron0203To0214, MeltValuesAndExpansion) {
  for (long uid : {F0203, F0205, F0214}) {
    expectMeltConstant(run(), uid, P::SPECIFIC_HEAT, 0.4373805);
    EXPECT_EQ(text(run().at(F0203, P::SPECIFIC_HEAT, 1).getEquation(0)),
              text(run().at(uid, P::SPECIFIC_HEAT, 1).getEquation(0)));
  }
  expectMeltConstant(run(), F0214, P::DENSITY, 1.15);
  for (long uid : {F0203, F0205}) EXPECT_EQ(nullptr, run().find(uid, P::DENSITY, 1)) << uid;
  expectFlowExpansion(run(), F0203, 5.5e-5, 5.3e-5, 1.35);
  expectFlowExpansion(run(), F0205, 5.3e-5, 5.2e-5, 1.35);
  expectFlowExpansion(run(), F0214, 5.2e-5, 5.3e-5, 1.35);
  // The melt is lighter than the solid at its melting point.
  EXPECT_LT(run().value(F0214, P::DENSITY, 1, -1, 553.15), run().value(F0214, P::DENSITY, 0, -1, 328.16));
}

// 0214's tensile creep at 23 C: creep moduli at 10 to 60 MPa, isochronous
// curves after 1 to 10,000 h, creep strengths to 1 to 2.5 % plastic strain;
// the 10 MPa modulus 4.155 GPa at 1 h, its segments meeting at 56 h, the
// 40 MPa one in one segment; the 1 h curve 60.07 MPa at 1.85 %.
TEST(PolyphenyleneSulfideP01_Fortron0203To0214, TensileCreepOf0214) {
  expectCreepAt23C(run(), F0214, {10, 20, 30, 40, 50, 60},
                   {{"1", 1}, {"10", 10}, {"100", 100}, {"1,000", 1000}, {"10,000", 10000}}, {1, 1.5, 2, 2.5});
  EXPECT_NEAR(4.15513257, run().value(F0214, CM, 0, 0, 1), 1e-8);
  for (int o = 0; o < 6; ++o) {
    SCOPED_TRACE(o);
    const BlockOfData& d = run().at(F0214, CM, 0, o);
    EXPECT_EQ(o == 3 ? 1 : 2, d.getNumOfEqu());
    if (d.getNumOfEqu() == 2) {
      const double lnT = std::log(d.getTemperature(1));
      EXPECT_NEAR(DataTest::polynomialValue(d.getEquation(0), lnT), DataTest::polynomialValue(d.getEquation(1), lnT),
                  1e-7);
    }
  }
  EXPECT_NEAR(4.15413, run().value(F0214, CM, 0, 0, 56), 1e-5);
  EXPECT_NEAR(60.07, run().value(F0214, IC, 0, 0, 0.0185), 0.005);
  const double breaks[] = {1, 1, 10, 1000};
  for (int q = 0; q < 4; ++q) EXPECT_EQ(breaks[q], run().at(F0214, CS, q, 0).getTemperature(0)) << q;
  for (long uid : {F0203, F0205}) {
    for (int p : {CM, IC}) EXPECT_EQ(nullptr, run().find(uid, p, 0, 0)) << uid << " " << p;
  }
}

}  // namespace
