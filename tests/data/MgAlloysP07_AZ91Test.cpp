// AZ91 (zDefineMgAlloysP07): the record and its data tree, the solid's and
// the melt's expansion ties, the diffusivity and elastic constants, the
// resistivity pair, the single values against the notes of their flow
// curves, the flow curves against their stated values, and the fatigue
// curves that end in the constants their sources give.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "catalog/DefinePropNames.h"
#include "data/MgAlloysTestSupport.h"

namespace {

using namespace MgAlloysTest;
using P = DefinePropNames;

constexpr long AZ91 = 1689;
const WeightedClassRun& run() { return classRun(7, 30, 1); }

double at(const BlockOfData& d, int p, double x) { return FeAlloysTest::valueAt(d, p, x); }
const BlockOfData& set(int p, int phase, int o = -1) { return run().at(AZ91, p, phase, o); }

TEST(MgAlloysP07, AppendsAZ91) {
  expectOnlyItsRecords(run());
  const Material& m = run().record(0);
  EXPECT_EQ(AZ91, m.getUniqueID());
  EXPECT_EQ("AZ91", str(m.getFullName()));
  EXPECT_EQ("AZ91D ASTMBG4 MC21121 EN1753 MDI1D JIS2222", str(m.getOtherNames()));
  expectDesignations(m, {{0, "M11910 / M11912 / M11914 / M11916 / M11921"}, {1, "3.5912"}, {2, "Mg-Al8Zn / MgAl9Zn1"}});
  EXPECT_EQ(743.15, m.getTsol());
  EXPECT_EQ(868.15, m.getTliq());
  EXPECT_EQ(0.0, m.getMolecularWeight());
  EXPECT_EQ(59, countSets(m).curves);
  EXPECT_EQ(34, countSets(m).singles);
  EXPECT_EQ(nullptr, run().find(AZ91, P::SURFACE_TENSION, 0));
  EXPECT_EQ(nullptr, run().find(AZ91, P::VISCOSITY, 0));
}

// Solid: dL/L = (T - 293) MTE, CTE = d(dL/L)/dT, density 1.81 / (1 + dL/L)^3.
// Melt: dL/L from its density, zero at 868 K.
TEST(MgAlloysP07, ExpansionOfTheSolidAndTheMelt) {
  for (int ph = 0; ph < 2; ++ph) {
    const double ref = ph ? 868 : 293;
    const BlockOfData &dll = set(P::DL_L, ph), &mte = set(P::MTE, ph), &cte = set(P::CTE, ph),
                      &rho = set(P::DENSITY, ph);
    EXPECT_EQ(ref, dll.getRefTemperatureK());
    EXPECT_NEAR(0, at(dll, P::DL_L, ref), 1e-6);
    for (double T : ph ? std::vector<double>{900, 1000, 1168} : std::vector<double>{273, 373, 500, 675}) {
      const double e = at(dll, P::DL_L, T), h = 0.01;
      EXPECT_NEAR(e, (T - ref) * at(mte, P::MTE, T), 2e-6) << ph << " " << T;
      EXPECT_NEAR((at(dll, P::DL_L, T + h) - at(dll, P::DL_L, T - h)) / (2 * h), at(cte, P::CTE, T), 2e-7) << T;
      const double fromExpansion = at(rho, P::DENSITY, ref) / std::pow(1 + e, 3);
      EXPECT_NEAR(fromExpansion, at(rho, P::DENSITY, T), 1e-4) << ph << " " << T;
    }
  }
  EXPECT_NEAR(1.81, at(set(P::DENSITY, 0), P::DENSITY, 293), 1e-4);
  EXPECT_EQ("948 992", str(set(P::DENSITY, 0).getAddEditHistoryVersionStr()));
  EXPECT_EQ("988", str(set(P::CTE, 1).getAddEditHistoryVersionStr()));
}

// The diffusivity is k / (rho cp) of the record's own curves; Poisson's ratio
// and bulk modulus come from E and G; the conductivity is the resistivity curve.
TEST(MgAlloysP07, DiffusivityElasticConstantsAndResistivity) {
  const BlockOfData& alpha = set(P::THERMAL_DIFFUSIVITY, 0, 0);
  for (double T : {293.0, 450.0, 675.0}) {
    const double fromK =
        at(set(P::THERMAL_CONDUCTIVITY, 0), P::THERMAL_CONDUCTIVITY, T) /
        (4.184 * at(set(P::SPECIFIC_HEAT, 0), P::SPECIFIC_HEAT, T) * at(set(P::DENSITY, 0), P::DENSITY, T));
    EXPECT_NEAR(fromK, at(alpha, P::THERMAL_DIFFUSIVITY, T), 0.01 * fromK) << T;
  }
  for (double T : {293.0, 393.16}) {
    const double E = at(set(P::ELASTIC_MODULUS, 0), P::ELASTIC_MODULUS, T);
    const double G = at(set(P::SHEAR_MODULUS, 0), P::SHEAR_MODULUS, T);
    EXPECT_NEAR(E / (2 * G) - 1, at(set(P::POISSONS_RATIO, 0), P::POISSONS_RATIO, T), 0.002) << T;
    EXPECT_NEAR(E * G / (3 * (3 * G - E)), at(set(P::BULK_MODULUS, 0), P::BULK_MODULUS, T), 0.3) << T;
  }
  EXPECT_EQ("4.4E+01", str(set(P::ELASTIC_MODULUS, 0).getEquation(0)));
  FeAlloysTest::expectTwin(set(P::ELECTRICAL_RESISTIVITY, 0), set(P::ELECTRICAL_CONDUCTIVITY, 0), "");
  EXPECT_NEAR(1.5109e-7, at(set(P::ELECTRICAL_RESISTIVITY, 0), P::ELECTRICAL_RESISTIVITY, 293), 1e-11);
}

// Every tension curve whose note states the tensile values starts at the
// yield and ends at the UTS as true stress (the quoted 300 C extrusion within
// 2 %); the single values of a series repeat the values its curves state.
TEST(MgAlloysP07, FlowCurvesAndSingleValuesAgree) {
  const int F = P::TRUE_STRESS_TRUE_STRAIN;
  const std::vector<std::pair<int, int>> stated = {{0, 0}, {0, 1}, {0, 2}, {0, 3}, {1, 0}, {1, 1}, {3, 0},
                                                   {3, 1}, {3, 2}, {4, 0}, {4, 1}, {4, 2}, {4, 3}};
  for (const auto& s : stated) expectStatedTension(set(F, s.first, s.second), s == std::make_pair(0, 0) ? 0.02 : 0.01);
  const struct { int flowPhase, singlePhase, orientations; } series[] = {{3, 1, 3}, {0, 2, 2}, {4, 4, 4}};
  for (const auto& s : series)
    for (int o = 0; o < s.orientations; ++o) {
      const std::string note = str(set(F, s.flowPhase, o).getNote());
      EXPECT_EQ(noteValue(note, "UTS"),
                at(set(P::ULTIMATE_TENSILE_STRENGTH, s.singlePhase, o), P::ULTIMATE_TENSILE_STRENGTH, 293.15));
      EXPECT_EQ(noteValue(note, "YS"), at(set(P::YIELD_STRENGTH, s.singlePhase, o), P::YIELD_STRENGTH, 293.15));
    }
  // The compressive yield of the extrusions starts their compression curves.
  for (int o = 0; o < 2; ++o)
    EXPECT_NEAR(at(set(P::COMP_YIELD_STRENGTH, 2, o), P::COMP_YIELD_STRENGTH, 293.15),
                at(set(P::COMP_TRUE_STRESS_STRAIN, 0, o), P::COMP_TRUE_STRESS_STRAIN, 0), 2);
  // The sintered compacts' compression curves run from their compressive yield.
  for (int o = 0; o < 3; ++o)
    EXPECT_NEAR(at(set(P::COMP_YIELD_STRENGTH, 5, o), P::COMP_YIELD_STRENGTH, 293.15),
                at(set(P::COMP_TRUE_STRESS_STRAIN, 5, o), P::COMP_TRUE_STRESS_STRAIN, 0), 2);
  EXPECT_NE(std::string::npos, str(set(F, 1, 0).getEquation(0)).find("x6"));
  EXPECT_EQ(0.000838, set(F, 4, 1).getTemperature(1));
  EXPECT_EQ(nullptr, run().find(AZ91, P::PERCENT_ELONGATION, 4, 0));
}

// Die castings: one note for the four rates, the flow stress rising with the
// rate; the test temperatures converted at load.
TEST(MgAlloysP07, DieCastFlowByStrainRate) {
  const int F = P::TRUE_STRESS_TRUE_STRAIN;
  const double rates[] = {0.1, 0.01, 0.0001, 0.000001};
  for (int o = 0; o < 4; ++o) {
    EXPECT_EQ(rates[o], extraValue(set(F, 2, o)));
    EXPECT_EQ(str(set(F, 2, 0).getNote()), str(set(F, 2, o).getNote()));
    if (o) {
      EXPECT_LT(at(set(F, 2, o), F, 0.02), at(set(F, 2, o - 1), F, 0.02)) << o;
    }
  }
  EXPECT_EQ(nullptr, run().find(AZ91, P::COMP_TRUE_STRESS_STRAIN, 2, 0));
  EXPECT_DOUBLE_EQ(298.15, set(P::FATIGUE_E_N_CURVE, 1, 0).getRefTemperatureK());
  EXPECT_DOUBLE_EQ(423.15, set(P::FATIGUE_S_N_CURVE, 2, 1).getRefTemperatureK());
}

// Fatigue: R = -1 and Kt 1 throughout; the two-segment curves meet the
// constants their sources give at the inner break point.
TEST(MgAlloysP07, FatigueCurvesEndInTheirConstants) {
  const struct {
    int property, phase, orientation;
    double constant;
  } rows[] = {{P::FATIGUE_S_N_CURVE, 0, 0, std::exp(3.811427342032)},
              {P::FATIGUE_S_N_CURVE, 0, 1, std::exp(3.811427342032)},
              {P::FATIGUE_S_N_CURVE, 2, 0, 69},
              {P::FATIGUE_S_N_CURVE, 2, 1, 58},
              {P::FATIGUE_E_N_CURVE, 2, 0, 0.002},
              {P::FATIGUE_E_N_CURVE, 2, 1, 0.002}};
  for (const auto& r : rows) {
    const BlockOfData& d = set(r.property, r.phase, r.orientation);
    const double x = d.getTemperature(1);
    EXPECT_NEAR(r.constant, at(d, r.property, x * (1 - 1e-9)), 0.002 * r.constant) << r.property << " " << r.phase;
    EXPECT_NEAR(r.constant, at(d, r.property, d.getTemperature(2)), 1e-9 * r.constant);
  }
  int sets = 0;
  DataTest::forEachDataSet(run().record(0), [&](int p, int, int, const BlockOfData& d) {
    if (p != P::FATIGUE_S_N_CURVE && p != P::FATIGUE_E_N_CURVE) return;
    ++sets;
    EXPECT_EQ(-1.0, extraValue(d));
    EXPECT_EQ(1.0, d.getKtForFatigue());
  });
  EXPECT_EQ(11, sets);
  // The Vacural casting lies above the high-pressure die casting.
  EXPECT_GT(at(set(P::FATIGUE_S_N_CURVE, 1, 0), P::FATIGUE_S_N_CURVE, 1e6),
            at(set(P::FATIGUE_S_N_CURVE, 0, 0), P::FATIGUE_S_N_CURVE, 1e6));
}

}  // namespace
