// VICTREX ST 45GL30 and, after a separator, the 30 % carbon-fibre VICTREX
// PEEK 90CA30, 150CA30, 450CA30 and VICTREX HT 22CA30 (zDefinePEEKsP11):
// records and counts, the Fahrenheit temperatures and ksi values converted
// at load, the expansion lines by flow direction with their knees and
// density lines, the resistivity pairs and conductivities by direction, and
// the strength, stress-strain and fatigue curves at their breakpoints.
#include <gtest/gtest.h>

#include <string>

#include "catalog/TempConversion.h"
#include "data/PEEKsTestSupport.h"

namespace {

using namespace PEEKsTest;

constexpr long ST45 = 9432, CA90 = 12258, CA150 = 3267, CA450 = 9429, HTCA = 12259;

const PEEKs& run() { return classRun(11, 6); }

const double TG_F324 = TempConversion::convertFtoK(324), TM_F729 = TempConversion::convertFtoK(729);
const double TG_F289 = TempConversion::convertFtoK(289), TM_F649 = TempConversion::convertFtoK(649);
const Record RECORDS[] = {
    {ST45, "VICTREX ST 45GL30", TG_F324, TM_F729, 30.0, 9, 7},
    {-1, "-----", 0, 0, NONE, 0, 0},
    {CA90, "VICTREX PEEK 90CA30", TG_F324, TM_F729, 30.0, 12, 6},
    {CA150, "VICTREX PEEK 150CA30", TG_F289, TM_F649, 30.0, 12, 6},
    {CA450, "VICTREX PEEK 450CA30", TG_F289, TM_F649, 30.0, 15, 7},
    {HTCA, "VICTREX HT 22CA30", TempConversion::convertFtoK(306), TempConversion::convertFtoK(703), 30.0, 12, 6},
};

// 90CA30 keeps the ST grade's temperatures; only ST 45GL30 has a note; the
// composition repeats the other names.
TEST(PEEKsP11_VictrexST45GL30CarbonFibre, AppendsSixRecords) {
  expectRecords(run(), RECORDS);
  EXPECT_NEAR(435.37, run().byId(CA90).getTg(), 0.005);
  EXPECT_NEAR(645.93, run().byId(HTCA).getTmp(), 0.005);
  for (long uid : {ST45, CA90, CA150, CA450, HTCA}) {
    const Material& m = run().byId(uid);
    EXPECT_EQ(str(m.getOtherNames()), str(m.getComposition())) << uid;
    EXPECT_EQ(uid == ST45, !str(m.getMaterialNote()).empty()) << uid;
  }
}

// The moduli are converted from ksi at load (0.006895 GPa per ksi).
TEST(PEEKsP11_VictrexST45GL30CarbonFibre, KsiValuesConvertedAtLoad) {
  const KsiModuli MODULI[] = {
      {ST45, 1700, 1600}, {CA90, 3900, 3500}, {CA150, 3800, 3300}, {CA450, 3600, 3300}, {HTCA, 3800, 3300}};
  expectModuliFromKsi(run(), MODULI);
  EXPECT_NEAR(26.8905, run().value(CA90, P::ELASTIC_MODULUS, 0, -1, 293), 1e-9);
  EXPECT_NEAR(22.7535, run().value(HTCA, P::FLEXURAL_MODULUS, 0, -1, 293), 1e-9);
}

// The knee at the glass transition (90CA30 at 416 K, below its own), the
// mean coefficient within 0.3 % above it and the density within 2e-7 of
// its 293 K value over (1 + dL/L)^3; 150CA30 and 450CA30 share their lines.
TEST(PEEKsP11_VictrexST45GL30CarbonFibre, ExpansionLinesAndTheirKnees) {
  for (const KneeExpansion& l :
       {KneeExpansion{ST45, 435, 1.53, true, false}, KneeExpansion{CA90, 416, 1.40, false, true},
        KneeExpansion{CA150, 416, 1.40, false, true}, KneeExpansion{CA450, 416, 1.40, false, true},
        KneeExpansion{HTCA, 425, 1.41, false, true}})
    expectKneeExpansion(run(), l, 0.003, 3e-7);
  EXPECT_NEAR(4.8708e-3, run().value(CA90, P::DL_L, 0, 2, 416), 1e-9);
  EXPECT_NEAR(9.3708e-3, run().value(CA90, P::DL_L, 0, 2, 466), 1e-9);
  EXPECT_NEAR(5.67e-5, run().value(CA90, P::MTE, 0, 1, 416), 1e-12);
  for (int p : {(int)P::DL_L, (int)P::CTE, (int)P::MTE, (int)P::DENSITY})
    for (int o = p == P::DENSITY ? -1 : 0; o < (p == P::DENSITY ? 0 : 3); ++o) {
      const BlockOfData &a = run().at(CA150, p, 0, o), &b = run().at(CA450, p, 0, o);
      ASSERT_EQ(a.getNumOfEqu(), b.getNumOfEqu()) << p;
      for (int i = 0; i < a.getNumOfEqu(); ++i) EXPECT_EQ(str(a.getEquation(i)), str(b.getEquation(i))) << p << o;
    }
}

// 1e3 ohm-m for the carbon-fibre grades (450CA30's from the data sheet),
// 1e14 for ST 45GL30; conductivity by direction only where the data sheet
// gives it.
TEST(PEEKsP11_VictrexST45GL30CarbonFibre, ResistivityAndConductivity) {
  const std::string guide = str(run().at(ST45, P::ELASTIC_MODULUS, 0).getReference()),
                    sheet = str(run().at(ST45, P::THERMAL_CONDUCTIVITY, 0, 0).getReference());
  expectIecResistivityPair(run(), ST45, 1.0e14, guide);
  for (long uid : {CA90, CA150, HTCA}) {
    expectIecResistivityPair(run(), uid, 1.0e3, guide);
    EXPECT_NEAR(0.0095, run().value(uid, P::THERMAL_CONDUCTIVITY, 0, -1, 293), 1e-12) << uid;
  }
  expectIecResistivityPair(run(), CA450, 1.0e3, sheet);
  EXPECT_NE(guide, sheet);
  struct ByDirection {
    long uid;
    double along, average;
  };
  for (const ByDirection& c : {ByDirection{ST45, 0.0035, 0.003}, ByDirection{CA450, 0.02, 0.0095}}) {
    EXPECT_EQ(nullptr, run().find(c.uid, P::THERMAL_CONDUCTIVITY, 0)) << c.uid;
    EXPECT_NEAR(c.along, run().value(c.uid, P::THERMAL_CONDUCTIVITY, 0, 0, 293), 1e-12) << c.uid;
    EXPECT_NEAR(c.average, run().value(c.uid, P::THERMAL_CONDUCTIVITY, 0, 1, 293), 1e-12) << c.uid;
    EXPECT_EQ(sheet, str(run().at(c.uid, P::THERMAL_CONDUCTIVITY, 0, 1).getReference())) << c.uid;
  }
}

// The strength lines meet the guide's values at their breakpoints;
// 450CA30's stress-strain curve and fatigue lines at their ends.
TEST(PEEKsP11_VictrexST45GL30CarbonFibre, CurvesAtTheirBreakpoints) {
  const int UTS = P::ULTIMATE_TENSILE_STRENGTH, FS = P::FLEXURAL_STRENGTH, SS = P::ENG_STRESS_ENG_STRAIN,
            SN = P::FATIGUE_S_N_CURVE;
  const CurvePoint POINTS[] = {
      {ST45, UTS, -1, 293, 201.22, 0.005},    {ST45, UTS, -1, 448, 79.98, 0.005},
      {ST45, UTS, -1, 548.16, 50.29, 0.005},  {ST45, FS, -1, 293, 279.69, 0.005},
      {ST45, FS, -1, 436, 150.75, 0.005},     {ST45, FS, -1, 483, 83.19, 0.005},
      {ST45, FS, -1, 546, 76.53, 0.005},      {CA90, UTS, -1, 293, 260.95, 0.005},
      {CA90, UTS, -1, 448, 110.32, 0.005},    {CA90, UTS, -1, 548.16, 64.74, 0.005},
      {CA90, FS, -1, 293, 360.78, 0.005},     {CA90, FS, -1, 448, 117.22, 0.005},
      {CA90, FS, -1, 548.16, 59.90, 0.005},   {CA150, UTS, -1, 293, 270.60, 0.005},
      {CA150, UTS, -1, 548.16, 60.49, 0.005}, {CA150, FS, -1, 293, 382.29, 0.005},
      {CA150, FS, -1, 398, 275.01, 0.005},    {CA150, FS, -1, 448, 130.00, 0.005},
      {CA150, FS, -1, 548.16, 64.95, 0.005},  {CA450, UTS, -1, 280, 243.54, 0.005},
      {CA450, UTS, -1, 395, 155.41, 0.005},   {CA450, UTS, -1, 442, 88.15, 0.005},
      {CA450, UTS, -1, 554, 55.52, 0.005},    {CA450, FS, -1, 293, 336.61, 0.005},
      {CA450, FS, -1, 427, 174.15, 0.005},    {CA450, FS, -1, 481, 66.61, 0.005},
      {CA450, FS, -1, 544, 59.32, 0.005},     {HTCA, UTS, -1, 293, 261.76, 0.005},
      {HTCA, UTS, -1, 448, 110.32, 0.005},    {HTCA, UTS, -1, 548.16, 70.27, 0.005},
      {HTCA, FS, -1, 293, 373.54, 0.005},     {HTCA, FS, -1, 448, 172.38, 0.005},
      {HTCA, FS, -1, 548.16, 90.25, 0.005},   {CA450, SS, 0, 0, 0, 1e-12},
      {CA450, SS, 0, 0.0153, 247.47, 0.005},  {CA450, SN, 0, 100, 232.0, 0.05},
      {CA450, SN, 0, 1.0e7, 170.3, 0.05},     {CA450, SN, 1, 100, 157.5, 0.05},
      {CA450, SN, 1, 1.0e7, 116.5, 0.05},
  };
  expectCurvePoints(run(), POINTS);
  const BlockOfData& tensile = run().at(CA450, SS, 0, 0);
  EXPECT_EQ(296.15, tensile.getRefTemperatureK());
  EXPECT_EQ(0.008, tensile.getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz());
  for (int o = 0; o < 2; ++o) {
    const BlockOfData& fatigue = run().at(CA450, SN, 0, o);
    EXPECT_EQ(o == 0 ? TempConversion::convertCtoK(23) : TempConversion::convertFtoK(250),
              fatigue.getRefTemperatureK());
    EXPECT_EQ(0.1, fatigue.getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz()) << o;
    EXPECT_EQ(1.0, fatigue.getKtForFatigue()) << o;
  }
  EXPECT_EQ(0u, str(run().at(CA150, UTS, 0).getNote()).find("representative values, "));
  EXPECT_EQ(0u, str(run().at(CA150, FS, 0).getNote()).find("representative values, "));
}

}  // namespace
