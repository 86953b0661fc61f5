// The Udel P-1720, P-3500 LCD, P-3500 NT LCD and P-3703 resins and, after
// a separator, Udel GF-110 (zDefinePolysulfonesP01): records and counts,
// the resistivity pairs, the expansion shared with P-1700, the LCD grades'
// limited data, the melt viscosity, the stress-strain curves and GF-110's
// elastic constants and expansion.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "catalog/EquationTypeEnums.h"
#include "catalog/TempConversion.h"
#include "catalog/UserLabels.h"
#include "data/PolysulfonesTestSupport.h"
#include "notes/ConstantsForPlasticsData.h"

namespace {

using namespace PolysulfonesTest;

constexpr long P1700 = 3068, P1700LCD = 12879, P1710 = 12643, P1720 = 12644, P3500 = 3072, NTLCD = 12880, P3703 = 12642,
               GF110 = 3069;
constexpr int DLL = P::DL_L, CTE = P::CTE, MTE = P::MTE, AV = P::APPARENT_VISCOSITY, SS = P::ENG_STRESS_ENG_STRAIN,
              DK = P::DIELECTRIC_CONSTANT_RELATIVE_PERMITTIVITY, DF = P::DISSIPATION_FACTOR;

const Run& run() { return classRun(1, 6); }
const Run& p00() { return classRun(0, 4); }

// clang-format off
const Record RECORDS[] = {
    {P1720, "Udel P-1720",        458.1, 0, 0,  10, 6},
    {P3500, "Udel P-3500 LCD",    458.1, 0, 0,  16, 9},
    {NTLCD, "Udel P-3500 NT LCD", 458.1, 0, 0,  6,  6},
    {P3703, "Udel P-3703",        458.1, 0, 0,  10, 7},
    {-1,    "-----",              0,     0, 0,  0,  0},
    {GF110, "Udel GF-110",        458.1, 0, 10, 17, 7},
};
// clang-format on

std::string text(const FXString& s) { return str(s); }

// Equation texts and breakpoints of two sets are the same.
void expectSameCurve(const BlockOfData& a, const BlockOfData& b) {
  ASSERT_EQ(a.getNumOfEqu(), b.getNumOfEqu());
  for (int s = 0; s <= a.getNumOfEqu(); ++s) EXPECT_EQ(a.getTemperature(s), b.getTemperature(s));
  for (int s = 0; s < a.getNumOfEqu(); ++s) EXPECT_EQ(text(a.getEquation(s)), text(b.getEquation(s)));
}

TEST(PolysulfonesP01_UdelP1720ToGF110, AppendsFiveGradesAndASeparator) {
  expectRecords(run(), RECORDS);
  EXPECT_EQ("10% glass fiber reinforced, PSU Polysulfone", text(run().record(5).getOtherNames()));
  EXPECT_EQ(0u, text(run().record(1).getComposition()).find("most viscous commercially available grade, "));
  EXPECT_EQ(text(run().record(2).getMaterialNote()), text(run().record(3).getMaterialNote()));
}

// One literal each for resistivity and conductivity (P-1720 has none);
// the surface resistivities at their own version, every other set at the
// default.
TEST(PolysulfonesP01_UdelP1720ToGF110, ResistivityPairsAndVersions) {
  const long grades[] = {P3500, NTLCD, P3703, GF110};
  const double volume[] = {3e14, 3e14, 5e14, 3e14};
  for (int i = 0; i < 4; ++i) PolymerGradesTest::expectResistivityPairOf(run(), grades[i], volume[i], -1);
  EXPECT_EQ(nullptr, run().find(P1720, P::ELECTRICAL_RESISTIVITY, 0));
  EXPECT_EQ(nullptr, run().find(P1720, DK, 0, 0));
  int surfaces = 0;
  for (int i = 0; i < 6; ++i) {
    DataTest::forEachDataSet(run().record(i), [&](int p, int q, int r, const BlockOfData& d) {
      const bool surface = p == P::SURFACE_ELECTRICAL_RESISTIVITY;
      if (surface) ++surfaces;
      EXPECT_EQ(surface ? "992" : "948", text(d.getAddEditHistoryVersionStr()))
          << i << ": " << p << "|" << q << "|" << r;
    });
  }
  EXPECT_EQ(2, surfaces);
}

// P-1720 and P-3500 LCD carry P-1700's expansion and density in three
// orientations; the LCD grades share their limited data to 100 C, P-3703
// its own to 120 C, both parallel to the flow only.
TEST(PolysulfonesP01_UdelP1720ToGF110, ExpansionSharedWithTheP00Grades) {
  for (long uid : {P1720, P3500}) {
    for (int o = 0; o < 3; ++o) {
      for (int p : {DLL, CTE, MTE}) {
        SCOPED_TRACE(testing::Message() << uid << " " << p << "|" << o);
        expectSameCurve(p00().at(P1700, p, 0, o), run().at(uid, p, 0, o));
      }
    }
    expectSameCurve(p00().at(P1700, P::DENSITY, 0), run().at(uid, P::DENSITY, 0));
  }
  EXPECT_EQ(text(p00().at(P1700, DLL, 0, 0).note), text(run().at(P1720, DLL, 0, 0).note));
  EXPECT_NE(std::string::npos, text(run().at(P3500, DLL, 0, 0).note).find("same data as given for P-3500 LCD"));
  for (int p : {DLL, CTE, MTE, (int)P::DENSITY}) {
    const int o = p == P::DENSITY ? -1 : 0;
    SCOPED_TRACE(p);
    expectSameCurve(p00().at(P1700LCD, p, 0, o), run().at(NTLCD, p, 0, o));
    EXPECT_EQ(text(p00().at(P1700LCD, p, 0, o).note), text(run().at(NTLCD, p, 0, o).note));
    EXPECT_EQ(393.16, run().at(P3703, p, 0, o).getTemperature(1));
    if (o == 0) {
      EXPECT_EQ(nullptr, run().find(NTLCD, p, 0, 1));
      EXPECT_EQ(nullptr, run().find(P3703, p, 0, 1));
    }
  }
  EXPECT_EQ(56e-6, run().value(P3703, CTE, 0, 0, 350));
  EXPECT_NEAR(0.0, run().value(P3703, DLL, 0, 0, 293), 1e-12);
}

// P-3500 LCD, the most viscous grade, has P-1700's temperatures and range
// but a higher viscosity; P-3703's curves start at 120 1/s and end the
// earlier the hotter.
TEST(PolysulfonesP01_UdelP1720ToGF110, MeltViscosity) {
  expectViscosityByTemperature(run(), P3500, {340, 360, 380, 400});
  for (int o = 0; o < 4; ++o) {
    EXPECT_GT(run().value(P3500, AV, 1, o, 1000), p00().value(P1700, AV, 1, o, 1000)) << o;
    EXPECT_EQ(10000.0, run().at(P3500, AV, 1, o).getTemperature(1));
  }
  const int celsius[] = {320, 343, 370};
  const double ends[] = {3000, 2800, 1300};
  for (int o = 0; o < 3; ++o) {
    SCOPED_TRACE(celsius[o]);
    const BlockOfData& d = run().at(P3703, AV, 1, o);
    EXPECT_EQ(TempConversion::convertCtoK(celsius[o]), d.getRefTemperatureK());
    EXPECT_EQ(120.0, d.getTemperature(0));
    EXPECT_EQ(ends[o], d.getTemperature(1));
    EXPECT_EQ("ISO(11403-2)ISO", text(d.note));
    if (o > 0) {
      EXPECT_LT(run().value(P3703, AV, 1, o, 1000), run().value(P3703, AV, 1, o - 1, 1000));
    }
  }
  EXPECT_EQ(nullptr, run().find(P3703, AV, 1, 3));
}

// P-3703's stress-strain curve at an unknown cross-head speed, stopped
// before fracture, at its literal strain rate; GF-110's at 5 mm/min to
// yield; both from zero at 23 C.
TEST(PolysulfonesP01_UdelP1720ToGF110, StressStrainCurves) {
  const BlockOfData &a = run().at(P3703, SS, 0, 0), &b = run().at(GF110, SS, 0, 0);
  EXPECT_EQ(text(UserLabels::getCrossHeadSpeedLabel(-1)), run().phaseLabel(P3703, SS, 0));
  EXPECT_EQ("tested at $$23C$$, " + text(ConstantsForPlasticsData::NOT_TESTED_TO_BREAK),
            run().orientationLabel(P3703, SS, 0, 0));
  EXPECT_EQ(0.001667, a.getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz());
  EXPECT_EQ(text(UserLabels::getCrossHeadSpeedLabel(5)), run().phaseLabel(GF110, SS, 0));
  EXPECT_EQ(ConstantsForPlasticsData::APPROXIMATE_STRAIN_RATE_ASTM_D638_5_5p1_MM_MIN,
            b.getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz());
  EXPECT_EQ(0.036, b.getTemperature(1));
  for (long uid : {P3703, GF110}) {
    EXPECT_EQ(TempConversion::convertCtoK(23), run().at(uid, SS, 0, 0).getRefTemperatureK()) << uid;
    EXPECT_NEAR(0.0, run().value(uid, SS, 0, 0, 0.0), 1e-12) << uid;
  }
  // The glass fibre grade is the stiffer at 1 % strain.
  EXPECT_GT(run().value(GF110, SS, 0, 0, 0.01), run().value(P3703, SS, 0, 0, 0.01));
}

// GF-110's shear and bulk moduli are those of its room temperature modulus
// and Poisson's ratio; its expansion is lower than the neat resin's in
// every orientation, the weighted curve between flow and cross flow.
TEST(PolysulfonesP01_UdelP1720ToGF110, GF110ElasticConstantsAndExpansion) {
  const double e = run().value(GF110, P::ELASTIC_MODULUS, 0, -1, 293.15),
               v = run().value(GF110, P::POISSONS_RATIO, 0, -1, 293.15);
  EXPECT_NEAR(e / (2 * (1 + v)), run().value(GF110, P::SHEAR_MODULUS, 0, -1, 293.15), 1e-3 * e);
  EXPECT_NEAR(e / (3 * (1 - 2 * v)), run().value(GF110, P::BULK_MODULUS, 0, -1, 293.15), 1e-3 * e);
  for (double t : {296.0, 350.0, 397.0}) {
    SCOPED_TRACE(t);
    for (int o = 0; o < 3; ++o) {
      EXPECT_LT(run().value(GF110, CTE, 0, o, t), p00().value(P1700, CTE, 0, o, t) + 1e-6) << o;
    }
    const double par = run().value(GF110, DLL, 0, 0, t), trv = run().value(GF110, DLL, 0, 1, t),
                 ave = run().value(GF110, DLL, 0, 2, t);
    EXPECT_LE(std::min(par, trv) - 1e-5, ave);
    EXPECT_GE(std::max(par, trv) + 1e-5, ave);
  }
  EXPECT_GT(run().value(GF110, P::DENSITY, 0, -1, 296), p00().value(P1700, P::DENSITY, 0, -1, 296));
}

// The dielectric lines: P-3500 LCD's are P-1700's, P-3703's dissipation
// factor P-1710's; NT LCD's dissipation factor two ln-ln pieces that meet
// at 1 kHz.
TEST(PolysulfonesP01_UdelP1720ToGF110, DielectricLines) {
  for (int p : {DK, DF}) {
    expectSameCurve(p00().at(P1700, p, 0, 0), run().at(P3500, p, 0, 0));
    EXPECT_EQ(text(p00().at(P1700, p, 0, 0).note), text(run().at(P3500, p, 0, 0).note));
  }
  expectSameCurve(p00().at(P1710, DF, 0, 0), run().at(P3703, DF, 0, 0));
  const BlockOfData& df = run().at(NTLCD, DF, 0, 0);
  EXPECT_EQ(EquationTypeEnums::POLYNOMINAL_FIT_OF_LN_LN, df.getEquationType());
  ASSERT_EQ(2, df.getNumOfEqu());
  EXPECT_NEAR(run().value(NTLCD, DF, 0, 0, 999.999), run().value(NTLCD, DF, 0, 0, 1000.001), 1e-5);
}

}  // namespace
