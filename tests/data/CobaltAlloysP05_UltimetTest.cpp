// Haynes Ultimet (zDefineCobaltAlloysP05): one record with 79 curves and 27
// single values on 15 properties: physical sets, tensile data of three
// product forms against temperature and after nine aging treatments,
// compressive true stress-strain curves and axial fatigue curves.
#include <gtest/gtest.h>

#include <string>

#include "catalog/DefinePropNames.h"
#include "data/CobaltAlloysP03_Support.h"
#include "data/CobaltAlloysTestSupport.h"
#include "model/Property.h"
#include "notes/ConstantsForCreepFatigueData.h"
#include "notes/ConstantsForSinglePointData.h"

namespace {

using namespace CobaltAlloysTest;
using P = DefinePropNames;

// Loads the run of alloy class 5 once, on first use, and checks its single record from the outside
// in. The first test counts records, curves, single values, properties and version strings; the
// later ones go through the physical, tensile, compressive and fatigue sets. Most reads go through
// the shared object record, which calls ultimet() anew for each lookup and so reaches the same
// loaded run. Values are checked against literals, and notes and labels against those of sibling
// sets, so a text that changes in one set alone shows up.
const Alloys& ultimet() {
  static const Alloys run(5, 5, 110, 1);
  return run;
}

const long ULTIMET = 475;

// Holds the function and not its result, so building this global loads nothing. Passing a loaded
// run would do the work before main() and make it depend on the initialization order of other
// source files.
const CobaltAlloysP03Test::OneRecord record(ultimet, ULTIMET);

TEST(CobaltAlloysP05_Ultimet, AppendsOneRecordAtTheIndex) {
  // The totals add up from the tests below: 10 physical curves, 3 x 3 tensile, 8 x 7 compressive
  // and 4 fatigue curves make 79, and nine treatments with three properties make 27 single values.
  expectRecords(ultimet(), {{ULTIMET,
                             "Haynes Ultimet",
                             "Co",
                             {{0, "R31233"}, {1, "2.4681"}, {2, "CoCr26Ni9Mo5W"}, {4, "B-815 / B-818"}},
                             "",
                             0,
                             0,
                             79,
                             27}});
  const Material& m = ultimet().byId(ULTIMET);
  int properties = 0;
  // A property without data has a null slot. The 15 are ten physical and three tensile properties,
  // the compressive curves and the fatigue curves.
  for (int p = 0; p < Material::NUM_PROPERTIES; ++p)
    if (m.getProperty(p)) ++properties;
  EXPECT_EQ(15, properties);
  // Only the fatigue sets carry a version history of their own.
  int own = 0;
  DataTest::forEachDataSet(m, [&](int p, int, int, const BlockOfData& d) {
    const bool fatigue = p == P::FATIGUE_S_N_CURVE;
    if (fatigue) ++own;
    EXPECT_EQ(fatigue ? "950" : "948", str(d.getAddEditHistoryVersionStr())) << p;
  });
  // Without this count the loop would also pass on a record that had lost its fatigue sets.
  EXPECT_EQ(4, own);
}

TEST(CobaltAlloysP05_Ultimet, PhysicalSets) {
  const struct {
    int property;
    double hi, refT;
    bool emptyNote;
  } ROWS[] = {
      {P::DL_L, 1255.41, 293, false},
      {P::CTE, 1255.41, 0, false},
      {P::DENSITY, 1255.41, 0, false},
      {P::MTE, 1255.41, 293, false},
      {P::THERMAL_CONDUCTIVITY, 873.16, 0, true},
      {P::THERMAL_DIFFUSIVITY, 873.16, 0, true},
      {P::SPECIFIC_HEAT, 873.16, 0, true},
      {P::ELASTIC_MODULUS, 923.16, 0, false},
      {P::ELECTRICAL_RESISTIVITY, 873.16, 0, true},
      {P::ELECTRICAL_CONDUCTIVITY, 873.16, 0, false},
  };
  for (const auto& r : ROWS) {
    SCOPED_TRACE(r.property);
    const BlockOfData& d = record.set(r.property, 0);
    EXPECT_EQ(293, d.getTemperature(0));
    // Breakpoint 1 is the end of the first segment, so hi holds for these sets as long as they
    // consist of one segment.
    EXPECT_EQ(r.hi, d.getTemperature(1));
    EXPECT_EQ(r.refT, d.getRefTemperatureK());
    EXPECT_EQ(r.emptyNote, str(d.getNote()).empty());
  }
  IntermetallicsTest::expectPair(ultimet().byId(ULTIMET), P::ELECTRICAL_RESISTIVITY, P::ELECTRICAL_CONDUCTIVITY, 0, -1,
                                 "");
  // The sheet's mean coefficient runs up to 2.5 % above dL/L's ratio to T -
  // 293.
  expectExpansionSetsAgree(ultimet(), ULTIMET, 0.025);
}

// Phase 0: sheet, bar and plate against temperature, the bar's strengths
// between the other two; phase 1: nine aging treatments at room temperature, in
// ksi times 6.895.
TEST(CobaltAlloysP05_Ultimet, TensileDataAgainstTemperatureAndAfterAging) {
  const int UTS = P::ULTIMATE_TENSILE_STRENGTH, YS = P::YIELD_STRENGTH, EL = P::PERCENT_ELONGATION;
  const Material& m = ultimet().byId(ULTIMET);
  for (int p : {UTS, YS, EL}) {
    SCOPED_TRACE(p);
    EXPECT_EQ("effect of temperature", ultimet().phaseLabel(ULTIMET, p, 0));
    for (int o = 0; o < 3; ++o) {
      // Ties an orientation number to the same product form in all three properties; the
      // comparisons below go by the number alone.
      EXPECT_EQ(str(DataTest::orientationLabel(m, UTS, 0, o)), str(DataTest::orientationLabel(m, p, 0, o))) << o;
      EXPECT_EQ(0, record.set(p, 0, o).getRefTemperatureK()) << o;
    }
    EXPECT_EQ(811, record.set(p, 0, 1).getTemperature(record.set(p, 0, 1).getNumOfEqu()));
    // The condition on p skips the loop for elongation, since the ordering of the product forms is
    // expected of the strengths only. The upper limit of 700 K stays below the bar's last
    // breakpoint at 811 K.
    for (double T = 300; T <= 700 && p != EL; T += 50) {
      const double sheet = record.at(p, 0, 0, T), bar = record.at(p, 0, 1, T), plate = record.at(p, 0, 2, T);
      // Allows 3 % beyond either neighbour: with sheet at 900 and plate at 1000 the bar may lie
      // between 873 and 1030.
      EXPECT_LE(std::fmin(sheet, plate) * 0.97, bar) << T;
      EXPECT_GE(std::fmax(sheet, plate) * 1.03, bar) << T;
    }
  }
  const BlockOfData& ys = record.set(YS, 0, 1);
  EXPECT_NEAR(DataTest::polynomialValue(ys.getEquation(0), 477), DataTest::polynomialValue(ys.getEquation(1), 477),
              1e-3);
  for (int o = 0; o < 3; ++o) {
    const std::string uts = str(record.set(UTS, 0, o).getNote());
    EXPECT_EQ(uts + ", 0.2% offset", str(record.set(YS, 0, o).getNote())) << o;
    EXPECT_EQ(uts + ", elongation in LL(2 inch)LL", str(record.set(EL, 0, o).getNote())) << o;
  }
  // The row number is the orientation under phase 1, so the order of the rows matters. Strengths
  // are in ksi and get converted below; elongation is compared as it stands.
  const struct {
    double uts, ys, el;
  } AGED[] = {{148, 79, 36}, {148, 79, 34}, {155, 80, 47}, {155, 81, 47}, {149, 77, 44},
              {146, 85, 29}, {138, 77, 14}, {139, 71, 28}, {145, 71, 41}};
  const double ksi = ConstantsForSinglePointData::KSI_TO_MPA;
  // Checks the conversion factor against a literal, because the expected strengths below are
  // computed with the constant itself and could not reveal a change in it.
  EXPECT_NEAR(1020.46, 148 * ksi, 1e-9);
  for (int o = 0; o < 9; ++o) {
    SCOPED_TRACE(o);
    const std::string label = str(DataTest::orientationLabel(m, UTS, 1, o));
    const std::string note = str(record.set(UTS, 1, o).getNote());
    if (o > 0) {
      EXPECT_NE(std::string::npos, note.find(", " + label));
    }
    // The first pair spells out its type so that the list's element type can be deduced; the other
    // braces then convert to it.
    for (auto [p, v] : {std::pair<int, double>{UTS, AGED[o].uts * ksi}, {YS, AGED[o].ys * ksi}, {EL, AGED[o].el}}) {
      const BlockOfData& d = record.set(p, 1, o);
      EXPECT_TRUE(d.isSinglePointData()) << p;
      EXPECT_NEAR(v, valueAt(d, p, 293.15), 1e-9) << p;
      EXPECT_EQ(note, str(d.getNote())) << p;
      EXPECT_EQ(label, str(DataTest::orientationLabel(m, p, 1, o))) << p;
      EXPECT_EQ(ultimet().phaseLabel(ULTIMET, UTS, 1), ultimet().phaseLabel(ULTIMET, p, 1)) << p;
    }
  }
  EXPECT_EQ(nullptr, ultimet().find(ULTIMET, UTS, 1, 9));
}

// Temperatures are the orientations and strain rates the phases. Both lists have to ascend, as the
// grid check compares each curve with its lower neighbour, and their lengths are part of that
// function's parameter types, so a missing entry does not compile.
const double COMPRESSION_C[] = {950, 1000, 1050, 1100, 1125, 1150, 1200};
const double STRAIN_RATES[] = {0.001, 0.01, 0.05, 0.1, 0.5, 1, 5, 20};

TEST(CobaltAlloysP05_Ultimet, CompressiveCurvesOverStrainRatesAndTemperatures) {
  const int C = P::COMP_TRUE_STRESS_STRAIN;
  CobaltAlloysP03Test::expectCompressiveGrid(record, STRAIN_RATES, COMPRESSION_C, 0.5);
  // One set is enough here, since the grid check has already compared the composition of the other
  // 55 with it.
  EXPECT_NE(std::string::npos, str(record.set(C, 0, 0).getComposition()).find("8.81 Ni"));
  // Two segments each, meeting at the inner breakpoint.
  for (int phase = 0; phase < 8; ++phase) {
    for (int o = 0; o < 7; ++o) {
      const BlockOfData& d = record.set(C, phase, o);
      // A fatal check, because the next lines read the second equation and must not run without
      // it.
      ASSERT_EQ(2, d.getNumOfEqu()) << phase << "/" << o;
      const double a = d.getTemperature(1);
      EXPECT_NEAR(DataTest::polynomialValue(d.getEquation(0), a), DataTest::polynomialValue(d.getEquation(1), a), 0.01)
          << phase << "/" << o;
    }
  }
  EXPECT_EQ(0.72, record.set(C, 0, 0).getTemperature(2));
  EXPECT_EQ(0.0317, record.set(C, 0, 1).getTemperature(1));
  // At zero strain a polynomial comes down to its constant term, so this value pins that
  // coefficient, while the one at 0.08 depends on the higher terms too.
  EXPECT_NEAR(185.546448, record.at(C, 0, 0, 0), 1e-6);
  EXPECT_NEAR(219.45, record.at(C, 0, 0, 0.08), 0.01);
}

// Four axial curves at room temperature, R = 0.05, on the tested batch;
// E2 and E4 end in a constant segment.
TEST(CobaltAlloysP05_Ultimet, AxialFatigueCurves) {
  const int SN = P::FATIGUE_S_N_CURVE;
  const Material& m = ultimet().byId(ULTIMET);
  const std::string kind =
      str(ConstantsForCreepFatigueData::getFatigueType(ConstantsForCreepFatigueData::SN_MAXIMUM_STRESS));
  const int SEGMENTS[] = {1, 2, 1, 3};
  const double LAST[] = {1e7, 1e9, 7e6, 1e10};
  for (int o = 0; o < 4; ++o) {
    SCOPED_TRACE(o);
    const BlockOfData& d = record.set(SN, 0, o);
    EXPECT_EQ(SEGMENTS[o], d.getNumOfEqu());
    EXPECT_EQ(LAST[o], d.getTemperature(d.getNumOfEqu()));
    EXPECT_NEAR(293.15, d.getRefTemperatureK(), 1e-9);
    FeAlloysTest::expectExtras(d, 0.05, 1e10, 1.0);
    EXPECT_NE(std::string::npos, str(d.getComposition()).find("26 Cr"));
    EXPECT_EQ(str(record.set(SN, 0, 0).getReference()), str(d.getReference()));
    const std::string label = str(DataTest::orientationLabel(m, SN, 0, o)), note = str(d.getNote());
    // The last occurrence has to start exactly one length of kind before the end, which makes this
    // an ends-with test. The note's version goes back two more characters for the comma and space.
    EXPECT_EQ(label.size() - kind.size(), label.rfind(kind));
    EXPECT_EQ(note.size() - kind.size() - 2, note.rfind(", " + kind));
    // The tested batch's tensile summary closes every note.
    const auto summary = [](const std::string& t) { return t.substr(t.find("during the test, ")); };
    // A note without the marker makes find() return npos and substr() throw, so its absence fails
    // the test as well.
    EXPECT_EQ(summary(str(record.set(SN, 0, 0).getNote())), summary(note));
    // Stress falls with the cycles.
    EXPECT_GT(record.at(SN, 0, o, d.getTemperature(0)), record.at(SN, 0, o, d.getTemperature(1)));
  }
  EXPECT_NEAR(504.7702, record.at(SN, 0, 1, 1e8), 1e-4);
  EXPECT_NEAR(472.2904, record.at(SN, 0, 3, 5e9), 1e-4);
}

}  // namespace
