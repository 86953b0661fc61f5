// zDefineThermoelectricsP39: a bare separator, lead telluride with its many
// sample forms and the PbTe + Ag composite beside its study's undoped
// samples.  What could slip: the counts by property, the expansion, mean
// expansion and density fitting together, the heat-capacity and specific-
// heat pairs, which sources gave resistivities, the carriers' signs and
// resistivities, the mixed-carrier samples' one change of sign, one route
// under different phase indices by property, the alternating-current sets
// beside the loop's direct-current one, the dissipation factor's test
// temperatures, the composite's tested compositions and shared curves, and
// the versions.
#include <gtest/gtest.h>

#include <cstdlib>
#include <map>
#include <string>
#include <tuple>

#include "data/ThermoelectricsTestSupport.h"
#include "model/Material.h"
#include "notes/ConstantsForEstimatedFrom.h"
#include "notes/PhaseOrientationNames.h"
#include "notes/ReferencesThermoelectrics.h"

namespace {

using namespace ThermoelectricsTest;

const Thermoelectrics& p39() { return classRun(39, 3); }

const Material& pbte() { return p39().record(1); }
const Material& composite() { return p39().record(2); }

const int DLL = DefinePropNames::DL_L, MTE = DefinePropNames::MTE, RHO = DefinePropNames::DENSITY,
          TD = DefinePropNames::THERMAL_DIFFUSIVITY, DF = DefinePropNames::DISSIPATION_FACTOR;
const int PB = 81, TE = 51, AG = 46;

TEST(ThermoelectricsP39, TwoMaterialsAfterASeparator) {
  EXPECT_EQ(p39().start() + 3, p39().end());
  const Material& s = p39().record(0);
  EXPECT_EQ(Material::BREAK_STRING, s.getFullName());
  EXPECT_EQ(-1, s.getUniqueID());
  EXPECT_EQ("", str(s.getElementFamily()));
  EXPECT_EQ(0, DataTest::countDataSets(s));
  const long ids[] = {15564, 15565};
  const int sets[] = {93, 18};
  for (int i : {1, 2}) {
    const Material& m = p39().record(i);
    EXPECT_EQ(ids[i - 1], m.getUniqueID());
    EXPECT_EQ(sets[i - 1], DataTest::countDataSets(m));
    EXPECT_EQ("Pb Te", str(m.getElementFamily()));
    EXPECT_EQ(str(pbte().getComposition()), str(m.getComposition()));
    EXPECT_NEAR(207.2 + 127.6, m.getMolecularWeight(), 0.01);
    EXPECT_EQ("", str(m.getOtherNames()));
    EXPECT_EQ("", str(m.getMaterialNote()));
    EXPECT_EQ(0, m.getTmp());
  }
  EXPECT_EQ(0u, str(pbte().getComposition()).find(compositionOf({{PB, 1}, {TE, 1}})));
}

// Lead telluride's data sets by property.
TEST(ThermoelectricsP39, SetsByProperty) {
  const std::map<int, int> counts = {{DLL, 1},
                                     {MTE, 1},
                                     {RHO, 1},
                                     {CP, 2},
                                     {CPM, 2},
                                     {TD, 5},
                                     {K, 16},
                                     {RES, 16},
                                     {COND, 22},
                                     {DefinePropNames::ELASTIC_MODULUS, 1},
                                     {DefinePropNames::SHEAR_MODULUS, 1},
                                     {DefinePropNames::POISSONS_RATIO, 1},
                                     {DefinePropNames::BULK_MODULUS, 1},
                                     {SEEBECK, 16},
                                     {DF, 6},
                                     {DefinePropNames::FLEXURAL_STRENGTH, 1}};
  int all = 0;
  for (const auto& c : counts) {
    EXPECT_EQ(c.second, countSetsOf(pbte(), c.first)) << c.first;
    all += c.second;
  }
  EXPECT_EQ(DataTest::countDataSets(pbte()), all);
  // The one single value: the film's Seebeck coefficient at phase level.
  int singles = 0;
  DataTest::forEachDataSet(pbte(), [&](int p, int q, int o, const BlockOfData& d) {
    if (!d.isSinglePointData()) return;
    ++singles;
    EXPECT_EQ(SEEBECK, p);
    EXPECT_EQ(6, q);
    EXPECT_EQ(-1, o);
    EXPECT_EQ("thin film", str(DataTest::phaseLabel(pbte(), p, q)));
  });
  EXPECT_EQ(1, singles);
  // No set of lead telluride carries a tested composition.
  DataTest::forEachDataSet(pbte(), [&](int p, int q, int o, const BlockOfData& d) {
    EXPECT_EQ("", str(d.getComposition())) << p << " " << q << " " << o;
  });
}

// The expansion from the lattice parameters is zero at 293 K, the mean
// expansion its ratio to T - 293 K and the density the 293 K value over
// (1 + dL/L)^3, all from 0 K.
TEST(ThermoelectricsP39, ExpansionMeanExpansionAndDensity) {
  const BlockOfData &dll = set(pbte(), DLL, 0), &mte = set(pbte(), MTE, 0), &rho = set(pbte(), RHO, 0);
  EXPECT_EQ(293, dll.getRefTemperatureK());
  EXPECT_EQ(293, mte.getRefTemperatureK());
  EXPECT_EQ(0, rho.getRefTemperatureK());
  for (const BlockOfData* d : {&dll, &mte, &rho}) {
    EXPECT_EQ(0, d->getTemperature(0));
    EXPECT_EQ(300.16, d->getTemperature(2));
  }
  EXPECT_NEAR(0, valueAt(dll, DLL, 293), 1e-10);
  const double rho293 = valueAt(rho, RHO, 293);
  for (double T = 0; T <= 300; T += 12.5) {
    const double e = valueAt(dll, DLL, T);
    if (std::fabs(T - 293) > 5) {
      EXPECT_NEAR(e / (T - 293), valueAt(mte, MTE, T), 2e-8) << T;
    }
    EXPECT_NEAR(rho293 / std::pow(1 + e, 3), valueAt(rho, RHO, T), 1e-5) << T;
  }
  EXPECT_NE(std::string::npos, str(rho.getReference()).find(str(dll.getReference())));
}

// Each heat capacity is its specific heat times the record's weight, with
// the same labels, note, citation and range; the second phase names the
// direct current hot-pressed samples as their other sets do.
TEST(ThermoelectricsP39, HeatCapacitiesAndSpecificHeats) {
  for (int q : {0, 1}) {
    const BlockOfData &hc = set(pbte(), CPM, q), &cp = set(pbte(), CP, q);
    EXPECT_EQ(str(DataTest::phaseLabel(pbte(), CP, q)), str(DataTest::phaseLabel(pbte(), CPM, q)));
    EXPECT_EQ(str(hc.getNote()), str(cp.getNote()));
    EXPECT_EQ(str(hc.getReference()), str(cp.getReference()));
    EXPECT_EQ(hc.getNumOfEqu(), cp.getNumOfEqu());
    for (int i = 0; i <= hc.getNumOfEqu(); ++i) EXPECT_EQ(hc.getTemperature(i), cp.getTemperature(i));
    for (double T = hc.getTemperature(0); T <= hc.getTemperature(hc.getNumOfEqu()); T += 37)
      EXPECT_NEAR(pbte().getMolecularWeight(), valueAt(hc, CPM, T) / valueAt(cp, CP, T), 1e-4 * 335) << q << " " << T;
  }
  EXPECT_EQ(str(PhaseOrientationNames::SOLID_PHASE), str(DataTest::phaseLabel(pbte(), CP, 0)));
  const std::string hotPressed = str(DataTest::phaseLabel(pbte(), CP, 1));
  EXPECT_EQ(hotPressed, str(DataTest::orientationLabel(pbte(), TD, 2, 0)));
  EXPECT_EQ(hotPressed, str(DataTest::orientationLabel(pbte(), K, 3, 0)));
  EXPECT_EQ(str(set(pbte(), K, 3, 0).getNote()), str(set(pbte(), CP, 1).getNote()));
}

// Every resistivity has its conductivity twin; the Bi/In cast sample, the
// wires, the nanopowder and the film gave resistivities, the others
// conductivities.  Every Seebeck curve whose note names one carrier type
// has its sign, and every resistivity that states its carriers is
// 1 / (n e mu) of them at room temperature but one.
TEST(ThermoelectricsP39, PairsCarriersAndSigns) {
  const std::string biIn = str(ReferencesThermoelectrics::PBTE_BI_IN_IJP_2016_BASE_NOTE);
  EXPECT_EQ(16, expectResistivityPairs(
                    pbte(), [&](int q, const BlockOfData& r) { return q >= 4 || str(r.getNote()).find(biIn) == 0; }));
  EXPECT_EQ(6, expectResistivityPairs(composite(), [](int, const BlockOfData&) { return false; }));
  EXPECT_EQ(11, expectRecordCarrierSigns(pbte()));
  EXPECT_EQ(3, expectRecordCarrierSigns(composite()));
  // The 600 C sample's resistivity is its study's own, 4% below its
  // carriers' 1 / (n e mu).
  EXPECT_EQ(4, expectStatedCarrierResistivities(pbte(), 0.02, [](int q, int o) { return q == 2 && o == 4; }));
  EXPECT_EQ(6, expectStatedCarrierResistivities(composite(), 0.02));
  // The direct current hot-pressed sample's resistivity is constant above
  // 663 K: its conductivity there is the reciprocal.
  const BlockOfData& c = set(pbte(), COND, 3, 0);
  EXPECT_NEAR(valueAt(c, COND, 680), valueAt(c, COND, 713), 1e-9);
  EXPECT_NEAR(10175.4, valueAt(c, COND, 700), 0.1);
}

// The samples of both carrier types are p-type at 293 K and n-type at the
// end of their range, changing sign once between 530 and 590 K.
TEST(ThermoelectricsP39, MixedCarrierSamplesChangeSignOnce) {
  const std::string mixed = str(ReferencesThermoelectrics::MIXED_TYPE_CARRIERS);
  int samples = 0;
  for (const Material* m : {&pbte(), &composite()})
    DataTest::forEachDataSet(*m, [&](int p, int q, int o, const BlockOfData& d) {
      if (p != SEEBECK || str(d.getNote()).find(mixed) == std::string::npos) return;
      ++samples;
      const double lo = d.getTemperature(0), hi = d.getTemperature(d.getNumOfEqu());
      EXPECT_GT(valueAt(d, p, lo), 0) << q << " " << o;
      EXPECT_LT(valueAt(d, p, hi), 0) << q << " " << o;
      int changes = 0;
      double at = 0;
      for (double T = lo + 1; T <= hi; T += 1)
        if ((valueAt(d, p, T) < 0) != (valueAt(d, p, T - 1) < 0)) {
          ++changes;
          at = T;
        }
      EXPECT_EQ(1, changes) << q << " " << o;
      EXPECT_TRUE(at > 530 && at < 590) << q << " " << o << ": " << at;
    });
  EXPECT_EQ(8, samples);
}

// One route under different phase indices by property.
TEST(ThermoelectricsP39, PhasesByProperty) {
  const std::string sps = str(PhaseOrientationNames::SPARK_PLASMA_SINTERED());
  const struct {
    int property, sps, hotPressing, wire;
  } rows[] = {{TD, 1, 2, 3}, {K, 2, 3, 5}, {RES, 2, 3, 4}, {COND, 2, 3, 4}, {SEEBECK, 2, 3, 4}};
  for (const auto& r : rows) {
    EXPECT_EQ(sps, str(DataTest::phaseLabel(pbte(), r.property, r.sps))) << r.property;
    EXPECT_EQ("direct current hot-pressing", str(DataTest::phaseLabel(pbte(), r.property, r.hotPressing)));
    EXPECT_EQ("single crystal nano wire", str(DataTest::phaseLabel(pbte(), r.property, r.wire)));
    EXPECT_EQ("75 nm diameter", str(DataTest::orientationLabel(pbte(), r.property, r.wire, 0)));
  }
  // The 600 C sample is named by its source but in its diffusivity.
  const std::string source = str(DataTest::orientationLabel(pbte(), K, 2, 1));
  EXPECT_EQ(source, str(DataTest::orientationLabel(pbte(), RES, 2, 4)));
  EXPECT_EQ(source, str(DataTest::orientationLabel(pbte(), SEEBECK, 2, 4)));
  EXPECT_EQ(source.substr(source.find(", ") + 2), str(DataTest::orientationLabel(pbte(), TD, 1, 0)));
  // A phase is either phase-level or holds orientations.
  DataTest::forEachDataSet(pbte(), [&](int p, int q, int o, const BlockOfData&) {
    if (o >= 0) {
      EXPECT_EQ(nullptr, DataTest::dataSet(pbte(), p, q)) << p << " " << q;
    }
  });
  // The wires' notes name their diameters.
  for (int p : {K, RES, SEEBECK}) {
    const int wire = p == K ? 5 : 4;
    for (int o = 0; DataTest::dataSet(pbte(), p, wire, o); ++o) {
      const std::string d = str(DataTest::orientationLabel(pbte(), p, wire, o));
      EXPECT_NE(std::string::npos, str(set(pbte(), p, wire, o).getNote()).find(d + " single crystal nano wire")) << d;
    }
  }
}

// The nanopowder's conductivity: the loop's direct-current sample and six
// alternating-current ones, rising with frequency at every temperature;
// its resistivity holds the direct-current sample only.
TEST(ThermoelectricsP39, AlternatingCurrentConductivities) {
  EXPECT_EQ(nullptr, DataTest::dataSet(pbte(), RES, 5, 1));
  EXPECT_EQ(nullptr, DataTest::dataSet(pbte(), COND, 5, 7));
  EXPECT_EQ(EquationTypeEnums::POLYNOMINAL_FIT_OF_LN_Y, set(pbte(), COND, 5, 0).getEquationType());
  EXPECT_EQ(100, set(pbte(), COND, 5, 0).getTemperature(0));
  for (double T = 293; T <= 423; T += 26) {
    double before = 0;
    for (int o = 1; o <= 6; ++o) {
      const BlockOfData& d = set(pbte(), COND, 5, o);
      EXPECT_EQ(EquationTypeEnums::POLYNOMINAL_FIT_OF_LN_Y, d.getEquationType());
      EXPECT_EQ(293, d.getTemperature(0));
      EXPECT_EQ(423.16, d.getTemperature(1));
      const std::string label = str(DataTest::orientationLabel(pbte(), COND, 5, o));
      EXPECT_EQ(0u, label.find("AC at ")) << label;
      EXPECT_NE(std::string::npos, str(d.getNote()).find(label)) << label;
      const double sigma = valueAt(d, COND, T);
      EXPECT_GT(sigma, before) << o << " " << T;
      before = sigma;
    }
  }
}

// The dissipation factor against frequency: tested at the label's Celsius
// temperature, converted at load, up to 10, 100 or 1000 Hz.
TEST(ThermoelectricsP39, DissipationFactorByTestTemperature) {
  const double top[] = {10, 10, 100, 100, 100, 1000};
  for (int o = 0; o < 6; ++o) {
    const BlockOfData& d = set(pbte(), DF, 0, o);
    const std::string label = str(DataTest::orientationLabel(pbte(), DF, 0, o));
    EXPECT_NEAR(std::atof(label.c_str() + label.find("$$") + 2) + 273.15, d.getRefTemperatureK(), 1e-9) << label;
    EXPECT_EQ(EquationTypeEnums::POLYNOMINAL_FIT_OF_LN_X, d.getEquationType());
    EXPECT_EQ(3, d.getNumOfEqu());
    EXPECT_EQ(0.1, d.getTemperature(0));
    EXPECT_EQ(top[o], d.getTemperature(3));
    EXPECT_EQ(str(set(pbte(), DF, 0, 0).getNote()), str(d.getNote()));
  }
}

// The composite's record: every set composed, its undoped samples the
// lead telluride record's sintered samples, labelled without their
// carriers in their pairs.
TEST(ThermoelectricsP39, CompositeSamples) {
  const std::string undoped = compositionOf({{PB, 48.95}, {TE, 51.05}});
  const std::string silver = compositionOf({{PB, 42.32}, {TE, 44.12}, {AG, 13.55}});
  DataTest::forEachDataSet(composite(), [&](int p, int q, int o, const BlockOfData& d) {
    EXPECT_EQ(q == 0 ? undoped : silver, str(d.getComposition())) << p << " " << q << " " << o;
    EXPECT_EQ(q == 0 ? "undoped" : "Ag composite", str(DataTest::phaseLabel(composite(), p, q)));
  });
  for (int o = 0; o < 3; ++o) {
    for (int p : {RES, COND, SEEBECK}) {
      const BlockOfData &mine = set(composite(), p, 0, o), &pbtes = set(pbte(), p, 2, o);
      EXPECT_EQ(curveTexts(pbtes), curveTexts(mine)) << p << " " << o;
      EXPECT_EQ(str(pbtes.getNote()), str(mine.getNote())) << p << " " << o;
      EXPECT_EQ(str(pbtes.getReference()), str(mine.getReference()));
    }
    const std::string seebeck = str(DataTest::orientationLabel(composite(), SEEBECK, 0, o));
    EXPECT_EQ(seebeck.substr(0, seebeck.find(", carrier")), str(DataTest::orientationLabel(composite(), RES, 0, o)));
    EXPECT_EQ(str(DataTest::orientationLabel(composite(), SEEBECK, 1, o)),
              str(DataTest::orientationLabel(composite(), RES, 1, o)));
  }
}

// Versions: the last release of each set's history.
TEST(ThermoelectricsP39, Versions) {
  // (property group, phase, orientation) -> version; group 0 the pairs and
  // Seebeck coefficients, others by property.
  std::map<std::tuple<int, int, int>, int> v = {
      {{0, 0, 0}, 964},   {{0, 0, 1}, 966},   {{0, 0, 2}, 966},   {{0, 1, 0}, 964},  {{0, 1, 1}, 964},
      {{0, 1, 2}, 966},   {{0, 2, 0}, 962},   {{0, 2, 1}, 962},   {{0, 2, 2}, 962},  {{0, 2, 3}, 968},
      {{0, 2, 4}, 966},   {{0, 3, 0}, 964},   {{0, 4, 0}, 962},   {{0, 4, 1}, 964},  {{0, 6, -1}, 964},
      {{K, 0, 0}, 964},   {{K, 0, 1}, 966},   {{K, 1, 0}, 964},   {{K, 1, 1}, 966},  {{K, 1, 2}, 976},
      {{K, 2, 0}, 968},   {{K, 2, 1}, 966},   {{K, 5, 0}, 962},   {{K, 8, -1}, 976}, {{TD, 1, 0}, 966},
      {{TD, 4, -1}, 976}, {{CP, 0, -1}, 974}, {{CPM, 0, -1}, 974}};
  DataTest::forEachDataSet(pbte(), [&](int p, int q, int o, const BlockOfData& d) {
    int expected = 964;
    const int group = p == RES || p == COND || p == SEEBECK ? 0 : p;
    const auto it = v.find(std::make_tuple(group, q, o));
    if (it != v.end())
      expected = it->second;
    else if (p == DLL || p == MTE || p == RHO || p == DefinePropNames::FLEXURAL_STRENGTH)
      expected = 968;
    else if (p == DefinePropNames::ELASTIC_MODULUS || p == DefinePropNames::SHEAR_MODULUS ||
             p == DefinePropNames::POISSONS_RATIO || p == DefinePropNames::BULK_MODULUS)
      expected = 988;
    EXPECT_EQ(expected, d.getLastAddEditHistoryVersion()) << p << " " << q << " " << o;
  });
  DataTest::forEachDataSet(composite(), [&](int p, int q, int o, const BlockOfData& d) {
    EXPECT_EQ(962, d.getLastAddEditHistoryVersion()) << p << " " << q << " " << o;
  });
}

}  // namespace
