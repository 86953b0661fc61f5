// Celanex 2500 of zDefinePBTsP16 after its separator (so far its sets 1 to
// 24): records and counts, identity, versions, the surface resistivity,
// tensile and flexural values with their notes, the melt constants, the
// volume resistivity pair, expansion, density, dielectric lines, melt
// viscosity and stress-strain curves.
#include <gtest/gtest.h>

#include <string>

#include "catalog/TempConversion.h"
#include "catalog/UserLabels.h"
#include "data/PBTsP13_Support.h"
#include "notes/ConstantsForEstimatedFrom.h"
#include "notes/ConstantsForPlasticsData.h"

namespace {

using namespace PBTsTest;

constexpr long C2500 = 13012;
constexpr int EL = P::PERCENT_ELONGATION, YS = P::YIELD_STRENGTH;

const PBTs& run() { return classRun(16, 2); }

// clang-format off
const Record RECORDS[] = {
    {-1,    "-----",        0, 0,      0, 0, 0},
    {C2500, "Celanex 2500", 0, 498.15, 0, 16, 8},
};
// clang-format on

}  // namespace

TEST(PBTsP16_Celanex2500, AppendsItsRecordsInOrder) {
  expectRecords(run(), RECORDS);
  const Material& m = run().byId(C2500);
  EXPECT_EQ(PBT_TYPE, (int)m.getGenericPolymerType());
  EXPECT_EQ("non-reinforced, " + str(m.getOtherNames()), str(m.getComposition()));
  EXPECT_EQ(str(UserLabels::getULFlammability("HB", "1-1.6")) +
                ", Vicat softening temperature (50 N) = $$190C$$, breakdown strength (AC) = DS(23 kV/mm)DS",
            str(m.getMaterialNote()));
}

// The surface resistivity alone carries "992"; every set cites the data
// sheet.
TEST(PBTsP16_Celanex2500, VersionsAndReferences) { expectSheetVersions(run(), {C2500}); }

// The tensile values at 23 C, the elongation at break a nominal value; the
// flexural strength without a flexural modulus; the surface resistivity
// 1e15 ohm noted as a minimum.
TEST(PBTsP16_Celanex2500, TensileFlexuralAndSurfaceValues) {
  EXPECT_EQ(2.7, run().value(C2500, P::ELASTIC_MODULUS, 0, 0, 293));
  EXPECT_EQ(62, run().value(C2500, YS, 0, 0, 293));
  EXPECT_EQ(15, run().value(C2500, EL, 0, 0, 293));
  EXPECT_EQ(4, run().value(C2500, EL, 0, 1, 293));
  EXPECT_EQ(90, run().value(C2500, P::FLEXURAL_STRENGTH, 0, -1, 293));
  EXPECT_EQ(nullptr, run().find(C2500, P::FLEXURAL_MODULUS, 0, -1));
  const std::string speed50 = str(UserLabels::getCrossHeadSpeedNote(50));
  EXPECT_EQ(str(ConstantsForPlasticsData::AT_BREAK) + ", nominal value, " + speed50 + ", ISO(527)ISO",
            str(run().at(C2500, EL, 0, 0).note));
  EXPECT_EQ(speed50 + ", ISO(527)ISO", str(run().at(C2500, YS, 0, 0).note));
  EXPECT_EQ(str(ConstantsForEstimatedFrom::getElectricalMinMaxNoteStr(2)),
            str(run().at(C2500, P::SURFACE_ELECTRICAL_RESISTIVITY, 0).note));
  EXPECT_EQ(1e15, run().value(C2500, P::SURFACE_ELECTRICAL_RESISTIVITY, 0, -1, 293));
}

// The melt's averages from the melting point; the volume resistivity
// 1e13 ohm-m noted as the largest of the range (the conductivity as the
// smallest), at orientation 0 to IEC 62631-3-1.
TEST(PBTsP16_Celanex2500, MeltConstantsAndResistivityPair) {
  expectMeltConstants(run(), C2500, {1.11, 1.33e-3, 0.458891, 6.240616e-4});
  expectResistivityValuePair(run(), C2500, 1e13, 0);
  for (int p : {(int)P::ELECTRICAL_RESISTIVITY, (int)P::ELECTRICAL_CONDUCTIVITY}) {
    EXPECT_EQ(str(ConstantsForEstimatedFrom::getConductivityFromResistivityNote(
                  p, ConstantsForEstimatedFrom::getElectricalMaxMinNoteStr(p, "IEC(62631-3-1)IEC"))),
              str(run().at(C2500, p, 0, 0).note))
        << p;
    EXPECT_EQ("IEC 62631-3-1", run().orientationLabel(C2500, p, 0, 0)) << p;
  }
}

