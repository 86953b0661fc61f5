// zDefineThermoelectricsP38: Nd-filled Fe-Co antimonide skutterudites, and
// after separators the sulfides NdGd1+xS3 and NiCr2S4.  What could slip:
// the separators and the records' identities, the skutterudites' names'
// filling and cobalt against their measured compositions, the Gd excess of
// each sulfide step, NiCr2S4's samples without compositions, its density's
// own phase label, its extrapolations on three samples only, the quoted
// curves' unrounded breakpoints and late start, which sources gave
// conductivities, the signs and the versions.
#include <gtest/gtest.h>

#include <cctype>
#include <cmath>
#include <cstdlib>
#include <string>
#include <utility>
#include <vector>

#include "data/ThermoelectricsTestSupport.h"
#include "model/Material.h"
#include "notes/ConstantsForEstimatedFrom.h"
#include "notes/PhaseOrientationNames.h"

namespace {

using namespace ThermoelectricsTest;

const Thermoelectrics& p38() { return classRun(38, 9); }
const Material& record(int i) { return p38().record(i); }
const Material& ndGdS3() { return record(6); }
const Material& niCr2S4() { return record(8); }

const int S = 15, CR = 23, FE = 25, CO = 26, NI = 27, SB = 50, ND = 59, GD = 63;
const int RHO = DefinePropNames::DENSITY;

// The amount after `name` in a formula, 1 where none is written.
double amountOrOne(const std::string& formula, const std::string& name) {
  const size_t at = formula.find(name);
  EXPECT_NE(std::string::npos, at) << formula;
  const char* after = formula.c_str() + at + name.size();
  return std::isdigit(static_cast<unsigned char>(*after)) ? std::atof(after) : 1;
}

TEST(ThermoelectricsP38, SevenMaterialsAfterTheirSeparators) {
  EXPECT_EQ(p38().start() + 9, p38().end());
  const long ids[] = {15500, 15501, 15502, 15503, 15504, -1, 15621, -1, 15626};
  const int sets[] = {4, 4, 4, 4, 4, 0, 28, 0, 22};
  for (int i = 0; i < 9; ++i) {
    const Material& m = record(i);
    EXPECT_EQ(ids[i], m.getUniqueID()) << i;
    EXPECT_EQ(sets[i], DataTest::countDataSets(m)) << i;
    EXPECT_EQ(ids[i] < 0, str(m.getFullName()) == str(Material::BREAK_STRING)) << i;
    EXPECT_EQ(ids[i] < 0, str(m.getElementFamily()).empty()) << i;
    EXPECT_EQ(ids[i] == 15621 || ids[i] == 15626, m.getMolecularWeight() > 0) << i;
  }
  const double* w = atomicWeights();
  EXPECT_NEAR(w[ND] + w[GD] + 3 * w[S], ndGdS3().getMolecularWeight(), 0.01);
  EXPECT_NEAR(w[NI] + 2 * w[CR] + 4 * w[S], niCr2S4().getMolecularWeight(), 0.01);
}

// Each skutterudite's name gives its filling y and cobalt z, Fe 4 - z, its
// composition those nominal amounts; its one sample, at phase level and
// labelled by its carriers, which its notes repeat, was measured with
// other amounts.  p-type; the study gave conductivities.
TEST(ThermoelectricsP38, NeodymiumFilledIronCobaltSkutterudites) {
  for (int i = 0; i < 5; ++i) {
    const Material& m = record(i);
    const std::string name = str(m.getFullName());
    const double y = amountOrOne(name, "Nd"), z = amountOrOne(name, "Co");
    EXPECT_NEAR(4 - z, amountIn(name, "Fe"), 1e-12) << name;
    EXPECT_EQ(compositionOf({{ND, y}, {FE, 4 - z}, {CO, z}, {SB, 12}}), str(m.getComposition())) << name;
    const std::string measured = str(set(m, SEEBECK, 0).getComposition());
    EXPECT_NE(str(m.getComposition()), measured) << name;
    DataTest::forEachDataSet(m, [&](int p, int q, int o, const BlockOfData& d) {
      EXPECT_EQ(-1, o) << name << " " << p;
      EXPECT_EQ(measured, str(d.getComposition())) << name << " " << p;
      EXPECT_NE(std::string::npos, str(d.getNote()).find(str(DataTest::phaseLabel(m, p, q)))) << name << " " << p;
      EXPECT_EQ(964, d.getLastAddEditHistoryVersion()) << name << " " << p;
      EXPECT_EQ(823.16, d.getTemperature(1)) << name << " " << p;
    });
    EXPECT_EQ(1, expectResistivityPairs(m, [](int, const BlockOfData&) { return false; })) << name;
    EXPECT_EQ(1, expectRecordCarrierSigns(m)) << name;
  }
  EXPECT_NEAR(4.870e-6, valueAt(set(record(0), RES, 0), RES, 293), 1e-9);
  EXPECT_NEAR(2.053e5, valueAt(set(record(0), COND, 0), COND, 293), 100);
  EXPECT_NEAR(92.87, valueAt(set(record(0), SEEBECK, 0), SEEBECK, 293), 0.01);
}

// NdGd1+xS3: seven consecutive phases by the Gd excess x, each composed
// with the formula of its one sample's label, Gd 1 + x; the first label
// alone has a decimal.  n-type; the study gave resistivities, stored as
// their logarithm.
TEST(ThermoelectricsP38, GadoliniumExcessSulfide) {
  const Material& m = ndGdS3();
  const double steps[] = {0, 0.01, 0.02, 0.04, 0.05, 0.06, 0.08};
  const int kSegments[] = {3, 2, 1, 2, 2, 2, 2}, rSegments[] = {1, 1, 1, 2, 3, 1, 1};
  for (int q = 0; q < 7; ++q) {
    const std::string label = str(DataTest::orientationLabel(m, SEEBECK, q, 0));
    EXPECT_NEAR(steps[q], amountIn(str(DataTest::phaseLabel(m, SEEBECK, q)), "x = "), 1e-12) << q;
    EXPECT_NEAR(1 + steps[q], amountOrOne(label, "Gd"), 1e-12) << label;
    EXPECT_EQ(kSegments[q], set(m, K, q, 0).getNumOfEqu()) << q;
    EXPECT_EQ(rSegments[q], set(m, RES, q, 0).getNumOfEqu()) << q;
    for (int p : {SEEBECK, K, RES, COND}) {
      const BlockOfData& d = set(m, p, q, 0);
      EXPECT_EQ(compositionOfLabel(label), str(d.getComposition())) << p << " " << q;
      EXPECT_EQ(compositionOf({{ND, 1}, {GD, 1 + steps[q]}, {S, 3}}), str(d.getComposition())) << p << " " << q;
      EXPECT_EQ(p == RES || p == COND ? 8 : 0, d.getEquationType()) << p << " " << q;
      EXPECT_EQ(968, d.getLastAddEditHistoryVersion()) << p << " " << q;
    }
  }
  EXPECT_EQ("x = 0.0", str(DataTest::phaseLabel(m, SEEBECK, 0)));
  EXPECT_EQ(nullptr, DataTest::dataSet(m, SEEBECK, 7, 0));
  EXPECT_NEAR(-107.16, valueAt(set(m, SEEBECK, 0, 0), SEEBECK, 293), 0.01);
  EXPECT_EQ(7, expectResistivityPairs(m, [](int, const BlockOfData&) { return true; }));
  EXPECT_EQ(7, expectRecordCarrierSigns(m));
}

// NiCr2S4: the density's phase is the solid, the curves' the study, named
// by the journal and year its reference gives; seven samples by density
// without compositions, the first three extrapolated to room temperature.
// n-type; the study gave resistivities, stored as their logarithm.
TEST(ThermoelectricsP38, NickelChromiumSulfide) {
  const Material& m = niCr2S4();
  const BlockOfData& rho = set(m, RHO, 0);
  EXPECT_TRUE(rho.isSinglePointData());
  EXPECT_NEAR(4.31, valueAt(rho, RHO, 293.15), 1e-12);
  EXPECT_EQ(str(PhaseOrientationNames::SOLID_PHASE), str(DataTest::phaseLabel(m, RHO, 0)));
  const std::string source = str(DataTest::phaseLabel(m, SEEBECK, 0)), ref = str(rho.getReference());
  EXPECT_EQ(std::string::npos, source.find("et al."));
  ASSERT_GT(ref.size(), source.size() + 2);
  EXPECT_EQ(", " + source, ref.substr(ref.size() - source.size() - 2));
  const std::string extrapolated = str(ConstantsForEstimatedFrom::EXTRAP_40C_TO_20C);
  for (int o = 0; o < 7; ++o) {
    const std::string density = str(DataTest::orientationLabel(m, SEEBECK, 0, o));
    for (int p : {SEEBECK, RES, COND}) {
      const BlockOfData& d = set(m, p, 0, o);
      EXPECT_EQ(source, str(DataTest::phaseLabel(m, p, 0))) << p;
      EXPECT_EQ(density, str(DataTest::orientationLabel(m, p, 0, o))) << p << " " << o;
      EXPECT_TRUE(str(d.getComposition()).empty()) << p << " " << o;
      EXPECT_NE(std::string::npos, str(d.getNote()).find(", " + density + ", ")) << p << " " << o;
      EXPECT_EQ(o < 3, str(d.getNote()).find(extrapolated) != std::string::npos) << p << " " << o;
      EXPECT_EQ(ref, str(d.getReference())) << p << " " << o;
    }
  }
  EXPECT_EQ(7, expectResistivityPairs(m, [](int, const BlockOfData&) { return true; }));
  EXPECT_EQ(7, expectRecordCarrierSigns(m));
  EXPECT_NEAR(-155.50, valueAt(set(m, SEEBECK, 0, 0), SEEBECK, 293), 0.01);
}

// The quoted 73% dense resistivity: -8.0440 at 293 K, its segments meeting
// at breakpoints kept as the source gives them; the quoted 99% dense
// Seebeck coefficient starts at 313 K, constant to 453 K, where the second
// segment continues it, while its resistivity starts at 293 K.
TEST(ThermoelectricsP38, QuotedNickelChromiumSulfideCurves) {
  const BlockOfData& r = set(niCr2S4(), RES, 0, 2);
  ASSERT_EQ(3, r.getNumOfEqu());
  EXPECT_NEAR(-8.0440, std::log(valueAt(r, RES, 293)), 1e-4);
  EXPECT_NEAR(3.210e-4, valueAt(r, RES, 293), 1e-7);
  EXPECT_EQ(439.0000146, r.getTemperature(1));
  EXPECT_EQ(477.9999961, r.getTemperature(2));
  for (int i = 1; i < 3; ++i) {
    const double x = r.getTemperature(i);
    EXPECT_NEAR(std::log(valueAt(r, RES, x - 1e-9)), std::log(valueAt(r, RES, x + 1e-9)), 1e-8) << x;
  }
  const BlockOfData& s = set(niCr2S4(), SEEBECK, 0, 6);
  EXPECT_EQ(313, s.getTemperature(0));
  EXPECT_EQ(293, set(niCr2S4(), RES, 0, 6).getTemperature(0));
  EXPECT_NEAR(-172.985185, valueAt(s, SEEBECK, 400), 1e-6);
  EXPECT_NEAR(valueAt(s, SEEBECK, 453 - 1e-9), valueAt(s, SEEBECK, 453 + 1e-9), 1e-4);
}

}  // namespace
