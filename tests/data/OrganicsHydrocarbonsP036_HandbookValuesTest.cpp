// The alkyl cycloalkanes and o-xylene (zDefineOrganicsHydrocarbonsP036)
// against well-established values: densities and refractive indices at
// 293 K, o-xylene's vapour pressure, viscosity, surface tension and
// conductivity at room temperature, n-propylcyclohexane's density and bulk
// modulus, the vapour pressures at the boiling points; the sources' own
// deviations; and the supplied isobars and index curves of sound sign and
// trend.
#include <gtest/gtest.h>

#include <set>

#include "data/OrganicsHydrocarbonsP036_Support.h"

namespace {

using HandbookCheck::Case;
using namespace HandbookCheck::Shorthand;
using namespace OrganicsHydrocarbonsTest::Shorthand;
using OrganicsHydrocarbonsTest::Cycloalkanes::handbook;

constexpr int RI_WL = DefinePropNames::REFRACTIVE_INDEX_VS_WL;
constexpr int RI_T = DefinePropNames::REFRACTIVE_INDEX_VS_T;
constexpr int ND = 2;  // the sodium line's orientation

constexpr long ISOPROPYL = 18065;
constexpr const char* ISOPROPYL_NAME = "CC(C9H18)CC (isopropylcyclohexane)";
constexpr long PROPYL = 17847;
constexpr const char* PROPYL_NAME = "CC(C9H18)CC (n-propylcyclohexane)";
constexpr long ETHYLMETHYL = 18066;
constexpr const char* ETHYLMETHYL_NAME = "CC(C9H18)CC (cis-3-ethyl-1-methylcyclohexane)";
constexpr long TRIMETHYL = 18067;
constexpr const char* TRIMETHYL_NAME = "CC(C9H18)CC (1,1,3-trimethylcyclohexane)";
constexpr long ISOBUTYL = 18069;
constexpr const char* ISOBUTYL_NAME = "CC(C10H20)CC (isobutylcyclohexane)";
constexpr long BUTYL = 18068;
constexpr const char* BUTYL_NAME = "CC(C10H20)CC (n-butylcyclohexane)";
constexpr long TERT_BUTYL = 18071;
constexpr const char* TERT_BUTYL_NAME = "CC(C10H20)CC (tert-butylcyclohexane)";
constexpr long O_XYLENE = 2120;
constexpr const char* O_XYLENE_NAME = "CC(C8H10)CC (o-xylene)";

// The class's ten materials.
const std::set<long> P036 = {18474, ISOPROPYL, PROPYL,   ETHYLMETHYL, TRIMETHYL,
                              ISOBUTYL, BUTYL,     18070,    TERT_BUTYL,  O_XYLENE};

const Case CASES[] = {
    // o-Xylene: 0.8802 g/cm^3 and nD 1.5055 at 293 K; 6.6 mm Hg, 0.760
    // mPa-s and 29.8 mN/m at 298 K; 0.131 W/(m-K) at 300 K; one atmosphere
    // at its boiling point, 144.4 C.
    {O_XYLENE, O_XYLENE_NAME, RHO, 1, -1, 293.15, 0.8802, 0.003},
    {O_XYLENE, O_XYLENE_NAME, RI_T, 0, ND, 293.15, 1.5055, 0.0002},
    {O_XYLENE, O_XYLENE_NAME, VP, 1, -1, 298.15, 6.6, 0.03},
    {O_XYLENE, O_XYLENE_NAME, VIS, 1, -1, 298.15, 0.760e-3, 0.03},
    {O_XYLENE, O_XYLENE_NAME, ST, 1, -1, 298.15, 0.0298, 0.03},
    {O_XYLENE, O_XYLENE_NAME, K, 2, -1, 300, 1.31e-3, 0.03},
    {O_XYLENE, O_XYLENE_NAME, VP, 1, -1, 417.55, 760, 0.01},
    // n-Propylcyclohexane: 0.7936 g/cm^3 and nD 1.4370 at 293 K, sound at
    // about 1310 m/s (an adiabatic bulk modulus of 1.36 GPa); one
    // atmosphere at 156.7 C.
    {PROPYL, PROPYL_NAME, RHO, 1, 0, 293.15, 0.7936, 0.002},
    {PROPYL, PROPYL_NAME, RI_T, 0, ND, 293.15, 1.4370, 0.0002},
    {PROPYL, PROPYL_NAME, B, 1, 0, 293.15, 1.36, 0.03},
    {PROPYL, PROPYL_NAME, VP, 1, -1, 429.85, 760, 0.01},
    // Isopropylcyclohexane: 0.8023 g/cm^3 and nD 1.4410 at 293 K, one
    // atmosphere at 154.8 C; n-butylcyclohexane 0.7992 and 1.4408, 180.9 C;
    // tert-butylcyclohexane 0.8127 and 1.4470, 172 C; isobutylcyclohexane
    // nD 1.4386; 1,1,3-trimethylcyclohexane one atmosphere at 137 C.
    {ISOPROPYL, ISOPROPYL_NAME, RHO, 1, -1, 293.15, 0.8023, 0.005},
    {ISOPROPYL, ISOPROPYL_NAME, RI_T, 0, ND, 293.15, 1.4410, 0.0003},
    {ISOPROPYL, ISOPROPYL_NAME, VP, 1, -1, 427.95, 760, 0.015},
    {BUTYL, BUTYL_NAME, RHO, 1, -1, 293.15, 0.7992, 0.003},
    {BUTYL, BUTYL_NAME, RI_T, 0, ND, 293.15, 1.4408, 0.0003},
    {BUTYL, BUTYL_NAME, VP, 1, -1, 454.05, 760, 0.01},
    {TERT_BUTYL, TERT_BUTYL_NAME, RHO, 1, -1, 293.15, 0.8127, 0.005},
    {TERT_BUTYL, TERT_BUTYL_NAME, RI_T, 0, ND, 293.15, 1.4470, 0.0003},
    {TERT_BUTYL, TERT_BUTYL_NAME, VP, 1, -1, 445.15, 760, 0.015},
    {ISOBUTYL, ISOBUTYL_NAME, RI_T, 0, ND, 293.15, 1.4386, 0.0003},
    {TRIMETHYL, TRIMETHYL_NAME, VP, 1, -1, 410.15, 760, 0.015},
    // The sources' own: isobutylcyclohexane's vapour pressure is, within
    // 0.1 %, that of isopropylcyclohexane (one atmosphere at 427.7 K), so at
    // 429 K, the end of its range, it gives 785 mm Hg where the record's
    // boiling point, 171 C, and a heat of vaporization of 43 kJ/mol put
    // about 500;
    // cis-3-ethyl-1-methylcyclohexane's reaches one atmosphere at 421.6 K
    // and gives 915 mm Hg at the record's 429 K (the boiling point
    // isopropylcyclohexane's record carries too); the 1,1,3-trimethyl-
    // cyclohexane's density of two digits, 0.78, lies 1.8 % above the
    // handbook's 0.7664 at 293 K.
    {ISOBUTYL, ISOBUTYL_NAME, VP, 1, -1, 429, 500, 0.05, Q},
    {ETHYLMETHYL, ETHYLMETHYL_NAME, VP, 1, -1, 429.0, 760, 0.02, Q},
    {TRIMETHYL, TRIMETHYL_NAME, RHO, 1, -1, 293.15, 0.7664, 0.01, S},
};

}  // namespace

