// The Celanex MT grades of zDefinePBTsP15, the unfilled 2405 MT and the
// glass fibre PBT/PET 2406 MT GF20 (so far without its creep data):
// records and counts, identity, versions, the tensile values and their
// notes, the phase-level resistivity pair, the expansion in the flow and
// the density from it, the melt viscosity by temperature, and the tensile
// curves against the stress-strain curves.
#include <gtest/gtest.h>

#include <string>

#include "catalog/TempConversion.h"
#include "catalog/UserLabels.h"
#include "data/PBTsP13_Support.h"
#include "model/GenericPolymerTypes.h"
#include "notes/ConstantsForEstimatedFrom.h"
#include "notes/ConstantsForPlasticsData.h"
#include "notes/PhaseOrientationNames.h"
#include "notes/ReferencesCelanese.h"

namespace {

using namespace PBTsTest;

constexpr long MT2405 = 13009, GF20 = 13010;
constexpr int EL = P::PERCENT_ELONGATION, YS = P::YIELD_STRENGTH;

const PBTs& run() { return classRun(15, 2); }

// clang-format off
const Record RECORDS[] = {
    {MT2405, "Celanex 2405 MT",      333.15, 498.15, 0,  7, 9},
    {GF20,   "Celanex 2406 MT GF20", 0,      528.15, 20, 8, 4},
};
// clang-format on

}  // namespace

TEST(PBTsP15_Celanex2405MT, AppendsItsRecordsInOrder) {
  expectRecords(run(), RECORDS);
  const Material& m = run().byId(MT2405);
  EXPECT_EQ(PBT_TYPE, (int)m.getGenericPolymerType());
  EXPECT_EQ("unfilled, " + str(m.getOtherNames()), str(m.getComposition()));
  EXPECT_EQ(str(UserLabels::getULFlammability("HB", "0.8")) +
                ", Vicat softening temperature (B50) = $$190C$$, breakdown strength (AC) = DS(23 kV/mm)DS",
            str(m.getMaterialNote()));
  const Material& g = run().byId(GF20);
  EXPECT_EQ(44, (int)g.getGenericPolymerType());
  EXPECT_EQ(str(GenericPolymerTypes::zadarGenericPolymerNames().at(m.getGenericPolymerType())),
            str(GenericPolymerTypes::zadarGenericPolymerNames().at(g.getGenericPolymerType())));
  EXPECT_EQ(str(UserLabels::getULFlammability("HB", "0.8")), str(g.getMaterialNote()));
  EXPECT_EQ("20% glass fiber reinforced PBT/PET", str(g.getOtherNames()));
  EXPECT_EQ("20% glass fiber reinforced, PBT/PET blend", str(g.getComposition()));
}

// The surface resistivity alone carries "992"; every set cites the data
// sheet.
TEST(PBTsP15_Celanex2405MT, VersionsAndReferences) {
  const std::string def = str(PhaseOrientationNames::DEFAULT_VERSION_HISTORY),
                    sheet = str(ReferencesCelanese::CELANESE_DATASHEET);
  for (long uid : {MT2405, GF20}) {
    DataTest::forEachDataSet(run().byId(uid), [&](int p, int q, int o, const BlockOfData& d) {
      SCOPED_TRACE(testing::Message() << uid << "|" << p << "|" << q << "|" << o);
      EXPECT_EQ(p == P::SURFACE_ELECTRICAL_RESISTIVITY ? "992" : def, str(d.getAddEditHistoryVersionStr()));
      EXPECT_EQ(sheet, str(d.getReference()));
    });
  }
}

// The tensile values at 23 C, the elongation at break a minimum and
// nominal value; the volume resistivity a phase-level pair of 1e13 ohm-m
// noted by its standard, the surface resistivity 1e15 ohm.
TEST(PBTsP15_Celanex2405MT, TensileAndElectricalValues) {
  EXPECT_EQ(2.6, run().value(MT2405, P::ELASTIC_MODULUS, 0, 0, 293));
  EXPECT_EQ(60, run().value(MT2405, YS, 0, 0, 293));
  EXPECT_EQ(30, run().value(MT2405, EL, 0, 0, 293));
  EXPECT_EQ(4, run().value(MT2405, EL, 0, 1, 293));
  EXPECT_EQ(2.5, run().value(MT2405, P::FLEXURAL_MODULUS, 0, -1, 293));
  EXPECT_EQ(80, run().value(MT2405, P::FLEXURAL_STRENGTH, 0, -1, 293));
  const std::string speed50 = str(UserLabels::getCrossHeadSpeedNote(50));
  EXPECT_EQ(str(ConstantsForPlasticsData::AT_BREAK) + ", " + str(ConstantsForEstimatedFrom::MINIMUM_VALUE) +
                ", nominal value, " + speed50 + ", ISO(527)ISO",
            str(run().at(MT2405, EL, 0, 0).note));
  EXPECT_EQ(speed50 + ", ISO(527)ISO", str(run().at(MT2405, YS, 0, 0).note));
  PolymerGradesTest::expectResistivityPairOf(run(), MT2405, 1e13, -1);
  EXPECT_EQ("IEC(62631-3-1)IEC", str(run().at(MT2405, P::ELECTRICAL_RESISTIVITY, 0).note));
  EXPECT_EQ(nullptr, run().find(MT2405, P::ELECTRICAL_RESISTIVITY, 0, 0));
  EXPECT_EQ("IEC(62631-3-2)IEC", str(run().at(MT2405, P::SURFACE_ELECTRICAL_RESISTIVITY, 0).note));
  EXPECT_EQ(1e15, run().value(MT2405, P::SURFACE_ELECTRICAL_RESISTIVITY, 0, -1, 293));
}

