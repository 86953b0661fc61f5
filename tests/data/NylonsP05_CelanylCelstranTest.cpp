// The Celanyl PA6 and semi-aromatic compounds, the Celstran CFR-TP tapes and
// the Celstran PA6 long-glass-fibre grades (zDefineNylonsPolyamidesP05): four
// groups between three separators, the sets each carries, the loop pairs and
// the tensile curves.
#include <string>

#include <gtest/gtest.h>

#include "catalog/DefinePropNames.h"
#include "data/NylonsTestSupport.h"
#include "notes/ConstantsForPlasticsData.h"
#include "notes/PhaseOrientationNames.h"

namespace {

using namespace NylonsTest;
using P = DefinePropNames;

const Nylons& run() {
  static const Nylons n(5, 5, 130, 13);
  return n;
}

double at(long uid, int property, int phase, int orientation, double x) {
  return valueAt(run().at(uid, property, phase, orientation), property, x);
}

TEST(NylonsP05_CelanylCelstran, AppendsFourGroupsBetweenThreeSeparators) {
  EXPECT_EQ(run().start() + 13, run().end());
  EXPECT_EQ(-1, run().materials()[(FXint)run().end()].getUniqueID());
  const long ids[] = {13217, 13218, 13219, -1, 13220, -1, 13439, 13440, -1, 13441, 13442, 13443, 13444};
  for (int i = 0; i < 13; ++i) {
    EXPECT_EQ(ids[i], run().record(i).getUniqueID()) << i;
    if (ids[i] < 0) expectSeparator(run().record(i));
  }
}

TEST(NylonsP05_CelanylCelstran, RecordsCarryTheirIdentity) {
  const Identity rows[] = {
      {13217, "Celanyl B3 HH GF40 BK 9005", "40% glass fiber reinforced heat stabilized nylon PA6 Nilamid",
       "40% glass fiber reinforced, black, heat stabilized, PA6", {}, 0, 498.15, 40, 30, "UL 94: HB (0.8-3.2)"},
      {13218, "Celanyl B3 HH J8 GF33 BK 9005/1",
       "33% glass fiber reinforced impact modified heat stabilized nylon PA6 Nilamid",
       "33% glass fiber reinforced, black, impact modified, heat stabilized, PA6", {}, 0, 0, 33, 30, ""},
      {13219, "Celanyl B3 HH MGF2515 BK 9005/1A", "black 40% glass/mineral reinforced heat stabilized nylon PA6 Omnilon",
       "40% glass/mineral reinforced, heat stabilized, PA6", {}, 0, 0, 40, 30, ""},
      {13220, "Celanyl XS3 GF50 BK 9005/V/FA",
       "50% glass fiber reinforced heat stabilized semi-aromatic polyamide compound Nilamid",
       "50% glass fiber reinforced, black, heat stabilized, semi-aromatic polyamide compound", {}, 0, 533.15, 50, 71,
       "UL 94: HB (0.4-3.2), breakdown strength (AC, dry) = DS(32 kV/mm)DS, at 1.9 GHz: Dk = 4.09, Df = 0.0118"},
      {13439, "Celstran CFR-TP PA6 CF60-03 tape", "60% carbon fiber polyamide 6 nylon 6 PA6",
       "60% carbon fiber PA6 tape", {}, 330.15, 493.15, 60, 30, ""},
      {13440, "Celstran CFR-TP PA6 GF60-03 tape", "60% E-glass fiber polyamide 6 nylon 6 PA6",
       "60% E-glass fiber PA6 tape", {}, 330.15, 493.15, 60, 30, ""},
      {13441, "Celstran PA6-GF40-01 AD3002 Black", "40% long glass fiber polyamide 6 nylon 6 PA6",
       "40% long glass fiber filled PA6", {}, 0, 0, 40, 30, ""},
      {13442, "Celstran PA6-GF50-03 AD3019 Black",
       "50% long glass fiber reinforced heat stabilized UV-stabilized polyamide 6 nylon 6 PA6",
       "50% long glass fiber reinforced, heat stabilized, UV-stabilized, PA6", {}, 0, 0, 50, 30, ""},
      {13443, "Celstran PA6-GF60-01 AF3001 Natural", "60% long glass fiber polyamide 6 nylon 6 PA6",
       "60% long glass fiber filled, natural, PA6", {}, 0, 0, 60, 30, ""},
      {13444, "Celstran PA6-GF60-01 P11/10", "60% long glass fiber polyamide 6 nylon 6 PA6",
       "60% long glass fiber filled PA6", {}, 0, 0, 60, 30, ""},
  };
  for (const Identity& id : rows) {
    SCOPED_TRACE(id.fullName);
    expectIdentity(run().byId(id.uid), id);
  }
}

// Curves and single values per grade; no phase holds both a phase-level set
// and orientations; only 13220's surface resistivity has its own version.
TEST(NylonsP05_CelanylCelstran, SetCounts) {
  const std::vector<SetCountRow> rows = {{13217, 1, 6, 1},  {13218, 7, 7, 5},  {13219, 5, 7, 3},  {13220, 1, 12, 1}, {13439, 1, 6, 1},
              {13440, 1, 6, 1},  {13441, 1, 6, 1},  {13442, 1, 6, 1},  {13443, 1, 6, 1},  {13444, 1, 6, 1}};
  EXPECT_EQ(88, expectSetCounts(run(), rows, [](long uid, int p, const BlockOfData& d) {
              const bool own = uid == 13220 && p == P::SURFACE_ELECTRICAL_RESISTIVITY;
              EXPECT_EQ(own ? "992" : "948", str(d.getAddEditHistoryVersionStr())) << p;
            }));
  EXPECT_EQ("", str(run().at(13218, P::POISSONS_RATIO, 0).note));
}

TEST(NylonsP05_CelanylCelstran, ResistivityAndConductivityPairs) {
  const struct {
    long uid;
    double rho;
    const char *phase, *orientation;
  } rows[] = {{13217, 1e13, "solid", "dry, IEC 62631-3-1"}, {13220, 1e12, "dry", "IEC 62631-3-1"}};
  for (const auto& r : rows) {
    SCOPED_TRACE(r.uid);
    const BlockOfData& rho = run().at(r.uid, P::ELECTRICAL_RESISTIVITY, 0, 0);
    const BlockOfData& sigma = run().at(r.uid, P::ELECTRICAL_CONDUCTIVITY, 0, 0);
    EXPECT_EQ(str(rho.getEquation(0)), str(sigma.getEquation(0)));
    EXPECT_DOUBLE_EQ(r.rho, valueAt(rho, P::ELECTRICAL_RESISTIVITY, 293.15));
    EXPECT_DOUBLE_EQ(1 / r.rho, valueAt(sigma, P::ELECTRICAL_CONDUCTIVITY, 293.15));
    EXPECT_EQ("IEC(62631-3-1)IEC", str(rho.note));
    EXPECT_EQ("IEC(62631-3-1)IEC, calculated as the reciprocal of the resistivity", str(sigma.note));
    EXPECT_EQ(r.phase, run().phaseLabel(r.uid, P::ELECTRICAL_CONDUCTIVITY, 0));
    EXPECT_EQ(r.orientation, run().orientationLabel(r.uid, P::ELECTRICAL_CONDUCTIVITY, 0, 0));
  }
}

TEST(NylonsP05_CelanylCelstran, ElasticConstantsFollowEAndV) {
  const struct {
    long uid;
    int orientation;
  } rows[] = {{13218, -1}, {13219, 0}};
  for (const auto& r : rows) {
    expectModuliFollowEAndV(run(), r.uid, r.orientation, r.orientation);
  }
}

// The tapes are tested along the fibres; carbon is stiffer and lighter than
// E-glass at the same fibre content.
TEST(NylonsP05_CelanylCelstran, TapesAlongTheFibreAxis) {
  for (long uid : {13439L, 13440L}) {
    EXPECT_EQ("ASTM D3039M", run().phaseLabel(uid, P::ULTIMATE_TENSILE_STRENGTH, 0));
    EXPECT_EQ("0 degrees from fiber axis", run().orientationLabel(uid, P::ELASTIC_MODULUS, 0, 0));
    EXPECT_EQ("0 degrees from fiber axis, at break", run().orientationLabel(uid, P::PERCENT_ELONGATION, 0, 0));
    EXPECT_EQ("ASTM D790", run().phaseLabel(uid, P::FLEXURAL_MODULUS, 0));
  }
  EXPECT_GT(at(13439, P::ELASTIC_MODULUS, 0, 0, 293.15), 3 * at(13440, P::ELASTIC_MODULUS, 0, 0, 293.15));
  EXPECT_LT(at(13439, P::DENSITY, 0, -1, 293.15), at(13440, P::DENSITY, 0, -1, 293.15));
}

// Stress-strain curves in rising test temperature, the test temperature
// converted at load; 13443 and 13444 were stopped before fracture.
TEST(NylonsP05_CelanylCelstran, StressStrainCurves) {
  const struct {
    long uid;
    std::vector<int> celsius;
  } rows[] = {{13217, {23}}, {13218, {-30, 0, 23, 85, 120}}, {13219, {-30, 23, 80}}, {13220, {23}},
              {13439, {23}}, {13440, {23}},                 {13441, {23}},         {13442, {23}},
              {13443, {23}}, {13444, {23}}};
  for (const auto& r : rows) {
    const std::string end = r.uid >= 13443 ? "test stopped before fracture" : "tested to fracture";
    for (size_t o = 0; o < r.celsius.size(); ++o) {
      SCOPED_TRACE(testing::Message() << r.uid << " " << o);
      const BlockOfData& d = run().at(r.uid, P::ENG_STRESS_ENG_STRAIN, 0, (int)o);
      EXPECT_DOUBLE_EQ(r.celsius[o] + 273.15, d.getRefTemperatureK());
      EXPECT_EQ(0.001, d.getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz());
      EXPECT_EQ(0.0, valueAt(d, P::ENG_STRESS_ENG_STRAIN, 0));
      EXPECT_EQ("tested at $$" + std::to_string(r.celsius[o]) + "C$$, " + end,
                run().orientationLabel(r.uid, P::ENG_STRESS_ENG_STRAIN, 0, (int)o));
      EXPECT_NE(std::string::npos, str(d.note).find(end));
    }
    EXPECT_EQ(nullptr, run().find(r.uid, P::ENG_STRESS_ENG_STRAIN, 0, (int)r.celsius.size()));
    EXPECT_EQ(r.uid == 13217 ? "dry, 5 mm/min" : "5 mm/min", run().phaseLabel(r.uid, P::ENG_STRESS_ENG_STRAIN, 0));
  }
}

// The curves over temperature: kelvin literals, no reference temperature,
// joined at 296 K; strength falls with temperature.
TEST(NylonsP05_CelanylCelstran, TensileCurvesOverTemperature) {
  const struct {
    long uid;
    double top;
  } rows[] = {{13218, 393.16}, {13219, 353.16}};
  for (const auto& r : rows) {
    for (int p : {P::ULTIMATE_TENSILE_STRENGTH, P::PERCENT_ELONGATION}) {
      SCOPED_TRACE(testing::Message() << r.uid << " " << p);
      const BlockOfData& d = run().at(r.uid, p, 0, 0);
      EXPECT_EQ(243, d.getTemperature(0));
      EXPECT_EQ(r.top, d.getTemperature(d.getNumOfEqu()));
      EXPECT_EQ(0, d.getRefTemperatureK());
      for (int k = 1; k < d.getNumOfEqu(); ++k) {
        const double x = d.getTemperature(k), left = DataTest::polynomialValue(d.getEquation(k - 1), x);
        EXPECT_NEAR(left, DataTest::polynomialValue(d.getEquation(k), x), 0.01 * std::fabs(left)) << k;
      }
    }
    EXPECT_GT(at(r.uid, P::ULTIMATE_TENSILE_STRENGTH, 0, 0, 296),
              at(r.uid, P::ULTIMATE_TENSILE_STRENGTH, 0, 0, r.top));
  }
  EXPECT_EQ("ISO 527", run().phaseLabel(13441, P::ULTIMATE_TENSILE_STRENGTH, 0));
  EXPECT_EQ("5 mm/min", run().orientationLabel(13441, P::ULTIMATE_TENSILE_STRENGTH, 0, 0));
}

}  // namespace