// The expansion in the flow alone, 1.1e-4 1/K; the density twice, a melt
// constant and the solid line from 1.31 g/cm3 at 293 K; the permittivity
// 3.9 to 3.8 and the dissipation factor 0.002 to 0.02.
TEST(PBTsP16_Celanex2500, ExpansionDensityAndDielectricLines) {
  expectConstantDirection(run(), C2500, 0, 293, 328.16, 1.1e-4, true);
  EXPECT_EQ(nullptr, run().find(C2500, P::MTE, 0, 1));
  expectDensityFromExpansion(run(), C2500, 1.31, 0);
  EXPECT_NE(nullptr, run().find(C2500, P::DENSITY, 1, -1));
  expectDielectricAt23C(run(), C2500, 3.9, 3.8, 0.002, 0.02);
  EXPECT_EQ(7, run().at(C2500, P::DIELECTRIC_CONSTANT_RELATIVE_PERMITTIVITY, 0, 0).getEquationType());
  EXPECT_EQ(3, run().at(C2500, P::DISSIPATION_FACTOR, 0, 0).getEquationType());
}

// The 270 C melt a Newtonian plateau up to 395 1/s, thinning beyond it
// and thinner than the 260 C melt throughout, the curve continuous where
// it starts thinning; two segments each, split at 1000 1/s below.
TEST(PBTsP16_Celanex2500, MeltViscosityByTemperature) {
  expectMeltViscosities(run(), C2500, {{0, 250}, {1, 260}});
  const int AV = P::APPARENT_VISCOSITY;
  EXPECT_EQ("tested at $$270C$$", run().orientationLabel(C2500, AV, 1, 2));
  EXPECT_EQ(TempConversion::convertCtoK(270), run().at(C2500, AV, 1, 2).getRefTemperatureK());
  for (double rate : {100.0, 395.0, 1000.0, 3000.0, 10000.0}) {
    EXPECT_LT(run().value(C2500, AV, 1, 2, rate), run().value(C2500, AV, 1, 1, rate)) << rate;
    if (rate > 395) {
      EXPECT_LT(run().value(C2500, AV, 1, 2, rate), run().value(C2500, AV, 1, 2, rate / 2)) << rate;
    }
  }
  for (int o = 0; o < 3; ++o) {
    const BlockOfData& d = run().at(C2500, AV, 1, o);
    EXPECT_EQ(2, d.getNumOfEqu()) << o;
    const double knee = d.getTemperature(1);
    EXPECT_EQ(o == 2 ? 395.0 : 1000.0, knee) << o;
    EXPECT_NEAR(run().value(C2500, AV, 1, o, knee * (1 - 1e-9)), run().value(C2500, AV, 1, o, knee * (1 + 1e-9)),
                1e-4 * run().value(C2500, AV, 1, o, knee))
        << o;
  }
  EXPECT_NEAR(run().value(C2500, AV, 1, 2, 100), run().value(C2500, AV, 1, 2, 395 * (1 - 1e-9)), 1e-9);
}

// Stopped before fracture at 50 mm/min (0.01 1/s) at 23, 60 and 120 C; at
// 23 C from the tensile modulus and ending within a tenth of the yield
// strength, each hotter curve the softer and the weaker.
TEST(PBTsP16_Celanex2500, StressStrainCurves) {
  const int SS = P::ENG_STRESS_ENG_STRAIN;
  const double celsius[] = {23, 60, 120};
  expectStressStrainAtSpeed(run(), C2500, 50, ConstantsForPlasticsData::APPROXIMATE_STRAIN_RATE_ISO_527_50_MM_MIN,
                            celsius);
  const std::string stopped = str(ConstantsForPlasticsData::NOT_TESTED_TO_BREAK);
  const double ends[] = {0.111, 0.18, 0.22};
  for (int o = 0; o < 3; ++o) {
    SCOPED_TRACE(celsius[o]);
    const BlockOfData& d = run().at(C2500, SS, 0, o);
    EXPECT_EQ("tested at $$" + std::to_string((int)celsius[o]) + "C$$, " + stopped,
              run().orientationLabel(C2500, SS, 0, o));
    EXPECT_EQ(str(UserLabels::getCrossHeadSpeedNote(50)) + ", ISO(527)ISO, " + stopped + ", " +
                  str(ConstantsForPlasticsData::APPROXIMATE_STRAIN_RATE),
              str(d.note));
    EXPECT_EQ(ends[o], d.getTemperature(d.getNumOfEqu()));
    for (int k = 1; k < d.getNumOfEqu(); ++k) {
      const double x = d.getTemperature(k);
      EXPECT_NEAR(run().value(C2500, SS, 0, o, x * (1 - 1e-9)), run().value(C2500, SS, 0, o, x * (1 + 1e-9)), 0.05)
          << x;
    }
    if (o > 0) {
      for (double e : {0.005, 0.03, 0.1}) {
        EXPECT_LT(run().value(C2500, SS, 0, o, e), run().value(C2500, SS, 0, o - 1, e)) << e;
      }
    }
  }
  EXPECT_EQ(3, run().at(C2500, SS, 0, 0).getNumOfEqu());
  EXPECT_NEAR(run().value(C2500, P::ELASTIC_MODULUS, 0, 0, 293), run().value(C2500, SS, 0, 0, 1e-5) / 1e-5 / 1000,
              0.15 * 2.7);
  EXPECT_NEAR(run().value(C2500, YS, 0, 0, 293), run().value(C2500, SS, 0, 0, 0.111), 0.1 * 62);
}
