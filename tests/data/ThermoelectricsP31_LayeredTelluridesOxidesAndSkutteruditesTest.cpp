// zDefineThermoelectricsP31: the GeTe-Sb2Te3 layered compounds, an
// In0.3Ga0.7N film, an amorphous InGaZnO film, In2O3(ZnO)x superlattices,
// In4Se3 undoped and with In, and La1-xPrxFe4-yCoySb12 skutterudites.
// What could slip: the six bare separators, which records carry a
// molecular weight or none, the four-call pair loops, the labels of one
// phase index by property, the samples' compositions against their labels
// (by atoms and by weight), which sources gave resistivities, every pair
// carrying its own sample's note, the stated carriers, and the versions.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "data/ThermoelectricsTestSupport.h"
#include "model/Material.h"
#include "notes/PhaseOrientationNames.h"

namespace {

using namespace ThermoelectricsTest;

const Thermoelectrics& p31() {
  static const Thermoelectrics run(31, 31, 25, 16);
  return run;
}

const Material& record(int i) { return p31().record(i); }

const int RHO = DefinePropNames::DENSITY;
const int IN = 48, SE = 33;

// A note without the remark that ends it, if it does.
std::string without(const std::string& note, const std::string& remark) {
  const size_t at = note.rfind(remark);
  return at != std::string::npos && at + remark.size() == note.size() ? note.substr(0, at) : note;
}

// The note a set was written with: a single value's shows its room
// temperature remark, a pair's derived member its reciprocal remark.
std::string givenNote(const BlockOfData& d) {
  return without(without(str(d.getNote()), ", room temperature value"),
                 ", calculated as the reciprocal of the conductivity");
}

TEST(ThermoelectricsP31, TenMaterialsInSixGroups) {
  const long ids[] = {-1, 15466, 14594, 15467, 15423, 15471, -1, 1372, -1, 15535, -1, 16294, -1, 16296, -1, 15488};
  const int sets[] = {0, 4, 12, 4, 4, 4, 0, 3, 0, 18, 0, 16, 0, 16, 0, 32};
  EXPECT_EQ(p31().start() + 16, p31().end());
  for (int i = 0; i < 16; ++i) {
    const Material& m = record(i);
    EXPECT_EQ(ids[i], m.getUniqueID()) << i;
    EXPECT_EQ(sets[i], DataTest::countDataSets(m)) << i;
    EXPECT_EQ(0, m.getTmp()) << i;
    EXPECT_EQ("", str(m.getMaterialNote())) << i;
    if (ids[i] < 0) {
      EXPECT_EQ(Material::BREAK_STRING, m.getFullName()) << i;
      EXPECT_EQ("", str(m.getElementFamily())) << i;
    }
    // The films and the superlattices are composed without their weight,
    // the superlattices not at all.
    const bool weighed = ids[i] > 0 && i != 7 && i != 9 && i != 11;
    EXPECT_EQ(weighed, m.getMolecularWeight() > 0) << i;
    EXPECT_EQ(ids[i] < 0 || i == 11, str(m.getComposition()).empty()) << i;
  }
}

// The layered compounds: the study's density with its bare preparation note
// under the solid phase, the bulk sample by its carriers under "bulk
// material", GeSb4Te7's and GeSb6Te10's Seebeck coefficients single values;
// each sample's resistivity is 1 / (n e mu) of its carriers.
TEST(ThermoelectricsP31, LayeredCompounds) {
  for (int i = 1; i <= 5; ++i) {
    const Material& m = record(i);
    const BlockOfData& rho = set(m, RHO, 0);
    EXPECT_TRUE(rho.isSinglePointData()) << i;
    EXPECT_EQ(str(PhaseOrientationNames::SOLID_PHASE), str(DataTest::phaseLabel(m, RHO, 0)));
    EXPECT_EQ(0u, givenNote(set(m, SEEBECK, 0, 0)).find(givenNote(rho) + ", carrier concentration = ")) << i;
    EXPECT_EQ(str(rho.getReference()), str(set(m, SEEBECK, 0, 0).getReference())) << i;
    EXPECT_EQ("bulk material", str(DataTest::phaseLabel(m, SEEBECK, 0))) << i;
    EXPECT_EQ(i >= 4, set(m, SEEBECK, 0, 0).isSinglePointData()) << i;
    EXPECT_EQ(1, expectStatedCarrierResistivities(m, 0.03, [i](int q, int) { return i == 2 && q == 1; })) << i;
  }
}

// Ge2Sb2Te5: the electrical sets' phase 0 is "bulk material" and its
// thermal conductivities' the solid; the film's conductivity crosses two
// phase changes; the conduction study's samples carry their compositions.
TEST(ThermoelectricsP31, Ge2Sb2Te5) {
  const Material& m = record(2);
  EXPECT_EQ("bulk material", str(DataTest::phaseLabel(m, RES, 0)));
  EXPECT_EQ("thin film", str(DataTest::phaseLabel(m, RES, 1)));
  EXPECT_EQ(str(PhaseOrientationNames::SOLID_PHASE), str(DataTest::phaseLabel(m, K, 0)));
  const std::string film = str(set(m, K, 0, 1).getNote());
  EXPECT_NE(film.find("phase change near $$130C$$"), std::string::npos);
  EXPECT_NE(film.find("phase change near $$340C$$"), std::string::npos);
  EXPECT_EQ(6, set(m, K, 0, 1).getNumOfEqu());
  for (int p : {RES, COND}) {
    EXPECT_NE("", str(set(m, p, 0, 0).getComposition())) << p;
    EXPECT_EQ("", str(set(m, p, 0, 1).getComposition())) << p;
    for (int o : {0, 1}) EXPECT_EQ("", str(set(m, p, 1, o).getComposition())) << p << " " << o;
  }
  EXPECT_NE(str(set(m, K, 0, 0).getComposition()), str(set(m, K, 0, 1).getComposition()));
  EXPECT_EQ(str(set(m, RES, 0, 0).getReference()), str(set(m, K, 0, 0).getReference()));
}

// The InGaZnO film by the oxygen share of its gas: each sample labelled by
// its share and carriers, composed but for the 1 % sample's Seebeck set,
// the estimated compositions said in their notes; fewer carriers, more
// resistance.
TEST(ThermoelectricsP31, InGaZnOByOxygenShare) {
  const Material& m = record(9);
  const double shares[] = {0, 1, 2, 3, 4.5, 6};
  const std::string estimated = ", the composition was not given in the reference and was estimated from other samples";
  double last = 0;
  for (int o = 0; o < 6; ++o) {
    const std::string label = str(DataTest::orientationLabel(m, SEEBECK, 0, o));
    EXPECT_EQ(shares[o], std::atof(label.c_str())) << label;
    EXPECT_EQ(label.find("% oxygen in gas, carrier concentration = "), label.find('%')) << label;
    const std::string note = str(set(m, SEEBECK, 0, o).getNote());
    EXPECT_EQ(o == 1 || o == 4, note.size() > estimated.size() &&
                                    note.compare(note.size() - estimated.size(), estimated.size(), estimated) == 0)
        << o;
    EXPECT_EQ(o == 1, str(set(m, SEEBECK, 0, o).getComposition()).empty()) << o;
    EXPECT_EQ(str(set(m, RES, 0, o).getComposition()), str(set(m, COND, 0, o).getComposition())) << o;
    const double rho = valueAt(set(m, RES, 0, o), RES, 300);
    EXPECT_GT(rho, last) << o;
    last = rho;
  }
  // The 1 % sample's quoted resistivity is the source's own.
  EXPECT_EQ(5, expectStatedCarrierResistivities(m, 0.02, [](int, int o) { return o == 1; }));
}

// In4Se3: the undoped compound at phase level with its heat capacity, the
// In-doped samples by orientation with their compositions by weight (the
// formula's In raised by the label's per cent), their pairs without.
TEST(ThermoelectricsP31, In4Se3UndopedAndWithIn) {
  const Material& m = record(13);
  for (int p : {SEEBECK, K, CP, RES, COND}) {
    EXPECT_EQ("undoped", str(DataTest::phaseLabel(m, p, 0))) << p;
    EXPECT_EQ(nullptr, DataTest::dataSet(m, p, 0, 0)) << p;
    for (int o = 0; o < 2; ++o) {
      const std::string label = str(DataTest::orientationLabel(m, p, 1, o));
      const double raised = 1 + std::atof(label.c_str()) / 100;
      int count = 2, elements[] = {IN, SE};
      double masses[] = {4 * 114.82 * raised, 3 * 78.96};
      const std::string byWeight = str(CompoStr::getCompoStr_from_wt(atomicWeights(), &count, elements, masses));
      EXPECT_EQ(p == RES || p == COND ? "" : byWeight, str(set(m, p, 1, o).getComposition())) << p << " " << label;
    }
  }
  EXPECT_EQ(1, countSetsOf(m, CPM));
  // The quoted heat capacity is the specific heat times the formula's weight.
  for (double T : {300.0, 450.0, 650.0})
    EXPECT_NEAR(m.getMolecularWeight(), valueAt(set(m, CPM, 0), CPM, T) / valueAt(set(m, CP, 0), CP, T),
                0.01 * m.getMolecularWeight())
        << T;
}

// The superlattices carry no composition; the skutterudites by their
// formulas, but for the second sample's thermal conductivity, with each
// sample's resistivity 1 / (n e mu) of its carriers.
TEST(ThermoelectricsP31, SuperlatticesAndSkutterudites) {
  DataTest::forEachDataSet(record(11), [&](int p, int q, int o, const BlockOfData& d) {
    EXPECT_EQ("", str(d.getComposition())) << p << " " << o;
    EXPECT_EQ("superlattice", str(DataTest::phaseLabel(record(11), p, q)));
    EXPECT_EQ(str(DataTest::orientationLabel(record(11), p, q, o)),
              "CC(In2O3)CC-CC((ZnO)" + std::to_string(o == 3 ? 7 : o + 3) + ")CC");
  });
  const Material& m = record(15);
  int composed = 0;
  DataTest::forEachDataSet(m, [&](int p, int q, int, const BlockOfData& d) {
    const std::string formula = str(DataTest::phaseLabel(m, p, q));
    EXPECT_EQ(p == K && q == 1 ? "" : compositionOfLabel(formula), str(d.getComposition())) << p << " " << formula;
    composed += !str(d.getComposition()).empty();
  });
  EXPECT_EQ(31, composed);
  EXPECT_EQ(8, expectStatedCarrierResistivities(m, 0.02));
}

// The layered compounds' study, the conduction study and the epitaxial
// film gave resistivities, the others conductivities; every pair carries
// its own sample's note (the Seebeck set's of the same labels, where there
// is one); every Seebeck value has its carriers' sign.
TEST(ThermoelectricsP31, PairsNotesAndSigns) {
  int pairs = 0, signs = 0, matched = 0;
  for (int i = 1; i < 16; ++i) {
    const Material& m = record(i);
    if (m.getUniqueID() < 0) continue;
    pairs += expectResistivityPairs(m, [&](int q, const BlockOfData& r) {
      return i <= 5 && !(i == 2 && q == 1 && str(r.getNote()).find("amorphous") != std::string::npos);
    });
    signs += expectRecordCarrierSigns(m);
    DataTest::forEachDataSet(m, [&](int p, int q, int o, const BlockOfData& r) {
      const BlockOfData* s = p == RES ? DataTest::dataSet(m, SEEBECK, q, o) : nullptr;
      if (!s || str(DataTest::phaseLabel(m, SEEBECK, q)) != str(DataTest::phaseLabel(m, RES, q))) return;
      if (o >= 0 && str(DataTest::orientationLabel(m, SEEBECK, q, o)) != str(DataTest::orientationLabel(m, RES, q, o)))
        return;
      EXPECT_EQ(givenNote(*s), givenNote(r)) << i << " " << q << " " << o;
      ++matched;
    });
  }
  EXPECT_EQ(30, pairs);
  EXPECT_EQ(27, signs);
  EXPECT_EQ(26, matched);
}

// Versions: 964 for the layered compounds' and the InGaZnO and skutterudite
// studies, the default for the Ge2Sb2Te5 conduction and film conductivity
// studies, 962 for the epitaxial film, 968 for In0.3Ga0.7N, 976 for the
// superlattices and In4Se3.
TEST(ThermoelectricsP31, Versions) {
  const std::string conduction = str(set(record(2), RES, 0, 0).getReference()),
                    film = str(set(record(2), K, 0, 1).getReference()),
                    epitaxial = str(set(record(2), RES, 1, 0).getReference());
  for (int i = 1; i < 16; ++i)
    DataTest::forEachDataSet(record(i), [&](int p, int q, int o, const BlockOfData& d) {
      const std::string ref = str(d.getReference());
      int expected = i == 7 ? 968 : i == 11 || i == 13 ? 976 : 964;
      if (ref == conduction || ref == film) expected = 948;
      if (ref == epitaxial) expected = 962;
      EXPECT_EQ(expected, d.getLastAddEditHistoryVersion()) << i << " " << p << " " << q << " " << o;
    });
}

}  // namespace
