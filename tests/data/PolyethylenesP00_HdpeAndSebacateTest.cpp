// The literature polyethylenes and AT 220 of zDefinePolyethylenesP00, the
// first class of the polyethylene list box: HDPE and polyethylene sebacate
// with their computed compositions, the LDPE AT 220 and the separators;
// HDPE's expansion group, stress rupture, plate properties and stress-
// strain curves after exposure; the sebacate's densities and heat capacity
// pairs; AT 220's data-sheet values and tensile curve; the glass-fibre
// tape's values along the fibres and its expansion by direction.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "catalog/TempConversion.h"
#include "catalog/UserLabels.h"
#include "data/PolyethylenesP00_Support.h"
#include "notes/ConstantsForData.h"
#include "notes/ConstantsForPlasticsData.h"
#include "notes/ConstantsForSinglePointData.h"
#include "notes/PhaseOrientationNames.h"
#include "notes/ReferencesCelanese.h"
#include "notes/ReferencesGovernment.h"

namespace {

using namespace PolyethylenesP00Test;

constexpr long HDPE = 1797, PES = 17936, AT220 = 13049, TAPE = 13389;
constexpr double NO_FILLER = 0, PES_M = 228.2876;
constexpr int SS = P::ENG_STRESS_ENG_STRAIN;

const Run& run() { return classRun(0, 14); }

// clang-format off
const Record RECORDS[] = {
    {HDPE,  "High density polyethylene (HDPE)",        0, 0,      NO_FILLER, 17, 0},
    {PES,   "Polyethylene sebacate (CC(C12H20O4)CC)", 0, 356,    NO_FILLER, 4,  3},
    {-1,    "-----",                                   0, 0,      NO_FILLER, 0,  0},
    {AT220, "AT 220",                                  0, 385.15, NO_FILLER, 1,  5},
    {-1,    "-----",                                   0, 0,      NO_FILLER, 0,  0},
    {TAPE,  "Celstran CFR-TP HDPE GF70-01 tape",       164.15, 400.15, 70, 10, 5},
    {-1,    "-----",                                   0, 0,      NO_FILLER, 0,  0},
    {13048, "GHR 8020",                                0, 0,      NO_FILLER, 1,  8},
    {13050, "GHR 8110",                                0, 0,      NO_FILLER, 1,  8},
    {-1,    "-----",                                   0, 0,      NO_FILLER, 0,  0},
    {13051, "GUR 2105",                                0, 0,      NO_FILLER, 1,  8},
    {13052, "GUR 2122-5",                              0, 0,      NO_FILLER, 1,  8},
    {13053, "GUR 4012",                                0, 0,      NO_FILLER, 1,  8},
    {13054, "GUR 4012 F",                              0, 0,      NO_FILLER, 1,  8},
};
// clang-format on

TEST(PolyethylenesP00_HdpeAndSebacate, AppendsTenMaterialsAndFourSeparators) {
  expectRecords(run(), RECORDS);
  EXPECT_EQ("85.63 C, 14.37 H (wt %) or 33.33 C, 66.67 H (at %)", str(run().byId(HDPE).getComposition()));
  EXPECT_EQ(0.0, run().byId(HDPE).getMolecularWeight());
  EXPECT_EQ("63.14 C, 8.83 H, 28.03 O (wt %) or 33.33 C, 55.56 H, 11.11 O (at %), MW = 228.29 g/mol",
            str(run().byId(PES).getComposition()));
  EXPECT_EQ(228.29, run().byId(PES).getMolecularWeight());
  EXPECT_EQ(15, (int)run().byId(HDPE).getGenericPolymerType());
  EXPECT_EQ(52, (int)run().byId(PES).getGenericPolymerType());
  EXPECT_EQ("", str(run().byId(AT220).getElementFamily()));
  EXPECT_EQ(0.0, run().byId(AT220).getMolecularWeight());
}

// dL/L = a (T - 293) from 218 K, the coefficient the mean coefficient's
// text, the density 0.955 / (1 + dL/L)^3; the stress rupture at 80 F; the
// melt's surface tension in the liquid phase.
TEST(PolyethylenesP00_HdpeAndSebacate, HdpeExpansionRuptureAndMelt) {
  const double a = 9.2e-5;
  EXPECT_EQ(str(run().at(HDPE, P::MTE, 0).getEquation(0)), str(run().at(HDPE, P::CTE, 0).getEquation(0)));
  for (int p : {P::DL_L, P::MTE, P::CTE, P::DENSITY}) {
    EXPECT_EQ(218.0, run().at(HDPE, p, 0).getTemperature(0)) << p;
    EXPECT_EQ(363.16, run().at(HDPE, p, 0).getTemperature(1)) << p;
    EXPECT_EQ(p == P::DL_L || p == P::MTE ? 293.0 : 0.0, run().at(HDPE, p, 0).getRefTemperatureK()) << p;
  }
  for (double t : {218.0, 293.0, 363.16}) {
    EXPECT_NEAR(a * (t - 293), run().value(HDPE, P::DL_L, 0, -1, t), 1e-9) << t;
    EXPECT_NEAR(0.955 / std::pow(1 + a * (t - 293), 3), run().value(HDPE, P::DENSITY, 0, -1, t), 3e-4) << t;
  }
  const BlockOfData& r = run().at(HDPE, P::STRESS_RUPTURE, 0, 0);
  EXPECT_EQ(TempConversion::convertFtoK(80), r.getRefTemperatureK());
  EXPECT_EQ(3, r.getEquationType());
  EXPECT_EQ("plate", run().phaseLabel(HDPE, P::STRESS_RUPTURE, 0));
  EXPECT_GT(run().value(HDPE, P::STRESS_RUPTURE, 0, 0, 1), run().value(HDPE, P::STRESS_RUPTURE, 0, 0, 1000));
  EXPECT_EQ(nullptr, run().find(HDPE, P::SURFACE_TENSION, 0));
  EXPECT_EQ(str(ConstantsForData::FOR_AN_INERT_ATMOSPHERE), str(run().at(HDPE, P::SURFACE_TENSION, 1).note));
}

// The plate's moduli by molecular weight, the average between the 145M
// sample and the heavier two; the yield strength at phase level.
TEST(PolyethylenesP00_HdpeAndSebacate, UhmwPlateModuliAndYield) {
  for (double t : {293.0, 340.0, 383.16}) {
    const double avg = run().value(HDPE, P::ELASTIC_MODULUS, 0, 0, t),
                 light = run().value(HDPE, P::ELASTIC_MODULUS, 0, 1, t),
                 heavy = run().value(HDPE, P::ELASTIC_MODULUS, 0, 2, t);
    EXPECT_GT(light, avg) << t;
    EXPECT_GT(avg, heavy) << t;
    EXPECT_NEAR((light + 2 * heavy) / 3, avg, 0.02 * avg) << t;
  }
  EXPECT_EQ("average value", run().orientationLabel(HDPE, P::ELASTIC_MODULUS, 0, 0));
  EXPECT_NE(nullptr, run().find(HDPE, P::YIELD_STRENGTH, 0, -1));
  EXPECT_EQ(nullptr, run().find(HDPE, P::YIELD_STRENGTH, 0, 0));
  EXPECT_EQ(nullptr, run().find(HDPE, P::ELASTIC_MODULUS, 0, 3));
}

// Six orientations of one phase "5 mm/min": 23 C, 0.001667 1/s, from zero
// stress, continuous at 0.35, the exposure in label and note; air the
// strongest.
TEST(PolyethylenesP00_HdpeAndSebacate, HdpeStressStrainAfterExposure) {
  const int degrees[][2] = {{5, 5}, {5, 5}, {5, 6}, {5, 6}, {5, 3}, {5, 2}};
  const std::string stop = str(ConstantsForPlasticsData::NOT_TESTED_TO_BREAK),
                    head = str(UserLabels::getCrossHeadSpeedNote(5)) + ", Soltex F364 grade, ";
  EXPECT_EQ(str(UserLabels::getCrossHeadSpeedLabel(5)), run().phaseLabel(HDPE, SS, 0));
  for (int o = 0; o < 6; ++o) {
    SCOPED_TRACE(o);
    const BlockOfData& d = run().at(HDPE, SS, 0, o);
    const std::string label = run().orientationLabel(HDPE, SS, 0, o), note = str(d.note);
    EXPECT_EQ(0u, label.find("tested at $$23C$$ in "));
    EXPECT_EQ(stop, label.substr(label.size() - stop.size()));
    EXPECT_EQ(0u, note.find(head));
    EXPECT_EQ(stop, note.substr(note.size() - stop.size()));
    EXPECT_EQ(o > 0, note.find("held in ") != std::string::npos);
    EXPECT_EQ(TempConversion::convertCtoK(23), d.getRefTemperatureK());
    EXPECT_EQ(0.001667, d.getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz());
    ASSERT_EQ(2, d.getNumOfEqu());
    EXPECT_EQ(0.35, d.getTemperature(1));
    EXPECT_EQ(1.0, d.getTemperature(2));
    for (int k = 0; k < 2; ++k) {
      const std::string eq = str(d.getEquation(k));
      EXPECT_EQ(0u, eq.find(std::string("x") + std::to_string(degrees[o][k])) - eq.find('x')) << eq;
    }
    EXPECT_NEAR(0.0, run().value(HDPE, SS, 0, o, 0.0), 1e-12);
    const double left = DataTest::polynomialValue(d.getEquation(0), 0.35);
    EXPECT_NEAR(left, DataTest::polynomialValue(d.getEquation(1), 0.35), 1e-3 * left);
    for (int k = 1; k <= 40; ++k) EXPECT_GT(run().value(HDPE, SS, 0, o, k / 40.0), 0.0) << k;
    if (o > 0) { EXPECT_LT(run().value(HDPE, SS, 0, o, 0.3), run().value(HDPE, SS, 0, 0, 0.3)); }
  }
  EXPECT_EQ(nullptr, run().find(HDPE, SS, 0, 6));
}

// The sebacate: densities by crystallinity, the crystal the densest; the
// heat capacity pairs, the specific heat over 228.2876 g/mol; "990"
// throughout.
TEST(PolyethylenesP00_HdpeAndSebacate, SebacateDensitiesAndHeatCapacity) {
  const char* states[] = {"crystalline", "semi-crystalline", "amorphous"};
  for (int o = 0; o < 3; ++o) {
    EXPECT_EQ(states[o], run().orientationLabel(PES, P::DENSITY, 0, o));
    if (o > 0) { EXPECT_LT(run().value(PES, P::DENSITY, 0, o, 293.15), run().value(PES, P::DENSITY, 0, o - 1, 293.15)); }
  }
  EXPECT_EQ(1.25, run().value(PES, P::DENSITY, 0, 0, 293.15));
  for (double t : {250.0, 285.0, 320.0})
    EXPECT_NEAR(run().value(PES, P::HEAT_CAPACITY, 0, 0, t) / PES_M, run().value(PES, P::SPECIFIC_HEAT, 0, 0, t), 1e-6)
        << t;
  for (double t : {350.0, 380.0, 410.0})
    EXPECT_NEAR(run().value(PES, P::HEAT_CAPACITY, 1, -1, t) / PES_M, run().value(PES, P::SPECIFIC_HEAT, 1, -1, t),
                1e-8)
        << t;
  EXPECT_EQ(str(PhaseOrientationNames::LIQUID_PHASE), run().phaseLabel(PES, P::HEAT_CAPACITY, 1));
  EXPECT_EQ(nullptr, run().find(PES, P::HEAT_CAPACITY, 1, 0));
  DataTest::forEachDataSet(run().byId(PES), [&](int p, int, int, const BlockOfData& d) {
    EXPECT_EQ("990", str(d.getAddEditHistoryVersionStr())) << p;
  });
}

// AT 220: the data sheet's values, the Poisson ratio without a note; the
// tensile curve at 50 mm/min to fracture, its strain rate the ASTM D638
// approximation, ending at the elongation and strength at break.
TEST(PolyethylenesP00_HdpeAndSebacate, AT220DataSheet) {
  DataTest::forEachDataSet(run().byId(AT220), [&](int p, int, int, const BlockOfData& d) {
    EXPECT_EQ(str(ReferencesCelanese::CELANESE_DATASHEET), str(d.getReference())) << p;
    EXPECT_EQ(str(PhaseOrientationNames::DEFAULT_VERSION_HISTORY), str(d.getAddEditHistoryVersionStr())) << p;
  });
  EXPECT_EQ(0.48, run().value(AT220, P::POISSONS_RATIO, 0, -1, 293.15));
  EXPECT_EQ("", str(run().at(AT220, P::POISSONS_RATIO, 0).note));
  const BlockOfData& d = run().at(AT220, SS, 0, 0);
  EXPECT_EQ(str(UserLabels::getCrossHeadSpeedLabel(50)), run().phaseLabel(AT220, SS, 0));
  EXPECT_EQ("tested at $$23C$$, " + str(ConstantsForPlasticsData::TESTED_TO_BREAK),
            run().orientationLabel(AT220, SS, 0, 0));
  EXPECT_EQ(ConstantsForPlasticsData::APPROXIMATE_STRAIN_RATE_ASTM_D638_50_51_MM_MIN,
            d.getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz());
  EXPECT_EQ(TempConversion::convertCtoK(23), d.getRefTemperatureK());
  ASSERT_EQ(4, d.getNumOfEqu());
  EXPECT_EQ(0.76, d.getTemperature(4));
  EXPECT_NEAR(0.0, run().value(AT220, SS, 0, 0, 0.0), 1e-12);
  for (int j = 1; j < 4; ++j) {
    const double x = d.getTemperature(j), left = DataTest::polynomialValue(d.getEquation(j - 1), x);
    EXPECT_NEAR(left, DataTest::polynomialValue(d.getEquation(j), x), 1e-3 * left) << x;
  }
  EXPECT_NEAR(run().value(AT220, P::ULTIMATE_TENSILE_STRENGTH, 0, -1, 293.15), run().value(AT220, SS, 0, 0, 0.76),
              0.05);
  EXPECT_NEAR(100 * 0.76, run().value(AT220, P::PERCENT_ELONGATION, 0, 0, 293.15), 1e-9);
}

// The tape: five values along the fibres; the expansion by direction on
// the ISO 10350 range, the weighted average (parallel + 2 x transverse) /
// 3, dL/L the coefficient times (T - 293), each coefficient its mean
// coefficient's text, the density 1.70 g/cm3 over (1 + dL/L)^3 of the
// average.
TEST(PolyethylenesP00_HdpeAndSebacate, TapeAlongTheFibresAndExpansionByDirection) {
  for (int p : {P::ULTIMATE_TENSILE_STRENGTH, P::ELASTIC_MODULUS, P::FLEXURAL_MODULUS, P::FLEXURAL_STRENGTH}) {
    EXPECT_EQ("0 degrees from fiber axis", run().orientationLabel(TAPE, p, 0, 0)) << p;
    EXPECT_NE(std::string::npos, str(run().at(TAPE, p, 0, 0).note).find(", 0 degrees from fiber axis")) << p;
  }
  const double t0 = ConstantsForPlasticsData::ISO_10350_MIN_T, t1 = ConstantsForPlasticsData::ISO_10350_MAX_T;
  const double a[] = {1.23e-5, 1.16e-4, (1.23e-5 + 2 * 1.16e-4) / 3};
  const FXString labels[] = {ConstantsForPlasticsData::PARALLEL_TO_FLOW_DIRECTION,
                             ConstantsForPlasticsData::TRANSVERSE_TO_FLOW_DIRECTION,
                             ConstantsForPlasticsData::WEIGHTED_AVE_EXPANSION};
  for (int o = 0; o < 3; ++o) {
    SCOPED_TRACE(o);
    for (int p : {P::DL_L, P::MTE, P::CTE}) {
      EXPECT_EQ(str(labels[o]), run().orientationLabel(TAPE, p, 0, o)) << p;
      EXPECT_EQ(t0, run().at(TAPE, p, 0, o).getTemperature(0)) << p;
      EXPECT_EQ(t1, run().at(TAPE, p, 0, o).getTemperature(1)) << p;
    }
    EXPECT_EQ(str(run().at(TAPE, P::MTE, 0, o).getEquation(0)), str(run().at(TAPE, P::CTE, 0, o).getEquation(0)));
    for (double t : {t0, 310.0, t1}) {
      EXPECT_NEAR(a[o], run().value(TAPE, P::MTE, 0, o, t), 1e-6 * a[o]) << t;
      EXPECT_NEAR(a[o] * (t - 293), run().value(TAPE, P::DL_L, 0, o, t), 1e-9) << t;
    }
  }
  EXPECT_EQ(str(ConstantsForPlasticsData::WEIGHTED_AVE_FLOW_XFLOW_EXPANSION), str(run().at(TAPE, P::MTE, 0, 2).note));
  EXPECT_EQ(nullptr, run().find(TAPE, P::MTE, 0, 3));
  for (double t : {t0, 310.0, t1})
    EXPECT_NEAR(1.70 / std::pow(1 + a[2] * (t - 293), 3), run().value(TAPE, P::DENSITY, 0, -1, t), 2e-5) << t;
}

}  // namespace
