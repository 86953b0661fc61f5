// The Crastin grades of zDefinePBTsP32: records and counts with the separator, references and
// versions, the resistivity pair of LW9130 at orientation level, its
// modulus and strength against temperature, its stress-strain series, its
// flexural fatigue and its dielectric lines.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "catalog/TempConversion.h"
#include "catalog/UserLabels.h"
#include "data/PBTsP23_Support.h"
#include "data/PBTsP31_Support.h"
#include "data/PBTsTestSupport.h"
#include "notes/ConstantsForPlasticsData.h"
#include "notes/ReferencesDupont.h"

namespace {

using namespace PBTsTest;

constexpr long LW9130 = 2193, S600F10 = 2182, S600F20 = 2183;
constexpr int SS = P::ENG_STRESS_ENG_STRAIN, FAT = P::FATIGUE_S_N_CURVE;

const PBTs& run() { return classRun(32, 4); }

// clang-format off
const Record RECORDS[] = {
    {LW9130,  "Crastin LW9130",  0, 486.15, 30, 15, 7},
    {-1,      "-----",           0, 0,      0,  0,  0},
    {S600F10, "Crastin S600F10", 0, 498.15, 0,  23, 6},
    {S600F20, "Crastin S600F20", 0, 498.15, 0,  12, 7},
};
// clang-format on

// The expansion sets (property, orientation) the two S600 grades share.
const std::pair<int, int> EXPANSION[] = {{P::DL_L, 0}, {P::DL_L, 1}, {P::DL_L, 2}, {P::MTE, 0}, {P::MTE, 1},
                                         {P::MTE, 2},  {P::CTE, 0},  {P::CTE, 1},  {P::CTE, 2}};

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
// 433.16 K, the segments meeting at their inner breakpoints; ten
// stress-strain curves at -40 to 160 C, tested to fracture up to 40 C,
// from the origin to 0.025, 0.0253, 0.0255 or 0.03; flexural fatigue at
// R = -1, 114.9 MPa at 1000 cycles, 45.2 MPa at 1e7.
TEST(PBTsP32_CrastinLW9130ToCrastinS600F20, Lw9130Curves) {
  P31Line::expectIso527Curves(
      run(), LW9130,
      {{P::ELASTIC_MODULUS, 3, 11.22, 2.71, 1e-4}, {P::ULTIMATE_TENSILE_STRENGTH, 3, 180.8, 31.1, 0.002}});
  P31Line::expectAstmSeries(run(), LW9130, {0.025, 0.025, 0.025, 0.0253, 0.0255, 0.03, 0.03, 0.03, 0.03, 0.03});
  P31Line::expectFlexuralFatigue(run(), LW9130, 1000, 114.9, 1e7, 45.2);
}

// 4.0 and 3.5, 0.0023 and 0.0175 at 100 Hz and 1 MHz.
TEST(PBTsP32_CrastinLW9130ToCrastinS600F20, DielectricLines) {
  expectDielectricAt23C(run(), LW9130, 4.0, 3.5, 0.0023, 0.0175);
}

}  // namespace

