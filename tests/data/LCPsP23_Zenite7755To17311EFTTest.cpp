// Zenite 7755, 15115, 16401 and 17311 EFT (zDefineLCPsP23): records and
// counts, versions and references; the data sheet's tensile and flexural
// values, the expansion groups with the density along them, 15115's
// resistivity pair, dielectric lines and stress-strain curve, and 16401's
// density, tensile strength and elongation over temperature and
// stress-strain curves from -20 to 150 C at 2 mm/min.
#include <gtest/gtest.h>

#include <string>

#include "catalog/UserLabels.h"
#include "data/LCPsTestSupport.h"
#include "notes/ReferencesCelanese.h"

namespace {

using namespace LCPsTest;

constexpr long Z7755 = 13188, Z15115 = 13189, Z16401 = 13190, Z17311 = 13191;
constexpr int DK = P::DIELECTRIC_CONSTANT_RELATIVE_PERMITTIVITY, DF = P::DISSIPATION_FACTOR,
              SS = P::ENG_STRESS_ENG_STRAIN, UTS = P::ULTIMATE_TENSILE_STRENGTH, EL = P::PERCENT_ELONGATION;

const LCPs& run() { return classRun(23, 4); }

// clang-format off
const Record RECORDS[] = {
    {Z7755,  "Zenite 7755",      0, 0,      55, 10, 5},
    {Z15115, "Zenite 15115",     0, 592.15, 15, 13, 8},
    {Z16401, "Zenite 16401",     0, 603.15, 30, 10, 6},
    {Z17311, "Zenite 17311 EFT", 0, 619.15, 35, 10, 5},
};
// clang-format on

TEST(LCPsP23_Zenite7755To17311EFT, AppendsFourGrades) {
  expectRecords(run(), RECORDS);
  EXPECT_EQ(LCP_TYPE, (int)run().byId(Z7755).getGenericPolymerType());
  for (long uid : {Z7755, Z15115, Z16401, Z17311}) {
    expectDataSheetVersions(run(), uid);
    DataTest::forEachDataSet(run().byId(uid), [&](int p, int q, int r, const BlockOfData& d) {
      EXPECT_EQ(str(ReferencesCelanese::CELANESE_DATASHEET), str(d.getReference()))
          << uid << ", " << p << "|" << q << "|" << r;
    });
  }
  for (long uid : {Z7755, Z16401}) {
    EXPECT_EQ(str(UserLabels::getULFlammability("V-0", "1.5")), str(run().byId(uid).getMaterialNote())) << uid;
  }
  EXPECT_EQ("", str(run().byId(Z17311).getMaterialNote()));
  EXPECT_EQ(str(ConstantsForEstimatedFrom::getElectricalMinMaxNoteStr(P::ELECTRICAL_RESISTIVITY)),
            str(run().at(Z15115, P::SURFACE_ELECTRICAL_RESISTIVITY, 0).note));
  EXPECT_EQ(nullptr, run().find(Z7755, P::SURFACE_ELECTRICAL_RESISTIVITY, 0));
}

// The five room-temperature values of every grade; 16401 keeps its values
// at 5 mm/min in orientation 1 (strength) and phase 1 (elongation), its
// curves at 2 mm/min holding the first ones.
TEST(LCPsP23_Zenite7755To17311EFT, TensileAndFlexuralValues) {
  const SheetValues VALUES[] = {{Z7755, 17.6, 100, 1.0, 14, 185},
                                {Z15115, 13.0, 160, 2.5, 11.5, 200},
                                {Z16401, 10.0, 100, 2.3, 10.0, 120},
                                {Z17311, 11.0, 110, 2.0, 11.0, 160}};
  for (const SheetValues& v : VALUES) {
    const int speed = v.uid == Z16401 ? 1 : 0;
    expectSheetValues(run(), v, {0, 0, speed, 0, 0}, {-1, speed, 0, -1, -1});
    EXPECT_EQ(str(UserLabels::getCrossHeadSpeedLabel(5)), run().orientationLabel(v.uid, UTS, 0, speed)) << v.uid;
    EXPECT_EQ("ISO 527, " + str(UserLabels::getCrossHeadSpeedLabel(5)), run().phaseLabel(v.uid, EL, speed)) << v.uid;
  }
}

// The expansion groups from 253 to 373.16 K with the density from 1.89,
// 1.50 and 1.66 g/cm3 along them; 16401 has none, but a density of 1.67.
TEST(LCPsP23_Zenite7755To17311EFT, ExpansionAndDensity) {
  expectVectraExpansion(run(), Z7755, 9e-6, 3.9e-5, 1.89, 253, 373.16);
  expectVectraExpansion(run(), Z15115, 3e-6, 2.2e-5, 1.50, 253, 373.16);
  expectVectraExpansion(run(), Z17311, 7e-6, 6.7e-5, 1.66, 253, 373.16);
  EXPECT_NEAR(2.32464e-3, run().value(Z7755, P::DL_L, 0, 2, 373.16), 1e-9);
  for (long uid : {Z7755, Z15115, Z17311}) {
    for (int o = 0; o < 3; ++o) {
      EXPECT_EQ(str(run().at(uid, P::MTE, 0, o).getEquation(0)), str(run().at(uid, P::CTE, 0, o).getEquation(0)));
    }
  }
  EXPECT_EQ(nullptr, run().find(Z16401, P::DL_L, 0, 0));
  EXPECT_TRUE(run().at(Z16401, P::DENSITY, 0).isSinglePointData());
  EXPECT_EQ(1.67, run().value(Z16401, P::DENSITY, 0, -1, 293));
}

// 15115: one resistivity read as its reciprocal, straight dielectric lines
// in ln f through 3.5 and 3.1 and 0.030 and 0.020, and a stress-strain
// curve whose pieces meet near 90.92 MPa at 1 % and which ends near 156.45.
TEST(LCPsP23_Zenite7755To17311EFT, ElectricalAndStressStrainOf15115) {
  expectResistivityPair(run(), Z15115, 1e12);
  expectThroughPoints(run(), Z15115, DK, 0, 0, {{100, 3.5}, {1e6, 3.1}});
  expectThroughPoints(run(), Z15115, DF, 0, 0, {{100, 0.030}, {1e6, 0.020}});
  expectStressStrainByTemperature(run(), Z15115, {23});
  EXPECT_NEAR(90.92, valueAt(run().at(Z15115, SS, 0, 0), SS, 0.01 - 1e-12), 0.01);
  EXPECT_NEAR(90.92, run().value(Z15115, SS, 0, 0, 0.01 + 1e-12), 0.01);
  EXPECT_NEAR(156.45, run().value(Z15115, SS, 0, 0, 0.025), 0.01);
  for (long uid : {Z7755, Z17311}) EXPECT_EQ(nullptr, run().find(uid, SS, 0, 0)) << uid;
}

// 16401 at 2 mm/min: tensile strength from 253 to 423.16 K, elongation in
// two pieces meeting at 296 K, and stress-strain curves at eight test
// temperatures from -20 to 150 C, each from zero at 0.0004 1/s, its pieces
// meeting.
TEST(LCPsP23_Zenite7755To17311EFT, TwoMmPerMinuteCurvesOf16401) {
  const BlockOfData &s = run().at(Z16401, UTS, 0, 0), &e = run().at(Z16401, EL, 0, 0);
  EXPECT_EQ(str(UserLabels::getCrossHeadSpeedLabel(2)), run().orientationLabel(Z16401, UTS, 0, 0));
  EXPECT_EQ("ISO 527, " + str(UserLabels::getCrossHeadSpeedLabel(2)), run().phaseLabel(Z16401, EL, 0));
  EXPECT_EQ(253.0, s.getTemperature(0));
  EXPECT_EQ(423.16, s.getTemperature(1));
  ASSERT_EQ(2, e.getNumOfEqu());
  EXPECT_EQ(423.16, e.getTemperature(2));
  EXPECT_NEAR(valueAt(e, EL, 296 - 1e-9), run().value(Z16401, EL, 0, 0, 296 + 1e-9), 1e-3);
  const double celsius[] = {-20, 0, 23, 40, 60, 90, 120, 150};
  for (int o = 0; o < 8; ++o) {
    SCOPED_TRACE(o);
    const BlockOfData& d = run().at(Z16401, SS, 0, o);
    EXPECT_EQ(TempConversion::convertCtoK(celsius[o]), d.getRefTemperatureK());
    EXPECT_EQ(ConstantsForPlasticsData::APPROXIMATE_STRAIN_RATE_ISO_527_2_MM_MIN,
              d.getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz());
    EXPECT_EQ(0.0, valueAt(d, SS, 0));
    EXPECT_EQ(str(run().at(Z16401, SS, 0, 0).note), str(d.note));
    if (d.getNumOfEqu() == 2) {
      const double x = d.getTemperature(1);
      EXPECT_NEAR(valueAt(d, SS, x - 1e-12), run().value(Z16401, SS, 0, o, x + 1e-12), 1e-6);
    }
  }
  EXPECT_EQ(str(UserLabels::getCrossHeadSpeedLabel(2)), run().phaseLabel(Z16401, SS, 0));
  EXPECT_EQ(nullptr, run().find(Z16401, SS, 0, 8));
}

}  // namespace
