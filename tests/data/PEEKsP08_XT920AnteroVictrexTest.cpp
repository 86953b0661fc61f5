// KetaSpire XT-920FP, XT-920 GF30 and XT-920 CF30, Stratasys PEEK Antero
// 800NA and VICTREX PEEK 90G, 150G and 151G (zDefinePEEKsP08): records and
// counts, the Celsius and Fahrenheit temperatures and ksi values converted at
// load, the expansion lines with their density lines, the printed grade's
// direction averages and diffusivities, the resistivity pairs, the values to
// both standards and the curves' test conditions and breakpoints.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "catalog/TempConversion.h"
#include "data/PEEKsTestSupport.h"
#include "notes/ConstantsForSinglePointData.h"

namespace {

using namespace PEEKsTest;

constexpr long XT920FP = 12836, GF30 = 12837, CF30 = 12838, ANTERO = 15595, V90G = 12252, V150G = 9424, V151G = 12253;

const PEEKs& run() { return classRun(8, 9); }

const double TG_F289 = TempConversion::convertFtoK(289), TM_F649 = TempConversion::convertFtoK(649);
const Record RECORDS[] = {
    {XT920FP, "KetaSpire XT-920FP", 443.15, 658.15, NONE, 4, 5},
    {GF30, "KetaSpire XT-920 GF30", 443.15, 658.15, 30.0, 5, 16},
    {CF30, "KetaSpire XT-920 CF30", 443.15, 658.15, 30.0, 3, 16},
    {-1, "-----", 0, 0, NONE, 0, 0},
    {ANTERO, "Stratasys PEEK Antero 800NA", 429.15, 0, NONE, 13, 11},
    {-1, "-----", 0, 0, NONE, 0, 0},
    {V90G, "VICTREX PEEK 90G", TG_F289, TM_F649, NONE, 8, 7},
    {V150G, "VICTREX PEEK 150G", 416.15, 0, NONE, 1, 1},
    {V151G, "VICTREX PEEK 151G", TG_F289, TM_F649, NONE, 8, 7},
};

TEST(PEEKsP08_XT920AnteroVictrex, AppendsNineRecords) {
  expectRecords(run(), RECORDS);
  EXPECT_EQ(415.92777777777775, TG_F289);
  EXPECT_EQ(615.9277777777777, TM_F649);
  EXPECT_EQ("", str(run().byId(ANTERO).getComposition()));
  EXPECT_EQ("at 1 kHz: Dk = 3.32, Df = 0.003", str(run().byId(ANTERO).getMaterialNote()));
  const std::string note = str(run().byId(V90G).getMaterialNote());
  EXPECT_EQ(note, str(run().byId(V151G).getMaterialNote()));
  EXPECT_EQ(note.size() - 40, note.rfind("at 1 kHz: Dk = 3.3, at 1 MHz: Df = 0.003")) << note;
}

// The guide's ksi values are converted at load (6.895 MPa and 0.006895 GPa
// per ksi) and kept to the stored precision.
TEST(PEEKsP08_XT920AnteroVictrex, KsiValuesConvertedAtLoad) {
  struct Ksi {
    int property;
    double ksi, factor;
  };
  for (long uid : {V90G, V151G})
    for (const Ksi& c : {Ksi{P::YIELD_STRENGTH, 16.0, ConstantsForSinglePointData::KSI_TO_MPA},
                         Ksi{P::ELASTIC_MODULUS, 540.0, ConstantsForSinglePointData::KSI_TO_GPA},
                         Ksi{P::FLEXURAL_MODULUS, 620.0, ConstantsForSinglePointData::KSI_TO_GPA}})
      EXPECT_NEAR(c.ksi * c.factor, run().value(uid, c.property, 0, -1, 293), 1e-6) << uid << " " << c.property;
  EXPECT_NEAR(110.32, run().value(V90G, P::YIELD_STRENGTH, 0, -1, 293), 1e-9);
}

// The XT-920 grades' expansion along the flow from 223 to 323.16 K, with
// XT-920FP's density line about 1.28 g/cm3; the VICTREX grades' two linear
// pieces joined at 416 K, the weighted average (parallel + 2 transverse) / 3
// and the density line about 1.30 g/cm3.
TEST(PEEKsP08_XT920AnteroVictrex, ExpansionAndDensityLines) {
  expectExpansionLine(run(), {XT920FP, 0, 0, -1, 223, 323.16, 1.28}, 2e-5);
  for (long uid : {GF30, CF30}) expectMeanCoefficientLine(run(), uid, 0, 223, 323.16, 1e-12);
  for (long uid : {V90G, V151G}) {
    expectWeightedExpansion(run(), uid, 273, 466, 1e-9, 2e-4, -1);
    EXPECT_NEAR(1.30, run().value(uid, P::DENSITY, 0, -1, 293), 1e-4);
    for (int o = 0; o < 3; ++o) expectMeanCoefficientLine(run(), uid, o, 273, 466, 5e-7);
  }
  const BlockOfData& parallel = run().at(V90G, P::DL_L, 0, 0);
  EXPECT_NEAR(0.005535, valueAt(parallel, P::DL_L, 416), 1e-9);
  EXPECT_NEAR(0.011565, valueAt(parallel, P::DL_L, 466), 1e-9);
  EXPECT_NEAR(45.0e-6, run().value(V90G, P::MTE, 0, 0, 350), 1e-12);
}

// The printed grade's average direction holds the means of the three print
// directions (to the five digits the source keeps), its diffusivities are k / (rho cp) with 1.199 g/cm3 and
// 1.06 J/(g K), its expansion lines keep their relations in every direction
// and its density line runs from 1.199 g/cm3 along the average dL/L (the
// source's fit, to 6e-4 g/cm3).
TEST(PEEKsP08_XT920AnteroVictrex, PrintedGradeByDirection) {
  const double rho = 1.199, cpJ = 1.06;
  EXPECT_NEAR(cpJ * ConstantsForSinglePointData::JOULES_TO_CALS, run().value(ANTERO, P::SPECIFIC_HEAT, 0, 0, 293),
              1e-6);
  for (int p : {(int)P::THERMAL_CONDUCTIVITY, (int)P::THERMAL_DIFFUSIVITY}) {
    double sum = 0;
    for (int o = 0; o < 3; ++o) sum += run().value(ANTERO, p, 0, o, 293);
    EXPECT_NEAR(sum / 3, run().value(ANTERO, p, 0, 3, 293), 2e-5 * sum) << p;
  }
  for (int o = 0; o < 3; ++o) {
    const double k = run().value(ANTERO, P::THERMAL_CONDUCTIVITY, 0, o, 293);
    EXPECT_NEAR(k / (rho * cpJ), run().value(ANTERO, P::THERMAL_DIFFUSIVITY, 0, o, 293), 1e-8) << o;
  }
  for (int k = 0; k <= 20; ++k) {
    const double t = 293 + (438.16 - 293) * k / 20;
    double sum = 0;
    for (int o = 0; o < 3; ++o) sum += run().value(ANTERO, P::MTE, 0, o, t);
    EXPECT_NEAR(sum / 3, run().value(ANTERO, P::MTE, 0, 3, t), 1e-9) << t;
    EXPECT_NEAR(rho / std::pow(1 + run().value(ANTERO, P::DL_L, 0, 3, t), 3), run().value(ANTERO, P::DENSITY, 0, 0, t),
                6e-4)
        << t;
  }
  for (int o = 0; o < 4; ++o) expectMeanCoefficientLine(run(), ANTERO, o, 293, 438.16, 1e-8);
  EXPECT_EQ("fused filament fabrication", run().orientationLabel(ANTERO, P::DENSITY, 0, 0));
  EXPECT_EQ("968 988", str(run().at(ANTERO, P::DL_L, 0, 0).getAddEditHistoryVersionStr()));
  EXPECT_EQ("968", str(run().at(ANTERO, P::THERMAL_CONDUCTIVITY, 0, 0).getAddEditHistoryVersionStr()));
  EXPECT_EQ("948", str(run().at(ANTERO, P::ELECTRICAL_RESISTIVITY, 0).getAddEditHistoryVersionStr()));
}

// Each resistivity pair stores one number; the conductivity evaluates to its
// reciprocal and both share the reference.
TEST(PEEKsP08_XT920AnteroVictrex, ResistivityPairs) {
  struct Pair {
    long uid;
    double resistivity;
  };
  for (const Pair& c : {Pair{ANTERO, 1.0e12}, Pair{V90G, 1.0e14}, Pair{V151G, 1.0e14}}) {
    const BlockOfData &r = run().at(c.uid, P::ELECTRICAL_RESISTIVITY, 0),
                      &s = run().at(c.uid, P::ELECTRICAL_CONDUCTIVITY, 0);
    EXPECT_NEAR(c.resistivity, valueAt(r, P::ELECTRICAL_RESISTIVITY, 293), 1e-6 * c.resistivity) << c.uid;
    EXPECT_NEAR(1 / c.resistivity, valueAt(s, P::ELECTRICAL_CONDUCTIVITY, 293), 1e-6 / c.resistivity) << c.uid;
    EXPECT_EQ(str(r.getReference()), str(s.getReference())) << c.uid;
  }
  const std::string note = str(run().at(ANTERO, P::ELECTRICAL_CONDUCTIVITY, 0).getNote());
  EXPECT_EQ(0u, note.find("maximum value, ASTM(D257)ASTM, calculated as the reciprocal of the resistivity")) << note;
}

// The filled XT-920 grades to ASTM (tensile at 5 mm/min), ISO and their
// average.
TEST(PEEKsP08_XT920AnteroVictrex, ValuesToBothStandards) {
  for (long uid : {GF30, CF30}) {
    for (int p : {(int)P::ELASTIC_MODULUS, (int)P::ULTIMATE_TENSILE_STRENGTH}) {
      expectAverageOfStandards(run(), uid, p, "ASTM D638", "ISO 527", 0);
      EXPECT_EQ("5 mm/min", run().orientationLabel(uid, p, 0, 0)) << p;
    }
    expectAverageOfStandards(run(), uid, P::PERCENT_ELONGATION, "ASTM D638, 5 mm/min", "ISO 527", 0, true);
    for (int p : {(int)P::FLEXURAL_STRENGTH, (int)P::FLEXURAL_MODULUS})
      expectAverageOfStandards(run(), uid, p, "ASTM D790", "ISO 178", -1);
  }
  EXPECT_EQ("ASTM D638, 50 mm/min", run().phaseLabel(XT920FP, P::PERCENT_ELONGATION, 0));
}

// The curves against frequency, strain and temperature: test temperatures
// converted from 23 C, the strain rate, and values at and across their
// breakpoints.
TEST(PEEKsP08_XT920AnteroVictrex, CurvesAtTheirBreakpoints) {
  const CurvePoint POINTS[] = {
      {GF30, P::DIELECTRIC_CONSTANT_RELATIVE_PERMITTIVITY, 0, 60, 3.38, 0.005},
      {GF30, P::DIELECTRIC_CONSTANT_RELATIVE_PERMITTIVITY, 0, 1000, 3.37, 0.005},
      {GF30, P::DIELECTRIC_CONSTANT_RELATIVE_PERMITTIVITY, 0, 1e6, 3.33, 0.005},
      {GF30, P::DISSIPATION_FACTOR, 0, 60, 0.001, 1e-6},
      {GF30, P::DISSIPATION_FACTOR, 0, 1000, 0.001, 1e-6},
      {GF30, P::DISSIPATION_FACTOR, 0, 1e6, 0.002, 1e-5},
      {V150G, P::ENG_STRESS_ENG_STRAIN, 0, 0, 0, 1e-12},
      {V150G, P::ENG_STRESS_ENG_STRAIN, 0, 0.066, 115.84, 0.01},
      {V150G, P::ENG_STRESS_ENG_STRAIN, 0, 0.21, 78.24, 0.01},
      {V90G, P::FLEXURAL_STRENGTH, -1, 293, 180.97, 0.01},
      {V90G, P::FLEXURAL_STRENGTH, -1, 448, 20.0, 0.01},
      {V151G, P::FLEXURAL_STRENGTH, -1, 293, 176.31, 0.01},
  };
  expectCurvePoints(run(), POINTS);
  for (int p : {(int)P::DIELECTRIC_CONSTANT_RELATIVE_PERMITTIVITY, (int)P::DISSIPATION_FACTOR})
    EXPECT_EQ(296.15, run().at(GF30, p, 0, 0).getRefTemperatureK()) << p;
  const BlockOfData& tensile = run().at(V150G, P::ENG_STRESS_ENG_STRAIN, 0, 0);
  EXPECT_EQ(296.15, tensile.getRefTemperatureK());
  EXPECT_EQ(0.008, tensile.getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz());
  EXPECT_EQ(nullptr, run().find(CF30, P::DIELECTRIC_CONSTANT_RELATIVE_PERMITTIVITY, 0, 0));
}

// VICTREX 90G and 151G share every curve but the flexural strength line.
TEST(PEEKsP08_XT920AnteroVictrex, VictrexGradesShareTheirCurves) {
  struct Set {
    int property, orientation;
  };
  for (const Set& s : {Set{P::DL_L, 0}, Set{P::MTE, 0}, Set{P::DL_L, 1}, Set{P::MTE, 1}, Set{P::DL_L, 2},
                       Set{P::MTE, 2}, Set{P::DENSITY, -1}}) {
    const BlockOfData &a = run().at(V90G, s.property, 0, s.orientation),
                      &b = run().at(V151G, s.property, 0, s.orientation);
    ASSERT_EQ(a.getNumOfEqu(), b.getNumOfEqu()) << s.property;
    for (int i = 0; i < a.getNumOfEqu(); ++i) EXPECT_EQ(str(a.getEquation(i)), str(b.getEquation(i))) << s.property;
  }
  EXPECT_NE(str(run().at(V90G, P::FLEXURAL_STRENGTH, 0).getEquation(0)),
            str(run().at(V151G, P::FLEXURAL_STRENGTH, 0).getEquation(0)));
}

}  // namespace
