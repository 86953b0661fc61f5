// VICTREX PEEK 381G, VICTREX PEEK 450G and VICTREX HT G22
// (zDefinePEEKsP09): records and counts, the Fahrenheit temperatures and ksi
// values converted at load, the expansion lines with their density lines,
// the resistivity pairs and 450G's resistivity after its times at
// temperature, its isochronous creep lines against its creep-strength lines,
// and the curves' test conditions and values at their breakpoints.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "catalog/TempConversion.h"
#include "catalog/UserLabels.h"
#include "data/PEEKsTestSupport.h"
#include "notes/ConstantsForSinglePointData.h"

namespace {

using namespace PEEKsTest;

constexpr long V381G = 12254, V450G = 9425, HTG22 = 9426;

const PEEKs& run() { return classRun(9, 3); }

const double TG_F289 = TempConversion::convertFtoK(289), TM_F649 = TempConversion::convertFtoK(649);
const Record RECORDS[] = {
    {V381G, "VICTREX PEEK 381G", TG_F289, TM_F649, NONE, 8, 7},
    {V450G, "VICTREX PEEK 450G", TG_F289, TM_F649, NONE, 45, 1},
    {HTG22, "VICTREX HT G22", TempConversion::convertFtoK(306), TempConversion::convertFtoK(703), NONE, 9, 7},
};

TEST(PEEKsP09_Victrex381G450GHTG22, AppendsThreeRecords) {
  expectRecords(run(), RECORDS);
  EXPECT_EQ(425.3722222222222, run().byId(HTG22).getTg());
  EXPECT_EQ(645.9277777777777, run().byId(HTG22).getTmp());
}

// The guide's ksi values are converted at load (6.895 MPa and 0.006895 GPa
// per ksi); 450G has none of these values.
TEST(PEEKsP09_Victrex381G450GHTG22, KsiValuesConvertedAtLoad) {
  struct Ksi {
    long uid;
    int property;
    double ksi, factor;
  };
  const double MPA = ConstantsForSinglePointData::KSI_TO_MPA, GPA = ConstantsForSinglePointData::KSI_TO_GPA;
  for (const Ksi& c : {Ksi{V381G, P::YIELD_STRENGTH, 14.5, MPA}, Ksi{HTG22, P::YIELD_STRENGTH, 16.7, MPA},
                       Ksi{V381G, P::ELASTIC_MODULUS, 540.0, GPA}, Ksi{HTG22, P::ELASTIC_MODULUS, 540.0, GPA},
                       Ksi{V381G, P::FLEXURAL_MODULUS, 610.0, GPA}, Ksi{HTG22, P::FLEXURAL_MODULUS, 610.0, GPA}}) {
    EXPECT_NEAR(c.ksi * c.factor, run().value(c.uid, c.property, 0, -1, 293), 1e-6) << c.uid << " " << c.property;
    EXPECT_EQ(nullptr, run().find(V450G, c.property, 0)) << c.property;
  }
  EXPECT_NEAR(99.9775, run().value(V381G, P::YIELD_STRENGTH, 0, -1, 293), 1e-9);
  EXPECT_NEAR(4.20595, run().value(HTG22, P::FLEXURAL_MODULUS, 0, -1, 293), 1e-9);
}

// Two linear pieces joined below the glass transition (416 K, HT G22 425
// K), the weighted average (parallel + 2 transverse) / 3, the mean
// coefficient within 0.4 % of dL/L / (T - 293) and the density line 1.30
// g/cm3 over (1 + dL/L)^3.
TEST(PEEKsP09_Victrex381G450GHTG22, ExpansionAndDensityLines) {
  struct Line {
    long uid;
    double inner, hi;
  };
  for (const Line& l : {Line{V381G, 416, 466}, Line{V450G, 416, 466}, Line{HTG22, 425, 475}}) {
    expectWeightedExpansion(run(), l.uid, 273, l.hi, 1e-9, 1e-6, -1);
    EXPECT_NEAR(1.30, run().value(l.uid, P::DENSITY, 0, -1, 293), 1e-4) << l.uid;
    for (int o = 0; o < 3; ++o) {
      expectMeanCoefficientLine(run(), l.uid, o, 273, l.hi, 5e-7);
      const BlockOfData& d = run().at(l.uid, P::DL_L, 0, o);
      EXPECT_EQ(l.inner, d.getTemperature(1)) << l.uid;
      EXPECT_NEAR(valueAt(d, P::DL_L, l.inner - 1e-6), valueAt(d, P::DL_L, l.inner + 1e-6), 1e-9) << l.uid;
    }
  }
  const BlockOfData& parallel = run().at(V381G, P::DL_L, 0, 0);
  EXPECT_NEAR(-9.0e-4, valueAt(parallel, P::DL_L, 273), 1e-9);
  EXPECT_NEAR(0.005535, valueAt(parallel, P::DL_L, 416), 1e-9);
  EXPECT_NEAR(0.011565, valueAt(parallel, P::DL_L, 466), 1e-9);
  EXPECT_NEAR(1.2736, run().value(V381G, P::DENSITY, 0, -1, 416), 1e-4);
  EXPECT_NEAR(1.2473, run().value(V381G, P::DENSITY, 0, -1, 466), 1e-4);
}

// 381G and 450G keep one expansion block; HT G22 shares its first pieces.
TEST(PEEKsP09_Victrex381G450GHTG22, ExpansionSharedFromOneBlock) {
  for (int p : {(int)P::DL_L, (int)P::MTE})
    for (int o = 0; o < 3; ++o) {
      const BlockOfData &a = run().at(V381G, p, 0, o), &b = run().at(V450G, p, 0, o), &h = run().at(HTG22, p, 0, o);
      for (int i = 0; i < 2; ++i) EXPECT_EQ(str(a.getEquation(i)), str(b.getEquation(i))) << p << " " << o;
      EXPECT_EQ(str(a.getNote()), str(h.getNote())) << p << " " << o;
      EXPECT_EQ(str(a.getEquation(0)), str(h.getEquation(0))) << p << " " << o;
      EXPECT_NE(str(a.getEquation(1)), str(h.getEquation(1))) << p << " " << o;
    }
}

// Each resistivity pair stores one number, the conductivity its reciprocal;
// 450G's resistivity at 293 K rises with the time at temperature and its
// two passes keep the same lines.
TEST(PEEKsP09_Victrex381G450GHTG22, ResistivityPairs) {
  for (long uid : {V381G, HTG22}) {
    EXPECT_NEAR(1.0e14, run().value(uid, P::ELECTRICAL_RESISTIVITY, 0, -1, 293), 1e6) << uid;
    EXPECT_NEAR(1.0e-14, run().value(uid, P::ELECTRICAL_CONDUCTIVITY, 0, -1, 293), 1e-20) << uid;
  }
  const std::string note = str(run().at(V381G, P::ELECTRICAL_CONDUCTIVITY, 0).getNote());
  EXPECT_EQ(0u, note.find("IEC(60093)IEC, calculated as the reciprocal of the resistivity")) << note;
  const double AT_293[] = {1.559e14, 2.17e14, 2.72e14, 3.17e14, 3.97e14};
  for (int phase = 0; phase < 5; ++phase) {
    const BlockOfData &r = run().at(V450G, P::ELECTRICAL_RESISTIVITY, phase),
                      &s = run().at(V450G, P::ELECTRICAL_CONDUCTIVITY, phase);
    for (int i = 0; i < 2; ++i) EXPECT_EQ(str(r.getEquation(i)), str(s.getEquation(i))) << phase;
    EXPECT_NEAR(AT_293[phase], valueAt(r, P::ELECTRICAL_RESISTIVITY, 293), 0.005 * AT_293[phase]) << phase;
    EXPECT_NEAR(1 / valueAt(r, P::ELECTRICAL_RESISTIVITY, 350), valueAt(s, P::ELECTRICAL_CONDUCTIVITY, 350),
                1e-6 / valueAt(r, P::ELECTRICAL_RESISTIVITY, 350))
        << phase;
    const double at472 = valueAt(r, P::ELECTRICAL_RESISTIVITY, 472);
    EXPECT_TRUE(at472 > 1.1e10 && at472 < 1.4e10) << phase << " " << at472;
    EXPECT_EQ(str(run().at(V450G, P::ELECTRICAL_RESISTIVITY, phase).getNote()) +
                  ", calculated as the reciprocal of the resistivity",
              str(s.getNote()))
        << phase;
  }
  EXPECT_EQ("1 minute at temperature", str(run().at(V450G, P::ELECTRICAL_RESISTIVITY, 0).getNote()));
}

// The isochronous lines and the creep-strength lines describe the same
// tests: at every time of the family within a strain's line (the 2 % line
// from 3 h) the stress at the strain s / 100 is the creep strength for s,
// to 0.02 MPa; each note names its own first inner breakpoint and time, and
// the extra number is the time in hours.
TEST(PEEKsP09_Victrex381G450GHTG22, IsochronousLinesMatchTheCreepStrength) {
  const double HOURS[] = {0.01, 0.03, 0.1, 0.3, 1, 3, 10, 30, 100, 300, 1000};
  const double STRAINS[] = {0.5, 0.75, 1.0, 1.25, 1.5, 1.75, 2.0};
  int compared = 0;
  for (int o = 0; o < 11; ++o) {
    const BlockOfData& iso = run().at(V450G, P::ISOCHRONOUS_CREEP, 0, o);
    SCOPED_TRACE(HOURS[o]);
    EXPECT_EQ(HOURS[o], iso.getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz());
    EXPECT_NEAR(0, valueAt(iso, P::ISOCHRONOUS_CREEP, 0), 1e-9);
    const std::string minimum = str(UserLabels::getScientificNotationStr(iso.getTemperature(1), -2));
    EXPECT_NE(std::string::npos, str(iso.getNote()).find(minimum + " strain")) << str(iso.getNote());
    for (int k = 0; k < 7; ++k) {
      const BlockOfData& cs = run().at(V450G, P::CREEP_STRENGTH, k, 0);
      if (HOURS[o] < cs.getTemperature(0) || STRAINS[k] / 100 > iso.getTemperature(3)) continue;
      EXPECT_NEAR(valueAt(cs, P::CREEP_STRENGTH, HOURS[o]), valueAt(iso, P::ISOCHRONOUS_CREEP, STRAINS[k] / 100), 0.02)
          << STRAINS[k];
      ++compared;
    }
  }
  EXPECT_EQ(72, compared);
  const BlockOfData &lo = run().at(V450G, P::ISOCHRONOUS_CREEP, 0, 6),
                    &at30 = run().at(V450G, P::ISOCHRONOUS_CREEP, 0, 7),
                    &hi = run().at(V450G, P::ISOCHRONOUS_CREEP, 0, 8);
  for (int i = 1; i < 4; ++i) {
    EXPECT_LT(lo.getTemperature(i), at30.getTemperature(i)) << i;
    EXPECT_LT(at30.getTemperature(i), hi.getTemperature(i)) << i;
  }
  EXPECT_EQ("1,000 h", run().orientationLabel(V450G, P::ISOCHRONOUS_CREEP, 0, 10));
  EXPECT_NE(std::string::npos, str(run().at(V450G, P::ISOCHRONOUS_CREEP, 0, 10).getNote()).find("data for 1,000 h"));
  for (int k = 0; k < 7; ++k) {
    const BlockOfData& cs = run().at(V450G, P::CREEP_STRENGTH, k, 0);
    EXPECT_EQ(k == 6 ? 3.0 : 0.01, cs.getTemperature(0)) << k;
    EXPECT_EQ(1000.0, cs.getTemperature(1)) << k;
    EXPECT_EQ(STRAINS[k], cs.getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz()) << k;
  }
}

// The curves against strain, temperature, cycles and frequency at and across
// their breakpoints.
TEST(PEEKsP09_Victrex381G450GHTG22, CurvesAtTheirBreakpoints) {
  const int DK = P::DIELECTRIC_CONSTANT_RELATIVE_PERMITTIVITY, DF = P::DISSIPATION_FACTOR;
  const CurvePoint POINTS[] = {
      {V450G, P::ENG_STRESS_ENG_STRAIN, 0, 0, 0, 1e-12},
      {V450G, P::ENG_STRESS_ENG_STRAIN, 0, 0.06, 101.85, 0.01},
      {V450G, P::ENG_STRESS_ENG_STRAIN, 0, 0.388, 82.68, 0.01},
      {HTG22, P::ENG_STRESS_ENG_STRAIN, 0, 0, 0, 1e-12},
      {HTG22, P::ENG_STRESS_ENG_STRAIN, 0, 0.0522, 108.51, 0.01},
      {HTG22, P::ENG_STRESS_ENG_STRAIN, 0, 0.21, 82.22, 0.01},
      {V450G, P::ULTIMATE_TENSILE_STRENGTH, -1, 280, 92.60, 0.01},
      {V450G, P::ULTIMATE_TENSILE_STRENGTH, -1, 293, 87.70, 0.01},
      {V450G, P::ULTIMATE_TENSILE_STRENGTH, -1, 500, 11.09, 0.01},
      {V381G, P::FLEXURAL_STRENGTH, -1, 293, 171.20, 0.01},
      {V450G, P::FLEXURAL_STRENGTH, -1, 293, 157.15, 0.01},
      {HTG22, P::FLEXURAL_STRENGTH, -1, 293, 179.59, 0.01},
      {V450G, P::ISOCHRONOUS_CREEP, 4, 0.005, 17.99, 0.01},
      {V450G, P::FATIGUE_S_N_CURVE, 0, 30, 107.69, 0.01},
      {V450G, P::FATIGUE_S_N_CURVE, 0, 1000, 94.66, 0.01},
      {V450G, P::FATIGUE_S_N_CURVE, 0, 1.0e7, 90.30, 0.01},
      {V450G, DK, 0, 100, 3.2423, 1e-6},
      {V450G, DK, 0, 1.0e5, 3.2423, 1e-5},
      {V450G, DK, 0, 1.0e6, 3.2196, 1e-4},
      {V450G, DF, 0, 100, 0.00130, 1e-5},
      {V450G, DF, 0, 1.0e6, 0.00453, 1e-5},
      {V450G, DF, 0, 1.0e8, 0.00289, 1e-5},
  };
  expectCurvePoints(run(), POINTS);
  EXPECT_NEAR(17.99, run().value(V450G, P::CREEP_STRENGTH, 0, 0, 1), 0.01);
  for (long uid : {V450G, HTG22}) {
    const BlockOfData& tensile = run().at(uid, P::ENG_STRESS_ENG_STRAIN, 0, 0);
    EXPECT_EQ(296.15, tensile.getRefTemperatureK()) << uid;
    EXPECT_EQ(0.008, tensile.getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz()) << uid;
  }
  const BlockOfData& fatigue = run().at(V450G, P::FATIGUE_S_N_CURVE, 0, 0);
  EXPECT_EQ(0.1, fatigue.getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz());
  EXPECT_EQ(1e10, fatigue.getTrueStrainAtOnsetOfNecking_eNStrainRate());
  EXPECT_EQ(1.0, fatigue.getKtForFatigue());
  EXPECT_EQ(295.93, run().at(V450G, DK, 0, 0).getRefTemperatureK());
  EXPECT_EQ(295.92777777777775, run().at(V450G, DF, 0, 0).getRefTemperatureK());
  for (int p : {DK, DF}) {
    EXPECT_EQ(433.15, run().at(V450G, p, 0, 1).getRefTemperatureK()) << p;
    EXPECT_EQ(472.0388888888889, run().at(V450G, p, 0, 2).getRefTemperatureK()) << p;
  }
  for (long uid : {V381G, HTG22})
    for (int p : {(int)P::ULTIMATE_TENSILE_STRENGTH, (int)P::FATIGUE_S_N_CURVE, (int)P::CREEP_STRENGTH,
                  (int)P::ISOCHRONOUS_CREEP, DK, DF}) {
      EXPECT_EQ(nullptr, run().find(uid, p, 0)) << uid << " " << p;
      EXPECT_EQ(nullptr, run().find(uid, p, 0, 0)) << uid << " " << p;
    }
}

}  // namespace
