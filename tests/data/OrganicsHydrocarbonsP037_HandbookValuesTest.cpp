// zDefineOrganicsHydrocarbonsP037 against well-established values: the
// xylenes' density and refractive index at 293 K, vapour pressure,
// viscosity, surface tension and conductivity at room temperature; the
// densities and viscosities of styrene, tetralin, squalane and
// 1-methylnaphthalene; one atmosphere at the boiling points; and the
// supplied isobars, index curves and vapour pressures of sound sign and
// trend.
#include <gtest/gtest.h>

#include <vector>

#include "data/OrganicsHydrocarbonsP036_Support.h"

namespace {

using HandbookCheck::Case;
using namespace HandbookCheck::Shorthand;
using namespace OrganicsHydrocarbonsTest::Shorthand;
using OrganicsHydrocarbonsTest::Cycloalkanes::handbook;

constexpr int RI_WL = DefinePropNames::REFRACTIVE_INDEX_VS_WL;
constexpr int RI_T = DefinePropNames::REFRACTIVE_INDEX_VS_T;
constexpr int ND = 2;  // the sodium line's orientation

constexpr long M_XYLENE = 2119;
constexpr const char* M_NAME = "CC(C8H10)CC (m-xylene)";
constexpr long P_XYLENE = 2121;
constexpr const char* P_NAME = "CC(C8H10)CC (p-xylene)";

const Case CASES[] = {
    // m-Xylene: 0.8642 g/cm^3 and nD 1.4972 at 293 K; 8.3 mm Hg, 0.581
    // mPa-s and 28.5 mN/m at 298 K; about 0.130 W/(m-K) at 300 K; one
    // atmosphere at 139.1 C.  Compressed to 20 MPa at 293 K: 1.6 % denser
    // (a compressibility of 0.8 /GPa).
    {M_XYLENE, M_NAME, RHO, 1, 0, 293.15, 0.8642, 0.002},
    {M_XYLENE, M_NAME, RHO, 1, 1, 293.15, 0.8642 * 1.016, 0.003},
    {M_XYLENE, M_NAME, RI_T, 0, ND, 293.15, 1.4972, 0.0002},
    {M_XYLENE, M_NAME, VP, 1, -1, 298.15, 8.3, 0.03},
    {M_XYLENE, M_NAME, VIS, 1, 0, 298.15, 0.581e-3, 0.04},
    {M_XYLENE, M_NAME, ST, 1, -1, 298.15, 0.0285, 0.03},
    {M_XYLENE, M_NAME, K, 2, -1, 300, 1.30e-3, 0.03},
    {M_XYLENE, M_NAME, VP, 1, -1, 412.25, 760, 0.01},
    // p-Xylene: 0.8611 g/cm^3 and nD 1.4958 at 293 K; 8.8 mm Hg, 0.603
    // mPa-s and 28.0 mN/m at 298 K; about 0.128 W/(m-K) at 300 K; one
    // atmosphere at 138.3 C.
    {P_XYLENE, P_NAME, RHO, 1, 0, 293.15, 0.8611, 0.002},
    {P_XYLENE, P_NAME, RI_T, 0, ND, 293.15, 1.4958, 0.0002},
    {P_XYLENE, P_NAME, VP, 1, -1, 298.15, 8.8, 0.03},
    {P_XYLENE, P_NAME, VIS, 1, 0, 298.15, 0.603e-3, 0.03},
    {P_XYLENE, P_NAME, ST, 1, -1, 298.15, 0.0280, 0.03},
    {P_XYLENE, P_NAME, K, 2, -1, 300, 1.28e-3, 0.03},
    {P_XYLENE, P_NAME, VP, 1, -1, 411.45, 760, 0.01},
    // Styrene 6.4 mm Hg at 298 K; tetralin 0.9695 g/cm^3 at 293 K, 2.02
    // mPa-s at 298 K, one atmosphere at 207.6 C; squalane 0.810 g/cm^3 at
    // 293 K and about 3.2 mPa-s at 373 K (4.2 mm^2/s); naphthalene 7.5 mm Hg
    // at its triple point and one atmosphere at 218 C; 1-methylnaphthalene
    // 1.020 g/cm^3 at 293 K, 0.067 mm Hg at 298 K and one atmosphere at
    // 244.7 C; indene one atmosphere at 182 C.
    {17765, "CC(C8H8)CC (styrene)", VP, 1, -1, 298.15, 6.4, 0.03},
    {17034, "CC(C10H12)CC (tetralin)", RHO, 1, -1, 293.15, 0.9695, 0.002},
    {17034, "CC(C10H12)CC (tetralin)", VIS, 1, -1, 298.15, 2.02e-3, 0.03},
    {17034, "CC(C10H12)CC (tetralin)", VP, 1, -1, 480.7, 760, 0.015},
    {3487, "CC(C30H62)CC (squalane)", RHO, 1, -1, 293.15, 0.810, 0.003},
    {3487, "CC(C30H62)CC (squalane)", VIS, 1, -1, 373.15, 3.2e-3, 0.06},
    {18024, "CC(C10H8)CC (naphthalene)", VP, 0, -1, 353.4, 7.5, 0.03},
    {18024, "CC(C10H8)CC (naphthalene)", VP, 0, -1, 491, 760, 0.01},
    {17032, "CC(C11H10)CC (1-methylnaphthalene)", RHO, 1, -1, 293.15, 1.020, 0.004},
    {17032, "CC(C11H10)CC (1-methylnaphthalene)", VP, 1, -1, 298.15, 0.067, 0.05},
    {17032, "CC(C11H10)CC (1-methylnaphthalene)", VP, 1, -1, 517.8, 760, 0.01},
    {18073, "CC(C9H8)CC (indene)", VP, 1, -1, 455.15, 760, 0.01},
};

}  // namespace

