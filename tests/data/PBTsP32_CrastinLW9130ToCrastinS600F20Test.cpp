// The Crastin grades of zDefinePBTsP32: records and counts with the separator, references and
// versions, the resistivity pair of LW9130 at orientation level, its
// modulus and strength against temperature, its stress-strain series, its
// flexural fatigue and its dielectric lines.
#include <gtest/gtest.h>

#include <string>

#include "catalog/TempConversion.h"
#include "data/PBTsP23_Support.h"
#include "data/PBTsP31_Support.h"
#include "data/PBTsTestSupport.h"
#include "notes/ConstantsForPlasticsData.h"
#include "notes/ReferencesDupont.h"

namespace {

using namespace PBTsTest;

constexpr long LW9130 = 2193;
constexpr int SS = P::ENG_STRESS_ENG_STRAIN, FAT = P::FATIGUE_S_N_CURVE;

const PBTs& run() { return classRun(32, 2); }

// clang-format off
const Record RECORDS[] = {
    {LW9130, "Crastin LW9130", 0, 486.15, 30, 15, 7},
    {-1,     "-----",          0, 0,      0,  0,  0},
};
// clang-format on

TEST(PBTsP32_CrastinLW9130ToCrastinS600F20, AppendsTheGradesAndSeparators) {
  expectRecords(run(), RECORDS);
  const Material& lw = run().byId(LW9130);
  EXPECT_EQ(PBT_TYPE, (int)lw.getGenericPolymerType());
  EXPECT_EQ(str(lw.getOtherNames()), str(lw.getComposition()));
  EXPECT_EQ(0u, str(lw.getMaterialNote()).find("Vicat softening temperature (50 N)"));
}

// LW9130 cites the brochure but for its density and its curves against
// temperature, strain and cycles (the design guide); its first set, the
// surface resistivity, alone carries "992".
TEST(PBTsP32_CrastinLW9130ToCrastinS600F20, ReferencesAndVersions) {
  P23Line::expectReferences(run(), LW9130, str(ReferencesDupont::DUPONT_DATA_SHEET),
                            str(ReferencesDupont::DUPONT_CRASTIN_RYNITE_DESIGN_GUIDE_PDF),
                            {P::DENSITY, P::ELASTIC_MODULUS, P::ULTIMATE_TENSILE_STRENGTH, SS, FAT});
  P23Line::expectVersions(run(), LW9130);
}

// The surface resistivity is a minimum value under the solid phase; the
// volume pair sits at orientation 0 "DAM" of NC010 and reads 1e15 ohm-m
// and 1e-15 S/m.
TEST(PBTsP32_CrastinLW9130ToCrastinS600F20, ResistivitiesAtOrientationLevel) {
  expectResistivityValuePair(run(), LW9130, 1e15, 0);
  EXPECT_EQ("DAM", run().orientationLabel(LW9130, P::ELECTRICAL_RESISTIVITY, 0, 0));
  EXPECT_EQ("NC010", run().phaseLabel(LW9130, P::ELECTRICAL_CONDUCTIVITY, 0));
  EXPECT_NEAR(1e-15, run().value(LW9130, P::ELECTRICAL_CONDUCTIVITY, 0, 0, 293.15), 1e-21);
  EXPECT_EQ(str(ConstantsForEstimatedFrom::MINIMUM_VALUE),
            str(run().at(LW9130, P::SURFACE_ELECTRICAL_RESISTIVITY, 0).note));
  P23Line::expectSingleDensity(run(), LW9130, 1.51, "");
}

// Modulus 11.22 to 2.71 GPa and strength 180.8 to 31.1 MPa from 233 to
// 433.16 K, the segments meeting at their inner breakpoints.
TEST(PBTsP32_CrastinLW9130ToCrastinS600F20, ModulusAndStrengthAgainstTemperature) {
  struct Row {
    int p;
    double lo, hi, tolerance;
  };
  for (const Row& r :
       {Row{P::ELASTIC_MODULUS, 11.22, 2.71, 1e-4}, Row{P::ULTIMATE_TENSILE_STRENGTH, 180.8, 31.1, 0.002}}) {
    SCOPED_TRACE(r.p);
    const BlockOfData& d = run().at(LW9130, r.p, 0);
    ASSERT_EQ(3, d.getNumOfEqu());
    EXPECT_EQ("ISO 527", run().phaseLabel(LW9130, r.p, 0));
    EXPECT_EQ(233.0, d.getTemperature(0));
    EXPECT_EQ(433.16, d.getTemperature(3));
    EXPECT_NEAR(r.lo, run().value(LW9130, r.p, 0, -1, 233), 0.05);
    EXPECT_NEAR(r.hi, run().value(LW9130, r.p, 0, -1, 433.16), 0.05);
    for (int k = 1; k <= 2; ++k) {
      const double T = d.getTemperature(k);
      EXPECT_NEAR(DataChecker::value(d, r.p, T - 1e-9), DataChecker::value(d, r.p, T + 1e-9), r.tolerance) << T;
    }
  }
}

// Ten curves at -40 to 160 C, tested to fracture up to 40 C, from the
// origin to 0.025, 0.0253, 0.0255 or 0.03.
TEST(PBTsP32_CrastinLW9130ToCrastinS600F20, StressStrainSeries) {
  const double celsius[] = {-40, -20, 0, 23, 40, 60, 80, 100, 120, 160};
  const double ends[] = {0.025, 0.025, 0.025, 0.0253, 0.0255, 0.03, 0.03, 0.03, 0.03, 0.03};
  EXPECT_EQ(nullptr, run().find(LW9130, SS, 0, 10));
  for (int o = 0; o < 10; ++o) {
    SCOPED_TRACE(o);
    const BlockOfData& d = run().at(LW9130, SS, 0, o);
    EXPECT_EQ(TempConversion::convertCtoK(celsius[o]), d.getRefTemperatureK());
    EXPECT_EQ(ConstantsForPlasticsData::APPROXIMATE_STRAIN_RATE_ASTM_D638_UNKNOWN_MM_MIN,
              d.getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz());
    const std::string stop = str(celsius[o] <= 40 ? ConstantsForPlasticsData::TESTED_TO_BREAK
                                                  : ConstantsForPlasticsData::NOT_TESTED_TO_BREAK);
    EXPECT_EQ("tested at $$" + std::to_string((int)celsius[o]) + "C$$, " + stop,
              run().orientationLabel(LW9130, SS, 0, o));
    EXPECT_NE(std::string::npos, str(d.note).find(stop));
    EXPECT_EQ(0.0, d.getTemperature(0));
    EXPECT_EQ(ends[o], d.getTemperature(1));
    EXPECT_NEAR(0.0, run().value(LW9130, SS, 0, o, 0), 1e-12);
    EXPECT_GT(run().value(LW9130, SS, 0, o, ends[o]), 0.0);
  }
}

// Flexural fatigue at R = -1: 114.9 MPa at 1000 cycles, 45.2 MPa at 1e7.
TEST(PBTsP32_CrastinLW9130ToCrastinS600F20, FlexuralFatigue) {
  const BlockOfData& d = run().at(LW9130, FAT, 0, 0);
  EXPECT_EQ(-1.0, d.getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz());
  EXPECT_EQ(TempConversion::convertCtoK(23), d.getRefTemperatureK());
  EXPECT_EQ(1000.0, d.getTemperature(0));
  EXPECT_EQ(1e7, d.getTemperature(1));
  EXPECT_NEAR(114.9, run().value(LW9130, FAT, 0, 0, 1000), 0.05);
  EXPECT_NEAR(45.2, run().value(LW9130, FAT, 0, 0, 1e7), 0.05);
}

// 4.0 and 3.5, 0.0023 and 0.0175 at 100 Hz and 1 MHz.
TEST(PBTsP32_CrastinLW9130ToCrastinS600F20, DielectricLines) {
  expectDielectricAt23C(run(), LW9130, 4.0, 3.5, 0.0023, 0.0175);
}

}  // namespace
