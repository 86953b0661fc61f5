// Zenite 5145L R1, 5244L, 5333 and 6130 BK010 (zDefineLCPsP14): records and
// counts with no separator, notes, versions and references, the data
// sheet's values and expansion groups, 5333's stress-strain curve, and the
// product and property guide's expansion by thickness, modulus and strength
// over temperature, flexural fatigue and dielectric lines of 6130 BK010.
#include <gtest/gtest.h>

#include <string>

#include "catalog/UserLabels.h"
#include "data/LCPsTestSupport.h"
#include "notes/ConstantsForCreepFatigueData.h"
#include "notes/ReferencesCelanese.h"
#include "notes/ReferencesDupont.h"

namespace {

using namespace LCPsTest;

constexpr long Z5145 = 13179, Z5244 = 13181, Z5333 = 13182, Z6130 = 2246;
constexpr int DK = P::DIELECTRIC_CONSTANT_RELATIVE_PERMITTIVITY, DF = P::DISSIPATION_FACTOR;

const LCPs& run() { return classRun(14, 4); }

// clang-format off
const Record RECORDS[] = {
    {Z5145, "Zenite 5145L R1",   0,     591.15, 45, 10, 8},
    {Z5244, "Zenite 5244L",      0,     591.15, 40, 10, 5},
    {Z5333, "Zenite 5333",       0,     593.15, 40,  1, 6},
    {Z6130, "Zenite 6130 BK010", 393.1, 0,      30, 35, 0},
};
// clang-format on

TEST(LCPsP14_Zenite5145LTo6130, AppendsFourGradesAndNoSeparator) {
  expectRecords(run(), RECORDS);
  EXPECT_EQ(LCP_TYPE, (int)run().byId(Z6130).getGenericPolymerType());
  EXPECT_EQ(str(UserLabels::getULFlammability("V-0", "0.4")) + ", " +
                str(UserLabels::DC_DF_single_value("1.9 GHz", "4.67", "0.0062")),
            str(run().byId(Z5145).getMaterialNote()));
  EXPECT_EQ(str(UserLabels::getULFlammability("V-0", "0.8-1.5")), str(run().byId(Z5244).getMaterialNote()));
  EXPECT_EQ(str(UserLabels::getULFlammability("V-0", "1.5")), str(run().byId(Z5333).getMaterialNote()));
  // The sheet grades' other names and compositions are shared by 5244L and 5333.
  EXPECT_EQ(str(run().byId(Z5244).getOtherNames()), str(run().byId(Z5333).getOtherNames()));
  EXPECT_EQ(str(run().byId(Z5244).getComposition()), str(run().byId(Z5333).getComposition()));
}

// The data sheet's grades cite it throughout, with the surface resistivity
// alone at "992"; 6130 BK010 cites the guide but for its weighted-average
// expansion, from the design guide for Hytrel, every set at the default.
TEST(LCPsP14_Zenite5145LTo6130, VersionsAndReferences) {
  for (long uid : {Z5145, Z5244, Z5333}) {
    expectDataSheetVersions(run(), uid);
    DataTest::forEachDataSet(run().byId(uid), [&](int p, int q, int r, const BlockOfData& d) {
      EXPECT_EQ(str(ReferencesCelanese::CELANESE_DATASHEET), str(d.getReference()))
          << uid << ", " << p << "|" << q << "|" << r;
    });
  }
  int hytrel = 0;
  DataTest::forEachDataSet(run().byId(Z6130), [&](int p, int q, int r, const BlockOfData& d) {
    EXPECT_EQ(str(PhaseOrientationNames::DEFAULT_VERSION_HISTORY), str(d.getAddEditHistoryVersionStr()));
    const bool average = r == 2 && (p == P::DL_L || p == P::MTE || p == P::CTE);
    if (average) ++hytrel;
    EXPECT_EQ(average ? str(ReferencesDupont::DUPONT_HYTREL_DESIGN_GUIDE_PDF) : guideReference(), str(d.getReference()))
        << p << "|" << q << "|" << r;
  });
  EXPECT_EQ(6, hytrel);
}

// Single values keep eight decimals at phase level and six at orientation
// level, on the room-temperature breakpoints; the resistivity pair is
// 5145L R1's alone.
TEST(LCPsP14_Zenite5145LTo6130, DataSheetValues) {
  const BlockOfData &e = run().at(Z5145, P::ELASTIC_MODULUS, 0),
                    &s = run().at(Z5145, P::ULTIMATE_TENSILE_STRENGTH, 0, 0);
  EXPECT_EQ("1.64490000E+01", str(e.getEquation(0)));
  EXPECT_EQ("1.280000E+02", str(s.getEquation(0)));
  for (const BlockOfData* d : {&e, &s}) {
    EXPECT_EQ(293.15, d->getTemperature(0));
    EXPECT_EQ(293.15, d->getTemperature(1));
  }
  expectResistivityPair(run(), Z5145, 1e13);
  EXPECT_NEAR(1e-13, run().value(Z5145, P::ELECTRICAL_CONDUCTIVITY, 0, 0, 293), 1e-25);
  EXPECT_EQ(1e15, run().value(Z5145, P::SURFACE_ELECTRICAL_RESISTIVITY, 0, -1, 293));
  for (long uid : {Z5244, Z5333}) {
    EXPECT_EQ(nullptr, run().find(uid, P::ELECTRICAL_RESISTIVITY, 0, 0)) << uid;
    EXPECT_EQ(nullptr, run().find(uid, P::SURFACE_ELECTRICAL_RESISTIVITY, 0)) << uid;
  }
  // 5333 is tested at 50 mm/min and has its density as a value.
  EXPECT_EQ(str(UserLabels::getCrossHeadSpeedLabel(50)),
            run().orientationLabel(Z5333, P::ULTIMATE_TENSILE_STRENGTH, 0, 0));
  EXPECT_EQ("ISO 527, " + str(UserLabels::getCrossHeadSpeedLabel(50)),
            run().phaseLabel(Z5333, P::PERCENT_ELONGATION, 0));
  EXPECT_TRUE(run().at(Z5333, P::DENSITY, 0).isSinglePointData());
  EXPECT_EQ(1.62, run().value(Z5333, P::DENSITY, 0, -1, 293));
}

// 5145L R1's group to 353.16 K, 5244L's over the Zenite range of the sheet.
TEST(LCPsP14_Zenite5145LTo6130, DataSheetExpansionGroups) {
  expectVectraExpansion(run(), Z5145, 6.4e-6, 6e-5, 1.74, 293, 353.16);
  expectVectraExpansion(run(), Z5244, 6e-6, 4.8e-5, 1.71, 253, 373.16);
  EXPECT_EQ(nullptr, run().find(Z5333, P::DL_L, 0, 0));
}

TEST(LCPsP14_Zenite5145LTo6130, StressStrainAt50MmPerMinute) {
  const int SS = P::ENG_STRESS_ENG_STRAIN;
  const BlockOfData& d = run().at(Z5333, SS, 0, 0);
  EXPECT_EQ(296.15, d.getRefTemperatureK());
  EXPECT_EQ(ConstantsForPlasticsData::APPROXIMATE_STRAIN_RATE_ISO_527_50_MM_MIN,
            d.getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz());
  EXPECT_EQ(str(UserLabels::getCrossHeadSpeedLabel(50)), run().phaseLabel(Z5333, SS, 0));
  EXPECT_EQ(0.0, d.getTemperature(0));
  expectThroughPoints(run(), Z5333, SS, 0, 0, {{0, 0}, {0.02, 99.14}, {0.049, 138.18}}, 0.01);
  EXPECT_EQ(nullptr, run().find(Z5333, SS, 0, 1));
}

// Both thicknesses keep the guide's relations; the 4 mm transverse mean
// coefficient is a fit of its own, 6.898e-5 1/K at 293 K where the slope of
// its dL/L is 6.454e-5.
TEST(LCPsP14_Zenite5145LTo6130, GuideExpansionByThickness) {
  expectGuideExpansion(run(), Z6130, 0, 1.62, 5e-5, guideReference());
  expectGuideExpansion(run(), Z6130, 1, 1.62, 5e-5, guideReference(), {1, 2});
  EXPECT_NEAR(6.898e-5, run().value(Z6130, P::MTE, 1, 1, 293), 1e-8);
  EXPECT_NEAR(6.454e-5, run().value(Z6130, P::CTE, 1, 1, 293), 1e-8);
  EXPECT_EQ("LL(2 mm)LL thick", run().phaseLabel(Z6130, P::DL_L, 0));
  EXPECT_EQ("LL(4 mm)LL thick", run().phaseLabel(Z6130, P::DENSITY, 1));
  EXPECT_EQ(nullptr, run().find(Z6130, P::DL_L, 2, 0));
}

// Moduli at phase level and strengths at orientation level by thickness,
// each in two pieces meeting at its middle breakpoint.
TEST(LCPsP14_Zenite5145LTo6130, ModulusAndStrengthByThickness) {
  const char* thick[] = {"LL(1 mm)LL thick", "LL(2 mm)LL thick", "LL(4 mm)LL thick"};
  const double modulusMid[] = {383, 357, 347}, strengthMid[] = {336, 334, 346};
  for (int i = 0; i < 3; ++i) {
    const BlockOfData &e = run().at(Z6130, P::ELASTIC_MODULUS, i),
                      &s = run().at(Z6130, P::ULTIMATE_TENSILE_STRENGTH, 0, i);
    EXPECT_EQ(thick[i], run().phaseLabel(Z6130, P::ELASTIC_MODULUS, i));
    EXPECT_EQ(thick[i], run().orientationLabel(Z6130, P::ULTIMATE_TENSILE_STRENGTH, 0, i));
    EXPECT_EQ(modulusMid[i], e.getTemperature(1)) << i;
    EXPECT_EQ(strengthMid[i], s.getTemperature(1)) << i;
    for (const BlockOfData* d : {&e, &s}) {
      EXPECT_EQ(233.0, d->getTemperature(0)) << i;
      EXPECT_EQ(523.16, d->getTemperature(2)) << i;
      EXPECT_EQ(0.0, d->getRefTemperatureK()) << i;
    }
    EXPECT_NEAR(valueAt(e, P::ELASTIC_MODULUS, modulusMid[i] - 1e-9),
                run().value(Z6130, P::ELASTIC_MODULUS, i, -1, modulusMid[i] + 1e-9), 0.003);
  }
  EXPECT_EQ("ISO 527", run().phaseLabel(Z6130, P::ULTIMATE_TENSILE_STRENGTH, 0));
  EXPECT_EQ(nullptr, run().find(Z6130, P::ELASTIC_MODULUS, 3));
}

TEST(LCPsP14_Zenite5145LTo6130, FlexuralFatigue) {
  const BlockOfData& d = run().at(Z6130, P::FATIGUE_S_N_CURVE, 0, 0);
  EXPECT_EQ(-1.0, d.getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz());
  EXPECT_EQ(1.0, d.getKtForFatigue());
  EXPECT_EQ(296.15, d.getRefTemperatureK());
  EXPECT_EQ(EquationTypeEnums::POLYNOMINAL_FIT_OF_LN_LN, d.getEquationType());
  EXPECT_EQ("flexural fatigue, " +
                str(ConstantsForCreepFatigueData::getFatigueType(ConstantsForCreepFatigueData::SN_MAXIMUM_STRESS)),
            str(d.getNote()));
  expectThroughPoints(run(), Z6130, P::FATIGUE_S_N_CURVE, 0, 0, {{1e4, 58.8}, {2e7, 39.8}}, 0.05);
}

// Permittivity lines in ln f through the data sheet's values at 1 and 10
// GHz; dissipation factor lines in ln-ln, by test temperature.
TEST(LCPsP14_Zenite5145LTo6130, DielectricLines) {
  expectThroughPoints(run(), Z6130, DK, 0, 0, {{1e9, 4.7}, {1e10, 4.8}});
  expectThroughPoints(run(), Z6130, DK, 1, 0, {{1e9, 4.5}, {1e10, 4.6}});
  expectThroughPoints(run(), Z6130, DF, 0, 0, {{1e9, 0.009}, {1e10, 0.011}});
  expectThroughPoints(run(), Z6130, DF, 0, 1, {{1e3, 0.016}, {1e6, 0.031}});
  expectThroughPoints(run(), Z6130, DF, 0, 2, {{1e3, 0.010}, {1e6, 0.045}});
  expectThroughPoints(run(), Z6130, DF, 0, 3, {{1e3, 0.010}, {1e6, 0.018}});
  expectThroughPoints(run(), Z6130, DF, 0, 4, {{1e3, 0.013}, {1e6, 0.007}});
  expectThroughPoints(run(), Z6130, DF, 1, 0, {{1e9, 0.009}, {1e10, 0.010}});
  const double celsius[] = {23, 23, 100, 150, 200};
  for (int o = 0; o < 5; ++o) {
    EXPECT_EQ(TempConversion::convertCtoK(celsius[o]), run().at(Z6130, DF, 0, o).getRefTemperatureK()) << o;
    EXPECT_EQ(0u, str(run().at(Z6130, DF, 0, o).getNote()).find("LL(2 mm)LL thick, probably dry as molded (DAM), "))
        << o;
  }
  EXPECT_EQ(0u, str(run().at(Z6130, DK, 1, 0).getNote()).find("LL(4 mm)LL thick, probably dry as molded (DAM), "));
}

}  // namespace
