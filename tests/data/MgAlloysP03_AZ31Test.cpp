// AZ31 (zDefineMgAlloysP03): the separator and the AZ31 record, where its
// sets sit, the expansion tied by temper, the resistivity pair, the H24
// strength curves by thickness (shared curves, empty slots, continuity),
// the mended hot-rolled yield curve and the yield by strain rate.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

#include "catalog/DefinePropNames.h"
#include "data/MgAlloysTestSupport.h"

namespace {

using namespace MgAlloysTest;
using P = DefinePropNames;

constexpr long AZ31 = 1684;
const WeightedClassRun& run() { return classRun(3, 30, 2); }

double at(const BlockOfData& d, int p, double x) { return FeAlloysTest::valueAt(d, p, x); }
const BlockOfData& set(int p, int phase, int o = -1) { return run().at(AZ31, p, phase, o); }

TEST(MgAlloysP03, AppendsASeparatorAndAZ31) {
  EXPECT_EQ(run().start() + 2, run().end());
  EXPECT_EQ(-1, run().materials()[(FXint)run().end()].getUniqueID());  // nothing written past it
  expectSeparator(run().record(0));
  const Material& m = run().record(1);
  expectMaterialRecord(m, AZ31, "AZ31");
  expectDesignations(m, {{0, "M11311"}, {1, "3.5312"}, {2, "MgAl3Zn / Mg-Al3Zn1Mn"}});
  EXPECT_EQ(904.15, m.getTliq());
  EXPECT_EQ(0.0, m.getTsol());
  EXPECT_EQ(74, countSets(m).curves);
  EXPECT_EQ(4, countSets(m).singles);
}

// Density, diffusivity and both specific heats are on the phase; every
// other set on an orientation.
TEST(MgAlloysP03, PhaseLevelSets) {
  int phaseLevel = 0;
  DataTest::forEachDataSet(run().record(1), [&](int, int, int r, const BlockOfData&) { phaseLevel += r < 0; });
  EXPECT_EQ(4, phaseLevel);
  for (auto pq : {std::make_pair(P::DENSITY, 0), std::make_pair(P::THERMAL_DIFFUSIVITY, 0),
                  std::make_pair(P::SPECIFIC_HEAT, 0), std::make_pair(P::SPECIFIC_HEAT, 1)})
    EXPECT_NE(nullptr, run().find(AZ31, pq.first, pq.second)) << pq.first << "|" << pq.second;
  EXPECT_EQ("", str(set(P::SPECIFIC_HEAT, 1).getNote()));
  EXPECT_EQ(838.0, set(P::SPECIFIC_HEAT, 1).getTemperature(0));
}

// Per temper dL/L = (T - 293) MTE and CTE = d(dL/L)/dT; the F temper gives
// 2.4322e-5 1/K at 293 K from both coefficients.
TEST(MgAlloysP03, ExpansionCurvesOfATemperAreTied) {
  EXPECT_NEAR(0, at(set(P::DL_L, 0, 0), P::DL_L, 293), 3e-13);
  EXPECT_NEAR(2.4322e-5, at(set(P::MTE, 0, 0), P::MTE, 293), 1e-9);
  EXPECT_NEAR(2.4322e-5, at(set(P::CTE, 0, 0), P::CTE, 293), 1e-9);
  for (int ph = 0; ph < 3; ++ph)
    for (double T : {320.0, 400.0, 488.0}) {
      const double dll = at(set(P::DL_L, ph, 0), P::DL_L, T), h = 0.01;
      EXPECT_NEAR(dll, (T - 293) * at(set(P::MTE, ph, 0), P::MTE, T), 1e-9) << ph << " " << T;
      const double slope =
          (at(set(P::DL_L, ph, 0), P::DL_L, T + h) - at(set(P::DL_L, ph, 0), P::DL_L, T - h)) / (2 * h);
      EXPECT_NEAR(slope, at(set(P::CTE, ph, 0), P::CTE, T), 1e-10) << ph << " " << T;
    }
}

TEST(MgAlloysP03, ConductivityIsTheReciprocalOfTheResistivity) {
  const BlockOfData& rho = set(P::ELECTRICAL_RESISTIVITY, 0, 0);
  const BlockOfData& sigma = set(P::ELECTRICAL_CONDUCTIVITY, 0, 0);
  EXPECT_NEAR(9.0617e-8, at(rho, P::ELECTRICAL_RESISTIVITY, 293.15), 1e-12);
  EXPECT_NEAR(1.1035e7, at(sigma, P::ELECTRICAL_CONDUCTIVITY, 293.15), 1e3);
  EXPECT_EQ(str(rho.getEquation(0)), str(sigma.getEquation(0)));
  EXPECT_EQ("all tempers", str(rho.getNote()));
  EXPECT_EQ("all tempers, calculated as the reciprocal of the resistivity", str(sigma.getNote()));
}

// The H24 strengths: property, phase and the orientations that share one
// curve.
TEST(MgAlloysP03, ThicknessesShareTheirCurvesFromOnePlace) {
  const struct {
    int property;
    std::vector<std::pair<int, int>> slots;  // phase, orientation
  } groups[] = {
      {P::ULTIMATE_TENSILE_STRENGTH, {{1, 1}, {0, 3}, {0, 0}}},
      {P::ULTIMATE_TENSILE_STRENGTH, {{1, 2}, {0, 1}}},
      {P::ULTIMATE_TENSILE_STRENGTH, {{1, 3}, {1, 0}}},
      {P::ULTIMATE_TENSILE_STRENGTH, {{1, 5}, {0, 2}}},
      {P::ULTIMATE_TENSILE_STRENGTH, {{0, 4}, {0, 6}}},
      {P::COMP_YIELD_STRENGTH, {{0, 3}, {0, 0}}},
      {P::YIELD_STRENGTH, {{1, 1}, {0, 3}, {0, 0}}},
      {P::YIELD_STRENGTH, {{1, 3}, {1, 0}}},
  };
  for (const auto& g : groups)
    for (const auto& s : g.slots) {
      const BlockOfData& first = set(g.property, g.slots[0].first, g.slots[0].second);
      EXPECT_TRUE(FeAlloysTest::sameCurve(first, set(g.property, s.first, s.second)))
          << g.property << " " << s.first << "|" << s.second;
    }
  EXPECT_NEAR(268.86, at(set(P::ULTIMATE_TENSILE_STRENGTH, 1, 1), P::ULTIMATE_TENSILE_STRENGTH, 293), 0.005);
  // Thicker plate is weaker at room temperature, thickness range by range.
  for (int p : {P::ULTIMATE_TENSILE_STRENGTH, P::COMP_YIELD_STRENGTH, P::YIELD_STRENGTH}) {
    double last = 1e9;
    for (int o : {0, 3, 1, 2, 5, 4, 6}) {
      const double v = at(set(p, 0, o), p, 293);
      EXPECT_LE(v, last) << p << " orientation " << o;
      last = v;
    }
  }
}

TEST(MgAlloysP03, StrengthSlotsAndNotes) {
  EXPECT_EQ(nullptr, run().find(AZ31, P::ULTIMATE_TENSILE_STRENGTH, 1, 6));
  EXPECT_EQ(nullptr, run().find(AZ31, P::YIELD_STRENGTH, 1, 6));
  EXPECT_EQ(nullptr, run().find(AZ31, P::COMP_YIELD_STRENGTH, 1, 0));
  EXPECT_EQ(
      "H24 temper, LL(0.375 inch to 0.5 inch)LL plate, tested in the longitudinal direction, strength at "
      "temperature exposure up to 1000 h",
      str(set(P::ULTIMATE_TENSILE_STRENGTH, 0, 2).getNote()));
  // "thick" is absent from these (property, phase, orientation) notes only.
  const std::vector<std::vector<int>> thin = {{P::ULTIMATE_TENSILE_STRENGTH, 0, 2},
                                              {P::ULTIMATE_TENSILE_STRENGTH, 0, 6},
                                              {P::COMP_YIELD_STRENGTH, 0, 2},
                                              {P::COMP_YIELD_STRENGTH, 0, 6},
                                              {P::YIELD_STRENGTH, 1, 2},
                                              {P::YIELD_STRENGTH, 0, 2},
                                              {P::YIELD_STRENGTH, 0, 6}};
  int notes = 0;
  for (int p : {P::ULTIMATE_TENSILE_STRENGTH, P::COMP_YIELD_STRENGTH, P::YIELD_STRENGTH})
    for (int ph = 0; ph < 2; ++ph)
      for (int o = 0; o < 7; ++o) {
        const BlockOfData* d = run().find(AZ31, p, ph, o);
        if (!d) continue;
        ++notes;
        bool isThin = false;
        for (const auto& t : thin) isThin = isThin || t == std::vector<int>{p, ph, o};
        EXPECT_EQ(!isThin, str(d->getNote()).find(")LL thick ") != std::string::npos) << p << " " << ph << "|" << o;
        EXPECT_NEAR(at(*d, p, 450 - 1e-9), at(*d, p, 450 + 1e-9), 1e-4) << p << " " << ph << "|" << o;
      }
  EXPECT_EQ(33, notes);
}

// The source's hot-rolled yield curve is in ksi; stored in MPa it lies
// between the annealed and the extruded yield and below its tensile curve.
TEST(MgAlloysP03, HotRolledYieldIsStoredInMegapascals) {
  const BlockOfData& ys = set(P::YIELD_STRENGTH, 2, 1);
  for (double T : {77.0, 150.0, 293.0}) {
    const double v = at(ys, P::YIELD_STRENGTH, T);
    EXPECT_GT(v, at(set(P::YIELD_STRENGTH, 2, 2), P::YIELD_STRENGTH, T)) << T;
    EXPECT_LT(v, at(set(P::ULTIMATE_TENSILE_STRENGTH, 2, 1), P::ULTIMATE_TENSILE_STRENGTH, T)) << T;
  }
  EXPECT_NEAR(234, at(ys, P::YIELD_STRENGTH, 300), 1);
}

// The yield by strain rate: the extra number is the rate its label names,
// and the yield rises with the rate at every temperature above the lines'
// common intercept.
TEST(MgAlloysP03, YieldRisesWithTheStrainRate) {
  const double rates[] = {0.00075, 0.02, 1.0, 9.0};
  for (int ph : {3, 4})
    for (int o = 0; o < (ph == 3 ? 4 : 8); ++o) {
      const BlockOfData& d = set(P::YIELD_STRENGTH, ph, o);
      EXPECT_EQ(rates[o % 4], d.getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz()) << ph << "|" << o;
      if (o % 4 == 0) continue;
      const BlockOfData& slower = set(P::YIELD_STRENGTH, ph, o - 1);
      for (double T : {130.0, 293.0, 373.15})
        EXPECT_GT(at(d, P::YIELD_STRENGTH, T), at(slower, P::YIELD_STRENGTH, T)) << ph << "|" << o << " " << T;
    }
  for (int ph : {0, 1})
    for (int o : {0, 1})
      EXPECT_EQ(0.00075,
                set(P::PERCENT_ELONGATION, ph, o).getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz());
}

TEST(MgAlloysP03, VersionCodes) {
  const struct {
    int property, phase, orientation;
    const char* version;
  } rows[] = {
      {P::DL_L, 0, 0, "948 960"},
      {P::DL_L, 1, 0, "960"},
      {P::CTE, 2, 0, "960"},
      {P::DENSITY, 0, -1, "948 960"},
      {P::THERMAL_CONDUCTIVITY, 0, 0, "948 982"},
      {P::SPECIFIC_HEAT, 0, -1, "948 960 982"},
      {P::SPECIFIC_HEAT, 1, -1, "948"},
      {P::YIELD_STRENGTH, 4, 7, "994"},
      {P::PERCENT_ELONGATION, 1, 1, "994"},
      {P::PERCENT_ELONGATION, 2, 2, "948"},
      {P::BULK_MODULUS, 0, 0, "948"},
  };
  for (const auto& r : rows)
    EXPECT_EQ(r.version, str(set(r.property, r.phase, r.orientation).getAddEditHistoryVersionStr()))
        << r.property << " " << r.phase << "|" << r.orientation;
}

}  // namespace
