// zDefineThermoelectricsP39 against well-established values of lead
// telluride: 8.24 g/cm^3 (the X-ray density), 50.5 J/mol-K at room
// temperature rising to about 52.7 at 700 K, a mean expansion near
// 1.9e-5 /K below room temperature, about 2 W/m-K for polycrystals and
// 2.3 for a crystal at room temperature falling to about 1.3 at 700 K,
// 0.017 cm^2/s, E 58, G 23 and B 41 GPa with about 8% less at 700 K.
// Supplied curves positive, each with the trend of its sample, Seebeck
// coefficients of one carrier type growing in size to 540 K, figures of
// merit below 1.5.
#include <gtest/gtest.h>

#include <string>

#include "data/ThermoelectricsTestSupport.h"
#include "notes/ReferencesThermoelectrics.h"

namespace {

using HandbookCheck::Case;
using namespace HandbookCheck::Shorthand;

constexpr int CPM = DefinePropNames::HEAT_CAPACITY;
constexpr int COND = DefinePropNames::ELECTRICAL_CONDUCTIVITY;
constexpr int FLEX = DefinePropNames::FLEXURAL_STRENGTH;

const HandbookCheck::Family& p39() { return ThermoelectricsTest::handbookFamily(39); }

const char* const PBTE = "PbTe";

const Case CASES[] = {
    {15564, PBTE, RHO, 0, -1, 293, 8.24, 0.01},  {15564, PBTE, MTE, 0, -1, 250, 1.9e-5, 0.05},
    {15564, PBTE, CP, 0, -1, 300, 0.0361, 0.03}, {15564, PBTE, CP, 0, -1, 700, 0.0376, 0.03},
    {15564, PBTE, CPM, 0, -1, 300, 12.08, 0.03}, {15564, PBTE, CP, 1, -1, 300, 0.0361, 0.03},
    {15564, PBTE, K, 8, -1, 300, 0.022, 0.15},   {15564, PBTE, K, 8, -1, 700, 0.013, 0.2},
    {15564, PBTE, K, 4, 0, 300, 0.023, 0.15},    {15564, PBTE, K, 1, 2, 300, 0.020, 0.15},
    {15564, PBTE, DIF, 4, -1, 300, 0.017, 0.15}, {15564, PBTE, E, 0, -1, 300, 58, 0.05},
    {15564, PBTE, E, 0, -1, 700, 53.5, 0.05},    {15564, PBTE, G, 0, -1, 300, 22.9, 0.05},
    {15564, PBTE, B, 0, -1, 300, 41, 0.05},      {15564, PBTE, NU, 0, -1, 300, 0.27, 0.05},
};

// A sample's curve and its direction (-1 falling, +1 rising) up to a
// temperature.
struct Trend {
  int property, phase, orientation, direction;
  double upTo;
};

// clang-format off
const Trend TRENDS[] = {
    {K, 0, 0, -1, 600}, {K, 0, 1, -1, 800}, {K, 1, 0, -1, 650}, {K, 1, 1, -1, 773}, {K, 1, 2, -1, 700},
    {K, 2, 0, -1, 923}, {K, 2, 1, -1, 773}, {K, 3, 0, -1, 713}, {K, 4, 0, -1, 310}, {K, 5, 0, -1, 350},
    {K, 5, 1, +1, 150}, {K, 5, 2, +1, 150}, {K, 5, 3, +1, 150}, {K, 6, -1, +1, 373}, {K, 7, 0, +1, 298},
    {K, 8, -1, -1, 650}, {DIF, 0, 0, -1, 650}, {DIF, 1, 0, -1, 773}, {DIF, 2, 0, -1, 713}, {DIF, 3, 0, -1, 350},
    {DIF, 4, -1, -1, 650}, {RES, 0, 0, +1, 520}, {RES, 0, 1, +1, 758}, {RES, 1, 0, -1, 780},
    {RES, 1, 1, +1, 550}, {RES, 1, 2, +1, 773}, {RES, 2, 0, -1, 693}, {RES, 2, 2, +1, 520}, {RES, 2, 3, +1, 908},
    {RES, 2, 4, +1, 773}, {RES, 4, 0, -1, 350}, {RES, 4, 1, -1, 300}, {RES, 5, 0, -1, 373}, {RES, 6, -1, -1, 448},
    {COND, 5, 1, +1, 423}, {COND, 5, 2, +1, 423}, {COND, 5, 3, +1, 423}, {COND, 5, 4, +1, 423}, {COND, 5, 5, +1, 423},
    {COND, 5, 6, +1, 423}, {CP, 0, -1, +1, 1193}, {CP, 1, -1, +1, 773}, {CPM, 0, -1, +1, 1193}, {MTE, 0, -1, +1, 300},
    {RHO, 0, -1, -1, 300}, {E, 0, -1, -1, 793}, {G, 0, -1, -1, 793}, {B, 0, -1, -1, 793}, {FLEX, 0, -1, -1, 773},
};
// clang-format on

}  // namespace

TEST(ThermoelectricsP39_HandbookValues, ValuesAgree) { EXPECT_EQ(16, p39().expectAgreeing(CASES)); }

TEST(ThermoelectricsP39_HandbookValues, SuppliedCurvesArePositive) {
  p39().expectNonNegative(
      {K, RES, COND, CP, CPM, RHO, DIF, E, G, NU, B, MTE, FLEX, DefinePropNames::DISSIPATION_FACTOR});
}

// Each supplied curve of lead telluride runs as its sample does up to the
// given temperature: lattice conduction falling but in the wires, the
// nanopowder and the film, whose boundaries hold it down at low
// temperature; resistivities rising in the degenerate samples and falling
// in the poorly conducting ones and where intrinsic carriers take over.
TEST(ThermoelectricsP39_HandbookValues, EachSampleHasItsTrend) {
  const ThermoelectricsTest::Thermoelectrics run(39, 39, 25, 3);
  const Material& m = run.record(1);
  for (const Trend& r : TRENDS) {
    SCOPED_TRACE(std::to_string(r.property) + " " + std::to_string(r.phase) + " " + std::to_string(r.orientation));
    ThermoelectricsTest::expectRunsOneWay(ThermoelectricsTest::set(m, r.property, r.phase, r.orientation), r.property,
                                          r.direction, r.upTo);
  }
}

// Every supplied Seebeck curve but the mixed-carrier samples' and the
// nanopowder's (constant at first, as its source gives it) grows in size
// up to 540 K.
TEST(ThermoelectricsP39_HandbookValues, SeebeckCoefficientsGrowInSize) {
  const std::string mixed = ThermoelectricsTest::str(ReferencesThermoelectrics::MIXED_TYPE_CARRIERS);
  const std::string powder = ThermoelectricsTest::str(ReferencesThermoelectrics::PBTE_NANOPOWDER_IJP_2021_BASE_NOTE);
  EXPECT_EQ(9, ThermoelectricsTest::expectSeebeckGrowsInSize(p39(), 540, [&](const std::string& note) {
              return note.find(mixed) != std::string::npos || note == powder;
            }));
}

TEST(ThermoelectricsP39_HandbookValues, FiguresOfMeritArePlausible) {
  const ThermoelectricsTest::Thermoelectrics run(39, 39, 25, 3);
  EXPECT_EQ(8, ThermoelectricsTest::expectPlausibleFigureOfMerit(run, 1.5));
}
