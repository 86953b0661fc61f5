// zDefineThermoelectricsP32: LaRu4Sn6, MgAgSb, Te-doped Mg3(Bi,Sb)2, Te-
// and Nb-doped Mg3Sb2, the Mg2-xSbNi(2) series, Mg3Sb2 with ZrO2 and Mg2Sn
// with its dopants.  What could slip: the four bare separators, which
// records carry a molecular weight or none, the heat-capacity pair's
// weight text, which sources gave resistivities, the stated carriers, the
// labels of one phase index by property, the samples' compositions, the
// solid's and the melt's expansion and density fitting together, the
// elastic constants by their stated ratios, and the versions.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "data/ThermoelectricsTestSupport.h"
#include "model/Material.h"
#include "notes/ConstantsForEstimatedFrom.h"
#include "notes/PhaseOrientationNames.h"
#include "notes/ReferencesThermoelectrics.h"

namespace {

using namespace ThermoelectricsTest;

const Thermoelectrics& p32() {
  static const Thermoelectrics run(32, 32, 25, 12);
  return run;
}

const Material& record(int i) { return p32().record(i); }

const int RHO = DefinePropNames::DENSITY, DLL = DefinePropNames::DL_L, MTE = DefinePropNames::MTE,
          CTE = DefinePropNames::CTE, TD = DefinePropNames::THERMAL_DIFFUSIVITY;
const int MG = 11, SB = 50, TE = 51;

TEST(ThermoelectricsP32, EightMaterialsInFourGroups) {
  const long ids[] = {-1, 15489, -1, 16093, -1, 16094, 15726, 16085, 16086, 16088, -1, 1598};
  const int sets[] = {0, 1, 0, 4, 0, 8, 10, 8, 8, 24, 0, 41};
  EXPECT_EQ(p32().start() + 12, p32().end());
  for (int i = 0; i < 12; ++i) {
    const Material& m = record(i);
    EXPECT_EQ(ids[i], m.getUniqueID()) << i;
    EXPECT_EQ(sets[i], DataTest::countDataSets(m)) << i;
    EXPECT_EQ(0, m.getTmp()) << i;
    EXPECT_EQ(i == 11, !str(m.getMaterialNote()).empty()) << i;
    EXPECT_EQ(i == 1 || i == 9 || i == 11, !str(m.getOtherNames()).empty()) << i;
    if (ids[i] < 0) {
      EXPECT_EQ(Material::BREAK_STRING, m.getFullName()) << i;
      EXPECT_EQ("", str(m.getElementFamily())) << i;
    }
    // Mg3(Bi,Sb)2 is not composed, the composites without their weight.
    EXPECT_EQ(ids[i] > 0 && i != 5 && i != 9, m.getMolecularWeight() > 0) << i;
    EXPECT_EQ(ids[i] < 0 || i == 5, str(m.getComposition()).empty()) << i;
  }
  EXPECT_EQ(compositionOf({{MG, 3.2}, {SB, 1.99}, {TE, 0.01}}), str(record(9).getComposition()));
}

// Mg3Sb2's specific heat is its heat-capacity text with the record's
// weight; Mg2Sn's heat capacity is its specific heat times its weight.
TEST(ThermoelectricsP32, HeatCapacitiesAndSpecificHeats) {
  const Material& m = record(6);
  const BlockOfData &hc = set(m, CPM, 0), &cp = set(m, CP, 0);
  EXPECT_EQ(EquationTypeEnums::HEAT_CAPACITY, hc.getEquationType());
  EXPECT_EQ(str(hc.getEquation(0)) + str(m.getMolecularWeightStr()), str(cp.getEquation(0)));
  EXPECT_EQ(hc.getTemperature(1), cp.getTemperature(1));
  const Material& sn = record(11);
  const BlockOfData &hc2 = set(sn, CPM, 0), &cp2 = set(sn, CP, 0);
  EXPECT_EQ(str(hc2.getNote()), str(cp2.getNote()));
  EXPECT_EQ(str(hc2.getReference()), str(cp2.getReference()));
  for (const Material* r : {&m, &sn})
    for (double T = 20; T <= 700; T += 40) {
      if (T < set(*r, CPM, 0).getTemperature(0)) continue;
      EXPECT_NEAR(r->getMolecularWeight(), valueAt(set(*r, CPM, 0), CPM, T) / valueAt(set(*r, CP, 0), CP, T),
                  1e-4 * r->getMolecularWeight())
          << r->getUniqueID() << " " << T;
    }
}

// Every pair's twin shares its texts; the module, grain-growth and barrier
// studies and Mg2Sn's doped samples gave resistivities, the composites'
// study and Mg2Sn's second study conductivities.  Each Seebeck value has
// its carriers' sign, each resistivity that states carriers is 1 / (n e mu)
// of them but the small-grained Mg3Sb2's, which is the source's own curve.
TEST(ThermoelectricsP32, PairsCarriersAndSigns) {
  int pairs = 0, signs = 0, stated = 0;
  for (int i = 1; i < 12; ++i) {
    const Material& m = record(i);
    if (m.getUniqueID() < 0) continue;
    pairs += expectResistivityPairs(m, [&](int q, const BlockOfData&) { return i != 9 && !(i == 11 && q == 1); });
    signs += expectRecordCarrierSigns(m);
    stated += expectStatedCarrierResistivities(m, 0.02, [i](int q, int) { return i == 6 && q == 0; });
  }
  EXPECT_EQ(25, pairs);
  EXPECT_EQ(17, signs);
  EXPECT_EQ(11, stated);
  // The small-grained sample's quoted resistivity is the label's carriers'
  // 1 / (n e mu) four times over.
  double rho = 0;
  ASSERT_TRUE(statedCarrierResistivity(str(set(record(6), RES, 0).getNote()), rho));
  EXPECT_NEAR(4.2, valueAt(set(record(6), RES, 0), RES, 293) / rho, 0.1);
  EXPECT_EQ(EquationTypeEnums::POLYNOMINAL_FIT_OF_LN_LN, set(record(6), RES, 1).getEquationType());
}

// The barrier-layer series: each composition x a phase with its formula
// as its one orientation, composed from the formula but for x = 0; only
// the x = 0.8 sample's note tells its extrapolation.
TEST(ThermoelectricsP32, BarrierLayerSeries) {
  for (int i : {7, 8}) {
    const Material& m = record(i);
    const double xs[] = {0, 0.3, 0.5, 0.8};
    for (int q = 0; q < 4; ++q)
      for (int p : {RES, COND}) {
        EXPECT_EQ(xs[q], amountIn(str(DataTest::phaseLabel(m, p, q)), "x = ")) << i << " " << q;
        const std::string formula = str(DataTest::orientationLabel(m, p, q, 0));
        EXPECT_NEAR(2 - xs[q], amountIn(formula, "Mg"), 1e-9) << formula;
        EXPECT_EQ(q == 0 ? "" : compositionOfLabel(formula), str(set(m, p, q, 0).getComposition())) << formula;
        EXPECT_EQ(q == 3, str(set(m, p, q, 0).getNote()).find("extrapolated") != std::string::npos) << q;
      }
  }
}

// The composites: the un-alloyed sample uncomposed, each composite the
// un-alloyed formula's text and its orientation label; the strengths of a
// sample are its orientation 0 whatever orientation its curves are.
TEST(ThermoelectricsP32, ZrO2Composites) {
  const Material& m = record(9);
  const std::string base = compositionOf({{MG, 3.2}, {SB, 1.99}, {TE, 0.01}});
  DataTest::forEachDataSet(m, [&](int p, int q, int o, const BlockOfData& d) {
    const std::string label = str(DataTest::orientationLabel(m, p, q, o));
    EXPECT_EQ(q == 0 ? "" : base + " " + label, str(d.getComposition())) << p << " " << q << " " << o;
    EXPECT_EQ(q == 0 ? "un-alloyed" : "CC(ZrO2)CC composite", str(DataTest::phaseLabel(m, p, q)));
  });
  for (int p : {DefinePropNames::COMPRESSIVE_STRENGTH, DefinePropNames::FLEXURAL_STRENGTH}) {
    EXPECT_EQ(2, countSetsOf(m, p));
    EXPECT_TRUE(set(m, p, 0, 0).isSinglePointData());
    EXPECT_EQ(str(DataTest::orientationLabel(m, p, 1, 0)), str(DataTest::orientationLabel(m, SEEBECK, 1, 3)));
    EXPECT_GT(valueAt(set(m, p, 1, 0), p, 293), valueAt(set(m, p, 0, 0), p, 293));
  }
  EXPECT_GT(valueAt(set(m, DefinePropNames::COMPRESSIVE_STRENGTH, 0, 0), 0, 293),
            valueAt(set(m, DefinePropNames::FLEXURAL_STRENGTH, 0, 0), 0, 293));
}

// Mg2Sn's doped samples: their Seebeck coefficient and conductivity under
// the solid, their pairs under the study, the oxide sample's pair labelled
// without its carriers; every set of a sample composed alike.
TEST(ThermoelectricsP32, Mg2SnDopedSamples) {
  const Material& m = record(11);
  for (int o = 0; o < 5; ++o) {
    EXPECT_EQ(str(PhaseOrientationNames::SOLID_PHASE), str(DataTest::phaseLabel(m, SEEBECK, 0)));
    EXPECT_EQ(str(PhaseOrientationNames::SOLID_PHASE), str(DataTest::phaseLabel(m, K, 0)));
    EXPECT_EQ("Quessa et al.", str(DataTest::phaseLabel(m, RES, 0)));
    const std::string label = str(DataTest::orientationLabel(m, SEEBECK, 0, o));
    const std::string pair = str(DataTest::orientationLabel(m, RES, 0, o));
    EXPECT_EQ(label, str(DataTest::orientationLabel(m, K, 0, o)));
    EXPECT_EQ(o == 1 ? label.substr(0, label.find(", carrier concentration")) : label, pair) << o;
    const std::string comp = str(set(m, SEEBECK, 0, o).getComposition());
    EXPECT_FALSE(comp.empty()) << o;
    for (int p : {K, RES, COND}) EXPECT_EQ(comp, str(set(m, p, 0, o).getComposition())) << p << " " << o;
    EXPECT_EQ(o == 1 ? 2 : 1, set(m, SEEBECK, 0, o).getNumOfEqu()) << o;
  }
  EXPECT_EQ(compositionOf({{MG, 2.1}, {49, 1}}), str(set(m, SEEBECK, 0, 0).getComposition()));
  // The second study's samples under its authors' name, from below 100 K.
  EXPECT_EQ("Brolla et al.", str(DataTest::phaseLabel(m, SEEBECK, 1)));
  EXPECT_EQ("", str(set(m, RES, 1, 0).getComposition()));
  EXPECT_EQ(compositionOfLabel(str(DataTest::orientationLabel(m, RES, 1, 1))), str(set(m, RES, 1, 1).getComposition()));
  for (int o : {0, 1}) EXPECT_LT(set(m, SEEBECK, 1, o).getTemperature(0), 100) << o;
}

// The solid's density is its 293 K value over (1 + dL/L)^3, the melt's
// dL/L (counted from 1150 K) follows from its density, and the expansion
// coefficients from dL/L; only the two dL/L and the two mean CTE name
// their reference temperature.
TEST(ThermoelectricsP32, Mg2SnExpansionAndDensity) {
  const Material& m = record(11);
  const double tref[] = {293, 1150};
  for (int q : {0, 1}) {
    const BlockOfData &dll = set(m, DLL, q), &mte = set(m, MTE, q), &cte = set(m, CTE, q), &rho = set(m, RHO, q);
    EXPECT_EQ(tref[q], dll.getRefTemperatureK()) << q;
    EXPECT_EQ(tref[q], mte.getRefTemperatureK()) << q;
    EXPECT_EQ(0, cte.getRefTemperatureK()) << q;
    EXPECT_EQ(0, rho.getRefTemperatureK()) << q;
    EXPECT_NEAR(0, valueAt(dll, DLL, tref[q]), 1e-6) << q;
    const double lo = dll.getTemperature(0), hi = dll.getTemperature(1);
    for (double T = lo + 30; T <= hi; T += (hi - lo) / 6) {
      const double e = valueAt(dll, DLL, T);
      EXPECT_NEAR(e / (T - tref[q]), valueAt(mte, MTE, T), 1e-8) << q << " " << T;
      EXPECT_NEAR((valueAt(dll, DLL, T + 0.5) - valueAt(dll, DLL, T - 0.5)), valueAt(cte, CTE, T), 1e-8)
          << q << " " << T;
      EXPECT_NEAR(valueAt(rho, RHO, tref[q]) / ((1 + e) * (1 + e) * (1 + e)), valueAt(rho, RHO, T), 1e-4)
          << q << " " << T;
    }
  }
  EXPECT_EQ(str(PhaseOrientationNames::LIQUID_PHASE), str(DataTest::phaseLabel(m, RHO, 1)));
  EXPECT_NE(str(set(m, RHO, 0).getReference()).find(str(set(m, DLL, 0).getReference())), std::string::npos);
}

// The diffusivity is the first doped sample's conductivity over 4.184 cp
// density; the shear and bulk moduli are E / (2 (1 + v)) and E / (3 (1 - 2v)).
TEST(ThermoelectricsP32, Mg2SnDiffusivityAndElasticConstants) {
  const Material& m = record(11);
  const BlockOfData &td = set(m, TD, 0), &k = set(m, K, 0, 0), &cp = set(m, CP, 0), &rho = set(m, RHO, 0);
  EXPECT_EQ(str(ConstantsForEstimatedFrom::SEE_REFERENCES_FOR_TC_SH_DENSITY), str(td.getReference()));
  for (double T = 300; T <= 700; T += 50)
    EXPECT_NEAR(valueAt(k, K, T) / (4.184 * valueAt(cp, CP, T) * valueAt(rho, RHO, T)), valueAt(td, TD, T),
                0.01 * valueAt(td, TD, T))
        << T;
  const int E = DefinePropNames::ELASTIC_MODULUS;
  for (double T = 293; T <= 618; T += 65) {
    const double e = valueAt(set(m, E, 0, 0), E, T), v = valueAt(set(m, DefinePropNames::POISSONS_RATIO, 0, 0), 0, T);
    EXPECT_NEAR(e / (2 * (1 + v)), valueAt(set(m, DefinePropNames::SHEAR_MODULUS, 0, 0), 0, T), 1e-6 * e) << T;
    EXPECT_NEAR(e / (3 * (1 - 2 * v)), valueAt(set(m, DefinePropNames::BULK_MODULUS, 0, 0), 0, T), 1e-6 * e) << T;
  }
  for (int p : {E, (int)DefinePropNames::SHEAR_MODULUS, (int)DefinePropNames::POISSONS_RATIO,
                (int)DefinePropNames::BULK_MODULUS})
    EXPECT_EQ("96% dense", str(DataTest::orientationLabel(m, p, 0, 0))) << p;
}

// Versions: 968 for LaRu4Sn6 and Mg2Sn's second study; 760 for the module
// and grain-growth studies' Seebeck and conductivity curves, 970 for their
// pairs, Mg3Sb2's heat data and the barrier and composite studies; 976 for
// Mg2Sn's doped samples' Seebeck coefficients, the default for the rest.
TEST(ThermoelectricsP32, Versions) {
  for (int i = 1; i < 12; ++i)
    DataTest::forEachDataSet(record(i), [&](int p, int q, int o, const BlockOfData& d) {
      int expected = 948;
      if (i == 1 || (i == 11 && q == 1 && (p == SEEBECK || p == RES || p == COND)))
        expected = 968;
      else if (i >= 3 && i <= 6)
        expected = p == SEEBECK || p == K ? 760 : 970;
      else if (i >= 7 && i <= 9)
        expected = 970;
      else if (i == 11 && p == SEEBECK && q == 0)
        expected = 976;
      EXPECT_EQ(expected, d.getLastAddEditHistoryVersion()) << i << " " << p << " " << q << " " << o;
    });
}

}  // namespace
