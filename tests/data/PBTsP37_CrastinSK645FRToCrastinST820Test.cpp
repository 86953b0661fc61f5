// The Crastin grades of zDefinePBTsP37: records and counts with the two
// separators, references and versions, the resistivities, the values by
// colour, the expansion and density from it, the modulus and strength
// against temperature, the stress-strain series, the flexural fatigue and
// the dielectric lines.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/PBTsP23_Support.h"
#include "data/PBTsP31_Support.h"
#include "data/PBTsTestSupport.h"
#include "notes/ReferencesDupont.h"

namespace {

using namespace PBTsTest;

constexpr long SK645FR = 2195, SK673GW = 9808, SO653 = 2189, SO655 = 2190, ST820 = 11857;
constexpr int SR = P::SURFACE_ELECTRICAL_RESISTIVITY, RES = P::ELECTRICAL_RESISTIVITY,
              COND = P::ELECTRICAL_CONDUCTIVITY, DK = P::DIELECTRIC_CONSTANT_RELATIVE_PERMITTIVITY,
              DF = P::DISSIPATION_FACTOR, SS = P::ENG_STRESS_ENG_STRAIN, E = P::ELASTIC_MODULUS,
              UTS = P::ULTIMATE_TENSILE_STRENGTH, K = P::THERMAL_CONDUCTIVITY, EL = P::PERCENT_ELONGATION;

const PBTs& run() { return classRun(37, 7); }

// clang-format off
const Record RECORDS[] = {
    {SK645FR, "Crastin SK645FR", 0, 498.15, 30, 15, 7},
    {SK673GW, "Crastin SK673GW", 0, 0,      20, 2,  1},
    {-1,      "-----",           0, 0,      0,  0,  0},
    {SO653,   "Crastin SO653",   0, 498.15, 20, 14, 6},
    {SO655,   "Crastin SO655",   0, 498.15, 30, 12, 5},
    {-1,      "-----",           0, 0,      0,  0,  0},
    {ST820,   "Crastin ST820",   0, 498.15, 0,  12, 13},
};
// clang-format on

// Three groups, the third and sixth records separators; SK673GW has no
// melting point and no material note, ST820 no filler content.
TEST(PBTsP37_CrastinSK645FRToCrastinST820, AppendsTheGradesAndSeparators) {
  expectRecords(run(), RECORDS);
  for (long uid : {SK645FR, SK673GW, SO653, SO655, ST820}) {
    EXPECT_EQ(PBT_TYPE, (int)run().byId(uid).getGenericPolymerType()) << uid;
  }
  EXPECT_EQ("", str(run().byId(SK673GW).getMaterialNote()));
  EXPECT_NE(std::string::npos, str(run().byId(SK673GW).getComposition()).find("glow wire resistant"));
  EXPECT_NE(std::string::npos, str(run().byId(SO653).getOtherNames()).find("PBT-GB20"));
  EXPECT_NE(std::string::npos, str(run().byId(ST820).getOtherNames()).find("PBT-HI"));
  EXPECT_EQ(0u, str(run().byId(SK645FR).getMaterialNote()).find(str(UserLabels::getULFlammability("V-0", "0.75"))));
}

// Each grade's usual reference and those of its other sets; the surface
// resistivity alone carries "992" (SK673GW, which has none, no such set).
TEST(PBTsP37_CrastinSK645FRToCrastinST820, ReferencesAndVersions) {
  const std::vector<P31Line::PropertyReference> dielectric = {{DK, electricalReport()}, {DF, electricalReport()}};
  std::vector<P31Line::PropertyReference> sk645 = dielectric, so653 = dielectric;
  for (int p : {EL, (int)P::FLEXURAL_STRENGTH}) sk645.push_back({p, dupontBrochure()});
  for (int p : {EL, (int)P::FLEXURAL_STRENGTH, (int)P::DL_L, (int)P::MTE, (int)P::CTE, (int)P::DENSITY}) {
    so653.push_back({p, dupontBrochure()});
  }
  P31Line::expectReferencesByProperty(run(), SK645FR, designGuide(), sk645);
  P31Line::expectReferencesByProperty(run(), SK673GW, designGuide(), dielectric);
  P31Line::expectReferencesByProperty(run(), SO653, designGuide(), so653);
  P31Line::expectReferencesByProperty(run(), SO655, designGuide(), dielectric);
  P31Line::expectReferencesByProperty(run(), ST820, crastinGuide(), {});
  for (long uid : {SK645FR, SK673GW, SO653, SO655, ST820}) P23Line::expectVersions(run(), uid);
  P23Line::expectNoSetsOf(run(), SK673GW, {SR, RES, COND});
}

// Surface resistivities and volume pairs, their phases and notes: the
// note builders handed the resistivity's id, SO653's note text naming
// NC010, ST820's surface note the plain standard.
TEST(PBTsP37_CrastinSK645FRToCrastinST820, Resistivities) {
  const std::string solid = str(PhaseOrientationNames::SOLID_PHASE);
  auto minimum = [](const char* text) {
    return str(ConstantsForEstimatedFrom::getElectricalMinMaxNoteStr(P::ELECTRICAL_RESISTIVITY, text));
  };
  struct Row {
    long uid;
    std::string phase, surfaceNote, volumeNote;
    double surface, volume;
  };
  const Row rows[] = {
      {SK645FR, solid, minimum("IEC(60093)IEC"), "IEC(60093)IEC", 1e14, 1e14},
      {SO653, "NC010", minimum("NC010, IEC(60093)IEC"), minimum("NC010, IEC(60093)IEC"), 1e14, 1e13},
      {SO655, solid, minimum("IEC(60093)IEC"), minimum("IEC(60093)IEC"), 1e14, 1e13},
      {ST820, "NC010", "IEC(60093)IEC", minimum("IEC(60093)IEC"), 1e15, 1e13},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.uid);
    for (int p : {SR, RES, COND}) EXPECT_EQ(r.phase, run().phaseLabel(r.uid, p, 0)) << p;
    EXPECT_EQ(r.surfaceNote, str(run().at(r.uid, SR, 0).note));
    EXPECT_EQ(r.volumeNote, str(run().at(r.uid, RES, 0).note));
    EXPECT_NEAR(r.surface, run().value(r.uid, SR, 0, -1, 293.15), 1e-6 * r.surface);
    expectResistivityValuePair(run(), r.uid, r.volume, -1);
  }
}

