// Celanex 2500 of zDefinePBTsP16 after its separator (so far its sets 1 to
// 6): records and counts, identity, versions, and the surface resistivity,
// tensile and flexural values with their notes.
#include <gtest/gtest.h>

#include <string>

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
    {C2500, "Celanex 2500", 0, 498.15, 0, 0, 6},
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
