// The Ti3Al-base alloy, cobalt Laves phases, ruthenium compounds and LaNi5
// (zDefineIntermetallicsAlloysP03): the sixteen records and their data sets
// by number, the compression tests by strain rate and converted test
// temperature, the expansion at two magnetic fields, the loop pairs, the
// heat capacity over its phase change and the axis expansion of LaNi5.
#include <cmath>
#include <string>

#include <gtest/gtest.h>

#include "catalog/DefinePropNames.h"
#include "catalog/TempConversion.h"
#include "data/DataChecker.h"
#include "data/IntermetallicsTestSupport.h"
#include "notes/ConstantsForDiscontinuities.h"
#include "notes/ConstantsForEstimatedFrom.h"
#include "notes/PhaseOrientationNames.h"

namespace {

using namespace IntermetallicsTest;
using P = DefinePropNames;

// Loaded at an index away from 0.
const Compounds& a() {
  static const Compounds c(3, 3, 100, 16);
  return c;
}

constexpr int N = 6, O = 7, Al = 12, Ti = 21, Co = 26, Ni = 27, Ge = 31, Zr = 39, Nb = 40, Ru = 43, Sn = 49,
              La = 56, Tb = 64, Dy = 65;
constexpr long TI3AL_NB = 1572, DYCO2 = 15184, TBCO2 = 15182, TBDYCO2 = 15183, ZRCO = 1573, RUAL = 1574,
               RU53 = 1575, RUGE = 1576, RU2GE3 = 1577, RU2SN3 = 1578, RU3SN7 = 1579, LANI5 = 1580, LANICO = 1581;

const Row SEPARATOR_CO = {{-1, "-----", "", "", "Co", Compo::LITERAL, {}}, 0, 0};
const Row SEPARATOR = {{-1, "-----", "", "", "", Compo::LITERAL, {}}, 0, 0};

const std::vector<Row> ROWS = {
    {{TI3AL_NB, "CC(Ti3Al)CC (Ti - 24 Al - 20 Nb (at %))", "", "AlTi3", "Ti Al Nb", Compo::AT,
      {{Ti, 56}, {Al, 24}, {Nb, 20}, {O, 0.07}, {N, 0.0065}}},
     20, 0},
    SEPARATOR_CO,
    {{DYCO2, "CC(DyCo2)CC", "dysprosium cobaltide", "Co2Dy", "Dy Co", Compo::WITH_MW, {{Dy, 1}, {Co, 2}}}, 4, 0},
    {{TBCO2, "CC(TbCo2)CC", "terbium cobaltide", "Co2Tb", "Tb Co", Compo::WITH_MW, {{Tb, 1}, {Co, 2}}}, 4, 0},
    {{TBDYCO2, "CC(Tb0.3Dy0.7Co2)CC", "terbium-dysprosium-cobalt alloy", "", "Tb Dy Co", Compo::AT,
      {{Tb, 0.3}, {Dy, 0.7}, {Co, 2}}},
     4, 0},
    {{ZRCO, "ZrCo", "zirconium cobaltide", "CoZr", "Zr Co", Compo::WITH_MW, {{Zr, 1}, {Co, 1}}}, 4, 1},
    SEPARATOR,
    {{RUAL, "RuAl", "ruthenium aluminide", "AlRu", "Ru Al", Compo::WITH_MW, {{Ru, 1}, {Al, 1}}}, 7, 0},
    {{RU53, "CC(Ru53Al47)CC", "ruthenium-aluminum alloy", "RuAl AlRu", "Ru Al", Compo::AT, {{Ru, 53}, {Al, 47}}}, 3, 0},
    {{RUGE, "CC(Ru0.5Ge0.5)CC", "ruthenium germanide", "RuGe GeRu", "Ru Ge", Compo::WITH_MW, {{Ru, 0.5}, {Ge, 0.5}}},
     2, 0},
    {{RU2GE3, "CC(Ru0.4Ge0.6)CC", "ruthenium-germanium alloy", "Ge0.6Ru0.4 GeRu RuGe", "Ru Ge", Compo::WITH_MW,
      {{Ru, 0.4}, {Ge, 0.6}}},
     2, 0},
    {{RU2SN3, "CC(Ru0.4Sn0.6)CC", "ruthenium-tin alloy", "SnRu RuSn", "Ru Sn", Compo::WITH_MW, {{Ru, 0.4}, {Sn, 0.6}}},
     2, 0},
    {{RU3SN7, "CC(Ru0.3Sn0.7)CC", "ruthenium-tin alloy", "SnRu RuSn", "Ru Sn", Compo::WITH_MW, {{Ru, 0.3}, {Sn, 0.7}}},
     2, 0},
    SEPARATOR,
    {{LANI5, "CC(LaNi5)CC", "lanthanum-nickel", "Ni5La", "La Ni", Compo::WITH_MW, {{La, 1}, {Ni, 5}}}, 10, 0},
    {{LANICO, "CC(LaNi4.25Co0.75)CC", "lanthanum-nickel-cobalt alloy", "", "La Ni Co", Compo::AT,
      {{La, 1}, {Ni, 4.25}, {Co, 0.75}}},
     10, 0},
};

double at(long uid, int p, int phase, double x, int orientation = -1) {
  return DataChecker::value(a().at(uid, p, phase, orientation), p, x);
}

// The value of segment k of a set at x, whichever segment x falls in.
double segment(const BlockOfData& d, int k, double x) { return DataTest::polynomialValue(d.getEquation(k), x); }

TEST(IntermetallicsP03_CobaltidesRutheniumCompounds, AppendsSixteenRecords) {
  expectRecords(a(), ROWS, 74, 1);
  // The material notes name the discontinuities of the expansion curves.
  const std::string curie = str(ConstantsForDiscontinuities::CURIE);
  const std::string change = str(ConstantsForDiscontinuities::PHASE_CHANGE);
  EXPECT_EQ(curie + " point near $$138K$$", str(a().byId(DYCO2).getMaterialNote()));
  EXPECT_EQ(curie + " point near $$230K$$", str(a().byId(TBCO2).getMaterialNote()));
  EXPECT_EQ(change + " near $$108K$$, " + curie + " point near $$164K$$", str(a().byId(TBDYCO2).getMaterialNote()));
  for (int i : {0, 5, 7, 8, 9, 10, 11, 12, 14, 15}) EXPECT_EQ("", str(a().record(i).getMaterialNote())) << i;
}

// Phase = strain-rate slot, orientation = test-temperature slot, written
// from the hottest test down; the test temperature converted from Celsius.
TEST(IntermetallicsP03_CobaltidesRutheniumCompounds, CompressionTestsCarryTheirRatesAndTemperatures) {
  const double rates[] = {0.001, 0.01, 0.1, 1, 10};
  const char* rateLabels[] = {"0.001/s", "0.01/s", "0.1/s", "1/s", "10/s"};
  const int celsius[] = {900, 1000, 1100, 1150};
  // The peak (inner breakpoint) strain of each test, [rate][temperature].
  const double peak[5][4] = {{0.05, 0.025, 0.05, 0.05},
                             {0.05, 0.05, 0.05, 0.075},
                             {0.025, 0.05, 0.1, 0.05},
                             {0.05, 0.075, 0.075, 0.075},
                             {0.075, 0.1, 0.1, 0.1}};
  int sets = 0;
  DataTest::forEachDataSet(a().byId(TI3AL_NB), [&](int p, int, int, const BlockOfData&) {
    EXPECT_EQ(P::COMP_TRUE_STRESS_STRAIN, p);
    ++sets;
  });
  EXPECT_EQ(20, sets);
  const std::string plain = str(a().at(TI3AL_NB, P::COMP_TRUE_STRESS_STRAIN, 0, 0).getNote());
  for (int q = 0; q < 5; ++q) {
    EXPECT_EQ(rateLabels[q], a().phaseLabel(TI3AL_NB, P::COMP_TRUE_STRESS_STRAIN, q));
    for (int o = 0; o < 4; ++o) {
      SCOPED_TRACE(testing::Message() << q << " " << o);
      const BlockOfData& d = a().at(TI3AL_NB, P::COMP_TRUE_STRESS_STRAIN, q, o);
      EXPECT_EQ("tested at $$" + std::to_string(celsius[o]) + "C$$",
                a().orientationLabel(TI3AL_NB, P::COMP_TRUE_STRESS_STRAIN, q, o));
      EXPECT_EQ(TempConversion::convertCtoK(celsius[o]), d.getRefTemperatureK());
      EXPECT_EQ(rates[q], d.getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz());
      ASSERT_EQ(2, d.getNumOfEqu());
      EXPECT_EQ(0.0, d.getTemperature(0));
      EXPECT_EQ(peak[q][o], d.getTemperature(1));
      EXPECT_EQ(0.5, d.getTemperature(2));
      EXPECT_EQ(0, d.getEquationType());
      EXPECT_EQ(str(PhaseOrientationNames::DEFAULT_VERSION_HISTORY), str(d.getAddEditHistoryVersionStr()));
      // The four wavy curves (1 and 10 per second at 1100 C and 1150 C) close
      // the common note with a remark of their own.
      const std::string note = str(d.getNote());
      const bool wavy = q >= 3 && o >= 2;
      EXPECT_EQ(wavy, note != plain);
      EXPECT_EQ(0u, note.find(plain));
      EXPECT_EQ(str(a().at(TI3AL_NB, P::COMP_TRUE_STRESS_STRAIN, 2, 3).getReference()), str(d.getReference()));
    }
  }
  const BlockOfData& first = a().at(TI3AL_NB, P::COMP_TRUE_STRESS_STRAIN, 2, 3);
  EXPECT_NEAR(45.28302, segment(first, 0, 0), 1e-5);
  EXPECT_NEAR(56.6038, segment(first, 0, 0.05), 1e-3);
  EXPECT_NEAR(56.6038, segment(first, 1, 0.05), 1e-3);
  EXPECT_NEAR(52.1890, segment(first, 1, 0.5), 1e-3);
}

// DyCo2 at 0 T: zero at its reference temperature 200 K, its end; the two
// segments meet at 120 K; the first-order transition takes dL/L through 0.
TEST(IntermetallicsP03_CobaltidesRutheniumCompounds, LavesPhaseExpansionAtTwoFields) {
  const BlockOfData& d = a().at(DYCO2, P::DL_L, 0, 0);
  EXPECT_EQ(200.0, d.getRefTemperatureK());
  EXPECT_NEAR(0.0, at(DYCO2, P::DL_L, 0, 200, 0), 1e-8);
  EXPECT_NEAR(4.862e-4, segment(d, 0, 120), 5e-7);
  EXPECT_NEAR(4.862e-4, segment(d, 1, 120), 5e-7);
  EXPECT_GT(at(DYCO2, P::DL_L, 0, 134.1, 0), 0);
  EXPECT_LT(at(DYCO2, P::DL_L, 0, 137.95, 0), 0);
  // Orientation 0 is 0 T and 1 is 1 T for every set of the three phases,
  // all marked as added in one later release; no other set carries that code.
  const struct {
    long uid;
    double refT, last;
  } laves[] = {{DYCO2, 200, 200}, {TBCO2, 293, 300.16}, {TBDYCO2, 293, 300.16}};
  for (const auto& l : laves)
    for (int p : {P::DL_L, P::MTE})
      for (int o = 0; o < 2; ++o) {
        SCOPED_TRACE(testing::Message() << l.uid << " " << p << " " << o);
        const BlockOfData& s = a().at(l.uid, p, 0, o);
        EXPECT_EQ(o == 0 ? "at 0 T magnetic field" : "at 1 T magnetic field", a().orientationLabel(l.uid, p, 0, o));
        EXPECT_EQ(str(PhaseOrientationNames::SOLID_PHASE), a().phaseLabel(l.uid, p, 0));
        EXPECT_EQ(l.refT, s.getRefTemperatureK());
        EXPECT_EQ(l.last, s.getTemperature(s.getNumOfEqu()));
        EXPECT_NE(std::string::npos, str(s.getNote()).find(o == 0 ? ", at 0 T magnetic field, " : ", at 1 T magnetic field, "));
      }
  int late = 0;
  for (int i = 0; i < a().records(); ++i)
    DataTest::forEachDataSet(a().record(i), [&](int, int, int, const BlockOfData& s) {
      const std::string v = str(s.getAddEditHistoryVersionStr());
      EXPECT_TRUE(v == "958" || v == str(PhaseOrientationNames::DEFAULT_VERSION_HISTORY)) << v;
      if (v == "958") {
        const long uid = a().record(i).getUniqueID();
        EXPECT_TRUE(uid == DYCO2 || uid == TBCO2 || uid == TBDYCO2) << uid;
        ++late;
      }
    });
  EXPECT_EQ(12, late);
}

// ZrCo's density is a bare single value; its elastic constants hang
// together as E = 2G(1 + v) and K = E / (3(1 - 2v)).
TEST(IntermetallicsP03_CobaltidesRutheniumCompounds, ZrCoDensityAndElasticConstants) {
  const BlockOfData& rho = a().at(ZRCO, P::DENSITY, 0);
  EXPECT_TRUE(rho.isSinglePointData());
  EXPECT_DOUBLE_EQ(7.6, DataTest::curveValue(rho, 293));
  // The class passes an empty note: the model's own note of a single value
  // stands alone.
  EXPECT_EQ("room temperature value", str(rho.getNote()));
  EXPECT_EQ("", str(rho.getReference()));
  for (double T : {0.0, 25.0, 60.0, 293.0, 375.0}) {
    const double E = at(ZRCO, P::ELASTIC_MODULUS, 0, T), G = at(ZRCO, P::SHEAR_MODULUS, 0, T);
    const double nu = at(ZRCO, P::POISSONS_RATIO, 0, T), K = at(ZRCO, P::BULK_MODULUS, 0, T);
    EXPECT_NEAR(E, 2 * G * (1 + nu), 0.002 * E) << T;
    EXPECT_NEAR(K, E / (3 * (1 - 2 * nu)), 0.01 * K) << T;
  }
  for (int p : {P::ELASTIC_MODULUS, P::SHEAR_MODULUS, P::BULK_MODULUS, P::POISSONS_RATIO}) {
    EXPECT_EQ(375.0, a().at(ZRCO, p, 0).getTemperature(2)) << p;
    EXPECT_EQ(str(a().at(ZRCO, P::ELASTIC_MODULUS, 0).getReference()), str(a().at(ZRCO, p, 0).getReference()));
  }
}

// The resistivity curve written twice: the conductivity is its reciprocal,
// and its note says so.
TEST(IntermetallicsP03_CobaltidesRutheniumCompounds, RutheniumAluminideLoopPairs) {
  for (long uid : {RUAL, RU53}) {
    expectPair(a().byId(uid), P::ELECTRICAL_RESISTIVITY, P::ELECTRICAL_CONDUCTIVITY, 0, 0, "");
    const std::string base = str(a().at(uid, P::THERMAL_CONDUCTIVITY, 0, 0).getNote());
    EXPECT_EQ(base, str(a().at(uid, P::ELECTRICAL_RESISTIVITY, 0, 0).getNote()));
    EXPECT_EQ(base + ", " + str(ConstantsForEstimatedFrom::CALCULATED_AS_1_OVER_THE_RESISTIVITY),
              str(a().at(uid, P::ELECTRICAL_CONDUCTIVITY, 0, 0).getNote()));
    for (int p : {P::THERMAL_CONDUCTIVITY, P::ELECTRICAL_RESISTIVITY, P::ELECTRICAL_CONDUCTIVITY}) {
      EXPECT_EQ("reactive hot isostatic pressed", a().orientationLabel(uid, p, 0, 0));
      EXPECT_EQ(723.16, a().at(uid, p, 0, 0).getTemperature(1));
    }
  }
  EXPECT_NEAR(1.4023e-07, at(RUAL, P::ELECTRICAL_RESISTIVITY, 0, 293, 0), 1e-11);
  EXPECT_NEAR(7.1310e+06, at(RUAL, P::ELECTRICAL_CONDUCTIVITY, 0, 293, 0), 1e2);
  EXPECT_GT(at(RU53, P::ELECTRICAL_RESISTIVITY, 0, 293, 0), at(RUAL, P::ELECTRICAL_RESISTIVITY, 0, 293, 0));
  // RuAl's expansion sets run at phase level to 1800 K.
  for (int p : {P::DL_L, P::CTE, P::DENSITY, P::MTE}) EXPECT_EQ(1800.0, a().at(RUAL, p, 0).getTemperature(1)) << p;
  EXPECT_EQ(293.0, a().at(RUAL, P::MTE, 0).getRefTemperatureK());
  EXPECT_EQ(0.0, a().at(RUAL, P::CTE, 0).getRefTemperatureK());
}

// Each specific heat is its heat capacity over the formula unit's molar
// mass, coefficient by coefficient; Ru2Ge3's steps at its phase change.
TEST(IntermetallicsP03_CobaltidesRutheniumCompounds, HeatCapacityAndSpecificHeat) {
  const struct {
    long uid;
    double mw;
  } cases[] = {{RUGE, 86.855}, {RU2GE3, 84.012}, {RU2SN3, 111.654}, {RU3SN7, 113.418}};
  for (const auto& c : cases) {
    const BlockOfData& hc = a().at(c.uid, P::HEAT_CAPACITY, 0);
    const BlockOfData& sh = a().at(c.uid, P::SPECIFIC_HEAT, 0);
    ASSERT_EQ(hc.getNumOfEqu(), sh.getNumOfEqu());
    EXPECT_EQ(0, sh.getEquationType());
    EXPECT_EQ(str(hc.getNote()), str(sh.getNote()));
    EXPECT_EQ(str(hc.getReference()), str(sh.getReference()));
    for (int k = 0; k < hc.getNumOfEqu(); ++k) {
      EXPECT_EQ(hc.getTemperature(k), sh.getTemperature(k));
      for (double T : {hc.getTemperature(k), hc.getTemperature(k + 1)})
        EXPECT_NEAR(segment(hc, k, T) / c.mw, segment(sh, k, T), 1e-8) << c.uid << " " << T;
    }
  }
  const BlockOfData& hc = a().at(RU2GE3, P::HEAT_CAPACITY, 0);
  EXPECT_NEAR(6.1858, segment(hc, 0, 855), 1e-4);
  EXPECT_NEAR(5.8795, segment(hc, 1, 855), 1e-4);
  EXPECT_NEAR(5.5380, at(RU2GE3, P::HEAT_CAPACITY, 0, 293), 1e-4);
  EXPECT_NEAR(0.065919, at(RU2GE3, P::SPECIFIC_HEAT, 0, 293), 1e-6);
}

// LaNi5 and its cobalt derivative: per axis the CTE is d(dL/L)/dT and the
// mean coefficient dL/L over (T - 293); the axes make up the polycrystal.
TEST(IntermetallicsP03_CobaltidesRutheniumCompounds, LaNi5ExpansionByAxis) {
  EXPECT_NEAR(0.0, at(LANI5, P::DL_L, 0, 293, 0), 1e-10);
  EXPECT_NEAR(-2.0084e-03, at(LANI5, P::DL_L, 0, 100, 0), 1e-7);
  EXPECT_NEAR(1.3589e-05, at(LANI5, P::CTE, 0, 300, 0), 1e-9);
  const char* labels[] = {"polycrystal", "a-axis", "c-axis"};
  for (long uid : {LANI5, LANICO}) {
    for (int o = 0; o < 3; ++o) {
      SCOPED_TRACE(testing::Message() << uid << " " << o);
      for (int p : {P::DL_L, P::MTE, P::CTE}) {
        EXPECT_EQ(labels[o], a().orientationLabel(uid, p, 0, o));
        EXPECT_EQ(p == P::CTE ? 0.0 : 293.0, a().at(uid, p, 0, o).getRefTemperatureK());
      }
      for (double T : {100.0, 150.0, 250.0, 300.0}) {
        const double h = 0.01;
        const double slope = (at(uid, P::DL_L, 0, T + h, o) - at(uid, P::DL_L, 0, T - h, o)) / (2 * h);
        EXPECT_NEAR(slope, at(uid, P::CTE, 0, T, o), 1e-4 * slope) << T;
        if (std::fabs(T - 293) > 1) {
          EXPECT_NEAR(at(uid, P::DL_L, 0, T, o) / (T - 293), at(uid, P::MTE, 0, T, o), 1e-4 * at(uid, P::MTE, 0, T, o))
              << T;
        }
      }
    }
    for (double T : {100.0, 200.0, 300.0})
      EXPECT_NEAR(at(uid, P::DL_L, 0, T, 0), (2 * at(uid, P::DL_L, 0, T, 1) + at(uid, P::DL_L, 0, T, 2)) / 3, 2e-7)
          << uid << " " << T;
    EXPECT_EQ(str(ConstantsForEstimatedFrom::CALCULATED_FROM_RT_DENSITY_AND_DL_L),
              str(a().at(uid, P::DENSITY, 0).getNote()));
  }
}

}  // namespace