// The values by colour: ST820's for NC010 and BK851 (its elongations at
// 50 mm/min as orientations 0 and 1 of one phase); SO653's conductivity for
// BK509 alone (phase 1); the single densities of no note.
TEST(PBTsP37_CrastinSK645FRToCrastinST820, ValuesByColourAndDensities) {
  expectColourValues(run(), ST820,
                     {{P::YIELD_STRENGTH, "BK851", 38, 36},
                      {E, "BK851", 1.7, 1.6},
                      {P::FLEXURAL_MODULUS, "BK851", 1.55, 1.5},
                      {P::FLEXURAL_STRENGTH, "BK851", 50, 50}});
  EXPECT_EQ("ISO 527, " + str(UserLabels::getCrossHeadSpeedLabel(50)), run().phaseLabel(ST820, EL, 0));
  const double elongations[] = {150, 130};
  const char* colours[] = {"NC010", "BK851"};
  for (int o = 0; o < 2; ++o) {
    EXPECT_EQ(std::string(colours[o]) + ", " + str(ConstantsForPlasticsData::AT_BREAK),
              run().orientationLabel(ST820, EL, 0, o));
    EXPECT_NEAR(elongations[o], run().value(ST820, EL, 0, o, 293.15), 1e-9);
    EXPECT_EQ(0u, str(run().at(ST820, EL, 0, o).note).find(str(UserLabels::getCrossHeadSpeedNote(50))));
  }
  expectColourValues(run(), SK645FR, {{EL, "", 2.6, 0}, {P::FLEXURAL_STRENGTH, "", 180, 0}});
  expectColourValues(run(), SO653, {{EL, "", 10, 0}, {P::FLEXURAL_STRENGTH, "", 90, 0}});
  EXPECT_EQ(nullptr, run().find(SO653, K, 0));
  EXPECT_EQ("BK509", run().phaseLabel(SO653, K, 1));
  EXPECT_NEAR(0.0025, run().value(SO653, K, 1, -1, 293.15), 1e-12);
  EXPECT_NEAR(0.0029, run().value(SK645FR, K, 0, -1, 293.15), 1e-12);
  EXPECT_EQ("ISO 178", run().phaseLabel(SO655, P::FLEXURAL_STRENGTH, 0));
  struct Rho {
    long uid;
    double rho;
  };
  for (const Rho& r : {Rho{SK645FR, 1.69}, Rho{SK673GW, 1.56}, Rho{SO655, 1.53}}) {
    P23Line::expectSingleDensity(run(), r.uid, r.rho, "");
  }
}

