// HCFC-22 and the chlorofluorocarbons of zDefineOrganicsHydrocarbonsP085
// against well-established values: HCFC-22's saturated and compressed
// liquid at room temperature and 50 C, its liquid conductivity, gas
// viscosity, ideal-gas heat capacity at 25 C and 500 K and its boiling
// point; CFC-113's liquid, R-31's ideal gas, CFC-114's gas and the
// room-temperature densities; the sources' own deviations (CFC-114's
// saturated liquid density, HBFC-22B1's boiling point); and every supplied
// set of sound trend.
#include <gtest/gtest.h>

#include "data/OrganicsHydrocarbonsP085_Support.h"

namespace {

using HandbookCheck::Case;
using HandbookCheck::Source;
using namespace HandbookCheck::Shorthand;
using namespace OrganicsHydrocarbonsTest::Shorthand;
using OrganicsHydrocarbonsTest::p085::handbook;
namespace p085 = OrganicsHydrocarbonsTest::p085;

constexpr const char* R22 = "CC(CHClF2)CC (HCFC-22)";
constexpr const char* R113 = "CC(C2Cl3F3)CC (CFC-113)";
constexpr const char* R114 = "CC(C2Cl2F4)CC (CFC-114)";

const Case CASES[] = {
    // HCFC-22: the saturated liquid 1.2129 g/cm^3 at 20 C and 1.0856 at
    // 50 C, 1.2206 g/cm^3 at 2.5 MPa and 20 C; the liquid conducts 0.0858
    // W/(m-K) at 20 C; the gas 12.6 uPa-s at 25 C and one atmosphere; the
    // ideal gas 55.9 J/(mol-K) at 25 C and 73.0 at 500 K; boils at -40.8 C.
    {16284, R22, RHO, 2, -1, 293.15, 1.2129, 0.003},
    {16284, R22, RHO, 2, -1, 323.15, 1.0856, 0.005},
    {16284, R22, RHO, 1, 0, 293.15, 1.2206, 0.003},
    {16284, R22, K, 1, 0, 293.15, 0.0858e-2, 0.02},
    {16284, R22, VIS, 3, 0, 298.15, 12.6e-6, 0.03},
    {16284, R22, HC, 2, -1, 298.15, 55.9 / 4.184, 0.01},
    {16284, R22, HC, 2, -1, 500, 73.0 / 4.184, 0.01},
    {16284, R22, VP, 1, -1, 232.35, 760, 0.02},
    // CFC-113: 1.575 g/cm^3 at 20 C, 0.68 mPa-s and 0.0736 W/(m-K) at 25 C.
    {16281, R113, RHO, 2, -1, 293.15, 1.575, 0.003},
    {16281, R113, VIS, 2, -1, 298.15, 0.68e-3, 0.03},
    {16281, R113, K, 2, -1, 298.15, 0.0736e-2, 0.03},
    // the ideal gas 47.0 J/(mol-K) at 25 C.
    {18446, "CC(CH2ClF)CC (R-31)", HC, 2, -1, 298.15, 47.0 / 4.184, 0.01},
    // CFC-114: the vapour 11.2 uPa-s at 25 C and one atmosphere.
    {16282, R114, VIS, 2, -1, 298.15, 11.2e-6, 0.03},
    // R-114B2: 2.18 g/cm^3 at 20 C.
    {17595, "CC(C2Br2F4)CC (R-114B2)", RHO, 1, -1, 293.15, 2.18, 0.01},
    // The sources' own: the 1991 article's saturated liquid density of
    // CFC-114, 0.948 g/cm^3 at 20 C against the handbook's 1.470; the 1979
    // vapour pressure of HBFC-22B1, 796 mm Hg at its boiling point of
    // -14.6 C, 5 % over one atmosphere.
    {16282, R114, RHO, 0, -1, 293.15, 1.470, 0.05, Source::QUOTED},
    {17890, "CC(CHBrF2)CC (HBFC-22B1)", VP, 1, -1, 258.5, 760, 0.03, Source::QUOTED},
};

}  // namespace

TEST(OrganicsHydrocarbonsP085_HandbookValues, RoomAndElevatedTemperatureValuesAgree) {
  EXPECT_EQ(14, handbook().expectAgreeingUnsourced(CASES));
}

TEST(OrganicsHydrocarbonsP085_HandbookValues, TheSourcesOwnDeviations) { handbook().expectSourcesOwnOf(CASES); }

TEST(OrganicsHydrocarbonsP085_HandbookValues, SuppliedSetsRunTheHandbookWay) {
  p085::expectSuppliedTrends(OrganicsHydrocarbonsTest::p050::uidsOf(p085::run()));
}
