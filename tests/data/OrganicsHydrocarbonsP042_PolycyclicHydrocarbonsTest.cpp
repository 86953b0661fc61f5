// The 23 ring hydrocarbons of zDefineOrganicsHydrocarbonsP042, from
// 1,1-dimethylindan to 1,2-dicyclopentylethane: identity, the liquid's
// density at room temperature (a single value) and the vapour pressure at
// phase 1 in its three kinds (liquid, saturated liquid, entire range).  The
// cage hydrocarbons' heat capacities have their own test.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/OrganicsHydrocarbonsP042_Support.h"
#include "notes/ConstantsForSinglePointData.h"
#include "notes/PhaseOrientationNames.h"
#include "notes/ReferencesThermo.h"

namespace {

using namespace OrganicsHydrocarbonsTest;
using namespace OrganicsHydrocarbonsTest::Polycyclic;

// The vapour pressure's kind: the liquid or saturated liquid of the 1983
// coal-chemicals review (ln p a polynomial in T), or the entire range of
// the 2003 hydrocarbon tables (ln p a polynomial in 1 / T).
enum Kind { LIQ, SAT, ALL };

// Per record in load order: identity (0 where a point is not given), the
// density (0: none) with its note and version, and the vapour pressure's
// kind and breakpoints.
struct Row : HydrocarbonIdentity {
  double Tmp, Tbp;
  double density;
  const char* densityNote;
  const char* densityVersion;
  Kind kind;
  std::vector<double> x;
};

const std::vector<Row>& rows() {
  static const std::vector<Row> ROWS = {
      {18074,
       "CC(C11H14)CC (1,1-dimethylindan)",
       "4912-92-9",
       "610-445-8",
       "1,1-Dimethylindane 3,3-dimethyl-1,2-dihydroindene",
       11,
       14,
       227.15,
       473.15,
       0.92,
       "",
       "990",
       LIQ,
       {313, 467}},
      {18075,
       "CC(C11H14)CC (4,6-dimethylindan)",
       "1685-82-1",
       "",
       "2,3-Dihydro-4,6-dimethyl-1H-indene 4,6-Dimethylindane",
       11,
       14,
       0,
       498.15,
       0.97,
       "",
       "990",
       LIQ,
       {313, 467}},
      {18076,
       "CC(C11H14)CC (4,7-dimethylindan)",
       "6682-71-9",
       "",
       "",
       11,
       14,
       0,
       498.15,
       0.97,
       "",
       "990",
       LIQ,
       {313, 470}},
      {CAGE_C11H14,
       "CC(C11H14)CC (pentacyclo[5.4.0.02,6.03,10,05.9]undecane)",
       "4421-32-3",
       "",
       "",
       11,
       14,
       478.8,
       0,
       1.2,
       "",
       "992",
       LIQ,
       {}},
      {18077,
       "CC(C12H8)CC (biphenylene)",
       "259-79-0",
       "690-155-6",
       "Diphenylene Cyclobutadibenzene Dibenzocyclobutadiene",
       12,
       8,
       656.15,
       0,
       0.97,
       "",
       "990",
       SAT,
       {343, 408}},
      {18078,
       "CC(C12H10)CC (byphenyl)",
       "92-52-4",
       "202-163-5",
       "",
       12,
       10,
       342,
       528,
       1.04,
       "",
       "990",
       SAT,
       {342, 465, 673.15}},
      {18440,
       "CC(C12H20)CC (1,3-dimethyladamantane)",
       "702-79-4",
       "211-870-8",
       "1,3-dimethyltricyclo[3.3.1.13,7]decane",
       12,
       20,
       243,
       476.5,
       0.88,
       "",
       "992",
       ALL,
       {246, 510}},
      {18079,
       "CC(C12H22)CC (bicyclohexyl)",
       "92-51-3",
       "202-161-4",
       "Bicyclohexyl Cyclohexylcyclohexane",
       12,
       22,
       277,
       500.15,
       0.88,
       "",
       "990",
       SAT,
       {321, 447, 517.2}},
      {18441,
       "CC(C13H22)CC (1,3,5-trimethyladamantane)",
       "707-35-7",
       "815-982-3",
       "1,3,5-Trimethyltricyclo[3.3.1.13,7]decane",
       13,
       22,
       243,
       483.4,
       0.88,
       "",
       "992",
       ALL,
       {257, 517}},
      {CAGE_C14H16,
       "CC(C14H16)CC (heptacyclo[6.6.02,6.03,13.04.11.05,9.010,14]tetradecane)",
       "",
       "",
       "",
       14,
       16,
       440,
       0,
       0,
       "",
       "",
       LIQ,
       {}},
      {18080,
       "CC(C14H26)CC (1,1-dicyclohexylethane)",
       "2319-61-1",
       "",
       "",
       14,
       26,
       0,
       539.15,
       0.88,
       "",
       "990",
       LIQ,
       {385, 410.6}},
      {18081,
       "CC(C13H12)CC (diphenylmethane)",
       "101-81-5",
       "202-978-6",
       "Benzylbenzene Ditan Ditane",
       13,
       12,
       298.55,
       537.65,
       1.05,
       "",
       "990",
       SAT,
       {343, 472, 727.6}},
      {18082,
       "CC(C13H18)CC (1,1,4,6-tetramethylindan)",
       "941-60-6",
       "",
       "1,1,4,6-tetramethylindane",
       13,
       18,
       266.15,
       503.15,
       0.93,
       "",
       "990",
       LIQ,
       {313, 469}},
      {18083,
       "CC(C13H18)CC (1,1,4,7-tetramethylindan)",
       "1078-04-2",
       "",
       "1,1,4,7-tetramethylindane",
       13,
       18,
       266.15,
       503.15,
       0.93,
       "",
       "990",
       LIQ,
       {313, 469}},
      {18084, "CC(C14H14)CC (bipheylethylene)", "", "", "", 14, 14, 266.15, 503.15, 0, "", "", LIQ, {350, 407}},
      {18085,
       "CC(C14H14)CC (1,1-diphenylethane)",
       "612-00-0",
       "",
       "(Phenylethylbenzene",
       14,
       14,
       255.15,
       543.15,
       0.99,
       "estimated",
       "990",
       LIQ,
       {348, 404}},
      {18086,
       "CC(C14H14)CC (1,2-diphenylethane)",
       "103-29-7",
       "203-096-4",
       "Dibenzil Dibenzyl Dihydrostilbene sym-Diphenylethane s-Diphenylethane",
       14,
       14,
       325,
       557,
       0.98,
       "",
       "990",
       LIQ,
       {333, 413.15}},
      {18087, "CC(C14H20)CC (2-butyltetralin)", "", "", "", 14, 20, 0, 0, 0, "", "", LIQ, {354, 410.6}},
      {18088,
       "CC(C14H20)CC (1-cyclohexyl-1-phenylethane)",
       "5700-44-7",
       "",
       "1-Cyclohexylstyrene",
       14,
       20,
       0,
       0,
       0,
       "",
       "",
       LIQ,
       {345, 400}},
      {18089,
       "CC(C14H20)CC (2-cyclohexyl-1-phenylethane)",
       "1603-61-8",
       "",
       "Phenethylcyclohexane 1-Cyclohexyl-2-phenylethane "
       "2-cyclohexylethylbenzene",
       14,
       20,
       0,
       0,
       0,
       "",
       "",
       LIQ,
       {348, 406}},
      {18090,
       "CC(C14H20)CC (3-cyclopentyl-1-phenylpropane)",
       "2883-12-7",
       "",
       "3-Cyclopentylpropylbenzene 1-Phenyl-3-cyclopentylpropane",
       14,
       20,
       0,
       546.15,
       0.9,
       "estimated",
       "990",
       LIQ,
       {348, 406}},
      {18091,
       "CC(C12H22)CC (1,1-dicyclopentylethane)",
       "4413-21-2",
       "",
       "",
       12,
       22,
       0,
       546.15,
       0.88,
       "",
       "990",
       LIQ,
       {346, 402.15}},
      {18092,
       "CC(C12H22)CC (1,2-dicyclopentylethane)",
       "4461-16-9",
       "",
       "",
       12,
       22,
       0,
       0,
       0.88,
       "",
       "990",
       LIQ,
       {347, 402.15}},
  };
  return ROWS;
}

bool isCage(long uid) { return uid == CAGE_C11H14 || uid == CAGE_C14H16; }

// The records in load order, no separator among them: identity (points
// given in Celsius stored in kelvin), no note, and per record its density
// and its vapour pressure, or the cage hydrocarbons' seven curves.
TEST(OrganicsHydrocarbonsP042_PolycyclicHydrocarbons, TheRecordsInLoadOrder) {
  ASSERT_EQ(RECORDS, (int)rows().size());
  ASSERT_EQ(run().start() + RECORDS, run().end());
  for (int k = 0; k < RECORDS; ++k) {
    const Row& r = rows()[k];
    SCOPED_TRACE(r.name);
    const Material& m = run().record(k);
    expectHydrocarbonIdentity(m, r);
    EXPECT_NEAR(molarMass(r.carbons, r.hydrogens), m.getMolecularWeight(), 0.005);
    EXPECT_EQ("", str(m.getMaterialNote()));
    EXPECT_NEAR(r.Tmp, m.getTmp(), 1e-9);
    EXPECT_NEAR(r.Tbp, m.getTbp(), 1e-9);
    EXPECT_EQ(r.density > 0 ? 1 : 0, countSets(m).singles);
    EXPECT_EQ(isCage(r.uid) ? 7 : 1, countSets(m).curves);
    EXPECT_EQ(1, countSets(m, P::VAPOR_PRESSURE).curves);
  }
}

// Biphenylene's composition as the builder prints it: the percentages lose
// their trailing zeros, the molecular weight keeps them.
TEST(OrganicsHydrocarbonsP042_PolycyclicHydrocarbons, BiphenylenesCompositionKeepsTheWeightsZeros) {
  const Material& m = run().byId(18077);
  EXPECT_EQ("94.7 C, 5.3 H (wt %) or 60 C, 40 H (at %), MW = 152.20 g/mol", str(m.getComposition()));
  EXPECT_DOUBLE_EQ(152.2, m.getMolecularWeight());
}

// The single densities of the liquid (phase 1), their notes, sources and
// versions; four name their source's page, the others none.
TEST(OrganicsHydrocarbonsP042_PolycyclicHydrocarbons, TheSingleDensities) {
  int sourced = 0, densities = 0;
  for (const Row& r : rows()) {
    SCOPED_TRACE(r.name);
    if (r.density == 0) {
      EXPECT_EQ(nullptr, run().find(r.uid, P::DENSITY, 1));
      continue;
    }
    ++densities;
    const BlockOfData& d = run().at(r.uid, P::DENSITY, 1);
    EXPECT_TRUE(d.isSinglePointData());
    EXPECT_EQ(std::to_string(r.uid) + "|24|1|-1", str(d.getDatasetUniqueIdentifierStr()));
    EXPECT_EQ(str(PhaseOrientationNames::LIQUID_PHASE), run().phaseLabel(r.uid, P::DENSITY, 1));
    EXPECT_NEAR(r.density, valueAt(d, P::DENSITY, 293.15), 1e-12);
    EXPECT_EQ(r.densityNote, std::string(d.note.text()));
    EXPECT_EQ(r.densityVersion, str(d.getAddEditHistoryVersionStr()));
    if (!str(d.getReference()).empty()) ++sourced;
  }
  EXPECT_EQ(18, densities);
  EXPECT_EQ(4, sourced);
  EXPECT_NE(std::string::npos, str(run().at(18078, P::DENSITY, 1).getReference()).find("Biphenyl"));
  EXPECT_NE(std::string::npos, str(run().at(18079, P::DENSITY, 1).getReference()).find("Bicyclohexyl"));
  EXPECT_NE(std::string::npos, str(run().at(18081, P::DENSITY, 1).getReference()).find("Diphenylmethane"));
  EXPECT_NE(std::string::npos, str(run().at(18086, P::DENSITY, 1).getReference()).find("Bibenzyl"));
  // The stored note of 18074 is empty; the data sheet shows the single
  // value's own.
  EXPECT_EQ(str(ConstantsForSinglePointData::RT_VALUE_NOTE_STRING), str(run().at(18074, P::DENSITY, 1).getNote()));
}

// Each kind of vapour pressure has its own phase name, note, source,
// equation type and version; every curve is positive (mmHg) and rises over
// its range, and the two-segment curves meet themselves at the inner
// breakpoint.
TEST(OrganicsHydrocarbonsP042_PolycyclicHydrocarbons, TheThreeKindsOfVapourPressure) {
  struct KindOf {
    FXString phase, note, reference;
    EquationTypeEnums::EquationFitTypes fit;
    const char* version;
  };
  const KindOf KINDS[] = {
      {PhaseOrientationNames::LIQUID_PHASE, "", ReferencesThermo::PHYS_CHEM_REF_DATA_VP_1983,
       EquationTypeEnums::POLYNOMINAL_FIT_OF_LN_Y, "990"},
      {PhaseOrientationNames::SATURATED_LIQUID_PHASE, PhaseOrientationNames::SATURATED_LIQUID_PHASE,
       ReferencesThermo::PHYS_CHEM_REF_DATA_VP_1983, EquationTypeEnums::POLYNOMINAL_FIT_OF_LN_Y, "990"},
      {PhaseOrientationNames::ENTIRE_RANGE_VP, "", ReferencesThermo::TRC_TABLES_SUPPLEMENT_125_2003,
       EquationTypeEnums::POLYNOMINAL_FIT_OF_ARRHENIUS, "992"},
  };
  int counts[3] = {0, 0, 0};
  for (const Row& r : rows()) {
    SCOPED_TRACE(r.name);
    if (isCage(r.uid)) {
      EXPECT_EQ(nullptr, run().find(r.uid, P::VAPOR_PRESSURE, 1));
      continue;
    }
    const KindOf& k = KINDS[r.kind];
    ++counts[r.kind];
    const BlockOfData& d = run().at(r.uid, P::VAPOR_PRESSURE, 1);
    EXPECT_EQ(std::to_string(r.uid) + "|18|1|-1", str(d.getDatasetUniqueIdentifierStr()));
    EXPECT_EQ(str(k.phase), run().phaseLabel(r.uid, P::VAPOR_PRESSURE, 1));
    EXPECT_EQ(str(k.note), str(d.getNote()));
    EXPECT_EQ(str(k.reference), str(d.getReference()));
    EXPECT_EQ(k.fit, d.getEquationType());
    EXPECT_EQ(k.version, str(d.getAddEditHistoryVersionStr()));
    EXPECT_DOUBLE_EQ(0, d.getRefTemperatureK());
    expectBreakpoints(d, r.x);
    double before = 0;
    for (int j = 0; j <= 40; ++j) {
      const double T = r.x.front() + (r.x.back() - r.x.front()) * j / 40;
      const double p = valueAt(d, P::VAPOR_PRESSURE, T);
      EXPECT_GT(p, before) << T << " K";
      before = p;
    }
    for (size_t b = 1; b + 1 < r.x.size(); ++b) {
      const double below = valueAt(d, P::VAPOR_PRESSURE, r.x[b] - 1e-9);
      const double above = valueAt(d, P::VAPOR_PRESSURE, r.x[b] + 1e-9);
      EXPECT_NEAR(below, above, 1e-6 * below) << r.x[b] << " K";
    }
  }
  EXPECT_EQ(15, counts[LIQ]);
  EXPECT_EQ(4, counts[SAT]);
  EXPECT_EQ(2, counts[ALL]);
}

// Diphenylmethane's curve runs in two segments that meet at 472 K and
// reach one atmosphere near the normal boiling point (537.65 K).
TEST(OrganicsHydrocarbonsP042_PolycyclicHydrocarbons, DiphenylmethaneChangesSegmentAt472K) {
  const BlockOfData& d = run().at(18081, P::VAPOR_PRESSURE, 1);
  ASSERT_EQ(2, d.getNumOfEqu());
  EXPECT_DOUBLE_EQ(472, d.getTemperature(1));
  EXPECT_NEAR(757.26, valueAt(d, P::VAPOR_PRESSURE, 537.65), 0.01);
  EXPECT_NEAR(143.467, valueAt(d, P::VAPOR_PRESSURE, 472), 0.001);
}

// 2-Butyltetralin has no designation, other names, points or density:
// only its vapour pressure.
TEST(OrganicsHydrocarbonsP042_PolycyclicHydrocarbons, ButyltetralinCarriesOnlyItsVapourPressure) {
  const Material& m = run().byId(18087);
  EXPECT_EQ("", str(m.getMaterialStandard((MaterialStandardsEnums::MaterialStandardsTypes)11)));
  EXPECT_EQ("", str(m.getMaterialStandard((MaterialStandardsEnums::MaterialStandardsTypes)12)));
  EXPECT_EQ("", str(m.getOtherNames()));
  EXPECT_DOUBLE_EQ(0, m.getTmp());
  EXPECT_DOUBLE_EQ(0, m.getTbp());
  EXPECT_EQ(1, countSets(m).all());
  EXPECT_EQ(1, countSets(m, P::VAPOR_PRESSURE).curves);
}

}  // namespace
