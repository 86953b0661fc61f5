// HFC-134a's gas expansion (zDefineOrganicsHydrocarbonsP081, phase 3): the
// dL/L, CTE and MTE calculated from the gas density at its first 40
// isobars, 0.1 MPa to 1.25 MPa.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "data/OrganicsHydrocarbonsP081_Support.h"
#include "notes/ConstantsForEstimatedFrom.h"

namespace {

using namespace OrganicsHydrocarbonsTest;
using namespace OrganicsHydrocarbonsTest::p081;

constexpr int GAS_PHASE = 3, EXPANSION_ISOBARS = 40;

const BlockOfData& gas(int property, int o) { return run().at(UID, property, GAS_PHASE, o); }

// Each set's slot, the density's orientation label, its note (the label
// with "calculated from the density" and, from 0.425 MPa, the 25 C or
// 30 C extrapolation; the 0.1 MPa label alone), the density's citations,
// reference temperature, version, range and degree; none past 1.25 MPa.
TEST(OrganicsHydrocarbonsP081_GasExpansion, TheIsobarsAndTheirTexts) {
  const std::string calc = ", " + str(ConstantsForEstimatedFrom::CALCULATED_FROM_DENSITY);
  for (int o = 0; o < EXPANSION_ISOBARS; ++o) {
    const std::string label = run().orientationLabel(UID, P::DENSITY, GAS_PHASE, o);
    std::string note = label;
    if (o > 0) note += calc;
    if (o >= 21 && o <= 27) note += ", " + str(ConstantsForEstimatedFrom::EXTRAP_25C_TO_20C);
    if (o >= 28) note += ", " + str(ConstantsForEstimatedFrom::EXTRAP_30C_TO_20C);
    const BlockOfData& rho = gas(P::DENSITY, o);
    const struct {
      int property, degree;
      double refT;
    } sets[] = {{P::DL_L, o < 35 ? 3 : 2, 293}, {P::CTE, o < 35 ? 2 : 1, 0}, {P::MTE, o < 35 ? 2 : 1, 293}};
    for (const auto& s : sets) {
      SCOPED_TRACE(testing::Message() << s.property << " at " << o);
      const BlockOfData& d = gas(s.property, o);
      EXPECT_EQ("3008|" + std::to_string(s.property) + "|3|" + std::to_string(o), str(d.getDatasetUniqueIdentifierStr()));
      EXPECT_EQ(label, run().orientationLabel(UID, s.property, GAS_PHASE, o));
      EXPECT_EQ(note, str(d.getNote()));
      EXPECT_EQ(str(rho.getReference()), str(d.getReference()));
      EXPECT_DOUBLE_EQ(s.refT, d.getRefTemperatureK());
      EXPECT_EQ("982 992", str(d.getAddEditHistoryVersionStr()));
      const double hi = s.property == P::CTE && o >= 35 ? 363.15 : rho.getTemperature(1);
      expectBreakpoints(d, {rho.getTemperature(0), hi});
      EXPECT_EQ(s.degree, degreeOf(d));
    }
  }
  for (int p : {P::DL_L, P::CTE, P::MTE}) EXPECT_EQ(nullptr, run().find(UID, p, GAS_PHASE, EXPANSION_ISOBARS)) << p;
}

// Every dL/L is zero at 293 K and follows (rho(293 K) / rho(T))^(1/3) - 1
// of its density within 1.4 % of that function's largest value (the
// quoted 1 MPa and 1.25 MPa ones within 7 %, their source's density
// rising less steeply); every CTE is the slope of its dL/L.  At 0.1 MPa:
// dL/L -0.027166 at 273 K and 0.160044 at 450 K, CTE 1.43495e-3 /K at
// 273 K; at 1.25 MPa dL/L 0.178596 at 363.16 K, CTE 2.02543e-3 at 363.15 K.
TEST(OrganicsHydrocarbonsP081_GasExpansion, TheDlLAndCteFollowTheDensity) {
  for (int o = 0; o < EXPANSION_ISOBARS; ++o) {
    SCOPED_TRACE(o);
    const BlockOfData &rho = gas(P::DENSITY, o), &dl = gas(P::DL_L, o), &cte = gas(P::CTE, o);
    const double lo = rho.getTemperature(0), hi = rho.getTemperature(1);
    EXPECT_NEAR(0, valueAt(dl, P::DL_L, 293), 5e-10);
    const double largest = std::fmax(std::fabs(dLLFromDensity(rho, 293, lo)), dLLFromDensity(rho, 293, hi));
    for (int j = 0; j <= 30; ++j) {
      const double T = lo + 0.01 + (cte.getTemperature(1) - lo - 0.02) * j / 30;
      EXPECT_NEAR(dLLFromDensity(rho, 293, T), valueAt(dl, P::DL_L, T), (o == 34 || o == 39 ? 7e-2 : 1.4e-2) * largest) << T;
      const double slope = (valueAt(dl, P::DL_L, T + 0.005) - valueAt(dl, P::DL_L, T - 0.005)) / 0.01;
      EXPECT_NEAR(slope, valueAt(cte, P::CTE, T), 1e-6 * std::fabs(slope)) << T;
    }
  }
  EXPECT_NEAR(-0.027166, valueAt(gas(P::DL_L, 0), P::DL_L, 273), 5e-7);
  EXPECT_NEAR(0.160044, valueAt(gas(P::DL_L, 0), P::DL_L, 450), 5e-7);
  EXPECT_NEAR(1.43495e-3, valueAt(gas(P::CTE, 0), P::CTE, 273), 5e-9);
  EXPECT_NEAR(0.178596, valueAt(gas(P::DL_L, 39), P::DL_L, 363.16), 5e-7);
  EXPECT_NEAR(2.02543e-3, valueAt(gas(P::CTE, 39), P::CTE, 363.15), 5e-9);
}

// The MTE follows the density's mean coefficient from 293 K,
// [(rho(293 K) / rho(T))^(1/3) - 1] / (T - 293 K): below 1.05 MPa within
// 0.3 % from the range's start to 320 K, where it was fitted (the quoted
// 0.1 MPa within 3 %, the quoted 1 MPa within 13 % of the supplied
// density's mean), and lying
// below it at 450 K (at 0.1 MPa 9.17750e-4 /K there); from 1.05 MPa, a
// line over the whole range, within 4 % (the quoted 1.25 MPa within 25 %
// of the supplied density's mean near 293 K).
TEST(OrganicsHydrocarbonsP081_GasExpansion, TheMteFollowsTheDensitysMean) {
  for (int o = 0; o < EXPANSION_ISOBARS; ++o) {
    SCOPED_TRACE(o);
    const BlockOfData &rho = gas(P::DENSITY, o), &mte = gas(P::MTE, o);
    const double lo = rho.getTemperature(0), hi = rho.getTemperature(1);
    auto mean = [&](double T) { return dLLFromDensity(rho, 293, T) / (T - 293); };
    const double upTo = o < 35 ? 320 : hi;
    for (int j = 0; j <= 30; ++j) {
      const double T = lo + (upTo - lo) * j / 30;
      if (std::fabs(T - 293) < 3) continue;
      const double tolerance = o < 35 ? (o == 34 ? 0.13 : o == 0 ? 3e-2 : 3e-3) : (o == 39 ? 0.25 : 4e-2);
      EXPECT_NEAR(mean(T), valueAt(mte, P::MTE, T), tolerance * mean(T)) << T;
    }
    if (o < 35) { EXPECT_LT(valueAt(mte, P::MTE, hi), mean(hi)); }
    EXPECT_GT(valueAt(mte, P::MTE, hi), 0);
  }
  EXPECT_NEAR(9.17750e-4, valueAt(gas(P::MTE, 0), P::MTE, 450), 5e-9);
}

}  // namespace
