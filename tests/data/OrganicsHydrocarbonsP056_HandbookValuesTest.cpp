// The phenols, aldehydes and phthalates (zDefineOrganicsHydrocarbonsP056)
// against well-established values: the densities at 20 C, the vapour
// pressure of one atmosphere at the normal boiling point, the heat
// capacities, viscosity and surface tensions at room temperature; the
// sources' own deviations (2-tert-butyl-4-ethylphenol's density); and every
// supplied set of sound trend.
#include <gtest/gtest.h>

#include "data/OrganicsHydrocarbonsP056_Support.h"

namespace {

using HandbookCheck::Case;
using namespace HandbookCheck::Shorthand;
using namespace OrganicsHydrocarbonsTest::Shorthand;
using OrganicsHydrocarbonsTest::p056::handbook;

constexpr const char* NAPHTHOL = "CC(C10H8O)CC (2-naphthol)";
constexpr const char* CATECHOL = "CC(C6H6O2)CC (1,2-dihydroxybenzene)";
constexpr const char* GUAIACOL = "CC(C7H8O2)CC (quaiacol)";
constexpr const char* BUTYLETHYL = "CC(C12H18O)CC (2-tert-Butyl-4-ethylphenol)";
constexpr const char* BENZALDEHYDE = "CC(C7H6O)CC (benzaldehyde)";
constexpr const char* DEP = "CC(C12H14O4)CC (diethyl phthalate)";
constexpr const char* BUTANAL = "CC(C4H8O)CC (butanal)";
constexpr const char* PO = "CC(C3H6O)CC (propylene oxide)";
constexpr const char* CELLOSOLVE = "CC(C4H10O2)CC (2-ethoxyethanol)";

const Case CASES[] = {
    // 2-Naphthol: 1.28 g/cm^3; boils at 286 C.
    {18196, NAPHTHOL, RHO, 0, -1, 293.15, 1.28, 0.01},
    {18196, NAPHTHOL, VP, 1, -1, 560, 760, 0.01},
    // 4-tert-Butylphenol boils at 239 C, 2-tert-butylphenol at 223 C,
    // 4-phenylphenol at 308 C, pyrogallol at 309 C.
    {18199, "CC(C10H14O)CC (4-tert-butylphenol)", VP, 1, -1, 512.15, 760, 0.02},
    {18198, "CC(C10H14O)CC (2-tert-butylphenol)", VP, 1, -1, 496.15, 760, 0.01},
    {18205, "CC(C12H10O)CC (4-phenylphenol)", VP, 1, -1, 581.15, 760, 0.01},
    {18217, "CC(C6H6O3)CC (pyrogallol)", VP, 1, -1, 582.15, 760, 0.01},
    // Catechol: 1.344 g/cm^3, boils at 245.5 C; guaiacol 1.129 g/cm^3,
    // boils at 205 C.
    {18214, CATECHOL, RHO, 0, -1, 293.15, 1.344, 0.04},
    {18214, CATECHOL, VP, 1, -1, 518.6, 760, 0.01},
    {18218, GUAIACOL, RHO, 0, -1, 293.15, 1.129, 0.01},
    {18218, GUAIACOL, VP, 1, -1, 478.15, 760, 0.01},
    // Benzaldehyde: 1.044 g/cm^3 at 20 C, 0.15 W/(m-K) at 25 C.
    {1727, BENZALDEHYDE, RHO, 1, -1, 293.15, 1.044, 0.01},
    {1727, BENZALDEHYDE, K, 1, -1, 298.15, 1.50e-3, 0.05},
    // Diethyl phthalate: 1.118 g/cm^3, 366 J/(mol-K) at 25 C, 37 mN/m at
    // 20 C.
    {14673, DEP, RHO, 1, -1, 293.15, 1.118, 0.01},
    {14673, DEP, HC, 1, -1, 298.15, 366.0 / 4.184, 0.02},
    {14673, DEP, ST, 1, -1, 293.15, 0.0370, 0.03},
    // Butanal: 0.8016 g/cm^3 at 20 C, 0.43 mPa-s, 163.7 J/(mol-K) liquid
    // and 103.4 J/(mol-K) ideal gas at 25 C; boils at 74.8 C.
    {17557, BUTANAL, RHO, 1, -1, 293.15, 0.8016, 0.005},
    {17557, BUTANAL, VIS, 1, -1, 293.15, 0.43e-3, 0.05},
    {17557, BUTANAL, HC, 1, -1, 298.15, 163.7 / 4.184, 0.02},
    {17557, BUTANAL, HC, 2, -1, 298.15, 103.4 / 4.184, 0.03},
    {17557, BUTANAL, VP, 1, -1, 348, 760, 0.01},
    // Propylene oxide: 0.830 g/cm^3 and 442 mm Hg at 20 C, 120.4 J/(mol-K)
    // liquid and 72.6 J/(mol-K) ideal gas at 25 C; boils at 34.2 C.
    {17728, PO, RHO, 2, -1, 293.15, 0.830, 0.005},
    {17728, PO, VP, 1, -1, 293.15, 442, 0.03},
    {17728, PO, VP, 1, -1, 307.35, 760, 0.01},
    {17728, PO, HC, 1, -1, 298.15, 120.4 / 4.184, 0.02},
    {17728, PO, HC, 2, 0, 298.15, 72.6 / 4.184, 0.01},
    // 2-Ethoxyethanol: 0.930 g/cm^3 and 28.6 mN/m at 20 C.
    {17628, CELLOSOLVE, RHO, 1, -1, 293.15, 0.930, 0.005},
    {17628, CELLOSOLVE, ST, 1, -1, 293.15, 0.0286, 0.03},
    // The source's own: 2-tert-butyl-4-ethylphenol's density of 1.5 g/cm^3
    // where its isomers lie near 0.95.
    {18206, BUTYLETHYL, RHO, 0, -1, 293.15, 0.95, 0.1, S},
};

}  // namespace

