// The Isola IS680 laminates of zDefineCircuitBoardsSubstratesP20: the
// IS680, IS680-300, IS680 AG and IS680 AG338, their records, the
// electrical values to C-96/35/90, the values by direction, the thermal
// conductivity (the IS680 AG's as a range), the expansion in X, Y and Z
// and the dielectric curves of the IS680-300 and AG338.
#include <gtest/gtest.h>

#include <string>

#include "data/CircuitBoardsSubstratesP19_Support.h"

namespace {

using namespace cb19;

constexpr long IS680 = 10452, IS680_300 = 11902, AG = 10453, AG338 = 11903;
const long ALL[] = {IS680, IS680_300, AG, AG338};

const Run& run() { return classRun(20, 4); }

const Record RECORDS[] = {
    {IS680, "Isola IS680", 473.15, 0, 0, 8, 12},
    {IS680_300, "Isola IS680-300", 473.15, 0, 0, 8, 12},
    {AG, "Isola IS680 AG", 473.15, 0, 0, 8, 12},
    {AG338, "Isola IS680 AG338", 473.15, 0, 0, 10, 10},
};

// The IS680 and IS680 AG give their dielectric values at 10 GHz in the
// note, after the breakdown strength.
TEST(CircuitBoardsSubstratesP19_IsolaIS680, AppendsFourLaminatesWithoutSeparator) {
  expectRecords(run(), RECORDS);
  const std::string strength = "breakdown strength = DS(45 kV/mm)DS";
  EXPECT_EQ(strength + ", " + str(UserLabels::DC_DF_single_value("10 GHz", "2.80 to 3.45", "0.0025 to 0.0035")),
            str(run().byId(IS680).getMaterialNote()));
  EXPECT_EQ(strength + ", " + str(UserLabels::DC_DF_single_value("10 GHz", "3.00 to 3.48", "0.0020 to 0.0029")),
            str(run().byId(AG).getMaterialNote()));
  EXPECT_EQ(strength, str(run().byId(IS680_300).getMaterialNote()));
  EXPECT_EQ(strength, str(run().byId(AG338).getMaterialNote()));
  for (long uid : ALL) EXPECT_EQ("epoxy laminate and prepreg", str(run().byId(uid).getComposition())) << uid;
}

TEST(CircuitBoardsSubstratesP19_IsolaIS680, EverySetCitesTheIsolaSheet) {
  int sets = 0;
  for (long uid : ALL) sets += expectIsolaSources(run(), uid);
  EXPECT_EQ(80, sets);
}

// One test condition; the AG338's surface resistivity is noted by the
// condition alone, its resistivity as the others'.
TEST(CircuitBoardsSubstratesP19_IsolaIS680, ResistivitiesToC963590) {
  for (long uid : {IS680, IS680_300, AG}) expectConditions(run(), uid, {{"C-96/35/90", 1.33e11, 1.33e11}});
  expectConditions(run(), AG338, {{"C-96/35/90", 1.33e11, 1.33e11}}, {"C-96/35/90, IPC650(2.5.17.1)IPC650"});
  EXPECT_EQ("C-96/35/90", str(run().at(AG338, P::SURFACE_ELECTRICAL_RESISTIVITY, 0).note));
}

// The moduli and Poisson's ratios by grain and fill, but the IS680 AG's
// ratios along and across; the AG has no modulus, the AG338 no tensile
// strength.
TEST(CircuitBoardsSubstratesP19_IsolaIS680, ValuesByDirection) {
  const char *g = "grain direction", *f = "fill direction";
  for (long uid : {IS680, IS680_300})
    for (const DirectionValue& v : {flexural(0, 37.5), flexural(1, 28.5), tensile(0, 28.0), tensile(1, 26.0),
                                    modulus(0, g, 2559), modulus(1, f, 2366), poisson(0, g, 0.122), poisson(1, f, 0.12)})
      expectDirectionValue(run(), uid, v);
  for (const DirectionValue& v : {flexural(0, 37.5), flexural(1, 28.5), tensile(0, 28.0), tensile(1, 26.0),
                                  poisson(0, "length direction", 0.122), poisson(1, "cross direction", 0.12)})
    expectDirectionValue(run(), AG, v);
  for (const DirectionValue& v : {flexural(0, 43.633), flexural(1, 35.567), modulus(0, g, 2559), modulus(1, f, 2366),
                                  poisson(0, g, 0.122), poisson(1, f, 0.12)})
    expectDirectionValue(run(), AG338, v);
  EXPECT_EQ(nullptr, run().find(AG, P::ELASTIC_MODULUS, 0, 0));
  EXPECT_EQ(nullptr, run().find(AG338, P::ULTIMATE_TENSILE_STRENGTH, 0, 0));
  // 37.5 x 6.895 = 258.5625 MPa and 2559 x 0.006895 = 17.644305 GPa, printed
  // at the six decimals of a value by direction.
  EXPECT_EQ("2.585625E+02", str(run().at(IS680, P::FLEXURAL_STRENGTH, 0, 0).getEquation(0)));
  EXPECT_EQ("1.764430E+01", str(run().at(IS680, P::ELASTIC_MODULUS, 0, 0).getEquation(0)));
}

// The IS680 AG gives a range to ASTM E1952 and its average by
// orientation, the others one value to ASTM F433.
TEST(CircuitBoardsSubstratesP19_IsolaIS680, ThermalConductivity) {
  const int K = P::THERMAL_CONDUCTIVITY;
  for (long uid : {IS680, IS680_300, AG338}) {
    EXPECT_EQ("ASTM(F433)ASTM", str(run().at(uid, K, 0).note)) << uid;
    EXPECT_EQ(0.0032, run().value(uid, K, 0, -1, 293.15)) << uid;
    EXPECT_EQ(nullptr, run().find(uid, K, 0, 0)) << uid;
  }
  EXPECT_EQ(nullptr, run().find(AG, K, 0));
  const char* labels[] = {"lower limit", "upper limit", "average"};
  const double k[] = {0.0038, 0.0053, 0.00455};
  for (int o = 0; o < 3; ++o) {
    const BlockOfData& d = run().at(AG, K, 0, o);
    EXPECT_TRUE(d.isSinglePointData());
    EXPECT_EQ(str(PhaseOrientationNames::SOLID_PHASE), run().phaseLabel(AG, K, 0));
    EXPECT_EQ(labels[o], run().orientationLabel(AG, K, 0, o));
    EXPECT_EQ(std::string(labels[o]) + ", ASTM(E1952)ASTM", str(d.note));
    EXPECT_EQ(k[o], run().value(AG, K, 0, o, 293.15));
  }
  EXPECT_NEAR((k[0] + k[1]) / 2, k[2], 1e-15);
  EXPECT_EQ(nullptr, run().find(AG, K, 0, 3));
}

// X and Y to Tg - 10 C (the IS680-300's split at Tg up to Tg + 30 C
// without the warning), Z split at Tg in every grade; the IS680-300 and
// AG338 name the method.
TEST(CircuitBoardsSubstratesP19_IsolaIS680, ExpansionByDirection) {
  const std::string method = "IPC650(2.4.41)IPC650, ";
  const auto limited = [](int o) { return "limited data, " + boardDirection(o); };
  const struct {
    long uid;
    Direction d;
  } directions[] = {
      {IS680, {0, 273, 0, 463.16, 1.2e-5, limited(0), false}},
      {IS680, {1, 273, 0, 463.16, 1.2e-5, limited(1), false}},
      {IS680, {2, 273, 473, 503.16, 4.47e-5, limited(2), true}},
      {IS680_300, {0, 273, 473, 503.16, 1.2e-5, method + limited(0), false}},
      {IS680_300, {1, 273, 473, 503.16, 1.2e-5, method + limited(1), false}},
      {IS680_300, {2, 273, 473, 503.16, 4.47e-5, method + limited(2), true}},
      {AG, {0, 273, 0, 463.16, 1.2e-5, limited(0), false}},
      {AG, {1, 273, 0, 463.16, 1.2e-5, limited(1), false}},
      {AG, {2, 273, 473, 503.16, 4.47e-5, limited(2), true}},
      {AG338, {0, 273, 0, 463.16, 1.9e-5, method + limited(0), false}},
      {AG338, {1, 273, 0, 463.16, 2.0e-5, method + limited(1), false}},
      {AG338, {2, 273, 473, 503.16, 4.47e-5, method + limited(2), true}},
  };
  for (const auto& x : directions) expectDirection(run(), x.uid, x.d);
  EXPECT_NEAR(0.00216, run().value(IS680_300, P::DL_L, 0, 0, 473), 1e-12);
  // Every grade's Z data are one set of texts.
  for (long uid : {IS680_300, AG, AG338})
    for (int p : {P::DL_L, P::MTE})
      for (int k = 0; k < 2; ++k)
        EXPECT_EQ(str(run().at(IS680, p, 0, 2).getEquation(k)), str(run().at(uid, p, 0, 2).getEquation(k))) << uid;
}

// Only the IS680-300 and AG338 give curves, one constant each between 2
// and 10 GHz.
TEST(CircuitBoardsSubstratesP19_IsolaIS680, DielectricCurvesOfTheIS680_300AndAG338) {
  const int DK = P::DIELECTRIC_CONSTANT_RELATIVE_PERMITTIVITY, DF = P::DISSIPATION_FACTOR;
  const char *phase = "IPC-650 2.5.5.5", *points = "2 GHz, 5 GHz, and 10 GHz", *method = "IPC650(2.5.5.5)IPC650";
  for (long uid : {IS680_300, AG338})
    for (int p : {DK, DF}) expectFrequencyCurve(run(), uid, {p, phase, {2e9, 1e10}, points, method});
  for (long uid : {IS680, AG})
    for (int p : {DK, DF}) EXPECT_EQ(nullptr, run().find(uid, p, 0, 0)) << uid;
  for (double x : {2e9, 5e9, 1e10}) {
    EXPECT_NEAR(3.38, run().value(AG338, DK, 0, 0, x), 1e-12);
    EXPECT_NEAR(0.003, run().value(IS680_300, DF, 0, 0, x), 1e-15);
  }
}

}  // namespace
