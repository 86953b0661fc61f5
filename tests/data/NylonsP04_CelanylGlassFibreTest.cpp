// The Celanyl A3 (PA66) and B2/B3 (PA6) glass-fibre grades
// (zDefineNylonsPolyamidesP04): four PA66 grades, a separator and five PA6
// grades, the sets each carries, the version codes, GF35's curves over
// temperature and its tensile curves dry and conditioned.
#include <cmath>
#include <string>

#include <gtest/gtest.h>

#include "catalog/DefinePropNames.h"
#include "data/NylonsTestSupport.h"
#include "notes/ConstantsForPlasticsData.h"
#include "notes/PhaseOrientationNames.h"

namespace {

using namespace NylonsTest;
using P = DefinePropNames;

constexpr long GF35 = 13209;

const Nylons& run() {
  static const Nylons n(4, 4, 110, 10);
  return n;
}

double at(long uid, int property, int phase, int orientation, double x) {
  return valueAt(run().at(uid, property, phase, orientation), property, x);
}

TEST(NylonsP04_CelanylGlassFibre, AppendsTenRecordsTheSeparatorFifth) {
  EXPECT_EQ(run().start() + 10, run().end());
  EXPECT_EQ(-1, run().materials()[(FXint)run().end()].getUniqueID());
  expectSeparator(run().record(4));
  EXPECT_EQ(0, (int)run().record(4).getGenericPolymerType());
  for (int i = 0; i < 4; ++i) EXPECT_EQ(13208 + i, run().record(i).getUniqueID()) << i;
  for (int i = 5; i < 10; ++i) EXPECT_EQ(13207 + i, run().record(i).getUniqueID()) << i;
}

TEST(NylonsP04_CelanylGlassFibre, RecordsCarryTheirIdentity) {
  const char* ul = "UL 94: HB (0.8-3.2)";
  const Identity rows[] = {
      {13208, "Celanyl A3 HH GF33 BK 9005/HW", "33% glass fiber reinforced, nylon PA66 Nilamid",
       "33% glass fiber reinforced, black, PA66", {}, 0, 0, 33, 36, ""},
      {13209, "Celanyl A3 HH GF35 BK 9005/M", "35% glass fiber reinforced, heat stabilized, nylon PA66 Nilamid",
       "35% glass fiber reinforced, black, heat stabilized, PA66", {}, 0, 536.15, 35, 36, ul},
      {13210, "Celanyl A3 HH J10 GF13 NC 1102/E", "13% glass fiber reinforced, heat stabilized, nylon PA66 Nilamid",
       "13% glass fiber reinforced, elastomer modified, PA66", {}, 0, 535.15, 13, 36, ul},
      {13211, "Celanyl A3 WR GF30 BK 9005/Z/FA", "30% glass fiber reinforced, peroxide stabilized, nylon PA66 Nilamid",
       "30% glass fiber reinforced, peroxide stabilized, PA66", {}, 0, 0, 30, 36, ""},
      {13212, "Celanyl B2 HH GF60 NC 1102", "60% glass fiber reinforced, nylon PA6", "60% glass fiber reinforced, PA6",
       {}, 0, 0, 60, 30, ""},
      {13213, "Celanyl B3 GF15 BK 9005/U", "15% glass fiber reinforced, nylon PA6",
       "15% glass fiber reinforced, black, PA6", {}, 0, 498.15, 15, 30, ul},
      {13214, "Celanyl B3 GF15 NC 1102", "15% glass fiber reinforced, nylon PA6 Nilamid",
       "15% glass fiber reinforced, PA6", {}, 0, 498.15, 15, 30, ul},
      {13215, "Celanyl B3 GF50 NC 1102", "50% glass fiber reinforced, nylon PA6 Nilamid",
       "50% glass fiber reinforced, PA6", {}, 0, 498.15, 50, 30,
       "UL 94: HB (0.8-3.2), breakdown strength (AC) = DS(23 kV/mm)DS"},
      {13216, "Celanyl B3 H GF15 BK 9005/H", "15% glass fiber reinforced, nylon PA6 Nilamid",
       "15% glass fiber reinforced, heat stabilized, PA6", {}, 0, 498.15, 15, 30, ul},
  };
  for (const Identity& id : rows) {
    SCOPED_TRACE(id.fullName);
    expectIdentity(run().byId(id.uid), id);
  }
}

// Curves and single values per grade; only the two surface resistivities
// carry a version other than the default.
TEST(NylonsP04_CelanylGlassFibre, SetCountsAndVersions) {
  const std::vector<SetCountRow> rows = {{13208, 1, 4, -1}, {13209, 24, 9, -1}, {13210, 2, 11, -1},
                                         {13211, 1, 4, -1}, {13212, 1, 4, -1},  {13213, 1, 4, -1},
                                         {13214, 1, 7, -1}, {13215, 1, 7, -1},  {13216, 1, 7, -1}};
  int other = 0;
  EXPECT_EQ(90, expectSetCounts(run(), rows, [&](long, int p, const BlockOfData& d) {
              const std::string v = str(d.getAddEditHistoryVersionStr());
              if (v != str(PhaseOrientationNames::DEFAULT_VERSION_HISTORY)) {
                ++other;
                EXPECT_EQ(P::SURFACE_ELECTRICAL_RESISTIVITY, p);
                EXPECT_EQ("992", v);
              }
            }));
  EXPECT_EQ(2, other);
}

// One call in a loop per grade: the same number under resistivity and
// conductivity, the conductivity read back as its reciprocal.
TEST(NylonsP04_CelanylGlassFibre, ResistivityAndConductivityPairs) {
  const struct {
    long uid;
    double rho;
  } rows[] = {{13214, 1e16}, {13215, 1e13}, {13216, 1e13}};
  for (const auto& r : rows) {
    SCOPED_TRACE(r.uid);
    const BlockOfData& rho = run().at(r.uid, P::ELECTRICAL_RESISTIVITY, 0, 0);
    const BlockOfData& sigma = run().at(r.uid, P::ELECTRICAL_CONDUCTIVITY, 0, 0);
    EXPECT_EQ(str(rho.getEquation(0)), str(sigma.getEquation(0)));
    EXPECT_DOUBLE_EQ(r.rho, valueAt(rho, P::ELECTRICAL_RESISTIVITY, 293.15));
    EXPECT_DOUBLE_EQ(1 / r.rho, valueAt(sigma, P::ELECTRICAL_CONDUCTIVITY, 293.15));
    EXPECT_EQ(str(rho.note) + ", calculated as the reciprocal of the resistivity", str(sigma.note));
    EXPECT_EQ("dry, IEC 62631-3-1", run().orientationLabel(r.uid, P::ELECTRICAL_CONDUCTIVITY, 0, 0));
  }
}

// GF35: E and v give G and K; dL/L is MTE (T - 293) on the first segment,
// where the MTE is a constant; the weighted average is (parallel + 2
// transverse) / 3; the density follows the weighted dL/L.
TEST(NylonsP04_CelanylGlassFibre, Gf35ElasticConstantsExpansionAndDensity) {
  for (int o : {0, 1}) {
    EXPECT_EQ(0.38, at(GF35, P::POISSONS_RATIO, 0, o, 293.15)) << o;
    expectModuliFollowEAndV(run(), GF35, o, o);
  }
  const double first[] = {2.11e-5, 7.87e-5, 5.95e-5};
  for (int o = 0; o < 3; ++o) {
    SCOPED_TRACE(o);
    const BlockOfData& mte = run().at(GF35, P::MTE, 0, o);
    EXPECT_EQ(std::string::npos, str(mte.getEquation(0)).find('x'));
    EXPECT_DOUBLE_EQ(first[o], valueAt(mte, P::MTE, 260));
    for (double x : {243.0, 270.0, 320.0, 343.0})
      EXPECT_NEAR(first[o] * (x - 293), at(GF35, P::DL_L, 0, o, x), 1e-7) << x;
    EXPECT_EQ(293, run().at(GF35, P::DL_L, 0, o).getRefTemperatureK());
    EXPECT_EQ(423.16, run().at(GF35, P::DL_L, 0, o).getTemperature(2));
  }
  for (int p : {P::DL_L, P::MTE})
    for (double x = 243; x <= 423; x += 10)
      EXPECT_NEAR((at(GF35, p, 0, 0, x) + 2 * at(GF35, p, 0, 1, x)) / 3, at(GF35, p, 0, 2, x),
                  1e-4 * std::fabs(at(GF35, p, 0, 2, x)) + 1e-9)
          << p << " " << x;
  const double rho0 = at(GF35, P::DENSITY, 0, -1, 293);
  for (double x = 243; x <= 423; x += 10)
    EXPECT_NEAR(rho0 / std::pow(1 + at(GF35, P::DL_L, 0, 2, x), 3), at(GF35, P::DENSITY, 0, -1, x), 2e-4) << x;
  // One phase index, a label per property.
  EXPECT_EQ("ISO 527", run().phaseLabel(GF35, P::ELASTIC_MODULUS, 0));
  EXPECT_EQ("ISO 527, 5 mm/min", run().phaseLabel(GF35, P::ULTIMATE_TENSILE_STRENGTH, 0));
  EXPECT_EQ(str(PhaseOrientationNames::SOLID_PHASE), run().phaseLabel(GF35, P::BULK_MODULUS, 0));
  EXPECT_EQ("ISO 178", run().phaseLabel(GF35, P::FLEXURAL_MODULUS, 0));
  EXPECT_EQ("dry, 5 mm/min", run().phaseLabel(GF35, P::ENG_STRESS_ENG_STRAIN, 0));
}

// GF35's curves over temperature join at their inner breakpoints, and
// moisture lowers the tensile strength at room temperature.
TEST(NylonsP04_CelanylGlassFibre, Gf35TensileCurvesOverTemperature) {
  for (int p : {P::ULTIMATE_TENSILE_STRENGTH, P::PERCENT_ELONGATION}) {
    for (int o : {0, 1}) {
      const BlockOfData& d = run().at(GF35, p, 0, o);
      EXPECT_EQ(243, d.getTemperature(0));
      EXPECT_EQ(453.16, d.getTemperature(d.getNumOfEqu()));
      EXPECT_EQ(0, d.getRefTemperatureK());
      for (int k = 1; k < d.getNumOfEqu(); ++k) {
        const double x = d.getTemperature(k), left = DataTest::polynomialValue(d.getEquation(k - 1), x);
        EXPECT_NEAR(left, DataTest::polynomialValue(d.getEquation(k), x), 0.01 * std::fabs(left)) << p << " " << k;
      }
    }
  }
  EXPECT_GT(at(GF35, P::ULTIMATE_TENSILE_STRENGTH, 0, 0, 296), at(GF35, P::ULTIMATE_TENSILE_STRENGTH, 0, 1, 296));
}

// Seven dry test temperatures but six conditioned ones: orientation 3 is
// 85 C dry and 120 C conditioned.  Every curve starts at zero stress.
TEST(NylonsP04_CelanylGlassFibre, StressStrainCurves) {
  const int dry[] = {-30, 0, 23, 85, 120, 150, 180}, conditioned[] = {-30, 0, 23, 120, 150, 180};
  for (int phase : {0, 1}) {
    const int n = phase ? 6 : 7;
    for (int o = 0; o < n; ++o) {
      SCOPED_TRACE(testing::Message() << phase << " " << o);
      const int c = phase ? conditioned[o] : dry[o];
      const BlockOfData& d = run().at(GF35, P::ENG_STRESS_ENG_STRAIN, phase, o);
      EXPECT_DOUBLE_EQ(c + 273.15, d.getRefTemperatureK());
      EXPECT_EQ(0.001, d.getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz());
      EXPECT_EQ(0.0, valueAt(d, P::ENG_STRESS_ENG_STRAIN, 0));
      EXPECT_EQ("tested at $$" + std::to_string(c) + "C$$, tested to fracture",
                run().orientationLabel(GF35, P::ENG_STRESS_ENG_STRAIN, phase, o));
    }
    EXPECT_EQ(nullptr, run().find(GF35, P::ENG_STRESS_ENG_STRAIN, phase, n));
  }
  for (long uid : {13208L, 13210L, 13211L, 13212L, 13213L, 13214L, 13215L, 13216L}) {
    const BlockOfData& d = run().at(uid, P::ENG_STRESS_ENG_STRAIN, 0, 0);
    EXPECT_DOUBLE_EQ(296.15, d.getRefTemperatureK()) << uid;
    EXPECT_EQ(0.0, valueAt(d, P::ENG_STRESS_ENG_STRAIN, 0)) << uid;
  }
}

}  // namespace
