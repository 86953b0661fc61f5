// The Ixef grades 1032, 1521, 1524 and 1622 (zDefinePolyarylamidesP01):
// records and counts, the room-temperature values by specimen state, the
// expansion lines and Ixef 1622's design-guide expansion with its density,
// the resistivity pairs, the tensile curves' test conditions, Ixef 1032's
// tensile creep at 50 C, Ixef 1521's melt viscosity and Ixef 1622's
// dielectric curves.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "catalog/UserLabels.h"
#include "data/FunctionsForDataInput.h"
#include "data/PolyarylamidesTestSupport.h"
#include "notes/ConstantsForPlasticsData.h"

namespace {

using namespace PolyarylamidesTest;

constexpr long IXEF1032 = 9422, IXEF1521 = 3116, IXEF1524 = 12805, IXEF1622 = 3117;
constexpr long IXEF1002 = 12802;  // zDefinePolyarylamidesP00, for the texts the classes share

const Polyarylamides& run() { return classRun(1, 4); }
const Polyarylamides& firstClass() { return classRun(0, 4); }

const Record RECORDS[] = {
    {IXEF1032, "Ixef 1032", 0, 0, 60, 17, 11},
    {IXEF1521, "Ixef 1521", 0, 0, 50, 10, 8},
    {IXEF1524, "Ixef 1524", 0, 0, 50, 1, 8},
    {IXEF1622, "Ixef 1622", 0, 0, 50, 16, 10},
};

TEST(PolyarylamidesP01_Ixef1032To1622, AppendsFourRecords) {
  expectRecords(run(), RECORDS);
  for (int i = 0; i < 4; ++i) {
    EXPECT_EQ(0.0, run().record(i).getMolecularWeight()) << i;
    for (int k = 0; k < MaterialStandardsEnums::NUM_STANDARDS; ++k)
      EXPECT_EQ("", str(run().record(i).getMaterialStandard((MaterialStandardsEnums::MaterialStandardsTypes)k))) << i;
  }
  // The notes open with the UL 94 label the shared builder makes.
  for (long uid : {IXEF1032, IXEF1622})
    EXPECT_EQ(0u, str(run().byId(uid).getMaterialNote()).find(str(UserLabels::getULFlammability("HB")))) << uid;
  EXPECT_EQ(0u, str(run().byId(IXEF1521).getMaterialNote())
                    .find(str(UserLabels::getULFlammability("V-0", "1.5-3", "1.5 mm", 130))));
}

// Ixef 1032, 1524 and 1622 give their values by specimen state, orientation
// 0 "dry" and 1 "conditioned", each noted with its state first; Ixef 1622's
// one yield strength is conditioned at orientation 0.  Ixef 1521 gives no
// state: its values are phase-level, its elongation alone at orientation 0.
TEST(PolyarylamidesP01_Ixef1032To1622, ValuesBySpecimenState) {
  const struct {
    long uid;
    int property, orientation;
    const char* state;
  } states[] = {
      {IXEF1032, P::ELASTIC_MODULUS, 0, "dry"},
      {IXEF1032, P::ELASTIC_MODULUS, 1, "conditioned"},
      {IXEF1032, P::ULTIMATE_TENSILE_STRENGTH, 1, "conditioned"},
      {IXEF1032, P::FLEXURAL_STRENGTH, 0, "dry"},
      {IXEF1524, P::FLEXURAL_MODULUS, 1, "conditioned"},
      {IXEF1524, P::ELASTIC_MODULUS, 0, "dry"},
      {IXEF1622, P::YIELD_STRENGTH, 0, "conditioned"},
      {IXEF1622, P::ELASTIC_MODULUS, 0, "dry"},
      {IXEF1622, P::ELASTIC_MODULUS, 1, "conditioned"},
  };
  for (const auto& s : states) {
    SCOPED_TRACE(testing::Message() << s.uid << " " << s.property << " " << s.orientation);
    EXPECT_EQ(s.state, run().orientationLabel(s.uid, s.property, 0, s.orientation));
    EXPECT_EQ(0u, str(run().at(s.uid, s.property, 0, s.orientation).getNote()).find(std::string(s.state) + ", "));
  }
  EXPECT_EQ(nullptr, run().find(IXEF1622, P::YIELD_STRENGTH, 0, 1));
  // An elongation's orientation label and note carry the state and "at break".
  for (long uid : {IXEF1032, IXEF1622})
    for (int o = 0; o < 2; ++o) {
      const std::string label = run().orientationLabel(uid, P::PERCENT_ELONGATION, 0, o);
      EXPECT_EQ(0u, label.find(o == 0 ? "dry, " : "conditioned, ")) << uid << " " << o;
      EXPECT_EQ(label.size() - str(ConstantsForPlasticsData::AT_BREAK).size(),
                label.rfind(str(ConstantsForPlasticsData::AT_BREAK)))
          << uid << " " << o;
    }
  for (int p : {P::ELASTIC_MODULUS, P::ULTIMATE_TENSILE_STRENGTH, P::FLEXURAL_MODULUS, P::FLEXURAL_STRENGTH}) {
    EXPECT_NE(nullptr, run().find(IXEF1521, p, 0)) << p;
    EXPECT_EQ(nullptr, run().find(IXEF1521, p, 0, 0)) << p;
  }
  EXPECT_EQ(str(ConstantsForPlasticsData::AT_BREAK), run().orientationLabel(IXEF1521, P::PERCENT_ELONGATION, 0, 0));
  // Ixef 1524's elongation cites the fluoropolymer guide, as Ixef 1002's
  // does; its other values and Ixef 1521's elongation cite the data sheet.
  const std::string sheet = str(run().at(IXEF1524, P::DENSITY, 0).getReference());
  EXPECT_EQ(str(firstClass().at(IXEF1002, P::PERCENT_ELONGATION, 0, 0).getReference()),
            str(run().at(IXEF1524, P::PERCENT_ELONGATION, 0, 0).getReference()));
  EXPECT_NE(sheet, str(run().at(IXEF1524, P::PERCENT_ELONGATION, 0, 0).getReference()));
  EXPECT_EQ(sheet, str(run().at(IXEF1521, P::PERCENT_ELONGATION, 0, 0).getReference()));
  EXPECT_EQ(sheet, str(firstClass().at(IXEF1002, P::DENSITY, 0).getReference()));
}

// The data sheets' one-coefficient lines along the flow, 243 to 373.16 K,
// and Ixef 1622's design-guide line along the flow, 211 to 398.16 K.  The
// limited-data notes are those of the first class's grades but for the
// standard of the mean coefficient.
TEST(PolyarylamidesP01_Ixef1032To1622, ExpansionLinesKeepTheirRelations) {
  const struct {
    long uid;
    double lo, hi, a;
  } lines[] = {{IXEF1032, 243, 373.16, 1.4e-5}, {IXEF1521, 243, 373.16, 1.7e-5}, {IXEF1622, 211, 398.16, 1.537e-5}};
  for (const auto& l : lines) {
    expectExpansionRelations(run(), l.uid, 0, l.lo, l.hi, 1e-12);
    EXPECT_NEAR(l.a, run().value(l.uid, P::MTE, 0, 0, 350), 1e-9) << l.uid;
  }
  for (long uid : {IXEF1032, IXEF1521}) {
    for (int p : {P::DL_L, P::CTE})
      EXPECT_EQ(str(firstClass().at(IXEF1002, p, 0, 0).note), str(run().at(uid, p, 0, 0).note)) << uid << " " << p;
    EXPECT_NE(str(firstClass().at(IXEF1002, P::MTE, 0, 0).note), str(run().at(uid, P::MTE, 0, 0).note)) << uid;
    EXPECT_EQ(str(run().at(IXEF1032, P::MTE, 0, 0).note), str(run().at(uid, P::MTE, 0, 0).note)) << uid;
  }
  EXPECT_EQ(nullptr, run().find(IXEF1524, P::DL_L, 0, 0));
}

// Ixef 1622's guide sets by direction: every dL/L zero at 293 K, the
// weighted average (parallel + 2 transverse) / 3 of dL/L (to 0.1 % of its
// range) and of the coefficient, the weighted mean coefficient its dL/L
// over (T - 293) (to 1 %), and the density curve the room-temperature
// density carried along the weighted dL/L; the grade has no single density.
TEST(PolyarylamidesP01_Ixef1032To1622, GuideExpansionByDirection) {
  EXPECT_NEAR(1.60, expectGuideExpansion(run(), IXEF1622, 211, 398.16, {1e-5, 1e-12, 0.01, 3e-4}), 1e-3);
}

// Only Ixef 1622's ten guide sets carry release 988.
TEST(PolyarylamidesP01_Ixef1032To1622, VersionHistories) {
  for (int i = 0; i < 4; ++i)
    expectVersions(run(), i, [&](int p) {
      return run().record(i).getUniqueID() == IXEF1622 &&
             (p == P::DL_L || p == P::CTE || p == P::MTE || p == P::DENSITY);
    });
}

TEST(PolyarylamidesP01_Ixef1032To1622, ResistivityStoredAlikeAsConductivity) {
  for (long uid : {IXEF1032, IXEF1521, IXEF1622}) expectResistivityPair(run(), uid, 2e13);
  EXPECT_EQ(nullptr, run().find(IXEF1524, P::ELECTRICAL_RESISTIVITY, 0));
  EXPECT_EQ(nullptr, run().find(IXEF1524, P::ELECTRICAL_CONDUCTIVITY, 0));
}

// Ixef 1032 and 1622 state no cross-head speed: phase "dry", the strain rate
// of an unknown speed, and the note of the 5 mm/min curves without the
// speed; Ixef 1622 is tested up to 120 C.  Ixef 1622's curves cite Ixef
// 1521's data sheet by the same text, Ixef 1524's the shared data sheet.
TEST(PolyarylamidesP01_Ixef1032To1622, TensileCurvesTestConditions) {
  const std::string fiveMm = str(UserLabels::getCrossHeadSpeedLabel(5));
  expectTensileConditions(run(), IXEF1032, "dry", 0.009, {23, 70, 100, 130});
  expectTensileConditions(run(), IXEF1521, fiveMm, 0.0017, {23, 70, 100, 130});
  expectTensileConditions(run(), IXEF1524, fiveMm, 0.0017, {23});
  expectTensileConditions(run(), IXEF1622, "dry", 0.009, {23, 70, 100, 120});
  std::string note = str(run().at(IXEF1521, P::ENG_STRESS_ENG_STRAIN, 0, 0).note);
  const std::string speed = str(UserLabels::getCrossHeadSpeedNote(5)) + ", ";
  ASSERT_NE(std::string::npos, note.find(speed));
  note.erase(note.find(speed), speed.size());
  EXPECT_EQ(note, str(run().at(IXEF1032, P::ENG_STRESS_ENG_STRAIN, 0, 0).note));
  EXPECT_EQ(str(firstClass().at(IXEF1002, P::ENG_STRESS_ENG_STRAIN, 0, 0).note),
            str(run().at(IXEF1521, P::ENG_STRESS_ENG_STRAIN, 0, 3).note));
  auto ref = [](long uid, int o) { return str(run().at(uid, P::ENG_STRESS_ENG_STRAIN, 0, o).getReference()); };
  for (int o = 0; o < 4; ++o) {
    EXPECT_EQ(ref(IXEF1521, 0), ref(IXEF1622, o)) << o;
    EXPECT_NE(ref(IXEF1521, 0), ref(IXEF1032, o)) << o;
  }
  EXPECT_EQ(str(run().at(IXEF1524, P::DENSITY, 0).getReference()), ref(IXEF1524, 0));
}

// Ixef 1032's isochronous curves at 50 C: times 1 to 1,000 h as the extra
// value and in the label (1,000 with a thousands separator), each in two
// segments whose inner breakpoint the note names as the interpolated range;
// the later curves are the 1 h curve stretched in strain by the ratio of
// their inner breakpoints.
TEST(PolyarylamidesP01_Ixef1032To1622, IsochronousCurvesStretchTheFirst) {
  const double hours[] = {1, 3, 10, 30, 100, 300, 1000};
  const double x1 = run().at(IXEF1032, P::ISOCHRONOUS_CREEP, 0, 0).getTemperature(1);
  for (int o = 0; o < 7; ++o) {
    SCOPED_TRACE(o);
    const BlockOfData& d = run().at(IXEF1032, P::ISOCHRONOUS_CREEP, 0, o);
    const FXString h = hours[o] < 1000 ? FXString(std::to_string((int)hours[o]).c_str())
                                       : FunctionsForDataInput::getValueAsStringWithCommas(hours[o]);
    EXPECT_EQ(str(h + " h"), run().orientationLabel(IXEF1032, P::ISOCHRONOUS_CREEP, 0, o));
    const std::string tail = str(FunctionsForDataInput::getTotalStrain_IC_Note_no_LMP(d.getTemperature(1), h));
    const std::string note = str(d.getNote());
    ASSERT_GE(note.size(), tail.size());
    EXPECT_EQ(tail, note.substr(note.size() - tail.size()));
    FeAlloysTest::expectExtras(d, hours[o], 1e10, 1.0);
    EXPECT_NEAR(323.15, d.getRefTemperatureK(), 1e-9);
    EXPECT_EQ(2, d.getNumOfEqu());
    const double f = d.getTemperature(1) / x1;
    for (double e : {0.001, 0.003, 0.005, 0.0065})
      EXPECT_NEAR(run().value(IXEF1032, P::ISOCHRONOUS_CREEP, 0, 0, e),
                  run().value(IXEF1032, P::ISOCHRONOUS_CREEP, 0, o, e * f), 1e-5)
          << e;
  }
  EXPECT_EQ(nullptr, run().find(IXEF1032, P::ISOCHRONOUS_CREEP, 0, 7));
}

// The creep strengths of 0.5, 0.75 and 1 % total strain from 1, 3 and 300 h
// to 1,000 h: the supplied 0.75 % line is the isochronous stress at that
// strain; the guide's 0.5 % line lies within 4 % of its curves and its 1 %
// line within 8 % of the curves stretched that far; at any time a larger
// strain takes a larger stress.
TEST(PolyarylamidesP01_Ixef1032To1622, CreepStrengthMeetsTheIsochronousCurves) {
  const double hours[] = {1, 3, 10, 30, 100, 300, 1000};
  const struct {
    double strain, from, tolerance;
  } levels[] = {{0.005, 1, 0.04}, {0.0075, 3, 0.0005}, {0.01, 300, 0.08}};
  for (int q = 0; q < 3; ++q) {
    const BlockOfData& c = run().at(IXEF1032, P::CREEP_STRENGTH, q, 0);
    FeAlloysTest::expectExtras(c, 100 * levels[q].strain, 1e10, 1.0);
    EXPECT_EQ(levels[q].from, c.getTemperature(0)) << q;
    EXPECT_EQ(1000, c.getTemperature(1)) << q;
    EXPECT_NEAR(323.15, c.getRefTemperatureK(), 1e-9) << q;
    for (int o = 0; o < 7; ++o) {
      if (hours[o] < levels[q].from) continue;
      const double s = run().value(IXEF1032, P::ISOCHRONOUS_CREEP, 0, o, levels[q].strain);
      EXPECT_NEAR(s, run().value(IXEF1032, P::CREEP_STRENGTH, q, 0, hours[o]), levels[q].tolerance * s)
          << q << " " << o;
      if (q > 0) {
        EXPECT_LT(run().value(IXEF1032, P::CREEP_STRENGTH, q - 1, 0, hours[o]),
                  run().value(IXEF1032, P::CREEP_STRENGTH, q, 0, hours[o]))
            << q << " " << o;
      }
    }
  }
  EXPECT_EQ(nullptr, run().find(IXEF1032, P::CREEP_STRENGTH, 3, 0));
}

TEST(PolyarylamidesP01_Ixef1032To1622, MeltViscosity) { expectMeltLinesFall(run(), IXEF1521, {120.0, 1000.0, 4900.0}); }

// Ixef 1622's permittivity (ln x) and dissipation factor (ln-ln) at 23 C
// from 1 GHz; both noted as limited data of the one test method.
TEST(PolyarylamidesP01_Ixef1032To1622, DielectricCurves) {
  const BlockOfData &dk = run().at(IXEF1622, P::DIELECTRIC_CONSTANT_RELATIVE_PERMITTIVITY, 0, 0),
                    &df = run().at(IXEF1622, P::DISSIPATION_FACTOR, 0, 0);
  EXPECT_EQ(EquationTypeEnums::POLYNOMINAL_FIT_OF_LN_X, dk.getEquationType());
  EXPECT_EQ(EquationTypeEnums::POLYNOMINAL_FIT_OF_LN_LN, df.getEquationType());
  for (const BlockOfData* d : {&dk, &df}) {
    EXPECT_NEAR(296.15, d->getRefTemperatureK(), 1e-9);
    EXPECT_EQ(1e9, d->getTemperature(0));
  }
  for (int p : {P::DIELECTRIC_CONSTANT_RELATIVE_PERMITTIVITY, P::DISSIPATION_FACTOR})
    EXPECT_EQ(run().phaseLabel(IXEF1622, P::ENG_STRESS_ENG_STRAIN, 0), run().phaseLabel(IXEF1622, p, 0)) << p;
  EXPECT_EQ(2.4e9, dk.getTemperature(1));
  EXPECT_EQ(2e9, df.getTemperature(1));
  std::string dkNote = str(dk.getNote()), dfNote = str(df.getNote());
  EXPECT_EQ(dkNote.substr(dkNote.rfind(", ")), dfNote.substr(dfNote.rfind(", ")));
  EXPECT_EQ(run().orientationLabel(IXEF1622, P::DISSIPATION_FACTOR, 0, 0),
            run().orientationLabel(IXEF1622, P::DIELECTRIC_CONSTANT_RELATIVE_PERMITTIVITY, 0, 0));
}

}  // namespace
