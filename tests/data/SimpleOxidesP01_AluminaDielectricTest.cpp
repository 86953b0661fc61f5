// The dielectric sets of alpha alumina (zDefineSimpleOxidesP01): the
// permittivity and the dissipation factor against frequency, one phase per
// specimen or grade, one orientation per test temperature.
#include <cmath>
#include <cstdlib>
#include <string>

#include <gtest/gtest.h>

#include "catalog/DefinePropNames.h"
#include "data/SimpleOxidesTestSupport.h"
#include "model/CompoStr.h"
#include "notes/PhaseOrientationNames.h"

namespace {

using namespace SimpleOxidesTest;
using P = DefinePropNames;

constexpr long UID = 2648;
constexpr int EPS = P::DIELECTRIC_CONSTANT_RELATIVE_PERMITTIVITY;
constexpr int TAN = P::DISSIPATION_FACTOR;
const Oxides& run() { return alphaAlumina(); }
double value(int p, int phase, double f) { return FeAlloysTest::valueAt(run().at(UID, p, phase, 0), p, f); }

int orientationsOf(int property, int phase) {
  int n = 0;
  while (run().find(UID, property, phase, n)) ++n;
  return n;
}

TEST(SimpleOxidesP01_AluminaDielectric, NinePhasesOfOrientationSets) {
  for (int p : {EPS, TAN}) {
    SCOPED_TRACE(testing::Message() << "property " << p);
    int total = 0;
    for (int phase = 0; phase < 9; ++phase) {
      EXPECT_EQ(nullptr, run().find(UID, p, phase)) << "no phase-level set, phase " << phase;
      const int n = orientationsOf(p, phase);
      EXPECT_EQ(phase == 2 || phase == 3 ? 12 : 1, n) << "phase " << phase;
      total += n;
    }
    EXPECT_EQ(31, total);
    EXPECT_EQ(nullptr, run().find(UID, p, 9, 0));
    EXPECT_EQ("perpendicular to " + str(PhaseOrientationNames::C_AXIS()), run().phaseLabel(UID, p, 0));
    EXPECT_EQ("parallel to " + str(PhaseOrientationNames::C_AXIS()), run().phaseLabel(UID, p, 1));
  }
  EXPECT_EQ("2648|41|2|11", str(run().at(UID, EPS, 2, 11).getDatasetUniqueIdentifierStr()));
  EXPECT_EQ("2648|42|8|0", str(run().at(UID, TAN, 8, 0).getDatasetUniqueIdentifierStr()));
}

// Each set's reference temperature is the Celsius test temperature of its
// label, converted at load.
TEST(SimpleOxidesP01_AluminaDielectric, ReferenceTemperaturesFollowTheLabels) {
  const int faceTemperatures[] = {20, 50, 100, 150, 200, 250, 300, 350, 400, 450, 500, 550};
  for (int p : {EPS, TAN})
    for (int phase = 0; phase < 9; ++phase)
      for (int o = 0; o < orientationsOf(p, phase); ++o) {
        SCOPED_TRACE(testing::Message() << p << "|" << phase << "|" << o);
        const std::string label = run().orientationLabel(UID, p, phase, o);
        ASSERT_EQ(0u, label.find("tested at $$"));
        const int celsius = std::atoi(label.c_str() + 12);
        EXPECT_EQ(phase == 2 || phase == 3 ? faceTemperatures[o] : 23, celsius);
        EXPECT_NEAR(celsius + 273.15, run().at(UID, p, phase, o).getRefTemperatureK(), 1e-9);
      }
}

TEST(SimpleOxidesP01_AluminaDielectric, RangesAndFitTypes) {
  EXPECT_EQ(1e7, run().at(UID, EPS, 4, 0).getTemperature(1));
  EXPECT_EQ(1e6, run().at(UID, TAN, 4, 0).getTemperature(1));
  for (int p : {EPS, TAN}) {
    for (int phase : {0, 1, 6, 7, 8}) EXPECT_EQ(EquationTypeEnums::POLYNOMINAL, run().at(UID, p, phase, 0).getEquationType());
    for (int phase : {2, 3, 4, 5})
      for (int o = 0; o < orientationsOf(p, phase); ++o)
        EXPECT_EQ(EquationTypeEnums::POLYNOMINAL_FIT_OF_LN_X, run().at(UID, p, phase, o).getEquationType());
    for (int phase : {6, 7, 8}) {
      EXPECT_EQ(1e9, run().at(UID, p, phase, 0).getTemperature(0));
      EXPECT_EQ(1e10, run().at(UID, p, phase, 0).getTemperature(1));
    }
  }
  // A one-term text is a constant over its segment.
  EXPECT_DOUBLE_EQ(value(EPS, 4, 600), value(EPS, 4, 9e6));
  EXPECT_DOUBLE_EQ(value(TAN, 0, 600), value(TAN, 0, 9e5));
  EXPECT_DOUBLE_EQ(value(TAN, 1, 600), value(TAN, 1, 9e5));
}

// The black substrate's tested material is worked out once from its
// compounds; both of its sets carry that text.
TEST(SimpleOxidesP01_AluminaDielectric, BlackSubstrateComposition) {
  const std::string expected =
      str(CompoStr::getCompoStrForSaltMixesAsCompounds(atomicWeights(), "95.9 Al2O3, 1.5 Fe, 1.5 Mn, 1.1 Ti (wt %)"));
  EXPECT_NE("95.9 Al2O3, 1.5 Fe, 1.5 Mn, 1.1 Ti (wt %)", expected);  // worked out, not passed through
  EXPECT_EQ(expected, str(run().at(UID, EPS, 5, 0).getComposition()));
  EXPECT_EQ(expected, str(run().at(UID, TAN, 5, 0).getComposition()));
  EXPECT_EQ("", str(run().at(UID, EPS, 4, 0).getComposition()));
}

// The average grade is the mean of the two grades.
TEST(SimpleOxidesP01_AluminaDielectric, AverageGradeIsTheMeanOfTheTwo) {
  for (double f = 1e9; f <= 1e10; f += 5e8) {
    EXPECT_NEAR(0.5 * (value(EPS, 6, f) + value(EPS, 7, f)), value(EPS, 8, f), 1e-4 * value(EPS, 8, f)) << f;
    EXPECT_NEAR(0.5 * (value(TAN, 6, f) + value(TAN, 7, f)), value(TAN, 8, f), 1e-12) << f;
  }
}

// The curves at the higher test temperatures stay physical: the
// permittivity of sapphire rises with temperature, the loss stays positive
// and grows at low frequency.
TEST(SimpleOxidesP01_AluminaDielectric, FaceCurvesRiseWithTemperature) {
  for (int phase : {2, 3})
    for (double f : {120.0, 1e3, 1e4, 1e5, 1e6}) {
      SCOPED_TRACE(testing::Message() << "phase " << phase << " at " << f << " Hz");
      double lastEps = 0, lastTan = 0;
      for (int o = 0; o < 12; ++o) {
        const double e = FeAlloysTest::valueAt(run().at(UID, EPS, phase, o), EPS, f);
        const double t = FeAlloysTest::valueAt(run().at(UID, TAN, phase, o), TAN, f);
        EXPECT_GT(e, 8.5);
        EXPECT_LT(e, 14.0);
        EXPECT_GT(t, 0.0);
        EXPECT_LT(t, 0.05);
        if (o > 0) {
          EXPECT_GT(e, lastEps - 0.01) << "orientation " << o;
        }
        lastEps = e;
        lastTan = t;
      }
      EXPECT_GT(lastTan, 0.0);
    }
  // At 120 Hz the loss at 550 C is several times that at 20 C.
  for (int phase : {2, 3})
    EXPECT_GT(FeAlloysTest::valueAt(run().at(UID, TAN, phase, 11), TAN, 120),
              3 * FeAlloysTest::valueAt(run().at(UID, TAN, phase, 0), TAN, 120)) << "phase " << phase;
}

}  // namespace