// One coefficient in every direction: SO653 1.1e-4 1/K in the data sheet's
// layout, ST820 1.9e-4 (ASTM E831) in the resin guide's (DL_L 0.0038676
// and 0.0066804 at 328.16 K); their densities 1.45 and 1.22 g/cm3 at 293 K
// along it within 2e-7 relative, 1.4333 and 1.1959 at 328.16 K.
TEST(PBTsP37_CrastinSK645FRToCrastinST820, ExpansionAndDensity) {
  P31Line::expectSheetExpansion(run(), SO653, {1.1e-4, 1.1e-4, 1.1e-4}, false);
  P31Line::expectConstantExpansion(run(), {ST820, 1.9e-4, 1.9e-4, 1.9e-4, 1.9e-4, "ASTM(E831)ASTM"}, 293, 328.16);
  EXPECT_NEAR(0.0038676, run().value(SO653, P::DL_L, 0, 2, 328.16), 1e-10);
  EXPECT_NEAR(0.0066804, run().value(ST820, P::DL_L, 0, 2, 328.16), 1e-10);
  P31Line::expectDensityAlongWeightedMte(run(), SO653, 1.45, 2e-7 * 1.45, "DAM, NC010");
  P31Line::expectDensityAlongWeightedMte(run(), ST820, 1.22, 2e-7 * 1.22);
  EXPECT_NEAR(1.4333, run().value(SO653, P::DENSITY, 0, 0, 328.16), 1e-4);
  EXPECT_NEAR(1.1959, run().value(ST820, P::DENSITY, 0, 0, 328.16), 1e-4);
}

// Modulus from 233 to 433.16 K: SK645FR 13.953 to 3.6086 GPa in three
// pieces, SO653 4.7217 to 0.30757 and SO655 4.9998 to 0.32841 in five, all
// meeting within 1 part in 1e4; the strengths' pieces meeting too.
TEST(PBTsP37_CrastinSK645FRToCrastinST820, ModulusAndStrength) {
  struct Row {
    long uid;
    double e233, e433;
    int eSegments, utsSegments;
  };
  for (const Row& r :
       {Row{SK645FR, 13.953, 3.6086, 3, 3}, Row{SO653, 4.7217, 0.30757, 5, 2}, Row{SO655, 4.9998, 0.32841, 5, 2}}) {
    const double uts233 = run().value(r.uid, UTS, 0, -1, 233), uts433 = run().value(r.uid, UTS, 0, -1, 433.16);
    EXPECT_GT(uts233, uts433) << r.uid;
    P31Line::expectIso527Curves(
        run(), r.uid, {{E, r.eSegments, r.e233, r.e433, 1e-4 * r.e233}, {UTS, r.utsSegments, uts233, uts433, 1e-2}});
  }
  EXPECT_EQ(311.5, run().at(SO653, E, 0).getTemperature(2));
  EXPECT_EQ(311.4, run().at(SO655, E, 0).getTemperature(2));
}

