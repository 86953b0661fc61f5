// The Crastin grades of zDefinePBTsP38: records and counts with the
// separator, references and versions, the resistivities, the values by
// colour, the expansion and density from it, the modulus, strength and
// elongation against temperature, the stress-strain series and the
// dielectric lines.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/PBTsP23_Support.h"
#include "data/PBTsP31_Support.h"
#include "data/PBTsTestSupport.h"
#include "notes/ReferencesDupont.h"

namespace {

using namespace PBTsTest;

constexpr long T803 = 11860, T805 = 2194, T841FR = 2196;
constexpr int SR = P::SURFACE_ELECTRICAL_RESISTIVITY, RES = P::ELECTRICAL_RESISTIVITY,
              COND = P::ELECTRICAL_CONDUCTIVITY, DK = P::DIELECTRIC_CONSTANT_RELATIVE_PERMITTIVITY,
              DF = P::DISSIPATION_FACTOR, SS = P::ENG_STRESS_ENG_STRAIN, E = P::ELASTIC_MODULUS,
              UTS = P::ULTIMATE_TENSILE_STRENGTH, K = P::THERMAL_CONDUCTIVITY, EL = P::PERCENT_ELONGATION;

// The fit types of the dielectric lines: a polynomial in ln x, and ln y as
// one in ln x.
constexpr int LN_X = 7, LN_LN = 3;

const PBTs& run() { return classRun(38, 4); }

// clang-format off
const Record RECORDS[] = {
    {-1,     "-----",          0, 0,      0,  0,  0},
    {T803,   "Crastin T803",   0, 478.15, 20, 12, 11},
    {T805,   "Crastin T805",   0, 478.15, 30, 23, 6},
    {T841FR, "Crastin T841FR", 0, 478.15, 10, 25, 6},
};
// clang-format on

// A separator, then the three Co-PBT grades; T803's other names keep their
// 30 % beside its 20 % composition and filler content.
TEST(PBTsP38_CrastinT803ToCrastinT841FR, AppendsTheSeparatorAndGrades) {
  expectRecords(run(), RECORDS);
  for (long uid : {T803, T805, T841FR}) {
    EXPECT_EQ(PBT_TYPE, (int)run().byId(uid).getGenericPolymerType()) << uid;
    EXPECT_NE(std::string::npos, str(run().byId(uid).getComposition()).find("Co-PBT")) << uid;
  }
  EXPECT_EQ(0u, str(run().byId(T803).getOtherNames()).find("30% glass reinforced"));
  EXPECT_EQ(0u, str(run().byId(T803).getComposition()).find("20% glass reinforced"));
  EXPECT_EQ(0u, str(run().byId(T841FR).getMaterialNote()).find(str(UserLabels::getULFlammability("V-0", "1.5"))));
}

// T803 cites the resin guide but for its surface resistivity (the design
// guide); T805 the design guide but for its expansion and density (the
// resin guide) and dielectric lines (the electrical-tests report); T841FR
// the resin guide but for its surface resistivity and curves against
// temperature and strain (the design guide) and dielectric lines.  The
// surface resistivity alone carries "992".
TEST(PBTsP38_CrastinT803ToCrastinT841FR, ReferencesAndVersions) {
  const std::vector<P31Line::PropertyReference> dielectric = {{DK, electricalReport()}, {DF, electricalReport()}};
  std::vector<P31Line::PropertyReference> t805 = dielectric, t841 = dielectric;
  for (int p : {(int)P::DL_L, (int)P::MTE, (int)P::CTE, (int)P::DENSITY}) t805.push_back({p, crastinGuide()});
  for (int p : {SR, E, UTS, EL, SS}) t841.push_back({p, designGuide()});
  P31Line::expectReferencesByProperty(run(), T803, crastinGuide(), {{SR, designGuide()}});
  P31Line::expectReferencesByProperty(run(), T805, designGuide(), t805);
  P31Line::expectReferencesByProperty(run(), T841FR, crastinGuide(), t841);
  for (long uid : {T803, T805, T841FR}) P23Line::expectVersions(run(), uid);
}

// Surface resistivities 1e14 ohm noted as the resistivity's minimum (the
// note text naming NC010 for T803 and T841FR); the volume pairs 1e13, 1e14
// (T805, under the solid phase) and 1e13 ohm-m, minimum and maximum values.
TEST(PBTsP38_CrastinT803ToCrastinT841FR, Resistivities) {
  auto minimum = [](const char* text) {
    return str(ConstantsForEstimatedFrom::getElectricalMinMaxNoteStr(P::ELECTRICAL_RESISTIVITY, text));
  };
  const std::string solid = str(PhaseOrientationNames::SOLID_PHASE);
  struct Row {
    long uid;
    std::string phase, surfaceNote;
    double volume;
  };
  for (const Row& r :
       {Row{T803, "NC010", minimum("NC010, IEC(60093)IEC"), 1e13}, Row{T805, solid, minimum("IEC(60093)IEC"), 1e14},
        Row{T841FR, "NC010", minimum("NC010, IEC(60093)IEC"), 1e13}}) {
    SCOPED_TRACE(r.uid);
    for (int p : {SR, RES, COND}) EXPECT_EQ(r.phase, run().phaseLabel(r.uid, p, 0)) << p;
    EXPECT_EQ(r.surfaceNote, str(run().at(r.uid, SR, 0).note));
    EXPECT_EQ(minimum("IEC(60093)IEC"), str(run().at(r.uid, RES, 0).note));
    EXPECT_NEAR(1e14, run().value(r.uid, SR, 0, -1, 293.15), 1e8);
    expectResistivityValuePair(run(), r.uid, r.volume, -1);
  }
}

// T803's tensile and flexural values by colour, T805's and T841FR's
// flexural strengths, their conductivities under the solid phase.
TEST(PBTsP38_CrastinT803ToCrastinT841FR, ValuesByColour) {
  expectColourValues(
      run(), T803,
      {{UTS, "BK851", 92, 85}, {EL, "BK851", 5, 5}, {E, "BK851", 4.9, 4.9}, {P::FLEXURAL_STRENGTH, "BK851", 145, 140}});
  expectColourValues(run(), T805, {{P::FLEXURAL_STRENGTH, "BK851", 175, 165}});
  expectColourValues(run(), T841FR, {{P::FLEXURAL_STRENGTH, "BK851", 110, 110}});
  for (long uid : {T805, T841FR}) {
    EXPECT_EQ(str(PhaseOrientationNames::SOLID_PHASE), run().phaseLabel(uid, K, 0)) << uid;
    EXPECT_EQ("ASTM(C177)ASTM", str(run().at(uid, K, 0).note)) << uid;
    EXPECT_NEAR(0.003, run().value(uid, K, 0, -1, 293.15), 1e-12) << uid;
  }
  EXPECT_EQ(nullptr, run().find(T803, K, 0));
}

// One mean coefficient per direction, the weighted average (parallel + 2
// transverse) / 3 written to nine digits; the densities 1.43, 1.51 and
// 1.54 g/cm3 at 293 K within 2e-8 and along the weighted average within
// 1e-7, 1.41230, 1.49576 and 1.52120 at 328.16 K.
TEST(PBTsP38_CrastinT803ToCrastinT841FR, ExpansionAndDensity) {
  struct Row {
    long uid;
    double par, tra, weighted, rho, at328;
  };
  for (const Row& r :
       {Row{T803, 3.5e-5, 1.6e-4, 1.18333333e-4, 1.43, 1.41230}, Row{T805, 3e-5, 1.2e-4, 9e-5, 1.51, 1.49576},
        Row{T841FR, 7e-5, 1.4e-4, 1.16666667e-4, 1.54, 1.52120}}) {
    P31Line::expectConstantExpansion(run(), {r.uid, r.par, r.tra, r.weighted, r.weighted}, 293, 328.16);
    EXPECT_NEAR((r.par + 2 * r.tra) / 3, r.weighted, 5e-13) << r.uid;
    P31Line::expectDensityAlongWeightedMte(run(), r.uid, r.rho, 1e-7);
    EXPECT_NEAR(r.rho, run().value(r.uid, P::DENSITY, 0, 0, 293), 2e-8) << r.uid;
    EXPECT_NEAR(r.at328, run().value(r.uid, P::DENSITY, 0, 0, 328.16), 1e-5) << r.uid;
  }
}

// T805's and T841FR's modulus and strength in three pieces each, meeting
// within 1e-6 GPa and 0.005 MPa (T841FR's strength 60.5531 and 60.5486 MPa
// at 304.5 K); their elongation at break from the stress-strain curves:
// T805 meeting at 3.20087 % at 273 K, T841FR 3.2 % to 273 K and 4.84087 %
// at 298.16 K.
TEST(PBTsP38_CrastinT803ToCrastinT841FR, CurvesAgainstTemperature) {
  for (long uid : {T805, T841FR}) {
    const double e233 = run().value(uid, E, 0, -1, 233), e433 = run().value(uid, E, 0, -1, 433.16),
                 s233 = run().value(uid, UTS, 0, -1, 233), s433 = run().value(uid, UTS, 0, -1, 433.16);
    EXPECT_GT(e233, e433) << uid;
    EXPECT_GT(s233, s433) << uid;
    P31Line::expectIso527Curves(run(), uid, {{E, 3, e233, e433, 1e-6}, {UTS, 3, s233, s433, 0.005}});
    const BlockOfData& el = run().at(uid, EL, 0, 0);
    SCOPED_TRACE(uid);
    EXPECT_EQ("NC010", run().phaseLabel(uid, EL, 0));
    EXPECT_EQ(str(ConstantsForPlasticsData::AT_BREAK), run().orientationLabel(uid, EL, 0, 0));
    ASSERT_EQ(2, el.getNumOfEqu());
    EXPECT_EQ(233.0, el.getTemperature(0));
    EXPECT_EQ(273.0, el.getTemperature(1));
    EXPECT_EQ(298.16, el.getTemperature(2));
    EXPECT_NEAR(DataChecker::value(el, EL, 273 - 1e-9), DataChecker::value(el, EL, 273 + 1e-9), 1e-4);
    EXPECT_EQ("NC010, calculated from the stress-strain curves, " + str(ConstantsForPlasticsData::AT_BREAK),
              str(el.note));
  }
  EXPECT_EQ(268.0, run().at(T805, E, 0).getTemperature(1));
  EXPECT_EQ(304.5, run().at(T841FR, UTS, 0).getTemperature(1));
  const BlockOfData& s = run().at(T841FR, UTS, 0);
  EXPECT_NEAR(60.5531, DataChecker::value(s, UTS, 304.5 - 1e-9), 1e-4);
  EXPECT_NEAR(60.5486, DataChecker::value(s, UTS, 304.5 + 1e-9), 1e-4);
  EXPECT_NEAR(3.20087, run().value(T805, EL, 0, 0, 273), 1e-5);
  EXPECT_NEAR(3.2, run().value(T841FR, EL, 0, 0, 250), 1e-12);
  EXPECT_NEAR(4.84087, run().value(T841FR, EL, 0, 0, 298.16), 1e-5);
}

// T805's eight curves (no 80, 100 and 140 C) to fracture up to 23 C, the
// others to 4.5 %; T841FR's ten to fracture up to 0 C, the others to
// 3.5 %.
TEST(PBTsP38_CrastinT803ToCrastinT841FR, StressStrainSeries) {
  const double rate = ConstantsForPlasticsData::APPROXIMATE_STRAIN_RATE_ASTM_D638_5_5p1_MM_MIN;
  const double t805[] = {-40, -20, 0, 23, 40, 60, 120, 160};
  const double t841[] = {-40, -20, 0, 23, 40, 60, 80, 100, 120, 160};
  expectStressStrainAtSpeed(run(), T805, 5, rate, t805);
  expectStressStrainAtSpeed(run(), T841FR, 5, rate, t841);
  struct Row {
    long uid;
    const double* celsius;
    int n;
    double lastToBreak, common;
    std::vector<double> breaks;
  };
  const Row rows[] = {{T805, t805, 8, 23, 0.045, {0.032, 0.032, 0.0315, 0.0413}},
                      {T841FR, t841, 10, 0, 0.035, {0.0314, 0.0313, 0.0312}}};
  for (const Row& r : rows) {
    for (int o = 0; o < r.n; ++o) {
      SCOPED_TRACE(testing::Message() << r.uid << ", " << o);
      const BlockOfData& d = run().at(r.uid, SS, 0, o);
      const bool toBreak = r.celsius[o] <= r.lastToBreak;
      const std::string stop = str(toBreak ? ConstantsForPlasticsData::TESTED_TO_BREAK
                                           : ConstantsForPlasticsData::NOT_TESTED_TO_BREAK),
                        label = run().orientationLabel(r.uid, SS, 0, o);
      EXPECT_EQ(label.size() - stop.size(), label.rfind(stop));
      EXPECT_NE(std::string::npos, str(d.note).find(stop));
      EXPECT_EQ(toBreak ? r.breaks[o] : r.common, d.getTemperature(1));
    }
  }
}

// T803's lines to IEC 60250 in ln f from 50 Hz: 3.8 to 3.6, 0.01 to 0.02;
// T805's of the electrical-tests report, both in ln f: 4.4 to 4.0, 0.0103
// to 0.022; T841FR's 4.0 to 3.8 and, in ln-ln, 0.0101 to 0.018.
TEST(PBTsP38_CrastinT803ToCrastinT841FR, DielectricLines) {
  for (int p : {DK, DF}) {
    SCOPED_TRACE(p);
    const BlockOfData& d = run().at(T803, p, 0, 0);
    EXPECT_EQ("IEC 60250", run().phaseLabel(T803, p, 0));
    EXPECT_EQ("tested at $$23C$$", run().orientationLabel(T803, p, 0, 0));
    EXPECT_EQ(str(UserLabels::limitedData("50 Hz and 1 MHz")) + ", IEC(60250)IEC", str(d.note));
    EXPECT_EQ(50.0, d.getTemperature(0));
    EXPECT_EQ(1e6, d.getTemperature(1));
    EXPECT_EQ(LN_X, (int)d.getEquationType());
    EXPECT_EQ(LN_X, (int)run().at(T805, p, 0, 0).getEquationType());
  }
  EXPECT_NEAR(3.8, run().value(T803, DK, 0, 0, 50), 1e-6);
  EXPECT_NEAR(3.6, run().value(T803, DK, 0, 0, 1e6), 1e-6);
  EXPECT_NEAR(0.01, run().value(T803, DF, 0, 0, 50), 1e-6);
  EXPECT_NEAR(0.02, run().value(T803, DF, 0, 0, 1e6), 1e-6);
  P31Line::expectDamDielectrics(run(), T805, 4.4, 4.0, 0.010264, 0.022);
  P31Line::expectDamDielectrics(run(), T841FR, 4.0, 3.8, 0.01013, 0.018);
  EXPECT_EQ(LN_LN, (int)run().at(T841FR, DF, 0, 0).getEquationType());
}

}  // namespace
