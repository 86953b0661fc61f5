// Zytel 101 and Zytel 101F behind a separator (zDefineNylonsPolyamidesP76):
// counts and version codes, the data both grades share, the melt interval
// taken from the melting point, the expansion and thermal values, the order of the conditioning states, the specific
// volume over pressure, and the creep family made of the isochronous curves.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "catalog/DefinePropNames.h"
#include "data/NylonsP76_Support.h"

namespace {

using namespace NylonsP76Test;
using P = DefinePropNames;

const Nylons& run() {
  static const Nylons n(76, 76, 4, 3);
  return n;
}

constexpr long Z101 = 1998, Z101F = 9812;
constexpr int DAM = 0, RH50 = 1, RH100 = 2;

TEST(NylonsP76_Zytel101, AppendsTheGrades) {
  expectRecordCounts(run(), {{-1, 0, 0}, {Z101, 59, 7}, {Z101F, 11, 10}}, 87);
  for (long uid : {Z101, Z101F}) {
    const Material& m = run().byId(uid);
    EXPECT_EQ(535.15, m.getTmp()) << uid;
    EXPECT_EQ(36, (int)m.getGenericPolymerType()) << uid;
    EXPECT_EQ(0.0, m.getFillerContentWtPct()) << uid;
  }
  expectVersions(run(), Z101F, "948", {{P::SURFACE_ELECTRICAL_RESISTIVITY, "992"}});
  // Zytel 101's codes by property and phase: the moduli of the gears guide
  // "948 992", the solid's conductivity and diffusivity "948 990" (the
  // melt's "948"), the specific heats "990" and the molding guide's melt
  // and specific-volume data "978".
  DataTest::forEachDataSet(run().byId(Z101), [&](int p, int q, int o, const BlockOfData& d) {
    std::string want = "948";
    if (p == P::ELASTIC_MODULUS || p == P::SHEAR_MODULUS || p == P::BULK_MODULUS) want = "948 992";
    if ((p == P::THERMAL_CONDUCTIVITY || p == P::THERMAL_DIFFUSIVITY) && q == 0) want = "948 990";
    if (p == P::SPECIFIC_HEAT) want = "990";
    if (p == P::APPARENT_VISCOSITY || p == P::VISCOSITY || p == P::SPECIFIC_VOLUME) want = "978";
    EXPECT_EQ(want, str(d.getAddEditHistoryVersionStr())) << p << " " << q << " " << o;
  });
  EXPECT_EQ(38, expectTestedAtTheirLabelTemperature(run(), {Z101, Z101F}));
}

// Zytel 101F holds Zytel 101's tensile curves and permittivity texts; both
// grades' melt data run from their melting point over 10 K; the resistivity
// and conductivity hold one curve or value.
TEST(NylonsP76_Zytel101, SharedDataAndMeltInterval) {
  for (int q : {DAM, RH50, RH100}) {
    expectSameCurve(run(), Z101F, Z101, P::ENG_STRESS_ENG_STRAIN, q, 0);
    const BlockOfData& a = run().at(Z101F, P::ENG_STRESS_ENG_STRAIN, q, 0);
    const BlockOfData& b = run().at(Z101, P::ENG_STRESS_ENG_STRAIN, q, 0);
    EXPECT_EQ(b.getRefTemperatureK(), a.getRefTemperatureK());
    EXPECT_EQ(0.008, a.getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz());
  }
  for (int q : {DAM, RH50}) {
    const BlockOfData& a = run().at(Z101F, P::DIELECTRIC_CONSTANT_RELATIVE_PERMITTIVITY, q, 0);
    const BlockOfData& b = run().at(Z101, P::DIELECTRIC_CONSTANT_RELATIVE_PERMITTIVITY, q, 0);
    EXPECT_EQ(str(b.getEquation(0)), str(a.getEquation(0)));
    EXPECT_NE(str(b.note), str(a.note));
    EXPECT_NE(str(b.getReference()), str(a.getReference()));
  }
  int melts = 0;
  for (long uid : {Z101, Z101F}) {
    DataTest::forEachDataSet(run().byId(uid), [&](int p, int q, int o, const BlockOfData& d) {
      if (q != 1 || o >= 0 || (p == P::SPECIFIC_HEAT && uid == Z101)) return;
      if (p != P::DENSITY && p != P::THERMAL_CONDUCTIVITY && p != P::THERMAL_DIFFUSIVITY && p != P::SPECIFIC_HEAT)
        return;
      ++melts;
      EXPECT_EQ(run().byId(uid).getTmp(), d.getTemperature(0)) << uid << " " << p;
      EXPECT_NEAR(run().byId(uid).getTmp() + 10, d.getTemperature(1), 1e-9) << uid << " " << p;
    });
  }
  EXPECT_EQ(7, melts);
  expectResistivityPair(run(), Z101, DAM, -1);
  for (int o : {0, 1}) expectResistivityPair(run(), Z101F, 0, o);
  EXPECT_EQ(1e14, valueOf(run(), Z101F, P::ELECTRICAL_RESISTIVITY, 0, 0, 293.15));
  EXPECT_EQ(1e11, valueOf(run(), Z101F, P::ELECTRICAL_RESISTIVITY, 0, 1, 293.15));
}

// The mean coefficient and the coefficient follow the brochure's dL/L; the
// shear and bulk moduli are E / (2 (1 + v)) and E / (3 (1 - 2 v)) to the
// digits given; the diffusivities are k / (4.184 cp rho) of the solid at
// 293 K and of the melt.
TEST(NylonsP76_Zytel101, ExpansionAndThermalValues) {
  expectExpansionFollowsDlL(run(), Z101, {0, -1, -1, -1}, 1e-6);
  const double e = valueOf(run(), Z101, P::ELASTIC_MODULUS, DAM, -1, 293.15);
  const double v = valueOf(run(), Z101, P::POISSONS_RATIO, DAM, -1, 293.15);
  EXPECT_NEAR(e / (2 * (1 + v)), valueOf(run(), Z101, P::SHEAR_MODULUS, DAM, -1, 293.15), 1e-3 * e);
  EXPECT_NEAR(e / (3 * (1 - 2 * v)), valueOf(run(), Z101, P::BULK_MODULUS, DAM, -1, 293.15), 1e-3 * e);
  const double cp = valueOf(run(), Z101, P::SPECIFIC_HEAT, 0, 0, 293.15);
  const double rho = valueOf(run(), Z101, P::DENSITY, 0, -1, 293.15);
  const double a = valueOf(run(), Z101, P::THERMAL_CONDUCTIVITY, 0, -1, 293.15) / (4.184 * cp * rho);
  EXPECT_NEAR(a, valueOf(run(), Z101, P::THERMAL_DIFFUSIVITY, 0, -1, 293.15), 1e-3 * a);
  // The solid's specific heat sits in an orientation, the melt's in its phase, with no note.
  EXPECT_EQ("semi-crystalline", run().orientationLabel(Z101, P::SPECIFIC_HEAT, 0, 0));
  EXPECT_EQ(nullptr, run().find(Z101, P::SPECIFIC_HEAT, 0, -1));
  EXPECT_EQ("", str(run().at(Z101, P::SPECIFIC_HEAT, 1, -1).note));
  const double tm = 540;
  const double melt =
      valueOf(run(), Z101F, P::THERMAL_CONDUCTIVITY, 1, -1, tm) /
      (4.184 * valueOf(run(), Z101F, P::SPECIFIC_HEAT, 1, -1, tm) * valueOf(run(), Z101F, P::DENSITY, 1, -1, tm));
  EXPECT_NEAR(melt, valueOf(run(), Z101F, P::THERMAL_DIFFUSIVITY, 1, -1, tm), 1e-4 * melt);
}

// The wetter the grade the lower its yield strength, flexural modulus,
// tensile and compressive curves and fatigue strength; the yield stays
// under the tensile strength; the specific volume grows with temperature
// and, outside the melting range, shrinks with pressure.
TEST(NylonsP76_Zytel101, ConditioningStatesAndPressures) {
  for (double t = 233; t <= 380; t += 7) {
    SCOPED_TRACE(t);
    const double y0 = valueOf(run(), Z101, P::YIELD_STRENGTH, DAM, -1, t);
    const double y1 = valueOf(run(), Z101, P::YIELD_STRENGTH, RH50, -1, t);
    EXPECT_GT(y0, y1);
    EXPECT_GT(y1, valueOf(run(), Z101, P::YIELD_STRENGTH, RH100, -1, t));
    EXPECT_LE(y0, valueOf(run(), Z101, P::ULTIMATE_TENSILE_STRENGTH, DAM, -1, t));
    EXPECT_LE(y1, valueOf(run(), Z101, P::ULTIMATE_TENSILE_STRENGTH, RH50, -1, t));
  }
  for (double t = 235; t <= 502; t += 7) {
    const double f0 = valueOf(run(), Z101, P::FLEXURAL_MODULUS, DAM, -1, t);
    const double f1 = valueOf(run(), Z101, P::FLEXURAL_MODULUS, RH50, -1, t);
    EXPECT_GT(f0, f1) << t;
    EXPECT_GT(f1, valueOf(run(), Z101, P::FLEXURAL_MODULUS, RH100, -1, t)) << t;
  }
  EXPECT_EQ(3, expectTensileCurves(run(), Z101, {{DAM, 0}}));
  EXPECT_GT(valueOf(run(), Z101, P::ENG_STRESS_ENG_STRAIN, RH50, 0, 1.0),
            valueOf(run(), Z101, P::ENG_STRESS_ENG_STRAIN, RH100, 0, 1.0));
  for (int k = 1; k <= 10; ++k) {
    const double x = 0.01 * k;
    EXPECT_GT(valueOf(run(), Z101, P::COMP_ENG_STRESS_ENG_STRAIN, DAM, 0, x),
              valueOf(run(), Z101, P::COMP_ENG_STRESS_ENG_STRAIN, RH50, 0, x));
    EXPECT_GT(valueOf(run(), Z101, P::COMP_ENG_STRESS_ENG_STRAIN, RH50, 0, x),
              valueOf(run(), Z101, P::COMP_ENG_STRESS_ENG_STRAIN, RH50, 0, x - 0.01));
  }
  for (int o : {0, 1}) {
    EXPECT_GT(valueOf(run(), Z101, P::FATIGUE_S_N_CURVE, DAM, o, 1e6),
              valueOf(run(), Z101, P::FATIGUE_S_N_CURVE, RH50, o, 1e6))
        << o;
  }
  for (int q = 0; q < 3; ++q) {
    for (int o = 0; o < 2; ++o) {
      const BlockOfData* d = run().find(Z101, P::FATIGUE_S_N_CURVE, q, o);
      if (!d) continue;
      EXPECT_EQ(-1, d->getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz());
      const double n0 = d->getTemperature(0), n1 = d->getTemperature(d->getNumOfEqu());
      for (double n = n0; n * 1.5 <= n1; n *= 1.5)
        EXPECT_GT(valueAt(*d, P::FATIGUE_S_N_CURVE, n), valueAt(*d, P::FATIGUE_S_N_CURVE, n * 1.5)) << q << o << n;
    }
  }
  const double pressures[] = {0.1, 30, 60, 80, 100, 120, 150};
  for (int q = 0; q < 7; ++q) {
    const BlockOfData& d = run().at(Z101, P::SPECIFIC_VOLUME, q, -1);
    EXPECT_EQ(pressures[q], d.getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz());
    for (double t = 300; t < 603; t += 3) {
      EXPECT_LT(valueAt(d, P::SPECIFIC_VOLUME, t), valueAt(d, P::SPECIFIC_VOLUME, t + 3)) << q << " at " << t;
      if (q > 0 && (t < 505 || t > 547)) {
        EXPECT_LT(valueAt(d, P::SPECIFIC_VOLUME, t), valueOf(run(), Z101, P::SPECIFIC_VOLUME, q - 1, -1, t))
            << q << " at " << t;
      }
    }
  }
}

// The isochronous curves rise with strain and, at a strain, fall with time;
// each creep strength falls with time, grows with its strain and is, within
// 6 %, the stress the isochronous curves give at its strain; the creep
// moduli fall with time, stress and temperature, phase 1 having no
// orientation 0; the 5000 h curve is labelled with thousands separators.
TEST(NylonsP76_Zytel101, CreepFamily) {
  EXPECT_EQ(15, expectCreepFamily(run(), {Z101, 0, 0, {0.1, 1, 100, 5000}, 0.06}));
  EXPECT_EQ("5,000 h", run().orientationLabel(Z101, P::ISOCHRONOUS_CREEP, 0, 3));
  EXPECT_NE(std::string::npos, str(run().at(Z101, P::ISOCHRONOUS_CREEP, 0, 3).note).find("5,000 h"));
  EXPECT_EQ(nullptr, run().find(Z101, P::CREEP_MODULUS_PLASTICS, 1, 0));
  for (int q = 0; q < 2; ++q) {
    for (int o = q; o < 3; ++o) {
      const BlockOfData& d = run().at(Z101, P::CREEP_MODULUS_PLASTICS, q, o);
      EXPECT_GT(valueAt(d, P::CREEP_MODULUS_PLASTICS, d.getTemperature(0)), valueAt(d, P::CREEP_MODULUS_PLASTICS, 10));
      if (o > q) {
        EXPECT_LT(valueAt(d, P::CREEP_MODULUS_PLASTICS, 10),
                  valueOf(run(), Z101, P::CREEP_MODULUS_PLASTICS, q, o - 1, 10));
      }
      if (q == 1) {
        EXPECT_LT(valueAt(d, P::CREEP_MODULUS_PLASTICS, 10), valueOf(run(), Z101, P::CREEP_MODULUS_PLASTICS, 0, o, 10));
      }
    }
  }
}

}  // namespace