// The expansion in the flow alone, 1.1e-4 1/K, and the density from it,
// 1.31 g/cm3 at 293 K, as the other unfilled MT grades'.
TEST(PBTsP15_Celanex2405MT, ExpansionAndDensity) {
  expectConstantDirection(run(), MT2405, 0, 293, 328.16, 1.1e-4, true);
  EXPECT_EQ(nullptr, run().find(MT2405, P::MTE, 0, 1));
  expectDensityFromExpansion(run(), MT2405, 1.31, 0);
}

TEST(PBTsP15_Celanex2405MT, MeltViscosityByTemperature) {
  expectMeltViscosities(run(), MT2405, {{0, 250, 30000}, {1, 260, 28000}, {2, 270, 24000}});
}

// The 260 C melt is orientation 0 here, 1 in 2405 MT; two segments each.
TEST(PBTsP15_Celanex2406MTGF20, MeltViscosityByTemperature) {
  expectMeltViscosities(run(), GF20, {{0, 260, 61000, 114}, {1, 270, 38000, 110}, {2, 280, 26000, 110}});
  for (int o = 0; o < 3; ++o) {
    const BlockOfData& d = run().at(GF20, P::APPARENT_VISCOSITY, 1, o);
    EXPECT_EQ(2, d.getNumOfEqu()) << o;
    const double knee = d.getTemperature(1);
    EXPECT_NEAR(run().value(GF20, P::APPARENT_VISCOSITY, 1, o, knee * (1 - 1e-9)),
                run().value(GF20, P::APPARENT_VISCOSITY, 1, o, knee * (1 + 1e-9)),
                1e-3 * run().value(GF20, P::APPARENT_VISCOSITY, 1, o, knee))
        << o;
  }
}

// The single values at 23 C, and the tensile strength and elongation at
// break against temperature, at 5 mm/min under the labels single values
// use, ending where the stress-strain curves at 23, 40 and 60 C break.
TEST(PBTsP15_Celanex2406MTGF20, TensileCurvesMeetTheStressStrainCurves) {
  EXPECT_EQ(7.6, run().value(GF20, P::ELASTIC_MODULUS, 0, 0, 293));
  EXPECT_EQ(7.5, run().value(GF20, P::FLEXURAL_MODULUS, 0, -1, 293));
  EXPECT_EQ(190, run().value(GF20, P::FLEXURAL_STRENGTH, 0, -1, 293));
  EXPECT_EQ(1.47, run().value(GF20, P::DENSITY, 0, -1, 293));
  EXPECT_EQ("ISO(1183)ISO", str(run().at(GF20, P::DENSITY, 0).note));
  const int UTS = P::ULTIMATE_TENSILE_STRENGTH, SS = P::ENG_STRESS_ENG_STRAIN;
  const std::string speed5 = str(UserLabels::getCrossHeadSpeedNote(5));
  EXPECT_EQ(speed5 + ", ISO(527)ISO", str(run().at(GF20, UTS, 0, 0).note));
  EXPECT_EQ(speed5 + ", ISO(527)ISO, " + str(ConstantsForPlasticsData::AT_BREAK), str(run().at(GF20, EL, 0, 0).note));
  EXPECT_EQ(str(UserLabels::getCrossHeadSpeedLabel(5)), run().orientationLabel(GF20, UTS, 0, 0));
  EXPECT_EQ("ISO 527, " + str(UserLabels::getCrossHeadSpeedLabel(5)), run().phaseLabel(GF20, EL, 0));
  for (int p : {UTS, EL}) {
    const BlockOfData& d = run().at(GF20, p, 0, 0);
    EXPECT_EQ(293.0, d.getTemperature(0));
    EXPECT_EQ(333.16, d.getTemperature(1));
    EXPECT_EQ(0.0, d.getRefTemperatureK());
  }
  const double celsius[] = {23, 40, 60};
  for (int o = 0; o < 3; ++o) {
    SCOPED_TRACE(celsius[o]);
    const BlockOfData& d = run().at(GF20, SS, 0, o);
    const double T = TempConversion::convertCtoK(celsius[o]), end = d.getTemperature(d.getNumOfEqu());
    EXPECT_EQ(T, d.getRefTemperatureK());
    EXPECT_EQ(ConstantsForPlasticsData::APPROXIMATE_STRAIN_RATE_ISO_527_5_MM_MIN,
              d.getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz());
    EXPECT_EQ(
        "tested at $$" + std::to_string((int)celsius[o]) + "C$$, " + str(ConstantsForPlasticsData::TESTED_TO_BREAK),
        run().orientationLabel(GF20, SS, 0, o));
    EXPECT_NEAR(0.0, run().value(GF20, SS, 0, o, 0), 1e-12);
    EXPECT_NEAR(run().value(GF20, UTS, 0, 0, T), run().value(GF20, SS, 0, o, end),
                0.005 * run().value(GF20, UTS, 0, 0, T));
    EXPECT_NEAR(100 * end, run().value(GF20, EL, 0, 0, T), 0.01 * 100 * end);
    if (o > 0) {
      EXPECT_GT(end, run().at(GF20, SS, 0, o - 1).getTemperature(run().at(GF20, SS, 0, o - 1).getNumOfEqu()));
    }
  }
  EXPECT_EQ(2, run().at(GF20, SS, 0, 0).getNumOfEqu());
}