namespace {

// The S600 grades are unfilled PBT that set no filler content (0 kept);
// S600F10's material note opens with its UL 94 rating, S600F20 has none.
TEST(PBTsP32_CrastinLW9130ToCrastinS600F20, S600GradesAreUnfilledPbt) {
  for (long uid : {S600F10, S600F20}) {
    const Material& m = run().byId(uid);
    EXPECT_EQ(PBT_TYPE, (int)m.getGenericPolymerType()) << uid;
    EXPECT_EQ(0.0, m.getFillerContentWtPct()) << uid;
    EXPECT_NE(std::string::npos, str(m.getComposition()).find("non-reinforced")) << uid;
  }
  EXPECT_EQ(0u, str(run().byId(S600F10).getMaterialNote()).find(str(UserLabels::getULFlammability("HB", "1.5"))));
  EXPECT_EQ("", str(run().byId(S600F20).getMaterialNote()));
}

// S600F10 cites the design guide but for its expansion and density (the
// resin guide) and its dielectric lines (the electrical-tests report);
// S600F20 the resin guide but for those lines.  Only S600F10 has a "992"
// set, its surface resistivity; S600F20 has no electrical values.
TEST(PBTsP32_CrastinLW9130ToCrastinS600F20, S600ReferencesAndVersions) {
  const std::vector<P31Line::PropertyReference> dielectric = {
      {P::DIELECTRIC_CONSTANT_RELATIVE_PERMITTIVITY, electricalReport()}, {P::DISSIPATION_FACTOR, electricalReport()}};
  std::vector<P31Line::PropertyReference> s600f10 = dielectric;
  for (int p : {P::DL_L, P::MTE, P::CTE, P::DENSITY}) s600f10.push_back({p, crastinGuide()});
  P31Line::expectReferencesByProperty(run(), S600F10, designGuide(), s600f10);
  P31Line::expectReferencesByProperty(run(), S600F20, crastinGuide(), dielectric);
  for (long uid : {S600F10, S600F20}) P23Line::expectVersions(run(), uid);
  P23Line::expectNoSetsOf(run(), S600F20,
                          {P::SURFACE_ELECTRICAL_RESISTIVITY, P::ELECTRICAL_RESISTIVITY, P::ELECTRICAL_CONDUCTIVITY});
}

// S600F10's surface resistivity, a minimum value under the solid phase,
// and its phase-level pair, 1e14 ohm-m and 1e-14 S/m.
TEST(PBTsP32_CrastinLW9130ToCrastinS600F20, S600F10Resistivities) {
  P23Line::expectSurfaceMinimum(run(), S600F10, 1e14, "IEC(60093)IEC");
  expectResistivityValuePair(run(), S600F10, 1e14, -1);
  EXPECT_NEAR(1e-14, run().value(S600F10, P::ELECTRICAL_CONDUCTIVITY, 0, -1, 293.15), 1e-20);
  EXPECT_EQ(str(ConstantsForEstimatedFrom::getElectricalMinMaxNoteStr(P::ELECTRICAL_RESISTIVITY, "IEC(60093)IEC")),
            str(run().at(S600F10, P::ELECTRICAL_RESISTIVITY, 0).note));
}

// The room-temperature values and the phases they sit under.
TEST(PBTsP32_CrastinLW9130ToCrastinS600F20, S600Values) {
  struct Row {
    long uid;
    int p, o;
    std::string phase;
    double value;
  };
  const std::string solid = str(PhaseOrientationNames::SOLID_PHASE),
                    at50 = "ISO 527, " + str(UserLabels::getCrossHeadSpeedLabel(50));
  const Row rows[] = {
      {S600F10, P::YIELD_STRENGTH, -1, "ISO 527", 58},       {S600F10, P::FLEXURAL_STRENGTH, -1, "ISO 178", 85},
      {S600F10, P::THERMAL_CONDUCTIVITY, -1, solid, 0.0025}, {S600F20, P::PERCENT_ELONGATION, 0, at50, 50},
      {S600F20, P::ELASTIC_MODULUS, -1, "ISO 527", 2.6},     {S600F20, P::FLEXURAL_MODULUS, -1, "ISO 178", 2.2},
      {S600F20, P::FLEXURAL_STRENGTH, -1, "ISO 178", 85},    {S600F20, P::THERMAL_CONDUCTIVITY, -1, solid, 0.0025},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(testing::Message() << r.uid << ", " << r.p);
    EXPECT_TRUE(run().at(r.uid, r.p, 0, r.o).isSinglePointData());
    EXPECT_EQ(r.phase, run().phaseLabel(r.uid, r.p, 0));
    EXPECT_NEAR(r.value, run().value(r.uid, r.p, 0, r.o, 293.15), 1e-9 * r.value);
  }
  expectColourValues(run(), S600F20, {{P::YIELD_STRENGTH, "BK851", 58, 57}});
  EXPECT_EQ(
      0u, str(run().at(S600F20, P::PERCENT_ELONGATION, 0, 0).note).find(str(ConstantsForEstimatedFrom::MINIMUM_VALUE)));
}

// The S600 grades' nine expansion sets are one: the same texts and notes,
// the notes saying so.  The dL/L is the MTE times (T - 293) within 7e-9,
// the transverse the parallel plus 1e-5 (T - 293), the CTE its derivative,
// the weighted average (parallel + 2 transverse) / 3, its MTE the quotient
// dL/L / (T - 293); at 293 K MTE and CTE agree.
TEST(PBTsP32_CrastinLW9130ToCrastinS600F20, S600SharedExpansion) {
  for (const auto& set : EXPANSION) {
    SCOPED_TRACE(testing::Message() << set.first << "|" << set.second);
    const BlockOfData &a = run().at(S600F10, set.first, 0, set.second),
                      &b = run().at(S600F20, set.first, 0, set.second);
    EXPECT_EQ(str(a.getEquation(0)), str(b.getEquation(0)));
    EXPECT_EQ(str(a.note), str(b.note));
    EXPECT_EQ(a.getRefTemperatureK(), b.getRefTemperatureK());
    EXPECT_EQ(233.0, a.getTemperature(0));
    EXPECT_EQ(433.16, a.getTemperature(1));
    EXPECT_EQ("NC010", run().phaseLabel(S600F10, set.first, 0));
    EXPECT_EQ(directionLabel(set.second), run().orientationLabel(S600F10, set.first, 0, set.second));
    if (set.second < 2) {
      EXPECT_NE(std::string::npos, str(a.note).find("same data given for Crastin S600F10 and Crastin S600F20"));
    }
  }
  const long u = S600F10;
  auto v = [u](int p, int o, double T) { return run().value(u, p, 0, o, T); };
  for (double T = 233; T <= 433.16; T += 10) {
    SCOPED_TRACE(T);
    for (int o = 0; o < 2; ++o) {
      EXPECT_NEAR(v(P::MTE, o, T) * (T - 293), v(P::DL_L, o, T), 7e-9);
    }
    EXPECT_NEAR(v(P::DL_L, 0, T) + 1e-5 * (T - 293), v(P::DL_L, 1, T), 1e-9);
    EXPECT_NEAR((v(P::DL_L, 0, T) + 2 * v(P::DL_L, 1, T)) / 3, v(P::DL_L, 2, T), 1e-9);
    EXPECT_NEAR(v(P::MTE, 2, T) * (T - 293), v(P::DL_L, 2, T), 1e-9);
    for (int o = 0; o < 3; ++o) {
      EXPECT_NEAR((v(P::DL_L, o, T + 0.01) - v(P::DL_L, o, T - 0.01)) / 0.02, v(P::CTE, o, T), 1e-9) << o;
    }
  }
  EXPECT_NEAR(-0.0047516, v(P::DL_L, 0, 233), 1e-7);
  EXPECT_NEAR(0.0238017, v(P::DL_L, 0, 433.16), 1e-7);
  EXPECT_NEAR(-0.0051516, v(P::DL_L, 2, 233), 1e-7);
  EXPECT_NEAR(0.0247361, v(P::DL_L, 2, 433.16), 1e-7);
  EXPECT_NEAR(7.91934e-5, v(P::MTE, 0, 233), 1e-10);
  EXPECT_NEAR(1.69818e-4, v(P::MTE, 0, 433.16), 1e-9);
  EXPECT_NEAR(6.81297e-5, v(P::CTE, 0, 233), 1e-10);
  EXPECT_NEAR(2.70892e-4, v(P::CTE, 0, 433.16), 1e-9);
  EXPECT_NEAR(9.5084e-5, v(P::MTE, 0, 293), 1e-9);
  EXPECT_NEAR(9.5084e-5, v(P::CTE, 0, 293), 1e-9);
}

// Their densities within 1e-4 g/cm3 of 1.30 and 1.31 carried along that
// expansion: 1.320296, 1.300027 and 1.208107, 1.330452, 1.310027 and
// 1.217400 at 233, 293 and 433.16 K.
TEST(PBTsP32_CrastinLW9130ToCrastinS600F20, S600Density) {
  struct Row {
    long uid;
    double rho, at233, at293, at433;
  };
  for (const Row& r :
       {Row{S600F10, 1.30, 1.320296, 1.300027, 1.208107}, Row{S600F20, 1.31, 1.330452, 1.310027, 1.217400}}) {
    P31Line::expectDensityAlongWeightedMte(run(), r.uid, r.rho, 1e-4);
    EXPECT_NEAR(r.at233, run().value(r.uid, P::DENSITY, 0, 0, 233), 1e-6) << r.uid;
    EXPECT_NEAR(r.at293, run().value(r.uid, P::DENSITY, 0, 0, 293), 1e-6) << r.uid;
    EXPECT_NEAR(r.at433, run().value(r.uid, P::DENSITY, 0, 0, 433.16), 1e-6) << r.uid;
  }
}

// S600F10: modulus 3.23 to 0.188 GPa and strength 96.4 to 9.28 MPa from 233
// to 433.16 K; eight curves at 5 mm/min, -40 to 100 C, stopped before
// fracture at 5 %, those at 23 and 40 C in two pieces meeting at 50.11 MPa
// (0.0242) and 25.89 MPa (0.0222); fatigue 39.5 to 31.6 MPa from 50000 to
// 1e7 cycles.
TEST(PBTsP32_CrastinLW9130ToCrastinS600F20, S600F10Curves) {
  P31Line::expectIso527Curves(
      run(), S600F10,
      {{P::ELASTIC_MODULUS, 3, 3.23, 0.188, 1e-4}, {P::ULTIMATE_TENSILE_STRENGTH, 2, 96.4, 9.28, 0.002}});
  const double celsius[] = {-40, -20, 0, 23, 40, 60, 80, 100};
  expectStressStrainAtSpeed(run(), S600F10, 5, ConstantsForPlasticsData::APPROXIMATE_STRAIN_RATE_ASTM_D638_5_5p1_MM_MIN,
                            celsius);
  const std::string stop = str(ConstantsForPlasticsData::NOT_TESTED_TO_BREAK),
                    head = "NC010, ASTM(D638)ASTM, " + str(UserLabels::getCrossHeadSpeedNote(5)) + ", " + stop;
  for (int o = 0; o < 8; ++o) {
    SCOPED_TRACE(o);
    const BlockOfData& d = run().at(S600F10, SS, 0, o);
    EXPECT_EQ(0u, str(d.note).find(head));
    const std::string label = run().orientationLabel(S600F10, SS, 0, o);
    EXPECT_EQ(label.size() - stop.size(), label.rfind(stop));
    EXPECT_EQ(0.05, d.getTemperature(d.getNumOfEqu()));
    EXPECT_EQ(o == 3 || o == 4 ? 2 : 1, d.getNumOfEqu());
  }
  struct Split {
    int o;
    double strain, stress;
  };
  for (const Split& s : {Split{3, 0.0242, 50.11}, Split{4, 0.0222, 25.89}}) {
    const BlockOfData& d = run().at(S600F10, SS, 0, s.o);
    EXPECT_EQ(s.strain, d.getTemperature(1));
    EXPECT_NEAR(s.stress, DataChecker::value(d, SS, s.strain - 1e-12), 0.01) << s.o;
    EXPECT_NEAR(s.stress, DataChecker::value(d, SS, s.strain + 1e-12), 0.01) << s.o;
  }
  P31Line::expectFlexuralFatigue(run(), S600F10, 50000, 39.5, 1e7, 31.6);
}

// Their one pair of dielectric lines: 3.8 at 50 Hz and 3.2 at 1 MHz, 0.0021
// and 0.020.
TEST(PBTsP32_CrastinLW9130ToCrastinS600F20, S600DielectricLines) {
  for (long uid : {S600F10, S600F20}) P31Line::expectDamDielectrics(run(), uid, 3.8, 3.2, 0.0021, 0.020);
  for (int p : {P::DIELECTRIC_CONSTANT_RELATIVE_PERMITTIVITY, P::DISSIPATION_FACTOR}) {
    EXPECT_EQ(str(run().at(S600F10, p, 0, 0).getEquation(0)), str(run().at(S600F20, p, 0, 0).getEquation(0))) << p;
  }
}

}  // namespace
