// The last EXTEM polyimides and the first Frianyl grade
// (zDefineNylonsPolyamidesP12): seven grades and a separator in one call,
// the sets each carries with their citations and version codes, the one
// expansion coefficient of the VH1003 grades, the XH expansion and density,
// the dielectric curves over ln f, and the Frianyl expansion through its
// glass transition with its tensile curves.
#include <cmath>
#include <string>

#include <gtest/gtest.h>

#include "catalog/DefinePropNames.h"
#include "catalog/EquationTypeEnums.h"
#include "data/NylonsP12_Support.h"

namespace {

using namespace NylonsP12Test;
using P = DefinePropNames;

const Nylons& run() {
  static const Nylons n(12, 12, 230, 8);
  return n;
}

double at(long uid, int property, int phase, int orientation, double x) {
  return valueAt(run().at(uid, property, phase, orientation), property, x);
}

TEST(NylonsP12_ExtemFrianyl, AppendsSevenGradesAndASeparator) {
  expectRecordCounts(run(),
                     {{18844, 12, 16}, {18845, 12, 16}, {18846, 12, 16}, {18847, 11, 17}, {18848, 0, 13},
                      {18849, 10, 14}, {-1, 0, 0}, {13148, 17, 13}},
                     179);
}

TEST(NylonsP12_ExtemFrianyl, RecordsCarryTheirIdentity) {
  const char* vicat242 = "transparent, Vicat softening temperature (B, 50 N) = $$242C$$";
  const std::string v0 = std::string("UL 94: V-0, ") + vicat242;
  const Identity rows[] = {
      {18844, "EXTEM VH1003F", "PI polyimide", "polyimide", {}, 520.15, 0, 0, 61, v0.c_str()},
      {18845, "EXTEM VH1003M", "PI polyimide", "polyimide", {}, 520.15, 0, 0, 61, v0.c_str()},
      {18846, "EXTEM VH1003P", "PI polyimide", "polyimide", {}, 520.15, 0, 0, 61,
       "transparent, Vicat softening temperature (B, 50 N) = $$242C$$, breakdown strength (LL(3.2 mm)LL, oil) = "
       "DS(17 kV/mm)DS"},
      {18847, "EXTEM XH1015UCL", "PI polyimide", "polyimide", {}, 540.15, 0, 0, 61,
       "transparent, Vicat softening temperature (B, 50 N) = $$250C$$, breakdown strength (LL(1.6 mm)LL, air) = "
       "DS(25 kV/mm)DS"},
      {18848, "EXTEM XH2115", "PI polyimide", "10% glass fiber reinforced, polyimide", {}, 538.15, 0, 10, 61,
       "Vicat softening temperature (B, 50 N) = $$263C$$"},
      {18849, "EXTEM XH2315", "PI polyimide", "30% glass fiber reinforced, polyimide", {}, 540.15, 0, 30, 61,
       "UL 94: V-0 (0.4), Vicat softening temperature (B, 50 N) = $$267C$$"},
      {13148, "Frianyl A3 GF25 V0 BK 9005", "PA66 polyamide", "25% glass fiber reinforced, black, PA66", {}, 0, 533.15,
       25, 36, "UL 94: V-0 (0.4-3.2), breakdown strength (AC, dry) = DS(45 kV/mm)DS"},
  };
  for (const Identity& id : rows) {
    SCOPED_TRACE(id.fullName);
    expectIdentity(run().byId(id.uid), id);
  }
}

// The EXTEM sets cite the SABIC sheet except the VH1003 conductivity, the
// Frianyl sets the Celanese sheet; their version codes as the sheets were
// entered.
TEST(NylonsP12_ExtemFrianyl, CitationsAndVersions) {
  const std::string sabic = str(run().at(18848, P::DENSITY, 0).getReference());
  const std::string celanese = str(run().at(13148, P::DENSITY, 0).getReference());
  EXPECT_NE(sabic, celanese);
  for (long uid : {18844L, 18845L, 18846L, 18847L, 18848L, 18849L, 13148L})
    DataTest::forEachDataSet(run().byId(uid), [&](int p, int q, int o, const BlockOfData& d) {
      const bool celaneseSet = uid == 13148 || (uid < 18847 && p == P::THERMAL_CONDUCTIVITY);
      EXPECT_EQ(celaneseSet ? celanese : sabic, str(d.getReference())) << uid << " " << p << " " << q << " " << o;
    });
  for (long uid : {18844L, 18845L, 18846L}) {
    expectVersions(run(), uid, "992",
                   {{P::THERMAL_CONDUCTIVITY, "994"},
                    {P::DIELECTRIC_CONSTANT_RELATIVE_PERMITTIVITY, "944"},
                    {P::DISSIPATION_FACTOR, "944"}});
    EXPECT_EQ("", str(run().at(uid, P::THERMAL_CONDUCTIVITY, 0).note));
  }
  const std::vector<std::pair<int, std::string>> xh1015Late = {
      {P::REFRACTIVE_INDEX_VS_T, "994"}, {P::DL_L, "994"}, {P::CTE, "994"}, {P::MTE, "994"},
      {P::DENSITY, "994"}, {P::DIELECTRIC_CONSTANT_RELATIVE_PERMITTIVITY, "994"}};
  expectVersions(run(), 18847, "992", xh1015Late);
  expectVersions(run(), 18848, "994");
  expectVersions(run(), 18849, "994");
  expectVersions(run(), 13148, "942", {{P::SURFACE_ELECTRICAL_RESISTIVITY, "992"}});
}

// The three VH1003 grades share one block: the same sets in the same
// places, differing only in the values and texts their sheets give.
TEST(NylonsP12_ExtemFrianyl, Vh1003GradesDifferOnlyWhereTheirSheetsDo) {
  const struct {
    int property, phase, orientation;
    double f, m, p;
  } rows[] = {{P::ELASTIC_MODULUS, 1, 0, 3.11, 3.12, 3.11},
              {P::PERCENT_ELONGATION, 1, 0, 8.5, 8.4, 8.5},
              {P::FLEXURAL_MODULUS, 1, 0, 3.08, 3.07, 3.11},
              {P::FLEXURAL_STRENGTH, 0, 1, 159, 158, 159}};
  for (const auto& r : rows) {
    EXPECT_EQ(r.f, at(18844, r.property, r.phase, r.orientation, 293.15)) << r.property;
    EXPECT_EQ(r.m, at(18845, r.property, r.phase, r.orientation, 293.15)) << r.property;
    EXPECT_EQ(r.p, at(18846, r.property, r.phase, r.orientation, 293.15)) << r.property;
  }
  int differing = 0;
  DataTest::forEachDataSet(run().byId(18844), [&](int p, int q, int o, const BlockOfData& f) {
    for (long uid : {18845L, 18846L}) {
      const BlockOfData& other = run().at(uid, p, q, o);
      EXPECT_EQ(run().phaseLabel(18844, p, q), run().phaseLabel(uid, p, q));
      if (o >= 0) {
        EXPECT_EQ(run().orientationLabel(18844, p, q, o), run().orientationLabel(uid, p, q, o));
      }
      bool same = str(f.note) == str(other.note) && f.getNumOfEqu() == other.getNumOfEqu();
      for (int k = 0; same && k < f.getNumOfEqu(); ++k) same = str(f.getEquation(k)) == str(other.getEquation(k));
      if (!same) ++differing;
    }
  });
  // F against M: four values, the elongation note, two dielectric curves;
  // F against P: one value (the ISO flexural modulus) and the note.
  EXPECT_EQ(7 + 2, differing);
  EXPECT_NE(std::string::npos, str(run().at(18844, P::PERCENT_ELONGATION, 1, 1).note).find("16.8%"));
  EXPECT_EQ(std::string::npos, str(run().at(18846, P::PERCENT_ELONGATION, 1, 1).note).find("16.8%"));
  EXPECT_EQ("2.6 mm/min, at yield", run().orientationLabel(18845, P::FLEXURAL_STRENGTH, 0, 0));
  EXPECT_EQ("1.3 mm/min, at break", run().orientationLabel(18845, P::FLEXURAL_STRENGTH, 0, 1));
  EXPECT_EQ(nullptr, run().find(18845, P::FLEXURAL_STRENGTH, 1, 1));
  EXPECT_EQ("5 mm/min", run().orientationLabel(18846, P::YIELD_STRENGTH, 1, 0));
}

// One coefficient, 5.0E-05 1/K from 233 to 423.15 K, in every direction;
// the density falls from 1.3 g/cm3 at 293 K as the cube of the expansion.
TEST(NylonsP12_ExtemFrianyl, Vh1003ExpansionAndDensity) {
  for (long uid : {18844L, 18845L, 18846L}) {
    for (int o = 0; o < 3; ++o) {
      SCOPED_TRACE(testing::Message() << uid << " orientation " << o);
      for (int p : {P::DL_L, P::CTE, P::MTE}) {
        const BlockOfData& d = run().at(uid, p, 0, o);
        EXPECT_EQ(233, d.getTemperature(0));
        EXPECT_EQ(423.15, d.getTemperature(1));
        EXPECT_EQ(p == P::CTE ? 0 : 293, d.getRefTemperatureK());
      }
      EXPECT_NEAR(0.0, at(uid, P::DL_L, 0, o, 293), 1e-12);
      EXPECT_NEAR(5e-5 * (423.15 - 293), at(uid, P::DL_L, 0, o, 423.15), 1e-10);
      EXPECT_EQ(5e-5, at(uid, P::CTE, 0, o, 300));
      EXPECT_EQ(5e-5, at(uid, P::MTE, 0, o, 300));
    }
    EXPECT_EQ(0, run().at(uid, P::DENSITY, 0).getRefTemperatureK());
    for (double x : {233.0, 293.0, 350.0, 423.15})
      EXPECT_NEAR(1.3 / std::pow(1 + 5e-5 * (x - 293), 3), at(uid, P::DENSITY, 0, -1, x), 2e-5) << x;
  }
}

// The XH grades from 293 K: XH1015UCL 5.0 and 5.1E-05 1/K, XH2315 with 30 %
// glass 2.0 and 4.5E-05, each with its density through 1.31 and 1.52 g/cm3.
TEST(NylonsP12_ExtemFrianyl, XhExpansionAndDensity) {
  expectAurumExpansion(run(), 18847, 423.15, 5e-5, 5.1e-5, 1.31);
  expectAurumExpansion(run(), 18849, 423.15, 2e-5, 4.5e-5, 1.52);
  EXPECT_EQ(nullptr, run().find(18848, P::DL_L, 0, 0));
  EXPECT_EQ(1.38, at(18848, P::DENSITY, 0, -1, 293.15));
  EXPECT_EQ("", str(run().at(18848, P::DENSITY, 0).note));
}

// The dielectric curves are polynomials in ln f, at 23 C.
TEST(NylonsP12_ExtemFrianyl, DielectricCurvesOverLnF) {
  const struct {
    long uid;
    int property;
    double f, value;
  } rows[] = {{18844, P::DISSIPATION_FACTOR, 50, 0.025},   {18844, P::DISSIPATION_FACTOR, 100, 0.008},
              {18844, P::DISSIPATION_FACTOR, 1000, 0.001}, {18844, P::DISSIPATION_FACTOR, 1e6, 0.007},
              {18845, P::DISSIPATION_FACTOR, 50, 0.018},   {18845, P::DISSIPATION_FACTOR, 100, 0.008},
              {18846, P::DISSIPATION_FACTOR, 50, 0.025},
              {18844, P::DIELECTRIC_CONSTANT_RELATIVE_PERMITTIVITY, 500, 3.41},
              {18845, P::DIELECTRIC_CONSTANT_RELATIVE_PERMITTIVITY, 100, 3.38},
              {18845, P::DIELECTRIC_CONSTANT_RELATIVE_PERMITTIVITY, 1000, 3.37},
              {18847, P::DIELECTRIC_CONSTANT_RELATIVE_PERMITTIVITY, 1000, 3.5},
              {18847, P::DIELECTRIC_CONSTANT_RELATIVE_PERMITTIVITY, 1e6, 3.4}};
  for (const auto& r : rows) {
    const BlockOfData& d = run().at(r.uid, r.property, 0, 0);
    EXPECT_EQ(EquationTypeEnums::POLYNOMINAL_FIT_OF_LN_X, d.getEquationType());
    EXPECT_DOUBLE_EQ(296.15, d.getRefTemperatureK());
    EXPECT_NEAR(r.value, valueAt(d, r.property, r.f), 2e-5) << r.uid << " " << r.property << " " << r.f;
  }
  EXPECT_EQ("ASTM D150", run().phaseLabel(18847, P::DIELECTRIC_CONSTANT_RELATIVE_PERMITTIVITY, 0));
  EXPECT_EQ("IEC 60250", run().phaseLabel(18846, P::DISSIPATION_FACTOR, 0));
}

// XH1015UCL's refractive indices: one phase, three wavelengths.
TEST(NylonsP12_ExtemFrianyl, RefractiveIndicesCarryTheirWavelengths) {
  const double wl[] = {589.26, 850, 1350}, n[] = {1.657, 1.633, 1.622};
  const char* labels[] = {"measured at 589.3 nm", "measured at 850 nm", "measured at 1350 nm"};
  for (int o = 0; o < 3; ++o) {
    const BlockOfData& d = run().at(18847, P::REFRACTIVE_INDEX_VS_T, 0, o);
    EXPECT_TRUE(d.isSinglePointData());
    EXPECT_EQ(wl[o], d.getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz());
    EXPECT_EQ(n[o], valueAt(d, P::REFRACTIVE_INDEX_VS_T, 293.15));
    EXPECT_EQ(labels[o], run().orientationLabel(18847, P::REFRACTIVE_INDEX_VS_T, 0, o));
  }
  EXPECT_EQ("measured in air", run().phaseLabel(18847, P::REFRACTIVE_INDEX_VS_T, 0));
}

// Frianyl's electrical sets: the surface resistivity a minimum value, the
// volume resistivity and its reciprocal from one loop.
TEST(NylonsP12_ExtemFrianyl, FrianylResistivity) {
  expectResistivityPair(run(), 13148, 0, -1);
  EXPECT_EQ(1e14, at(13148, P::ELECTRICAL_RESISTIVITY, 0, -1, 293.15));
  EXPECT_NEAR(1e-14, at(13148, P::ELECTRICAL_CONDUCTIVITY, 0, -1, 293.15), 1e-26);
  EXPECT_EQ("dry, maximum value, IEC(62631-3-1)IEC", str(run().at(13148, P::ELECTRICAL_RESISTIVITY, 0).note));
  EXPECT_EQ("minimum value, dry, IEC(62631-3-2)IEC", str(run().at(13148, P::SURFACE_ELECTRICAL_RESISTIVITY, 0).note));
  EXPECT_EQ(1e13, at(13148, P::SURFACE_ELECTRICAL_RESISTIVITY, 0, -1, 293.15));
}

// Frianyl's expansion breaks at 296 K: each dL/L is 0 at 293 K and
// continuous there, the weighted average (parallel + 2 x transverse) / 3,
// the mean coefficients the secants of the dL/L, the density the weighted
// dL/L's cube from 1.3699 g/cm3.
TEST(NylonsP12_ExtemFrianyl, FrianylExpansionThroughTheGlassTransition) {
  for (int o = 0; o < 3; ++o) {
    SCOPED_TRACE(o);
    const BlockOfData& dll = run().at(13148, P::DL_L, 0, o);
    ASSERT_EQ(2, dll.getNumOfEqu());
    EXPECT_EQ(296, dll.getTemperature(1));
    EXPECT_NEAR(DataTest::polynomialValue(dll.getEquation(0), 296), DataTest::polynomialValue(dll.getEquation(1), 296),
                1e-9);
    EXPECT_NEAR(0.0, valueAt(dll, P::DL_L, 293), 1e-9);
    EXPECT_EQ(nullptr, run().find(13148, P::CTE, 0, o));
    const BlockOfData& mte = run().at(13148, P::MTE, 0, o);
    ASSERT_EQ(4, mte.getNumOfEqu());
    EXPECT_NEAR(valueAt(dll, P::DL_L, 260) / (260 - 293), valueAt(mte, P::MTE, 260), 1e-12);
    for (double x = 297; x <= 433; x += 4)
      EXPECT_NEAR(valueAt(dll, P::DL_L, x) / (x - 293), valueAt(mte, P::MTE, x), 0.021 * valueAt(mte, P::MTE, x)) << x;
  }
  for (double x = 233; x <= 433; x += 5) {
    EXPECT_NEAR((at(13148, P::DL_L, 0, 0, x) + 2 * at(13148, P::DL_L, 0, 1, x)) / 3, at(13148, P::DL_L, 0, 2, x), 1e-8)
        << x;
    const double mean = (at(13148, P::MTE, 0, 0, x) + 2 * at(13148, P::MTE, 0, 1, x)) / 3;
    EXPECT_NEAR(mean, at(13148, P::MTE, 0, 2, x), 3e-3 * mean) << x;
    EXPECT_NEAR(1.3699 / std::pow(1 + at(13148, P::DL_L, 0, 2, x), 3), at(13148, P::DENSITY, 0, -1, x), 3e-4 * 1.37)
        << x;
  }
}

// Ten tensile curves at 5 mm/min: dry in phase 0 from -40 to 85 C, along and
// across the flow, conditioned in phase 1; stiffer and stronger along the
// flow and in the cold.  The sheet's conditioned curve flattens and dips by
// 0.2 % before its end.
TEST(NylonsP12_ExtemFrianyl, FrianylTensileCurves) {
  EXPECT_EQ(10, expectTensileCurves(run(), 13148, {{1, 0}}));
  const double refT[] = {296.15, 233.15, 233.15, 296.15, 296.15, 358.15, 358.15};
  for (int o = 0; o < 7; ++o) {
    const BlockOfData& d = run().at(13148, P::ENG_STRESS_ENG_STRAIN, 0, o);
    EXPECT_DOUBLE_EQ(refT[o], d.getRefTemperatureK()) << o;
    EXPECT_EQ(0.001, d.getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz()) << o;
  }
  EXPECT_EQ(-40.0 + 273.15, run().at(13148, P::ENG_STRESS_ENG_STRAIN, 0, 1).getRefTemperatureK());
  EXPECT_EQ("dry, 5 mm/min", run().phaseLabel(13148, P::ENG_STRESS_ENG_STRAIN, 0));
  EXPECT_EQ("conditioned, 5 mm/min", run().phaseLabel(13148, P::ENG_STRESS_ENG_STRAIN, 1));
  EXPECT_EQ("tested at $$85C$$, transverse to the flow direction, tested to fracture",
            run().orientationLabel(13148, P::ENG_STRESS_ENG_STRAIN, 0, 6));
  // Parallel above transverse at each temperature, colder above warmer.
  for (double e : {0.005, 0.01, 0.02}) {
    EXPECT_GT(at(13148, P::ENG_STRESS_ENG_STRAIN, 0, 1, e), at(13148, P::ENG_STRESS_ENG_STRAIN, 0, 2, e)) << e;
    EXPECT_GT(at(13148, P::ENG_STRESS_ENG_STRAIN, 0, 3, e), at(13148, P::ENG_STRESS_ENG_STRAIN, 0, 4, e)) << e;
    EXPECT_GT(at(13148, P::ENG_STRESS_ENG_STRAIN, 0, 5, e), at(13148, P::ENG_STRESS_ENG_STRAIN, 0, 6, e)) << e;
    EXPECT_GT(at(13148, P::ENG_STRESS_ENG_STRAIN, 0, 1, e), at(13148, P::ENG_STRESS_ENG_STRAIN, 0, 3, e)) << e;
    EXPECT_GT(at(13148, P::ENG_STRESS_ENG_STRAIN, 0, 3, e), at(13148, P::ENG_STRESS_ENG_STRAIN, 0, 5, e)) << e;
    EXPECT_GT(at(13148, P::ENG_STRESS_ENG_STRAIN, 0, 0, e), at(13148, P::ENG_STRESS_ENG_STRAIN, 1, 0, e)) << e;
  }
  // The dry curve ends near the sheet's strength and elongation at break.
  EXPECT_NEAR(130, at(13148, P::ENG_STRESS_ENG_STRAIN, 0, 0, 0.027), 10);
}

}  // namespace
