// The methylamine gas mixtures (zDefineOrganicHydrocarbonMixesP56): the
// separator and the four records in order with their identity; the
// compositions under their labels (the pure amines by formula alone, the
// three-component labels in whole numbers adding up to 100)
// and the composition texts read from them; every set's line, range,
// notes, reference and version code; each pure amine the same line in every
// series; and the one slope of the 17/33/50 and 33/17/50 mixtures.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "catalog/UserLabels.h"
#include "data/OrganicHydrocarbonMixesP56_Support.h"
#include "notes/ConstantsForEstimatedFrom.h"
#include "notes/PhaseOrientationNames.h"

namespace {

using namespace OrganicHydrocarbonMixesTest;
using namespace OrganicHydrocarbonMixesTest::Methylamines;

const WeightedClassRun& run() { return classRun(56, 40, 5); }

struct Identity {
  long uid;
  const char* name;
  const char* cas;
  const char* ec;
};
const Identity RECORDS[] = {
    {17829, "CC(CH5N)CC - CC(C2H7N)CC mixtures (methylamine/dimethylamine)", "74-89-5 / 124-40-3",
     "200-820-0 / 204-697-4"},
    {17830, "CC(CH5N)CC - CC(C3H9N)CC mixtures (methylamine/trimethylamine)", "74-89-5 / 75-50-3",
     "200-820-0 / 200-875-0"},
    {17831, "CC(C2H7N)CC - CC(C3H9N)CC mixtures (dimethylamine/trimethylamine)", "124-40-3 / 75-50-3",
     "204-697-4 / 200-875-0"},
    {17832, "CC(CH5N)CC - CC(C2H7N)CC - CC(C3H9N)CC mixtures (methylamine/dimethylamine/trimethylamine)",
     "74-89-5 / 124-40-3 / 75-50-3", "200-820-0 / 204-697-4 / 200-875-0"},
};

std::string standard(const Material& m, int kind) {
  return str(m.getMaterialStandard((MaterialStandardsEnums::MaterialStandardsTypes)kind));
}

// Five records: the separator ("C H", nothing else), then the four series,
// each with its conductivity (and the two-component ones their viscosity)
// at every composition of the gas and nothing more.
TEST(OrganicHydrocarbonMixesP56_MethylamineGases, TheRecordsAndTheirCounts) {
  EXPECT_EQ(run().start() + 5, run().end());
  const Material& separator = run().record(0);
  EXPECT_EQ(-1, separator.getUniqueID());
  EXPECT_EQ(str(Material::BREAK_STRING), str(separator.getFullName()));
  EXPECT_EQ("C H", str(separator.getElementFamily()));
  EXPECT_EQ(0, FeAlloysTest::countSets(separator).curves + FeAlloysTest::countSets(separator).singles);
  const int sets[] = {10, 10, 10, 6};
  for (int r = 0; r < 4; ++r) {
    SCOPED_TRACE(RECORDS[r].uid);
    const Material& m = run().record(r + 1);
    EXPECT_EQ(RECORDS[r].uid, m.getUniqueID());
    EXPECT_EQ(RECORDS[r].name, str(m.getFullName()));
    EXPECT_EQ(RECORDS[r].cas, standard(m, 11));
    EXPECT_EQ(RECORDS[r].ec, standard(m, 12));
    EXPECT_EQ("C H N", str(m.getElementFamily()));
    EXPECT_EQ("", str(m.getComposition()));
    EXPECT_DOUBLE_EQ(0, m.getMolecularWeight());
    EXPECT_EQ(sets[r], FeAlloysTest::countSets(m).curves);
    EXPECT_EQ(0, FeAlloysTest::countSets(m).singles);
    const int n = r < 3 ? PAIR_COMPOSITIONS : TERNARY_COMPOSITIONS;
    EXPECT_EQ(n, FeAlloysTest::countSets(m, P::THERMAL_CONDUCTIVITY).curves);
    EXPECT_EQ(r < 3 ? n : 0, FeAlloysTest::countSets(m, P::VISCOSITY).curves);
    EXPECT_EQ(nullptr, DataTest::dataSet(m, P::THERMAL_CONDUCTIVITY, GAS, n));
    EXPECT_EQ(nullptr, DataTest::dataSet(m, P::THERMAL_CONDUCTIVITY, GAS, -1));
  }
}

// The pure amines are named by formula alone (no 0 or 100 mol %), the
// mixtures by whole mol %, the first component first; the composition of
// every set of a mixture is the one its label gives, of a pure amine its
// formula's.
TEST(OrganicHydrocarbonMixesP56_MethylamineGases, TwoComponentLabelsAndCompositions) {
  EXPECT_EQ("CC(C2H7N)CC", run().orientationLabel(17829, P::VISCOSITY, GAS, 0));
  EXPECT_EQ("25 CC(CH5N)CC, 75 CC(C2H7N)CC (mol %)", run().orientationLabel(17829, P::VISCOSITY, GAS, 1));
  EXPECT_EQ("CC(CH5N)CC", run().orientationLabel(17830, P::VISCOSITY, GAS, 4));
  EXPECT_EQ("CC(C3H9N)CC", run().orientationLabel(17831, P::VISCOSITY, GAS, 0));
  const auto compo = [](long uid, int p, int o) { return str(run().at(uid, p, GAS, o).getComposition()); };
  const char* pureCompo[] = {
      "38.67 C, 16.23 H, 45.1 N (wt %) or 14.29 C, 71.43 H, 14.29 N (at %), MW = 31.06 g/mol",
      "53.28 C, 15.65 H, 31.07 N (wt %) or 20 C, 70 H, 10 N (at %), MW = 45.084 g/mol",
      "60.96 C, 15.35 H, 23.7 N (wt %) or 23.08 C, 69.23 H, 7.69 N (at %), MW = 59.11 g/mol",
  };
  for (const Pair& s : PAIRS) {
    for (int o = 0; o < PAIR_COMPOSITIONS; ++o) {
      SCOPED_TRACE(testing::Message() << s.uid << " orientation " << o);
      const std::string label = pairLabel(s, o);
      const std::string text = o == 0                       ? pureCompo[s.b]
                               : o == PAIR_COMPOSITIONS - 1 ? pureCompo[s.a]
                                                            : FromP56::compositionOfLabel(label);
      for (int p : {P::THERMAL_CONDUCTIVITY, P::VISCOSITY}) {
        EXPECT_EQ(label, run().orientationLabel(s.uid, p, GAS, o)) << p;
        EXPECT_EQ(str(PhaseOrientationNames::GAS_PHASE), run().phaseLabel(s.uid, p, GAS)) << p;
        EXPECT_EQ(text, compo(s.uid, p, o)) << p;
      }
    }
  }
  // The mixtures' texts follow their whole mol %: 25/75 is not 50/50.
  EXPECT_NE(compo(17829, P::VISCOSITY, 1), compo(17829, P::VISCOSITY, 2));
}

// The three-component labels show whole mol % adding up to 100, the
// balance of trimethylamine as its whole number (34 of 100 - 33 - 33), and
// each composition is read from its label.
TEST(OrganicHydrocarbonMixesP56_MethylamineGases, ThreeComponentLabelsAndCompositions) {
  const char* expected[] = {
      "33 CC(CH5N)CC, 33 CC(C2H7N)CC, 34 CC(C3H9N)CC (mol %)", "17 CC(CH5N)CC, 33 CC(C2H7N)CC, 50 CC(C3H9N)CC (mol %)",
      "33 CC(CH5N)CC, 17 CC(C2H7N)CC, 50 CC(C3H9N)CC (mol %)", "17 CC(CH5N)CC, 50 CC(C2H7N)CC, 33 CC(C3H9N)CC (mol %)",
      "33 CC(CH5N)CC, 50 CC(C2H7N)CC, 17 CC(C3H9N)CC (mol %)", "50 CC(CH5N)CC, 33 CC(C2H7N)CC, 17 CC(C3H9N)CC (mol %)",
  };
  std::set<std::string> compositions;
  for (int o = 0; o < TERNARY_COMPOSITIONS; ++o) {
    SCOPED_TRACE(testing::Message() << "orientation " << o);
    const std::string label = run().orientationLabel(TERNARY, P::THERMAL_CONDUCTIVITY, GAS, o);
    EXPECT_EQ(expected[o], label);
    const double c = 100 - TERNARY_MOL_PCT[o][0] - TERNARY_MOL_PCT[o][1];
    EXPECT_EQ(FromP56::printed("%.0lf CC(CH5N)CC, %.0lf CC(C2H7N)CC, ", TERNARY_MOL_PCT[o][0], TERNARY_MOL_PCT[o][1]) +
                  FromP56::printed("%.0lf CC(C3H9N)CC (mol %%)", c, 0),
              label);
    const std::string compo = str(run().at(TERNARY, P::THERMAL_CONDUCTIVITY, GAS, o).getComposition());
    EXPECT_EQ(FromP56::compositionOfLabel(label), compo);
    EXPECT_EQ(std::string::npos, compo.find("error")) << compo;
    compositions.insert(compo);
  }
  EXPECT_EQ(6u, compositions.size());
}

// Every set is one straight line from 293 K: the conductivity to 510 K, the
// viscosity to 498.16 K, the three-component conductivity to 310 K.
TEST(OrganicHydrocarbonMixesP56_MethylamineGases, LinesAndTheirRanges) {
  for (const Pair& s : PAIRS) {
    for (int o = 0; o < PAIR_COMPOSITIONS; ++o) {
      SCOPED_TRACE(testing::Message() << s.uid << " orientation " << o);
      const BlockOfData& k = run().at(s.uid, P::THERMAL_CONDUCTIVITY, GAS, o);
      const BlockOfData& v = run().at(s.uid, P::VISCOSITY, GAS, o);
      expectGasLine(k, TC_T1, str(k.getComposition()));
      expectGasLine(v, VISCO_T1, str(k.getComposition()));
    }
  }
  for (int o = 0; o < TERNARY_COMPOSITIONS; ++o) {
    SCOPED_TRACE(testing::Message() << "17832 orientation " << o);
    const BlockOfData& k = run().at(TERNARY, P::THERMAL_CONDUCTIVITY, GAS, o);
    expectGasLine(k, TERNARY_T1, str(k.getComposition()));
  }
}

// The notes: each extrapolation remark, then the base note of the article;
// pure methylamine's remark says it was estimated from the binary mixtures
// (both properties, both series); the three-component note puts the base
// note first and ends with its two measured temperatures.  Each remark is
// one text wherever it stands.
TEST(OrganicHydrocarbonMixesP56_MethylamineGases, NotesOfEachComposition) {
  const std::string base = str(References::BCSJ_1973_BASE_NOTE);
  const auto note = [](long uid, int p, int o) { return str(run().at(uid, p, GAS, o).getNote()); };
  const std::string kNote = note(17829, P::THERMAL_CONDUCTIVITY, 1);
  const std::string viscoNote = str(ConstantsForEstimatedFrom::EXTRAP_25C_TO_20C) + ", " + base;
  const std::string estimated = note(17829, P::THERMAL_CONDUCTIVITY, 4);
  EXPECT_TRUE(endsWith(kNote, ", " + base)) << kNote;
  EXPECT_TRUE(endsWith(estimated, ", " + base)) << estimated;
  EXPECT_NE(kNote, estimated);
  EXPECT_NE(std::string::npos, kNote.find("$$37C$$")) << kNote;
  for (const Pair& s : PAIRS) {
    for (int o = 0; o < PAIR_COMPOSITIONS; ++o) {
      SCOPED_TRACE(testing::Message() << s.uid << " orientation " << o);
      const bool methylamine = o == PAIR_COMPOSITIONS - 1 && s.a == MA;
      EXPECT_EQ(methylamine ? estimated : kNote, note(s.uid, P::THERMAL_CONDUCTIVITY, o));
      EXPECT_EQ(methylamine ? estimated : viscoNote, note(s.uid, P::VISCOSITY, o));
    }
  }
  const std::string ternary = note(TERNARY, P::THERMAL_CONDUCTIVITY, 0);
  EXPECT_EQ(0u, ternary.find(base + ", ")) << ternary;
  EXPECT_TRUE(endsWith(ternary, ", " + str(UserLabels::limitedData("$$37C$$ and $$88C$$")))) << ternary;
  EXPECT_NE(std::string::npos, ternary.find(kNote.substr(0, kNote.size() - base.size()))) << ternary;
  for (int o = 1; o < TERNARY_COMPOSITIONS; ++o) EXPECT_EQ(ternary, note(TERNARY, P::THERMAL_CONDUCTIVITY, o)) << o;
}

// A pure amine has the same lines in every series it closes or opens:
// methylamine at the end of 17829 and 17830, trimethylamine at the start of
// 17830 and 17831, dimethylamine at the start of 17829 and the end of 17831.
TEST(OrganicHydrocarbonMixesP56_MethylamineGases, EachPureAmineTheSameLineEverywhere) {
  struct Place {
    long uid;
    int o;
  };
  const std::vector<std::pair<Place, Place>> same = {
      {{17829, 4}, {17830, 4}}, {{17830, 0}, {17831, 0}}, {{17829, 0}, {17831, 4}}};
  for (const auto& pp : same) {
    for (int p : {P::THERMAL_CONDUCTIVITY, P::VISCOSITY}) {
      SCOPED_TRACE(testing::Message() << pp.first.uid << "/" << pp.second.uid << " property " << p);
      const BlockOfData& a = run().at(pp.first.uid, p, GAS, pp.first.o);
      const BlockOfData& b = run().at(pp.second.uid, p, GAS, pp.second.o);
      EXPECT_EQ(str(a.getEquation(0)), str(b.getEquation(0)));
      EXPECT_DOUBLE_EQ(a.getTemperature(1), b.getTemperature(1));
    }
  }
  // The three amines' lines differ from one another.
  std::set<std::string> k;
  for (int i = 0; i < 3; ++i) k.insert(str(pure(run(), (Amine)i, P::THERMAL_CONDUCTIVITY).getEquation(0)));
  EXPECT_EQ(3u, k.size());
}

// The 17/33/50 and 33/17/50 mixtures rise by one slope and differ only in
// their value: more methylamine conducts a little better.
TEST(OrganicHydrocarbonMixesP56_MethylamineGases, TwoThreeComponentMixturesShareTheirSlope) {
  const auto k = [](int o, double T) {
    return valueAt(run().at(TERNARY, P::THERMAL_CONDUCTIVITY, GAS, o), P::THERMAL_CONDUCTIVITY, T);
  };
  EXPECT_NEAR(k(1, 310) - k(1, 293), k(2, 310) - k(2, 293), 1e-15);
  EXPECT_NE(str(run().at(TERNARY, P::THERMAL_CONDUCTIVITY, GAS, 1).getEquation(0)),
            str(run().at(TERNARY, P::THERMAL_CONDUCTIVITY, GAS, 2).getEquation(0)));
  EXPECT_GT(k(2, 293), k(1, 293));
}

}  // namespace
