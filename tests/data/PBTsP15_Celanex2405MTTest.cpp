// The Celanex MT grades of zDefinePBTsP15 (so far the unfilled 2405 MT):
// records and counts, identity, versions, the tensile values and their
// notes, the phase-level resistivity pair, the expansion in the flow and
// the density from it, and the melt viscosity by temperature.
#include <gtest/gtest.h>

#include <string>

#include "catalog/UserLabels.h"
#include "data/PBTsP13_Support.h"
#include "notes/ConstantsForEstimatedFrom.h"
#include "notes/ConstantsForPlasticsData.h"
#include "notes/PhaseOrientationNames.h"
#include "notes/ReferencesCelanese.h"

namespace {

using namespace PBTsTest;

constexpr long MT2405 = 13009;
constexpr int EL = P::PERCENT_ELONGATION, YS = P::YIELD_STRENGTH;

const PBTs& run() { return classRun(15, 1); }

// clang-format off
const Record RECORDS[] = {
    {MT2405, "Celanex 2405 MT", 333.15, 498.15, 0, 7, 9},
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
}

// The surface resistivity alone carries "992"; every set cites the data
// sheet.
TEST(PBTsP15_Celanex2405MT, VersionsAndReferences) {
  const std::string def = str(PhaseOrientationNames::DEFAULT_VERSION_HISTORY),
                    sheet = str(ReferencesCelanese::CELANESE_DATASHEET);
  DataTest::forEachDataSet(run().byId(MT2405), [&](int p, int q, int o, const BlockOfData& d) {
    SCOPED_TRACE(testing::Message() << p << "|" << q << "|" << o);
    EXPECT_EQ(p == P::SURFACE_ELECTRICAL_RESISTIVITY ? "992" : def, str(d.getAddEditHistoryVersionStr()));
    EXPECT_EQ(sheet, str(d.getReference()));
  });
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
