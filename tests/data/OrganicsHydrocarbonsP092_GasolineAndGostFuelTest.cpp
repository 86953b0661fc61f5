// Gasoline G-70 and the GOST 9445-59 aircraft fuel of
// zDefineOrganicsHydrocarbonsP092, the fourth and fifth records: eleven
// phase-level sets each from the 1996 handbook on their pages, the liquid
// and the vapour (conductivity, viscosity and specific heat in both), the
// GOST fuel's liquid viscosity in two segments continuous at 333 K, the
// expansion that of the density and the diffusivity k / (rho cp) of the
// liquid.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "data/OrganicsHydrocarbonsP091_Support.h"

namespace {

using namespace OrganicsHydrocarbonsTest;
namespace p091 = OrganicsHydrocarbonsTest::p091;

constexpr long G70 = 2132, GOST = 2133;
constexpr int LIQ = 1, VAP = p091::VAPOR_PHASE;

const Fluids& run() { return p091::p092Run(); }

std::string page(const char* p) { return str(References::HANDBOOK_LIQUIDS_GASES_1996_BASE) + p; }

const BlockOfData& set(long uid, int property, int phase = LIQ) { return run().at(uid, property, phase); }

struct Row {
  int property, phase;
  double lo, hi;
  const char* page;
  int degree;
};

// Every set of a record, in file order, with the version and the note
// the set's place gives.
void expectSets(long uid, int position, const char* name, const Row* rows, int count) {
  SCOPED_TRACE(name);
  const Material& m = run().record(position);
  EXPECT_EQ(uid, m.getUniqueID());
  EXPECT_EQ(name, str(m.getFullName()));
  EXPECT_EQ("", str(m.getOtherNames()));
  EXPECT_EQ("C H", str(m.getElementFamily()));
  EXPECT_EQ("", str(m.getComposition()));
  EXPECT_EQ("", str(m.getMaterialNote()));
  EXPECT_EQ(count, countSets(m).curves);
  EXPECT_EQ(0, countSets(m).singles);
  for (int i = 0; i < count; ++i) {
    const Row& r = rows[i];
    SCOPED_TRACE(testing::Message() << r.property << "|" << r.phase);
    const BlockOfData& d = set(uid, r.property, r.phase);
    if (r.property == P::VISCOSITY && r.phase == LIQ) {
      EXPECT_EQ("908 952", str(d.getAddEditHistoryVersionStr()));
      EXPECT_EQ(EquationTypeEnums::POLYNOMINAL_FIT_OF_ARRHENIUS, d.getEquationType());
    } else {
      EXPECT_EQ("908", str(d.getAddEditHistoryVersionStr()));
      EXPECT_EQ(EquationTypeEnums::POLYNOMINAL, d.getEquationType());
      expectBreakpoints(d, {r.lo, r.hi});
    }
    for (int k = 0; k < d.getNumOfEqu(); ++k) EXPECT_EQ(r.degree, p091::degreeOf(str(d.getEquation(k)))) << k;
    EXPECT_EQ(page(r.page), str(d.getReference()));
    EXPECT_DOUBLE_EQ(r.property == P::DL_L || r.property == P::MTE ? 293 : 0, d.getRefTemperatureK());
    EXPECT_EQ(str(r.phase == LIQ ? PhaseOrientationNames::LIQUID_PHASE : PhaseOrientationNames::VAPOR_PHASE),
              run().phaseLabel(uid, r.property, r.phase));
  }
  EXPECT_EQ(nullptr, run().find(uid, P::DENSITY, VAP));
  EXPECT_EQ(nullptr, run().find(uid, P::DENSITY, 0));
}

TEST(OrganicsHydrocarbonsP092_GasolineAndGostFuel, TheRecordsAndTheirSets) {
  const Row G70_ROWS[] = {
      {P::DL_L, LIQ, 293, 473.16, " p1262 (1996)", 3},
      {P::CTE, LIQ, 293, 473.16, " p1262 (1996)", 2},
      {P::MTE, LIQ, 293, 473.16, " p1262 (1996)", 2},
      {P::THERMAL_CONDUCTIVITY, LIQ, 223, 473.16, " p1263 (1996)", 1},
      {P::THERMAL_CONDUCTIVITY, VAP, 423, 523.16, " p1263 (1996)", 2},
      {P::VISCOSITY, LIQ, 223, 573.16, " p1262 (1996)", 3},
      {P::VISCOSITY, VAP, 373, 553.16, " p1262 (1996)", 2},
      {P::SPECIFIC_HEAT, LIQ, 293, 483.16, " p1262 (1996)", 2},
      {P::SPECIFIC_HEAT, VAP, 403, 523.16, " p1262 (1996)", 1},
      {P::THERMAL_DIFFUSIVITY, LIQ, 293, 473.16, " p1262 (1996)", 3},
      {P::DENSITY, LIQ, 293, 473.16, " p1262 (1996)", 2},
  };
  const Row GOST_ROWS[] = {
      {P::DL_L, LIQ, 293, 553.16, " p1264 (1996)", 3},
      {P::DENSITY, LIQ, 293, 553.16, " p1264 (1996)", 2},
      {P::MTE, LIQ, 293, 553.16, " p1264 (1996)", 2},
      {P::CTE, LIQ, 293, 553.16, " p1264 (1996)", 2},
      {P::THERMAL_CONDUCTIVITY, LIQ, 223, 473.16, " p1265 (1996)", 2},
      {P::THERMAL_CONDUCTIVITY, VAP, 523, 598.16, " p1265 (1996)", 1},
      {P::VISCOSITY, LIQ, 223, 573.16, " p1264 (1996)", 4},
      {P::VISCOSITY, VAP, 433, 533.16, " p1264 (1996)", 1},
      {P::SPECIFIC_HEAT, LIQ, 293, 553.16, " p318 (1996)", 2},
      {P::SPECIFIC_HEAT, VAP, 423, 553.16, " p318 (1996)", 1},
      {P::THERMAL_DIFFUSIVITY, LIQ, 293, 473.16, " p318 (1996)", 3},
  };
  expectSets(G70, 3, "Gasoline (G-70)", G70_ROWS, 11);
  expectSets(GOST, 4, "Aircraft fuel (GOST 9445-59)", GOST_ROWS, 11);
  expectBreakpoints(set(G70, P::VISCOSITY), {223, 573.16});
  expectBreakpoints(set(GOST, P::VISCOSITY), {223, 333, 573.16});
}

// One designation note per record, the derivation after it on the expansion
// sets; the vapour viscosity at 1 bar.
TEST(OrganicsHydrocarbonsP092_GasolineAndGostFuel, TheNotes) {
  const std::string derived = ", " + str(ConstantsForEstimatedFrom::CALCULATED_FROM_DENSITY);
  const std::string diffusivity = str(ConstantsForEstimatedFrom::CALCULATED_FROM_TC_SH_DENSITY);
  const std::string g70 = "fuel designation G-70 in Russia, boiling point at 1 atm = $$60C$$ to $$472K$$";
  for (long uid : {G70, GOST}) {
    SCOPED_TRACE(uid);
    const std::string designation = str(set(uid, P::DENSITY).getNote());
    for (int p : {P::THERMAL_CONDUCTIVITY, P::VISCOSITY, P::SPECIFIC_HEAT}) {
      EXPECT_EQ(designation, str(set(uid, p).getNote())) << p;
      if (p != P::VISCOSITY) {
        EXPECT_EQ(designation, str(set(uid, p, VAP).getNote())) << p;
      }
    }
    for (int p : {P::DL_L, P::CTE, P::MTE}) EXPECT_EQ(designation + derived, str(set(uid, p).getNote())) << p;
    EXPECT_EQ(diffusivity, str(set(uid, P::THERMAL_DIFFUSIVITY).getNote()));
  }
  EXPECT_EQ(g70, str(set(G70, P::DENSITY).getNote()));
  EXPECT_EQ("fuel designation G-70 in Russia, at 1 bar, boiling point at 1 atm = $$60C$$ to $$472K$$",
            str(set(G70, P::VISCOSITY, VAP).getNote()));
  EXPECT_EQ("aircraft fuel GOST 9445-59", str(set(GOST, P::DENSITY).getNote()));
  EXPECT_EQ("aircraft fuel GOST 9445-59, at 1 bar", str(set(GOST, P::VISCOSITY, VAP).getNote()));
}

// Values of the quoted sets at chosen temperatures: G-70's dL/L is zero at
// 293 K and 4.7525 % at 400 K; the GOST fuel's two viscosity segments meet
// at 333 K at 1.39 mPa-s and give 3.24 mPa-s at 20 C.
TEST(OrganicsHydrocarbonsP092_GasolineAndGostFuel, TheQuotedSetsAtChosenTemperatures) {
  EXPECT_NEAR(0, valueAt(set(G70, P::DL_L), P::DL_L, 293), 1e-9);
  EXPECT_NEAR(0.047524875, valueAt(set(G70, P::DL_L), P::DL_L, 400), 1e-8);
  const BlockOfData& mu = set(GOST, P::VISCOSITY);
  EXPECT_NEAR(1.3905e-3, valueAt(mu, P::VISCOSITY, 333), 1e-6);
  EXPECT_NEAR(valueAt(mu, P::VISCOSITY, 332.999), valueAt(mu, P::VISCOSITY, 333.001), 1e-7);
  EXPECT_NEAR(3.2378e-3, valueAt(mu, P::VISCOSITY, 293), 1e-6);
}

// The expansion is that of the density (G-70's density made to give its
// quoted dL/L, within 1 %); the diffusivity is k / (rho cp) of the liquid;
// the vapour conducts less than the liquid and is far less viscous.
TEST(OrganicsHydrocarbonsP092_GasolineAndGostFuel, TheRelations) {
  expectExpansionOfDensity(set(G70, P::DENSITY), set(G70, P::DL_L), set(G70, P::CTE), set(G70, P::MTE),
                           {350, 400, 473.16}, 1e-2);
  expectExpansionOfDensity(set(GOST, P::DENSITY), set(GOST, P::DL_L), set(GOST, P::CTE), set(GOST, P::MTE),
                           {350, 450, 553.16}, 3e-3);
  for (long uid : {G70, GOST}) {
    SCOPED_TRACE(uid);
    for (double T : {293.0, 380.0, 473.16}) {
      const double k = valueAt(set(uid, P::THERMAL_CONDUCTIVITY), P::THERMAL_CONDUCTIVITY, T);
      const double cp = valueAt(set(uid, P::SPECIFIC_HEAT), P::SPECIFIC_HEAT, T) * 4.184;
      const double rho = valueAt(set(uid, P::DENSITY), P::DENSITY, T);
      EXPECT_NEAR(k / (rho * cp), valueAt(set(uid, P::THERMAL_DIFFUSIVITY), P::THERMAL_DIFFUSIVITY, T),
                  0.001 * k / (rho * cp))
          << T;
    }
    const double T = set(uid, P::THERMAL_CONDUCTIVITY, VAP).getTemperature(0);
    EXPECT_LT(valueAt(set(uid, P::THERMAL_CONDUCTIVITY, VAP), P::THERMAL_CONDUCTIVITY, T),
              valueAt(set(uid, P::THERMAL_CONDUCTIVITY), P::THERMAL_CONDUCTIVITY, 473.16));
    EXPECT_LT(10 * valueAt(set(uid, P::VISCOSITY, VAP), P::VISCOSITY, 500),
              valueAt(set(uid, P::VISCOSITY), P::VISCOSITY, 500));
  }
  // The gasoline is the lighter and thinner fuel.
  EXPECT_LT(valueAt(set(G70, P::DENSITY), P::DENSITY, 293.15), valueAt(set(GOST, P::DENSITY), P::DENSITY, 293.15));
  EXPECT_LT(valueAt(set(G70, P::VISCOSITY), P::VISCOSITY, 293.15),
            valueAt(set(GOST, P::VISCOSITY), P::VISCOSITY, 293.15));
}

}  // namespace
