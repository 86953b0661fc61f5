// The Hoya dense lanthanum flints NBFD11, NBFD12, NBFD13 and NBFD15
// (zDefineGlassesP030): the records with their data sets by number, the
// relations of the room-temperature values, the expansion groups, the melts,
// the index (NBFD15's at eleven temperatures and ten wavelengths) and the
// transmission curves with their values at 400 nm and at their ends.
#include <cmath>
#include <string>

#include <gtest/gtest.h>

#include "catalog/DefinePropNames.h"
#include "data/DataChecker.h"
#include "data/GlassesP010_Support.h"
#include "data/GlassesP013_Support.h"

namespace {

using namespace GlassesTest;
using P = DefinePropNames;

const Glasses& g() {
  static const Glasses glasses(30, 30, 40, 4);
  return glasses;
}

const long NBFD11 = 14170, NBFD12 = 14171, NBFD13 = 14172, NBFD15 = 14173;

const CountRow ROWS[] = {
    {NBFD11, "Hoya NBFD11", 10, 7}, {NBFD12, "Hoya NBFD12", 9, 7},
    {NBFD13, "Hoya NBFD13", 10, 7}, {NBFD15, "Hoya NBFD15", 29, 7},
};

struct HoyaRow {
  long uid;
  const char* code;
  int strain, annealing, softening;
  double tg, k, cpJ, dif, rho;  // rho: the file's two-decimal density
  bool full;
  double visHi, end;
  int transmissionSegments[3];  // 0: no such thickness
  double at400[3], atEnd[3];
};
const HoyaRow HOYA[] = {
    {NBFD11, "786-439", 569, 586, 668, 863.15, 0.00768, 0.48, 0.0036117, 4.43, false, 941.16, 1550, {10, 10, 7},
     {0.977, 0.988, 0.995}, {0.9955, 0.9980, 0.9990}},
    {NBFD12, "800-423", 565, 581, 662, 859.15, 0.00821, 0.504, 0.0036606, 4.45, false, 935.16, 1550, {10, 9, 0},
     {0.974, 0.987, 0}, {0.9962, 0.9990, 0}},
    {NBFD13, "806-407", 597, 614, 692, 892.15, 0.00996, 0.507, 0.0044852, 4.38, false, 965.16, 1550, {9, 9, 7},
     {0.936, 0.967, 0.987}, {0.9970, 0.9980, 0.9990}},
    {NBFD15, "806-333", 645, 664, 777, 943.15, 0.0111, 0.639, 0.005006, 3.47, true, 1050.16, 2500, {11, 12, 9},
     {0.914, 0.956, 0.982}, {0.9215, 0.9601, 0.9840}},
};

double at(const BlockOfData& d, int property, double x) { return DataChecker::value(d, property, x); }
const BlockOfData& tr(long uid, int phase) { return g().at(uid, P::TRANSMISSION_VS_WL, phase, 0); }

TEST(GlassesP030_Hoya, AppendsFourGlasses) {
  const SetCounts total = expectCounts(g(), ROWS);
  EXPECT_EQ(58, total.curves);
  EXPECT_EQ(28, total.singles);
}

TEST(GlassesP030_Hoya, IdentityRoomTemperatureValuesAndCatalogue) {
  for (const HoyaRow& r : HOYA)
    expectHoyaRecord(g(), r.uid, r.code, r.strain, r.annealing, r.softening, r.tg, r.k, r.cpJ, r.dif, r.rho, false);
  EXPECT_NEAR(0.1527246653919694, at(g().at(NBFD15, P::SPECIFIC_HEAT, 0), P::SPECIFIC_HEAT, 293.15), 1e-9);
}

// NBFD15's cubic dL/L is slightly off zero at 293 K.
TEST(GlassesP030_Hoya, ExpansionDensityAndMelts) {
  for (const HoyaRow& r : HOYA) {
    SCOPED_TRACE(r.uid);
    if (r.full) {
      expectFullExpansion(g(), r.uid, r.rho, 573.16);
    } else {
      expectHoyaExpansion(g(), r.uid, 243, r.rho, 1e-5, 1e-10, true, 2e-6 * r.rho);
      EXPECT_EQ("limited data", str(g().at(r.uid, P::MTE, 0).getNote()));
    }
    expectMeltOn(g(), r.uid, r.strain, r.annealing, r.softening, r.visHi, "944");
    EXPECT_LT(std::log10(at(g().at(r.uid, P::VISCOSITY, 1), P::VISCOSITY, r.visHi)), 6.6);
  }
  EXPECT_NEAR(-7.3e-12, at(g().at(NBFD15, P::DL_L, 0), P::DL_L, 293), 1e-12);
}

// NBFD15's one-zone curves run about 1.5e-4 below its three-zone 20 C curve at
// 587.6 nm, so its 30 C curve gives less there than the 20 C one.
TEST(GlassesP030_Hoya, RefractiveIndex) {
  for (const HoyaRow& r : HOYA) {
    SCOPED_TRACE(r.uid);
    if (r.full) expectFullIndex(g(), r.uid, r.code, 1e-7);
    else expectBasicIndex(g(), r.uid, r.code);
    const BlockOfData& n20 = g().at(r.uid, P::REFRACTIVE_INDEX_VS_WL, 0, r.full ? 3 : 0);
    const BlockOfData& nt = g().at(r.uid, P::REFRACTIVE_INDEX_VS_T, 0, r.full ? 6 : 0);
    EXPECT_EQ(365, n20.getTemperature(0));
    EXPECT_NEAR(at(n20, P::REFRACTIVE_INDEX_VS_WL, 632.8), at(nt, P::REFRACTIVE_INDEX_VS_T, 293.15), 1e-5);
    EXPECT_EQ(std::stoi(r.code), (int)std::lround((at(n20, P::REFRACTIVE_INDEX_VS_WL, 587.6) - 1) * 1000));
  }
  const struct {
    int orientation;
    double n;
  } AT_D[] = {{0, 1.80592}, {3, 1.80630}, {4, 1.80621}, {10, 1.80677}};
  for (const auto& c : AT_D)
    EXPECT_NEAR(c.n, at(g().at(NBFD15, P::REFRACTIVE_INDEX_VS_WL, 0, c.orientation), P::REFRACTIVE_INDEX_VS_WL, 587.6),
                5e-6) << c.orientation;
  EXPECT_EQ("measured at 587.6 nm", g().orientationLabel(NBFD15, P::REFRACTIVE_INDEX_VS_T, 0, 5));
  // NBFD13's curve against temperature is a quartic with a vanishing leading term.
  const std::string nt13 = str(g().at(NBFD13, P::REFRACTIVE_INDEX_VS_T, 0, 0).getEquation(0));
  EXPECT_NE(std::string::npos, nt13.find("E-23x4 "));
}

TEST(GlassesP030_Hoya, TransmissionCurves) {
  for (const HoyaRow& r : HOYA) {
    for (int q = 0; q < 3; ++q) {
      SCOPED_TRACE(testing::Message() << r.uid << " " << q);
      if (!r.transmissionSegments[q]) {
        EXPECT_EQ(nullptr, g().find(r.uid, P::TRANSMISSION_VS_WL, q, 0));
        continue;
      }
      const BlockOfData& t = tr(r.uid, q);
      expectHoyaTransmission(g(), r.uid, q, r.end, 4e-7);
      EXPECT_EQ(r.transmissionSegments[q], t.getNumOfEqu());
      EXPECT_EQ(280, t.getTemperature(0));
      EXPECT_NEAR(r.at400[q], at(t, P::TRANSMISSION_VS_WL, 400), 5e-4);
      EXPECT_NEAR(r.atEnd[q], at(t, P::TRANSMISSION_VS_WL, r.end), 5e-5);
      // The first zone is level: exactly 0, or a constant below 2e-15 in two curves.
      const double first = at(t, P::TRANSMISSION_VS_WL, (t.getTemperature(0) + t.getTemperature(1)) / 2);
      EXPECT_EQ(std::string::npos, str(t.getEquation(0)).find('x'));
      if ((r.uid == NBFD11 && q == 1) || (r.uid == NBFD13 && q == 2)) {
        EXPECT_GT(first, 0.0);
        EXPECT_LT(first, 2e-15);
      } else {
        EXPECT_EQ(0.0, first);
      }
    }
  }
  // Vanishing leading terms stay in the texts as written; NBFD15's 2 mm curve
  // has the class's one quintic zone.
  EXPECT_NE(std::string::npos, str(tr(NBFD13, 2).getEquation(5)).find("E-20x4 "));
  EXPECT_NE(std::string::npos, str(tr(NBFD15, 0).getEquation(6)).find("E-17x "));
  EXPECT_NE(std::string::npos, str(tr(NBFD15, 1).getEquation(11)).find("E-19x2 "));
  EXPECT_NE(std::string::npos, str(tr(NBFD15, 2).getEquation(4)).find("x5 "));
}

}  // namespace
