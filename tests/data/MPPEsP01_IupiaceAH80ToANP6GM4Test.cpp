// Iupiace AH80, AH91, AN60, AV90, AHF6010B and ANP6GM4 (zDefineMPPEsP01):
// records, separators and counts, versions and references; the properties
// guide's values, the resistivity pairs and the expansion groups with the
// densities along them; AN60's data sheet density and flexural fatigue and
// ANP6GM4's dielectric lines.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "catalog/TempConversion.h"
#include "data/MPPEsTestSupport.h"
#include "notes/ConstantsForCreepFatigueData.h"

namespace {

using namespace MPPEsTest;

constexpr long AH80 = 12073, AH91 = 12074, AN60 = 3335, AV90 = 12070, AHF6010B = 12085, ANP6GM4 = 12083;
constexpr int SN = P::FATIGUE_S_N_CURVE, DK = P::DIELECTRIC_CONSTANT_RELATIVE_PERMITTIVITY, DF = P::DISSIPATION_FACTOR;

const Run& run() { return classRun(1, 8); }

// clang-format off
const Record RECORDS[] = {
    {AH80,     "Iupiace AH80",     0, 0, 0,  10, 8},
    {AH91,     "Iupiace AH91",     0, 0, 0,  10, 8},
    {-1,       "-----",            0, 0, 0,  0,  0},
    {AN60,     "Iupiace AN60",     0, 0, 0,  1,  1},
    {AV90,     "Iupiace AV90",     0, 0, 0,  10, 8},
    {-1,       "-----",            0, 0, 0,  0,  0},
    {AHF6010B, "Iupiace AHF6010B", 0, 0, 10, 10, 8},
    {ANP6GM4,  "Iupiace ANP6GM4",  0, 0, 20, 12, 8},
};
// clang-format on

// Six grades and two separators; the unfilled grades share one other name
// and composition, the filled ones name their filler; ANP6GM4 alone is
// noted on its breakdown strength.
TEST(MPPEsP01_IupiaceAH80ToANP6GM4, AppendsSixGradesAndTwoSeparators) {
  expectRecords(run(), RECORDS);
  for (long uid : {AH80, AH91, AN60, AV90, AHF6010B, ANP6GM4}) {
    expectGuideVersions(run(), uid);
    const Material& m = run().byId(uid);
    const bool unfilled = uid != AHF6010B && uid != ANP6GM4;
    EXPECT_EQ(unfilled, str(m.getComposition()) == str(run().byId(AH80).getComposition())) << uid;
    EXPECT_EQ(uid != AHF6010B, str(m.getOtherNames()) == str(run().byId(AH80).getOtherNames())) << uid;
    EXPECT_EQ(uid == ANP6GM4, str(m.getMaterialNote()).find("kV/mm") != std::string::npos) << uid;
  }
  EXPECT_EQ(0u, str(run().byId(AHF6010B).getComposition()).find("10% PTFE"));
  EXPECT_EQ(0u, str(run().byId(ANP6GM4).getComposition()).find("20% glass fiber"));
}

// The properties guide's values and the resistivity pairs; ANP6GM4 gives a
// tensile strength and no yield strength, the others the reverse.
TEST(MPPEsP01_IupiaceAH80ToANP6GM4, GuideValuesAndResistivities) {
  const GuideValues VALUES[] = {
      {AH80, 2e15, 2.6, 63, 25, 110, 2.6},    {AH91, 2e15, 2.7, 70, 25, 118, 2.7},
      {AV90, 2e15, 2.5, 70, 30, 103, 2.6},    {AHF6010B, 6e15, 2.4, 51, 15, 84, 2.5},
      {ANP6GM4, 1e15, 6.1, 0, 3.1, 145, 7.3},
  };
  for (const GuideValues& v : VALUES) {
    expectGuideValues(run(), v);
    expectResistivityPair(run(), v.uid, v.uid == ANP6GM4 ? 3e15 : 3e14);
    EXPECT_EQ(v.uid == ANP6GM4, run().find(v.uid, P::YIELD_STRENGTH, 0) == nullptr) << v.uid;
    EXPECT_EQ(v.uid != ANP6GM4, run().find(v.uid, P::ULTIMATE_TENSILE_STRENGTH, 0) == nullptr) << v.uid;
  }
  const BlockOfData& uts = run().at(ANP6GM4, P::ULTIMATE_TENSILE_STRENGTH, 0);
  EXPECT_EQ(91.0, valueAt(uts, P::ULTIMATE_TENSILE_STRENGTH, 293));
  EXPECT_EQ(run().phaseLabel(ANP6GM4, P::ELASTIC_MODULUS, 0),
            run().phaseLabel(ANP6GM4, P::ULTIMATE_TENSILE_STRENGTH, 0));
  EXPECT_NEAR(1 / 3e14, run().value(AH80, P::ELECTRICAL_CONDUCTIVITY, 0, -1, 293), 1e-20);
}

// The expansion groups and densities (1.07, 1.07, 1.08, 1.12 and 1.27 g/cm3
// at 293 K); AH80 and AH91 share theirs, AHF6010B gives one coefficient for
// both directions and notes its average without the standard, the average
// mean coefficient without the calculated-from tail; AH80's parallel dL/L
// is -0.0033 at 243 K and 3.97056e-3 at 353.16 K.
TEST(MPPEsP01_IupiaceAH80ToANP6GM4, ExpansionByFlowDirection) {
  const struct {
    long uid;
    double rho;
  } GRADES[] = {{AH80, 1.07}, {AH91, 1.07}, {AV90, 1.08}, {AHF6010B, 1.12}, {ANP6GM4, 1.27}};
  for (const auto& g : GRADES) expectGuideExpansion(run(), g.uid, g.rho, 2e-6);
  const std::string same = str(ConstantsForPlasticsData::SAME_DATA_BOTH_DIRECTIONS()),
                    fromMte = str(ConstantsForEstimatedFrom::CALCULATED_FROM_MTE());
  for (int p : {P::DL_L, P::MTE, P::CTE}) {
    EXPECT_EQ(str(run().at(AHF6010B, p, 0, 0).getEquation(0)), str(run().at(AHF6010B, p, 0, 1).getEquation(0)));
    for (int o = 0; o < 3; ++o) {
      const std::string note = str(run().at(AHF6010B, p, 0, o).note);
      EXPECT_EQ(o < 2, note.find(same) != std::string::npos) << p << ", " << o;
      EXPECT_EQ(o < 2, note.find("ISO(11359-2)ISO") == 0) << p << ", " << o;
      EXPECT_EQ(str(run().at(AH80, p, 0, o).getEquation(0)), str(run().at(AH91, p, 0, o).getEquation(0)));
    }
  }
  EXPECT_EQ(std::string::npos, str(run().at(AHF6010B, P::MTE, 0, 2).note).find(fromMte));
  EXPECT_NE(std::string::npos, str(run().at(AHF6010B, P::CTE, 0, 2).note).find(fromMte));
  EXPECT_EQ(str(run().at(AH80, P::DENSITY, 0).getEquation(0)), str(run().at(AH91, P::DENSITY, 0).getEquation(0)));
  EXPECT_NEAR(-0.0033, run().value(AH80, P::DL_L, 0, 0, 243), 1e-10);
  EXPECT_NEAR(3.97056e-3, run().value(AH80, P::DL_L, 0, 0, 353.16), 1e-10);
}

// AN60: the data sheet's density 1.06 g/cm3 and its fatigue at 23 C,
// R = -1, in ln N from 2e5 to 2e7 cycles (about 22.96 and 11.65 MPa),
// labelled and noted as AH60's; nothing else.
TEST(MPPEsP01_IupiaceAH80ToANP6GM4, DensityAndFatigueOfAN60) {
  const std::string sheet = str(ReferencesMitsubishi::MITSUBISHI_IUPIACE_DATASHEET);
  const BlockOfData& rho = run().at(AN60, P::DENSITY, 0);
  EXPECT_TRUE(rho.isSinglePointData());
  EXPECT_EQ(1.06, valueAt(rho, P::DENSITY, 293));
  EXPECT_EQ("", str(rho.note));
  EXPECT_EQ(sheet, str(rho.getReference()));
  const BlockOfData& f = expectSheetFatigue(run(), AN60, {2e5, 2e7});
  EXPECT_NEAR(22.96, run().value(AN60, SN, 0, 0, 2e5), 0.01);
  EXPECT_NEAR(11.65, run().value(AN60, SN, 0, 0, 2e7), 0.01);
  const auto& p00 = classRun(0, 4);
  EXPECT_EQ(str(p00.at(3334, SN, 0, 0).note), str(f.note));
  EXPECT_EQ(p00.phaseLabel(3334, SN, 0), run().phaseLabel(AN60, SN, 0));
  EXPECT_EQ(p00.orientationLabel(3334, SN, 0, 0), run().orientationLabel(AN60, SN, 0, 0));
  int sets = 0;
  DataTest::forEachDataSet(run().byId(AN60), [&](int, int, int, const BlockOfData&) { ++sets; });
  EXPECT_EQ(2, sets);
}

// ANP6GM4's permittivity 3.2 at 100 Hz and 3.1 at 1 MHz and dissipation
// factor 0.0057 and 0.0067, lines in ln f at 23 C under one label and note.
TEST(MPPEsP01_IupiaceAH80ToANP6GM4, DielectricLinesOfANP6GM4) {
  expectGuideDielectric(run(), {{ANP6GM4, DK, 7, 3.2, 3.1}, {ANP6GM4, DF, 7, 0.0057, 0.0067}});
}

}  // namespace