TEST(OrganicsHydrocarbonsP037_HandbookValues, RoomAndElevatedTemperatureValuesAgree) {
  EXPECT_EQ(27, handbook().expectAgreeingUnsourced(CASES));
}

// The supplied isobars grow thinner and longer as they warm, the supplied
// conductivity isobars fall with temperature and the viscosity isobars
// too; the index curves fall with temperature and wavelength; none goes
// below zero.
TEST(OrganicsHydrocarbonsP037_HandbookValues, SuppliedSetsRunTheHandbookWay) {
  handbook().expectNonNegative({RHO, MTE, CTE, K, VIS, RI_WL, RI_T});
  for (long uid : {M_XYLENE, P_XYLENE}) {
    SCOPED_TRACE(uid);
    handbook().expectTrend(RHO, -1, 0, 1e4, {}, {uid});
    handbook().expectTrend(DLL, +1, 0, 1e4, {}, {uid});
    handbook().expectTrend(K, -1, 0.001, 1e4, {}, {uid});
    handbook().expectTrend(VIS, -1, 0, 1e4, {}, {uid});
    handbook().expectTrend(RI_WL, -1, 0, 1e4, {}, {uid});
    handbook().expectTrend(RI_T, -1, 0, 1e4, {}, {uid});
  }
  // The supplied vapour pressures of the naphthalenes rise with
  // temperature, and so does the ideal gas's heat capacity.
  const std::vector<long> naphthalenes = {18024, 17032, 18026, 18027, 18028, 18029,
                                          18030, 18031, 18032, 18033, 18034, 18035, 18036};
  handbook().expectTrend(VP, +1, 0, 1e4, {}, naphthalenes);
  handbook().expectTrend(HC, +1, 0, 1e4, {}, {18024});
  int supplied = 0;
  handbook().forEachSuppliedCurve({RHO, DLL, MTE, CTE, K, VIS, RI_WL, RI_T},
                                  [&](const Material& m, int, int, int, const BlockOfData&) {
                                    if (m.getUniqueID() == M_XYLENE || m.getUniqueID() == P_XYLENE) ++supplied;
                                  });
  // m-Xylene's density at 40 MPa, its dL/L, MTE and CTE at 20 and 40 MPa,
  // six conductivity and nine viscosity isobars, two index curves against
  // wavelength and five against temperature; p-xylene's three
  // conductivity isobars and two and six index curves.
  EXPECT_EQ(1 + 6 + 6 + 9 + 2 + 5 + 3 + 2 + 6, supplied);
}
