// The RO4450F bondply of zDefineCircuitBoardsSubstratesP58: its record
// behind its separator with its note, sources and versions, its
// conductivity through the thickness, its resistivity pair and its
// expansion by direction without a density.
#include <gtest/gtest.h>

#include <string>

#include "catalog/UserLabels.h"
#include "data/CircuitBoardsSubstratesP54_Support.h"

namespace {

using namespace cb54;

constexpr long RO4450F = 10557;

const Run& run() { return classRun(58, 2); }

// The separator comes first, so the bondply's counts are read from RECORDS[1] below.
const Record RECORDS[] = {
    {-1, "-----", 0, 0, 0, 0, 0},
    {RO4450F, "RO4450F Bondply", 0, 0, 0, 9, 4},
};

TEST(CircuitBoardsSubstratesP54_RO4450F, AppendsTheBondplyBehindASeparator) {
  expectRecords(run(), RECORDS);
  EXPECT_EQ("thermoset", str(run().byId(RO4450F).getComposition()));
  // Only the two ends of the note are pinned, the rating with the breakdown strength in front and
  // the permittivity with the loss at the back; the text between them may change.
  const std::string note = str(run().byId(RO4450F).getMaterialNote()),
                    tail = str(UserLabels::DC_single_value("10 GHz", "3.52")) + ", " +
                           str(UserLabels::DF_single_value("10 GHz", "0.004"));
  EXPECT_EQ(0u, note.find(str(UserLabels::getULFlammability("V-0")) + ", breakdown strength = ")) << note;
  EXPECT_EQ(note.size() - tail.size(), note.rfind(tail)) << note;
  EXPECT_EQ(nullptr, DataTest::phase(run().byId(RO4450F), P::DIELECTRIC_CONSTANT_RELATIVE_PERMITTIVITY, 0));
}

TEST(CircuitBoardsSubstratesP54_RO4450F, ValuesAndExpansion) {
  // The 13 sets are nine expansion curves, three properties in three directions, and four single
  // values: surface resistivity, thermal conductivity and the resistivity pair.
  EXPECT_EQ(RECORDS[1].curves + RECORDS[1].singles, expectRogersSets(run(), RO4450F, 1e13));
  EXPECT_EQ("C-96/35/90", run().phaseLabel(RO4450F, P::SURFACE_ELECTRICAL_RESISTIVITY, 0));
  expectSingleValue(run(), RO4450F, P::THERMAL_CONDUCTIVITY, 0, 0.0065);
  EXPECT_EQ("Z-direction", run().orientationLabel(RO4450F, P::THERMAL_CONDUCTIVITY, 0, 0));
  // Without an orientation the lookup asks for a set at phase level. There must be none, as the
  // conductivity belongs to the Z direction alone.
  EXPECT_EQ(nullptr, run().find(RO4450F, P::THERMAL_CONDUCTIVITY, 0));
  PolymerGradesTest::expectResistivityPairOf(run(), RO4450F, 8.93e12, 0);
  EXPECT_EQ("C-96/35/90", run().orientationLabel(RO4450F, P::ELECTRICAL_RESISTIVITY, 0, 0));
  // The bondply has no density, which has to be stated here; calls for materials with a density
  // along their expansion leave the argument out.
  expectExpansion(run(), RO4450F, 223, 561, "IPC650(2.4.41)IPC650", {1.9e-5, 1.7e-5, 5.0e-5},
                  Density::NONE);
}

}  // namespace
