// Checks that the aluminium alloy classes from zDefineAlAlloysP40 on share:
// an expansion group and its relations, strengths after holds of 10 h,
// 1000 h and 10,000 h, and the rupture, creep-strength and isochronous
// curves of a temper at three test temperatures.  Header only: the test folder builds its
// *Test.cpp files.
#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "catalog/DefinePropNames.h"
#include "catalog/TempConversion.h"
#include "data/AlAlloysTestSupport.h"
#include "data/FunctionsForDataInput.h"
#include "model/BlockOfData.h"
#include "model/Material.h"
#include "notes/ConstantsForEstimatedFrom.h"
#include "support/LarsonMillerCheck.h"

namespace AlAlloysTest {

/// A temperature in degrees Fahrenheit or Celsius in kelvin, as the data
/// are converted at load.
inline double F(double fahrenheit) { return TempConversion::convertFtoK(fahrenheit); }
inline double C(double celsius) { return TempConversion::convertCtoK(celsius); }

/// The test temperatures of the handbook's creep and rupture data at 75 F,
/// 100 C and 300 F, by orientation.
inline const std::vector<double>& creepTemperatures() {
  static const std::vector<double> kelvin = {F(75), C(100), F(300)};
  return kelvin;
}

/// The properties a record holds data for.
inline std::set<int> propertiesOf(const Material& m) {
  std::set<int> s;
  DataTest::forEachDataSet(m, [&](int p, int, int, const BlockOfData&) { s.insert(p); });
  return s;
}

/// Expects a record to hold `count` curves, none a single value, of exactly
/// the `properties`, each with the default version history and no tested
/// composition.
inline void expectCurvesOf(const Material& m, int count, const std::set<int>& properties) {
  EXPECT_EQ(count, DataTest::countDataSets(m));
  DataTest::forEachDataSet(m, [&](int p, int, int, const BlockOfData& d) {
    EXPECT_FALSE(d.isSinglePointData()) << p;
    EXPECT_EQ("948", str(d.getAddEditHistoryVersionStr())) << p;
    EXPECT_EQ("", str(d.getComposition())) << p;
  });
  EXPECT_EQ(properties, propertiesOf(m));
}

/// Expects a record's expansion group on `first` K to `last` K: dL/L zero
/// at 293 K, its reference temperature and the mean coefficient's 293 K,
/// the mean coefficient dL/L over (T - 293 K), the coefficient its slope and
/// the density `density` g/cm3 over (1 + dL/L)^3.
inline void expectExpansionGroup(const Material& m, double first, double last, double density) {
  const BlockOfData *dll = DataTest::dataSet(m, DLL, 0, -1), *mte = DataTest::dataSet(m, MTE, 0, -1),
                    *cte = DataTest::dataSet(m, CTE, 0, -1), *rho = DataTest::dataSet(m, RHO, 0, -1);
  ASSERT_TRUE(dll && mte && cte && rho);
  for (const BlockOfData* d : {dll, mte, cte, rho}) {
    EXPECT_EQ(first, d->getTemperature(0));
    EXPECT_EQ(last, lastBreakpoint(*d));
  }
  EXPECT_EQ(293.0, dll->getRefTemperatureK());
  EXPECT_EQ(293.0, mte->getRefTemperatureK());
  EXPECT_NEAR(0.0, valueAt(*dll, DLL, 293), 1e-9);
  for (int s = 0; s <= 40; ++s) {
    const double t = first + (last - first) * s / 40, e = valueAt(*dll, DLL, t);
    EXPECT_NEAR(density / std::pow(1 + e, 3), valueAt(*rho, RHO, t), 1e-5) << t;
    EXPECT_NEAR((valueAt(*dll, DLL, t + 0.5) - valueAt(*dll, DLL, t - 0.5)), valueAt(*cte, CTE, t), 1e-9) << t;
    if (std::fabs(t - 293) > 5) {
      EXPECT_NEAR(e / (t - 293), valueAt(*mte, MTE, t), 1e-9) << t;
    }
  }
}

/// Expects a record's expansion relations every 10 K from 0 K to `last` K:
/// dL/L zero at 293 K, the density `density` g/cm3 over (1 + dL/L)^3, the
/// mean coefficient dL/L over (T - 293 K) and, where the record has it, the
/// coefficient the slope of dL/L above 20 K.
inline void expectExpansionRelations(const BlockOfData& dll, const BlockOfData* cte, const BlockOfData& mte,
                                     const BlockOfData& rho, double density, double last) {
  EXPECT_NEAR(0.0, valueAt(dll, DLL, 293), 1e-9);
  for (double t = 0; t <= last; t += 10) {
    const double e = valueAt(dll, DLL, t);
    EXPECT_NEAR(density / std::pow(1 + e, 3), valueAt(rho, RHO, t), 1e-5) << t;
    if (cte && t >= 20.5) {
      EXPECT_NEAR(valueAt(dll, DLL, t + 0.5) - valueAt(dll, DLL, t - 0.5), valueAt(*cte, CTE, t), 1e-9) << t;
    }
    if (std::fabs(t - 293) > 5) {
      EXPECT_NEAR(e / (t - 293), valueAt(mte, MTE, t), 1e-9) << t;
    }
  }
}

/// Expects a record's shear and bulk modulus to be E / (2 (1 + v)) and
/// E / (3 (1 - 2 v)) of its modulus and Poisson's ratio from 0 K to 500 C,
/// within 0.08% and 0.05% of the modulus.
inline void expectShearAndBulkFromModulus(const Material& m) {
  const BlockOfData *e = DataTest::dataSet(m, E, 0, -1), *nu = DataTest::dataSet(m, NU, 0, -1),
                    *g = DataTest::dataSet(m, G, 0, -1), *b = DataTest::dataSet(m, B, 0, -1);
  ASSERT_TRUE(e && nu && g && b);
  for (int s = 0; s <= 20; ++s) {
    const double t = 773.16 * s / 20, y = valueAt(*e, E, t), v = valueAt(*nu, NU, t);
    EXPECT_NEAR(y / (2 * (1 + v)), valueAt(*g, G, t), 0.002 * y / 2.6) << t;
    EXPECT_NEAR(y / (3 * (1 - 2 * v)), valueAt(*b, B, t), 0.0005 * y) << t;
  }
}

/// A record of these classes as its test counts it: unique ID, name
/// (the UNS number is "A9" and the name), other names, data sets and single
/// values among them, solidus and liquidus (0: not set) and properties.
struct RecordCounts {
  long uid;
  const char *name, *other;
  int sets, singles;
  double solidus, liquidus;
  std::set<int> properties;
};

/// Expects a record to be as its row counts it, with a composition of the
/// family's form, each set of the version history `version` gives its
/// property and phase (without it, the default), and without a tested
/// composition where `untested`.
inline void expectRecordCounts(const Material& m, const RecordCounts& r,
                               const std::function<std::string(int, int)>& version = nullptr, bool untested = true) {
  SCOPED_TRACE(r.name);
  EXPECT_EQ(r.uid, m.getUniqueID());
  EXPECT_EQ(r.name, str(m.getFullName()));
  EXPECT_EQ(std::string("A9") + r.name, str(m.getMaterialStandard((MaterialStandardsEnums::MaterialStandardsTypes)0)));
  EXPECT_EQ(r.other, str(m.getOtherNames()));
  EXPECT_EQ("Al", str(m.getElementFamily()));
  EXPECT_EQ(0u, str(m.getComposition()).find("bal. Al, "));
  EXPECT_TRUE(endsWith(str(m.getComposition()), " (wt %)"));
  EXPECT_EQ(r.solidus, m.getTsol());
  EXPECT_EQ(r.liquidus, m.getTliq());
  EXPECT_EQ(r.sets, DataTest::countDataSets(m));
  EXPECT_EQ(r.properties, propertiesOf(m));
  int singles = 0;
  DataTest::forEachDataSet(m, [&](int p, int q, int, const BlockOfData& d) {
    singles += d.isSinglePointData();
    EXPECT_EQ(version ? version(p, q) : std::string("948"), str(d.getAddEditHistoryVersionStr())) << p << "|" << q;
    if (untested) {
      EXPECT_EQ("", str(d.getComposition())) << p;
    }
  });
  EXPECT_EQ(r.singles, singles);
}

/// Expects 7075's expansion group as another alloy carries it from 0 K to
/// 700 K: the notes "same data as 7075" (the expansion and its coefficient
/// with the calculation named), one reference for all four, the reference
/// temperatures of 293 K of the expansion and the mean coefficient, the
/// coefficient from 20 K, and the relations with the density `density`.
inline void expect7075Expansion(const Material& m, double density) {
  const BlockOfData *dll = DataTest::dataSet(m, DLL, 0, -1), *cte = DataTest::dataSet(m, CTE, 0, -1),
                    *mte = DataTest::dataSet(m, MTE, 0, -1), *rho = DataTest::dataSet(m, RHO, 0, -1);
  ASSERT_TRUE(dll && cte && mte && rho);
  const std::string same = "same data as 7075";
  EXPECT_EQ(same + ", " + str(ConstantsForEstimatedFrom::CALCULATED_FROM_MTE()), str(dll->getNote()));
  EXPECT_EQ(str(dll->getNote()), str(cte->getNote()));
  EXPECT_EQ(same, str(mte->getNote()));
  EXPECT_EQ(str(ConstantsForEstimatedFrom::CALCULATED_FROM_RT_DENSITY_AND_DL_L), str(rho->getNote()));
  for (const BlockOfData* d : {cte, mte, rho}) {
    EXPECT_EQ(str(dll->getReference()), str(d->getReference()));
    EXPECT_EQ(700.0, lastBreakpoint(*d));
  }
  EXPECT_EQ(293.0, dll->getRefTemperatureK());
  EXPECT_EQ(293.0, mte->getRefTemperatureK());
  EXPECT_EQ(0.0, cte->getRefTemperatureK());
  EXPECT_EQ(0.0, rho->getRefTemperatureK());
  EXPECT_EQ(20.0, cte->getTemperature(0));
  EXPECT_EQ(0.0, rho->getTemperature(0));
  expectExpansionRelations(*dll, cte, *mte, *rho, density, 700);
}

/// Expects a temper's tensile and yield strength after holds (phase 0,
/// named `temper`): orientations 0 to 2 for 10 h, 1000 h and 10,000 h with
/// their labels and notes, from 77 K to `last10` K after 10 h and to
/// `lastLonger` K after the longer holds, each joined, and the longer hold
/// weaker at `weaker` K.
inline void expectStrengthAfterHolds(const Material& m, const std::string& temper, double last10, double lastLonger,
                                     std::initializer_list<double> weaker) {
  constexpr int UTS = DefinePropNames::ULTIMATE_TENSILE_STRENGTH, YS = DefinePropNames::YIELD_STRENGTH;
  const char* holds[] = {"10 h hold", "1000 h hold", "10,000 h hold"};
  const char* noted[] = {"10 h", "1,000 h", "10,000 h"};
  for (int p : {UTS, YS}) {
    EXPECT_EQ(temper, str(DataTest::phaseLabel(m, p, 0)));
    EXPECT_EQ(3, orientations(m, p, 0));
    const BlockOfData* d[3];
    for (int o = 0; o < 3; ++o) {
      d[o] = DataTest::dataSet(m, p, 0, o);
      ASSERT_TRUE(d[o]) << p << "|" << o;
      EXPECT_EQ(std::to_string(m.getUniqueID()) + "|" + std::to_string(p) + "|0|" + std::to_string(o),
                str(d[o]->getDatasetUniqueIdentifierStr()));
      EXPECT_EQ(holds[o], str(DataTest::orientationLabel(m, p, 0, o)));
      EXPECT_EQ(temper + ", value after hold of " + noted[o] + (p == YS ? ", 0.2% offset" : ""), str(d[o]->getNote()));
      EXPECT_EQ(77.0, d[o]->getTemperature(0));
      EXPECT_EQ(o == 0 ? last10 : lastLonger, lastBreakpoint(*d[o]));
      expectPiecesJoin(*d[o], p, 0.01);
    }
    for (double t : weaker) {
      EXPECT_GT(valueAt(*d[0], p, t), valueAt(*d[1], p, t)) << p << " at " << t;
      EXPECT_GT(valueAt(*d[1], p, t), valueAt(*d[2], p, t)) << p << " at " << t;
    }
  }
}

/// Expects the stress-rupture curves of phase 0 at the test temperatures
/// `kelvin` (orientations 0 on) to carry the note `note` and, from
/// orientation `firstOnMaster` on, to lie on the master curve (the
/// orientation after them) at their Larson-Miller parameter within 0.1%,
/// from 0.1 h to 1000 h.
inline void expectRuptureOnMaster(const Material& m, const std::vector<double>& kelvin, const std::string& note,
                                  int firstOnMaster) {
  constexpr int SR = DefinePropNames::STRESS_RUPTURE;
  const int n = (int)kelvin.size();
  const BlockOfData* master = DataTest::dataSet(m, SR, 0, n);
  ASSERT_TRUE(master);
  EXPECT_EQ("Master curve (LMP)", str(DataTest::orientationLabel(m, SR, 0, n)));
  EXPECT_EQ(0.0, master->getRefTemperatureK());
  for (int o = 0; o < n; ++o) {
    const BlockOfData* d = DataTest::dataSet(m, SR, 0, o);
    ASSERT_TRUE(d) << o;
    EXPECT_EQ(kelvin[o], d->getRefTemperatureK()) << o;
    EXPECT_EQ(note, str(d->getNote()));
    EXPECT_EQ(3, (int)d->getEquationType());
    EXPECT_EQ(0.1, d->getTemperature(0));
    EXPECT_EQ(1000.0, lastBreakpoint(*d));
    if (o < firstOnMaster) continue;
    for (int s = 0; s <= 8; ++s) {
      const double h = 0.1 * std::pow(10.0, s / 2.0), v = valueAt(*d, SR, h);
      EXPECT_NEAR(valueAt(*master, SR, LarsonMillerCheck::parameter(kelvin[o], master->getLMP_Constant(), h)), v,
                  1e-3 * v)
          << o << " at " << h;
    }
  }
}

/// A creep-strength master curve as its Larson-Miller record and range
/// give it (constant 0: the level has none).
struct CreepMaster {
  double constant;
  int minT, maxT, spread;
  double x0, x1;
};

/// Expects the creep strength of phases 0 to 3 (0.1%, 0.2%, 0.5%, 1% total
/// strain) at the test temperatures `kelvin` (orientations 0 on, those a
/// level has) and its master curve after them: the level in percent as
/// every set's extra value, one note for all, each curve joined and above
/// the level below at the same temperature, and within its master curve's
/// spread of it.  The sets `own` names (phase and orientation, the master
/// being orientation kelvin.size()) are the source's own: they are not
/// compared with the levels beside them.
inline void expectCreepLevels(const Material& m, const std::vector<double>& kelvin, const CreepMaster (&masters)[4],
                              std::initializer_list<std::pair<int, int>> own = {}) {
  constexpr int CS = DefinePropNames::CREEP_STRENGTH;
  const int n = (int)kelvin.size();
  auto isOwn = [&](int q, int o) {
    for (const auto& k : own)
      if (k.first == q && k.second == o) return true;
    return false;
  };
  const BlockOfData* first = nullptr;
  for (int q = 0; q < 4; ++q) {
    const CreepMaster& c = masters[q];
    const BlockOfData* master = DataTest::dataSet(m, CS, q, n);
    EXPECT_EQ(c.constant > 0, master != nullptr) << q;
    if (master) {
      EXPECT_EQ(CREEP_LEVELS[q], extraOf(*master));
      EXPECT_EQ(c.constant, master->getLMP_Constant()) << q;
      EXPECT_EQ(c.minT, master->getLMP_MinT()) << q;
      EXPECT_EQ(c.maxT, master->getLMP_MaxT()) << q;
      EXPECT_EQ(c.spread, master->getLMP_info().percentSpread) << q;
      EXPECT_EQ(c.x0, master->getTemperature(0)) << q;
      EXPECT_EQ(c.x1, lastBreakpoint(*master)) << q;
      EXPECT_EQ(0.0, master->getRefTemperatureK());
    }
    for (int o = 0; o < n; ++o) {
      const BlockOfData* d = DataTest::dataSet(m, CS, q, o);
      if (!d) continue;
      if (!first) first = d;
      SCOPED_TRACE(std::to_string(q) + "|" + std::to_string(o));
      EXPECT_EQ(CREEP_LEVELS[q], extraOf(*d));
      EXPECT_EQ(kelvin[o], d->getRefTemperatureK());
      EXPECT_EQ(str(first->getNote()), str(d->getNote()));
      EXPECT_EQ(0.1, d->getTemperature(0));
      expectPiecesJoin(*d, CS, 0.01);
      if (q > 0 && DataTest::dataSet(m, CS, q - 1, o) && !isOwn(q, o) && !isOwn(q - 1, o))
        expectCreepLevelAbove(*d, *DataTest::dataSet(m, CS, q - 1, o));
      if (!master || isOwn(q, o) || isOwn(q, n)) continue;
      for (int s = 0; s <= 8; ++s) {
        const double h = 0.1 * std::pow(lastBreakpoint(*d) / 0.1, s / 8.0), v = valueAt(*d, CS, h);
        const double x = LarsonMillerCheck::parameter(kelvin[o], c.constant, h);
        if (x < c.x0 || x > c.x1) continue;
        EXPECT_NEAR(v, valueAt(*master, CS, x), c.spread / 100.0 * 1.05 * v) << "at " << h;
      }
    }
  }
}

/// Expects the isochronous curves of phases 0 on (one per test temperature
/// of `kelvin`) after 0.1 h, 1 h, 10 h, 100 h and 1000 h: their labels
/// (1,000 h with its comma), durations, temperatures and notes (`prefix`
/// and the interpolation note of their first breakpoint), each from zero,
/// rising, joined and above the longer one, and at each breakpoint the
/// creep strength of that strain's level (phase 0 to 3) at its temperature
/// and duration within `tolerance` (`quotedTolerance` for the source's own
/// curve, phase 0 after 0.1 h); the levels' phases start at `levelPhase`.
/// Returns the number of curves.
inline int expectIsochronousOnCreepLevels(const Material& m, const std::vector<double>& kelvin,
                                          const std::string& prefix, double tolerance, double quotedTolerance,
                                          int levelPhase = 0) {
  constexpr int CS = DefinePropNames::CREEP_STRENGTH, IC = DefinePropNames::ISOCHRONOUS_CREEP;
  const char* times[] = {"0.1", "1", "10", "100", "1,000"};
  const double hours[] = {0.1, 1, 10, 100, 1000};
  int curves = 0;
  for (int q = 0; q < (int)kelvin.size(); ++q) {
    EXPECT_EQ(5, orientations(m, IC, q)) << q;
    for (int o = 0; o < 5; ++o) {
      const BlockOfData* d = DataTest::dataSet(m, IC, q, o);
      if (!d) {
        ADD_FAILURE() << "no isochronous curve " << q << "|" << o;
        continue;
      }
      ++curves;
      SCOPED_TRACE(std::to_string(q) + "|" + std::to_string(o));
      EXPECT_EQ(std::string(times[o]) + " h", str(DataTest::orientationLabel(m, IC, q, o)));
      EXPECT_EQ(hours[o], extraOf(*d));
      EXPECT_EQ(kelvin[q], d->getRefTemperatureK());
      EXPECT_EQ(prefix + str(FunctionsForDataInput::getTotalStrain_IC_Note_no_LMP(d->getTemperature(1), times[o])),
                str(d->getNote()));
      expectIsochronousShape(*d, o < 4 ? DataTest::dataSet(m, IC, q, o + 1) : nullptr, lastBreakpoint(*d));
      for (int k = 1; k <= d->getNumOfEqu(); ++k) {
        const double strain = d->getTemperature(k), v = valueAt(*d, IC, strain);
        const BlockOfData* level = DataTest::dataSet(m, CS, levelPhase + creepLevelOfStrain(strain), q);
        if (!level) {
          ADD_FAILURE() << "no creep level for " << strain;
          continue;
        }
        EXPECT_NEAR(valueAt(*level, CS, hours[o]), v, (q == 0 && o == 0 ? quotedTolerance : tolerance) * v) << strain;
      }
    }
  }
  return curves;
}

}  // namespace AlAlloysTest
