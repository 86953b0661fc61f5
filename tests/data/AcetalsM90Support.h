// The data of the Celanese data sheet of Celcon M90, which Celcon M90 ECO-B
// shares set for set, for the tests of both classes: values to ISO, melt
// properties, resistivities, expansion, stress-strain curves and tensile
// creep at 23 and 40 C.  Header only: the test folder builds its *Test.cpp
// files.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "data/AcetalsTestSupport.h"
#include "notes/ConstantsForEstimatedFrom.h"
#include "notes/ConstantsForPlasticsData.h"

namespace AcetalsTest {

/// Expects `uid` to carry the data of Celcon M90.
inline void expectM90Data(const Run& run, long uid) {
  SCOPED_TRACE(uid);
  // Values to ISO: the moduli from E and v, the elongation at break in two
  // segments meeting at 0 C.
  EXPECT_EQ(3e16, run.value(uid, P::SURFACE_ELECTRICAL_RESISTIVITY, 0, -1, 293.15));
  const double e = run.value(uid, P::ELASTIC_MODULUS, 0, -1, 293.15),
               nu = run.value(uid, P::POISSONS_RATIO, 0, -1, 293.15);
  EXPECT_EQ(2.76, e);
  EXPECT_NEAR(e / (2 * (1 + nu)), run.value(uid, P::SHEAR_MODULUS, 0, -1, 293.15), 1e-8);
  EXPECT_NEAR(e / (3 * (1 - 2 * nu)), run.value(uid, P::BULK_MODULUS, 0, -1, 293.15), 1e-8);
  const BlockOfData& el = run.at(uid, P::PERCENT_ELONGATION, 0, 0);
  ASSERT_EQ(2, el.getNumOfEqu());
  EXPECT_EQ(273.0, el.getTemperature(1));
  EXPECT_NEAR(DataTest::polynomialValue(el.getEquation(0), 273), DataTest::polynomialValue(el.getEquation(1), 273),
              0.01);
  EXPECT_EQ(str(ConstantsForPlasticsData::AT_YIELD), run.orientationLabel(uid, P::PERCENT_ELONGATION, 0, 1));
  for (double t : {233.0, 293.0, 353.0}) {
    EXPECT_GT(run.value(uid, P::PERCENT_ELONGATION, 0, 0, t), run.value(uid, P::PERCENT_ELONGATION, 0, 1, t)) << t;
  }
  for (int p : {P::YIELD_STRENGTH, P::PERCENT_ELONGATION}) {
    EXPECT_EQ(233.0, run.at(uid, p, 0, 0).getTemperature(0)) << p;
    EXPECT_EQ(393.16, run.at(uid, p, 0, 0).getTemperature(run.at(uid, p, 0, 0).getNumOfEqu())) << p;
  }
  EXPECT_EQ(73.0, run.value(uid, P::FLEXURAL_STRENGTH, 0, 0, 293.15));
  // The melt: three averages at phase level, the diffusivity calculated
  // from them (orientation 0) and the effective one (orientation 1).
  expectMeltConstant(run, uid, P::DENSITY, 1.2);
  expectMeltConstant(run, uid, P::SPECIFIC_HEAT, 0.5282027);
  expectMeltConstant(run, uid, P::THERMAL_CONDUCTIVITY, 1.55e-3);
  const double tm = run.byId(uid).getTmp(), calculated = run.value(uid, P::THERMAL_DIFFUSIVITY, 1, 0, tm);
  EXPECT_EQ(str(ConstantsForEstimatedFrom::CALCULATED_FROM_TC_SH_DENSITY),
            run.orientationLabel(uid, P::THERMAL_DIFFUSIVITY, 1, 0));
  EXPECT_EQ("effective value", run.orientationLabel(uid, P::THERMAL_DIFFUSIVITY, 1, 1));
  EXPECT_NEAR(1.55e-3 / (1.2 * 0.5282027 * 4.184), calculated, 1e-9);
  EXPECT_LT(run.value(uid, P::THERMAL_DIFFUSIVITY, 1, 1, tm), calculated);
  for (int o = 0; o < 2; ++o) {
    const BlockOfData& d = run.at(uid, P::THERMAL_DIFFUSIVITY, 1, o);
    EXPECT_EQ(tm, d.getTemperature(0)) << o;
    EXPECT_EQ(tm + ConstantsForData::CONST_VALUE_DT, d.getTemperature(1)) << o;
  }
  expectVolumeResistivity(run, uid, 8e12);
  expectFlowExpansion(run, uid, 1.2e-4, 1.2e-4, 1.4101);
  expectSheetStressStrain(run, uid, 50, ConstantsForPlasticsData::APPROXIMATE_STRAIN_RATE_ISO_527_50_MM_MIN,
                          {{-40, {0, 0.0417, 0.145}},
                           {-30, {0, 0.0584, 0.155}},
                           {-10, {0, 0.042, 0.0761, 0.211}},
                           {0, {0, 0.056, 0.07, 0.222}},
                           {23, {0, 0.0344, 0.08, 0.395}},
                           {40, {0, 0.0375, 0.0866, 0.591}},
                           {80, {0, 0.0375, 0.104, 0.654}},
                           {120, {0, 0.0553, 0.15, 0.46, 0.55}}});
  // Tensile creep: at 23 C in phase 0 and orientation 0 of the creep
  // strengths, at 40 C in phase 1 and orientation 1; softer at 40 C.
  expectTensileCreepAt(run, uid, 0, 23, {5, 10, 15, 20, 25}, decades(), {{0.5, 1}, {1, 10}, {1.5, 100}, {2, 1000}}, 0);
  expectTensileCreepAt(run, uid, 1, 40, {5, 10, 15, 20}, decades(),
                       {{0.5, 1}, {1, 10}, {1.5, 1000}, {2, 100}, {2.5, 1000}}, 1);
  for (int o = 0; o < 4; ++o) {
    for (double t : {1.0, 100.0, 10000.0}) {
      EXPECT_LT(run.value(uid, P::CREEP_MODULUS_PLASTICS, 1, o, t), run.value(uid, P::CREEP_MODULUS_PLASTICS, 0, o, t))
          << o << " " << t;
    }
  }
  EXPECT_EQ(nullptr, run.find(uid, P::CREEP_MODULUS_PLASTICS, 2, 0));
  EXPECT_EQ(nullptr, run.find(uid, P::CREEP_STRENGTH, 4, 0));
}

}  // namespace AcetalsTest
