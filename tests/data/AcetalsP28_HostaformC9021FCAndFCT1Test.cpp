// Hostaform C 9021 FC and FCT1, the second and third records of
// zDefineAcetalsP28: FC's data ECO-B's but its own tensile curves and melt
// viscosities, no flexural strength and no creep; FCT1's room-temperature
// values and its stress-strain curve converted from true stress and
// strain.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "data/AcetalsP24_Support.h"
#include "data/AcetalsTestSupport.h"
#include "notes/ConstantsForPlasticsData.h"
#include "notes/ConstantsForStressStrainData.h"

namespace {

using namespace AcetalsTest;

constexpr long ECOB = 13473, FC = 13477, FCT1 = 13478;

const Run& run() { return classRun(28, 3); }

/// Whether FC holds a text of its own at that property (the others are
/// ECO-B's).
bool ownCurve(int p) {
  return p == P::YIELD_STRENGTH || p == P::PERCENT_ELONGATION || p == P::APPARENT_VISCOSITY ||
         p == P::ENG_STRESS_ENG_STRAIN;
}

// Every data set of FC is ECO-B's, labels, notes, reference temperatures
// and extra values alike; the texts and breakpoints too, but for the
// tensile curves and the melt viscosities.  ECO-B's flexural strength and
// creep series are FC's only absent sets.
TEST(AcetalsP28_HostaformC9021FC, HasECOBsDataButItsOwnCurves) {
  int compared = 0;
  DataTest::forEachDataSet(run().byId(FC), [&](int p, int q, int r, const BlockOfData& d) {
    SCOPED_TRACE(testing::Message() << p << "|" << q << "|" << r);
    const BlockOfData& e = run().at(ECOB, p, q, r);
    EXPECT_EQ(run().phaseLabel(ECOB, p, q), run().phaseLabel(FC, p, q));
    if (r >= 0) {
      EXPECT_EQ(run().orientationLabel(ECOB, p, q, r), run().orientationLabel(FC, p, q, r));
    }
    EXPECT_EQ(str(e.note), str(d.note));
    EXPECT_EQ(e.getRefTemperatureK(), d.getRefTemperatureK());
    EXPECT_EQ(e.getEquationType(), d.getEquationType());
    EXPECT_EQ(e.isSinglePointData(), d.isSinglePointData());
    EXPECT_EQ(e.getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz(),
              d.getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz());
    if (!ownCurve(p)) {
      ASSERT_EQ(e.getNumOfEqu(), d.getNumOfEqu());
      for (int k = 0; k < d.getNumOfEqu(); ++k) {
        EXPECT_EQ(str(e.getEquation(k)), str(d.getEquation(k))) << k;
      }
      for (int k = 0; k <= d.getNumOfEqu(); ++k) {
        EXPECT_EQ(e.getTemperature(k), d.getTemperature(k)) << k;
      }
    } else {
      EXPECT_NE(str(e.getEquation(0)), str(d.getEquation(0)));
    }
    ++compared;
  });
  EXPECT_EQ(31, compared);
  int absent = 0;
  DataTest::forEachDataSet(run().byId(ECOB), [&](int p, int q, int r, const BlockOfData&) {
    if (run().find(FC, p, q, r) != nullptr) return;
    EXPECT_TRUE(p == P::FLEXURAL_STRENGTH || p == P::CREEP_MODULUS_PLASTICS || p == P::ISOCHRONOUS_CREEP ||
                p == P::CREEP_STRENGTH)
        << p << "|" << q << "|" << r;
    ++absent;
  });
  EXPECT_EQ(1 + 6 + 5 + 3, absent);
}

// The yield strength over 233 K to 353.16 K, the elongations in two
// straight pieces meeting at 296 K; the stress-strain curves peak at the
// yield strength and the elongation at yield, and end at the elongation at
// break, at each test temperature.
TEST(AcetalsP28_HostaformC9021FC, TensileValuesAgreeWithTheCurves) {
  const BlockOfData& ys = run().at(FC, P::YIELD_STRENGTH, 0, 0);
  EXPECT_EQ(1, ys.getNumOfEqu());
  EXPECT_EQ(233.0, ys.getTemperature(0));
  EXPECT_EQ(353.16, ys.getTemperature(1));
  for (int o : {0, 1}) {
    const BlockOfData& el = run().at(FC, P::PERCENT_ELONGATION, 0, o);
    ASSERT_EQ(2, el.getNumOfEqu()) << o;
    EXPECT_EQ(233.0, el.getTemperature(0)) << o;
    EXPECT_EQ(296.0, el.getTemperature(1)) << o;
    EXPECT_EQ(353.16, el.getTemperature(2)) << o;
    EXPECT_NEAR(DataTest::polynomialValue(el.getEquation(0), 296.0),
                DataTest::polynomialValue(el.getEquation(1), 296.0), 1e-6)
        << o;
  }
  for (int o = 0; o < 3; ++o) {
    SCOPED_TRACE(o);
    const BlockOfData& ss = run().at(FC, P::ENG_STRESS_ENG_STRAIN, 0, o);
    const double t = ss.getRefTemperatureK(), end = ss.getTemperature(ss.getNumOfEqu());
    double peak = 0, at = 0;
    for (int k = 0; k <= 2000; ++k) {
      const double e = end * k / 2000, s = run().value(FC, P::ENG_STRESS_ENG_STRAIN, 0, o, e);
      if (s > peak) peak = s, at = e;
    }
    EXPECT_NEAR(run().value(FC, P::YIELD_STRENGTH, 0, 0, t), peak, 0.01 * peak);
    EXPECT_NEAR(run().value(FC, P::PERCENT_ELONGATION, 0, 1, t), 100 * at, 0.2);
    EXPECT_NEAR(run().value(FC, P::PERCENT_ELONGATION, 0, 0, t), 100 * end, 0.02 * 100 * end);
  }
}

// At -40, 23 and 80 C tested to fracture, softer the hotter where both
// run; the melt viscosities thinner than ECO-B's by the same factor.
TEST(AcetalsP28_HostaformC9021FC, StressStrainAndViscosities) {
  expectSheetStressStrain(
      run(), FC, 50, ConstantsForPlasticsData::APPROXIMATE_STRAIN_RATE_ISO_527_50_MM_MIN,
      {{-40, {0, 0.0177, 0.106}}, {23, {0, 0.014, 0.084, 0.34, 0.4}}, {80, {0, 0.0132, 0.119, 0.56, 1.79, 2.3}}});
  for (int o = 1; o < 3; ++o) {
    for (double e : {0.005, 0.01, 0.03, 0.06, 0.1}) {
      EXPECT_LT(run().value(FC, P::ENG_STRESS_ENG_STRAIN, 0, o, e),
                run().value(FC, P::ENG_STRESS_ENG_STRAIN, 0, o - 1, e))
          << o << " " << e;
    }
  }
  expectHostaformViscosities(run(), FC, {180, 200, 220}, 100, 10000);
  for (int o = 0; o < 3; ++o) {
    for (double g : {100.0, 1000.0, 10000.0}) {
      EXPECT_NEAR(std::exp(-0.05),
                  run().value(FC, P::APPARENT_VISCOSITY, 1, o, g) / run().value(ECOB, P::APPARENT_VISCOSITY, 1, o, g),
                  1e-6)
          << o << " " << g;
    }
  }
}

// FCT1's room-temperature values: the shear and bulk moduli follow from
// its tensile modulus and Poisson's ratio; its yield strength and
// elongations are single values under the labels of FC's curves; a
// melting point but no melt data and no material note.
TEST(AcetalsP28_HostaformC9021FCT1, RoomTemperatureValues) {
  const double e = run().value(FCT1, P::ELASTIC_MODULUS, 0, -1, 293.15),
               v = run().value(FCT1, P::POISSONS_RATIO, 0, -1, 293.15);
  EXPECT_EQ(2.8, e);
  EXPECT_EQ(0.39, v);
  EXPECT_NEAR(e / (2 * (1 + v)), run().value(FCT1, P::SHEAR_MODULUS, 0, -1, 293.15), 1e-8);
  EXPECT_NEAR(e / (3 * (1 - 2 * v)), run().value(FCT1, P::BULK_MODULUS, 0, -1, 293.15), 1e-8);
  for (int p : {P::SHEAR_MODULUS, P::BULK_MODULUS}) {
    EXPECT_EQ(str(ConstantsForEstimatedFrom::CALCULATED_FROM_E_V), str(run().at(FCT1, p, 0).note)) << p;
  }
  EXPECT_EQ("", str(run().at(FCT1, P::POISSONS_RATIO, 0).note));
  const struct {
    int p, o;
    double value;
  } tensile[] = {{P::YIELD_STRENGTH, 0, 63}, {P::PERCENT_ELONGATION, 0, 30}, {P::PERCENT_ELONGATION, 1, 9}};
  for (const auto& t : tensile) {
    SCOPED_TRACE(testing::Message() << t.p << "|" << t.o);
    const BlockOfData& d = run().at(FCT1, t.p, 0, t.o);
    EXPECT_TRUE(d.isSinglePointData());
    EXPECT_FALSE(run().at(FC, t.p, 0, t.o).isSinglePointData());
    EXPECT_EQ(t.value, run().value(FCT1, t.p, 0, t.o, 293.15));
    EXPECT_EQ(run().phaseLabel(FC, t.p, 0), run().phaseLabel(FCT1, t.p, 0));
    EXPECT_EQ(run().orientationLabel(FC, t.p, 0, t.o), run().orientationLabel(FCT1, t.p, 0, t.o));
  }
  EXPECT_EQ(1.4, run().value(FCT1, P::DENSITY, 0, -1, 293.15));
  EXPECT_TRUE(run().at(FCT1, P::DENSITY, 0).isSinglePointData());
  EXPECT_EQ("ISO(1183)ISO", str(run().at(FCT1, P::DENSITY, 0).note));
  EXPECT_EQ(TempConversion::convertCtoK(166), run().byId(FCT1).getTmp());
  for (int p : {P::DENSITY, P::SPECIFIC_HEAT, P::THERMAL_CONDUCTIVITY, P::THERMAL_DIFFUSIVITY}) {
    EXPECT_EQ(nullptr, run().find(FCT1, p, 1, -1)) << p;
  }
  EXPECT_EQ(nullptr, run().find(FCT1, P::THERMAL_DIFFUSIVITY, 1, 0));
  EXPECT_EQ(nullptr, run().find(FCT1, P::ELECTRICAL_RESISTIVITY, 0, 0));
}

// The one stress-strain curve at 23 C, noted as converted from true stress
// and strain, peaking at the yield strength near the elongation at yield.
TEST(AcetalsP28_HostaformC9021FCT1, ConvertedStressStrain) {
  expectSheetStressStrain(run(), FCT1, 50, ConstantsForPlasticsData::APPROXIMATE_STRAIN_RATE_ISO_527_50_MM_MIN,
                          {{23, {0, 0.038, 0.107, 0.345}}});
  const std::string note = str(run().at(FCT1, P::ENG_STRESS_ENG_STRAIN, 0, 0).note);
  EXPECT_EQ(str(run().at(FC, P::ENG_STRESS_ENG_STRAIN, 0, 1).note) + ", " +
                str(ConstantsForStressStrainData::CONVERTED_FROM_TRUE_STRESS_STRAIN),
            note);
  double peak = 0, at = 0;
  for (int k = 0; k <= 3450; ++k) {
    const double e = k * 1e-4, s = run().value(FCT1, P::ENG_STRESS_ENG_STRAIN, 0, 0, e);
    if (s > peak) peak = s, at = e;
  }
  EXPECT_NEAR(63, peak, 0.5);
  EXPECT_NEAR(9, 100 * at, 0.5);
}

}  // namespace
