// zDefineThermoelectricsP29: Fe2VAl with Si, Sn, Ta, Ti and W, and after a
// separator Ga2Te3 and the (Ga1-xInx)2Te3 series.  What could slip: the
// records' order and the bare separator, which records carry a molecular
// weight, the undoped Fe2VAl shared with the previous class under two
// series, the doped samples' compositions against their labels' formulas,
// the resistivity pairs and the carriers' signs, Ga2Te3 stored twice (at
// phase level and as x = 0 of the series), the one joined reference, the
// fit types and the versions.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <utility>

#include "data/ThermoelectricsTestSupport.h"
#include "model/Material.h"
#include "notes/PhaseOrientationNames.h"

namespace {

using namespace ThermoelectricsTest;

// The class after the previous one, so that the shared Fe2VAl sets can be
// compared: records 0 to 7 are the previous class's, 8 to 11 this class's.
const Thermoelectrics& run() {
  static const Thermoelectrics r(28, 29, 25, 12);
  return r;
}

const Material& record(int i) { return run().record(8 + i); }

const int RHO = DefinePropNames::DENSITY;

TEST(ThermoelectricsP29, ThreeMaterialsAndASeparator) {
  const long ids[] = {15602, -1, 15619, 15620};
  const int sets[] = {47, 0, 5, 20};
  EXPECT_EQ(run().start() + 12, run().end());
  for (int i = 0; i < 4; ++i) {
    const Material& m = record(i);
    EXPECT_EQ(ids[i], m.getUniqueID()) << i;
    EXPECT_EQ(sets[i], DataTest::countDataSets(m)) << i;
    EXPECT_EQ(0, m.getTmp()) << i;
    EXPECT_EQ(i == 2, !str(m.getMaterialNote()).empty()) << i;
    // Fe2VAl and Ga2Te3 carry their formula's weight; the series has none.
    if (i == 0 || i == 2) {
      EXPECT_GT(m.getMolecularWeight(), 0) << i;
    } else {
      EXPECT_EQ(0, m.getMolecularWeight()) << i;
      EXPECT_EQ("", str(m.getComposition())) << i;
    }
  }
  EXPECT_EQ(Material::BREAK_STRING, record(1).getFullName());
  EXPECT_EQ("", str(record(1).getElementFamily()));
  EXPECT_EQ("", str(record(1).getOtherNames()));
  EXPECT_NEAR(2 * 55.845 + 50.942 + 26.982, record(0).getMolecularWeight(), 0.02);
  EXPECT_NEAR(2 * 69.723 + 3 * 127.60, record(2).getMolecularWeight(), 0.05);
  // 21 Seebeck, 10 thermal conductivity, 20 resistivity and 20
  // conductivity curves, and one density.
  const std::pair<int, int> totals[] = {{SEEBECK, 21}, {K, 10}, {RES, 20}, {COND, 20}, {RHO, 1}};
  for (const auto& t : totals) {
    int n = 0;
    for (int i = 0; i < 4; ++i) n += countSetsOf(record(i), t.first);
    EXPECT_EQ(t.second, n) << t.first;
  }
}

// The undoped Fe2VAl heads the Si and the Sn series with the sets the
// previous class stores for the power factor study's two undoped samples;
// the two samples' curves differ, and neither carries a composition.
TEST(ThermoelectricsP29, UndopedFe2VAlIsThePreviousClassesSample) {
  const Material &m = record(0), &fe2val = run().record(6);
  for (int p : {SEEBECK, RES, COND}) {
    for (int q : {0, 1}) {
      const BlockOfData &d = set(m, p, q, 0), &shared = set(fe2val, p, 1, q);
      EXPECT_EQ("x = 0, CC(Fe2VAl)CC", str(DataTest::orientationLabel(m, p, q, 0)));
      EXPECT_EQ(curveTexts(shared), curveTexts(d)) << p << " " << q;
      EXPECT_EQ(str(shared.getNote()), str(d.getNote())) << p << " " << q;
      EXPECT_EQ(str(shared.getReference()), str(d.getReference())) << p << " " << q;
      EXPECT_EQ("", str(d.getComposition())) << p << " " << q;
    }
    EXPECT_NE(curveTexts(set(m, p, 0, 0)), curveTexts(set(m, p, 1, 0))) << p;
  }
}

// Every other sample's sets carry its label's formula; the Si and Sn
// series' x is the dopant's amount for Al, the W series' for V, and the
// Ta sample alone is labelled by its formula only.
TEST(ThermoelectricsP29, DopedSamplesCarryTheirLabelsFormulas) {
  const Material& m = record(0);
  const char* const dopants[] = {"Si doped", "Sn doped", "Ta doped", "Ti doped", "W doped"};
  const int samples[] = {5, 4, 1, 1, 4};
  int carried = 0;
  DataTest::forEachDataSet(m, [&](int p, int q, int o, const BlockOfData& d) {
    ASSERT_LE(0, o);
    EXPECT_EQ(dopants[q], str(DataTest::phaseLabel(m, p, q)));
    EXPECT_LT(o, samples[q]) << q;
    const std::string label = str(DataTest::orientationLabel(m, p, q, o));
    if (q < 2 && o == 0) return;
    EXPECT_EQ(compositionOfLabel(label), str(d.getComposition())) << label;
    ++carried;
    EXPECT_EQ(q != 2, label.rfind("x = ", 0) == 0) << label;
    if (q != 2) {
      const double x = std::atof(label.c_str() + 4);
      const std::string formula = label.substr(label.find("CC("));
      const char* const symbol = q == 0 ? "Si" : q == 1 ? "Sn" : q == 3 ? "Ti" : "W";
      EXPECT_EQ(x, std::atof(formula.c_str() + formula.find(symbol) + std::string(symbol).size())) << label;
    }
  });
  EXPECT_EQ(41, carried);
  // Thermal conductivities: the Ta alloy's and the W series' but its first
  // sample's.
  EXPECT_EQ(nullptr, DataTest::dataSet(m, K, 4, 0));
  EXPECT_EQ(4, countSetsOf(m, K));
}

// All three studies gave resistivities; every Seebeck curve has its note's
// carriers' sign, the Ti-doped alloy the only p-type doped sample; the W
// samples' resistivities are 1 / (n e mu) of their stated carriers.
TEST(ThermoelectricsP29, PairsSignsAndCarriers) {
  int pairs = 0, signs = 0;
  for (int i : {0, 2, 3}) {
    pairs += expectResistivityPairs(record(i), [](int, const BlockOfData&) { return true; });
    signs += expectRecordCarrierSigns(record(i));
  }
  EXPECT_EQ(20, pairs);
  EXPECT_EQ(21, signs);
  for (int q = 0; q < 5; ++q) {
    const double s = valueAt(set(record(0), SEEBECK, q, q < 2 ? 1 : 0), SEEBECK, q < 2 ? 250 : 360);
    EXPECT_EQ(q == 3, s > 0) << q << ": " << s;
  }
  EXPECT_EQ(4, expectStatedCarrierResistivities(record(0), 0.02));
}

// Ga2Te3 is stored at phase level under the solid phase and again as the
// series' x = 0 sample, whose resistivity pair alone carries its formula.
TEST(ThermoelectricsP29, Ga2Te3IsTheSeriesFirstSample) {
  const Material &ga2te3 = record(2), &series = record(3);
  for (int p : {SEEBECK, K, RES, COND}) {
    const BlockOfData &d = set(ga2te3, p, 0), &x0 = set(series, p, 0, 0);
    EXPECT_EQ(str(PhaseOrientationNames::SOLID_PHASE), str(DataTest::phaseLabel(ga2te3, p, 0)));
    EXPECT_EQ(nullptr, DataTest::dataSet(ga2te3, p, 0, 0)) << p;
    EXPECT_EQ(curveTexts(d), curveTexts(x0)) << p;
    EXPECT_EQ(str(d.getNote()), str(x0.getNote())) << p;
    EXPECT_EQ(str(d.getReference()), str(x0.getReference())) << p;
    EXPECT_EQ("", str(d.getComposition())) << p;
    EXPECT_EQ(p == RES || p == COND ? compositionOfLabel("CC(Ga2Te3)CC") : "", str(x0.getComposition())) << p;
  }
  const BlockOfData& density = set(ga2te3, RHO, 0);
  EXPECT_TRUE(density.isSinglePointData());
  EXPECT_NE("", str(density.getReference()));
  // The series by In fraction: phase "x = <x>", its one sample's formula
  // (Ga1-xInx)2Te3 in the composition from x = 0.25 on.
  for (int q = 0; q < 5; ++q) {
    for (int p : {SEEBECK, K, RES, COND}) {
      const std::string label = str(DataTest::phaseLabel(series, p, q));
      const std::string formula = str(DataTest::orientationLabel(series, p, q, 0));
      EXPECT_EQ(q * 0.25, std::atof(label.c_str() + 4)) << label;
      EXPECT_EQ(nullptr, DataTest::dataSet(series, p, q, 1)) << p << " " << q;
      if (q > 0) {
        EXPECT_EQ(compositionOfLabel(formula), str(set(series, p, q, 0).getComposition())) << formula;
      }
    }
  }
}

// The joined reference belongs to the Si-doped x = 0.1 sample alone, the
// logarithmic fit to the tellurides' resistivities, and every set counts
// from 0 K.
TEST(ThermoelectricsP29, ReferencesAndFits) {
  for (int i : {0, 2, 3})
    DataTest::forEachDataSet(record(i), [&](int p, int q, int o, const BlockOfData& d) {
      const bool joined = str(d.getReference()).find("|||") != std::string::npos;
      EXPECT_EQ(i == 0 && q == 0 && o == 3, joined) << i << " " << p << " " << q << " " << o;
      if (!d.isSinglePointData()) {
        const bool logarithmic = i > 0 && (p == RES || p == COND);
        EXPECT_EQ(logarithmic ? EquationTypeEnums::POLYNOMINAL_FIT_OF_LN_Y : EquationTypeEnums::POLYNOMINAL,
                  d.getEquationType())
            << i << " " << p << " " << q << " " << o;
      }
      EXPECT_EQ(0, d.getRefTemperatureK());
    });
  const std::string both = str(set(record(0), SEEBECK, 0, 3).getReference());
  EXPECT_EQ(
      str(set(record(0), SEEBECK, 0, 0).getReference()) + "|||" + str(set(record(0), SEEBECK, 3, 0).getReference()),
      both);
}

// Versions: 978 for the Ta-doped alloy's sets, 970 for the density, 968
// for all others.
TEST(ThermoelectricsP29, Versions) {
  for (int i : {0, 2, 3})
    DataTest::forEachDataSet(record(i), [&](int p, int q, int o, const BlockOfData& d) {
      const int expected = i == 0 && q == 2 ? 978 : p == RHO ? 970 : 968;
      EXPECT_EQ(expected, d.getLastAddEditHistoryVersion()) << i << " " << p << " " << q << " " << o;
    });
}

}  // namespace
