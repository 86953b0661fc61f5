// trans-Decahydronaphthalene of zDefineOrganicsHydrocarbonsP041 against
// well-established values: the one-atmosphere density at 20 C, the
// liquid's heat capacity and viscosity at 25 C, the vapour pressure near
// the boiling point; and the supplied isobars of sound trend, in
// temperature and in pressure.
#include <gtest/gtest.h>

#include "data/OrganicsHydrocarbonsP040_Support.h"

namespace {

using HandbookCheck::Case;
using namespace HandbookCheck::Shorthand;
using namespace OrganicsHydrocarbonsTest::Shorthand;
using OrganicsHydrocarbonsTest::p040::handbook;

constexpr const char* TRANS = "CC(C10H18)CC (trans-decahydronaphthalene)";

const Case CASES[] = {
    // 0.8699 g/cm^3 at 20 C; 228.5 J/(mol-K) and 1.95 mPa-s at 25 C; it
    // boils at 187.3 C, 2.45 K above the end of the vapour-pressure range,
    // where the slope of its 40 kJ/mol heat of vaporization gives 718 mm Hg.
    {17591, TRANS, RHO, 1, 0, 293.15, 0.8699, 0.005},
    {17591, TRANS, HC, 1, -1, 298.15, 228.5 / 4.184, 0.01},
    {17591, TRANS, VIS, 1, -1, 298.15, 1.95e-3, 0.03},
    {17591, TRANS, VP, 1, -1, 458, 718, 0.01},
};

}  // namespace

TEST(OrganicsHydrocarbonsP041_HandbookValues, RoomAndElevatedTemperatureValuesAgree) {
  EXPECT_EQ(4, handbook().expectAgreeingUnsourced(CASES));
}

// The supplied isobars of 10 MPa to 200 MPa: the density and bulk modulus
// fall with temperature, the dL/L, CTE and MTE rise; at each temperature
// the density and bulk modulus rise with the pressure and the expansion
// coefficient falls.
TEST(OrganicsHydrocarbonsP041_HandbookValues, SuppliedIsobarsTrend) {
  using namespace OrganicsHydrocarbonsTest;
  const std::vector<long> trans = {p040::TRANS_DECALIN};
  handbook().expectTrend(RHO, -1, 0, 1e4, {}, trans);
  handbook().expectTrend(B, -1, 0, 1e4, {}, trans);
  for (int p : {DLL, CTE, MTE}) handbook().expectTrend(p, +1, 0, 1e4, {}, trans);
  int supplied = 0;
  handbook().forEachSuppliedCurve({RHO, DLL, CTE, MTE, B}, [&](const Material& m, int, int, int, const BlockOfData&) {
    if (m.getUniqueID() == p040::TRANS_DECALIN) ++supplied;
  });
  EXPECT_EQ(5 * (p040::ISOBARS - 1), supplied);
  for (double T : {293.0, 340.0, 390.0, 446.16}) {
    SCOPED_TRACE(T);
    for (int o = 1; o < p040::ISOBARS; ++o) {
      SCOPED_TRACE(p040::PRESSURES[o]);
      EXPECT_GT(valueAt(p040::isobar(P::DENSITY, o), P::DENSITY, T), valueAt(p040::isobar(P::DENSITY, o - 1), P::DENSITY, T));
      EXPECT_GT(valueAt(p040::isobar(P::BULK_MODULUS, o), P::BULK_MODULUS, T),
                valueAt(p040::isobar(P::BULK_MODULUS, o - 1), P::BULK_MODULUS, T));
      EXPECT_LT(valueAt(p040::isobar(P::CTE, o), P::CTE, T), valueAt(p040::isobar(P::CTE, o - 1), P::CTE, T));
    }
  }
}