TEST(OrganicsHydrocarbonsP056_HandbookValues, RoomAndElevatedTemperatureValuesAgree) {
  EXPECT_EQ(27, handbook().expectAgreeingUnsourced(CASES));
}

TEST(OrganicsHydrocarbonsP056_HandbookValues, TheSourcesOwnDeviations) { handbook().expectSourcesOwnOf(CASES); }

// The supplied vapour pressures rise, liquid densities and conductivities
// fall with temperature, heat capacities and expansion rise; propylene
// oxide's saturated vapour thickens as it warms.
TEST(OrganicsHydrocarbonsP056_HandbookValues, SuppliedSetsRunTheHandbookWay) {
  const auto only = OrganicsHydrocarbonsTest::p050::uidsOf(OrganicsHydrocarbonsTest::p056::run());
  handbook().expectTrend(RHO, -1, 0, 1e4, {17728}, only);
  using OrganicsHydrocarbonsTest::valueAt;
  const OrganicsHydrocarbonsTest::Fluids& run = OrganicsHydrocarbonsTest::p056::run();
  double previous = 0;
  for (double T = 227; T <= 338.16; T += 5) {
    const double v = valueAt(run.at(17728, RHO, 4), RHO, T);
    EXPECT_GT(v, previous) << T;
    previous = v;
  }
  for (double T = 235; T <= 305.4; T += 5) EXPECT_GT(valueAt(run.at(17728, RHO, 2), RHO, T), valueAt(run.at(17728, RHO, 2), RHO, T + 5));
  handbook().expectTrend(DefinePropNames::VAPOR_PRESSURE, +1, 0, 1e4, {}, only);
  handbook().expectTrend(K, -1, 0, 1e4, {}, only);
  handbook().expectTrend(HC, +1, 0, 1e4, {}, only);
  handbook().expectTrend(DLL, +1, 0, 1e4, {}, only);
}
