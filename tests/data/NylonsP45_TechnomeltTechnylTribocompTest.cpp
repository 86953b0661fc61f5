// The TECHNOMELT polyamides PA 646, PA 673, PA 6208 N, PA 7802 and PA 7809FR,
// TECHNYL A218 V30 Natural and the Tribocomp polyamide 66 compounds
// (zDefineNylonsPolyamidesP45): counts and metadata, the notes built at load,
// the pairs, the psi strengths converted at load, the conditioned surface
// resistivity the source lost, the tensile curves, the hot-melt viscosities
// and the expansion triples.
#include <gtest/gtest.h>

#include <string>

#include "catalog/DefinePropNames.h"
#include "data/NylonsP28_Support.h"

namespace {

using namespace NylonsP28Test;
using P = DefinePropNames;

const Nylons& run() {
  static const Nylons n(45, 45, 4, 12);
  return n;
}

double at(long uid, int p, int phase, int orientation, double x) {
  return valueOf(run(), uid, p, phase, orientation, x);
}

TEST(NylonsP45_TechnomeltTechnylTribocomp, AppendsFourGroups) {
  expectRecordCounts(run(),
                     {{11487, 3, 3},
                      {11488, 3, 3},
                      {-1, 0, 0},
                      {11086, 1, 4},
                      {11087, 1, 6},
                      {11088, 1, 3},
                      {-1, 0, 0},
                      {9423, 2, 17},
                      {-1, 0, 0},
                      {12869, 5, 5},
                      {12870, 5, 11},
                      {12871, 5, 9}},
                     87);
  expectGradeMetadata(run(), {{11487, 238.15, 483.15, 0, 27, false},
                              {11488, 0, 483.15, 0, 27, false},
                              {11086, 0, 0, 0, 27, false},
                              {11087, 283.15, 0, 0, 27, true},
                              {11088, 262.15, 0, 0, 27, false},
                              {9423, 0, 535.15, 30, 36, true},
                              {12869, 0, 0, 15, 36, false},
                              {12870, 0, 0, 40, 36, true},
                              {12871, 0, 0, 30, 36, true}});
}

// The notes joined at load carry the dielectric values written without a
// frequency; the psi strengths are converted.
TEST(NylonsP45_TechnomeltTechnylTribocomp, ValuesAndNotesBuiltAtLoad) {
  const std::string n7802 = str(run().byId(11087).getMaterialNote());
  EXPECT_NE(std::string::npos, n7802.find(", Dk = 3.6, Df = 0.135")) << n7802;
  const std::string n9423 = str(run().byId(9423).getMaterialNote());
  EXPECT_NE(std::string::npos, n9423.find("Dk = 3.7, Df = 0.01, conditioned")) << n9423;
  EXPECT_NE(std::string::npos, n9423.find("Dk = 4.0, Df = 0.11")) << n9423;
  EXPECT_NEAR(4.137, at(11087, P::ULTIMATE_TENSILE_STRENGTH, 0, -1, 293.15), 1e-6);
  EXPECT_NEAR(2.502885, at(11088, P::ULTIMATE_TENSILE_STRENGTH, 0, -1, 293.15), 1e-6);
}

TEST(NylonsP45_TechnomeltTechnylTribocomp, ResistivityPairs) {
  for (long uid : {11487L, 11488L, 11087L}) expectResistivityPair(run(), uid, 0, -1);
  expectResistivityPair(run(), 9423, 0, -1);
  expectResistivityPair(run(), 9423, 1, -1);
}

// The source stores TECHNYL's conditioned surface resistivity as 1 ohm; the
// stored value lies below the dry one, as moisture lowers it, and far above 1.
TEST(NylonsP45_TechnomeltTechnylTribocomp, ConditionedSurfaceResistivityIsSound) {
  const double dry = at(9423, P::SURFACE_ELECTRICAL_RESISTIVITY, 0, -1, 293.15);
  const double wet = at(9423, P::SURFACE_ELECTRICAL_RESISTIVITY, 1, -1, 293.15);
  EXPECT_LT(wet, dry);
  EXPECT_GT(wet, 1e11);
}

// TECHNYL's dry curve starts with the sheet's dry modulus and breaks at its
// dry tensile strength; the conditioned curve stays below it.
TEST(NylonsP45_TechnomeltTechnylTribocomp, TechnylTensileCurves) {
  EXPECT_EQ(2, expectTensileCurves(run(), 9423));
  const double h = 1e-6;
  EXPECT_NEAR(1000 * at(9423, P::ELASTIC_MODULUS, 0, -1, 293.15), at(9423, P::ENG_STRESS_ENG_STRAIN, 0, 0, h) / h, 1);
  EXPECT_NEAR(at(9423, P::ULTIMATE_TENSILE_STRENGTH, 0, -1, 293.15), at(9423, P::ENG_STRESS_ENG_STRAIN, 0, 0, 0.035),
              1e-3);
  for (double e = 0.005; e <= 0.035; e += 0.005) {
    EXPECT_LT(at(9423, P::ENG_STRESS_ENG_STRAIN, 1, 0, e), at(9423, P::ENG_STRESS_ENG_STRAIN, 0, 0, e)) << e;
  }
}

// The hot melts thin as they heat; PA 7809FR follows PA 7802's curve and PA
// 6208 N holds 2.8 Pa-s at 210 C.
TEST(NylonsP45_TechnomeltTechnylTribocomp, HotMeltViscosities) {
  for (long uid : {11086L, 11087L, 11088L}) {
    const BlockOfData& d = run().at(uid, P::VISCOSITY, 1);
    for (double t = d.getTemperature(0); t + 1 <= d.getTemperature(d.getNumOfEqu()); t += 1) {
      EXPECT_GT(valueAt(d, P::VISCOSITY, t), valueAt(d, P::VISCOSITY, t + 1)) << uid << " at " << t;
    }
  }
  for (double t = 436; t <= 478; t += 6) {
    const double v = at(11087, P::VISCOSITY, 1, -1, t);
    EXPECT_NEAR(v, at(11088, P::VISCOSITY, 1, -1, t), 0.01 * v) << t;
  }
  EXPECT_NEAR(2.8, at(11086, P::VISCOSITY, 1, -1, 483.15), 0.1);
}

// The Tribocomp expansion is one coefficient along the flow; the dry
// tensile lines lie above the conditioned values at room temperature.
TEST(NylonsP45_TechnomeltTechnylTribocomp, TribocompExpansionAndStrength) {
  for (long uid : {12869L, 12870L, 12871L}) expectExpansionFollowsDlL(run(), uid, {0, 0, 0, 0}, 1e-9);
  for (long uid : {12870L, 12871L}) {
    for (int p : {P::ELASTIC_MODULUS, P::ULTIMATE_TENSILE_STRENGTH}) {
      EXPECT_GT(at(uid, p, 0, -1, 296.15), at(uid, p, 1, -1, 293.15)) << uid << " " << p;
    }
  }
  expectJoins(run(), 11488,
              {{P::DIELECTRIC_CONSTANT_RELATIVE_PERMITTIVITY, 0, 0, 0, 1e9, 2.75, 1e-6},
               {P::DISSIPATION_FACTOR, 0, 0, 0, 1e9, 0.027, 1e-6}});
}

}  // namespace