// SK645FR's ten curves to fracture up to 40 C, ending at 0.02, 0.024,
// 0.025 and 0.03; SO655's eight to fracture up to 0 C, ending at 0.04,
// 0.0346 and 0.035, its -40 and 40 C curves in two pieces meeting at
// 75.9032 MPa (0.0254) and 23.5432 MPa (0.01); its 23 C curve past its
// top at its end.
TEST(PBTsP37_CrastinSK645FRToCrastinST820, StressStrainSeries) {
  const double rate = ConstantsForPlasticsData::APPROXIMATE_STRAIN_RATE_ASTM_D638_5_5p1_MM_MIN;
  const double sk645[] = {-40, -20, 0, 23, 40, 60, 80, 100, 120, 160};
  const double so655[] = {-40, -20, 0, 23, 40, 60, 80, 100};
  expectStressStrainAtSpeed(run(), SK645FR, 5, rate, sk645);
  expectStressStrainAtSpeed(run(), SO655, 5, rate, so655);
  struct Row {
    long uid;
    const double* celsius;
    int n;
    double lastToBreak;
    std::vector<double> ends;
  };
  const Row rows[] = {{SK645FR, sk645, 10, 40, {0.02, 0.02, 0.02, 0.024, 0.025, 0.03, 0.03, 0.03, 0.03, 0.03}},
                      {SO655, so655, 8, 0, {0.04, 0.04, 0.04, 0.04, 0.0346, 0.035, 0.035, 0.035}}};
  for (const Row& r : rows) {
    for (int o = 0; o < r.n; ++o) {
      SCOPED_TRACE(testing::Message() << r.uid << ", " << o);
      const BlockOfData& d = run().at(r.uid, SS, 0, o);
      const std::string stop = str(r.celsius[o] <= r.lastToBreak ? ConstantsForPlasticsData::TESTED_TO_BREAK
                                                                 : ConstantsForPlasticsData::NOT_TESTED_TO_BREAK),
                        label = run().orientationLabel(r.uid, SS, 0, o);
      EXPECT_EQ(label.size() - stop.size(), label.rfind(stop));
      EXPECT_NE(std::string::npos, str(d.note).find(stop));
      EXPECT_EQ(r.ends[o], d.getTemperature(d.getNumOfEqu()));
      EXPECT_EQ(r.uid == SO655 && (o == 0 || o == 4) ? 2 : 1, d.getNumOfEqu());
    }
  }
  struct Split {
    int o;
    double strain, stress;
  };
  EXPECT_GT(run().value(SO655, SS, 0, 3, 0.039), run().value(SO655, SS, 0, 3, 0.04));
  for (const Split& s : {Split{0, 0.0254, 75.9032}, Split{4, 0.01, 23.5432}}) {
    const BlockOfData& d = run().at(SO655, SS, 0, s.o);
    EXPECT_EQ(s.strain, d.getTemperature(1));
    EXPECT_NEAR(s.stress, DataChecker::value(d, SS, s.strain - 1e-12), 2e-3) << s.o;
    EXPECT_NEAR(s.stress, DataChecker::value(d, SS, s.strain + 1e-12), 2e-3) << s.o;
  }
}

// SK645FR's fatigue 119.15 MPa at 1000 cycles, 48.730 at 1e7.
TEST(PBTsP37_CrastinSK645FRToCrastinST820, FlexuralFatigue) {
  P31Line::expectFlexuralFatigue(run(), SK645FR, 1000, 119.15, 1e7, 48.730);
}

// Permittivity at 50 Hz and 1 MHz: 4.5 and 3.8, 4 and 3.6, 4 and 3.7, 4.6
// and 3.9; dissipation 0.0031127, 0.0051367, 0.0091148 and 0.014095 at
// 50 Hz, 0.016, 0.017, 0.016 and 0.019 at 1 MHz.  ST820's lines to IEC
// 60250 from 1 kHz: 3.5 to 3.4 and 0.003 to 0.020, both in ln f.
TEST(PBTsP37_CrastinSK645FRToCrastinST820, DielectricLines) {
  P31Line::expectDamDielectrics(run(), SK645FR, 4.5, 3.8, 0.0031127, 0.016);
  P31Line::expectDamDielectrics(run(), SK673GW, 4, 3.6, 0.0051367, 0.017);
  P31Line::expectDamDielectrics(run(), SO653, 4, 3.7, 0.0091148, 0.016);
  P31Line::expectDamDielectrics(run(), SO655, 4.6, 3.9, 0.014095, 0.019);
  for (int p : {DK, DF}) {
    SCOPED_TRACE(p);
    const BlockOfData& d = run().at(ST820, p, 0, 0);
    EXPECT_EQ("IEC 60250, NC010", run().phaseLabel(ST820, p, 0));
    EXPECT_EQ("NC010, " + str(UserLabels::limitedData("1 kHz and 1 MHz")) + ", IEC(60250)IEC", str(d.note));
    EXPECT_EQ(1000.0, d.getTemperature(0));
    EXPECT_EQ(1e6, d.getTemperature(1));
  }
  EXPECT_NEAR(3.5, run().value(ST820, DK, 0, 0, 1000), 1e-6);
  EXPECT_NEAR(3.4, run().value(ST820, DK, 0, 0, 1e6), 1e-6);
  EXPECT_NEAR(0.003, run().value(ST820, DF, 0, 0, 1000), 1e-6);
  EXPECT_NEAR(0.020, run().value(ST820, DF, 0, 0, 1e6), 1e-6);
}

}  // namespace
