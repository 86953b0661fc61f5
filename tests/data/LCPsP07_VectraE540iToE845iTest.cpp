// Vectra E540i, E820iPd, E840i LDS and E845i LDS (zDefineLCPsP07): records
// and counts with no separator, versions and references, the resistivity
// pairs and surface resistivities, E540i's strength and elongation over
// temperature, values by wall thickness, conductivity and stress-strain
// curves, the expansion groups and E845i LDS's dielectric lines.
#include <gtest/gtest.h>

#include <string>

#include "catalog/UserLabels.h"
#include "data/LCPsTestSupport.h"
#include "notes/ConstantsForMeasuredAccording.h"
#include "notes/ConstantsForStressStrainData.h"
#include "notes/ReferencesCelanese.h"

namespace {

using namespace LCPsTest;

constexpr long E540 = 12936, E820 = 12937, E840 = 12938, E845 = 12939;

const LCPs& run() { return classRun(7, 4); }

// clang-format off
const Record RECORDS[] = {
    {E540, "Vectra E540i",     0, 608.15, 40, 17, 22},
    {E820, "Vectra E820iPd",   0, 0,      40, 10,  5},
    {E840, "Vectra E840i LDS", 0, 608.15, 40, 10,  8},
    {E845, "Vectra E845i LDS", 0, 608.15,  0, 12,  5},
};
// clang-format on

// E820iPd has no melting point; E845i LDS no filler content (a fresh
// record's) and no note.
TEST(LCPsP07_VectraE540iToE845i, AppendsFourGradesAndNoSeparator) {
  expectRecords(run(), RECORDS);
  EXPECT_EQ(Material().getFillerContentWtPct(), run().byId(E845).getFillerContentWtPct());
  EXPECT_EQ("", str(run().byId(E845).getMaterialNote()));
  const std::string ul = str(UserLabels::getULFlammability("V-0"));
  EXPECT_EQ(0u, str(run().byId(E540).getMaterialNote()).find(ul + ", "));
  EXPECT_EQ(ul + ", " + str(UserLabels::DF_single_value("1 MHz", "0.0163")), str(run().byId(E820).getMaterialNote()));
  EXPECT_EQ(
      0u,
      str(run().byId(E840).getMaterialNote()).find(str(UserLabels::DC_DF_single_value("100 Hz", "4.97", "0.0289"))));
}

// E540i's values by wall thickness and its conductivity come from the
// design guide; everything else from the data sheet.
TEST(LCPsP07_VectraE540iToE845i, VersionsAndReferences) {
  const std::string guide = str(ReferencesCelanese::CELANESE_VECTRA_LCP_DESIGN_GUIDE);
  int fromGuide = 0;
  for (long uid : {E540, E820, E840, E845}) {
    expectDataSheetVersions(run(), uid);
    DataTest::forEachDataSet(run().byId(uid), [&](int p, int q, int r, const BlockOfData& d) {
      const bool guided = uid == E540 && ((q == 1 && p != P::PERCENT_ELONGATION) || p == P::THERMAL_CONDUCTIVITY);
      EXPECT_EQ(guided ? guide : str(ReferencesCelanese::CELANESE_DATASHEET), str(d.getReference()))
          << uid << ", " << p << "|" << q << "|" << r;
      if (guided) ++fromGuide;
    });
  }
  EXPECT_EQ(16 + 1, fromGuide);
}

// Volume resistivities 1e14 and 2e14, surface resistivities 1e15 and 2e16;
// none for E820iPd and E845i LDS.
TEST(LCPsP07_VectraE540iToE845i, ResistivityPairsAndSurfaceResistivity) {
  expectResistivityPair(run(), E540, 1e14);
  expectResistivityPair(run(), E840, 2e14);
  const int SR = P::SURFACE_ELECTRICAL_RESISTIVITY;
  EXPECT_EQ(1e15, run().value(E540, SR, 0, -1, 293));
  EXPECT_EQ(2e16, run().value(E840, SR, 0, -1, 293));
  for (long uid : {E820, E845}) {
    EXPECT_EQ(nullptr, run().find(uid, SR, 0)) << uid;
    EXPECT_EQ(nullptr, run().find(uid, P::ELECTRICAL_RESISTIVITY, 0, 0)) << uid;
    EXPECT_EQ(nullptr, run().find(uid, P::ELECTRICAL_CONDUCTIVITY, 0, 0)) << uid;
  }
  for (long uid : {E540, E840}) EXPECT_EQ("IEC(62631-3-2)IEC", str(run().at(uid, SR, 0).note)) << uid;
}

TEST(LCPsP07_VectraE540iToE845i, ExpansionGroups) {
  expectVectraExpansion(run(), E540, 1e-5, 3.6e-5, 1.74);
  expectVectraExpansion(run(), E820, 2.3e-5, 4.9e-5, 1.79);
  expectVectraExpansion(run(), E840, 1.2e-5, 2.7e-5, 1.81);
  expectVectraExpansion(run(), E845, 8e-6, 5.8e-5, 1.77);
}

// E540i's series behind its single modulus labelled by the standard, the
// flexural modulus 10.1 GPa at both 3.2 and 4 mm.
TEST(LCPsP07_VectraE540iToE845i, WallThicknessSeries) {
  const double values[4][4] = {
      {11.8, 10.5, 9.2, 8.8}, {129, 121, 108, 107}, {15.5, 12.4, 10.1, 10.1}, {168, 147, 130, 128}};
  expectWallThicknessSeries(run(), E540, values, 1);
  EXPECT_EQ("ISO 527", run().phaseLabel(E540, P::ELASTIC_MODULUS, 0));
  EXPECT_EQ("effect of wall thickness, " + str(ConstantsForEstimatedFrom::IN_TENSION),
            run().phaseLabel(E540, P::ELASTIC_MODULUS, 1));
  EXPECT_EQ(nullptr, run().find(E540, P::ELASTIC_MODULUS, 2));
}

// E540i's strength a phase-level curve beside the series in phase 1, its
// elongation in two pieces meeting at 353 K, both to 473.16 K; its
// conductivity from 293 to 615 K with no note.  The other three keep single
// values at orientation 0.
TEST(LCPsP07_VectraE540iToE845i, E540iCurvesOverTemperature) {
  const int UTS = P::ULTIMATE_TENSILE_STRENGTH, EL = P::PERCENT_ELONGATION;
  const BlockOfData &s = run().at(E540, UTS, 0), &el = run().at(E540, EL, 0, 0),
                    &k = run().at(E540, P::THERMAL_CONDUCTIVITY, 0);
  EXPECT_EQ(473.16, s.getTemperature(1));
  EXPECT_EQ(2, el.getNumOfEqu());
  EXPECT_EQ(353.0, el.getTemperature(1));
  EXPECT_EQ(473.16, el.getTemperature(2));
  EXPECT_EQ("limited data, " + str(UserLabels::getCrossHeadSpeedNote(5)), str(s.note));
  EXPECT_EQ(nullptr, run().find(E540, UTS, 0, 0));
  EXPECT_EQ(293.0, k.getTemperature(0));
  EXPECT_EQ(615.0, k.getTemperature(1));
  EXPECT_EQ("", str(k.note));
  for (long uid : {E820, E840, E845}) EXPECT_TRUE(run().at(uid, UTS, 0, 0).isSinglePointData()) << uid;
}

// E540i's curves from -40 to 200 C converted from true stress and strain,
// the 80 C one in two pieces; none for the other three.
TEST(LCPsP07_VectraE540iToE845i, StressStrainCurves) {
  const int SS = P::ENG_STRESS_ENG_STRAIN;
  expectStressStrainByTemperature(run(), E540, {-40, 23, 80, 200});
  EXPECT_NE(std::string::npos, str(run().at(E540, SS, 0, 0).getNote())
                                   .find(str(ConstantsForStressStrainData::CONVERTED_FROM_TRUE_STRESS_STRAIN)));
  for (int o = 0; o < 4; ++o) EXPECT_EQ(o == 2 ? 2 : 1, run().at(E540, SS, 0, o).getNumOfEqu()) << o;
  for (long uid : {E820, E840, E845}) EXPECT_EQ(nullptr, run().find(uid, SS, 0, 0)) << uid;
}

// E845i LDS's lines through the data sheet's values at 1 MHz and 5 GHz.
TEST(LCPsP07_VectraE540iToE845i, DielectricLines) {
  const int DK = P::DIELECTRIC_CONSTANT_RELATIVE_PERMITTIVITY, DF = P::DISSIPATION_FACTOR;
  EXPECT_NEAR(3.87, run().value(E845, DK, 0, 0, 1e6), 1e-6);
  EXPECT_NEAR(4.10, run().value(E845, DK, 0, 0, 5e9), 1e-6);
  EXPECT_NEAR(0.037, run().value(E845, DF, 0, 0, 1e6), 1e-7);
  EXPECT_NEAR(0.0033, run().value(E845, DF, 0, 0, 5e9), 1e-7);
  EXPECT_EQ(str(ConstantsForMeasuredAccording::MEASURED_ACCORDING_TO_IEC_60250_61189_2_721_LABEL),
            run().phaseLabel(E845, DK, 0));
  EXPECT_EQ(TempConversion::convertCtoK(23), run().at(E845, DF, 0, 0).getRefTemperatureK());
  for (long uid : {E540, E820, E840}) EXPECT_EQ(nullptr, run().find(uid, DK, 0, 0)) << uid;
}

}  // namespace
