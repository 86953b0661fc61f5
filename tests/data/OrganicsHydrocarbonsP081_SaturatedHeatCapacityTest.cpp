// HFC-134a's saturated-liquid specific heat and heat capacity
// (zDefineOrganicsHydrocarbonsP081, phase 2) of the 2017 datasheet.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "data/OrganicsHydrocarbonsP081_Support.h"
#include "notes/ReferencesChemours.h"

namespace {

using namespace OrganicsHydrocarbonsTest;
using namespace OrganicsHydrocarbonsTest::p081;

constexpr int SATURATED_PHASE = 2;

const BlockOfData& saturated(int property) { return run().at(UID, property, SATURATED_PHASE); }

// The pair's slots, labels, notes, citation, versions, breakpoints and
// quartic segments; the specific heat added first.
TEST(OrganicsHydrocarbonsP081_SaturatedHeatCapacity, ThePairAndItsTexts) {
  const std::string sat = str(PhaseOrientationNames::SATURATED_LIQUID_PHASE);
  for (int p : {P::SPECIFIC_HEAT, P::HEAT_CAPACITY}) {
    SCOPED_TRACE(p);
    const BlockOfData& d = saturated(p);
    EXPECT_EQ("3008|" + std::to_string(p) + "|2|-1", str(d.getDatasetUniqueIdentifierStr()));
    EXPECT_EQ(sat, run().phaseLabel(UID, p, SATURATED_PHASE));
    EXPECT_EQ(sat, str(d.getNote()));
    EXPECT_EQ(str(ReferencesChemours::FREON_123_134a_C_11317_PDF), str(d.getReference()));
    EXPECT_EQ(p == P::SPECIFIC_HEAT ? "974" : "974 982", str(d.getAddEditHistoryVersionStr()));
    EXPECT_DOUBLE_EQ(0, d.getRefTemperatureK());
    EXPECT_EQ(EquationTypeEnums::POLYNOMINAL, d.getEquationType());
    expectBreakpoints(d, {233, 311, 353, 363.16});
    for (int i = 0; i < d.getNumOfEqu(); ++i) EXPECT_EQ(5u, coefficientsOf(str(d.getEquation(i))).size()) << i;
  }
}

// The stated values: 0.2727 cal/(g-K) at 233 K, 0.3402 at 300 K, 0.3550 at
// 311 K from both segments, 0.5750 at 363.16 K; the heat capacity
// 34.70 cal/(mol-K) at 300 K.  Every coefficient of the heat capacity is
// the specific heat's times 102 g/mol, so the two agree everywhere; the
// segments meet at 311 K and 353 K and the specific heat rises towards the
// critical point.
TEST(OrganicsHydrocarbonsP081_SaturatedHeatCapacity, TheValuesAndTheFactor) {
  const BlockOfData &sh = saturated(P::SPECIFIC_HEAT), &hc = saturated(P::HEAT_CAPACITY);
  EXPECT_NEAR(0.2727, valueAt(sh, P::SPECIFIC_HEAT, 233), 5e-5);
  EXPECT_NEAR(0.3402, valueAt(sh, P::SPECIFIC_HEAT, 300), 5e-5);
  EXPECT_NEAR(0.3550, valueAt(sh, P::SPECIFIC_HEAT, 311 - 1e-9), 5e-5);
  EXPECT_NEAR(0.3550, valueAt(sh, P::SPECIFIC_HEAT, 311 + 1e-9), 5e-5);
  EXPECT_NEAR(0.5750, valueAt(sh, P::SPECIFIC_HEAT, 363.16), 5e-5);
  EXPECT_NEAR(34.70, valueAt(hc, P::HEAT_CAPACITY, 300), 5e-3);
  ASSERT_EQ(sh.getNumOfEqu(), hc.getNumOfEqu());
  for (int i = 0; i < sh.getNumOfEqu(); ++i) {
    const std::vector<double> s = coefficientsOf(str(sh.getEquation(i))), c = coefficientsOf(str(hc.getEquation(i)));
    ASSERT_EQ(s.size(), c.size());
    for (size_t k = 0; k < s.size(); ++k) EXPECT_NEAR(102 * s[k], c[k], 4e-7 * std::fabs(c[k])) << i << " x" << k;
  }
  for (const BlockOfData* d : {&sh, &hc}) {
    const int p = d == &sh ? P::SPECIFIC_HEAT : P::HEAT_CAPACITY;
    for (double x : {311.0, 353.0})
      EXPECT_NEAR(valueAt(*d, p, x - 1e-9), valueAt(*d, p, x + 1e-9), 1e-5 * valueAt(*d, p, x)) << p << " at " << x;
    double before = 0;
    for (int j = 0; j <= 40; ++j) {
      const double T = 233 + (363.16 - 233) * j / 40;
      EXPECT_GT(valueAt(*d, p, T), before) << p << " at " << T;
      before = valueAt(*d, p, T);
    }
  }
}

}  // namespace
