// The DOWSIL EI optical encapsulants, the HM-2600 sealant, the DOWSIL ME
// adhesive and encapsulants and the SILASTIC MS moldable silicones of
// zDefineElastomersP04: the records behind their four separators, the
// expansion and dielectric sets through their stated values, the
// transmission of plates of five thicknesses, the hot-melt viscosity and the
// specific-heat lines, and the diffusivity from its stated relation.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "data/ElastomersTestSupport.h"

namespace {

using namespace ElastomersTest;

constexpr int RECORDS = 20;
constexpr int TR = P::TRANSMISSION_VS_WL;

const Elastomers& run() { return classRun(4, 13, RECORDS); }

// The unique ID of each position (-1 for a separator).
const std::vector<long> IDS = {-1,    11516, 18797, -1,    18801, -1,    11525, 11535, 11524, 11533,
                               11536, 11518, -1,    18794, 18795, 18796, 18802, 18798, 18799, 18800};

// ME-1140 and MS-0002 have no resistivity; no record gives a filler content
// or a glass transition.
TEST(ElastomersP04_DowsilSilasticOptical, AppendsTwentyRecordsInOrder) {
  expectSiliconeRecords(run(), IDS, {11525, 18794});
  expectFillerAndTg(run(), IDS, {}, {});
  EXPECT_EQ("DOWSIL EI-1184 optical encapsulant", str(run().record(1).getFullName()));
  EXPECT_EQ("SILASTIC MS-4022 moldable", str(run().record(RECORDS - 1).getFullName()));
}

// The coatings' form on 273 to 323.16 K (EI-2888's density line quoted, the
// others through the density the expansion gives), the ME encapsulants' on
// 273 to 343.16 K; EI-1184 and ME-4137 give densities of both phases
// instead.
TEST(ElastomersP04_DowsilSilasticOptical, ExpansionSetsFollowTheStatedCoefficient) {
  const Expansion sets[] = {
      {18797, 4.826e-4, 1.03, 273, 323.16, 1e-5}, {18801, 2.35e-4, 1.08, 273, 323.16, 5e-6},
      {18794, 2.8e-4, 1.03, 273, 323.16, 5e-6},   {18795, 2.75e-4, 1.07, 273, 323.16, 5e-6},
      {18796, 3.25e-4, 1.05, 273, 323.16, 5e-6},  {18802, 2.1e-4, 1.44, 273, 323.16, 5e-6},
      {18798, 2.5e-4, 1.08, 273, 323.16, 5e-6},   {18799, 2.7e-4, 1.08, 273, 323.16, 5e-6},
      {18800, 2.45e-4, 1.08, 273, 323.16, 5e-6},  {11525, 3.0e-4, 1.01, 273, 343.16, 3e-5},
      {11535, 3.1e-4, 0.99, 273, 343.16, 3e-5},   {11524, 3.25e-4, 1.0335, 273, 343.16, 3e-5},
      {11536, 3.2e-4, 1.15, 273, 343.16, 3e-5},   {11518, 2.25e-4, 1.30, 273, 343.16, 3e-5},
  };
  expectExpansions(run(), sets);
  for (long uid : {11516L, 11533L}) {
    EXPECT_EQ(nullptr, run().find(uid, P::DL_L, 0)) << uid;
    EXPECT_TRUE(run().at(uid, P::DENSITY, 0).isSinglePointData()) << uid;
    EXPECT_TRUE(run().at(uid, P::DENSITY, 1).isSinglePointData()) << uid;
  }
  EXPECT_EQ("uncured material", givenNote(run().at(11533, P::DENSITY, 1)));
}

TEST(ElastomersP04_DowsilSilasticOptical, DielectricPairsPassThroughTheStatedValues) {
  const DielectricPair pairs[] = {
      {11516, 0, 23, {100, 1e5}, {2.86, 2.82}, {0.0032, 0.0014}},
      {11533, 0, 23, {100, 1e6}, {3.01, 3.00}, {0.001, 0.001}},
      {18802, 0, 23, {100, 1e5, 1e6}, {3.77, 3.64, 3.62}, {0.013, 0.004, 0.004}},
  };
  for (const DielectricPair& g : pairs) expectDielectricPair(run(), g);
  EXPECT_EQ("992", str(run().at(18802, DK, 0, 0).getAddEditHistoryVersionStr()));
}

// A plate 3.2 or 5 mm thick at 380, 450 and 760 nm.
TEST(ElastomersP04_DowsilSilasticOptical, ThreePointTransmission) {
  const struct {
    long uid;
    const char* thick;
    double at380, at450, at760;
  } plates[] = {{11516, "LL(3.2 mm)LL thick", 0.93, 0.94, 0.94},
                {18797, "LL(5 mm)LL thick", 0.91, 0.94, 0.95},
                {18798, "LL(3.2 mm)LL thick", 0.89, 0.92, 0.93},
                {18799, "LL(3.2 mm)LL thick", 0.91, 0.93, 0.94},
                {18800, "LL(3.2 mm)LL thick", 0.87, 0.90, 0.93}};
  for (const auto& p : plates) {
    SCOPED_TRACE(p.uid);
    const BlockOfData& t = run().at(p.uid, TR, 0, 0);
    EXPECT_EQ(p.thick, run().phaseLabel(p.uid, TR, 0));
    EXPECT_NEAR(p.at380, valueAt(t, TR, 380), 1e-9);
    EXPECT_NEAR(p.at450, valueAt(t, TR, 450), 1e-9);
    EXPECT_NEAR(p.at450, DataTest::polynomialValue(t.getEquation(0), 450), 1e-9);
    EXPECT_NEAR(p.at760, valueAt(t, TR, 760), 1e-9);
  }
}

// MS-1002 and MS-1003: plates of 1, 2.5, 5 and 10 cm from 300 to 800 nm and
// of 3 mm in the ultraviolet.  Each curve runs continuously between 0 and 1
// through the values stated at its ends, and a thicker plate transmits less
// at every wavelength (Beer-Lambert).
TEST(ElastomersP04_DowsilSilasticOptical, TransmissionOfFiveThicknesses) {
  const char* labels[] = {"LL(1 cm)LL thick", "LL(2.5 cm)LL thick", "LL(5 cm)LL thick", "LL(10 cm)LL thick",
                          "LL(3 mm)LL thick"};
  const struct {
    long uid;
    double uvFrom;
    double first[5], last[5];
  } sets[] = {
      {18795, 230, {0.623, 0.352, 0.141, 0.022, 0.036}, {0.916, 0.882, 0.820, 0.699, 0.909}},
      {18796, 228, {0.715, 0.512, 0.317, 0.067, 0.023}, {0.930, 0.907, 0.871, 0.821, 0.909}},
  };
  for (const auto& s : sets) {
    SCOPED_TRACE(s.uid);
    for (int ph = 0; ph < 5; ++ph) {
      SCOPED_TRACE(ph);
      const BlockOfData& t = run().at(s.uid, TR, ph, 0);
      const int n = t.getNumOfEqu();
      EXPECT_EQ(labels[ph], run().phaseLabel(s.uid, TR, ph));
      EXPECT_EQ(ph == 4, run().orientationLabel(s.uid, TR, ph, 0).find("UV region, ") == 0);
      EXPECT_EQ(ph == 4 ? s.uvFrom : 300, t.getTemperature(0));
      EXPECT_EQ(ph == 4 ? 400 : 800, t.getTemperature(n));
      EXPECT_NEAR(296.15, t.getRefTemperatureK(), 1e-9);
      EXPECT_NEAR(s.first[ph], valueAt(t, TR, t.getTemperature(0)), 5e-4);
      EXPECT_NEAR(s.last[ph], valueAt(t, TR, t.getTemperature(n)), 5e-4);
      for (int k = 1; k < n; ++k) {
        const double x = t.getTemperature(k);
        EXPECT_NEAR(DataTest::polynomialValue(t.getEquation(k - 1), x), DataTest::polynomialValue(t.getEquation(k), x),
                    5e-6)
            << x;
      }
      for (double x = t.getTemperature(0); x <= t.getTemperature(n); x += 1) {
        const double v = valueAt(t, TR, x);
        EXPECT_GT(v, 0.0) << x;
        EXPECT_LT(v, 1.0) << x;
      }
    }
    for (double nm = 300; nm <= 800; nm += 2)
      for (int ph = 1; ph < 4; ++ph)
        EXPECT_LT(valueAt(run().at(s.uid, TR, ph, 0), TR, nm), valueAt(run().at(s.uid, TR, ph - 1, 0), TR, nm))
            << nm << " nm, phase " << ph;
  }
}

// HM-2600's hot-melt viscosity is an Arrhenius line at phase level; the
// SILASTIC specific heats rise with temperature; MS-2002's diffusivity is
// k / (rho cp) of its own values.
TEST(ElastomersP04_DowsilSilasticOptical, CurvesAndStatedRelations) {
  const BlockOfData& eta = run().at(18801, P::VISCOSITY, 1);
  EXPECT_EQ(9, (int)eta.getEquationType());
  EXPECT_NEAR(180, valueAt(eta, P::VISCOSITY, 373), 1);
  EXPECT_NEAR(69.53, valueAt(eta, P::VISCOSITY, 393.15), 0.01);
  EXPECT_EQ(nullptr, run().find(18801, P::VISCOSITY, 1, 0));
  const struct {
    long uid;
    double at298, at323;
  } cp[] = {{18795, 0.327, 0.337}, {18798, 0.330, 0.350}};
  for (const auto& c : cp) {
    EXPECT_NEAR(c.at298, valueOf(run(), c.uid, P::SPECIFIC_HEAT, 0, -1, 298), 1e-9) << c.uid;
    EXPECT_NEAR(c.at323, valueOf(run(), c.uid, P::SPECIFIC_HEAT, 0, -1, 323), 1e-9) << c.uid;
  }
  const double k = valueOf(run(), 18802, P::THERMAL_CONDUCTIVITY, 0, -1, 296);
  const double cpValue = valueOf(run(), 18802, P::SPECIFIC_HEAT, 0, -1, 296);
  const double rho = valueOf(run(), 18802, P::DENSITY, 0, -1, 293);
  EXPECT_NEAR(k / (rho * cpValue * 4.184), valueOf(run(), 18802, P::THERMAL_DIFFUSIVITY, 0, -1, 296), 5e-10);
}

// Viscosities in cP converted to Pa-s; MS-0002 and MS-2002 give parts A and
// B only; MS-4007's resistivity is tentative; the indices at the sodium line
// carry its wavelength.
TEST(ElastomersP04_DowsilSilasticOptical, ViscositiesNotesAndWavelengths) {
  const StoredValue converted[] = {
      {18797, P::VISCOSITY, 1, 1, 2300 * 0.001},
      {18795, P::VISCOSITY, 1, 2, 26250 * 0.001},
      {18802, P::VISCOSITY, 1, 0, 695000 * 0.001},
  };
  expectStoredValues(run(), converted);
  expectPartViscosities(run(), 18794, {"part A", "part B"}, {148, 145});
  expectPartViscosities(run(), 18802, {"part A", "part B"}, {695, 565});
  expectPartViscosities(run(), 18800, {"part A", "part B", "mixed"}, {45, 16, 19});
  EXPECT_EQ(0u, givenNote(run().at(18799, P::ELECTRICAL_RESISTIVITY, 0)).find("tentative value"));
  EXPECT_EQ(0u, givenNote(run().at(18799, P::ELECTRICAL_CONDUCTIVITY, 0)).find("tentative value"));
  for (long uid : {18795L, 18796L, 18798L, 18799L})
    EXPECT_EQ(
        589.26,
        run().at(uid, P::REFRACTIVE_INDEX_VS_T, 0, 0).getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz())
        << uid;
}

}  // namespace
