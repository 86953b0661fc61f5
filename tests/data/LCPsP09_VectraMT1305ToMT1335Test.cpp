// Vectra MT1305, MT1310 and MT1335 (zDefineLCPsP09): records and counts
// with no separator, versions and references, the resistivity pairs and
// surface resistivities, the expansion groups (MT1335's zero along the
// flow), MT1310's strength and elongation over temperature, the dielectric
// lines and the stress-strain curves by test temperature.
#include <gtest/gtest.h>

#include <string>

#include "catalog/UserLabels.h"
#include "data/LCPsTestSupport.h"
#include "notes/ReferencesCelanese.h"

namespace {

using namespace LCPsTest;

constexpr long MT1305 = 12944, MT1310 = 12945, MT1335 = 12946;

const LCPs& run() { return classRun(9, 3); }

// clang-format off
const Record RECORDS[] = {
    {MT1305, "Vectra MT1305", 0, 553.15, 15, 13, 9},
    {MT1310, "Vectra MT1310", 0, 553.15, 30, 20, 7},
    {MT1335, "Vectra MT1335", 0, 553.15, -1, 13, 9},
};
// clang-format on

// MT1335's filler content is given as undefined.
TEST(LCPsP09_VectraMT1305ToMT1335, AppendsThreeGradesAndNoSeparator) {
  expectRecords(run(), RECORDS);
  EXPECT_EQ(Material::UNDEFINED_FILLER_CONTENT_WT_PCT, run().byId(MT1335).getFillerContentWtPct());
  for (long uid : {MT1305, MT1310, MT1335}) {
    EXPECT_EQ(0u, str(run().byId(uid).getMaterialNote()).find("hardness Rockwell M ")) << uid;
    expectDataSheetVersions(run(), uid);
    DataTest::forEachDataSet(run().byId(uid), [&](int p, int q, int r, const BlockOfData& d) {
      EXPECT_EQ(str(ReferencesCelanese::CELANESE_DATASHEET), str(d.getReference()))
          << uid << ", " << p << "|" << q << "|" << r;
    });
  }
}

// Volume resistivities 1e13 (conductivity 1e-13 S/m), surface 1e15 as the
// minimum value; moduli in tension and compression.
TEST(LCPsP09_VectraMT1305ToMT1335, ResistivityAndModuli) {
  const std::string minimum = str(ConstantsForEstimatedFrom::getElectricalMinMaxNoteStr(P::ELECTRICAL_RESISTIVITY));
  for (long uid : {MT1305, MT1310, MT1335}) {
    expectResistivityPair(run(), uid, 1e13);
    EXPECT_NEAR(1e-13, run().value(uid, P::ELECTRICAL_CONDUCTIVITY, 0, 0, 293), 1e-19) << uid;
    EXPECT_EQ(1e15, run().value(uid, P::SURFACE_ELECTRICAL_RESISTIVITY, 0, -1, 293)) << uid;
    EXPECT_EQ(minimum, str(run().at(uid, P::SURFACE_ELECTRICAL_RESISTIVITY, 0).note)) << uid;
    expectCompressionStandard(run(), uid, "ISO(604)ISO");
  }
}

// MT1335's coefficient along the flow is zero: its three sets there hold
// the text of zero, its weighted average two thirds of the transverse one.
TEST(LCPsP09_VectraMT1305ToMT1335, ExpansionGroups) {
  expectVectraExpansion(run(), MT1305, 1e-5, 1.8e-5, 1.50);
  expectVectraExpansion(run(), MT1310, 6e-6, 2.3e-5, 1.62);
  expectVectraExpansion(run(), MT1335, 0, 1.9e-5, 1.62);
  for (int p : {P::DL_L, P::MTE, P::CTE}) {
    EXPECT_EQ("0.00000000E+00", str(run().at(MT1335, p, 0, 0).getEquation(0))) << p;
  }
  EXPECT_NEAR(1.500002, run().value(MT1305, P::DENSITY, 0, -1, 293), 1e-6);
}

// MT1310's strength a phase-level curve in two pieces meeting at 353 K
// (102.98 MPa), 190.75 MPa at 23 C, to 493.16 K; its elongation one curve
// under the cross-head speed alone.  The other two keep single values.
TEST(LCPsP09_VectraMT1305ToMT1335, MT1310OverTemperature) {
  const int UTS = P::ULTIMATE_TENSILE_STRENGTH, EL = P::PERCENT_ELONGATION;
  EXPECT_NEAR(190.75, run().value(MT1310, UTS, 0, -1, 296.15), 0.01);
  EXPECT_NEAR(102.98, run().value(MT1310, UTS, 0, -1, 353), 0.01);
  EXPECT_EQ(493.16, run().at(MT1310, UTS, 0).getTemperature(2));
  EXPECT_EQ(493.16, run().at(MT1310, EL, 0, 0).getTemperature(1));
  EXPECT_EQ(nullptr, run().find(MT1310, UTS, 0, 0));
  EXPECT_EQ(str(UserLabels::getCrossHeadSpeedLabel(5)), run().phaseLabel(MT1310, EL, 0));
  EXPECT_EQ(str(UserLabels::getCrossHeadSpeedNote(5)) + ", " + str(ConstantsForPlasticsData::AT_BREAK),
            str(run().at(MT1310, EL, 0, 0).note));
  for (long uid : {MT1305, MT1335}) {
    EXPECT_TRUE(run().at(uid, UTS, 0, 0).isSinglePointData()) << uid;
    EXPECT_EQ("ISO 527, " + str(UserLabels::getCrossHeadSpeedLabel(5)), run().phaseLabel(uid, EL, 0)) << uid;
  }
}

TEST(LCPsP09_VectraMT1305ToMT1335, DielectricLines) {
  const int DK = P::DIELECTRIC_CONSTANT_RELATIVE_PERMITTIVITY, DF = P::DISSIPATION_FACTOR;
  const long uids[] = {MT1305, MT1310, MT1335};
  const double dk[3][2] = {{3.5, 3.0}, {4.2, 3.7}, {3.5, 3.1}},
               df[3][2] = {{0.02, 0.018}, {0.016, 0.018}, {0.02, 0.016}};
  for (int i = 0; i < 3; ++i) {
    for (int k = 0; k < 2; ++k) {
      const double f = k == 0 ? 100 : 1e6;
      EXPECT_NEAR(dk[i][k], run().value(uids[i], DK, 0, 0, f), 1e-6) << uids[i] << ", " << f;
      EXPECT_NEAR(df[i][k], run().value(uids[i], DF, 0, 0, f), 1e-7) << uids[i] << ", " << f;
    }
    EXPECT_EQ("IEC 60250", run().phaseLabel(uids[i], DK, 0)) << uids[i];
  }
}

// MT1305's and MT1335's curves at 23 C; MT1310's from -40 to 220 C, ending
// on its strength and elongation over temperature; MT1305's pieces meet at
// about 67.92 MPa.
TEST(LCPsP09_VectraMT1305ToMT1335, StressStrainCurves) {
  const int SS = P::ENG_STRESS_ENG_STRAIN;
  expectStressStrainByTemperature(run(), MT1305, {23});
  expectStressStrainByTemperature(run(), MT1335, {23});
  expectStressStrainByTemperature(run(), MT1310, {-40, 23, 60, 80, 120, 220});
  EXPECT_NEAR(67.92, run().value(MT1305, SS, 0, 0, 0.006), 0.01);
  EXPECT_EQ(1, run().at(MT1335, SS, 0, 0).getNumOfEqu());
  for (int o = 0; o < 6; ++o) EXPECT_EQ(o == 0 ? 1 : 2, run().at(MT1310, SS, 0, o).getNumOfEqu()) << o;
  expectCurvesEndOnStrength(run(), MT1310, 6, 0.01, 0.1);
}

}  // namespace