TEST(OrganicsHydrocarbonsP036_HandbookValues, RoomAndElevatedTemperatureValuesAgree) {
  EXPECT_EQ(22, handbook().expectAgreeingUnsourced(CASES));
}

TEST(OrganicsHydrocarbonsP036_HandbookValues, TheSourcesOwnDeviations) { handbook().expectSourcesOwnOf(CASES); }

// The supplied isobars grow thinner and longer as they warm, the supplied
// conductivity isobars fall with temperature, the index curves fall with
// temperature and wavelength; none goes below zero.
TEST(OrganicsHydrocarbonsP036_HandbookValues, SuppliedSetsRunTheHandbookWay) {
  handbook().expectNonNegative({RHO, MTE, CTE, K, RI_WL, RI_T});
  handbook().expectTrend(RHO, -1, 0, 1e4, {}, {PROPYL});
  handbook().expectTrend(DLL, +1, 0, 1e4, {}, {PROPYL});
  handbook().expectTrend(K, -1, 0.001, 1e4, {}, {O_XYLENE});
  handbook().expectTrend(RI_WL, -1, 0, 1e4);
  handbook().expectTrend(RI_T, -1, 0, 1e4);
  int supplied = 0;
  handbook().forEachSuppliedCurve({RHO, DLL, MTE, CTE, K, RI_WL, RI_T},
                                  [&](const Material& m, int, int, int, const BlockOfData&) {
                                    if (P036.count(m.getUniqueID())) ++supplied;
                                  });
  // n-Propylcyclohexane's density at 25 MPa and 40 MPa and its dL/L, MTE
  // and CTE at 10 MPa to 40 MPa; o-xylene's conductivity at 45 MPa and
  // 60 MPa; per record with the index block two curves against wavelength
  // and six against temperature.
  EXPECT_EQ(2 + 3 * 3 + 2 + 9 * (2 + 6), supplied);
}
