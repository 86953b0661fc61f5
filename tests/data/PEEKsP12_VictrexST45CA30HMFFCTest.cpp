// VICTREX ST 45CA30, VICTREX PEEK 90HMF20 and 90HMF40 and, after a
// separator, VICTREX PEEK 150FC30 and 450FC30 (zDefinePEEKsP12): records and
// counts, the Fahrenheit temperatures and ksi values converted at load, the
// expansion lines with their knees and density lines, the resistivity pairs
// and conductivities, and the strength, stress-strain and fatigue curves.
#include <gtest/gtest.h>

#include <string>

#include "catalog/TempConversion.h"
#include "data/PEEKsTestSupport.h"

namespace {

using namespace PEEKsTest;

constexpr long ST45 = 9433, HMF20 = 12260, HMF40 = 9428, FC150 = 12261, FC450 = 9431;

const PEEKs& run() { return classRun(12, 6); }

const double TG_F324 = TempConversion::convertFtoK(324), TM_F729 = TempConversion::convertFtoK(729);
const double TG_F289 = TempConversion::convertFtoK(289), TM_F649 = TempConversion::convertFtoK(649);
const Record RECORDS[] = {
    {ST45, "VICTREX ST 45CA30", TG_F324, TM_F729, 30.0, 9, 7},
    {HMF20, "VICTREX PEEK 90HMF20", TG_F324, TM_F729, 20.0, 9, 5},
    {HMF40, "VICTREX PEEK 90HMF40", TG_F289, TM_F649, 40.0, 12, 7},
    {-1, "-----", 0, 0, NONE, 0, 0},
    {FC150, "VICTREX PEEK 150FC30", TG_F289, TM_F649, 30.0, 8, 7},
    {FC450, "VICTREX PEEK 450FC30", TG_F289, TM_F649, 30.0, 9, 8},
};

// 450FC30 names its filler without the slash its composition has; no record
// has a note.
TEST(PEEKsP12_VictrexST45CA30HMFFC, AppendsSixRecords) {
  expectRecords(run(), RECORDS);
  EXPECT_NEAR(415.9278, run().byId(HMF40).getTg(), 1e-4);
  EXPECT_NEAR(660.3722, run().byId(ST45).getTmp(), 1e-4);
  const Material &fc150 = run().byId(FC150), &fc450 = run().byId(FC450);
  EXPECT_EQ(str(fc150.getComposition()), str(fc450.getComposition()));
  EXPECT_EQ(str(fc150.getComposition()), str(fc150.getOtherNames()));
  EXPECT_NE(str(fc450.getComposition()), str(fc450.getOtherNames()));
  for (long uid : {ST45, HMF20, HMF40, FC150, FC450}) EXPECT_EQ("", str(run().byId(uid).getMaterialNote())) << uid;
}

// Moduli and the FC grades' flexural strengths are converted from ksi at
// load; the FC grades have no flexural-strength curve, the others no value.
TEST(PEEKsP12_VictrexST45CA30HMFFC, KsiValuesConvertedAtLoad) {
  const KsiModuli MODULI[] = {
      {ST45, 3600, 3200}, {HMF20, 3200, 2900}, {HMF40, 6500, 5400}, {FC150, 1800, 1700}, {FC450, 1800, 1700}};
  expectModuliFromKsi(run(), MODULI);
  EXPECT_NEAR(220.64, run().value(FC150, P::FLEXURAL_STRENGTH, 0, -1, 293), 1e-9);
  EXPECT_NEAR(227.535, run().value(FC450, P::FLEXURAL_STRENGTH, 0, -1, 293), 1e-9);
  for (long uid : {ST45, HMF20, HMF40, FC150, FC450})
    EXPECT_EQ(uid == FC150 || uid == FC450, run().at(uid, P::FLEXURAL_STRENGTH, 0).isSinglePointData()) << uid;
}

// Every direction bends at the knee (425 K for ST 45CA30, 416 K for the
// others); the mean coefficient keeps within 2.2e-7 1/K of dL/L / (T - 293)
// and the density within 3e-7 g/cm3 of its 293 K value over (1 + dL/L)^3.
TEST(PEEKsP12_VictrexST45CA30HMFFC, ExpansionLinesAndTheirKnees) {
  for (const KneeExpansion& l :
       {KneeExpansion{ST45, 425, 1.41, true, false}, KneeExpansion{HMF20, 416, 1.37, true, false},
        KneeExpansion{HMF40, 416, 1.45, true, false}, KneeExpansion{FC150, 416, 1.45, true, false},
        KneeExpansion{FC450, 416, 1.45, true, false}})
    expectKneeExpansion(run(), l, 0.005, 3e-7);
  for (long uid : {ST45, HMF20, HMF40, FC150, FC450})
    for (int o = 0; o < 3; ++o)
      for (int k = 0; k <= 20; ++k) {
        const double t = 417 + 58.0 * k / 20, knee = uid == ST45 ? 425 : 416;
        if (t > knee + 50) continue;
        EXPECT_NEAR(run().value(uid, P::DL_L, 0, o, t) / (t - 293), run().value(uid, P::MTE, 0, o, t), 2.2e-7)
            << uid << " " << o << " " << t;
      }
  EXPECT_NEAR(5.39850646e-6, run().value(HMF20, P::MTE, 0, 0, 350), 1e-14);
  EXPECT_NEAR(3.59850646e-6, run().value(HMF40, P::MTE, 0, 0, 350), 1e-14);
  EXPECT_NEAR(0.011295, run().value(FC450, P::DL_L, 0, 2, 466), 1e-9);
  EXPECT_NEAR(1.40196, run().value(FC450, P::DENSITY, 0, -1, 466), 1e-5);
  EXPECT_NEAR(1.40308, run().value(FC150, P::DENSITY, 0, -1, 466), 1e-5);
}

// The resistivity and its reference per record; thermal conductivity by
// direction from the data sheet, at phase level from the guide, or none.
TEST(PEEKsP12_VictrexST45CA30HMFFC, ResistivityAndConductivity) {
  const std::string guide = str(run().at(ST45, P::ELASTIC_MODULUS, 0).getReference()),
                    sheet = str(run().at(ST45, P::THERMAL_CONDUCTIVITY, 0, 0).getReference());
  struct Volume {
    long uid;
    double value;
    bool fromSheet;
  };
  for (const Volume& v : {Volume{ST45, 1000, true}, Volume{HMF20, 1e14, false}, Volume{HMF40, 1000, true},
                          Volume{FC150, 1e6, false}, Volume{FC450, 1e8, true}})
    expectIecResistivityPair(run(), v.uid, v.value, v.fromSheet ? sheet : guide);
  struct ByDirection {
    long uid;
    double along, average;
  };
  for (const ByDirection& c :
       {ByDirection{ST45, 0.02, 0.0095}, ByDirection{HMF40, 0.043, 0.02}, ByDirection{FC450, 0.017, 0.0085}}) {
    EXPECT_EQ(nullptr, run().find(c.uid, P::THERMAL_CONDUCTIVITY, 0)) << c.uid;
    EXPECT_NEAR(c.along, run().value(c.uid, P::THERMAL_CONDUCTIVITY, 0, 0, 293), 1e-12) << c.uid;
    EXPECT_NEAR(c.average, run().value(c.uid, P::THERMAL_CONDUCTIVITY, 0, 1, 293), 1e-12) << c.uid;
  }
  EXPECT_EQ(nullptr, run().find(HMF20, P::THERMAL_CONDUCTIVITY, 0));
  EXPECT_EQ(nullptr, run().find(HMF20, P::THERMAL_CONDUCTIVITY, 0, 0));
  EXPECT_NEAR(0.0087, run().value(FC150, P::THERMAL_CONDUCTIVITY, 0, -1, 293), 1e-12);
  EXPECT_EQ(guide, str(run().at(FC150, P::THERMAL_CONDUCTIVITY, 0).getReference()));
  EXPECT_EQ(nullptr, run().find(FC150, P::THERMAL_CONDUCTIVITY, 0, 0));
}

// The guide's curves at their ends and the supplied strength lines at the
// values they are drawn through: the stress-strain curves end at the tensile
// strength (k E eps) at 23 C.
TEST(PEEKsP12_VictrexST45CA30HMFFC, CurvesAtTheirBreakpoints) {
  const int UTS = P::ULTIMATE_TENSILE_STRENGTH, FS = P::FLEXURAL_STRENGTH, SS = P::ENG_STRESS_ENG_STRAIN,
            SN = P::FATIGUE_S_N_CURVE;
  const CurvePoint POINTS[] = {
      {HMF40, SS, 0, 0, 0, 1e-12},         {HMF40, SS, 0, 0.0125, 360.61, 0.01}, {FC450, SS, 0, 0, 0, 1e-12},
      {FC450, SS, 0, 0.0167, 134.2, 0.05}, {HMF40, SN, 0, 100, 298.97, 0.01},    {HMF40, SN, 0, 1.0e7, 203.70, 0.01},
      {HMF40, SN, 1, 100, 238.43, 0.01},   {HMF40, SN, 1, 1.0e7, 163.04, 0.01},  {HMF40, UTS, -1, 296, 360.61, 0.05},
      {FC450, UTS, -1, 296, 134.2, 0.05},  {HMF20, UTS, -1, 293, 271.5, 0.05},   {FC150, UTS, -1, 296, 130.2, 0.05},
      {HMF20, FS, -1, 293, 397.9, 0.05},   {HMF40, FS, -1, 293, 530.0, 0.05},
  };
  expectCurvePoints(run(), POINTS);
  EXPECT_NEAR(run().value(ST45, UTS, 0, -1, 448 - 1e-9), run().value(ST45, UTS, 0, -1, 448 + 1e-9), 1e-6);
  for (long uid : {HMF40, FC450}) {
    const BlockOfData& tensile = run().at(uid, SS, 0, 0);
    EXPECT_EQ(296.15, tensile.getRefTemperatureK()) << uid;
    EXPECT_EQ(0.008, tensile.getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz()) << uid;
  }
  for (int o = 0; o < 2; ++o) {
    const BlockOfData& fatigue = run().at(HMF40, SN, 0, o);
    EXPECT_EQ(o == 0 ? TempConversion::convertCtoK(23) : TempConversion::convertFtoK(250),
              fatigue.getRefTemperatureK());
    EXPECT_EQ(0.1, fatigue.getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz()) << o;
  }
  for (long uid : {ST45, HMF20, FC150}) EXPECT_EQ(nullptr, run().find(uid, SS, 0, 0)) << uid;
}

}  // namespace
