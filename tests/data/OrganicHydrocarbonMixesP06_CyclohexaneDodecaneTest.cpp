// Cyclohexane/n-dodecane with 20 mol % cyclohexane
// (zDefineOrganicHydrocarbonMixesP06): the separator record that opens the
// cyclohexane mixtures, the record's identity and its isobars of the 1991
// measurements (12 of the density and the expansion calculated from it,
// 25 of the viscosity), each at its orientation under its label, note,
// range and version, the expansion of each density line from 293 K, and
// the data sheet's values at the ends of the given sets.
#include <gtest/gtest.h>

#include "data/OrganicHydrocarbonMixesP05_Support.h"

namespace {

using namespace OrganicHydrocarbonMixesTest;
using namespace OrganicHydrocarbonMixesTest::Cyclohexane;

constexpr long MIXTURE = 17149;
const Mixtures& run() { return classRun(6, 40, 2); }
const Material& mixture() { return run().record(1); }
const BlockOfData& isobar(int property, int o) { return run().at(MIXTURE, property, LIQUID_PHASE, o); }

// The viscosity every 5 MPa to 60 MPa, every 10 MPa to 180 MPa, from 323 K
// at 110 MPa; the density's extrapolation from 50 C at 120 MPa.
const Record RECORD = {{MIXTURE,
                        "20 CC(C6H12)CC - 80 CC(C12H26)CC (mol %) (cyclohexane/n-dodecane)",
                        {"110-82-7", "112-40-3"},
                        {"203-806-2", "601-849-5", "203-967-9"},
                        153.10},
                       8,
                       pressures(5, 60, 10, 180),
                       16};

TEST(OrganicHydrocarbonMixesP06_CyclohexaneDodecane, TheSeparatorThenTheRecordAndItsIsobars) {
  EXPECT_EQ(run().start() + 2, run().end());
  expectSeparator(run().record(0));
  ASSERT_EQ(25u, RECORD.viscosity.size());
  EXPECT_DOUBLE_EQ(100, RECORD.viscosity[16]);
  expectRecord(mixture(), RECORD);
  EXPECT_EQ(73, DataTest::countDataSets(mixture()));
  // Orientation 11: 150 MPa of the density, 55 MPa of the viscosity.
  EXPECT_EQ(isobarLabel(150), run().orientationLabel(MIXTURE, P::DENSITY, LIQUID_PHASE, 11));
  EXPECT_EQ(isobarLabel(55), run().orientationLabel(MIXTURE, P::VISCOSITY, LIQUID_PHASE, 11));
  EXPECT_EQ("17149|24|1|0", str(isobar(P::DENSITY, 0).getDatasetUniqueIdentifierStr()));
  EXPECT_EQ("17149|26|1|24", str(isobar(P::VISCOSITY, 24).getDatasetUniqueIdentifierStr()));
}

TEST(OrganicHydrocarbonMixesP06_CyclohexaneDodecane, ExpansionOfEachDensityAndCompression) {
  expectExpansionAndCompression(mixture(), RECORD);
}

// The data sheet's values at the ends of the given sets.
struct Value {
  int property, orientation;
  double T, value, tolerance;
};
const Value VALUES[] = {
    {P::DENSITY, 0, 293, 0.7511996, 1e-7},  {P::DENSITY, 0, 348.16, 0.7097686, 1e-7},
    {P::DENSITY, 11, 293, 0.8177627, 1e-7}, {P::DL_L, 0, 348.16, 0.01909074, 1e-8},
    {P::MTE, 0, 293, 3.332931e-4, 1e-10},   {P::CTE, 0, 293, 3.332931e-4, 1e-10},
};

TEST(OrganicHydrocarbonMixesP06_CyclohexaneDodecane, DataSheetValuesAtTheEnds) {
  for (const Value& v : VALUES)
    EXPECT_NEAR(v.value, valueAt(isobar(v.property, v.orientation), v.property, v.T), v.tolerance)
        << v.property << " at orientation " << v.orientation << ", " << v.T << " K";
}

}  // namespace
