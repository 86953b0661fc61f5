// Veradel A-704P, LTG-3301, AG-320 and AG-330 (zDefinePolyethersulfonesP08),
// the last class of the polyethersulfone list box: records and counts,
// sources and versions, LTG-3301's values by ASTM and ISO standard, the
// glass fibre grades' resistivity pairs, stress-strain curves, AG-330's
// melt viscosity and the dielectric lines.
#include <gtest/gtest.h>

#include <string>

#include "catalog/TempConversion.h"
#include "catalog/UserLabels.h"
#include "data/PolyethersulfonesTestSupport.h"
#include "notes/ConstantsForEstimatedFrom.h"
#include "notes/ConstantsForPlasticsData.h"
#include "notes/ReferencesSolvay.h"

namespace {

using namespace PolyethersulfonesTest;

constexpr long A704P = 12898, LTG = 12900, AG320 = 3313, AG330 = 3223;
constexpr int AV = P::APPARENT_VISCOSITY, ES = P::ENG_STRESS_ENG_STRAIN,
              DK = P::DIELECTRIC_CONSTANT_RELATIVE_PERMITTIVITY, DF = P::DISSIPATION_FACTOR;

const Run& run() { return classRun(8, 5); }

// clang-format off
const Record RECORDS[] = {
    {A704P, "Veradel A-704P",   TempConversion::convertCtoK(220), 0, 0,  4, 0},
    {LTG,   "Veradel LTG-3301", 0,                                0, 0,  6, 17},
    {-1,    "-----",            0,                                0, 0,  0, 0},
    {AG320, "Veradel AG-320",   493.1,                            0, 20, 3, 8},
    {AG330, "Veradel AG-330",   493.1,                            0, 30, 7, 9},
};
// clang-format on

std::string text(const FXString& s) { return str(s); }

TEST(PolyethersulfonesP08_VeradelA704PToAG330, AppendsFourGradesAndASeparator) {
  expectRecords(run(), RECORDS);
  EXPECT_EQ("", text(run().byId(A704P).getMaterialNote()));
  for (long uid : {LTG, AG320, AG330}) {
    EXPECT_NE(std::string::npos, text(run().byId(uid).getMaterialNote()).find(", Vicat softening temperature = $$21"))
        << uid;
  }
  EXPECT_EQ(0u, text(run().byId(AG320).getOtherNames()).find("20% glass fiber "));
  EXPECT_EQ(0u, text(run().byId(AG330).getOtherNames()).find("30% glass fiber "));
}

// The glass fibre grades' stress-strain, viscosity and dielectric curves and
// AG-330's resistivity pair cite the design guide, the rest the data sheet.
TEST(PolyethersulfonesP08_VeradelA704PToAG330, SourcesAndVersions) {
  const std::string guide = text(ReferencesSolvay::SOLVAY_RADEL_VERADEL_ACUDEL_DESIGN_GUIDE),
                    sheet = text(ReferencesSolvay::SOLVAY_DATA_SHEET);
  for (int i = 0; i < 5; ++i) {
    const long uid = run().record(i).getUniqueID();
    DataTest::forEachDataSet(run().record(i), [&](int p, int q, int r, const BlockOfData& d) {
      SCOPED_TRACE(testing::Message() << uid << ": " << p << "|" << q << "|" << r);
      const bool fromGuide = (uid == AG320 || uid == AG330) &&
                             (p == ES || p == AV || p == DK || p == DF ||
                              (uid == AG330 && (p == P::ELECTRICAL_RESISTIVITY || p == P::ELECTRICAL_CONDUCTIVITY)));
      EXPECT_EQ(fromGuide ? guide : sheet, text(d.getReference()));
      EXPECT_EQ(text(PhaseOrientationNames::DEFAULT_VERSION_HISTORY), text(d.getAddEditHistoryVersionStr()));
    });
  }
}

// LTG-3301: modulus, yield strength, elongation at yield and flexural values
// to ASTM (phase 0) and ISO (1), with their mean in phase 2; only it gives a
// yield strength; it shares A-704P's expansion and density.
TEST(PolyethersulfonesP08_VeradelA704PToAG330, AstmIsoValuesOfLTG3301) {
  for (int p :
       {P::ELASTIC_MODULUS, P::YIELD_STRENGTH, P::FLEXURAL_MODULUS, P::FLEXURAL_STRENGTH, P::PERCENT_ELONGATION}) {
    SCOPED_TRACE(p);
    const int o = p == P::PERCENT_ELONGATION ? 0 : -1;
    const double astm = run().value(LTG, p, 0, o, 293.15), iso = run().value(LTG, p, 1, o, 293.15);
    EXPECT_NEAR((astm + iso) / 2, run().value(LTG, p, 2, o, 293.15), 1e-6 * astm);
    EXPECT_EQ(text(ConstantsForPlasticsData::AVEARGE_OF_ASTM_ISO_TEST_STANDARDS), run().phaseLabel(LTG, p, 2));
  }
  EXPECT_EQ(111.0, run().value(LTG, P::FLEXURAL_STRENGTH, 2, -1, 293.15));
  for (int q = 0; q < 3; ++q) {
    EXPECT_EQ(text(ConstantsForPlasticsData::AT_YIELD), run().orientationLabel(LTG, P::PERCENT_ELONGATION, q, 0)) << q;
  }
  for (long uid : {A704P, AG320, AG330}) EXPECT_EQ(nullptr, run().find(uid, P::YIELD_STRENGTH, 0)) << uid;
  for (int p : {P::DL_L, P::MTE, P::CTE}) {
    EXPECT_EQ(text(run().at(A704P, p, 0, 0).getEquation(0)), text(run().at(LTG, p, 0, 0).getEquation(0))) << p;
  }
  EXPECT_EQ(text(run().at(A704P, P::DENSITY, 0).getEquation(0)), text(run().at(LTG, P::DENSITY, 0).getEquation(0)));
  EXPECT_NE(text(run().at(A704P, P::MTE, 0, 0).note), text(run().at(LTG, P::MTE, 0, 0).note));
  PolymerGradesTest::expectResistivityPairOf(run(), LTG, 1.7e13, -1);
}

// The glass fibre grades: minimum resistivities of 1e14 ohm-m to their
// standards; stress-strain curves at 5 mm/min ending at their strength;
// AG-330 the stiffer and stronger.
TEST(PolyethersulfonesP08_VeradelA704PToAG330, GlassFibreGrades) {
  // To different standards.
  EXPECT_NE(expectLimitResistivityPair(run(), AG320, 1e14, true), expectLimitResistivityPair(run(), AG330, 1e14, true));
  const double end[] = {111.9, 128.2};
  const long grades[] = {AG320, AG330};
  for (int g = 0; g < 2; ++g) {
    const long uid = grades[g];
    SCOPED_TRACE(uid);
    const BlockOfData& d = run().at(uid, ES, 0, 0);
    EXPECT_EQ(ConstantsForPlasticsData::APPROXIMATE_STRAIN_RATE_ASTM_D638_5_5p1_MM_MIN,
              d.getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz());
    EXPECT_EQ(TempConversion::convertCtoK(23), d.getRefTemperatureK());
    EXPECT_EQ(text(UserLabels::getCrossHeadSpeedLabel(5)), run().phaseLabel(uid, ES, 0));
    EXPECT_NEAR(end[g], run().value(uid, ES, 0, 0, d.getTemperature(1)), 0.05);
    EXPECT_NEAR(run().value(uid, P::ULTIMATE_TENSILE_STRENGTH, 0, -1, 293.15), end[g], 0.05 * end[g]);
  }
  for (int p : {P::ELASTIC_MODULUS, P::ULTIMATE_TENSILE_STRENGTH, P::FLEXURAL_MODULUS, P::DENSITY}) {
    EXPECT_GT(run().value(AG330, p, 0, -1, 293.15), run().value(AG320, p, 0, -1, 293.15)) << p;
  }
  EXPECT_GT(run().value(AG320, P::PERCENT_ELONGATION, 0, 0, 293.15),
            run().value(AG330, P::PERCENT_ELONGATION, 0, 0, 293.15));
}

// AG-330's melt viscosity from 340 to 400 C, 23 to 3300 1/s.
TEST(PolyethersulfonesP08_VeradelA704PToAG330, MeltViscosityOfAG330) {
  expectViscosityByTemperature(run(), AG330, {340, 360, 380, 400});
  EXPECT_NEAR(3192, run().value(AG330, AV, 1, 0, 23), 1);
  EXPECT_NEAR(950.7, run().value(AG330, AV, 1, 0, 1000), 0.1);
  EXPECT_NEAR(336.0, run().value(AG330, AV, 1, 0, 3300), 0.1);
  EXPECT_NEAR(325.7, run().value(AG330, AV, 1, 3, 1000), 0.1);
  EXPECT_EQ(nullptr, run().find(AG320, AV, 1, 0));
}

// The dielectric lines: LTG-3301's the unfilled sheets' pair; AG-320's
// permittivity constant to 1 kHz; the glass raising permittivity and
// losses at 1 MHz.
TEST(PolyethersulfonesP08_VeradelA704PToAG330, DielectricLines) {
  EXPECT_NEAR(3.50, run().value(LTG, DK, 0, 0, 1000), 0.005);
  EXPECT_EQ(run().value(AG320, DK, 0, 0, 60), run().value(AG320, DK, 0, 0, 999));
  EXPECT_NEAR(3.88, run().value(AG320, DK, 0, 0, 1e6), 0.005);
  EXPECT_NEAR(0.0015, run().value(AG320, DF, 0, 0, 60), 0.00005);
  EXPECT_NEAR(0.0081, run().value(AG320, DF, 0, 0, 1e6), 0.00005);
  for (long uid : {AG320, AG330}) {
    for (int p : {DK, DF}) EXPECT_GT(run().value(uid, p, 0, 0, 1e6), run().value(LTG, p, 0, 0, 1e6)) << uid << " " << p;
  }
  EXPECT_EQ(nullptr, run().find(A704P, DK, 0, 0));
}

}  // namespace
