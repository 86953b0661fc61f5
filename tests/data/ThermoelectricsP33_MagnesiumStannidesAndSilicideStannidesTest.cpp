// zDefineThermoelectricsP33: Mg2Sn with excess Mg, Bi- and Ag-doped
// Mg2.04Sn, Sb-doped Mg2Ge0.25Sn0.75, the Mg2(Si,Sn) solid solutions and
// Li- and Sb-doped Mg2Si0.4Sn0.6.  What could slip: the seven materials
// without a separator and without a molecular weight, the first ID out of
// order, every pair's source having given conductivities, the stated
// carriers, the samples' compositions against their labels, the three
// labels of one phase index by property, the expansion and density
// fitting together, the elastic constants by their stated ratios, the
// diffusivities from the conductivities, and the versions.
#include <gtest/gtest.h>

#include <string>

#include "data/ThermoelectricsTestSupport.h"
#include "model/Material.h"
#include "notes/ConstantsForEstimatedFrom.h"
#include "notes/PhaseOrientationNames.h"
#include "notes/ReferencesThermoelectrics.h"

namespace {

using namespace ThermoelectricsTest;

const Thermoelectrics& p33() { return classRun(33, 7); }

const Material& record(int i) { return p33().record(i); }

const int RHO = DefinePropNames::DENSITY, DLL = DefinePropNames::DL_L, MTE = DefinePropNames::MTE,
          CTE = DefinePropNames::CTE, TD = DefinePropNames::THERMAL_DIFFUSIVITY, E = DefinePropNames::ELASTIC_MODULUS,
          G = DefinePropNames::SHEAR_MODULUS, NU = DefinePropNames::POISSONS_RATIO, B = DefinePropNames::BULK_MODULUS;
const int MG = 11, SI = 13, SN = 49, SB = 50;

TEST(ThermoelectricsP33, SevenMaterialsWithoutSeparators) {
  const long ids[] = {18936, 15604, 16297, 14613, 14614, 15449, 15580};
  const int sets[] = {8, 12, 24, 5, 5, 6, 50};
  EXPECT_EQ(p33().start() + 7, p33().end());
  int total = 0;
  for (int i = 0; i < 7; ++i) {
    const Material& m = record(i);
    EXPECT_EQ(ids[i], m.getUniqueID()) << i;
    EXPECT_NE(Material::BREAK_STRING, m.getFullName()) << i;
    EXPECT_EQ(sets[i], DataTest::countDataSets(m)) << i;
    total += DataTest::countDataSets(m);
    EXPECT_EQ("thermoelectric", str(m.getOtherNames())) << i;
    EXPECT_EQ("Mg", str(m.getElementFamily()).substr(0, 2)) << i;
    EXPECT_EQ(0, m.getTmp()) << i;
    // Every record is composed without its molecular weight.
    EXPECT_FALSE(str(m.getComposition()).empty()) << i;
    EXPECT_EQ(0, m.getMolecularWeight()) << i;
    // Only the two solid solutions name their Debye temperatures.
    EXPECT_EQ(i == 3 || i == 4, !str(m.getMaterialNote()).empty()) << i;
  }
  EXPECT_EQ(110, total);
  // The first record, composed by weight, is the one out of ID order.
  EXPECT_NE(std::string::npos, str(record(0).getComposition()).find("(wt %)"));
  for (int i = 2; i < 7; ++i) EXPECT_LT(record(i).getUniqueID(), record(0).getUniqueID()) << i;
  int seebeck = 0, res = 0, cond = 0, k = 0, singles = 0;
  for (int i = 0; i < 7; ++i) {
    seebeck += countSetsOf(record(i), SEEBECK);
    res += countSetsOf(record(i), RES);
    cond += countSetsOf(record(i), COND);
    k += countSetsOf(record(i), K);
    DataTest::forEachDataSet(record(i), [&](int, int, int, const BlockOfData& d) { singles += d.isSinglePointData(); });
  }
  EXPECT_EQ(21, seebeck);
  EXPECT_EQ(21, res);
  EXPECT_EQ(21, cond);
  EXPECT_EQ(15, k);
  EXPECT_EQ(2, singles);
}

// Every source gave conductivities: each pair's resistivity names the
// reciprocal.  Each Seebeck coefficient has its carriers' sign, and the
// Mg2.08Si0.4Sn0.6 samples that state carriers with a mobility have the
// resistivity 1 / (n e mu) of them.
TEST(ThermoelectricsP33, PairsCarriersAndSigns) {
  int pairs = 0, signs = 0, stated = 0;
  for (int i = 0; i < 7; ++i) {
    const Material& m = record(i);
    pairs += expectResistivityPairs(m, [](int, const BlockOfData&) { return false; });
    signs += expectRecordCarrierSigns(m);
    stated += expectStatedCarrierResistivities(m, 0.02);
  }
  EXPECT_EQ(21, pairs);
  EXPECT_EQ(20, signs);
  EXPECT_EQ(4, stated);
  // The Bi- and Ag-doped samples' pairs alone are logarithmic, and begin
  // below 100 K.
  for (int i = 0; i < 7; ++i)
    DataTest::forEachDataSet(record(i), [&](int p, int q, int o, const BlockOfData& d) {
      if (p != RES) return;
      EXPECT_EQ(i == 1 ? EquationTypeEnums::POLYNOMINAL_FIT_OF_LN_Y : EquationTypeEnums::POLYNOMINAL,
                d.getEquationType())
          << i << " " << q << " " << o;
      EXPECT_EQ(i == 1, d.getTemperature(0) < 100) << i << " " << q << " " << o;
    });
}

// Mg2Sn with excess Mg: the as-cast and compressed samples at phase
// level, the cast one of both carrier types.
TEST(ThermoelectricsP33, Mg2SnAsCastAndCompressed) {
  const Material& m = record(0);
  const std::string mixed = str(ReferencesThermoelectrics::MIXED_TYPE_CARRIERS);
  for (int p : {K, SEEBECK, RES, COND})
    for (int q : {0, 1}) {
      EXPECT_EQ(q == 0 ? "as-cast" : "compressed at $$400C$$", str(DataTest::phaseLabel(m, p, q)));
      EXPECT_EQ(q == 0, str(set(m, p, q).getNote()).find(mixed) != std::string::npos) << p << " " << q;
      EXPECT_EQ("", str(set(m, p, q).getComposition()));
      EXPECT_EQ(str(set(m, K, 0).getReference()), str(set(m, p, q).getReference()));
    }
}

// The doped Mg2.04Sn: each sample's sets share one composition with the
// phase's dopant, the label's at% of it.
TEST(ThermoelectricsP33, DopedMg204SnSamples) {
  const Material& m = record(1);
  const char* const dopant[] = {"Bi", "Ag"};
  for (int q : {0, 1})
    for (int o : {0, 1}) {
      const std::string label = str(DataTest::orientationLabel(m, SEEBECK, q, o));
      EXPECT_EQ(std::string(dopant[q]) + " doped", str(DataTest::phaseLabel(m, SEEBECK, q)));
      EXPECT_EQ(std::to_string(o + 1) + " at% " + dopant[q], label);
      const std::string comp = str(set(m, SEEBECK, q, o).getComposition());
      EXPECT_NE(std::string::npos, comp.find(dopant[q])) << comp;
      for (int p : {RES, COND}) {
        EXPECT_EQ(comp, str(set(m, p, q, o).getComposition())) << p << " " << q << " " << o;
        EXPECT_EQ(label, str(DataTest::orientationLabel(m, p, q, o)));
      }
    }
  EXPECT_NE(str(set(m, SEEBECK, 0, 0).getComposition()), str(set(m, SEEBECK, 0, 1).getComposition()));
}

// Mg2Ge0.25Sn0.75-xSbx: the undoped sample uncomposed at phase level, each
// Sb-doped sample composed as its label's formula.
TEST(ThermoelectricsP33, GermaniumStannideSamplesByFormula) {
  const Material& m = record(2);
  DataTest::forEachDataSet(m, [&](int p, int q, int o, const BlockOfData& d) {
    EXPECT_EQ(q == 0, o < 0) << p << " " << q;
    const std::string expected = q == 0 ? "" : compositionOfLabel(str(DataTest::orientationLabel(m, p, q, o)));
    EXPECT_EQ(expected, str(d.getComposition())) << p << " " << q << " " << o;
  });
  EXPECT_EQ(6, countSetsOf(m, SEEBECK));
}

// The solid solutions: density a single value at phase level with an
// empty note, the elastic constants at orientation level of the same
// phase, E / (2 (1 + v)) the shear and E / (3 (1 - 2v)) the bulk modulus.
TEST(ThermoelectricsP33, SolidSolutionsElasticConstants) {
  for (int i : {3, 4}) {
    const Material& m = record(i);
    const BlockOfData& rho = set(m, RHO, 0);
    EXPECT_TRUE(rho.isSinglePointData());
    // An empty note, shown as the single value's bare remark.
    EXPECT_EQ("room temperature value", str(rho.getNote()));
    EXPECT_EQ(str(PhaseOrientationNames::SOLID_PHASE), str(DataTest::phaseLabel(m, RHO, 0)));
    for (int p : {E, G, NU, B}) {
      EXPECT_EQ("fully dense", str(DataTest::orientationLabel(m, p, 0, 0))) << p;
      EXPECT_EQ(str(rho.getReference()), str(set(m, p, 0, 0).getReference())) << p;
    }
    for (double T = 293; T <= 618; T += 65) {
      const double e = valueAt(set(m, E, 0, 0), E, T), v = valueAt(set(m, NU, 0, 0), NU, T);
      EXPECT_NEAR(e / (2 * (1 + v)), valueAt(set(m, G, 0, 0), G, T), 1e-7 * e) << i << " " << T;
      EXPECT_NEAR(e / (3 * (1 - 2 * v)), valueAt(set(m, B, 0, 0), B, T), 1e-7 * e) << i << " " << T;
    }
    EXPECT_EQ(0, countSetsOf(m, SEEBECK) + countSetsOf(m, RES) + countSetsOf(m, K));
  }
  EXPECT_LT(valueAt(set(record(3), RHO, 0), RHO, 293), valueAt(set(record(4), RHO, 0), RHO, 293));
}

// The Li-doped samples: both at orientation level of one phase, labelled
// by their Li content and the same carriers, composed with their Li.
TEST(ThermoelectricsP33, LithiumDopedSamples) {
  const Material& m = record(5);
  for (int o : {0, 1}) {
    const std::string label = str(DataTest::orientationLabel(m, SEEBECK, 0, o));
    EXPECT_EQ(std::to_string(o + 1) + " at% Li, ", label.substr(0, 10));
    EXPECT_EQ(label.substr(10), str(DataTest::orientationLabel(m, SEEBECK, 0, 1 - o)).substr(10));
    EXPECT_EQ(compositionOf({{MG, 2}, {2, 0.01 * (o + 1)}, {SI, 0.4}, {SN, 0.6}}),
              str(set(m, SEEBECK, 0, o).getComposition()));
    EXPECT_EQ(str(set(m, SEEBECK, 0, o).getComposition()), str(set(m, RES, 0, o).getComposition()));
  }
  // The nanostructured sample's Seebeck and pair notes tell different
  // extrapolations.
  EXPECT_NE(str(set(m, SEEBECK, 0, 1).getNote()), str(set(m, COND, 0, 1).getNote()));
  EXPECT_EQ(str(set(m, SEEBECK, 0, 0).getNote()), str(set(m, COND, 0, 0).getNote()));
}

// Mg2.08Si0.4Sn0.6: phase 0 labelled by what each property describes, the
// Sb-doped phases composed with the label's x; the carriers in the
// transport label up to x = 0.036 only.
TEST(ThermoelectricsP33, Mg208SeriesLabelsAndCompositions) {
  const Material& m = record(6);
  for (int p : {RHO, DLL, MTE, CTE})
    EXPECT_EQ(str(PhaseOrientationNames::SOLID_PHASE), str(DataTest::phaseLabel(m, p, 0)));
  for (int p : {E, G, NU, B}) EXPECT_EQ("x = 0", str(DataTest::phaseLabel(m, p, 0)));
  const std::string transport = str(DataTest::phaseLabel(m, SEEBECK, 0));
  EXPECT_EQ("x = 0, carrier concentration", transport.substr(0, 28));
  for (int q = 0; q < 7; ++q)
    for (int p : {SEEBECK, K, CP, TD, RES, COND}) {
      const std::string label = str(DataTest::phaseLabel(m, p, q));
      const double x = amountIn(label, "x = ");
      EXPECT_EQ(q <= 3, label.find("carrier concentration") != std::string::npos) << label;
      EXPECT_EQ(q == 0 ? "" : compositionOf({{MG, 2.08}, {SI, 0.4}, {SN, 0.6}, {SB, x}}),
                str(set(m, p, q).getComposition()))
          << label;
      if (q > 0) {
        EXPECT_EQ(label, str(DataTest::phaseLabel(m, SEEBECK, q))) << p;
      }
    }
  EXPECT_EQ(1, countSetsOf(m, RHO));
}

// The undoped solid's density is its 293 K value over (1 + dL/L)^3; the
// expansion coefficients follow from dL/L, and only dL/L and the mean CTE
// name 293 K.  Its elastic constants fit E, G, v and B together.
TEST(ThermoelectricsP33, Mg208ExpansionDensityAndElasticConstants) {
  const Material& m = record(6);
  const BlockOfData &dll = set(m, DLL, 0), &mte = set(m, MTE, 0), &cte = set(m, CTE, 0), &rho = set(m, RHO, 0);
  EXPECT_EQ(293, dll.getRefTemperatureK());
  EXPECT_EQ(293, mte.getRefTemperatureK());
  EXPECT_EQ(0, cte.getRefTemperatureK());
  EXPECT_EQ(0, rho.getRefTemperatureK());
  EXPECT_NEAR(0, valueAt(dll, DLL, 293), 1e-12);
  for (double T = 323; T <= 723; T += 50) {
    const double e = valueAt(dll, DLL, T);
    EXPECT_NEAR(e / (T - 293), valueAt(mte, MTE, T), 1e-10) << T;
    EXPECT_NEAR(valueAt(dll, DLL, T + 0.5) - valueAt(dll, DLL, T - 0.5), valueAt(cte, CTE, T), 1e-10) << T;
    EXPECT_NEAR(valueAt(rho, RHO, 293) / ((1 + e) * (1 + e) * (1 + e)), valueAt(rho, RHO, T), 1e-5) << T;
  }
  for (double T = 293; T <= 603; T += 62) {
    const double e = valueAt(set(m, E, 0), E, T), g = valueAt(set(m, G, 0), G, T);
    EXPECT_NEAR(e / (2 * g) - 1, valueAt(set(m, NU, 0), NU, T), 1e-6) << T;
    EXPECT_NEAR(e * g / (3 * (3 * g - e)), valueAt(set(m, B, 0), B, T), 1e-6 * e) << T;
  }
}

// Every diffusivity of the series is its phase's conductivity over 4.184 cp
// density with the undoped solid's density, the undoped one's as given,
// the doped ones' as derived.
TEST(ThermoelectricsP33, Mg208DiffusivitiesFromConductivities) {
  const Material& m = record(6);
  const BlockOfData& rho = set(m, RHO, 0);
  for (int q = 0; q < 7; ++q) {
    const BlockOfData &td = set(m, TD, q), &k = set(m, K, q), &cp = set(m, CP, q);
    EXPECT_EQ(str(k.getReference()), str(td.getReference())) << q;
    for (double T = 293; T <= 723; T += 43)
      EXPECT_NEAR(valueAt(k, K, T) / (4.184 * valueAt(cp, CP, T) * valueAt(rho, RHO, T)), valueAt(td, TD, T),
                  1e-3 * valueAt(td, TD, T))
          << q << " " << T;
  }
}

// Versions: 994 for the deformation study, 968 for the doped Mg2.04Sn, 976
// for the germanium stannides, the default for the solid solutions, 964
// for the Li-doped and 966 for the Mg2.08Si0.4Sn0.6 samples.
TEST(ThermoelectricsP33, Versions) {
  const int versions[] = {994, 968, 976, 948, 948, 964, 966};
  for (int i = 0; i < 7; ++i)
    DataTest::forEachDataSet(record(i), [&](int p, int q, int o, const BlockOfData& d) {
      EXPECT_EQ(versions[i], d.getLastAddEditHistoryVersion()) << i << " " << p << " " << q << " " << o;
    });
}

}  // namespace
