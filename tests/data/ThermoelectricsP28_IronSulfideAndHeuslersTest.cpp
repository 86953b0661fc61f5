// zDefineThermoelectricsP28: pyrite FeS2 as nanoparticle pellets and with
// Co and Se, the full-Heusler Fe2TiSn, and Fe2VAl with its
// off-stoichiometric series.  What could slip: the records' order and bare
// separators, the one record without an element family, the pellets shared
// by both pyrite records under two phase labels, the heat-capacity pairs,
// the diffusivities made of the conductivities, the doped samples'
// compositions, which studies gave conductivities, the carriers' signs,
// the shared Fe2VAl curves and the versions.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "data/ThermoelectricsTestSupport.h"
#include "model/Material.h"
#include "notes/PhaseOrientationNames.h"

namespace {

using namespace ThermoelectricsTest;

const Thermoelectrics& p28() {
  static const Thermoelectrics run(28, 28, 25, 8);
  return run;
}

const Material& record(int i) { return p28().record(i); }

const int TD = DefinePropNames::THERMAL_DIFFUSIVITY, RHO = DefinePropNames::DENSITY;
const int FE = 25, S = 15, CO = 26, SE = 33, V = 22, AL = 12;

TEST(ThermoelectricsP28, FiveMaterialsAfterThreeSeparators) {
  const long ids[] = {-1, 15783, 15647, -1, 14650, -1, 15524, 15520};
  const int sets[] = {0, 18, 54, 0, 11, 0, 14, 9};
  EXPECT_EQ(p28().start() + 8, p28().end());
  for (int i = 0; i < 8; ++i) {
    const Material& m = record(i);
    EXPECT_EQ(ids[i], m.getUniqueID()) << i;
    EXPECT_EQ(sets[i], DataTest::countDataSets(m)) << i;
    if (ids[i] < 0) {
      EXPECT_EQ(Material::BREAK_STRING, m.getFullName()) << i;
      EXPECT_EQ("", str(m.getComposition())) << i;
      EXPECT_EQ(0, m.getMolecularWeight()) << i;
    } else {
      EXPECT_GT(m.getMolecularWeight(), 0) << i;
    }
    EXPECT_EQ(i == 1 ? 1016 : 0, m.getTmp()) << i;
  }
  // The series follows Fe2VAl in its group, with neither search words nor
  // an element family, and Fe2VAl's composition.
  EXPECT_EQ("", str(record(7).getOtherNames()));
  EXPECT_EQ("", str(record(7).getElementFamily()));
  EXPECT_EQ(str(record(6).getComposition()), str(record(7).getComposition()));
  EXPECT_NEAR(55.845 + 2 * 32.06, record(1).getMolecularWeight(), 0.01);
  EXPECT_NEAR(2 * 55.845 + 47.867 + 118.71, record(4).getMolecularWeight(), 0.05);
}

// The specific heat is the heat capacity's text with the record's molecular
// weight; Fe2TiSn's is a curve of its own, the heat capacity over it.
TEST(ThermoelectricsP28, HeatCapacitiesAndSpecificHeats) {
  for (int i : {1, 2}) {
    const Material& m = record(i);
    const int o = i == 1 ? -1 : 0;
    const BlockOfData &hc = set(m, CPM, 0, o), &cp = set(m, CP, 0, o);
    char mw[32];
    std::snprintf(mw, sizeof mw, " %.4f", m.getMolecularWeight());
    EXPECT_EQ(str(hc.getEquation(0)) + mw, str(cp.getEquation(0))) << i;
    EXPECT_EQ(EquationTypeEnums::HEAT_CAPACITY, cp.getEquationType());
    for (double T : {293.0, 650.0, 1000.0})
      EXPECT_NEAR(valueAt(hc, CPM, T) / m.getMolecularWeight(), valueAt(cp, CP, T), 1e-6) << i << " " << T;
    EXPECT_EQ(str(PhaseOrientationNames::SOLID_PHASE), str(DataTest::phaseLabel(m, CP, 0)));
  }
  EXPECT_EQ("undoped", str(DataTest::orientationLabel(record(2), CPM, 0, 0)));
  const Material& fe2tisn = record(4);
  const BlockOfData &hc = set(fe2tisn, CPM, 0), &cp = set(fe2tisn, CP, 0);
  EXPECT_EQ(EquationTypeEnums::POLYNOMINAL, cp.getEquationType());
  for (double T = 30; T <= 288; T += 8.6)
    EXPECT_NEAR(valueAt(hc, CPM, T) / fe2tisn.getMolecularWeight(), valueAt(cp, CP, T), 2e-4 * valueAt(cp, CP, T)) << T;
}

// Both pyrite records carry the same pellets, by particle size, under
// phase 0 "nanoparticles" and "undoped", beside phase 0 "solid".
TEST(ThermoelectricsP28, PelletsAreSharedByBothPyriteRecords) {
  const char* const sizes[] = {"16 nm particle size", "46 nm particle size", "70 nm particle size"};
  for (int p : {SEEBECK, K, TD, RES, COND}) {
    EXPECT_EQ("nanoparticles", str(DataTest::phaseLabel(record(1), p, 0))) << p;
    EXPECT_EQ("undoped", str(DataTest::phaseLabel(record(2), p, 0))) << p;
    for (int o = 0; o < 3; ++o) {
      const BlockOfData &a = set(record(1), p, 0, o), &b = set(record(2), p, 0, o);
      EXPECT_EQ(sizes[o], str(DataTest::orientationLabel(record(1), p, 0, o)));
      EXPECT_EQ(sizes[o], str(DataTest::orientationLabel(record(2), p, 0, o)));
      EXPECT_EQ(curveTexts(a), curveTexts(b)) << p << " " << o;
      EXPECT_EQ(str(a.getNote()), str(b.getNote())) << p << " " << o;
      EXPECT_EQ(str(a.getReference()), str(b.getReference())) << p << " " << o;
      EXPECT_EQ("", str(b.getComposition())) << p << " " << o;
    }
  }
  for (int i : {1, 2}) {
    EXPECT_EQ(str(PhaseOrientationNames::SOLID_PHASE), str(DataTest::phaseLabel(record(i), RHO, 0)));
    EXPECT_NEAR(5.0, valueAt(set(record(i), RHO, 0), RHO, 293.15), 1e-12);
  }
}

// The diffusivities are k / (4.184 cp rho) of the pellets' conductivities,
// the pyrite's specific heat and its 5.0 g/cm^3, within 1.5 % where their
// inner breakpoints differ.
TEST(ThermoelectricsP28, DiffusivitiesFollowTheConductivities) {
  const Material& m = record(1);
  const BlockOfData& cp = set(m, CP, 0);
  for (int o = 0; o < 3; ++o) {
    const BlockOfData &k = set(m, K, 0, o), &d = set(m, TD, 0, o);
    EXPECT_EQ(k.getTemperature(0), d.getTemperature(0));
    EXPECT_EQ(k.getTemperature(k.getNumOfEqu()), d.getTemperature(d.getNumOfEqu()));
    for (int j = 0; j <= 30; ++j) {
      const double T = 293 + (598.16 - 293) * j / 30;
      EXPECT_NEAR(valueAt(k, K, T) / (4.184 * valueAt(cp, CP, T) * 5.0), valueAt(d, TD, T), 0.015 * valueAt(d, TD, T))
          << o << " " << T;
    }
  }
}

// Every doped sample's four sets carry Fe 1 - x, S 2 (1 - x) and x of the
// dopant, x the label's at % over 100; the Co series runs to 5 at % (603 K
// at the last), the Se series to 4.
TEST(ThermoelectricsP28, DopedSamplesFollowTheirLabels) {
  const Material& m = record(2);
  for (int q : {1, 2}) {
    const int dopant = q == 1 ? CO : SE, samples = q == 1 ? 5 : 4;
    EXPECT_EQ(q == 1 ? "Co doped" : "Se doped", str(DataTest::phaseLabel(m, SEEBECK, q)));
    for (int p : {SEEBECK, K, RES, COND}) {
      EXPECT_EQ(nullptr, DataTest::dataSet(m, p, q, samples)) << p;
      for (int o = 0; o < samples; ++o) {
        const std::string label = str(DataTest::orientationLabel(m, p, q, o));
        const double x = std::atof(label.c_str()) / 100;
        EXPECT_EQ(o + 1, std::atoi(label.c_str())) << label;
        EXPECT_EQ(compositionOf({{FE, 1 - x}, {S, 2 * (1 - x)}, {dopant, x}}), str(set(m, p, q, o).getComposition()))
            << label;
        EXPECT_EQ(q == 1 && o == 4 ? 603.16 : 598.16, set(m, p, q, o).getTemperature(set(m, p, q, o).getNumOfEqu()));
      }
    }
  }
  EXPECT_EQ(nullptr, DataTest::dataSet(m, TD, 1, 0));
}

// The pyrite study gave conductivities, the Heusler studies resistivities;
// every Seebeck curve has its carriers' sign, Co turning pyrite n-type.
TEST(ThermoelectricsP28, PairsAndSignsFollowTheSources) {
  int pairs = 0, signs = 0;
  for (int i : {1, 2, 4, 6, 7}) {
    pairs += expectResistivityPairs(record(i), [&](int, const BlockOfData&) { return i > 2; });
    signs += expectRecordCarrierSigns(record(i));
  }
  EXPECT_EQ(20, pairs);
  EXPECT_EQ(17, signs);
  EXPECT_LT(valueAt(set(record(2), SEEBECK, 1, 4), SEEBECK, 400), 0);
  EXPECT_GT(valueAt(set(record(2), SEEBECK, 1, 0), SEEBECK, 400), 0);
  // The W substitution study's resistivity is 1 / (n e mu) of its carriers.
  EXPECT_EQ(1, expectStatedCarrierResistivities(record(6), 0.02));
}

// Fe2TiSn: four density functional moduli of one study, the milled alloys
// by their labels' compositions, and the L21 compound from 2 K.
TEST(ThermoelectricsP28, Fe2TiSnByStudy) {
  const Material& m = record(4);
  const int singles[] = {DefinePropNames::ELASTIC_MODULUS, DefinePropNames::POISSONS_RATIO,
                         DefinePropNames::SHEAR_MODULUS, DefinePropNames::BULK_MODULUS};
  const std::string dft = str(set(m, singles[0], 0).getReference());
  for (int p : singles) {
    EXPECT_TRUE(set(m, p, 0).isSinglePointData()) << p;
    EXPECT_EQ(dft, str(set(m, p, 0).getReference())) << p;
    EXPECT_EQ(str(set(m, singles[0], 0).getNote()), str(set(m, p, 0).getNote())) << p;
  }
  // E / (2 (1 + v)) and E / (3 (1 - 2 v)) of the computed moduli.
  const double E = valueAt(set(m, singles[0], 0), singles[0], 293.15),
               v = valueAt(set(m, singles[1], 0), singles[1], 293.15);
  EXPECT_NEAR(E / (2 * (1 + v)), valueAt(set(m, singles[2], 0), singles[2], 293.15), 0.01 * E);
  EXPECT_NEAR(E / (3 * (1 - 2 * v)), valueAt(set(m, singles[3], 0), singles[3], 293.15), 0.02 * E);
  const std::string ns = str(PhaseOrientationNames::NON_STOICHIOMETRIC);
  const double amounts[3][3] = {{2.03, 1.05, 0.93}, {2.04, 1.02, 0.97}, {1.95, 1.15, 0.92}};
  for (int o = 0; o < 3; ++o) {
    const BlockOfData& k = set(m, K, 0, o);
    EXPECT_EQ(0u, str(DataTest::orientationLabel(m, K, 0, o)).find(ns + ", CC(Fe")) << o;
    EXPECT_EQ(compositionOf({{FE, amounts[o][0]}, {21, amounts[o][1]}, {49, amounts[o][2]}}), str(k.getComposition()));
    EXPECT_EQ(str(set(m, K, 0, 0).getReference()), str(k.getReference()));
    EXPECT_EQ(str(set(m, K, 0, 0).getNote()), str(k.getNote()));
  }
  EXPECT_EQ(2, set(m, RES, 0).getTemperature(0));
  EXPECT_EQ(str(set(m, CPM, 0).getReference()), str(set(m, RES, 0).getReference()));
  EXPECT_NE(dft, str(set(m, RES, 0).getReference()));
}

// Fe2VAl by source ("<author> et al."), the sintered compound's
// conductivity stored again in the series, whose V1.06 and V1.1 alloys
// share one curve; the series' alloys carry their labels' compositions.
TEST(ThermoelectricsP28, Fe2VAlAndItsSeries) {
  const Material &m = record(6), &series = record(7);
  const BlockOfData& single = set(m, SEEBECK, 0);
  EXPECT_TRUE(single.isSinglePointData());
  EXPECT_LT(valueAt(single, SEEBECK, 293.15), 0);
  for (int q = 0; q < 3; ++q) {
    const std::string label = str(DataTest::phaseLabel(m, RES, q));
    EXPECT_EQ(label.size() - 7, label.rfind(" et al.")) << label;
  }
  EXPECT_EQ(858.16, set(m, SEEBECK, 2).getTemperature(3));
  // Annealed Fe2VAl's phonon peak near 38 K.
  const BlockOfData& k = set(m, K, 2);
  EXPECT_LT(valueAt(k, K, 10), valueAt(k, K, 38));
  EXPECT_GT(valueAt(k, K, 38), valueAt(k, K, 88));
  EXPECT_GT(valueAt(k, K, 88), valueAt(k, K, 300));
  EXPECT_EQ(curveTexts(set(m, K, 0)), curveTexts(set(series, K, 4)));
  EXPECT_EQ(str(set(m, K, 0).getNote()), str(set(series, K, 4).getNote()));
  EXPECT_EQ("", str(set(series, K, 4).getComposition()));
  EXPECT_EQ(curveTexts(set(series, K, 6)), curveTexts(set(series, K, 7)));
  EXPECT_EQ(9, countSetsOf(series, K));
  for (int q = 0; q < 9; ++q) {
    if (q == 4) continue;
    const std::string label = str(DataTest::phaseLabel(series, K, q));
    const double x = std::atof(label.c_str() + label.find('V') + 1);
    EXPECT_EQ(compositionOf({{FE, 2}, {V, x}, {AL, 2 - x}}), str(set(series, K, q).getComposition())) << label;
  }
}

// Versions: pyrite 968 (its heats 970 last), Fe2TiSn 958 (the milled
// alloys the default), Fe2VAl 964 for the sintered study, 968 otherwise.
TEST(ThermoelectricsP28, Versions) {
  for (int i : {1, 2, 4, 6, 7})
    DataTest::forEachDataSet(record(i), [&](int p, int q, int o, const BlockOfData& d) {
      int expected = 968;
      if (i < 3 && (p == CPM || p == CP)) expected = 970;
      if (i == 4) expected = p == K ? 948 : 958;
      if ((i == 6 && q == 0) || i == 7) expected = 964;
      EXPECT_EQ(expected, d.getLastAddEditHistoryVersion()) << i << " " << p << " " << q << " " << o;
    });
}

}  // namespace
