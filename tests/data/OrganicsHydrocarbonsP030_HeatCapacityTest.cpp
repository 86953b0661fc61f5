// zDefineOrganicsHydrocarbonsP030: the heat capacity and specific heat of
// the 2000 hydrocarbon tables, of the bicycloheptanes' ideal gas at 1 bar
// and of the bicyclononanes' crystal and liquid; each specific heat the
// heat capacity over 124.2254 g/mol (9 x 12.011 + 16 x 1.0079, not the
// record's 124.23).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/OrganicsHydrocarbonsP030_Support.h"
#include "notes/ConstantsForDiscontinuities.h"
#include "notes/ConstantsForEstimatedFrom.h"
#include "notes/PhaseOrientationNames.h"
#include "notes/ReferencesThermo.h"

namespace {

using namespace OrganicsHydrocarbonsTest;
using Alkylbenzenes::expectSpecificHeatOf;

const Fluids& run() { return classRun(30, 40, 16); }

constexpr double C9H16 = 124.2254;
constexpr long CIS = 18437;
constexpr long TRANS = 18438;
const long BICYCLOHEPTANES[] = {18431, 18432, 18433, 18434, 18435};

// The five ideal gases: at phase 4, noted at 1 bar, 50 K to 1500 K in two
// segments that meet at 500 K, version 992; each rising to 1500 K.
TEST(OrganicsHydrocarbonsP030_HeatCapacity, TheIdealGases) {
  for (long uid : BICYCLOHEPTANES) {
    SCOPED_TRACE(uid);
    const BlockOfData& hc = run().at(uid, P::HEAT_CAPACITY, 4);
    const BlockOfData& cp = run().at(uid, P::SPECIFIC_HEAT, 4);
    EXPECT_EQ(str(PhaseOrientationNames::IDEAL_GAS), run().phaseLabel(uid, P::HEAT_CAPACITY, 4));
    EXPECT_EQ(str(PhaseOrientationNames::IDEAL_GAS), run().phaseLabel(uid, P::SPECIFIC_HEAT, 4));
    EXPECT_EQ(str(ConstantsForEstimatedFrom::IDEAL_GAS_AT_1_BAR_NOTE), str(hc.getNote()));
    EXPECT_EQ(str(ReferencesThermo::TRC_TABLES_SUPPLEMENT_120_2000), str(hc.getReference()));
    EXPECT_EQ("992", str(hc.getAddEditHistoryVersionStr()));
    EXPECT_DOUBLE_EQ(0, hc.getRefTemperatureK());
    expectBreakpoints(hc, {50, 500, 1500});
    expectSpecificHeatOf(hc, cp, C9H16, 3e-9);
    const double below = valueAt(hc, P::HEAT_CAPACITY, 500 - 1e-9), above = valueAt(hc, P::HEAT_CAPACITY, 500 + 1e-9);
    EXPECT_NEAR(below, above, 1e-7 * below);
    for (int k = 1; k <= 145; ++k)
      EXPECT_GT(valueAt(hc, P::HEAT_CAPACITY, 50 + 10 * k), valueAt(hc, P::HEAT_CAPACITY, 40 + 10 * k)) << 50 + 10 * k;
  }
  // The 1,4-isomer: 38.1077 cal/(mol-K) and 0.306763 cal/(g-K) at 298.15 K.
  EXPECT_NEAR(38.1077, valueAt(run().at(18431, P::HEAT_CAPACITY, 4), P::HEAT_CAPACITY, 298.15), 1e-4);
  EXPECT_NEAR(0.306763, valueAt(run().at(18431, P::SPECIFIC_HEAT, 4), P::SPECIFIC_HEAT, 298.15), 1e-6);
}

// cis-Bicyclo[4.3.0]nonane: the crystal's low and high T phases overlap
// from 110 K to 182.3 K; the high T phase steps at its phase change of
// 184.9 K (36.524 to 36.689 cal/(mol-K)) and ends at the melting point,
// where the liquid begins higher (41.005 to 44.065).
TEST(OrganicsHydrocarbonsP030_HeatCapacity, TheCisCrystalsTwoPhasesAndItsLiquid) {
  struct Set {
    int phase, orientation;
    const char* label;
    FXString note;
    std::vector<double> x;
  };
  const Set SETS[] = {
      {0, 0, "low T phase", "", {10, 25, 80, 182.3}},
      {0, 1, "high T phase", ConstantsForDiscontinuities::PHASE_CHANGE + " at $$184.9K$$", {110, 184.9, 236.5}},
      {1, -1, "", "", {236.5, 370}},
  };
  for (const Set& s : SETS) {
    SCOPED_TRACE(s.phase * 10 + s.orientation);
    const BlockOfData& hc = run().at(CIS, P::HEAT_CAPACITY, s.phase, s.orientation);
    const BlockOfData& cp = run().at(CIS, P::SPECIFIC_HEAT, s.phase, s.orientation);
    EXPECT_EQ(str(s.note), str(hc.getNote()));
    EXPECT_EQ(str(ReferencesThermo::TRC_TABLES_SUPPLEMENT_120_2000), str(hc.getReference()));
    EXPECT_EQ("992", str(hc.getAddEditHistoryVersionStr()));
    expectBreakpoints(hc, s.x);
    expectSpecificHeatOf(hc, cp, C9H16, 3e-9);
    if (s.orientation >= 0) {
      EXPECT_EQ(s.label, run().orientationLabel(CIS, P::HEAT_CAPACITY, 0, s.orientation));
      EXPECT_EQ(s.label, run().orientationLabel(CIS, P::SPECIFIC_HEAT, 0, s.orientation));
    }
  }
  EXPECT_EQ(str(PhaseOrientationNames::SOLID_PHASE), run().phaseLabel(CIS, P::HEAT_CAPACITY, 0));
  EXPECT_EQ(str(PhaseOrientationNames::LIQUID_PHASE), run().phaseLabel(CIS, P::HEAT_CAPACITY, 1));
  const BlockOfData& high = run().at(CIS, P::HEAT_CAPACITY, 0, 1);
  EXPECT_NEAR(36.524, valueAt(high, P::HEAT_CAPACITY, 184.9 - 1e-9), 1e-3);
  EXPECT_NEAR(36.689, valueAt(high, P::HEAT_CAPACITY, 184.9 + 1e-9), 1e-3);
  EXPECT_NEAR(41.005, valueAt(high, P::HEAT_CAPACITY, 236.5), 1e-3);
  EXPECT_NEAR(44.065, valueAt(run().at(CIS, P::HEAT_CAPACITY, 1), P::HEAT_CAPACITY, 236.5), 1e-3);
  EXPECT_EQ(nullptr, run().find(CIS, P::HEAT_CAPACITY, 0));
  EXPECT_EQ(nullptr, run().find(CIS, P::HEAT_CAPACITY, 0, 2));
}

// trans-Bicyclo[4.3.0]nonane: one crystal set to the melting point of
// 213.9 K, continuous at 40 K and 80 K and rising all the way, under the
// liquid's value there; the liquid rises to 400 K.
TEST(OrganicsHydrocarbonsP030_HeatCapacity, TheTransCrystalAndLiquid) {
  const BlockOfData& solid = run().at(TRANS, P::HEAT_CAPACITY, 0);
  const BlockOfData& liquid = run().at(TRANS, P::HEAT_CAPACITY, 1);
  expectBreakpoints(solid, {10, 40, 80, 213.9});
  expectBreakpoints(liquid, {213.9, 400});
  expectSpecificHeatOf(solid, run().at(TRANS, P::SPECIFIC_HEAT, 0), C9H16, 3e-9);
  expectSpecificHeatOf(liquid, run().at(TRANS, P::SPECIFIC_HEAT, 1), C9H16, 3e-9);
  EXPECT_EQ("", str(solid.getNote()));
  EXPECT_EQ(nullptr, run().orientation(TRANS, P::HEAT_CAPACITY, 0, 0));
  for (double T : {40.0, 80.0})
    EXPECT_NEAR(valueAt(solid, P::HEAT_CAPACITY, T - 1e-9), valueAt(solid, P::HEAT_CAPACITY, T + 1e-9), 1e-7) << T;
  for (int k = 1; k <= 100; ++k) {
    const double T = 10 + 203.9 * k / 100, before = 10 + 203.9 * (k - 1) / 100;
    EXPECT_GT(valueAt(solid, P::HEAT_CAPACITY, T), valueAt(solid, P::HEAT_CAPACITY, before)) << T;
    const double L = 213.9 + 186.1 * k / 100, lBefore = 213.9 + 186.1 * (k - 1) / 100;
    EXPECT_GT(valueAt(liquid, P::HEAT_CAPACITY, L), valueAt(liquid, P::HEAT_CAPACITY, lBefore)) << L;
  }
  EXPECT_GT(valueAt(solid, P::HEAT_CAPACITY, 10), 0);
  EXPECT_LT(valueAt(solid, P::HEAT_CAPACITY, 213.9), valueAt(liquid, P::HEAT_CAPACITY, 213.9));
}

}  // namespace
