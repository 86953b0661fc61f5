// The Cristamid MS polyamide 12 grades and the Ecomid PA66 grades
// (zDefineNylonsPolyamidesP10): two groups after their separators, the sets
// each carries with their version codes, the expansion of the flow
// directions and the curves' values at their breakpoints.
#include <string>

#include <gtest/gtest.h>

#include "catalog/DefinePropNames.h"
#include "data/NylonsTestSupport.h"
#include "notes/ConstantsForPlasticsData.h"

namespace {

using namespace NylonsTest;
using P = DefinePropNames;

// Checks ten appended records that form two groups, each led by a separator, and the data sets of
// their eight grades. The Nylons object is built once, on the first call of run(), and shared as
// const by the tests, which look sets up by id, property, phase and orientation. Piecewise curves
// are checked by evaluating the neighbouring equations at a shared breakpoint. The expansion data
// are checked against a formula, so the mean and instantaneous coefficients, dL/L and the weighted
// average must agree with each other.
const Nylons& run() {
  static const Nylons n(10, 10, 180, 10);
  return n;
}

// Evaluates a set at x in the unit of its own axis: kelvin for the expansion and flexural sets
// read through it.
double at(long uid, int property, int phase, int orientation, double x) {
  return valueAt(run().at(uid, property, phase, orientation), property, x);
}

TEST(NylonsP10_CristamidEcomid, AppendsTwoGroupsAfterTheirSeparators) {
  EXPECT_EQ(run().start() + 10, run().end());
  EXPECT_EQ(-1, run().materials()[(FXint)run().end()].getUniqueID());
  const long ids[] = {-1, 2052, 2053, 2054, -1, 13136, 13137, 13138, 13139, 13140};
  for (int i = 0; i < 10; ++i) {
    EXPECT_EQ(ids[i], run().record(i).getUniqueID()) << i;
    // Separators have the id -1, the same value as the slot past the end, so the id alone does not
    // prove that a separator was written. The helper checks the record itself.
    if (ids[i] < 0) expectSeparator(run().record(i));
  }
}

TEST(NylonsP10_CristamidEcomid, RecordsCarryTheirIdentity) {
  const char* pasa = "semi-aromatic polyamide 12 (PASA)";
  const Identity rows[] = {
      {2052, "Cristamid MS 1100", pasa, pasa, {}, 0, 0, 0, 29, ""},
      {2053, "Cristamid MS 1300", pasa, pasa, {}, 0, 0, 0, 29, ""},
      {2054, "Cristamid MS 1700", pasa, pasa, {}, 0, 0, 0, 29, ""},
      {13136, "Ecomid A H BK 9004/2", "Nylfor PA66 polyamide", "black, unfilled, Nylfor PA66", {}, 0, 538.15, 0, 36, ""},
      {13137, "Ecomid A H J10 BK 9017/A", "PA66 polyamide",
       "black, unfilled, elastomer modified, heat stabilized, PA66", {}, 0, 538.15, 0, 36,
       "Vicat softening temperature = $$206C$$"},
      {13138, "Ecomid A HH GF15 BK 9004/2", "nylfor PA66 polyamide",
       "50% glass fiber filled, black, heat stabilized, PA66", {}, 0, 533.15, 50, 36, ""},
      {13139, "Ecomid ARX H D05 BK 9011/A", "PA66 polyamide", "unfilled, impact modified, heat stabilized, PA66", {},
       0, 533.15, 0, 36, "UL 94: HB (1.6)"},
      {13140, "Ecomid ARX H GF15 BK 9011/H", "PA66 polyamide",
       "15% glass fiber filled, black, modified, heat stabilized, PA66", {}, 0, 533.15, 15, 36,
       "UL 94: HB (3.2), Vicat softening temperature = $$232C$$"},
  };
  for (const Identity& id : rows) {
    SCOPED_TRACE(id.fullName);
    expectIdentity(run().byId(id.uid), id);
  }
}

// Counts per grade; every Ecomid set carries "942", every Cristamid set the
// default; the Cristamid densities have an empty note.
TEST(NylonsP10_CristamidEcomid, SetCountsAndVersions) {
  const std::vector<SetCountRow> rows = {{2052, 1, 1, -1},   {2053, 1, 1, -1},  {2054, 1, 1, -1},
                                         {13136, 1, 4, -1},  {13137, 12, 6, -1}, {13138, 2, 7, -1},
                                         {13139, 2, 6, -1},  {13140, 12, 6, -1}};
  // The sum is 2 + 2 + 2 + 5 + 18 + 9 + 8 + 18 = 64. The threshold of 10000 splits the groups,
  // because the Cristamid ids are near 2050 and the Ecomid ids start at 13136.
  EXPECT_EQ(64, expectSetCounts(run(), rows, [](long uid, int p, const BlockOfData& d) {
              EXPECT_EQ(uid > 10000 ? "942" : "948", str(d.getAddEditHistoryVersionStr())) << p;
            }));
  for (long uid : {2052L, 2053L, 2054L}) EXPECT_EQ("", str(run().at(uid, P::DENSITY, 0).note)) << uid;
}

// The Cristamid shear moduli are continuous at their inner breakpoints.
TEST(NylonsP10_CristamidEcomid, CristamidShearModuli) {
  // k is the index of an inner breakpoint, where equation k - 1 ends and equation k begins. For
  // 2052 at 328 K both must give 0.6375 within 0.2 %, about 0.0013, so the segments may differ
  // slightly but not jump.
  const struct {
    long uid;
    int k;
    double x, g;
  } rows[] = {{2052, 1, 328, 0.6375}, {2052, 2, 368, 0.2753}, {2053, 1, 348, 0.6363},
              {2053, 2, 387.5, 0.2761}, {2054, 1, 323, 0.7228}};
  for (const auto& r : rows) {
    SCOPED_TRACE(testing::Message() << r.uid << " " << r.x);
    const BlockOfData& d = run().at(r.uid, P::SHEAR_MODULUS, 0);
    EXPECT_EQ(r.x, d.getTemperature(r.k));
    EXPECT_NEAR(r.g, DataTest::polynomialValue(d.getEquation(r.k - 1), r.x), 2e-3 * r.g);
    EXPECT_NEAR(r.g, DataTest::polynomialValue(d.getEquation(r.k), r.x), 2e-3 * r.g);
  }
}

// dL/L = a (T - 293) with constant mean and instantaneous coefficients per
// direction, the weighted average (a parallel + 2 a transverse) / 3, and a
// density line from it.
TEST(NylonsP10_CristamidEcomid, EcomidExpansionAndDensity) {
  const struct {
    long uid;
    double par, tr, rho293, rhoTop;
  } rows[] = {{13137, 1.29e-4, 1.30e-4, 1.0901, 1.0358}, {13140, 3.38e-5, 1.21e-4, 1.2301, 1.1864}};
  for (const auto& r : rows) {
    SCOPED_TRACE(r.uid);
    // The array order is the orientation order: parallel, transverse, average. For 13140 the
    // average is (3.38e-5 + 2 * 1.21e-4) / 3 = 9.19e-5, with the transverse value counted twice
    // because two directions lie across the flow.
    const double a[] = {r.par, r.tr, (r.par + 2 * r.tr) / 3};
    for (int o = 0; o < 3; ++o) {
      // Because dL/L is a straight line through zero at 293 K, its slope from 293 K and its
      // derivative are the same number. The two temperatures lie on either side of 293 K, where a
      // wrong sign would show.
      for (int p : {P::MTE, P::CTE}) {
        EXPECT_NEAR(a[o], at(r.uid, p, 0, o, 250), 1e-12);
        EXPECT_NEAR(a[o], at(r.uid, p, 0, o, 420), 1e-12);
      }
      EXPECT_NEAR(0.0, at(r.uid, P::DL_L, 0, o, 293), 1e-9);
      // 423 K is 130 K above the reference, so the transverse dL/L of 13140 is 1.21e-4 * 130 =
      // 0.01573.
      EXPECT_NEAR(a[o] * 130, at(r.uid, P::DL_L, 0, o, 423), 1e-7);
      // A mean coefficient has meaning only together with the temperature it is measured from, so
      // MTE stores 293. The instantaneous one needs no such temperature and stores 0.
      EXPECT_EQ(293, run().at(r.uid, P::MTE, 0, o).getRefTemperatureK());
      EXPECT_EQ(0, run().at(r.uid, P::CTE, 0, o).getRefTemperatureK());
    }
    EXPECT_EQ(str(ConstantsForPlasticsData::WEIGHTED_AVE_EXPANSION), run().orientationLabel(r.uid, P::CTE, 0, 2));
    const BlockOfData& rho = run().at(r.uid, P::DENSITY, 0);
    EXPECT_FALSE(rho.isSinglePointData());
    EXPECT_NEAR(r.rho293, valueAt(rho, P::DENSITY, 293), 1e-4);
    // The density is a line, not the exact cube law. For 13137 dividing 1.0901 by (1 + dL/L) cubed
    // would give about 1.0367, which the tolerance of 1e-4 rejects in favour of 1.0358, so the
    // expected ends are written out instead of computed.
    EXPECT_NEAR(r.rhoTop, valueAt(rho, P::DENSITY, 423.16), 1e-4);
  }
}

// The stress-strain curves at 23 C: zero at zero strain, their values at
// the inner and last breakpoints, and the strain rate of the test speed.
TEST(NylonsP10_CristamidEcomid, EcomidStressStrainCurves) {
  const struct {
    long uid;
    int phase;
    double rate;
    std::vector<double> x, stress;
  } rows[] = {{13136, 0, 0.01, {0.0246, 0.042}, {67.14, 78.09}},
              {13138, 0, 0.001, {0.0115, 0.022}, {140.35, 161.50}},
              {13138, 1, 0.001, {0.0155, 0.0372}, {94.32, 113.32}},
              {13139, 0, 0.008, {0.0352, 0.0583, 0.15}, {58.87, 61.27, 60.26}},
              {13139, 1, 0.008, {0.077, 0.26, 1.11}, {23.97, 32.36, 33.71}}};
  for (const auto& r : rows) {
    SCOPED_TRACE(testing::Message() << r.uid << " " << r.phase);
    const BlockOfData& d = run().at(r.uid, P::ENG_STRESS_ENG_STRAIN, r.phase, 0);
    EXPECT_DOUBLE_EQ(296.15, d.getRefTemperatureK());
    EXPECT_EQ(r.rate, d.getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz());
    EXPECT_EQ(0.0, valueAt(d, P::ENG_STRESS_ENG_STRAIN, 0));
    // ASSERT leaves the test when the segment count differs, because the loop below indexes
    // breakpoints and equations by the size of the row.
    ASSERT_EQ((int)r.x.size(), d.getNumOfEqu());
    for (size_t k = 0; k < r.x.size(); ++k) {
      EXPECT_EQ(r.x[k], d.getTemperature((int)k + 1));
      EXPECT_NEAR(r.stress[k], DataTest::polynomialValue(d.getEquation((int)k), r.x[k]), 0.01) << k;
      // The last breakpoint has no equation after it. For 13139 in phase 0, strain 0.0352 is
      // checked from both sides at 58.87, while 0.15 is checked with equation 2 alone at 60.26.
      if (k + 1 < r.x.size()) {
        EXPECT_NEAR(r.stress[k], DataTest::polynomialValue(d.getEquation((int)k + 1), r.x[k]), 0.01) << k;
      }
    }
    EXPECT_EQ("tested at $$23C$$, tested to fracture",
              run().orientationLabel(r.uid, P::ENG_STRESS_ENG_STRAIN, r.phase, 0));
  }
  EXPECT_EQ("conditioned", run().phaseLabel(13139, P::ENG_STRESS_ENG_STRAIN, 1));
  EXPECT_EQ("condition", run().orientationLabel(13139, P::YIELD_STRENGTH, 0, 1));
}

TEST(NylonsP10_CristamidEcomid, EcomidFlexuralCurves) {
  EXPECT_NEAR(85, at(13137, P::FLEXURAL_STRENGTH, 0, 0, 296), 1e-4);
  EXPECT_NEAR(25, at(13137, P::FLEXURAL_STRENGTH, 0, 0, 353), 1e-4);
  EXPECT_NEAR(170, at(13140, P::FLEXURAL_STRENGTH, 0, 0, 296), 1e-4);
  EXPECT_NEAR(85, at(13140, P::FLEXURAL_STRENGTH, 0, 0, 353), 1e-4);
  EXPECT_NEAR(2.2, at(13137, P::FLEXURAL_MODULUS, 0, 0, 296), 5e-3);
  // The modulus of 13140 changes equation at 296 K, so both equations are evaluated there and must
  // give 5.40. The tolerance of 5e-3 is about 0.1 % of that value.
  const BlockOfData& fm = run().at(13140, P::FLEXURAL_MODULUS, 0, 0);
  EXPECT_NEAR(5.40, DataTest::polynomialValue(fm.getEquation(0), 296), 5e-3);
  EXPECT_NEAR(5.40, DataTest::polynomialValue(fm.getEquation(1), 296), 5e-3);
}

}  // namespace
