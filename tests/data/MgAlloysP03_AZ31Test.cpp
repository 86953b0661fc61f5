// AZ31 (zDefineMgAlloysP03): the separator and the AZ31 record, where its
// sets sit, the expansion tied by temper, the resistivity pair, the H24
// strength curves by thickness (shared curves, empty slots, continuity),
// the source's hot-rolled yield curve in ksi, the yield by strain rate, and the true
// stress-strain curves against the tensile values their notes state, the
// fatigue curves, the rupture curves against their master curves, and the
// isochronous curves through the creep strengths.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <map>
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
  EXPECT_EQ(315, countSets(m).curves);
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

// The source's hot-rolled yield curve, stored as it gives it, holds ksi
// values: 34 at 300 K, below the annealed yield in MPa and an
// AZ31B plate's 230 MPa divided by the 6.894757 MPa of a ksi.
TEST(MgAlloysP03, HotRolledYieldAsTheSourceGivesIt) {
  const BlockOfData& ys = set(P::YIELD_STRENGTH, 2, 1);
  EXPECT_EQ("1.76241094E-12x6 - 1.88939017E-09x5 + 7.91507988E-07x4 - 1.64984189E-04x3 + 1.83068911E-02x2 - "
            "1.12775953E+00x + 7.43733762E+01",
            str(ys.getEquation(0)));
  EXPECT_NEAR(33.9, at(ys, P::YIELD_STRENGTH, 300), 0.1);
  EXPECT_NEAR(43.8, at(ys, P::YIELD_STRENGTH, 77), 0.1);
  EXPECT_NEAR(234 / 6.894757, at(ys, P::YIELD_STRENGTH, 300), 0.2);
  for (double T : {77.0, 150.0, 293.0})
    EXPECT_LT(at(ys, P::YIELD_STRENGTH, T), at(set(P::YIELD_STRENGTH, 2, 2), P::YIELD_STRENGTH, T)) << T;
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

// Orientations per phase of the tension and compression curves, their
// segment counts, strain rates, versions and test temperatures.
TEST(MgAlloysP03, StressStrainCurvesSitWhereTheirSeriesPut) {
  const struct {
    int property;
    std::vector<int> orientations;  // per phase
  } rows[] = {{P::TRUE_STRESS_TRUE_STRAIN, {7, 4, 1, 2, 2, 2, 5, 3, 2, 9, 6, 5}},
              {P::COMP_TRUE_STRESS_STRAIN, {1, 5, 5, 5, 5, 2, 8, 9, 2, 2}}};
  std::map<int, int> segments;
  std::map<std::string, int> versions;
  int unknownRate = 0, at80F = 0;
  for (const auto& r : rows) {
    EXPECT_EQ(nullptr, run().find(AZ31, r.property, (int)r.orientations.size(), 0)) << r.property;
    for (int ph = 0; ph < (int)r.orientations.size(); ++ph) {
      EXPECT_EQ(nullptr, run().find(AZ31, r.property, ph, r.orientations[ph])) << r.property << "|" << ph;
      for (int o = 0; o < r.orientations[ph]; ++o) {
        const BlockOfData& d = set(r.property, ph, o);
        ++segments[d.getNumOfEqu()];
        ++versions[str(d.getAddEditHistoryVersionStr())];
        EXPECT_EQ(0.0, d.getTemperature(0));
        const double rate = d.getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz();
        const bool unknown =
            run().orientationLabel(AZ31, r.property, ph, o).find("unknown strain rate") != std::string::npos;
        EXPECT_EQ(unknown, rate == 1e10) << r.property << " " << ph << "|" << o;
        unknownRate += unknown;
        at80F += d.getRefTemperatureK() == 299.82;
      }
    }
  }
  EXPECT_EQ((std::map<int, int>{{1, 23}, {2, 59}, {3, 7}, {4, 3}}), segments);
  EXPECT_EQ(17, versions["948"]);
  EXPECT_EQ(24, versions["956"]);
  EXPECT_EQ(51, versions["994"]);
  EXPECT_EQ(9, unknownRate);
  EXPECT_EQ(2, at80F);
  EXPECT_DOUBLE_EQ((200 - 32) / 1.8 + 273.15, set(P::TRUE_STRESS_TRUE_STRAIN, 0, 1).getRefTemperatureK());
  EXPECT_DOUBLE_EQ(533.15, set(P::TRUE_STRESS_TRUE_STRAIN, 1, 3).getRefTemperatureK());
  EXPECT_DOUBLE_EQ(723.15, set(P::COMP_TRUE_STRESS_STRAIN, 4, 4).getRefTemperatureK());
  EXPECT_EQ(2620.0, set(P::TRUE_STRESS_TRUE_STRAIN, 6, 4).getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz());
}

// A tension curve whose note states the tensile values starts at the yield
// strength and ends between the UTS and the UTS as true stress at its last
// strain.  The twin-roll cast sheet's 211 % elongation stays as its source
// gives it.
TEST(MgAlloysP03, TensionCurvesMatchTheirStatedTensileValues) {
  const int F = P::TRUE_STRESS_TRUE_STRAIN;
  int compared = 0;
  for (int ph = 0; ph < 12; ++ph)
    for (int o = 0; run().find(AZ31, F, ph, o); ++o) {
      const BlockOfData& d = set(F, ph, o);
      const std::string whole = str(d.getNote());
      const size_t last = whole.rfind("at room temperature: ");  // a treated batch's values follow the base's
      if (whole.find("UTS = ") == std::string::npos) continue;
      const std::string note = whole.substr(last);
      ++compared;
      const double uts = noteValue(note, "UTS"), ys = noteValue(note, "YS"), end = d.getTemperature(d.getNumOfEqu());
      EXPECT_NEAR(ys, at(d, F, 0), 0.03 * ys) << ph << "|" << o;
      EXPECT_LE(uts, at(d, F, end)) << ph << "|" << o;
      EXPECT_GE(uts * std::exp(end) * 1.03, at(d, F, end)) << ph << "|" << o;
    }
  EXPECT_EQ(26, compared);
  const std::string asGiven = str(set(F, 7, 2).getNote());
  EXPECT_NE(std::string::npos, asGiven.find("YS = SS(188.00 MPa)SS, 211% elongation, 15.3% uniform elongation")) << asGiven;
}

// The 400 C, 0.1/s compression curve runs into its quoted last segment.
TEST(MgAlloysP03, SuppliedSegmentsJoinTheQuotedOne) {
  const BlockOfData& d = set(P::COMP_TRUE_STRESS_STRAIN, 7, 7);
  ASSERT_EQ(4, d.getNumOfEqu());
  EXPECT_EQ("-4.553234210098E+00x + 1.030351687293E+02", str(d.getEquation(3)));
  EXPECT_NEAR(at(d, P::COMP_TRUE_STRESS_STRAIN, 0.224 - 1e-9), at(d, P::COMP_TRUE_STRESS_STRAIN, 0.224 + 1e-9), 1e-6);
}

// The fatigue sets: phases and orientations, the fatigue kind at the end of
// every label, Kt, and the values the sources state.
TEST(MgAlloysP03, FatigueCurves) {
  const int SN = P::FATIGUE_S_N_CURVE, EN = P::FATIGUE_E_N_CURVE;
  const int orientations[] = {4, 1, 1, 1, 3};
  int kt = 0;
  for (int ph = 0; ph < 5; ++ph) {
    EXPECT_EQ(nullptr, run().find(AZ31, SN, ph, orientations[ph])) << ph;
    for (int o = 0; o < orientations[ph]; ++o) {
      const BlockOfData& d = set(SN, ph, o);
      const std::string label = run().orientationLabel(AZ31, SN, ph, o);
      EXPECT_EQ("maximum stress", label.substr(label.size() - 14)) << label;
      EXPECT_EQ(293.15, d.getRefTemperatureK());
      kt += d.getKtForFatigue() != 1.0;
    }
  }
  EXPECT_EQ(1, kt);
  EXPECT_EQ(3.3, set(SN, 1, 0).getKtForFatigue());
  const BlockOfData& first = set(SN, 0, 0);
  EXPECT_NEAR(196.3, at(first, SN, 1e4), 0.05);
  EXPECT_NEAR(74.27, at(first, SN, 1e6 * (1 - 1e-9)), 0.01);
  EXPECT_NEAR(74.27, at(first, SN, 1e6 * (1 + 1e-9)), 0.01);
  EXPECT_NEAR(0.0518, at(set(EN, 0, 0), EN, 100), 5e-5);
  EXPECT_NE(std::string::npos, run().orientationLabel(AZ31, EN, 0, 0).find("total strain range"));
  // At each cycle count the maximum stress rises with the R ratio.
  for (double n : {5e4, 1e6, 5e7})
    for (int o = 1; o < 4; ++o) EXPECT_GT(at(set(SN, 0, o), SN, n), at(set(SN, 0, o - 1), SN, n)) << o << " " << n;
}

// Each rupture curve agrees with its phase's master curve at the same
// Larson-Miller parameter, T (C + log10 t) / 1000.
TEST(MgAlloysP03, RuptureCurvesFollowTheirMasterCurves) {
  const int R = P::STRESS_RUPTURE;
  for (int ph = 0; ph < 2; ++ph) {
    const BlockOfData& master = set(R, ph, 2);
    EXPECT_EQ(0.0, master.getRefTemperatureK());
    for (int o = 0; o < 2; ++o) {
      const BlockOfData& d = set(R, ph, o);
      for (double t : {10.0, 100.0, 1000.0}) {
        const double lmp = d.getRefTemperatureK() * (master.getLMP_Constant() + std::log10(t)) / 1000;
        const double stress = at(d, R, t);
        EXPECT_NEAR(stress, at(master, R, lmp), 0.03 * stress) << ph << "|" << o << " at " << t << " h";
      }
    }
  }
  EXPECT_NEAR(247.7, at(set(R, 0, 2), R, 5.082), 0.1);
  EXPECT_NEAR(248.22, at(set(R, 0, 0), R, 10), 0.01);
  EXPECT_NEAR(44.82, at(set(R, 0, 1), R, 1000), 0.1);
  EXPECT_EQ(421, set(R, 1, 2).getLMP_MinT());
  EXPECT_EQ(506, set(R, 1, 2).getLMP_MaxT());
}

// Creep strength: twelve phases (temper and strain level) of four test
// temperatures and a master curve; the strength rises with the strain level
// and each derived master curve follows its test-temperature curves.
TEST(MgAlloysP03, CreepStrengthByTemperStrainAndTemperature) {
  const int CS = P::CREEP_STRENGTH;
  const double strains[] = {0.1, 0.2, 0.5, 1.0};
  for (int ph = 0; ph < 12; ++ph) {
    EXPECT_EQ(nullptr, run().find(AZ31, CS, ph, 5)) << ph;
    const BlockOfData& master = set(CS, ph, 4);
    EXPECT_EQ(0.0, master.getRefTemperatureK());
    for (int o = 0; o < 5; ++o)
      EXPECT_EQ(strains[ph % 4], set(CS, ph, o).getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz());
    for (int o = 0; o < 4; ++o) {
      const BlockOfData& d = set(CS, ph, o);
      EXPECT_EQ(o == 3 ? 10.0 : (ph == 8 && o == 2 ? 100.0 : 500.0), d.getTemperature(1)) << ph << "|" << o;
      if (ph % 4 > 0) {
        for (double t : {1.0, 10.0})
          EXPECT_GT(at(d, CS, t), at(set(CS, ph - 1, o), CS, t)) << ph << "|" << o << " at " << t << " h";
      }
      if (ph == 0) continue;  // the quoted master curve of the O temper's 0.1 % level
      for (double t : {1.0, d.getTemperature(1)}) {
        const double lmp = d.getRefTemperatureK() * (master.getLMP_Constant() + std::log10(t)) / 1000;
        const double stress = at(d, CS, t);
        EXPECT_NEAR(stress, at(master, CS, lmp), 0.3 * stress) << ph << "|" << o << " at " << t << " h";
      }
    }
  }
}

// Isochronous creep: three tempers of four test temperatures; each curve
// starts at 0, rises, carries its duration as its extra number and meets
// the creep strength of each strain level at its break points.
TEST(MgAlloysP03, IsochronousCurvesRunThroughTheCreepStrengths) {
  const int ISO = P::ISOCHRONOUS_CREEP, CS = P::CREEP_STRENGTH;
  const double strains[] = {0.001, 0.002, 0.005, 0.01};
  int sets = 0, threeSegments = 0;
  for (int ph = 0; ph < 12; ++ph) {
    const int temper = ph / 4, temperature = ph % 4;
    const int durations = temperature == 3 ? 3 : 7;
    EXPECT_EQ(nullptr, run().find(AZ31, ISO, ph, durations)) << ph;
    for (int o = 0; o < durations; ++o) {
      const BlockOfData& d = set(ISO, ph, o);
      ++sets;
      const std::string label = run().orientationLabel(AZ31, ISO, ph, o);
      const double hours = d.getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz();
      EXPECT_EQ(std::atof(label.c_str()), hours) << label;
      EXPECT_EQ(set(CS, 4 * temper, temperature).getRefTemperatureK(), d.getRefTemperatureK());
      EXPECT_EQ(0, at(d, ISO, 0));
      threeSegments += d.getNumOfEqu() == 3;
      double last = 0;
      for (int k = 1; k <= d.getNumOfEqu(); ++k) {
        const double x = d.getTemperature(k), level = 4 * temper + std::find(strains, strains + 4, x) - strains;
        EXPECT_NEAR(at(set(CS, (int)level, temperature), CS, hours), at(d, ISO, x), 1e-6) << ph << "|" << o << " " << x;
        for (int i = 1; i <= 10; ++i) {
          const double y = at(d, ISO, d.getTemperature(k - 1) + (x - d.getTemperature(k - 1)) * i / 10);
          EXPECT_GE(y, last - 1e-9) << ph << "|" << o;
          last = y;
        }
      }
    }
  }
  EXPECT_EQ(72, sets);
  EXPECT_EQ(2, threeSegments);
  EXPECT_EQ(0.002, set(ISO, 10, 5).getTemperature(1));
  EXPECT_NE(std::string::npos, str(set(ISO, 10, 6).getNote()).find("EE(2^-3)EE strain"));
  EXPECT_DOUBLE_EQ(394.26111111111106, set(ISO, 5, 0).getRefTemperatureK());
}

}  // namespace
