// zDefineThermoelectricsP51, its thallium tellurides: a separator tagged with
// its group's elements, then p-type TlBiTe2 and Tl9BiTe6 of the thallium
// compound study at phase level under their sample's density, and the
// copper, germanium, indium, lead, antimony and tin thallium tellurides with
// the TlSbTe2 alloy series of Tl-doped PbTe.  What could slip: the
// separator's tag, the identities and molecular weights, the labels each
// property's phase 0 bears, the notes' densities and the extrapolation only
// where the source made one, which sources gave resistivities and which
// conductivities, the resistivities stored as their logarithm, the series'
// phases, orientations and tested compositions, the signs and the versions.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "data/ThermoelectricsTestSupport.h"
#include "model/Material.h"
#include "notes/PhaseOrientationNames.h"

namespace {

using namespace ThermoelectricsTest;

constexpr int RECORDS = 25;

const Thermoelectrics& p51() { return classRun(51, RECORDS); }
const Material& record(int i) { return p51().record(i); }

const int TL = 80, BI = 82, TE = 51;

TEST(ThermoelectricsP51, ASeparatorTaggedTeTlAndTwoBismuthTellurides) {
  EXPECT_EQ(p51().start() + RECORDS, p51().end());
  const Material& separator = record(0);
  EXPECT_EQ(-1, separator.getUniqueID());
  EXPECT_EQ(str(Material::BREAK_STRING), str(separator.getFullName()));
  EXPECT_EQ("Te Tl", str(separator.getElementFamily()));
  EXPECT_EQ(0, DataTest::countDataSets(separator));
  EXPECT_EQ("", str(separator.getComposition()));

  const long ids[] = {15655, 15656};
  const double bismuth[] = {1, 1}, thallium[] = {1, 9}, tellurium[] = {2, 6};
  for (int i = 0; i < 2; ++i) {
    const Material& m = record(1 + i);
    EXPECT_EQ(ids[i], m.getUniqueID());
    EXPECT_EQ("thermoelectric", str(m.getOtherNames()));
    EXPECT_EQ("Tl Bi Te", str(m.getElementFamily()));
    EXPECT_EQ(4, DataTest::countDataSets(m)) << i;
    const std::string compo = compositionOf({{TL, thallium[i]}, {BI, bismuth[i]}, {TE, tellurium[i]}});
    const double mw =
        thallium[i] * atomicWeights()[TL] + bismuth[i] * atomicWeights()[BI] + tellurium[i] * atomicWeights()[TE];
    EXPECT_NEAR(mw, m.getMolecularWeight(), 0.01) << i;
    EXPECT_NE(std::string::npos, str(m.getComposition()).find("MW = ")) << i;
    EXPECT_EQ(0u, str(m.getComposition()).find(compo.substr(0, compo.find(" (wt %)")))) << i;
  }
}

// Every set lies at phase 0 labelled with the sample's density, which the
// note repeats; only TlBiTe2's resistivity was extrapolated to 20 C.
TEST(ThermoelectricsP51, DensityLabelsAndNotes) {
  const char* const dense[] = {"96% dense", "98% dense"};
  for (int i = 0; i < 2; ++i) {
    const Material& m = record(1 + i);
    DataTest::forEachDataSet(m, [&](int p, int q, int o, const BlockOfData& d) {
      EXPECT_EQ(0, q);
      EXPECT_EQ(-1, o);
      EXPECT_EQ(dense[i], str(DataTest::phaseLabel(m, p, 0))) << p;
      const std::string note = str(d.getNote());
      EXPECT_NE(std::string::npos, note.find(std::string(", ") + dense[i])) << p;
      EXPECT_EQ(i == 0 && (p == RES || p == COND), note.find("extrapolated") != std::string::npos) << i << " " << p;
      EXPECT_EQ(str(set(record(1), SEEBECK, 0).getReference()), str(d.getReference()));
      EXPECT_EQ(968, d.getLastAddEditHistoryVersion());
      EXPECT_EQ(0, d.getRefTemperatureK());
    });
  }
  EXPECT_EQ(760.16, set(record(1), SEEBECK, 0).getTemperature(1));
  EXPECT_EQ(638.16, set(record(1), K, 0).getTemperature(1));
  EXPECT_EQ(636, set(record(1), RES, 0).getTemperature(1));
}

// The source gave resistivities: each is stored as its logarithm and read
// back as exp(polynomial), its conductivity twin as the reciprocal.
TEST(ThermoelectricsP51, ResistivitiesAsTheirLogarithm) {
  for (int i = 1; i < 3; ++i) {
    const Material& m = record(i);
    EXPECT_EQ(1, expectResistivityPairs(m, [](int, const BlockOfData&) { return true; })) << i;
    const BlockOfData& rho = set(m, RES, 0);
    EXPECT_EQ(EquationTypeEnums::POLYNOMINAL_FIT_OF_LN_Y, rho.getEquationType());
    EXPECT_EQ(EquationTypeEnums::POLYNOMINAL_FIT_OF_LN_Y, set(m, COND, 0).getEquationType());
    EXPECT_EQ(EquationTypeEnums::POLYNOMINAL, set(m, SEEBECK, 0).getEquationType());
    EXPECT_EQ(EquationTypeEnums::POLYNOMINAL, set(m, K, 0).getEquationType());
    for (double T : {300.0, 500.0}) {
      const double value = valueAt(rho, RES, T);
      EXPECT_GT(value, 1e-6) << i << " " << T;
      EXPECT_LT(value, 1e-3) << i << " " << T;
      EXPECT_NEAR(1 / value, valueAt(set(m, COND, 0), COND, T), 1e-6 / value) << i << " " << T;
    }
    EXPECT_EQ(1, expectRecordCarrierSigns(m)) << i;
  }
}

const int CU = 28, GE = 31, IN = 48, PB = 81, SB = 50, SN = 49;
constexpr int RHO = DefinePropNames::DENSITY, E = DefinePropNames::ELASTIC_MODULUS;
const int SERIES = 12;
// The note a single value without one of its own shows.
const char* const REMARK = "room temperature value";

// The tellurides after TlBiTe2 and Tl9BiTe6, each with its elements in the
// order its composition names them and the number of its sets.
struct Telluride {
  long id;
  std::vector<std::pair<int, double>> amounts;
  int sets;
};
const Telluride TELLURIDES[] = {
    {15623, {{TL, 1}, {CU, 3}, {TE, 2}}, 5}, {15530, {{TL, 1}, {CU, 2}, {TE, 2}}, 5},
    {15659, {{CU, 1}, {TL, 9}, {TE, 5}}, 6}, {15666, {{TL, 2}, {GE, 1}, {TE, 3}}, 5},
    {15672, {{TL, 3}, {GE, 1}, {TE, 3}}, 4}, {15671, {{TL, 8}, {GE, 1}, {TE, 5}}, 5},
    {15667, {{TL, 1}, {IN, 1}, {TE, 2}}, 1}, {15670, {{TL, 4}, {PB, 1}, {TE, 3}}, 2},
    {15657, {{TL, 1}, {SB, 1}, {TE, 2}}, 4}, {15675, {{TL, 0.02}, {SB, 0.98}, {TE, 1}}, 24},
    {15668, {{TL, 9}, {SB, 1}, {TE, 6}}, 1}, {15669, {{TL, 4}, {SN, 1}, {TE, 3}}, 2},
};

// Every telluride but the alloy series takes its molecular weight from its
// composition; the series' composition, which names Sb where its formula
// has Pb, gives none.
TEST(ThermoelectricsP51, TheTelluridesIdentities) {
  for (int i = 0; i < 12; ++i) {
    const Telluride& t = TELLURIDES[i];
    const Material& m = record(3 + i);
    EXPECT_EQ(t.id, m.getUniqueID()) << i;
    EXPECT_EQ(t.sets, DataTest::countDataSets(m)) << i;
    const std::string compo = compositionOf(t.amounts), family = str(m.getElementFamily());
    EXPECT_EQ(0u, str(m.getComposition()).find(compo.substr(0, compo.find(" (wt %)")))) << i;
    EXPECT_EQ(0u, str(m.getOtherNames()).find("thermoelectric")) << i;
    EXPECT_EQ("Tl ", family.substr(0, 3)) << i;
    EXPECT_EQ(" Te", family.substr(family.size() - 3)) << i;
    double mw = 0;
    for (const auto& a : t.amounts) mw += a.second * atomicWeights()[a.first];
    EXPECT_NEAR(3 + i == SERIES ? 0 : mw, m.getMolecularWeight(), 0.01) << i;
  }
  EXPECT_EQ(687, record(5).getTmp());
  for (int i : {3, 4, 5}) EXPECT_NE("", str(record(i).getMaterialNote())) << i;
  for (int i = 6; i < 15; ++i) EXPECT_EQ("", str(record(i).getMaterialNote())) << i;
}

// The copper tellurides' densities are the samples' over their relative
// densities; the single values lie at phase 0 labelled solid whatever the
// curves' phase 0 bears, those without a note showing only the model's
// remark.
TEST(ThermoelectricsP51, SingleValues) {
  EXPECT_NEAR(7.17 / 0.85, valueAt(set(record(3), RHO, 0), RHO, 293.15), 1e-7);
  EXPECT_NEAR(7.9 / 0.99, valueAt(set(record(4), RHO, 0), RHO, 293.15), 1e-7);
  for (int i : {5, 6, 8, 10, 14}) {
    const BlockOfData& d = set(record(i), RHO, 0);
    EXPECT_TRUE(d.isSinglePointData()) << i;
    EXPECT_EQ(str(PhaseOrientationNames::SOLID_PHASE), str(DataTest::phaseLabel(record(i), RHO, 0))) << i;
    EXPECT_EQ(i == 8, str(d.getNote()) != REMARK) << i;
    EXPECT_EQ(i == 5 || i == 8, !str(d.getReference()).empty()) << i;
  }
  const BlockOfData& e = set(record(5), E, 0);
  EXPECT_EQ(27, valueAt(e, E, 293.15));
  EXPECT_EQ(REMARK, str(e.getNote()));
  EXPECT_EQ(str(set(record(5), RHO, 0).getReference()), str(e.getReference()));
}

// The copper tellurides' study gave conductivities, every other study
// resistivities; Tl9CuTe5, Tl8GeTe5 and TlSbTe2 store theirs as their
// logarithm.  The Ge compounds' resistivities and Seebeck coefficients share
// one note but not their source.
TEST(ThermoelectricsP51, PairsFormsAndSigns) {
  const int pairs[] = {1, 1, 1, 1, 1, 1, 0, 0, 1, 6, 0, 0};
  for (int i = 0; i < 12; ++i) {
    const Material& m = record(3 + i);
    const bool conductivities = i < 2;
    EXPECT_EQ(pairs[i], expectResistivityPairs(m, [&](int, const BlockOfData&) { return !conductivities; })) << i;
    const bool logarithm = i == 2 || i == 5 || i == 8;
    if (pairs[i] == 1) {
      EXPECT_EQ(logarithm ? EquationTypeEnums::POLYNOMINAL_FIT_OF_LN_Y : EquationTypeEnums::POLYNOMINAL,
                set(m, RES, 0).getEquationType())
          << i;
    }
    EXPECT_EQ(countSetsOf(m, SEEBECK), expectRecordCarrierSigns(m)) << i;
    DataTest::forEachDataSet(m, [&](int p, int q, int o, const BlockOfData& d) {
      EXPECT_EQ(3 + i == SERIES ? 970 : 968, d.getLastAddEditHistoryVersion()) << i << " " << p;
      EXPECT_EQ(0, d.getRefTemperatureK());
      EXPECT_EQ(3 + i == SERIES, o >= 0) << i << " " << p << " " << q;
    });
  }
  for (int i : {6, 7, 8}) {
    EXPECT_EQ(str(set(record(i), SEEBECK, 0).getNote()), str(set(record(i), RES, 0).getNote())) << i;
    EXPECT_NE(str(set(record(i), SEEBECK, 0).getReference()), str(set(record(i), RES, 0).getReference())) << i;
  }
  EXPECT_EQ(str(set(record(1), SEEBECK, 0).getReference()), str(set(record(11), K, 0).getReference()));
  // Tl8GeTe5's resistivity is 1 / (n e mu) of its stated carriers at 293 K.
  EXPECT_EQ(1, expectStatedCarrierResistivities(record(8), 0.03));
}

// The curves' phase 0 bears the sample's state; the extrapolation to 20 C is
// named only where the source made one.
TEST(ThermoelectricsP51, PhaseLabelsAndExtrapolations) {
  const struct {
    int record, property;
    const char* label;  // nullptr: solid
    bool extrapolated;
  } cases[] = {
      {3, SEEBECK, nullptr, true},
      {3, K, nullptr, true},
      {4, K, nullptr, true},
      {4, RES, nullptr, true},
      {5, SEEBECK, "98.8% dense", true},
      {5, K, "98.8% dense", false},
      {5, COND, "98.8% dense", true},
      {6, K, "nominal composition", true},
      {8, K, "nominal composition", false},
      {8, RES, "nominal composition", true},
      {9, K, "nominal composition", false},
      {11, SEEBECK, "95% dense", true},
      {13, K, "nominal composition", true},
      {14, K, "nominal composition", true},
  };
  for (const auto& c : cases) {
    const Material& m = record(c.record);
    const std::string label = c.label ? c.label : str(PhaseOrientationNames::SOLID_PHASE);
    EXPECT_EQ(label, str(DataTest::phaseLabel(m, c.property, 0))) << c.record << " " << c.property;
    EXPECT_EQ(c.extrapolated, str(set(m, c.property, 0).getNote()).find("extrapolated from") != std::string::npos)
        << c.record << " " << c.property;
  }
}

// The alloy series: phase 0 the unalloyed compound, phases 1 to 3 the
// preparation routes of x = 0.95 (orientation 0), phases 1 and 2 also of
// x = 0.9 (orientation 1); the Seebeck coefficients and conductivities carry
// the tested composition of their x, the resistivity pairs none, and every
// resistivity at 293 K is 1 / (n e mu) of the carriers its note states.
TEST(ThermoelectricsP51, AlloySeriesCells) {
  const Material& m = record(SERIES);
  const std::string x95 = compositionOf({{TL, 0.951}, {SB, 0.95}, {TE, 1.95}, {PB, 1 - 0.951}});
  const std::string x90 = compositionOf({{TL, 0.902}, {SB, 0.9}, {TE, 1.9}, {PB, 1 - 0.902}});
  int cells = 0;
  DataTest::forEachDataSet(m, [&](int p, int q, int o, const BlockOfData& d) {
    ++cells;
    EXPECT_TRUE(o == 0 || (o == 1 && (q == 1 || q == 2))) << p << " " << q << " " << o;
    const bool tested = q > 0 && (p == SEEBECK || p == K);
    EXPECT_EQ(tested ? (o == 0 ? x95 : x90) : "", str(d.getComposition())) << p << " " << q << " " << o;
    EXPECT_EQ(str(DataTest::orientationLabel(m, SEEBECK, q, o)), str(DataTest::orientationLabel(m, p, q, o)));
    EXPECT_EQ(str(DataTest::phaseLabel(m, SEEBECK, q)), str(DataTest::phaseLabel(m, p, q)));
  });
  EXPECT_EQ(24, cells);
  EXPECT_EQ(0.95, amountIn(str(DataTest::orientationLabel(m, K, 3, 0)), "x = "));
  EXPECT_EQ(0.9, amountIn(str(DataTest::orientationLabel(m, K, 2, 1)), "x = "));
  EXPECT_EQ(6, expectStatedCarrierResistivities(m, 0.03));
  EXPECT_NE(str(set(m, SEEBECK, 3, 0).getNote()), str(set(m, K, 3, 0).getNote()));
  EXPECT_EQ(std::string::npos, str(set(m, K, 3, 0).getNote()).find("extrapolated"));
}

}  // namespace
