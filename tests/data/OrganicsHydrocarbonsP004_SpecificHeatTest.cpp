// Isobutane (zDefineOrganicsHydrocarbonsP004): the specific heat, the heat
// capacity per gram (58.123 g/mol) state for state and isobar for isobar,
// on the heat capacity's breakpoints; the source's 0.01 MPa and 3.6 MPa
// isobars at their phase change.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "data/OrganicsHydrocarbonsP004_Support.h"
#include "notes/ConstantsForEstimatedFrom.h"
#include "notes/PhaseOrientationNames.h"
#include "notes/ReferencesThermo.h"

namespace {

using namespace OrganicsHydrocarbonsTest;
using namespace OrganicsHydrocarbonsTest::P004;

const int CP = P::SPECIFIC_HEAT;
const int HC = P::HEAT_CAPACITY;
constexpr double MW = 58.123;

// The heat capacity over the specific heat is the molar mass, within 2
// parts in 100,000 where one is derived from the other (the rounding of the
// texts), within 0.1 % between the source's own 3.6 MPa pair.
void expectPerGram(const BlockOfData& cp, const BlockOfData& hc, double within) {
  ASSERT_EQ(hc.getNumOfEqu(), cp.getNumOfEqu());
  EXPECT_EQ((int)hc.getEquationType(), (int)cp.getEquationType());
  for (int k = 0; k <= cp.getNumOfEqu(); ++k) EXPECT_DOUBLE_EQ(hc.getTemperature(k), cp.getTemperature(k)) << k;
  const double lo = cp.getTemperature(0), hi = cp.getTemperature(cp.getNumOfEqu());
  for (int i = 0; i <= 50; ++i) {
    const double T = lo + (hi - lo) * i / 50;
    EXPECT_NEAR(MW, valueAt(hc, HC, T) / valueAt(cp, CP, T), within * MW) << T;
  }
}

// The states under the heat capacity's labels, notes and references, the
// saturation line's sets with their own version code.
TEST(OrganicsHydrocarbonsP004_SpecificHeat, StatesAreTheHeatCapacityPerGram) {
  for (int slot : {SATURATED_LIQUID, GAS, SATURATED_VAPOR}) {
    SCOPED_TRACE(slot);
    const BlockOfData& d = set(CP, slot);
    EXPECT_EQ(run().phaseLabel(ISOBUTANE, HC, slot), run().phaseLabel(ISOBUTANE, CP, slot));
    EXPECT_EQ(str(set(HC, slot).getNote()), str(d.getNote()));
    EXPECT_EQ(str(set(HC, slot).getReference()), str(d.getReference()));
    EXPECT_EQ(slot == GAS ? "948 990" : "982 992", str(d.getAddEditHistoryVersionStr()));
    expectPerGram(d, set(HC, slot), 2e-5);
  }
  EXPECT_NEAR(23.07 / MW, valueAt(set(CP, GAS), CP, 298.15), 0.0002);
}

const IsobarRun RUN = {CP,
                       {2, 2, 2, 2, 2, 2, 2, 2, 3, 3, 3, 4, 4, 4, 4, 4, 7, 8, 11, 13, 12, 12, 11, 10,
                        9, 9, 8, 7, 7, 6, 6, 7, 5, 6, 5, 5, 4, 4, 5, 5, 3, 3, 3, 3, 2, 2, 2},
                       {1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 2, 2, 2, 2, 2, 3, 3, 5, 6, 7, 7},
                       "992",
                       21,
                       28,
                       true};

// Each isobar is the heat-capacity isobar of its pressure per gram.
TEST(OrganicsHydrocarbonsP004_SpecificHeat, IsobarsAreTheHeatCapacityPerGram) {
  expectIsobarRun(RUN, {0, 21});
  for (int o = 0; o <= 46; ++o) {
    SCOPED_TRACE(o);
    EXPECT_EQ(str(isobar(HC, o).getNote()), str(isobar(CP, o).getNote()));
    expectPerGram(isobar(CP, o), isobar(HC, o), o == 21 ? 1e-3 : 2e-5);
  }
}

// The source's isobars: at 0.01 MPa the liquid and the vapour at 214.7 K,
// at 3.6 MPa the 0.07 K segment's top at 407.07 K, the vapour above it and
// the liquid at 115.1 K (e raised to -0.8981).
TEST(OrganicsHydrocarbonsP004_SpecificHeat, QuotedIsobarsAtTheirPhaseChange) {
  EXPECT_NEAR(0.4864, value(CP, 0, 214.7), 0.0001);
  EXPECT_NEAR(0.3128, value(CP, 0, 214.7 + 1e-7), 0.0001);
  EXPECT_NEAR(72.62, value(CP, 21, 407.07), 0.01);
  EXPECT_NEAR(10.16, value(CP, 21, 407.07 + 1e-7), 0.01);
  EXPECT_NEAR(0.4073, value(CP, 21, 115.1), 0.0001);
  EXPECT_NEAR(std::exp(-0.8981), value(CP, 21, 115.1), 0.0001);
}

}  // namespace
