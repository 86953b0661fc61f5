// Vectra FIT30, FIT50, J540, J543 VD3071 Cosmos Black and MT1300
// (zDefineLCPsP08): three separators opening the FIT, J and MT groups,
// records and counts, versions and references, the resistivity pairs and
// surface resistivities, the specific heats, the expansion groups (MT1300's
// shrinking along the flow), the dielectric lines, the J grades' strength
// and elongation over temperature and density, and the stress-strain
// curves by test temperature.
#include <gtest/gtest.h>

#include <string>

#include "catalog/UserLabels.h"
#include "data/LCPsTestSupport.h"
#include "notes/ConstantsForSinglePointData.h"
#include "notes/ConstantsForStressStrainData.h"
#include "notes/ReferencesCelanese.h"

namespace {

using namespace LCPsTest;

constexpr long FIT30 = 12940, FIT50 = 12941, J540 = 12942, J543 = 12943, MT1300 = 13070;

const LCPs& run() { return classRun(8, 8); }

// clang-format off
const Record RECORDS[] = {
    {-1,     "-----",                           0, 0,      0,   0, 0},
    {FIT30,  "Vectra FIT30",                    0, 601.15, 43, 12, 9},
    {FIT50,  "Vectra FIT50",                    0, 603.15, 30, 12, 6},
    {-1,     "-----",                           0, 0,      0,   0, 0},
    {J540,   "Vectra J540",                     0, 623.15, 40,  6, 4},
    {J543,   "Vectra J543 VD3071 Cosmos Black", 0, 623.15, 40,  6, 4},
    {-1,     "-----",                           0, 0,      0,   0, 0},
    {MT1300, "Vectra MT1300",                   0, 553.15,  0, 13, 8},
};
// clang-format on

// MT1300 gets no filler content (a fresh record's); only FIT30 and MT1300
// have a note; the black J543 is J540 in all but its name.
TEST(LCPsP08_VectraFIT30ToMT1300, AppendsThreeSeparatorsAndFiveGrades) {
  expectRecords(run(), RECORDS);
  for (int i : {0, 3, 6}) EXPECT_EQ(-1, run().record(i).getUniqueID()) << i;
  EXPECT_EQ(Material().getFillerContentWtPct(), run().byId(MT1300).getFillerContentWtPct());
  for (long uid : {FIT50, J540, J543}) EXPECT_EQ("", str(run().byId(uid).getMaterialNote())) << uid;
  EXPECT_EQ(str(run().byId(J540).getOtherNames()), str(run().byId(J543).getOtherNames()));
  EXPECT_EQ(str(run().byId(J540).getComposition()), str(run().byId(J543).getComposition()));
}

TEST(LCPsP08_VectraFIT30ToMT1300, VersionsAndReferences) {
  for (long uid : {FIT30, FIT50, J540, J543, MT1300}) {
    expectDataSheetVersions(run(), uid);
    DataTest::forEachDataSet(run().byId(uid), [&](int p, int q, int r, const BlockOfData& d) {
      EXPECT_EQ(str(ReferencesCelanese::CELANESE_DATASHEET), str(d.getReference()))
          << uid << ", " << p << "|" << q << "|" << r;
    });
  }
}

// FIT30's 2e14 ohm-m as the maximum value (its conductivity 5e-15 S/m the
// minimum), MT1300's 1e13 plain; surface resistivities 1e16 and 1e14.
TEST(LCPsP08_VectraFIT30ToMT1300, ResistivityPairsAndSurfaceResistivity) {
  EXPECT_EQ(2e14, run().value(FIT30, P::ELECTRICAL_RESISTIVITY, 0, 0, 293));
  EXPECT_EQ(2e14, valueAt(run().at(FIT30, P::ELECTRICAL_CONDUCTIVITY, 0, 0), P::ELECTRICAL_RESISTIVITY, 293));
  expectResistivityPair(run(), MT1300, 1e13);
  EXPECT_EQ("IEC 62631-3-1", run().orientationLabel(FIT30, P::ELECTRICAL_CONDUCTIVITY, 0, 0));
  EXPECT_NEAR(5e-15, run().value(FIT30, P::ELECTRICAL_CONDUCTIVITY, 0, 0, 293), 1e-21);
  EXPECT_NEAR(1e-13, run().value(MT1300, P::ELECTRICAL_CONDUCTIVITY, 0, 0, 293), 1e-19);
  EXPECT_EQ("maximum value, IEC(62631-3-1)IEC", str(run().at(FIT30, P::ELECTRICAL_RESISTIVITY, 0, 0).note));
  EXPECT_EQ("minimum value, IEC(62631-3-1)IEC, " + str(ConstantsForEstimatedFrom::CALCULATED_AS_1_OVER_THE_RESISTIVITY),
            str(run().at(FIT30, P::ELECTRICAL_CONDUCTIVITY, 0, 0).note));
  EXPECT_EQ("IEC(62631-3-1)IEC", str(run().at(MT1300, P::ELECTRICAL_RESISTIVITY, 0, 0).note));
  const int SR = P::SURFACE_ELECTRICAL_RESISTIVITY;
  EXPECT_EQ(1e16, run().value(FIT30, SR, 0, -1, 293));
  EXPECT_EQ(1e14, run().value(MT1300, SR, 0, -1, 293));
  for (long uid : {FIT50, J540, J543}) {
    EXPECT_EQ(nullptr, run().find(uid, SR, 0)) << uid;
    EXPECT_EQ(nullptr, run().find(uid, P::ELECTRICAL_RESISTIVITY, 0, 0)) << uid;
  }
}

// The specific heats 0.81 and 0.87 J/g-K converted to cal/g-K at load (to
// the eight decimals of the stored text); the
// J grades' density a single value; MT1300's modulus labelled by the
// standard, its note in tension.
TEST(LCPsP08_VectraFIT30ToMT1300, SpecificHeatDensityAndModuli) {
  const long uids[] = {FIT30, FIT50};
  const double jpergk[] = {0.81, 0.87};
  for (int i = 0; i < 2; ++i) {
    const BlockOfData& cp = run().at(uids[i], P::SPECIFIC_HEAT, 0);
    EXPECT_TRUE(cp.isSinglePointData()) << uids[i];
    EXPECT_NEAR(jpergk[i] * ConstantsForSinglePointData::JOULES_TO_CALS, valueAt(cp, P::SPECIFIC_HEAT, 293), 1e-8);
    EXPECT_EQ("ASTM(E1461)ASTM", str(cp.note)) << uids[i];
  }
  for (long uid : {J540, J543}) {
    EXPECT_EQ(1.74, run().value(uid, P::DENSITY, 0, -1, 293)) << uid;
    EXPECT_EQ("ISO(1183)ISO", str(run().at(uid, P::DENSITY, 0).note)) << uid;
  }
  EXPECT_EQ("ISO 527", run().phaseLabel(MT1300, P::ELASTIC_MODULUS, 0));
  EXPECT_EQ(str(ConstantsForEstimatedFrom::IN_TENSION) + ", ISO(527)ISO",
            str(run().at(MT1300, P::ELASTIC_MODULUS, 0).note));
  EXPECT_EQ("ISO(527)ISO", str(run().at(FIT30, P::ELASTIC_MODULUS, 0).note));
}

// MT1300's parallel coefficient is negative: its dL/L falls along the flow.
TEST(LCPsP08_VectraFIT30ToMT1300, ExpansionGroups) {
  expectVectraExpansion(run(), FIT30, 9e-6, 3.8e-5, 1.77);
  expectVectraExpansion(run(), FIT50, 1.1e-5, 4.7e-5, 1.55);
  expectVectraExpansion(run(), MT1300, -2.4e-6, 8.1e-5, 1.40);
  EXPECT_LT(run().value(MT1300, P::DL_L, 0, 0, VECTRA_MAX_T), 0.0);
  for (long uid : {J540, J543}) EXPECT_EQ(nullptr, run().find(uid, P::DL_L, 0, 0)) << uid;
}

// Lines in ln f through the data sheet's two values: FIT30 and FIT50 at 1
// and 2 GHz to IEC 61189-2-721, MT1300 at 100 Hz and 1 MHz to IEC 60250.
TEST(LCPsP08_VectraFIT30ToMT1300, DielectricLines) {
  const int DK = P::DIELECTRIC_CONSTANT_RELATIVE_PERMITTIVITY, DF = P::DISSIPATION_FACTOR;
  struct Line {
    long uid;
    int p;
    double f1, f2, y1, y2;
  };
  const Line lines[] = {{FIT30, DK, 1e9, 2e9, 4.41, 4.43}, {FIT30, DF, 1e9, 2e9, 0.0063, 0.0053},
                        {FIT50, DK, 1e9, 2e9, 4.27, 4.21}, {FIT50, DF, 1e9, 2e9, 0.0066, 0.0057},
                        {MT1300, DK, 100, 1e6, 3.2, 3.0},  {MT1300, DF, 100, 1e6, 0.0159, 0.02}};
  for (const Line& l : lines) {
    const BlockOfData& d = run().at(l.uid, l.p, 0, 0);
    EXPECT_EQ(l.f1, d.getTemperature(0)) << l.uid << ", " << l.p;
    EXPECT_EQ(l.f2, d.getTemperature(1)) << l.uid << ", " << l.p;
    EXPECT_NEAR(l.y1, run().value(l.uid, l.p, 0, 0, l.f1), 1e-6) << l.uid << ", " << l.p;
    EXPECT_NEAR(l.y2, run().value(l.uid, l.p, 0, 0, l.f2), 1e-6) << l.uid << ", " << l.p;
    EXPECT_EQ(TempConversion::convertCtoK(23), d.getRefTemperatureK());
  }
  EXPECT_EQ("IEC 61189-2-721", run().phaseLabel(FIT30, DK, 0));
  EXPECT_EQ("IEC 60250", run().phaseLabel(MT1300, DK, 0));
}

// The J grades' strength at phase level and elongation in two pieces each,
// meeting at 353 K (60.985 MPa), the black J543's the same texts as J540's.
TEST(LCPsP08_VectraFIT30ToMT1300, JGradesOverTemperature) {
  const int UTS = P::ULTIMATE_TENSILE_STRENGTH, EL = P::PERCENT_ELONGATION;
  for (long uid : {J540, J543}) {
    EXPECT_NEAR(60.985, run().value(uid, UTS, 0, -1, 353), 1e-3) << uid;
    EXPECT_EQ(473.16, run().at(uid, UTS, 0).getTemperature(2)) << uid;
    EXPECT_EQ(nullptr, run().find(uid, UTS, 0, 0)) << uid;
    EXPECT_EQ(str(UserLabels::getCrossHeadSpeedLabel(5)), run().phaseLabel(uid, UTS, 0)) << uid;
  }
  for (int p : {UTS, EL}) {
    const int o = p == EL ? 0 : -1;
    for (int k = 0; k < 2; ++k) {
      EXPECT_EQ(str(run().at(J540, p, 0, o).getEquation(k)), str(run().at(J543, p, 0, o).getEquation(k))) << p;
    }
  }
  for (long uid : {FIT30, FIT50, MT1300}) EXPECT_TRUE(run().at(uid, UTS, 0, 0).isSinglePointData()) << uid;
}

// The J grades' curves from -40 to 200 C converted from true stress and
// strain, one piece at 200 C and two below, J543's -40 C curve breaking at
// 0.0053; MT1300's at 23 C in two pieces to its 148 MPa at 5.7 %.
TEST(LCPsP08_VectraFIT30ToMT1300, StressStrainCurves) {
  const int SS = P::ENG_STRESS_ENG_STRAIN;
  const std::string converted = ", " + str(ConstantsForStressStrainData::CONVERTED_FROM_TRUE_STRESS_STRAIN);
  for (long uid : {J540, J543}) {
    expectStressStrainByTemperature(run(), uid, {-40, 23, 80, 200});
    for (int o = 0; o < 4; ++o) EXPECT_EQ(o == 3 ? 1 : 2, run().at(uid, SS, 0, o).getNumOfEqu()) << uid << ", " << o;
    EXPECT_EQ(str(run().at(MT1300, SS, 0, 0).getNote()) + converted, str(run().at(uid, SS, 0, 0).getNote())) << uid;
  }
  EXPECT_EQ(0.0056, run().at(J540, SS, 0, 0).getTemperature(1));
  EXPECT_EQ(0.0053, run().at(J543, SS, 0, 0).getTemperature(1));
  EXPECT_NEAR(run().value(J540, SS, 0, 0, 0.027), run().value(J543, SS, 0, 0, 0.027), 0.5);
  expectStressStrainByTemperature(run(), MT1300, {23});
  EXPECT_EQ(2, run().at(MT1300, SS, 0, 0).getNumOfEqu());
  EXPECT_NEAR(148, run().value(MT1300, SS, 0, 0, 0.057), 1);
  for (long uid : {FIT30, FIT50}) EXPECT_EQ(nullptr, run().find(uid, SS, 0, 0)) << uid;
}

}  // namespace
