// zDefineThermoelectricsP19: CeRu4Sn6, Ce/Yb-filled Fe/Co skutterudites and
// CoSb3 by five routes, with PbTe and filled with Ba, each group after a
// separator.  What could slip: the separators, the record-6 composition
// left empty, which sources gave resistivities, the sets stored again under
// a second record, the logarithmic resistivity fits, the expansion curves
// and the density made of them, the phase index that names a different
// route under each property, and the carriers the labels state.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "data/ThermoelectricsTestSupport.h"
#include "model/Material.h"
#include "model/NoteAndReference.h"
#include "notes/PhaseOrientationNames.h"

namespace {

using namespace ThermoelectricsTest;

const Thermoelectrics& p19() {
  static const Thermoelectrics run(19, 19, 25, 8);
  return run;
}

const Material& record(int i) { return p19().record(i); }
const Material& cosb3() { return record(5); }

TEST(ThermoelectricsP19, ThreeGroupsEachAfterASeparator) {
  const long ids[] = {-1, 15643, -1, 15514, -1, 1620, 15421, 15613};
  const int sets[] = {0, 10, 0, 24, 0, 37, 16, 30};
  for (int i = 0; i < 8; ++i) {
    EXPECT_EQ(ids[i], record(i).getUniqueID()) << i;
    EXPECT_EQ(sets[i], DataTest::countDataSets(record(i))) << i;
    EXPECT_EQ(ids[i] == -1, str(record(i).getElementFamily()).empty()) << i;
    EXPECT_EQ(ids[i] != -1 && i != 6, record(i).getMolecularWeight() > 0) << i;
  }
  EXPECT_EQ(p19().start() + 8, p19().end());
  EXPECT_EQ("", str(record(6).getComposition()));
  EXPECT_NE("", str(set(record(6), SEEBECK, 0, 0).getComposition()));
  EXPECT_EQ("", str(set(record(6), SEEBECK, 0, 1).getComposition()));
  EXPECT_NEAR(58.93 + 3 * 121.76, cosb3().getMolecularWeight(), 0.05);
}

// The skutterudite study and the pulsed and high pressure sintering studies
// gave conductivities, the others resistivities.
TEST(ThermoelectricsP19, PairsNameTheReciprocalOnTheDerivedSet) {
  int pairs = 0;
  for (int i = 0; i < 8; ++i)
    pairs += expectResistivityPairs(record(i), [&](int q, const BlockOfData&) { return i != 3 && (i != 5 || q < 3); });
  EXPECT_EQ(28, pairs);
}

// The spark plasma sintered CoSb3 samples are stored again as the PbTe
// study's 0 wt% sample and the Ba study's unfilled one, texts and all.
TEST(ThermoelectricsP19, SetsStoredUnderTwoRecordsAreTheSame) {
  struct Copy {
    int property, phase, orientation, record, copyPhase, copyOrientation;
  };
  const Copy copies[] = {{SEEBECK, 1, 0, 6, 0, 0},  {K, 2, 0, 6, 0, 0},  {RES, 2, 0, 6, 0, 0},  {COND, 2, 0, 6, 0, 0},
                         {SEEBECK, 1, 1, 7, 0, -1}, {K, 2, 1, 7, 0, -1}, {RES, 2, 1, 7, 0, -1}, {COND, 2, 1, 7, 0, -1}};
  for (const Copy& c : copies) {
    const BlockOfData& a = set(cosb3(), c.property, c.phase, c.orientation);
    const BlockOfData& b = set(record(c.record), c.property, c.copyPhase, c.copyOrientation);
    ASSERT_EQ(a.getNumOfEqu(), b.getNumOfEqu()) << c.property << " " << c.record;
    for (int k = 0; k <= a.getNumOfEqu(); ++k) EXPECT_EQ(a.getTemperature(k), b.getTemperature(k));
    for (int k = 0; k < a.getNumOfEqu(); ++k) EXPECT_EQ(str(a.getEquation(k)), str(b.getEquation(k)));
    EXPECT_EQ(a.getEquationType(), b.getEquationType());
    EXPECT_EQ(str(a.getNote()), str(b.getNote())) << c.property << " " << c.record;
    EXPECT_EQ(str(a.getAddEditHistoryVersionStr()), str(b.getAddEditHistoryVersionStr()));
  }
}

// The logarithmic fit of the unfilled sample: ln(rho) -7.2954 at 293 K, the
// two segments meeting at 465 K, and a filled sample's twin the reciprocal.
TEST(ThermoelectricsP19, LogarithmicResistivities) {
  const BlockOfData& r = set(record(7), RES, 0);
  EXPECT_EQ(EquationTypeEnums::POLYNOMINAL_FIT_OF_LN_Y, r.getEquationType());
  EXPECT_NEAR(-7.2954, DataTest::polynomialValue(r.getEquation(0), 293), 1e-4);
  EXPECT_NEAR(6.786e-4, valueAt(r, RES, 293), 1e-7);
  EXPECT_NEAR(1473.6, valueAt(set(record(7), COND, 0), COND, 293), 0.1);
  EXPECT_NEAR(DataTest::polynomialValue(r.getEquation(0), 465), DataTest::polynomialValue(r.getEquation(1), 465), 1e-3);
  for (int o = 0; o < 5; ++o) {
    const BlockOfData& filled = set(record(7), RES, 1, o);
    EXPECT_EQ(EquationTypeEnums::POLYNOMINAL_FIT_OF_LN_Y, filled.getEquationType()) << o;
    EXPECT_GT(valueAt(filled, RES, 800), valueAt(filled, RES, 300)) << o;
  }
  for (int o = 0; o < 2; ++o)
    EXPECT_EQ(EquationTypeEnums::POLYNOMINAL_FIT_OF_LN_Y, set(cosb3(), RES, 0, o).getEquationType()) << o;
}

// CoSb3's expansion: zero at 293 K, the mean coefficient dL/L over T - 293 K
// away from the smoothed stretch, the coefficient its slope, and the
// density the x-ray density of the Ba study's unfilled sample at 293 K.
TEST(ThermoelectricsP19, CobaltAntimonideExpansionAndDensity) {
  const int dll = DefinePropNames::DL_L, mte = DefinePropNames::MTE, cte = DefinePropNames::CTE,
            rho = DefinePropNames::DENSITY;
  const BlockOfData& e = set(cosb3(), dll, 0);
  EXPECT_EQ(293, e.getRefTemperatureK());
  EXPECT_NEAR(0, valueAt(e, dll, 293), 2e-6);
  EXPECT_NEAR(7.526e-3, valueAt(e, dll, 1045), 1e-6);
  EXPECT_NEAR(9.704e-6, valueAt(set(cosb3(), cte, 0), cte, 293), 1e-9);
  const double x293 = valueAt(set(record(7), rho, 0), rho, 293);
  for (double T : {60.0, 150.0, 400.0, 700.0, 1000.0}) {
    EXPECT_NEAR(valueAt(e, dll, T) / (T - 293), valueAt(set(cosb3(), mte, 0), mte, T), 1e-7) << T;
    EXPECT_NEAR(x293 / std::pow(1 + valueAt(e, dll, T), 3), valueAt(set(cosb3(), rho, 0), rho, T), 2e-3) << T;
  }
  EXPECT_NEAR(9.704e-6, valueAt(set(cosb3(), mte, 0), mte, 293), 1e-7);
}

// Each property numbers CoSb3's routes by itself.
TEST(ThermoelectricsP19, CobaltAntimonideRoutesByProperty) {
  const char* const routes[][5] = {
      {"hot-pressed", "plasma activated sintered", "", "pulsed plasma sintered", "average of plasma sintered samples"},
      {"hot-pressed", "plasma activated sintered", "", "pulsed plasma sintered", "high pressure sintered"},
      {"plasma activated sintered", "", "pulsed plasma sintered", "high pressure sintered", nullptr}};
  const int properties[] = {K, RES, SEEBECK};
  const std::string sps = str(PhaseOrientationNames::SPARK_PLASMA_SINTERED());
  for (int p = 0; p < 3; ++p)
    for (int q = 0; q < 5 && routes[p][q]; ++q)
      EXPECT_EQ(*routes[p][q] ? routes[p][q] : sps, str(DataTest::phaseLabel(cosb3(), properties[p], q))) << p << q;
  const BlockOfData& average = set(cosb3(), K, 4);
  EXPECT_EQ(964, average.getLastAddEditHistoryVersion());
  const std::string refs = str(average.getReference()), separator = str(NoteAndReference::getReferenceSeparator());
  size_t cited = 1;
  for (size_t at = refs.find(separator); at != std::string::npos; at = refs.find(separator, at + 1)) ++cited;
  EXPECT_EQ(3u, cited);
}

// p-type but for the Ba-filled and PbTe samples; the skutterudites'
// resistivities are 1 / (p e mu) of the carriers their labels state.
TEST(ThermoelectricsP19, SignsAndResistivitiesFollowTheCarriers) {
  int signs = 0;
  for (int i = 0; i < 8; ++i) signs += expectRecordCarrierSigns(record(i));
  EXPECT_EQ(19, signs);
  EXPECT_EQ(6, expectStatedCarrierResistivities(record(3), 0.01));
  EXPECT_LT(valueAt(set(record(7), SEEBECK, 1, 4), SEEBECK, 600), 0);
  EXPECT_GT(valueAt(set(record(7), SEEBECK, 0), SEEBECK, 358), 0);
  EXPECT_LT(valueAt(set(record(7), SEEBECK, 0), SEEBECK, 848), 0);
}

}  // namespace
