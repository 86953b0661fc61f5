// The Crastin grades of zDefinePBTsP36: records and counts with the
// separator, references and versions, SK609's electrical values, values by
// colour, expansion, density from it and fatigue, the flame-retardant
// grades' densities and stress-strain series, and the dielectric lines.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/PBTsP23_Support.h"
#include "data/PBTsP31_Support.h"
#include "data/PBTsTestSupport.h"
#include "notes/ReferencesDupont.h"

namespace {

using namespace PBTsTest;

constexpr long SK609 = 2188, SK641FR = 3299, SK642FR = 3298, SK643FR = 3300;
constexpr int SR = P::SURFACE_ELECTRICAL_RESISTIVITY, RES = P::ELECTRICAL_RESISTIVITY,
              COND = P::ELECTRICAL_CONDUCTIVITY, DK = P::DIELECTRIC_CONSTANT_RELATIVE_PERMITTIVITY,
              DF = P::DISSIPATION_FACTOR, SS = P::ENG_STRESS_ENG_STRAIN, K = P::THERMAL_CONDUCTIVITY;

const PBTs& run() { return classRun(36, 5); }

// clang-format off
const Record RECORDS[] = {
    {SK609,   "Crastin SK609",   0, 498.15, 50, 13, 12},
    {-1,      "-----",           0, 0,      0,  0,  0},
    {SK641FR, "Crastin SK641FR", 0, 0,      10, 12, 1},
    {SK642FR, "Crastin SK642FR", 0, 0,      15, 12, 1},
    {SK643FR, "Crastin SK643FR", 0, 0,      20, 12, 1},
};
// clang-format on

std::string module() { return str(ReferencesDupont::DUPONT_RYNITE_DESIGN_GUIDE_H61518_PAPER); }

// SK609, a separator, then the flame-retardant Co-PBT grades, of no
// melting point, their material notes their UL 94 rating alone.
TEST(PBTsP36_CrastinSK609ToCrastinSK643FR, AppendsTheGradesAndSeparator) {
  expectRecords(run(), RECORDS);
  EXPECT_NE(std::string::npos, str(run().byId(SK609).getOtherNames()).find("PBT-GF50"));
  struct Row {
    long uid;
    const char* thickness;
  };
  for (const Row& r : {Row{SK641FR, "1.5"}, Row{SK642FR, "1.5"}, Row{SK643FR, "0.75"}}) {
    const Material& m = run().byId(r.uid);
    EXPECT_EQ(PBT_TYPE, (int)m.getGenericPolymerType()) << r.uid;
    EXPECT_EQ(str(UserLabels::getULFlammability("V-0", r.thickness)), str(m.getMaterialNote())) << r.uid;
    EXPECT_NE(std::string::npos, str(m.getComposition()).find("flame retardant, Co-PBT")) << r.uid;
  }
}

// SK609 cites the data sheet but for its electrical values, conductivity
// and fatigue (the design guide) and its weighted-average expansion (the
// printed design module); the flame-retardant grades the design guide; the
// dielectric lines the electrical-tests report.  SK609's surface
// resistivity alone carries "992".
TEST(PBTsP36_CrastinSK609ToCrastinSK643FR, ReferencesAndVersions) {
  std::vector<P31Line::PropertyReference> sk609 = {{DK, electricalReport()}, {DF, electricalReport()}};
  for (int p : {SR, RES, COND, K, (int)P::FATIGUE_S_N_CURVE}) sk609.push_back({p, designGuide()});
  for (int p : {(int)P::DL_L, (int)P::MTE, (int)P::CTE}) sk609.push_back({p, module(), 2});
  P31Line::expectReferencesByProperty(run(), SK609, dupontBrochure(), sk609);
  for (long uid : {SK641FR, SK642FR, SK643FR}) {
    P31Line::expectReferencesByProperty(run(), uid, designGuide(),
                                        {{DK, electricalReport()}, {DF, electricalReport()}});
  }
  for (long uid : {SK609, SK641FR, SK642FR, SK643FR}) P23Line::expectVersions(run(), uid);
}

// SK609: its surface resistivity 1e14 ohm noted as the resistivity's
// minimum, its volume pair 1e13 ohm-m and 1e-13 S/m, all for NC010.
TEST(PBTsP36_CrastinSK609ToCrastinSK643FR, Sk609Resistivities) {
  const std::string minimum =
      str(ConstantsForEstimatedFrom::getElectricalMinMaxNoteStr(P::ELECTRICAL_RESISTIVITY, "IEC(60093)IEC"));
  EXPECT_EQ(minimum, str(run().at(SK609, SR, 0).note));
  EXPECT_NEAR(1e14, run().value(SK609, SR, 0, -1, 293.15), 1e8);
  expectResistivityValuePair(run(), SK609, 1e13, -1);
  EXPECT_EQ(minimum, str(run().at(SK609, RES, 0).note));
  for (int p : {SR, RES, COND}) EXPECT_EQ("NC010", run().phaseLabel(SK609, p, 0)) << p;
  EXPECT_NEAR(1e-13, run().value(SK609, COND, 0, -1, 293.15), 1e-19);
}

// SK609 by colour: tensile values for NC010 and BK509, flexural values for
// NC010 alone, the conductivity for BK509 alone (phase 1).
TEST(PBTsP36_CrastinSK609ToCrastinSK643FR, Sk609ValuesByColour) {
  expectColourValues(run(), SK609,
                     {{P::ULTIMATE_TENSILE_STRENGTH, "BK509", 155, 145},
                      {P::PERCENT_ELONGATION, "BK509", 1.7, 1.7},
                      {P::ELASTIC_MODULUS, "BK509", 16.2, 15.7},
                      {P::FLEXURAL_MODULUS, "", 14.9, 0},
                      {P::FLEXURAL_STRENGTH, "", 230, 0}});
  EXPECT_EQ(nullptr, run().find(SK609, K, 0));
  EXPECT_EQ("BK509", run().phaseLabel(SK609, K, 1));
  EXPECT_EQ("ASTM(C177)ASTM", str(run().at(SK609, K, 1).note));
  EXPECT_NEAR(0.0032, run().value(SK609, K, 1, -1, 293.15), 1e-12);
}

// SK609's expansion in the data sheet's layout, 2e-5, 8e-5 and 6e-5 1/K
// (7.032e-4, 2.8128e-3 and 2.1096e-3 at 328.16 K); its density 1.72 g/cm3
// at 293 K along the weighted average within 2e-8, 1.70916 at 328.16 K;
// its fatigue in two pieces meeting at 62.96 MPa at 194000 cycles.
TEST(PBTsP36_CrastinSK609ToCrastinSK643FR, Sk609ExpansionDensityAndFatigue) {
  P31Line::expectSheetExpansion(run(), SK609, {2e-5, 8e-5, 6e-5}, false);
  const double at328[] = {7.032e-4, 2.8128e-3, 2.1096e-3};
  for (int o = 0; o < 3; ++o) EXPECT_NEAR(at328[o], run().value(SK609, P::DL_L, 0, o, 328.16), 1e-10) << o;
  P31Line::expectDensityAlongWeightedMte(run(), SK609, 1.72, 2e-8, "DAM, NC010");
  EXPECT_NEAR(1.70916, run().value(SK609, P::DENSITY, 0, 0, 328.16), 1e-5);
  P31Line::expectFlexuralFatigue(run(), SK609, 1000, 124.92, 1e7, 52.50);
  const BlockOfData& fat = run().at(SK609, P::FATIGUE_S_N_CURVE, 0, 0);
  ASSERT_EQ(2, fat.getNumOfEqu());
  EXPECT_EQ(194000.0, fat.getTemperature(1));
  EXPECT_NEAR(62.96, DataChecker::value(fat, P::FATIGUE_S_N_CURVE, 194000 - 1e-6), 0.005);
  EXPECT_NEAR(62.96, DataChecker::value(fat, P::FATIGUE_S_N_CURVE, 194000 + 1e-6), 0.005);
}

// The flame-retardant grades: single densities of no note, ten curves at
// 5 mm/min each, to fracture up to 40 C (SK643FR 60 C) and ending there at
// their strains at break, the others stopped at 3.5 %; SK642FR's 40 C
// curve noted without the standard.
TEST(PBTsP36_CrastinSK609ToCrastinSK643FR, FlameRetardantGrades) {
  const double celsius[] = {-40, -20, 0, 23, 40, 60, 80, 100, 120, 160};
  struct Row {
    long uid;
    double rho, lastToBreak;
    std::vector<double> breaks;
  };
  const Row rows[] = {{SK641FR, 1.54, 40, {0.028, 0.028, 0.0277, 0.03, 0.033}},
                      {SK642FR, 1.69, 40, {0.0267, 0.0267, 0.0278, 0.03, 0.03}},
                      {SK643FR, 1.63, 60, {0.0228, 0.023, 0.0226, 0.0275, 0.0278, 0.035}}};
  const std::string astm = "NC010, ASTM(D638)ASTM, " + str(UserLabels::getCrossHeadSpeedNote(5)),
                    plain = "NC010, " + str(UserLabels::getCrossHeadSpeedNote(5));
  for (const Row& r : rows) {
    SCOPED_TRACE(r.uid);
    P23Line::expectSingleDensity(run(), r.uid, r.rho, "");
    expectStressStrainAtSpeed(run(), r.uid, 5, ConstantsForPlasticsData::APPROXIMATE_STRAIN_RATE_ASTM_D638_5_5p1_MM_MIN,
                              celsius);
    for (int o = 0; o < 10; ++o) {
      SCOPED_TRACE(o);
      const BlockOfData& d = run().at(r.uid, SS, 0, o);
      const std::string stop = str(celsius[o] <= r.lastToBreak ? ConstantsForPlasticsData::TESTED_TO_BREAK
                                                               : ConstantsForPlasticsData::NOT_TESTED_TO_BREAK),
                        label = run().orientationLabel(r.uid, SS, 0, o);
      EXPECT_EQ(label.size() - stop.size(), label.rfind(stop));
      EXPECT_EQ((r.uid == SK642FR && o == 4 ? plain : astm) + ", " + stop + ", " +
                    str(ConstantsForPlasticsData::APPROXIMATE_STRAIN_RATE),
                str(d.note));
      EXPECT_EQ((size_t)o < r.breaks.size() ? r.breaks[o] : 0.035, d.getTemperature(1));
    }
  }
}

// Permittivity lines in ln f: 4.1 to 3.9 (SK609), 3.6 to 3.4, 3.7 to 3.5
// and 3.8 to 3.7 from 50 Hz to 1 MHz; dissipation 0.013, 0.017 (SK641FR and
// SK642FR, one text) and 0.016 at 1 MHz.
TEST(PBTsP36_CrastinSK609ToCrastinSK643FR, DielectricLines) {
  P31Line::expectDamDielectrics(run(), SK609, 4.1, 3.9, 0.0051064, 0.013);
  P31Line::expectDamDielectrics(run(), SK641FR, 3.6, 3.4, 0.003117, 0.017);
  P31Line::expectDamDielectrics(run(), SK642FR, 3.7, 3.5, 0.003117, 0.017);
  P31Line::expectDamDielectrics(run(), SK643FR, 3.8, 3.7, 0.003113, 0.016);
  EXPECT_EQ(str(run().at(SK641FR, DF, 0, 0).getEquation(0)), str(run().at(SK642FR, DF, 0, 0).getEquation(0)));
}

}  // namespace
