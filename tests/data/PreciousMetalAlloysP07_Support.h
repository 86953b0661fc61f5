// The gold, palladium and platinum alloy classes from
// zDefinePreciousMetalAlloysP07 on, for their tests: the handbook audit of
// one of these classes alone, the pure metals' handbook resistivities and
// densities the audits compare with, the resistivity and conductivity pairs
// of a list of records, the numbers a set's note names, the test
// temperatures that orientation labels give in Celsius, the records of a
// class in order, the shear and bulk moduli from E and v, the brochures'
// thermal sets, the master
// curves and the rupture curves against them, and the degree of an
// equation text.
// Header only: the test folder builds its *Test.cpp files.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdlib>
#include <map>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "data/HandbookCheckSupport.h"
#include "data/PreciousMetalAlloysTestSupport.h"
#include "model/BlockOfData.h"
#include "notes/ConstantsForCreepFatigueData.h"
#include "notes/ConstantsForEstimatedFrom.h"
#include "notes/PhaseOrientationNames.h"
#include "notes/References.h"
#include "notes/ReferencesMetalCompanies.h"

namespace PreciousMetalAlloysTest {
inline namespace P07Line {

/// The handbook audit of one class of these (P07 on) alone, room for
/// `records`, records looked up by unique ID.
inline HandbookCheck::Family ownHandbookFamily(int part, long records) {
  EXPECT_GE(part, 7);
  return handbookFamily(part, part, records);
}

/// The unique IDs first to last, a class's run of consecutive records.
inline std::vector<long> uidRange(long first, long last) {
  std::vector<long> uids;
  for (long uid = first; uid <= last; ++uid) uids.push_back(uid);
  return uids;
}

/// A pure metal's handbook values: room-temperature density (g/cm3) and
/// its electrical resistivity (ohm-m) at rising temperatures (K).
struct PureMetal {
  double density;
  std::vector<std::pair<double, double>> resistivity;
};

inline const PureMetal& gold() {
  static const PureMetal m = {19.32,
                              {{70, 0.40e-8},
                               {100, 0.65e-8},
                               {200, 1.46e-8},
                               {293, 2.21e-8},
                               {400, 3.11e-8},
                               {500, 3.97e-8},
                               {600, 4.87e-8},
                               {700, 5.82e-8},
                               {800, 6.81e-8},
                               {900, 7.86e-8}}};
  return m;
}
inline const PureMetal& palladium() {
  static const PureMetal m = {12.02,
                              {{100, 3.27e-8},
                               {200, 7.44e-8},
                               {293, 10.54e-8},
                               {400, 14.48e-8},
                               {500, 17.94e-8},
                               {600, 21.2e-8},
                               {700, 24.2e-8},
                               {800, 27.1e-8},
                               {900, 29.4e-8}}};
  return m;
}

/// The metal's resistivity at T, linear between its handbook values.
inline double resistivityOf(const PureMetal& m, double T) {
  const auto& r = m.resistivity;
  EXPECT_GE(T, r.front().first);
  EXPECT_LE(T, r.back().first);
  size_t i = 1;
  while (i + 1 < r.size() && T > r[i].first) ++i;
  const double f = (T - r[i - 1].first) / (r[i].first - r[i - 1].first);
  return r[i - 1].second + f * (r[i].second - r[i - 1].second);
}

/// The density of a mixture by its parts' specific volumes: pairs of a
/// part's density (g/cm3) and its amount (wt %).
inline double mixtureDensity(const std::vector<std::pair<double, double>>& parts) {
  double volume = 0, mass = 0;
  for (const auto& p : parts) {
    volume += p.second / p.first;
    mass += p.second;
  }
  return mass / volume;
}

/// A gold-silver-copper melt's density at T (K) by the molar volumes of
/// liquid gold (17.36 g/cm3 at 1336 K), silver (9.33 at 1235 K) and copper
/// (8.00 at 1356 K); amounts in atom per cent.
inline double goldSilverCopperMelt(double gold, double silver, double copper, double T) {
  const double* w = ElementTest::atomicWeights();
  return mixtureDensity({{17.36 - 1.5e-3 * (T - 1336), gold * w[78]},
                         {9.33 - 9.1e-4 * (T - 1235), silver * w[46]},
                         {8.00 - 8.0e-4 * (T - 1356), copper * w[28]}});
}

/// Expects every record's resistivity at (phase, orientation) to come with
/// its conductivity pair (expectConductivityPair).
inline void expectConductivityPairs(const Alloys& run, const std::vector<long>& uids, int phase = 0,
                                    int orientation = -1) {
  for (long uid : uids) expectConductivityPair(run, uid, phase, orientation);
}

/// The number a text writes right after `before` (NAN when it has none).
inline double numberAfter(const std::string& text, const std::string& before) {
  const size_t at = text.find(before);
  if (at == std::string::npos) return NAN;
  const char* start = text.c_str() + at + before.size();
  char* end = nullptr;
  const double v = std::strtod(start, &end);
  return end == start ? NAN : v;
}

/// The text with its first `from` replaced by `to`.
inline std::string replaced(std::string text, const std::string& from, const std::string& to) {
  const size_t at = text.find(from);
  if (at != std::string::npos) text.replace(at, from.size(), to);
  return text;
}

/// Expects each orientation of the record's set (0 to count - 1) to be
/// labelled "tested at $$<t>C$$..." and to hold t in kelvin as its
/// reference temperature; returns the test temperatures (K) in order.
inline std::vector<double> expectTestTemperaturesOfLabels(const Alloys& run, long uid, int property, int phase,
                                                          int count) {
  std::vector<double> kelvin;
  for (int o = 0; o < count; ++o) {
    SCOPED_TRACE(testing::Message() << uid << " orientation " << o);
    const std::string label = run.orientationLabel(uid, property, phase, o);
    EXPECT_EQ(0u, label.find("tested at $$")) << label;
    const double celsius = numberAfter(label, "tested at $$");
    EXPECT_EQ('C', label[label.find("$$") + 2 + std::to_string((int)celsius).size()]) << label;
    const BlockOfData& d = run.at(uid, property, phase, o);
    EXPECT_NEAR(celsius + 273.15, d.getRefTemperatureK(), 1e-9);
    kelvin.push_back(d.getRefTemperatureK());
  }
  EXPECT_EQ(nullptr, run.find(uid, property, phase, count));
  return kelvin;
}

/// Expects one material record to be its entry (see expectRecords).
inline void expectRecord(const Material& m, const Entry& e, const std::map<long, double>& meltingK,
                         const std::vector<long>& formulas, const std::vector<long>& literals = {}) {
  EXPECT_EQ(std::make_tuple(e.uid, std::string(e.fullName), std::string(e.family), e.noted),
            std::make_tuple(m.getUniqueID(), str(m.getFullName()), str(m.getElementFamily()),
                            !str(m.getMaterialNote()).empty()));
  const auto melting = meltingK.find(e.uid);
  EXPECT_EQ(melting != meltingK.end() ? melting->second : 0.0, m.getTmp());
  const bool formula = std::find(formulas.begin(), formulas.end(), e.uid) != formulas.end();
  const std::string c = str(m.getComposition());
  if (std::find(literals.begin(), literals.end(), e.uid) != literals.end()) {
    EXPECT_EQ(std::string::npos, c.find(" (wt %) or ")) << c;
  } else {
    EXPECT_EQ(formula, m.getMolecularWeight() > 0);
    const std::string tail = formula ? " g/mol" : "(at %)";
    EXPECT_EQ(c.size() - tail.size(), c.rfind(tail)) << c;
    EXPECT_NE(std::string::npos, c.find(" (wt %) or ")) << c;
  }
  EXPECT_EQ(e.solidusK, m.getTsol());
  EXPECT_EQ(e.liquidusK, m.getTliq());
  EXPECT_EQ(e.curves, countSets(m).curves);
  EXPECT_EQ(e.singles, countSets(m).singles);
}
/// Expects the run to hold the entries in order (identity, melting range,
/// numbers of sets) with nothing after them; a record of `meltingK` has
/// that melting point (every other none), a record of `formulas` a
/// composition ending in its formula weight, a record of `literals` a
/// composition written as a text (every other one in weight and atom per
/// cent alone).
inline void expectRecords(const Alloys& run, const std::vector<Entry>& entries,
                          const std::map<long, double>& meltingK = {}, const std::vector<long>& formulas = {},
                          const std::vector<long>& literals = {}) {
  ASSERT_EQ(run.start() + (long)entries.size(), run.end());
  int slot = 0;
  for (const Entry& e : entries) {
    SCOPED_TRACE(testing::Message() << "slot +" << slot << " " << e.fullName);
    const Material& m = run.record(slot++);
    if (e.uid < 0) {
      expectSeparator(m, e.family);
    } else {
      expectRecord(m, e, meltingK, formulas, literals);
    }
  }
}

/// Expects the record's shear and bulk moduli (at the phase) to be E / (2
/// (1 + v)) and E / (3 (1 - 2 v)) of its elastic modulus and Poisson's
/// ratio at 21 temperatures of the modulus's range, within `tolerance` of
/// E.
inline void expectModuliFromEAndV(const Alloys& run, long uid, double tolerance) {
  SCOPED_TRACE(testing::Message() << uid << " moduli from E and v");
  const BlockOfData& e = run.at(uid, P::ELASTIC_MODULUS, 0);
  const BlockOfData& v = run.at(uid, P::POISSONS_RATIO, 0);
  const BlockOfData& g = run.at(uid, P::SHEAR_MODULUS, 0);
  const BlockOfData& k = run.at(uid, P::BULK_MODULUS, 0);
  const double lo = e.getTemperature(0), hi = e.getTemperature(e.getNumOfEqu());
  for (int i = 0; i <= 20; ++i) {
    const double T = lo + (hi - lo) * i / 20;
    const double E = valueAt(e, P::ELASTIC_MODULUS, T), nu = valueAt(v, P::POISSONS_RATIO, T);
    EXPECT_NEAR(E / (2 * (1 + nu)), valueAt(g, P::SHEAR_MODULUS, T), tolerance * E) << T;
    EXPECT_NEAR(E / (3 * (1 - 2 * nu)), valueAt(k, P::BULK_MODULUS, T), tolerance * E) << T;
  }
}

/// Expects the record's elastic constants at the phase to be the 2001
/// review's (release 974): E and v with an empty note, the shear and bulk
/// moduli calculated from them (expectModuliFromEAndV within `tolerance`).
inline void expectElasticOfThe2001Review(const Alloys& run, long uid, double tolerance) {
  SCOPED_TRACE(uid);
  const std::string fromEV = str(ConstantsForEstimatedFrom::CALCULATED_FROM_E_V);
  for (int p : {P::ELASTIC_MODULUS, P::POISSONS_RATIO, P::SHEAR_MODULUS, P::BULK_MODULUS}) {
    const BlockOfData& d = run.at(uid, p, 0);
    EXPECT_EQ(str(References::PGM_HIGH_TEMPERATURE_PMR_2001), str(d.getReference())) << p;
    EXPECT_EQ("974", str(d.getAddEditHistoryVersionStr())) << p;
    const bool derived = p == P::SHEAR_MODULUS || p == P::BULK_MODULUS;
    EXPECT_EQ(derived ? fromEV : "", str(d.getNote())) << p;
  }
  expectModuliFromEAndV(run, uid, tolerance);
}

/// The glass-industry product brochures' reference, and a release of the
/// default code with a second number ("948 976").
inline std::string brochure() { return str(ReferencesMetalCompanies::HERAEUS_PRECIOUS_METALS_WEB_SITE); }
inline std::string defaultReleaseAnd(const std::string& second) {
  return str(PhaseOrientationNames::DEFAULT_VERSION_HISTORY) + " " + second;
}

/// Expects a brochure's thermal set of the record (phase 0): the thermal
/// conductivity on 293, 1773 and 1873.16 K, continuous at 1773 K, the
/// specific heat to 1773.16 K and the diffusivity calculated from them and
/// the density, k / (4.184 cp density), on its range to within 0.5 %.
inline void expectBrochureThermalSet(const Alloys& run, long uid) {
  SCOPED_TRACE(testing::Message() << uid << " thermal set");
  const BlockOfData& k = run.at(uid, P::THERMAL_CONDUCTIVITY, 0);
  const BlockOfData& cp = run.at(uid, P::SPECIFIC_HEAT, 0);
  const BlockOfData& rho = run.at(uid, P::DENSITY, 0);
  const BlockOfData& a = run.at(uid, P::THERMAL_DIFFUSIVITY, 0);
  ASSERT_EQ(2, k.getNumOfEqu());
  EXPECT_EQ(293, k.getTemperature(0));
  EXPECT_EQ(1773, k.getTemperature(1));
  EXPECT_EQ(1873.16, k.getTemperature(2));
  EXPECT_NEAR(valueAt(k, P::THERMAL_CONDUCTIVITY, 1773 - 1e-6), valueAt(k, P::THERMAL_CONDUCTIVITY, 1773 + 1e-6), 1e-3);
  EXPECT_EQ(1773.16, cp.getTemperature(1));
  EXPECT_EQ(str(ConstantsForEstimatedFrom::CALCULATED_FROM_TC_SH_DENSITY), str(a.getNote()));
  const double lo = a.getTemperature(0), hi = a.getTemperature(1);
  for (int i = 0; i <= 20; ++i) {
    const double T = lo + (hi - lo) * i / 20;
    const double expected = valueAt(k, P::THERMAL_CONDUCTIVITY, T) /
                            (4.184 * valueAt(cp, P::SPECIFIC_HEAT, T) * valueAt(rho, P::DENSITY, T));
    EXPECT_NEAR(expected, valueAt(a, P::THERMAL_DIFFUSIVITY, T), 5e-3 * expected) << T;
  }
}

/// Expects orientation o of the record's stress rupture (phase 0) to be a
/// Larson-Miller master curve: its title, the reference of the rupture
/// data, ln stress in the parameter on one segment, no reference
/// temperature, and the record C, lowest and highest temperature (K) and
/// spread (%).
inline void expectMasterCurve(const Alloys& run, long uid, int o, double C, int minT, int maxT, int spread) {
  SCOPED_TRACE(testing::Message() << uid << " master curve " << o);
  const BlockOfData& m = run.at(uid, P::STRESS_RUPTURE, 0, o);
  EXPECT_EQ(str(ConstantsForCreepFatigueData::MASTER_CURVE_TITLE), run.orientationLabel(uid, P::STRESS_RUPTURE, 0, o));
  EXPECT_EQ(str(ConstantsForCreepFatigueData::LARSON_MILLER_STRESS_RUPTURE_REFERENCE), str(m.getReference()));
  EXPECT_EQ(6, (int)m.getEquationType());
  EXPECT_EQ(1, m.getNumOfEqu());
  EXPECT_EQ(0, m.getRefTemperatureK());
  EXPECT_EQ(C, m.getLMP_Constant());
  EXPECT_EQ(minT, m.getLMP_MinT());
  EXPECT_EQ(maxT, m.getLMP_MaxT());
  EXPECT_EQ(spread, m.getLMP_info().percentSpread);
}

/// Expects each stress-rupture curve of the record's phase 0 below the
/// master curve's orientation to follow the master curve: at 11 rupture
/// times of its range whose Larson-Miller parameter T (C + log t) / 1000
/// (T its reference temperature) lies on the master curve's range, the
/// stresses agree within `tolerance`.
inline void expectRuptureFollowsMaster(const Alloys& run, long uid, int master, double tolerance) {
  SCOPED_TRACE(testing::Message() << uid << " master curve " << master);
  const BlockOfData& m = run.at(uid, P::STRESS_RUPTURE, 0, master);
  const double C = m.getLMP_Constant(), lo = m.getTemperature(0), hi = m.getTemperature(m.getNumOfEqu());
  for (int o = 0; o < master; ++o) {
    const BlockOfData& d = run.at(uid, P::STRESS_RUPTURE, 0, o);
    const double t0 = d.getTemperature(0), t1 = d.getTemperature(d.getNumOfEqu());
    int compared = 0;
    for (int i = 0; i <= 10; ++i) {
      const double t = t0 * std::pow(t1 / t0, i / 10.0);
      const double lmp = d.getRefTemperatureK() * (C + std::log10(t)) / 1000;
      if (lmp < lo || lmp > hi) continue;
      ++compared;
      const double s = valueAt(d, P::STRESS_RUPTURE, t);
      EXPECT_NEAR(s, valueAt(m, P::STRESS_RUPTURE, lmp), tolerance * s) << o << " at " << t << " h";
    }
    EXPECT_GT(compared, 0) << o;
  }
}

/// The highest power of x a polynomial text writes (0 for a constant).
inline int degreeOf(const std::string& text) {
  int degree = 0;
  for (size_t at = text.find('x'); at != std::string::npos; at = text.find('x', at + 1)) {
    const int power = std::isdigit((unsigned char)text[at + 1]) ? std::atoi(text.c_str() + at + 1) : 1;
    degree = std::max(degree, power);
  }
  return degree;
}

}  // namespace P07Line
}  // namespace PreciousMetalAlloysTest
