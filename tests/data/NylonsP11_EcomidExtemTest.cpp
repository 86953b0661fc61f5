// The glass-filled Ecomid grades and the EXTEM polyimides
// (zDefineNylonsPolyamidesP11): nine grades and a separator in one call, the
// sets each carries with their citations and version codes, the Ecomid
// expansion through the glass transition and the EXTEM optical and
// dielectric curves.
#include <cmath>
#include <string>

#include <gtest/gtest.h>

#include "catalog/DefinePropNames.h"
#include "data/NylonsTestSupport.h"
#include "catalog/EquationTypeEnums.h"

namespace {

using namespace NylonsTest;
using P = DefinePropNames;

const Nylons& run() {
  static const Nylons n(11, 11, 190, 10);
  return n;
}

double at(long uid, int property, int phase, int orientation, double x) {
  return valueAt(run().at(uid, property, phase, orientation), property, x);
}

TEST(NylonsP11_EcomidExtem, AppendsNineGradesAndASeparator) {
  EXPECT_EQ(run().start() + 10, run().end());
  EXPECT_EQ(-1, run().materials()[(FXint)run().end()].getUniqueID());
  const long ids[] = {13141, 13142, 13143, 13144, 13145, 13146, 13147, -1, 18810, 18843};
  for (int i = 0; i < 10; ++i) EXPECT_EQ(ids[i], run().record(i).getUniqueID()) << i;
  expectSeparator(run().record(7));
}

TEST(NylonsP11_EcomidExtem, RecordsCarryTheirIdentity) {
  const char* hb16 = "UL 94: HB (1.6)";
  const Identity rows[] = {
      {13141, "Ecomid ARX H GF30 BK 9005/D", "nylfor PA66 polyamide",
       "30% glass fiber filled, black, heat stabilized, PA66", {}, 0, 533.15, 30, 36, hb16},
      {13142, "Ecomid ARX H GF30 BK 9005/H", "PA66 polyamide", "30% glass fiber filled, black, heat stabilized, PA66",
       {}, 0, 533.15, 30, 36, "Vicat softening temperature = $$238C$$"},
      {13143, "Ecomid ARX H GF35 BK 9005/H", "PA66 polyamide", "35% glass fiber filled, black, heat stabilized, PA66",
       {}, 0, 533.15, 35, 36, hb16},
      {13144, "Ecomid ARX H GF50 BK 9005", "PA66 polyamide", "50% glass fiber filled, black, heat stabilized, PA66",
       {}, 0, 533.15, 50, 36, ""},
      {13145, "Ecomid B GF50 BK 2000/1A", "Omnilon PA66 polyamide", "50% glass reinforced, black, PA66", {}, 0, 0, 50,
       36, ""},
      {13146, "Ecomid B HH GF15 BK 9005/1P", "PA6 polyamide", "15% glass fiber filled, black, heat stabilized, PA6",
       {}, 0, 493.15, 15, 30, "UL 94: HB (3.2), Vicat softening temperature = $$205C$$"},
      {13147, "Ecomid B HH GF30 BK 9005/1P", "PA6 polyamide", "30% glass reinforced, black, heat stabilized, PA6", {},
       328.15, 493.15, 30, 30, hb16},
      {18810, "EXTEM RH1017UCL", "PI polyimide", "polyimide", {}, 553.15, 0, 0, 61,
       "transparent, Vicat softening temperature (B, 50 N) = $$250C$$"},
      {18843, "EXTEM VH1003", "PI polyimide", "polyimide", {}, 520.15, 0, 0, 61,
       "UL 94: V-0, transparent, Vicat softening temperature (B, 50 N) = $$242C$$"},
  };
  for (const Identity& id : rows) {
    SCOPED_TRACE(id.fullName);
    expectIdentity(run().byId(id.uid), id);
  }
}

// Counts per grade; the Ecomid sets carry "942", the EXTEM sets their own
// codes; the flexural sets of the PA6 grades cite the Solvay sheet and the
// conductivity of VH1003 the Celanese one.
TEST(NylonsP11_EcomidExtem, SetCountsCitationsAndVersions) {
  const std::vector<SetCountRow> rows = {{13141, 1, 10, -1}, {13142, 12, 6, -1}, {13143, 8, 6, -1},
                                         {13144, 8, 3, -1},  {13145, 2, 10, -1}, {13146, 2, 11, -1},
                                         {13147, 9, 11, -1}, {18810, 16, 7, -1}, {18843, 12, 16, -1}};
  EXPECT_EQ(150, expectSetCounts(run(), rows, [](long uid, int p, const BlockOfData& d) {
              const std::string v = str(d.getAddEditHistoryVersionStr());
              if (uid < 18000) {
                EXPECT_EQ("942", v) << p;
              } else {
                EXPECT_TRUE(v == "992" || v == "994" || v == "992 994" || v == "944") << p << " " << v;
              }
            }));
  const std::string celanese = str(run().at(13146, P::DENSITY, 0).getReference());
  for (long uid : {13146L, 13147L})
    for (int p : {P::FLEXURAL_MODULUS, P::FLEXURAL_STRENGTH})
      EXPECT_NE(celanese, str(run().at(uid, p, 0, 0).getReference())) << uid << " " << p;
  EXPECT_EQ(celanese, str(run().at(18843, P::THERMAL_CONDUCTIVITY, 0).getReference()));
  EXPECT_EQ("994", str(run().at(18843, P::THERMAL_CONDUCTIVITY, 0).getAddEditHistoryVersionStr()));
  EXPECT_EQ("", str(run().at(18843, P::THERMAL_CONDUCTIVITY, 0).note));
  EXPECT_EQ("992 994", str(run().at(18810, P::REFRACTIVE_INDEX_VS_WL, 0, 0).getAddEditHistoryVersionStr()));
}

TEST(NylonsP11_EcomidExtem, ElasticConstantsFollowEAndV) {
  for (long uid : {13141L, 13145L, 13147L}) {
    expectModuliFollowEAndV(run(), uid, 0, -1);
    EXPECT_EQ("", str(run().at(uid, P::POISSONS_RATIO, 0).note)) << uid;
    EXPECT_EQ("dry", run().phaseLabel(uid, P::POISSONS_RATIO, 0)) << uid;
  }
}

// 13147 breaks its expansion at its glass transition, 328 K: dL/L stays
// continuous, below it MTE (T - 293); the weighted average is (flow + 2
// cross-flow) / 3; the density follows the weighted dL/L from 1.36 g/cm3.
TEST(NylonsP11_EcomidExtem, EcomidExpansionThroughTheGlassTransition) {
  for (int o = 0; o < 3; ++o) {
    SCOPED_TRACE(o);
    const BlockOfData& dll = run().at(13147, P::DL_L, 0, o);
    EXPECT_EQ(328, dll.getTemperature(1));
    EXPECT_NEAR(DataTest::polynomialValue(dll.getEquation(0), 328), DataTest::polynomialValue(dll.getEquation(1), 328),
                1e-6);
    EXPECT_NEAR(0.0, valueAt(dll, P::DL_L, 293), 1e-9);
    const double a = at(13147, P::MTE, 0, o, 260);
    EXPECT_NEAR(a * (260 - 293), valueAt(dll, P::DL_L, 260), 1e-9);
    EXPECT_EQ(nullptr, run().find(13147, P::CTE, 0, o));
  }
  for (double x = 243; x <= 423; x += 10) {
    for (int p : {P::DL_L, P::MTE})
      EXPECT_NEAR((at(13147, p, 0, 0, x) + 2 * at(13147, p, 0, 1, x)) / 3, at(13147, p, 0, 2, x),
                  2e-3 * std::fabs(at(13147, p, 0, 2, x)) + 1e-9)
          << p << " " << x;
    EXPECT_NEAR(1.36 / std::pow(1 + at(13147, P::DL_L, 0, 2, x), 3), at(13147, P::DENSITY, 0, -1, x), 2e-3) << x;
  }
  // Above the transition the mean coefficient follows dL/L / (T - 293).
  for (double x : {340.0, 380.0, 420.0})
    EXPECT_NEAR(at(13147, P::DL_L, 0, 1, x) / (x - 293), at(13147, P::MTE, 0, 1, x), 0.01 * at(13147, P::MTE, 0, 1, x))
        << x;
}

// The EXTEM expansion: one coefficient per direction (VH1003 the same in
// all), CTE = MTE, and a density through 1.24 and 1.30 g/cm3 at 293 K.
TEST(NylonsP11_EcomidExtem, ExtemExpansionAndDensity) {
  const struct {
    long uid;
    double a0, a1, rho, top;
  } rows[] = {{18810, 4.9e-5, 5.3e-5, 1.24, 423.15}, {18843, 5e-5, 5e-5, 1.30, 423.15}};
  for (const auto& r : rows) {
    const double a[] = {r.a0, r.a1, (r.a0 + 2 * r.a1) / 3};
    for (int o = 0; o < 3; ++o) {
      EXPECT_NEAR(a[o], at(r.uid, P::MTE, 0, o, 300), 1e-14) << r.uid << " " << o;
      EXPECT_NEAR(a[o], at(r.uid, P::CTE, 0, o, 300), 1e-14) << r.uid << " " << o;
      EXPECT_NEAR(a[o] * (r.top - 293), at(r.uid, P::DL_L, 0, o, r.top), 1e-9) << r.uid << " " << o;
    }
    EXPECT_NEAR(r.rho, at(r.uid, P::DENSITY, 0, -1, 293), 1e-4) << r.uid;
    EXPECT_NEAR(r.rho / std::pow(1 + a[2] * (r.top - 293), 3), at(r.uid, P::DENSITY, 0, -1, r.top), 1e-4) << r.uid;
  }
}

// RH1017UCL's optics: the index over wavelength at 30 C, the external
// transmission of 1 mm uncoated and coated (the label's leading blank
// trimmed as every orientation label is), the index over temperature at
// three wavelengths, each carrying its wavelength.
TEST(NylonsP11_EcomidExtem, ExtemOpticalCurves) {
  const BlockOfData& n = run().at(18810, P::REFRACTIVE_INDEX_VS_WL, 0, 0);
  EXPECT_DOUBLE_EQ(303.15, n.getRefTemperatureK());
  EXPECT_EQ(3, n.getNumOfEqu());
  for (double wl = 390; wl <= 1540; wl += 50) {
    const double v = valueAt(n, P::REFRACTIVE_INDEX_VS_WL, wl);
    EXPECT_GT(v, 1.6) << wl;
    EXPECT_LT(v, 1.8) << wl;
  }
  const struct {
    int orientation, segments;
    double top;
    const char* label;
  } rows[] = {{0, 13, 1540, "uncoated, tested at $$20C$$, external transmission"},
              {1, 10, 1600, "anti-reflective coated, tested at $$20C$$, external transmission"}};
  for (const auto& r : rows) {
    SCOPED_TRACE(r.orientation);
    const BlockOfData& t = run().at(18810, P::TRANSMISSION_VS_WL, 0, r.orientation);
    EXPECT_EQ(r.segments, t.getNumOfEqu());
    EXPECT_EQ(425, t.getTemperature(0));
    EXPECT_EQ(r.top, t.getTemperature(r.segments));
    EXPECT_EQ(293.15, t.getRefTemperatureK());
    for (int k = 0; k <= 200; ++k) {
      const double x = 450 + (r.top - 450) * k / 200, v = valueAt(t, P::TRANSMISSION_VS_WL, x);
      EXPECT_GT(v, 0.0) << x;
      EXPECT_LT(v, 1.0) << x;
    }
    EXPECT_EQ(r.label, run().orientationLabel(18810, P::TRANSMISSION_VS_WL, 0, r.orientation));
  }
  // The coating lets more light through across the visible range.
  for (double x : {600.0, 700.0, 800.0})
    EXPECT_GT(at(18810, P::TRANSMISSION_VS_WL, 0, 1, x), at(18810, P::TRANSMISSION_VS_WL, 0, 0, x)) << x;
  const double wl[] = {850, 1310, 1550};
  const char* labels[] = {"measured at 850 nm", "measured at 1310 nm", "measured at 1550 nm"};
  for (int o = 0; o < 3; ++o) {
    const BlockOfData& d = run().at(18810, P::REFRACTIVE_INDEX_VS_T, 0, o);
    EXPECT_EQ(wl[o], d.getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz());
    EXPECT_EQ(0, d.getRefTemperatureK());
    EXPECT_EQ(labels[o], run().orientationLabel(18810, P::REFRACTIVE_INDEX_VS_T, 0, o));
    EXPECT_GT(valueAt(d, P::REFRACTIVE_INDEX_VS_T, 303), valueAt(d, P::REFRACTIVE_INDEX_VS_T, 393.15)) << o;
    // The index falls with wavelength at every temperature.
    if (o > 0) {
      EXPECT_LT(valueAt(d, P::REFRACTIVE_INDEX_VS_T, 350), at(18810, P::REFRACTIVE_INDEX_VS_T, 0, o - 1, 350));
    }
  }
}

// VH1003's dielectric curves are polynomials in ln f: the permittivity 3.41
// from 100 Hz to 1 kHz, the dissipation factor through the sheet's values.
TEST(NylonsP11_EcomidExtem, ExtemDielectricCurves) {
  const BlockOfData& dk = run().at(18843, P::DIELECTRIC_CONSTANT_RELATIVE_PERMITTIVITY, 0, 0);
  const BlockOfData& df = run().at(18843, P::DISSIPATION_FACTOR, 0, 0);
  EXPECT_EQ(EquationTypeEnums::POLYNOMINAL_FIT_OF_LN_X, dk.getEquationType());
  EXPECT_EQ(EquationTypeEnums::POLYNOMINAL_FIT_OF_LN_X, df.getEquationType());
  EXPECT_NEAR(3.41, valueAt(dk, P::DIELECTRIC_CONSTANT_RELATIVE_PERMITTIVITY, 500), 1e-12);
  const struct {
    double f, value;
  } rows[] = {{50, 0.025}, {100, 0.008}, {1000, 0.001}, {1e6, 0.007}};
  for (const auto& r : rows) EXPECT_NEAR(r.value, valueAt(df, P::DISSIPATION_FACTOR, r.f), 2e-5) << r.f;
  EXPECT_DOUBLE_EQ(296.15, df.getRefTemperatureK());
  EXPECT_EQ("IEC 60250", run().phaseLabel(18843, P::DISSIPATION_FACTOR, 0));
}

// Tensile data of the EXTEM grades: ASTM in phase 0 and ISO in phase 1, the
// speed in the orientation label, decimal speeds written with decimals.
TEST(NylonsP11_EcomidExtem, ExtemTestConditions) {
  EXPECT_EQ("ASTM D638", run().phaseLabel(18843, P::ELASTIC_MODULUS, 0));
  EXPECT_EQ("ISO 527", run().phaseLabel(18843, P::ELASTIC_MODULUS, 1));
  EXPECT_EQ("1 mm/min", run().orientationLabel(18843, P::ELASTIC_MODULUS, 1, 0));
  EXPECT_EQ("1.3 mm/min", run().orientationLabel(18810, P::FLEXURAL_MODULUS, 0, 0));
  EXPECT_EQ("2.6 mm/min, at yield", run().orientationLabel(18843, P::FLEXURAL_STRENGTH, 0, 0));
  EXPECT_EQ("2.6 mm/min cross-head speed, LL(100 mm)LL span at yield, ASTM(D790)ASTM",
            str(run().at(18843, P::FLEXURAL_STRENGTH, 0, 0).note));
  EXPECT_EQ("ASTM D790, in flexure", run().phaseLabel(18810, P::YIELD_STRENGTH, 1));
  EXPECT_EQ(50, at(18843, P::PERCENT_ELONGATION, 1, 1, 293.15));
}

// The Ecomid stress-strain curves start at zero stress, at 23 C.
TEST(NylonsP11_EcomidExtem, EcomidStressStrainCurves) {
  int curves = 0;
  for (long uid : {13141L, 13142L, 13143L, 13144L, 13145L, 13146L, 13147L}) {
    DataTest::forEachDataSet(run().byId(uid), [&](int p, int q, int o, const BlockOfData& d) {
      if (p != P::ENG_STRESS_ENG_STRAIN) return;
      ++curves;
      EXPECT_EQ(0, d.getTemperature(0)) << uid << " " << q << " " << o;
      EXPECT_EQ(0.0, valueAt(d, p, 0)) << uid << " " << q << " " << o;
      EXPECT_GT(valueAt(d, p, d.getTemperature(d.getNumOfEqu())), 0.0) << uid << " " << q << " " << o;
    });
  }
  EXPECT_GT(curves, 10);
  EXPECT_DOUBLE_EQ(243.15, run().at(13143, P::ENG_STRESS_ENG_STRAIN, 0, 0).getRefTemperatureK());
  EXPECT_EQ(0.008, run().at(13147, P::ENG_STRESS_ENG_STRAIN, 0, 0).getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz());
  EXPECT_EQ(0.001, run().at(13146, P::ENG_STRESS_ENG_STRAIN, 0, 0).getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz());
}

}  // namespace
