// zDefineThermoelectricsP21: Ni/Te substituted CoSb3, Ge-doped
// Nd0.9Fe2Co2Sb12, CoSi crystals with their thermal data, and CsBi4Te6 with
// nine dopants, the two groups after tagged separators.  What could slip:
// the records' order and IDs, the separators' tag, a tested sample that does
// not match its label, which study gave resistivities, the CoSi thermal
// conductivity's unit, the diffusivity and specific heat made of other
// sets, the In2Te3 phase's lone resistivity, the fit types and versions.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <initializer_list>
#include <map>
#include <string>
#include <utility>

#include "data/ThermoelectricsTestSupport.h"
#include "model/CompoStr.h"
#include "model/Material.h"
#include "notes/ConstantsForEstimatedFrom.h"
#include "notes/PhaseOrientationNames.h"

namespace {

using namespace ThermoelectricsTest;

const Thermoelectrics& p21() {
  static const Thermoelectrics run(21, 21, 25, 6);
  return run;
}

const Material& record(int i) { return p21().record(i); }

constexpr int TD = DefinePropNames::THERMAL_DIFFUSIVITY;
constexpr int D = DefinePropNames::DENSITY;

// The number after `name` in a label ("Ni0.05" -> 0.05), 0 when absent.
double amountIn(const std::string& label, const std::string& name) {
  const size_t at = label.find(name);
  return at == std::string::npos ? 0 : std::atof(label.c_str() + at + name.size());
}

TEST(ThermoelectricsP21, FourMaterialsAndTwoTaggedSeparators) {
  const long ids[] = {15639, 16090, -1, 14595, -1, 18554};
  const int sets[] = {24, 20, 0, 15, 0, 40};
  for (int i = 0; i < 6; ++i) {
    EXPECT_EQ(ids[i], record(i).getUniqueID()) << i;
    EXPECT_EQ(sets[i], DataTest::countDataSets(record(i))) << i;
  }
  for (int i : {2, 4}) {
    EXPECT_EQ(str(Material::BREAK_STRING), str(record(i).getFullName()));
    EXPECT_EQ("O", str(record(i).getElementFamily()));
  }
  EXPECT_EQ(p21().start() + 6, p21().end());
  EXPECT_EQ("", str(record(0).getComposition()));
  EXPECT_NE("", str(record(1).getComposition()));
  EXPECT_EQ(0, record(1).getMolecularWeight());
  EXPECT_NEAR(58.933 + 28.086, record(3).getMolecularWeight(), 0.01);
  EXPECT_NEAR(132.905 + 4 * 208.98 + 6 * 127.6, record(5).getMolecularWeight(), 0.1);
  EXPECT_EQ(1738, record(3).getTmp());
  EXPECT_DOUBLE_EQ(545 + 273.15, record(5).getTmp());
}

// Only the CoSi study gave resistivities.
TEST(ThermoelectricsP21, PairsNameTheReciprocalOnTheDerivedSet) {
  int pairs = 0;
  for (int i : {0, 1, 3, 5})
    pairs += expectResistivityPairs(record(i), [&](int, const BlockOfData&) { return i == 3; });
  EXPECT_EQ(21, pairs);
}

// The samples follow the labels: Ni and Te amounts with Sb 11.9 - Te, Ge x
// for Sb, the CoSi crystals' formulas; one text per place, the undoped
// places none.
TEST(ThermoelectricsP21, TestedSamplesFollowTheLabels) {
  const int Co = 26, Ni = 27, Sb = 50, Te = 51, Se = 33, Nd = 59, Fe = 25, Ge = 31, Si = 13;
  for (int q = 0; q < 6; ++q) {
    const std::string label = str(DataTest::phaseLabel(record(0), K, q));
    const double ni = amountIn(label, "Ni"), te = amountIn(label, "Te");
    const std::string sample = ni > 0 ? compositionOf({{Co, 4 - ni}, {Ni, ni}, {Sb, 11.9 - te}, {Te, te}, {Se, 0.1}})
                                      : compositionOf({{Co, 4}, {Sb, 11.9 - te}, {Te, te}, {Se, 0.1}});
    for (int p : {SEEBECK, K, RES, COND}) EXPECT_EQ(sample, str(set(record(0), p, q).getComposition())) << label;
  }
  for (int p : {SEEBECK, K, RES, COND}) {
    EXPECT_EQ("", str(set(record(1), p, 0, 0).getComposition()));
    for (int o = 0; o < 4; ++o) {
      const double x = amountIn(str(DataTest::orientationLabel(record(1), p, 1, o)), "x = ");
      EXPECT_EQ(compositionOf({{Nd, 0.9}, {Fe, 2}, {Co, 2}, {Sb, 12 - x}, {Ge, x}}),
                str(set(record(1), p, 1, o).getComposition()));
    }
  }
  EXPECT_EQ("", str(set(record(3), RES, 0, 0).getComposition()));
  const std::string non = str(PhaseOrientationNames::NON_STOICHIOMETRIC);
  for (int o = 1; o < 4; ++o) {
    const std::string label = str(DataTest::orientationLabel(record(3), RES, 0, o));
    EXPECT_EQ(0u, label.find(non + ", ")) << label;
    const double co = amountIn(label, "(Co"), ni = amountIn(label, "Ni"), fe = amountIn(label, "Fe");
    const std::string sample =
        ni > 0 ? compositionOf({{Co, co}, {Ni, ni}, {Si, 1}}) : compositionOf({{Co, co}, {Fe, fe}, {Si, 1}});
    EXPECT_EQ(sample, str(set(record(3), COND, 0, o).getComposition())) << label;
  }
  // CsBi4Te6: every set of a place shares its sample, a different one at
  // every doped place.
  std::map<std::string, std::string> byPlace;
  DataTest::forEachDataSet(record(5), [&](int p, int q, int o, const BlockOfData& d) {
    if (d.isSinglePointData()) return;
    const std::string place =
        str(DataTest::phaseLabel(record(5), p, q)) + "|" + str(DataTest::orientationLabel(record(5), p, q, o));
    if (!byPlace.count(place)) byPlace[place] = str(d.getComposition());
    EXPECT_EQ(byPlace[place], str(d.getComposition())) << place;
    EXPECT_EQ(q == 0, str(d.getComposition()).empty()) << place;
  });
  std::map<std::string, int> seen;
  for (const auto& entry : byPlace) EXPECT_EQ(1, ++seen[entry.second]) << entry.first;
  EXPECT_EQ(26u, byPlace.size());
}

// CoSi: the thermal conductivity in W/cm-K (the source's W/m-K equations
// divided by 100), the diffusivity k / (4.184 cp density) with the record's
// 6.65 g/cm^3, the specific heat the heat capacity over the molecular
// weight, solid to the melting point and liquid from it.
TEST(ThermoelectricsP21, CoSiThermalSetsFitTogether) {
  const Material& m = record(3);
  const BlockOfData& k = set(m, K, 0);
  EXPECT_NEAR(0.37, valueAt(k, K, 43), 0.01);
  EXPECT_NEAR(0.069, valueAt(k, K, 284), 0.002);
  const double density = valueAt(set(m, D, 0), D, 293.15);
  EXPECT_EQ(6.65, density);
  EXPECT_EQ("", str(set(m, D, 0).getReference()));
  const BlockOfData& td = set(m, TD, 0);
  EXPECT_EQ(str(ConstantsForEstimatedFrom::CALCULATED_FROM_TC_SH_CONSTANT_DENSITY), str(td.getNote()));
  EXPECT_EQ(str(ConstantsForEstimatedFrom::SEE_REFERENCES_FOR_TC_SH_DENSITY), str(td.getReference()));
  for (double T : {293.0, 320.0, 350.0, 373.16}) {
    const double expected = valueAt(k, K, T) / (4.184 * valueAt(set(m, CP, 0), CP, T) * density);
    EXPECT_NEAR(expected, valueAt(td, TD, T), 1e-3 * expected) << T;
  }
  for (int q : {0, 1}) {
    const BlockOfData &hc = set(m, CPM, q), &sh = set(m, CP, q);
    EXPECT_EQ(EquationTypeEnums::HEAT_CAPACITY, sh.getEquationType());
    EXPECT_EQ(str(hc.getEquation(0)) + str(m.getMolecularWeightStr()), str(sh.getEquation(0)));
    EXPECT_EQ(m.getTmp(), hc.getTemperature(1 - q));
    const double T = q == 0 ? 600 : 1800;
    EXPECT_NEAR(valueAt(hc, CPM, T) / m.getMolecularWeight(), valueAt(sh, CP, T), 1e-9) << q;
  }
}

// CsBi4Te6: which places hold which properties, the fit types of the
// resistivities, and the phonon peak of the one thermal conductivity.
TEST(ThermoelectricsP21, CsBi4Te6PlacesAndFits) {
  const Material& m = record(5);
  EXPECT_EQ(26, countSetsOf(m, SEEBECK));
  EXPECT_EQ(6, countSetsOf(m, RES));
  EXPECT_EQ(1, countSetsOf(m, K));
  EXPECT_EQ(1, countSetsOf(m, D));
  EXPECT_EQ(7.09, valueAt(set(m, D, 0), D, 293.15));
  EXPECT_NE("", str(set(m, D, 0).getNote()));
  for (int o = 0; o < 8; ++o) EXPECT_NE(nullptr, DataTest::dataSet(m, SEEBECK, 7, o)) << o;
  EXPECT_EQ(nullptr, DataTest::dataSet(m, SEEBECK, 7, 8));
  EXPECT_NE(nullptr, DataTest::dataSet(m, RES, 7, 6));
  for (int o : {0, 1, 2, 3, 4, 5, 7}) EXPECT_EQ(nullptr, DataTest::dataSet(m, RES, 7, o)) << o;
  for (int q : {4, 5, 8, 9}) EXPECT_EQ(nullptr, DataTest::dataSet(m, RES, q, 0)) << q;
  for (int q : {0, 1, 2, 3, 6, 7}) {
    const int o = q == 7 ? 6 : 0;
    EXPECT_EQ(q == 1 || q == 2 ? EquationTypeEnums::POLYNOMINAL_FIT_OF_LN_Y : EquationTypeEnums::POLYNOMINAL,
              set(m, RES, q, o).getEquationType())
        << q;
  }
  const std::string b = "along the " + str(PhaseOrientationNames::B_AXIS());
  EXPECT_EQ(b, str(DataTest::orientationLabel(m, SEEBECK, 0, 0)));
  EXPECT_NE(std::string::npos, str(set(m, SEEBECK, 0, 0).getNote()).find(b));
  const BlockOfData& k = set(m, K, 1, 0);
  EXPECT_LT(valueAt(k, K, 5), valueAt(k, K, 15));
  for (double T = 20; T < 296; T += 5) EXPECT_GT(valueAt(k, K, T), valueAt(k, K, T + 5)) << T;
}

// Seebeck signs follow the notes' carriers; the samples of both types
// change sign inside their range.  Reference temperatures, fits and
// versions by record.
TEST(ThermoelectricsP21, SignsFitsAndVersions) {
  int signs = 0;
  for (int i : {0, 1, 5}) signs += expectRecordCarrierSigns(record(i));
  EXPECT_EQ(29, signs);
  int mixed = 0;
  DataTest::forEachDataSet(record(5), [&](int p, int, int, const BlockOfData& d) {
    if (p != SEEBECK || str(d.getNote()).find("n-type and p-type") == std::string::npos) return;
    ++mixed;
    double lo = 1e10, hi = -1e10;
    for (int j = 0; j <= 50; ++j) {
      const double s =
          valueAt(d, SEEBECK, d.getTemperature(0) + (d.getTemperature(d.getNumOfEqu()) - d.getTemperature(0)) * j / 50);
      lo = std::min(lo, s);
      hi = std::max(hi, s);
    }
    EXPECT_TRUE(lo < 0 && hi > 0) << lo << " " << hi;
  });
  EXPECT_EQ(8, mixed);
  const int versions[] = {968, 970, 0, 948, 0, 992};
  for (int i : {0, 1, 3, 5})
    DataTest::forEachDataSet(record(i), [&](int p, int, int, const BlockOfData& d) {
      const bool later = i == 3 && (p == TD || p == CPM || p == CP);
      EXPECT_EQ(later ? 970 : versions[i], d.getLastAddEditHistoryVersion()) << i << " " << p;
      if (!d.isSinglePointData()) {
        EXPECT_EQ(0, d.getRefTemperatureK()) << i << " " << p;
      }
    });
  for (int q = 0; q < 6; ++q) EXPECT_EQ(800.16, set(record(0), RES, q).getTemperature(1));
  for (int o = 0; o < 4; ++o) {
    EXPECT_EQ(823.16, set(record(1), K, 1, o).getTemperature(1));
    EXPECT_EQ(833.16, set(record(1), COND, 1, o).getTemperature(1));
  }
}

}  // namespace
