// The ring hydrocarbons of zDefineOrganicsHydrocarbonsP042 against
// well-established values: the densities at room temperature, the vapour
// pressures at the normal boiling points and the cage hydrocarbons' ideal
// gas against the classical limit of the molecule's vibrations.  Every
// curve of the class is quoted; only the single densities are the class's
// own, stated to two decimals.
#include <gtest/gtest.h>

#include "data/OrganicsHydrocarbonsP042_Support.h"

namespace {

using HandbookCheck::Case;
using HandbookCheck::Source;
using namespace HandbookCheck::Shorthand;
using namespace OrganicsHydrocarbonsTest::Shorthand;
using OrganicsHydrocarbonsTest::Polycyclic::handbook;

constexpr const char* BIPHENYL = "CC(C12H10)CC (byphenyl)";
constexpr const char* DIMETHYLADAMANTANE = "CC(C12H20)CC (1,3-dimethyladamantane)";
constexpr const char* BICYCLOHEXYL = "CC(C12H22)CC (bicyclohexyl)";
constexpr const char* DIPHENYLMETHANE = "CC(C13H12)CC (diphenylmethane)";
constexpr const char* BIBENZYL = "CC(C14H14)CC (1,2-diphenylethane)";

const Case CASES[] = {
    // Densities at 293 K, g/cm^3 (biphenyl and bibenzyl are solids there).
    {18078, BIPHENYL, RHO, 1, -1, 293.15, 1.041, 0.01},
    {18440, DIMETHYLADAMANTANE, RHO, 1, -1, 293.15, 0.886, 0.01},
    {18079, BICYCLOHEXYL, RHO, 1, -1, 293.15, 0.8637, 0.025},
    {18086, BIBENZYL, RHO, 1, -1, 293.15, 0.978, 0.01},
    // Diphenylmethane's liquid is 1.006 g/cm^3 at 293 K; the stated 1.05 is
    // the source's own, 4 % high.
    {18081, DIPHENYLMETHANE, RHO, 1, -1, 293.15, 1.006, 0.02, Source::STATED},
    // One atmosphere (760 mmHg) at the normal boiling points: biphenyl
    // 255.0 C, diphenylmethane 264.3 C, 1,3-dimethyladamantane 202 C.
    {18078, BIPHENYL, VP, 1, -1, 528.15, 760, 0.02},
    {18081, DIPHENYLMETHANE, VP, 1, -1, 537.45, 760, 0.02},
    {18440, DIMETHYLADAMANTANE, VP, 1, -1, 475.15, 760, 0.05},
};

}  // namespace

TEST(OrganicsHydrocarbonsP042_HandbookValues, RoomAndElevatedTemperatureValuesAgree) {
  EXPECT_EQ(7, handbook().expectAgreeingUnsourced(CASES));
  handbook().expectSourcesOwnOf(CASES);
}

// C11H14 has 25 atoms (69 vibrations), C14H16 30 (84): with 3R of
// translation and rotation and R of pV the ideal gas's Cp is at most 73 R
// and 88 R.  At 1500 K both lie within 20 % below it, and both rise all
// the way from 50 K.
TEST(OrganicsHydrocarbonsP042_HandbookValues, CageIdealGasesRiseTowardsTheClassicalLimit) {
  const double R = 8.314462618 / 4.184;
  const Case AT_1500_K[] = {
      {18442, "CC(C11H14)CC (pentacyclo[5.4.0.02,6.03,10,05.9]undecane)", HC, 2, -1, 1500, 73 * R, 0.2},
      {18443, "CC(C14H16)CC (heptacyclo[6.6.02,6.03,13.04.11.05,9.010,14]tetradecane)", HC, 2, -1, 1500, 88 * R, 0.2},
  };
  EXPECT_EQ(2, handbook().expectAgreeing(AT_1500_K));
  for (const Case& c : AT_1500_K) {
    const BlockOfData& d = OrganicsHydrocarbonsTest::Polycyclic::run().at(c.record, HC, 2);
    EXPECT_LT(DataChecker::value(d, HC, 1500), c.value) << c.name;
    for (int k = 1; k <= 100; ++k) {
      const double T = 50 + 1450.0 * k / 100, before = 50 + 1450.0 * (k - 1) / 100;
      EXPECT_GT(DataChecker::value(d, HC, T), DataChecker::value(d, HC, before)) << c.name << " at " << T << " K";
    }
  }
}
