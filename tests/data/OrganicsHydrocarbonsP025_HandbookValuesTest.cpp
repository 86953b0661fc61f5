// Cycloheptene and bicyclo[2.2.1]heptane (zDefineOrganicsHydrocarbonsP025)
// against well-established values: cycloheptene's liquid density and ideal
// gas's heat capacity at room temperature, and both heat capacities at
// 1500 K against the classical limit of the molecule's vibrations.  Every
// curve of the class is quoted; only the single densities are the class's
// own.
#include <gtest/gtest.h>

#include "data/OrganicsHydrocarbonsP025_Support.h"

namespace {

using HandbookCheck::Case;
using namespace HandbookCheck::Shorthand;
using namespace OrganicsHydrocarbonsTest::Shorthand;
using OrganicsHydrocarbonsTest::C7::handbook;

constexpr long CYCLOHEPTENE = 17980;
constexpr long NORBORNANE = 18426;
constexpr const char* C7H12 = "CC(C7H12)CC (cycloheptene)";
constexpr const char* BICYCLO = "CC(C7H12)CC (bicyclo[2.2.1]heptane)";

const Case CASES[] = {
    // Cycloheptene: 0.8228 g/cm^3 at 293 K (stored to two decimals); the
    // ideal gas at 298 K near cyclohexene's 105.0 J/(mol-K) and one more
    // ring CH2 (cyclopentane 82.9 to cyclohexane 106.3: 23.4 J/(mol-K)).
    // Norbornane is a solid at room temperature (it melts at 88 C): its
    // liquid density and its ideal gas have no value of their own to
    // compare with here; its heat capacity meets the classical limit below.
    {CYCLOHEPTENE, C7H12, RHO, 1, -1, 293.15, 0.8228, 0.005},
    {CYCLOHEPTENE, C7H12, HC, 2, -1, 298.15, (105.0 + 23.4) / 4.184, 0.05},
};

}  // namespace

TEST(OrganicsHydrocarbonsP025_HandbookValues, RoomTemperatureValuesAgree) {
  EXPECT_EQ(2, handbook().expectAgreeingUnsourced(CASES));
}

// C7H12 has 19 atoms: 51 vibrations, each worth R at most, with 3R of
// translation and rotation and R of pV give Cp at most 55 R = 109.3
// cal/(mol-K); at 1500 K both gases lie within 20 % below it, and both heat
// capacities rise all the way from their first breakpoint.
TEST(OrganicsHydrocarbonsP025_HandbookValues, HeatCapacityRisesTowardsTheClassicalLimit) {
  const double limit = 55 * 8.314462618 / 4.184;
  const Case AT_1500_K[] = {{CYCLOHEPTENE, C7H12, HC, 2, -1, 1500, limit, 0.2},
                            {NORBORNANE, BICYCLO, HC, 4, -1, 1500, limit, 0.2}};
  EXPECT_EQ(2, handbook().expectAgreeing(AT_1500_K));
  const OrganicsHydrocarbonsTest::Fluids& run = OrganicsHydrocarbonsTest::classRun(25, 40, 2);
  for (const Case& c : AT_1500_K) {
    const BlockOfData& d = run.at(c.record, HC, c.phase);
    EXPECT_LT(DataChecker::value(d, HC, 1500), limit) << c.name;
    const double lo = d.getTemperature(0);
    for (int k = 1; k <= 100; ++k) {
      const double T = lo + (1500 - lo) * k / 100, before = lo + (1500 - lo) * (k - 1) / 100;
      EXPECT_GT(DataChecker::value(d, HC, T), DataChecker::value(d, HC, before)) << c.name << " at " << T << " K";
    }
  }
}
