// The generic PEEK, the 14 % short-glass-fibre PEEK and the KetaSpire KT-820
// grades (zDefinePEEKsP00): records and counts, the expansion lines and
// their relations, the test conditions converted at load, the fatigue
// metadata, the data-sheet lines the five grades share, and KT-820 NL's
// values to both standards.
#include <gtest/gtest.h>

#include <string>

#include "data/PEEKsTestSupport.h"

namespace {

using namespace PEEKsTest;

constexpr long PEEK = 1802, GF14 = 18900, KT820FP = 12821, KT820P = 12822, KT820SFP = 12823, KT820UFP = 12824,
               KT820NL = 12817;
const long KT820[] = {KT820FP, KT820P, KT820SFP, KT820UFP, KT820NL};

const PEEKs& run() { return classRun(0, 10); }

const Record RECORDS[] = {
    {-1, "-----", 0, 0, NONE, 0, 0},
    {PEEK, "PEEK (polyetheretherketone)", 0, 0, NONE, 8, 0},
    {-1, "-----", 0, 0, NONE, 0, 0},
    {GF14, "14% short glass fiber PEEK (PEEK-GF14)", 416.15, 0, 14, 2, 3},
    {-1, "-----", 0, 0, NONE, 0, 0},
    {KT820FP, "KetaSpire KT-820FP", 423.15, 613.15, NONE, 4, 6},
    {KT820P, "KetaSpire KT-820P", 423.15, 613.15, NONE, 4, 6},
    {KT820SFP, "KetaSpire KT-820SFP", 423.15, 613.15, NONE, 4, 5},
    {KT820UFP, "KetaSpire KT-820UFP", 423.15, 613.15, NONE, 4, 5},
    {KT820NL, "KetaSpire KT-820 NL", 423.15, 613.15, NONE, 4, 11},
};

TEST(PEEKsP00_GenericGF14KT820, AppendsTenRecords) {
  expectRecords(run(), RECORDS);
  const Material& peek = run().byId(PEEK);
  EXPECT_EQ("", str(peek.getOtherNames()));
  EXPECT_EQ("", str(peek.getComposition()));
  EXPECT_EQ("14% short glass fiber reinforced polyetheretherketone (PEEK)", str(run().byId(GF14).getComposition()));
  for (long uid : KT820) {
    EXPECT_EQ("non-reinforced polyetheretherketone (PEEK)", str(run().byId(uid).getComposition())) << uid;
    EXPECT_EQ(uid == KT820NL ? "hardness Shore D 88" : "", str(run().byId(uid).getMaterialNote())) << uid;
  }
}

// The 1990 study's phase-level lines keep their relations from 80 to 380 K,
// the density within 5e-5 g/cm3 of 1.32 g/cm3 carried along dL/L; the data
// sheets' lines along the flow do so from 223 to 323.16 K about 1.30 g/cm3.
TEST(PEEKsP00_GenericGF14KT820, ExpansionLinesKeepTheirRelations) {
  expectExpansionLine(run(), {PEEK, 0, -1, -1, 80, 380, 1.319994}, 5e-5);
  for (long uid : KT820) expectExpansionLine(run(), {uid, 0, 0, -1, 223, 323.16, 1.30}, 2e-5);
}

// The data sheets' four lines are one block: every KT-820 grade holds the
// same texts, notes and ranges as KT-820FP.
TEST(PEEKsP00_GenericGF14KT820, KT820GradesShareTheDataSheetLines) {
  for (long uid : KT820)
    for (int p : {(int)P::DENSITY, (int)P::DL_L, (int)P::MTE, (int)P::CTE}) {
      const int o = p == P::DENSITY ? -1 : 0;
      const BlockOfData &d = run().at(uid, p, 0, o), &first = run().at(KT820FP, p, 0, o);
      EXPECT_TRUE(FeAlloysTest::sameCurve(first, d)) << uid << " " << p;
      EXPECT_EQ(str(first.getNote()), str(d.getNote())) << uid << " " << p;
    }
}

// The fatigue lines' test temperatures are Celsius values converted at load,
// with their R ratios, no e-N rate and Kt 1; the 14 % glass PEEK's lines sit
// in two frequency phases, and all of that record's sets carry version 994.
TEST(PEEKsP00_GenericGF14KT820, FatigueConditionsAndVersions) {
  const BlockOfData& axial = run().at(PEEK, P::FATIGUE_S_N_CURVE, 0, 0);
  EXPECT_EQ(296.15, axial.getRefTemperatureK());
  FeAlloysTest::expectExtras(axial, 0.1, 1e10, 1.0);
  EXPECT_EQ(EquationTypeEnums::POLYNOMINAL_FIT_OF_LN_X, axial.getEquationType());
  const double ends[2][2] = {{55000, 1.3e7}, {140000, 3.3e9}};
  for (int phase = 0; phase < 2; ++phase) {
    const BlockOfData& d = run().at(GF14, P::FATIGUE_S_N_CURVE, phase, 0);
    EXPECT_EQ(293.15, d.getRefTemperatureK()) << phase;
    FeAlloysTest::expectExtras(d, -1, 1e10, 1.0);
    EXPECT_EQ(EquationTypeEnums::POLYNOMINAL_FIT_OF_LN_LN, d.getEquationType()) << phase;
    EXPECT_EQ(ends[phase][0], d.getTemperature(0)) << phase;
    EXPECT_EQ(ends[phase][1], d.getTemperature(1)) << phase;
    EXPECT_NE(std::string::npos, run().orientationLabel(GF14, P::FATIGUE_S_N_CURVE, phase, 0).find("stress amplitude"));
  }
  EXPECT_EQ("19 kHz", run().phaseLabel(GF14, P::FATIGUE_S_N_CURVE, 1));
  DataTest::forEachDataSet(run().byId(GF14), [](int p, int q, int r, const BlockOfData& d) {
    EXPECT_EQ("994", str(d.getAddEditHistoryVersionStr())) << p << "|" << q << "|" << r;
  });
  EXPECT_EQ("948", str(axial.getAddEditHistoryVersionStr()));
}

// The 2018 study's elongation has two segments meeting at 383 K in the
// "at break" orientation; its modulus and strength are phase-level.
TEST(PEEKsP00_GenericGF14KT820, GenericPeekTensileLines) {
  const BlockOfData& el = run().at(PEEK, P::PERCENT_ELONGATION, 0, 0);
  ASSERT_EQ(2, el.getNumOfEqu());
  EXPECT_EQ(383.0, el.getTemperature(1));
  EXPECT_NEAR(DataTest::polynomialValue(el.getEquation(0), 383), DataTest::polynomialValue(el.getEquation(1), 383),
              1e-3);
  EXPECT_EQ("at break", run().orientationLabel(PEEK, P::PERCENT_ELONGATION, 0, 0));
  for (int p : {(int)P::ELASTIC_MODULUS, (int)P::ULTIMATE_TENSILE_STRENGTH}) {
    EXPECT_EQ("non-reinforced", run().phaseLabel(PEEK, p, 0)) << p;
    EXPECT_EQ(453.16, run().at(PEEK, p, 0).getTemperature(1)) << p;
  }
}

// KT-820 NL's modulus, yield strength and elongation to ASTM and ISO with
// their averages; the ASTM modulus and yield sit at the 50 mm/min
// orientation.
TEST(PEEKsP00_GenericGF14KT820, KT820NLToBothStandards) {
  expectAverageOfStandards(run(), KT820NL, P::ELASTIC_MODULUS, "ASTM D638", "ISO 527", 0);
  expectAverageOfStandards(run(), KT820NL, P::YIELD_STRENGTH, "ASTM D638", "ISO 527", 0);
  expectAverageOfStandards(run(), KT820NL, P::PERCENT_ELONGATION, "ASTM D638", "ISO 527", 0, true);
  for (int p : {(int)P::ELASTIC_MODULUS, (int)P::YIELD_STRENGTH})
    EXPECT_EQ("50 mm/min", run().orientationLabel(KT820NL, p, 0, 0)) << p;
  EXPECT_NEAR(3.5, run().value(KT820NL, P::ELASTIC_MODULUS, 0, 0, 293), 1e-6);
}

// The powders' elongations: the free-flowing and standard grades quenched
// and crystallized, the fine grades at 50 mm/min.
TEST(PEEKsP00_GenericGF14KT820, ElongationPhasesByGrade) {
  for (long uid : {KT820FP, KT820P}) {
    EXPECT_EQ("quenched", run().phaseLabel(uid, P::PERCENT_ELONGATION, 0)) << uid;
    EXPECT_EQ("crystallized", run().phaseLabel(uid, P::PERCENT_ELONGATION, 1)) << uid;
    EXPECT_NEAR(60, run().value(uid, P::PERCENT_ELONGATION, 0, 0, 293), 1e-6) << uid;
    EXPECT_NEAR(25, run().value(uid, P::PERCENT_ELONGATION, 1, 0, 293), 1e-6) << uid;
  }
  for (long uid : {KT820SFP, KT820UFP}) {
    EXPECT_EQ("ASTM D638, 50 mm/min", run().phaseLabel(uid, P::PERCENT_ELONGATION, 0)) << uid;
    EXPECT_EQ(nullptr, run().find(uid, P::PERCENT_ELONGATION, 1, 0)) << uid;
  }
}

}  // namespace
