// The Isola IS410, IS415, IS420 and IS550H laminates of
// zDefineCircuitBoardsSubstratesP19: their records, the electrical values
// after moisture exposure and after elevated temperature, the strengths
// and moduli converted from ksi, the thermal conductivity, the expansion
// in X and Y below Tg and in Z split at the glass transition, and the
// dielectric curves against frequency at 23 C.
#include <gtest/gtest.h>

#include <string>

#include "data/CircuitBoardsSubstratesP19_Support.h"

namespace {

using namespace cb19;

constexpr long IS410 = 10448, IS415 = 10449, IS420 = 10450, IS550H = 10451;
const long ALL[] = {IS410, IS415, IS420, IS550H};

const Run& run() { return classRun(19, 4); }

// Each grade: 13, 15, 9 and 11 single values and 10 curves.
const Record RECORDS[] = {
    {IS410, "Isola IS410", 453.15, 0, 0, 10, 13},
    {IS415, "Isola IS415", 473.15, 0, 0, 10, 15},
    {IS420, "Isola IS420", 443.15, 0, 0, 10, 9},
    {IS550H, "Isola IS550H", 473.15, 0, 0, 10, 11},
};

TEST(CircuitBoardsSubstratesP19_IsolaIS410ToIS550H, AppendsFourLaminatesWithoutSeparator) {
  expectRecords(run(), RECORDS);
  // The IS415 and IS420 are filed under one list of designations; the
  // IS550H under its file number alone.
  EXPECT_EQ(str(run().byId(IS415).getOtherNames()), str(run().byId(IS420).getOtherNames()));
  EXPECT_EQ("E41625", str(run().byId(IS550H).getOtherNames()));
  for (long uid : ALL) EXPECT_EQ(0u, str(run().byId(uid).getMaterialNote()).find("breakdown strength = DS(")) << uid;
}

TEST(CircuitBoardsSubstratesP19_IsolaIS410ToIS550H, EverySetCitesTheIsolaSheet) {
  int sets = 0;
  for (long uid : ALL) sets += expectIsolaSources(run(), uid);
  EXPECT_EQ(23 + 25 + 19 + 21, sets);
}

// The IS550H is conditioned to C-96/35/90 where the others name the
// moisture exposure; each phase's resistivity is noted as its surface
// resistivity, the conductivity storing the resistivity's number.
TEST(CircuitBoardsSubstratesP19_IsolaIS410ToIS550H, ResistivitiesByTestCondition) {
  const char *moisture = "after moisture exposure", *heat = "after elevated temperature";
  expectConditions(run(), IS410, {{moisture, 8e12, 8e12}, {heat, 4.8e14, 3.6e12}});
  expectConditions(run(), IS415, {{moisture, 2.81e12, 3.81e12}, {heat, 2.64e14, 3.9e12}});
  expectConditions(run(), IS420, {{moisture, 3e12, 3e12}, {heat, 2e14, 7e12}});
  expectConditions(run(), IS550H, {{"C-96/35/90", 1e14, 5.2e11}, {heat, 3.9e14, 3.2e12}});
  EXPECT_EQ("C-96/35/90, IPC650(2.5.17.1)IPC650",
            str(run().at(IS550H, P::SURFACE_ELECTRICAL_RESISTIVITY, 0).note));
}

// The strengths and the modulus are the sheets' ksi times the factors;
// IS420 gives only its flexural strength, IS550H no Poisson's ratio.
TEST(CircuitBoardsSubstratesP19_IsolaIS410ToIS550H, ValuesByDirection) {
  const char *l = "length direction", *c = "cross direction";
  for (const DirectionValue& v : {flexural(0, 82.6), flexural(1, 66.4), tensile(0, 60.9), tensile(1, 45.8),
                                  poisson(0, l, 0.175), poisson(1, c, 0.143)})
    expectDirectionValue(run(), IS410, v);
  for (const DirectionValue& v : {flexural(0, 74.2), flexural(1, 51.6), tensile(0, 43.8), tensile(1, 31.5),
                                  modulus(0, l, 3530), modulus(1, c, 3200), poisson(0, l, 0.158), poisson(1, c, 0.138)})
    expectDirectionValue(run(), IS415, v);
  for (const DirectionValue& v : {flexural(0, 82.7), flexural(1, 60.9)}) expectDirectionValue(run(), IS420, v);
  for (const DirectionValue& v : {flexural(0, 60.9), flexural(1, 50.8), tensile(0, 31.0), tensile(1, 27.0)})
    expectDirectionValue(run(), IS550H, v);
  for (int p : {P::ELASTIC_MODULUS, P::ULTIMATE_TENSILE_STRENGTH, P::POISSONS_RATIO})
    EXPECT_EQ(nullptr, run().find(IS420, p, 0, 0)) << p;
  EXPECT_EQ(nullptr, run().find(IS410, P::ELASTIC_MODULUS, 0, 0));
  EXPECT_EQ(nullptr, run().find(IS550H, P::ELASTIC_MODULUS, 0, 0));
  EXPECT_EQ(nullptr, run().find(IS550H, P::POISSONS_RATIO, 0, 0));
  // Printed at the six decimals of a value by direction.
  EXPECT_EQ("5.695270E+02", str(run().at(IS410, P::FLEXURAL_STRENGTH, 0, 0).getEquation(0)));
  EXPECT_EQ("2.433935E+01", str(run().at(IS415, P::ELASTIC_MODULUS, 0, 0).getEquation(0)));
}

TEST(CircuitBoardsSubstratesP19_IsolaIS410ToIS550H, ThermalConductivityOfTheSolid) {
  const double k[] = {0.005, 0.004, 0.004, 0.007};
  for (int i = 0; i < 4; ++i) {
    const BlockOfData& d = run().at(ALL[i], P::THERMAL_CONDUCTIVITY, 0);
    EXPECT_TRUE(d.isSinglePointData());
    EXPECT_EQ(str(PhaseOrientationNames::SOLID_PHASE), run().phaseLabel(ALL[i], P::THERMAL_CONDUCTIVITY, 0));
    EXPECT_EQ("ASTM(E1952)ASTM", str(d.note));
    EXPECT_EQ(k[i], run().value(ALL[i], P::THERMAL_CONDUCTIVITY, 0, -1, 293.15));
    EXPECT_EQ(nullptr, run().find(ALL[i], P::THERMAL_CONDUCTIVITY, 0, 0));
  }
}

// X and Y end 10 C below the glass transition, Z 30 C above it, split at
// Tg + 273 K; only IS410 names its method, only IS550H the spread of X
// and Y; every Z note warns of the region of Tg.
TEST(CircuitBoardsSubstratesP19_IsolaIS410ToIS550H, ExpansionByDirection) {
  const std::string method = "IPC650(2.2.24C)IPC650, ", spread = ", +/- 10% spread in the data";
  const auto limited = [](int o) { return "limited data, " + boardDirection(o); };
  const struct {
    long uid;
    Direction d;
  } directions[] = {
      {IS410, {0, 273, 0, 443.16, 1.1e-5, method + limited(0), false}},
      {IS410, {1, 273, 0, 443.16, 1.1e-5, method + limited(1), false}},
      {IS410, {2, 273, 453, 483.16, 5.5e-5, method + limited(2), true}},
      {IS415, {0, 273, 0, 463.16, 1.3e-5, limited(0), false}},
      {IS415, {1, 273, 0, 463.16, 1.3e-5, limited(1), false}},
      {IS415, {2, 273, 473, 503.16, 4.5e-5, limited(2), true}},
      {IS420, {0, 273, 0, 433.16, 1.3e-5, limited(0), false}},
      {IS420, {1, 273, 0, 433.16, 1.4e-5, limited(1), false}},
      {IS420, {2, 273, 443, 473.16, 4.5e-5, limited(2), true}},
      {IS550H, {0, 273, 0, 463.16, 1.5e-5, limited(0) + spread, false}},
      {IS550H, {1, 273, 0, 463.16, 1.5e-5, limited(1) + spread, false}},
      {IS550H, {2, 273, 473, 503.16, 3.8e-5, limited(2), true}},
  };
  for (const auto& x : directions) expectDirection(run(), x.uid, x.d);
  for (long uid : ALL) {
    EXPECT_EQ(nullptr, run().find(uid, P::DL_L, 0, 3)) << uid;
    EXPECT_EQ(nullptr, run().find(uid, P::DL_L, 0)) << uid;
  }
  // The two Z segments of IS410 meet at 0.0088 at the split.
  EXPECT_NEAR(0.0088, run().value(IS410, P::DL_L, 0, 2, 453), 1e-12);
}

TEST(CircuitBoardsSubstratesP19_IsolaIS410ToIS550H, DielectricCurvesAgainstFrequency) {
  const char *phase = "IPC-650 2.5.5.x", *method = "IPC650(2.5.5.x)IPC650",
             *five = "100 MHz, 1 GHz, 2 GHz, 5 GHz, and 10 GHz", *three = "2 GHz, 5 GHz, and 10 GHz";
  const int DK = P::DIELECTRIC_CONSTANT_RELATIVE_PERMITTIVITY, DF = P::DISSIPATION_FACTOR;
  const struct {
    long uid;
    FrequencyCurve f;
  } curves[] = {
      {IS410, {DK, phase, {1e8, 5e9, 1e10}, five, method}},
      {IS410, {DF, phase, {1e8, 1e9, 5e9, 1e10}, five, method}},
      {IS415, {DK, phase, {1e8, 1e9, 1e10}, five, method}},
      {IS415, {DF, phase, {1e8, 2e9, 1e10}, five, method}},
      {IS420, {DK, phase, {1e8, 5e9, 1e10}, five, method}},
      {IS420, {DF, phase, {1e8, 5e9, 1e10}, five, method}},
      {IS550H, {DK, phase, {2e9, 5e9, 1e10}, three, method}},
      {IS550H, {DF, phase, {2e9, 5e9, 1e10}, three, method}},
  };
  for (const auto& c : curves) expectFrequencyCurve(run(), c.uid, c.f);
  EXPECT_NEAR(3.87, run().value(IS410, DK, 0, 0, 5e9), 1e-6);
  EXPECT_NEAR(0.0250801250, run().value(IS420, DF, 0, 0, 5e9 * (1 - 1e-12)), 1e-6);
}

}  // namespace
