// The LOCTITE Stycast U and US encapsulants of
// zDefineThermosetPolyurethanesP09: identity and glass transition, the data
// sheets' values, the resistivity pair, the expansion from the mean
// coefficient, the permittivity and dissipation factor that U 2500 HTR and
// U 2535 share, and US 1150's resistivity and dielectric curves at 25 C and
// 85 C; then the UK U-09 bonding grades: tensile strength converted from
// ksi and expansion in two segments; then the UK 3173 potting combinations.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "data/ThermosetPolyurethanesTestSupport.h"

namespace {

using namespace ThermosetPolyurethanesTest;

// The records of the class.
const int RECORDS = 12;

const Urethanes& run() { return classRun(9, 44, RECORDS); }

const int E = P::ELASTIC_MODULUS, UTS = P::ULTIMATE_TENSILE_STRENGTH, EL = P::PERCENT_ELONGATION;
const int RHO = P::DENSITY, K = P::THERMAL_CONDUCTIVITY, DK = P::DIELECTRIC_CONSTANT_RELATIVE_PERMITTIVITY,
          DF = P::DISSIPATION_FACTOR;

TEST(ThermosetPolyurethanesP09_Stycast, IdentityAndGlassTransition) {
  const LoctiteProduct products[] = {{11478, -50 + 273.15, 14},
                                     {11479, -68 + 273.15, 12},
                                     {11480, -50 + 273.15, 14},
                                     {11481, -60 + 273.15, 10},
                                     {11482, 0, 9}};
  expectLoctiteProducts(run(), products);
  const std::string note = str(run().byId(11479).getMaterialNote());
  const std::string tail = "at 1 MHz: Dk = 6.0, Df = 0.06";
  ASSERT_GE(note.size(), tail.size());
  EXPECT_EQ(note.size() - tail.size(), note.find(tail));
}

TEST(ThermosetPolyurethanesP09_Stycast, DataSheetValues) {
  const SheetValue values[] = {
      {11478, P::SURFACE_ELECTRICAL_RESISTIVITY, 0, -1, 1.9e13},
      {11478, UTS, 0, -1, 4.0},
      {11478, EL, 0, -1, 66},
      {11478, E, 0, -1, 0.01},
      {11478, K, 0, -1, 0.005},
      {11478, RHO, 1, -1, 1.41},
      {11479, P::SURFACE_ELECTRICAL_RESISTIVITY, 0, -1, 1e14},
      {11479, UTS, 0, -1, 3.5},
      {11479, EL, 0, -1, 70},
      {11479, E, 0, -1, 0.007},
      {11479, K, 0, -1, 0.006},
      {11479, RHO, 1, -1, 1.48},
      {11480, P::SURFACE_ELECTRICAL_RESISTIVITY, 0, -1, 1.9e13},
      {11480, UTS, 0, -1, 4.0},
      {11480, EL, 0, -1, 66},
      {11480, E, 0, -1, 0.01},
      {11480, K, 0, -1, 0.006},
      {11480, RHO, 1, -1, 1.475},
  };
  expectSheetValues(run(), values);
  for (long uid : {11478L, 11479L, 11480L}) {
    SCOPED_TRACE(uid);
    EXPECT_EQ("at break", run().phaseLabel(uid, EL, 0));
    EXPECT_EQ("liquid", run().phaseLabel(uid, RHO, 1));
    EXPECT_EQ("992", str(run().at(uid, P::SURFACE_ELECTRICAL_RESISTIVITY, 0).getAddEditHistoryVersionStr()));
    EXPECT_EQ("948", str(run().at(uid, UTS, 0).getAddEditHistoryVersionStr()));
    DataTest::forEachDataSet(run().byId(uid), [&](int p, int phase, int o, const BlockOfData& d) {
      EXPECT_EQ(run().at(11478, UTS, 0).getReference(), d.getReference()) << p << " " << phase << "/" << o;
    });
  }
  // Only U 2535's sheet gives its uncured density as measured.
  EXPECT_NE(run().at(11478, RHO, 1).getNote(), run().at(11480, RHO, 1).getNote());
  EXPECT_EQ(run().at(11478, RHO, 1).getNote(), run().at(11479, RHO, 1).getNote());
}

// The volume resistivity stored twice, the conductivity its reciprocal.
TEST(ThermosetPolyurethanesP09_Stycast, ResistivityAndItsReciprocal) {
  const struct {
    long uid;
    double ohmM;
  } grades[] = {{11478, 1.7e10}, {11479, 5e9}, {11480, 1.7e10}};
  for (const auto& g : grades) {
    SCOPED_TRACE(g.uid);
    const BlockOfData& r = run().at(g.uid, P::ELECTRICAL_RESISTIVITY, 0);
    const BlockOfData& c = run().at(g.uid, P::ELECTRICAL_CONDUCTIVITY, 0);
    EXPECT_DOUBLE_EQ(g.ohmM, valueAt(r, P::ELECTRICAL_RESISTIVITY, 293.15));
    EXPECT_DOUBLE_EQ(1 / g.ohmM, valueAt(c, P::ELECTRICAL_CONDUCTIVITY, 293.15));
    EXPECT_TRUE(sameCurve(r, c));
    EXPECT_EQ(singleNote(""), str(r.getNote()));
    EXPECT_EQ(singleNote("calculated as the reciprocal of the resistivity"), str(c.getNote()));
  }
}

// The sheet's mean coefficient held constant: dL/L through zero at 293 K,
// the coefficient its slope, the cured density falling and above the
// uncured liquid's (cure shrinkage) except for HTR's lighter liquid.
TEST(ThermosetPolyurethanesP09_Stycast, ExpansionFromTheMeanCoefficient) {
  const struct {
    long uid;
    double alpha;
  } grades[] = {{11478, 1.34e-4}, {11479, 1.75e-4}, {11480, 1.34e-4}};
  for (const auto& g : grades) {
    SCOPED_TRACE(g.uid);
    for (int p : {(int)RHO, (int)P::DL_L, (int)P::CTE, (int)P::MTE}) {
      EXPECT_EQ(273, run().at(g.uid, p, 0).getTemperature(0)) << p;
      EXPECT_EQ(323.16, run().at(g.uid, p, 0).getTemperature(1)) << p;
    }
    EXPECT_EQ(293, run().at(g.uid, P::DL_L, 0).getRefTemperatureK());
    EXPECT_EQ(293, run().at(g.uid, P::MTE, 0).getRefTemperatureK());
    EXPECT_EQ(0, run().at(g.uid, P::CTE, 0).getRefTemperatureK());
    for (double t = 273; t <= 323; t += 10) {
      EXPECT_NEAR(g.alpha, valueOf(run(), g.uid, P::CTE, 0, -1, t), 1e-12) << t;
      EXPECT_NEAR(g.alpha, valueOf(run(), g.uid, P::MTE, 0, -1, t), 1e-12) << t;
      EXPECT_NEAR(g.alpha * (t - 293), valueOf(run(), g.uid, P::DL_L, 0, -1, t), 1e-9) << t;
      EXPECT_GT(valueOf(run(), g.uid, RHO, 0, -1, t), valueOf(run(), g.uid, RHO, 0, -1, t + 10)) << t;
    }
    EXPECT_GT(valueOf(run(), g.uid, RHO, 0, -1, 293), valueOf(run(), g.uid, RHO, 1, -1, 293.15));
  }
}

// HTR and U 2535 carry one permittivity and dissipation-factor pair at
// 25 C; TEM has none.
TEST(ThermosetPolyurethanesP09_Stycast, SharedDielectricCurves) {
  for (int p : {DK, DF}) {
    SCOPED_TRACE(p);
    const BlockOfData& htr = run().at(11478, p, 0, 0);
    EXPECT_TRUE(sameCurve(htr, run().at(11480, p, 0, 0)));
    EXPECT_EQ(htr.getNote(), run().at(11480, p, 0, 0).getNote());
    EXPECT_EQ(EquationTypeEnums::POLYNOMINAL_FIT_OF_LN_X, htr.getEquationType());
    EXPECT_DOUBLE_EQ(298.15, htr.getRefTemperatureK());
    EXPECT_EQ("unknown method", run().phaseLabel(11478, p, 0));
    EXPECT_EQ(nullptr, run().find(11479, p, 0, 0));
  }
  EXPECT_EQ(run().at(11478, DK, 0, 0).getNote(), run().at(11478, DF, 0, 0).getNote());
  // Continuous at 1 kHz; permittivity falling, loss lowest near 1 kHz.
  EXPECT_NEAR(valueOf(run(), 11478, DK, 0, 0, 999), valueOf(run(), 11478, DK, 0, 0, 1001), 1e-3);
  EXPECT_GT(valueOf(run(), 11478, DK, 0, 0, 50), valueOf(run(), 11478, DK, 0, 0, 1e6));
  EXPECT_NEAR(0.05, valueOf(run(), 11478, DF, 0, 0, 50), 0.002);
  EXPECT_NEAR(0.03, valueOf(run(), 11478, DF, 0, 0, 1e3), 0.002);
  EXPECT_NEAR(0.05, valueOf(run(), 11478, DF, 0, 0, 1e6), 0.002);
  EXPECT_NEAR(6.0, valueOf(run(), 11478, DK, 0, 0, 1e6), 0.01);
}

TEST(ThermosetPolyurethanesP09_Stycast, UsEncapsulantsAfterTheirSeparator) {
  expectRecordOrder(run(), {11478, 11479, 11480, -1, 11481, 11482, -1, 11091, 11092, -1, 11114, 11115});
  for (long uid : {11481L, 11482L}) {
    SCOPED_TRACE(uid);
    EXPECT_EQ("992", str(run().at(uid, P::SURFACE_ELECTRICAL_RESISTIVITY, 0).getAddEditHistoryVersionStr()));
    EXPECT_EQ("liquid", run().phaseLabel(uid, RHO, 1));
  }
  const SheetValue values[] = {
      {11481, P::SURFACE_ELECTRICAL_RESISTIVITY, 0, -1, 3e14},
      {11481, K, 0, -1, 0.00486},
      {11481, RHO, 1, -1, 1.44},
      {11481, RHO, 0, -1, 1.47},
      {11482, P::SURFACE_ELECTRICAL_RESISTIVITY, 0, -1, 1.5e15},
      {11482, UTS, 0, -1, 3.28},
      {11482, K, 0, -1, 0.0051},
      {11482, P::ELECTRICAL_RESISTIVITY, 0, -1, 6.1e11},
      {11482, RHO, 1, -1, 1.37},
      {11482, RHO, 0, -1, 1.4},
  };
  expectSheetValues(run(), values);
  EXPECT_EQ(nullptr, run().find(11481, UTS, 0, -1));
  // US 2350's approximate uncured density is the one set without a source.
  EXPECT_EQ("", str(run().at(11482, RHO, 1).getReference()));
  EXPECT_EQ(run().at(11478, UTS, 0).getReference(), run().at(11482, RHO, 0).getReference());
  EXPECT_DOUBLE_EQ(1 / 6.1e11, valueOf(run(), 11482, P::ELECTRICAL_CONDUCTIVITY, 0, -1, 293.15));
}

// US 1150's resistivity joins 25 C and 85 C (ln-y) and is stored twice, the
// conductivity its reciprocal; its dielectric pairs at 25 C and 85 C share
// their notes.
TEST(ThermosetPolyurethanesP09_Stycast, Us1150ResistivityAndDielectricAtTwoTemperatures) {
  const BlockOfData& r = run().at(11481, P::ELECTRICAL_RESISTIVITY, 0);
  const BlockOfData& c = run().at(11481, P::ELECTRICAL_CONDUCTIVITY, 0);
  EXPECT_TRUE(sameCurve(r, c));
  EXPECT_EQ(EquationTypeEnums::POLYNOMINAL_FIT_OF_LN_Y, r.getEquationType());
  const std::string note = str(r.getNote());
  EXPECT_EQ(note + ", calculated as the reciprocal of the resistivity", str(c.getNote()));
  for (double t = 293; t < 355; t += 10) {
    EXPECT_GT(valueOf(run(), 11481, P::ELECTRICAL_RESISTIVITY, 0, -1, t),
              valueOf(run(), 11481, P::ELECTRICAL_RESISTIVITY, 0, -1, t + 10))
        << t;
    EXPECT_DOUBLE_EQ(1 / valueOf(run(), 11481, P::ELECTRICAL_RESISTIVITY, 0, -1, t),
                     valueOf(run(), 11481, P::ELECTRICAL_CONDUCTIVITY, 0, -1, t))
        << t;
  }
  const double celsius[] = {25, 85};
  for (int o = 0; o < 2; ++o) {
    for (int p : {DK, DF}) {
      const BlockOfData& d = run().at(11481, p, 0, o);
      EXPECT_DOUBLE_EQ(celsius[o] + 273.15, d.getRefTemperatureK()) << p << " " << o;
      EXPECT_EQ(EquationTypeEnums::POLYNOMINAL_FIT_OF_LN_X, d.getEquationType()) << p << " " << o;
      EXPECT_EQ(run().at(11481, DK, 0, 0).getNote(), d.getNote()) << p << " " << o;
      EXPECT_EQ(100, d.getTemperature(0)) << p << " " << o;
      EXPECT_EQ(1000, d.getTemperature(1)) << p << " " << o;
    }
  }
  EXPECT_EQ(nullptr, run().find(11481, DK, 0, 2));
  // The sheet's values at 100 Hz and 1 kHz.
  EXPECT_NEAR(4.89, valueOf(run(), 11481, DK, 0, 0, 100), 0.01);
  EXPECT_NEAR(0.07, valueOf(run(), 11481, DF, 0, 0, 1000), 0.001);
  EXPECT_NEAR(0.03, valueOf(run(), 11481, DF, 0, 1, 1000), 0.001);
}

// US 2350's permittivity falls from 100 Hz to 100 kHz, continuous at 1 kHz;
// its dissipation factor is one segment over the whole range.
TEST(ThermosetPolyurethanesP09_Stycast, Us2350DielectricFallsWithFrequency) {
  EXPECT_NEAR(valueOf(run(), 11482, DK, 0, 0, 999.9), valueOf(run(), 11482, DK, 0, 0, 1000.1), 1e-3);
  EXPECT_EQ(1e5, run().at(11482, DF, 0, 0).getTemperature(1));
  EXPECT_DOUBLE_EQ(298.15, run().at(11482, DK, 0, 0).getRefTemperatureK());
  for (double f = 100; f < 1e5; f *= 10) {
    EXPECT_GT(valueOf(run(), 11482, DK, 0, 0, f), valueOf(run(), 11482, DK, 0, 0, f * 10)) << f;
    EXPECT_GT(valueOf(run(), 11482, DF, 0, 0, f), valueOf(run(), 11482, DF, 0, 0, f * 10)) << f;
  }
}

// UK U-09 FL and LV: other names, tensile strength from ksi at load, and
// dL/L through zero at 293 K, continuous at the split, the mean coefficient
// dL/L / (T - 293), the density falling throughout.
TEST(ThermosetPolyurethanesP09_Stycast, UkU09BondingGrades) {
  const struct {
    long uid;
    const char* other;
    double ksi, el, split;
  } grades[] = {{11091, "hysol U-09FL polyurethane", 2.761, 178, 298.8},
                {11092, "hysol U-09LV polyurethane", 2.752, 149, 270}};
  for (const auto& g : grades) {
    SCOPED_TRACE(g.uid);
    const Material& m = run().byId(g.uid);
    EXPECT_EQ(g.other, str(m.getOtherNames()));
    EXPECT_DOUBLE_EQ(25.8 + 273.15, m.getTg());
    EXPECT_EQ(6, DataTest::countDataSets(m));
    EXPECT_DOUBLE_EQ(g.ksi * 6.895, valueOf(run(), g.uid, UTS, 0, -1, 293.15));
    EXPECT_DOUBLE_EQ(g.el, valueOf(run(), g.uid, EL, 0, -1, 293.15));
    EXPECT_DOUBLE_EQ(1.1, valueOf(run(), g.uid, RHO, 1, -1, 293.15));
    EXPECT_EQ("at break", run().phaseLabel(g.uid, EL, 0));
    EXPECT_EQ(g.split, run().at(g.uid, RHO, 0).getTemperature(1));
    EXPECT_EQ(g.split, run().at(g.uid, P::DL_L, 0).getTemperature(1));
    EXPECT_EQ(293, run().at(g.uid, P::MTE, 0).getRefTemperatureK());
    EXPECT_NEAR(0.0, valueOf(run(), g.uid, P::DL_L, 0, -1, 293), 1e-9);
    EXPECT_NEAR(valueOf(run(), g.uid, P::DL_L, 0, -1, g.split - 1e-6),
                valueOf(run(), g.uid, P::DL_L, 0, -1, g.split + 1e-6), 1e-8);
    const double t1 = run().at(g.uid, RHO, 0).getTemperature(2);
    for (double t = run().at(g.uid, RHO, 0).getTemperature(0); t + 5 < t1; t += 5) {
      if (std::fabs(t - 293) > 1) {
        EXPECT_NEAR(valueOf(run(), g.uid, P::DL_L, 0, -1, t) / (t - 293), valueOf(run(), g.uid, P::MTE, 0, -1, t), 2e-6)
            << t;
      }
      EXPECT_GT(valueOf(run(), g.uid, RHO, 0, -1, t), valueOf(run(), g.uid, RHO, 0, -1, t + 5)) << t;
    }
    EXPECT_EQ(run().at(11478, UTS, 0).getReference(), run().at(g.uid, P::MTE, 0).getReference());
  }
  // FL's mean coefficient has a third segment from 310 K.
  EXPECT_EQ(310, run().at(11091, P::MTE, 0).getTemperature(2));
  EXPECT_EQ(348.16, run().at(11091, P::MTE, 0).getTemperature(3));
}

// UK 3173 with UK 3182 or UK 3183: resistivity pair, uncured density,
// expansion from the mean coefficient to 373.16 K and the 23 C ASTM D150
// dielectric curves, falling with frequency.
TEST(ThermosetPolyurethanesP09_Stycast, Uk3173PottingCombinations) {
  const struct {
    long uid;
    const char* other;
    double tg, ohmM, liq, alpha;
  } grades[] = {{11114, "hysol 3173/3182 polyurethane", -10 + 273.15, 1.5e13, 1.5, 1.28e-4},
                {11115, "hysol 3173/3183 polyurethane", -16 + 273.15, 6.8e10, 1.05, 1.9e-4}};
  for (const auto& g : grades) {
    SCOPED_TRACE(g.uid);
    const Material& m = run().byId(g.uid);
    EXPECT_EQ(g.other, str(m.getOtherNames()));
    EXPECT_DOUBLE_EQ(g.tg, m.getTg());
    EXPECT_EQ(9, DataTest::countDataSets(m));
    EXPECT_DOUBLE_EQ(g.ohmM, valueOf(run(), g.uid, P::ELECTRICAL_RESISTIVITY, 0, -1, 293.15));
    EXPECT_DOUBLE_EQ(1 / g.ohmM, valueOf(run(), g.uid, P::ELECTRICAL_CONDUCTIVITY, 0, -1, 293.15));
    EXPECT_TRUE(
        sameCurve(run().at(g.uid, P::ELECTRICAL_RESISTIVITY, 0), run().at(g.uid, P::ELECTRICAL_CONDUCTIVITY, 0)));
    EXPECT_DOUBLE_EQ(g.liq, valueOf(run(), g.uid, RHO, 1, -1, 293.15));
    EXPECT_EQ(373.16, run().at(g.uid, P::DL_L, 0).getTemperature(1));
    for (double t = 273; t <= 373; t += 20) {
      EXPECT_NEAR(g.alpha, valueOf(run(), g.uid, P::CTE, 0, -1, t), 1e-12) << t;
      EXPECT_NEAR(g.alpha * (t - 293), valueOf(run(), g.uid, P::DL_L, 0, -1, t), 1e-9) << t;
      EXPECT_GT(valueOf(run(), g.uid, RHO, 0, -1, t), valueOf(run(), g.uid, RHO, 0, -1, t + 0.16)) << t;
    }
    for (int p : {DK, DF}) {
      const BlockOfData& d = run().at(g.uid, p, 0, 0);
      EXPECT_EQ("ASTM D150", run().phaseLabel(g.uid, p, 0)) << p;
      EXPECT_DOUBLE_EQ(296.15, d.getRefTemperatureK()) << p;
      EXPECT_EQ(run().at(11114, DK, 0, 0).getNote(), d.getNote()) << p;
      for (double f = 100; f < 1e5; f *= 10) {
        EXPECT_GT(valueOf(run(), g.uid, p, 0, 0, f), valueOf(run(), g.uid, p, 0, 0, f * 10)) << p << " " << f;
      }
      EXPECT_NEAR(valueOf(run(), g.uid, p, 0, 0, 999.9), valueOf(run(), g.uid, p, 0, 0, 1000.1), 1e-3) << p;
    }
  }
  // Only UK 3183's permittivity is one segment.
  EXPECT_EQ(1e5, run().at(11115, DK, 0, 0).getTemperature(1));
  EXPECT_EQ(1000, run().at(11114, DK, 0, 0).getTemperature(1));
}

}  // namespace
