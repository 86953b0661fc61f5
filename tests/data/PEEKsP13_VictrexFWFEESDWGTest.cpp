// VICTREX PEEK 150FW30 and 450FE20 and, after a separator, VICTREX ESD101,
// WG101 and WG102 (zDefinePEEKsP13), the last of the PEEKs: records and
// counts, the Fahrenheit temperatures and ksi values converted at load,
// ESD101's surface resistivity, the resistivity pairs, the expansion lines
// with their knees and density lines and the strength curves.
#include <gtest/gtest.h>

#include <string>

#include "catalog/TempConversion.h"
#include "data/PEEKsTestSupport.h"

namespace {

using namespace PEEKsTest;

constexpr long FW150 = 12262, FE450 = 12263, ESD = 12266, WG101 = 12264, WG102 = 12265;

const PEEKs& run() { return classRun(13, 6); }

const double TG_F289 = TempConversion::convertFtoK(289), TM_F649 = TempConversion::convertFtoK(649);
const Record RECORDS[] = {
    {FW150, "VICTREX PEEK 150FW30", TG_F289, TM_F649, 30.0, 10, 7},
    {FE450, "VICTREX PEEK 450FE20", TG_F289, TM_F649, 20.0, 7, 7},
    {-1, "-----", 0, 0, NONE, 0, 0},
    {ESD, "VICTREX ESD101", 416.15, 616.15, NONE, 8, 10},
    {WG101, "VICTREX WG101", TG_F289, TempConversion::convertFtoK(749), NONE, 9, 7},
    {WG102, "VICTREX WG102", TempConversion::convertFtoK(306), TempConversion::convertFtoK(703), NONE, 9, 7},
};

TEST(PEEKsP13_VictrexFWFEESDWG, AppendsSixRecords) {
  expectRecords(run(), RECORDS);
  EXPECT_EQ(671.4833333333333, run().byId(WG101).getTmp());
  for (long uid : {FW150, FE450, ESD, WG101, WG102}) EXPECT_EQ("", str(run().byId(uid).getOtherNames())) << uid;
  EXPECT_EQ("hardness Shore D 89", str(run().byId(ESD).getMaterialNote()));
}

// The ksi values are converted at load; the other moduli are stored as
// given.
TEST(PEEKsP13_VictrexFWFEESDWG, KsiValuesConvertedAtLoad) {
  struct Value {
    long uid;
    int property;
    double stored;
  };
  for (const Value& v : {Value{FW150, P::ULTIMATE_TENSILE_STRENGTH, 179.9595}, Value{FW150, P::ELASTIC_MODULUS, 15.169},
                         Value{FW150, P::FLEXURAL_MODULUS, 14.0}, Value{FW150, P::FLEXURAL_STRENGTH, 268.905},
                         Value{FE450, P::ULTIMATE_TENSILE_STRENGTH, 77.9135}, Value{FE450, P::ELASTIC_MODULUS, 2.8959},
                         Value{FE450, P::FLEXURAL_STRENGTH, 124.11}, Value{FE450, P::FLEXURAL_MODULUS, 3.2},
                         Value{ESD, P::ULTIMATE_TENSILE_STRENGTH, 125.0}, Value{WG101, P::ELASTIC_MODULUS, 19.306},
                         Value{WG102, P::ELASTIC_MODULUS, 19.306}, Value{WG102, P::FLEXURAL_MODULUS, 17.0}})
    EXPECT_NEAR(v.stored, run().value(v.uid, v.property, 0, -1, 293), 1e-9) << v.uid << " " << v.property;
}

// ESD101's surface resistivity at 10 V and 100 V (its own version code),
// and each record's volume resistivity with its reference.
TEST(PEEKsP13_VictrexFWFEESDWG, SurfaceAndVolumeResistivity) {
  const int SURFACE = P::SURFACE_ELECTRICAL_RESISTIVITY;
  EXPECT_EQ("at 10 V", run().phaseLabel(ESD, SURFACE, 0));
  EXPECT_EQ("at 100 V", run().phaseLabel(ESD, SURFACE, 1));
  EXPECT_NEAR(5.0e7, run().value(ESD, SURFACE, 0, -1, 293), 1);
  EXPECT_NEAR(5.0e6, run().value(ESD, SURFACE, 1, -1, 293), 1);
  for (int phase = 0; phase < 2; ++phase)
    EXPECT_EQ("992", str(run().at(ESD, SURFACE, phase).getAddEditHistoryVersionStr())) << phase;
  const std::string guide = str(run().at(FW150, P::ELASTIC_MODULUS, 0).getReference()),
                    sheet = str(run().at(WG101, P::THERMAL_CONDUCTIVITY, 0, 0).getReference()),
                    esd = str(run().at(ESD, P::ELASTIC_MODULUS, 0).getReference());
  EXPECT_NE(guide, sheet);
  EXPECT_NE(guide, esd);
  struct Volume {
    long uid;
    double value;
    const std::string& reference;
  };
  for (const Volume& v :
       {Volume{FW150, 1e5, guide}, Volume{FE450, 1e14, sheet}, Volume{WG101, 1e4, sheet}, Volume{WG102, 1e5, sheet}})
    expectIecResistivityPair(run(), v.uid, v.value, v.reference);
  const std::string resistivity = str(run().at(ESD, P::ELECTRICAL_RESISTIVITY, 0).getNote()),
                    conductivity = str(run().at(ESD, P::ELECTRICAL_CONDUCTIVITY, 0).getNote());
  EXPECT_EQ(0u, resistivity.find("at 100 V, IEC(60093)IEC")) << resistivity;
  EXPECT_EQ(std::string::npos, resistivity.find("reciprocal")) << resistivity;
  EXPECT_EQ(0u, conductivity.find("at 100 V, IEC(60093)IEC, calculated as the reciprocal of the resistivity"));
  EXPECT_NEAR(1.0e6, run().value(ESD, P::ELECTRICAL_RESISTIVITY, 0, -1, 293), 1e-3);
  EXPECT_NEAR(1.0e-6, run().value(ESD, P::ELECTRICAL_CONDUCTIVITY, 0, -1, 293), 1e-12);
  EXPECT_NEAR(0.0065, run().value(ESD, P::THERMAL_CONDUCTIVITY, 0, 0, 293), 1e-12);
  EXPECT_EQ(esd, str(run().at(ESD, P::THERMAL_CONDUCTIVITY, 0, 1).getReference()));
  EXPECT_NEAR(0.013, run().value(WG101, P::THERMAL_CONDUCTIVITY, 0, 1, 293), 1e-12);
}

// The knee at 416 K (WG102 at 425 K); 150FW30 straight along the flow with
// its coefficients; the mean coefficient within 0.4 % and the density within
// 5e-7 of its 293 K value over (1 + dL/L)^3.
TEST(PEEKsP13_VictrexFWFEESDWG, ExpansionLinesAndTheirKnees) {
  for (const KneeExpansion& l :
       {KneeExpansion{FW150, 416, 1.43, false, true}, KneeExpansion{FE450, 416, 1.40, true, false},
        KneeExpansion{ESD, 416, 1.65, true, false}, KneeExpansion{WG101, 416, 1.44, true, false},
        KneeExpansion{WG102, 425, 1.44, true, false}})
    expectKneeExpansion(run(), l, 0.004, 8e-7);
  EXPECT_NEAR(1.4339, run().value(FW150, P::DENSITY, 0, -1, 273), 1e-4);
  EXPECT_NEAR(1.3837, run().value(FW150, P::DENSITY, 0, -1, 466), 1e-4);
}

// The strength lines at their breakpoints; the wear grades share the second
// tensile piece.
TEST(PEEKsP13_VictrexFWFEESDWG, StrengthCurves) {
  const int UTS = P::ULTIMATE_TENSILE_STRENGTH, FS = P::FLEXURAL_STRENGTH;
  const CurvePoint POINTS[] = {
      {ESD, FS, -1, 218, 230.0, 0.01},       {ESD, FS, -1, 293, 201.35, 0.01},    {ESD, FS, -1, 398, 145.0, 0.01},
      {ESD, FS, -1, 548, 45.0, 0.01},        {WG101, UTS, -1, 293, 180.96, 0.01}, {WG101, UTS, -1, 448, 84.81, 0.01},
      {WG101, UTS, -1, 548.16, 55.11, 0.01}, {WG101, FS, -1, 293, 283.79, 0.01},  {WG101, FS, -1, 448, 137.90, 0.01},
      {WG101, FS, -1, 548.16, 70.22, 0.01},  {WG102, UTS, -1, 293, 191.31, 0.01}, {WG102, UTS, -1, 448, 84.81, 0.01},
      {WG102, UTS, -1, 548.16, 55.11, 0.01}, {WG102, FS, -1, 293, 291.07, 0.01},  {WG102, FS, -1, 448, 144.79, 0.01},
      {WG102, FS, -1, 548.16, 75.04, 0.01},
  };
  expectCurvePoints(run(), POINTS);
  EXPECT_EQ(str(run().at(WG101, UTS, 0).getEquation(1)), str(run().at(WG102, UTS, 0).getEquation(1)));
  EXPECT_TRUE(run().at(FW150, FS, 0).isSinglePointData());
  EXPECT_TRUE(run().at(ESD, UTS, 0).isSinglePointData());
}

}  // namespace
