// VICTREX ST G45 and, after a separator, the 30 % glass-fibre VICTREX PEEK
// 90GL30, 150GL30, 450GL30 and VICTREX HT 22GL30 (zDefinePEEKsP10): records
// and counts, the Fahrenheit temperatures and ksi values converted at load,
// the expansion lines by flow direction with their knees and density lines,
// the resistivity pairs, 450GL30's conductivity by direction, and the
// strength, stress-strain and fatigue curves at their breakpoints.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "catalog/TempConversion.h"
#include "data/PEEKsTestSupport.h"

namespace {

using namespace PEEKsTest;

constexpr long STG45 = 9427, GL90 = 12255, GL150 = 12256, GL450 = 9430, HTGL = 12257;

const PEEKs& run() { return classRun(10, 6); }

const double TG_F289 = TempConversion::convertFtoK(289), TM_F649 = TempConversion::convertFtoK(649);
const Record RECORDS[] = {
    {STG45, "VICTREX ST G45", TempConversion::convertFtoK(324), TempConversion::convertFtoK(729), NONE, 9, 7},
    {-1, "-----", 0, 0, NONE, 0, 0},
    {GL90, "VICTREX PEEK 90GL30", TG_F289, TM_F649, 30.0, 12, 6},
    {GL150, "VICTREX PEEK 150GL30", TG_F289, TM_F649, 30.0, 12, 6},
    {GL450, "VICTREX PEEK 450GL30", TG_F289, TM_F649, 30.0, 15, 7},
    {HTGL, "VICTREX HT 22GL30", TempConversion::convertFtoK(306), TempConversion::convertFtoK(703), 30.0, 9, 6},
};

TEST(PEEKsP10_VictrexSTG45GlassFibre, AppendsSixRecords) {
  expectRecords(run(), RECORDS);
  EXPECT_NEAR(435.3722, run().byId(STG45).getTg(), 1e-4);
  EXPECT_NEAR(660.3722, run().byId(STG45).getTmp(), 1e-4);
  EXPECT_EQ(0.0, run().byId(STG45).getFillerContentWtPct());
  const Material& gl450 = run().byId(GL450);
  EXPECT_EQ(str(gl450.getComposition()), str(gl450.getOtherNames()));
  EXPECT_EQ(0u, str(gl450.getMaterialNote()).find("RTIe (d = 1.5 mm) = 240C, "));
  EXPECT_EQ("", str(run().record(1).getOtherNames()));
}

// The guide's ksi values are converted at load (6.895 MPa and 0.006895 GPa
// per ksi).
TEST(PEEKsP10_VictrexSTG45GlassFibre, KsiValuesConvertedAtLoad) {
  const KsiModuli MODULI[] = {
      {STG45, 620, 590}, {GL90, 1700, 1740}, {GL150, 1700, 1670}, {GL450, 1700, 1640}, {HTGL, 1700, 1600}};
  expectModuliFromKsi(run(), MODULI);
  for (long uid : {STG45, GL90, GL150, GL450, HTGL})
    EXPECT_EQ(uid == STG45, run().find(uid, P::YIELD_STRENGTH, 0) != nullptr) << uid;
  EXPECT_NEAR(115.1465, run().value(STG45, P::YIELD_STRENGTH, 0, -1, 293), 1e-9);
  EXPECT_NEAR(11.7215, run().value(GL90, P::ELASTIC_MODULUS, 0, -1, 293), 1e-9);
}

// Each direction's dL/L is zero at 293 K and bends at the knee (the glass
// transition in whole kelvin), straight along the flow of 90GL30, 150GL30
// and 450GL30; the weighted average is (parallel + 2 transverse) / 3, the
// mean coefficient within 0.35 % of dL/L / (T - 293), the coefficient where
// given the slope of dL/L below the knee, and the density the 293 K value
// over (1 + dL/L)^3.
TEST(PEEKsP10_VictrexSTG45GlassFibre, ExpansionLinesAndTheirKnees) {
  for (const KneeExpansion& l :
       {KneeExpansion{STG45, 435, 1.30, true, false}, KneeExpansion{GL90, 416, 1.52, false, true},
        KneeExpansion{GL150, 416, 1.52, false, true}, KneeExpansion{GL450, 416, 1.51, false, true},
        KneeExpansion{HTGL, 425, 1.53, true, false}})
    expectKneeExpansion(run(), l, 0.0035, 1e-6);
  EXPECT_NEAR(0.01161, run().value(STG45, P::DL_L, 0, 0, 485), 1e-9);
  EXPECT_NEAR(0.015395, run().value(STG45, P::DL_L, 0, 1, 485), 1e-6);
  EXPECT_NEAR(0.014134, run().value(STG45, P::DL_L, 0, 2, 485), 1e-6);
  EXPECT_NEAR(1.4611, run().value(GL450, P::DENSITY, 0, -1, 466), 1e-4);
}

// 150GL30 repeats 90GL30's expansion and density word for word, but only
// 90GL30's coefficients along and across the flow leave out the
// glass-transition warning.
TEST(PEEKsP10_VictrexSTG45GlassFibre, GradesShareTheirExpansion) {
  struct Set {
    int property, orientation;
  };
  for (const Set& s : {Set{P::DL_L, 0}, Set{P::CTE, 0}, Set{P::MTE, 0}, Set{P::DL_L, 1}, Set{P::CTE, 1}, Set{P::MTE, 1},
                       Set{P::DL_L, 2}, Set{P::CTE, 2}, Set{P::MTE, 2}, Set{P::DENSITY, -1}}) {
    const BlockOfData &a = run().at(GL90, s.property, 0, s.orientation),
                      &b = run().at(GL150, s.property, 0, s.orientation);
    ASSERT_EQ(a.getNumOfEqu(), b.getNumOfEqu()) << s.property;
    for (int i = 0; i < a.getNumOfEqu(); ++i) EXPECT_EQ(str(a.getEquation(i)), str(b.getEquation(i))) << s.property;
  }
  const std::string warning = "data in the region of Tg";
  for (int o = 0; o < 3; ++o)
    for (long uid : {GL90, GL150, GL450})
      EXPECT_EQ(uid != GL90 || o == 2, str(run().at(uid, P::CTE, 0, o).getNote()).find(warning) != std::string::npos)
          << uid << " " << o;
}

// Each resistivity pair stores 1e14 ohm-m, the conductivity its reciprocal;
// 450GL30's conductivity is given along the flow and on average only, from
// the data sheet.
TEST(PEEKsP10_VictrexSTG45GlassFibre, ResistivityAndConductivity) {
  const std::string guide = str(run().at(STG45, P::ELASTIC_MODULUS, 0).getReference());
  for (long uid : {STG45, GL90, GL150, GL450, HTGL}) expectIecResistivityPair(run(), uid, 1.0e14, guide);
  EXPECT_EQ(nullptr, run().find(GL450, P::THERMAL_CONDUCTIVITY, 0));
  EXPECT_NEAR(0.0035, run().value(GL450, P::THERMAL_CONDUCTIVITY, 0, 0, 293), 1e-12);
  EXPECT_NEAR(0.003, run().value(GL450, P::THERMAL_CONDUCTIVITY, 0, 1, 293), 1e-12);
  EXPECT_EQ("average", run().orientationLabel(GL450, P::THERMAL_CONDUCTIVITY, 0, 1));
  const std::string sheet = str(run().at(GL450, P::THERMAL_CONDUCTIVITY, 0, 0).getReference());
  EXPECT_EQ(sheet, str(run().at(GL450, P::THERMAL_CONDUCTIVITY, 0, 1).getReference()));
  EXPECT_NE(sheet, str(run().at(GL450, P::ELASTIC_MODULUS, 0).getReference()));
  EXPECT_NEAR(0.003, run().value(GL90, P::THERMAL_CONDUCTIVITY, 0, -1, 293), 1e-12);
}

// The strength lines meet the guide's values at their breakpoints; the
// stress-strain curves start at zero; the fatigue lines in ln N at 23 C and
// 250 F with R = 0.1.
TEST(PEEKsP10_VictrexSTG45GlassFibre, CurvesAtTheirBreakpoints) {
  const int UTS = P::ULTIMATE_TENSILE_STRENGTH, FS = P::FLEXURAL_STRENGTH, SS = P::ENG_STRESS_ENG_STRAIN,
            SN = P::FATIGUE_S_N_CURVE;
  const CurvePoint POINTS[] = {
      {STG45, FS, -1, 293, 183.2, 0.05},   {STG45, FS, -1, 410, 102.0, 0.05},    {STG45, FS, -1, 435, 54.2, 0.05},
      {STG45, FS, -1, 465, 25.6, 0.05},    {STG45, FS, -1, 546, 21.0, 0.06},     {GL90, UTS, -1, 293, 191.1, 0.05},
      {GL90, UTS, -1, 448, 80.0, 0.05},    {GL90, UTS, -1, 548.16, 44.8, 0.05},  {GL90, FS, -1, 293, 291.9, 0.05},
      {GL90, FS, -1, 448, 82.7, 0.05},     {GL90, FS, -1, 548.16, 50.3, 0.05},   {GL150, UTS, -1, 293, 192.0, 0.05},
      {GL150, UTS, -1, 448, 70.3, 0.05},   {GL150, UTS, -1, 548.16, 39.9, 0.05}, {GL150, FS, -1, 293, 281.0, 0.05},
      {GL150, FS, -1, 448, 82.7, 0.05},    {GL150, FS, -1, 548.16, 50.3, 0.05},  {GL450, UTS, -1, 280, 186.8, 0.05},
      {GL450, UTS, -1, 388, 120.9, 0.05},  {GL450, UTS, -1, 449, 59.1, 0.05},    {GL450, UTS, -1, 558.16, 35.8, 0.05},
      {GL450, FS, -1, 293, 256.5, 0.05},   {GL450, FS, -1, 425, 126.6, 0.05},    {GL450, FS, -1, 478, 56.7, 0.05},
      {GL450, FS, -1, 544, 50.6, 0.05},    {HTGL, UTS, -1, 293, 201.5, 0.05},    {HTGL, UTS, -1, 448, 75.2, 0.05},
      {HTGL, UTS, -1, 548.16, 55.1, 0.05}, {HTGL, FS, -1, 293, 301.3, 0.05},     {HTGL, FS, -1, 448, 117.2, 0.05},
      {HTGL, FS, -1, 548.16, 82.7, 0.05},  {STG45, SS, 0, 0, 0, 1e-12},          {STG45, SS, 0, 0.072, 113.5, 0.05},
      {STG45, SS, 0, 0.23, 100.1, 0.05},   {STG45, SS, 0, 0.247, 95.5, 0.05},    {GL450, SS, 0, 0, 0, 1e-12},
      {GL450, SS, 0, 0.0248, 187.8, 0.05}, {GL450, SN, 0, 100, 161.8, 0.05},     {GL450, SN, 0, 1.0e7, 100.2, 0.05},
      {GL450, SN, 1, 40, 115.2, 0.05},     {GL450, SN, 1, 1.0e7, 74.4, 0.05},
  };
  expectCurvePoints(run(), POINTS);
  for (long uid : {STG45, GL450}) {
    const BlockOfData& tensile = run().at(uid, SS, 0, 0);
    EXPECT_EQ(296.15, tensile.getRefTemperatureK()) << uid;
    EXPECT_EQ(0.008, tensile.getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz()) << uid;
  }
  for (long uid : {GL90, GL150, HTGL}) EXPECT_EQ(nullptr, run().find(uid, SS, 0, 0)) << uid;
  EXPECT_EQ(nullptr, run().find(STG45, UTS, 0));
  EXPECT_EQ("tested at $$23C$$, R = 0.1, maximum stress", run().orientationLabel(GL450, SN, 0, 0));
  for (int o = 0; o < 2; ++o) {
    const BlockOfData& fatigue = run().at(GL450, SN, 0, o);
    EXPECT_EQ(o == 0 ? TempConversion::convertCtoK(23) : TempConversion::convertFtoK(250),
              fatigue.getRefTemperatureK());
    EXPECT_EQ(0.1, fatigue.getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz()) << o;
    EXPECT_EQ(1.0, fatigue.getKtForFatigue()) << o;
  }
}

}  // namespace
