// The thermoelectric family, zDefineThermoelectricsP00 on, for its tests: a
// run of its classes loaded with the atomic weights of the element records,
// and the checks its tests share: the sign of the Seebeck coefficient by the
// carrier type a note names, and the figure of merit the stored Seebeck
// coefficient, resistivity and thermal conductivity of one sample imply.
// Header only: the test folder builds its *Test.cpp files.
#pragma once

#include <gtest/gtest.h>

#include <cctype>
#include <cmath>
#include <cstdlib>
#include <functional>
#include <initializer_list>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "catalog/DefinePropNames.h"
#include "data/FeAlloysTestSupport.h"
#include "data/HandbookCheckSupport.h"
#include "data/WeightedClassRun.h"
#include "model/CompoStr.h"
#include "model/Elements.h"
#include "support/DataTestSupport.h"

namespace ThermoelectricsTest {

using ElementTest::atomicWeights;
using ElementTest::str;
using FeAlloysTest::valueAt;

/// Short names of the properties the family's tests read.
constexpr int SEEBECK = DefinePropNames::SEEBECK_COEFF;
constexpr int RES = DefinePropNames::ELECTRICAL_RESISTIVITY;
constexpr int COND = DefinePropNames::ELECTRICAL_CONDUCTIVITY;
constexpr int K = DefinePropNames::THERMAL_CONDUCTIVITY;
constexpr int CPM = DefinePropNames::HEAT_CAPACITY;
constexpr int CP = DefinePropNames::SPECIFIC_HEAT;

/// Names of the family's classes first to last ("zDefineThermoelectricsP00" ...).
inline std::vector<std::string> classNames(int first, int last) {
  return DataTest::range("zDefineThermoelectricsP", first, last, 2);
}

/// The handbook check of one class of the family, its records looked up by
/// unique ID; each class is loaded once.
inline const HandbookCheck::Family& handbookFamily(int part) {
  static std::map<int, std::unique_ptr<HandbookCheck::Family>> loaded;
  std::unique_ptr<HandbookCheck::Family>& f = loaded[part];
  if (!f) f.reset(new HandbookCheck::Family(classNames(part, part), 40, HandbookCheck::Family::BY_UNIQUE_ID));
  return *f;
}

/// A run of the family's classes, first to last (see WeightedClassRun).
class Thermoelectrics : public WeightedClassRun {
 public:
  Thermoelectrics(int first, int last, long start, int records)
      : WeightedClassRun(classNames(first, last), start, records) {}
};

/// The records of one class of the family from index 25, loaded once per
/// class for the tests that read it.
inline const Thermoelectrics& classRun(int part, int records) {
  static std::map<int, std::unique_ptr<Thermoelectrics>> loaded;
  std::unique_ptr<Thermoelectrics>& run = loaded[part];
  if (!run) run.reset(new Thermoelectrics(part, part, 25, records));
  return *run;
}

/// Expects the run's records to carry the unique IDs (-1: a separator,
/// named Material::BREAK_STRING, without element family or data) and the
/// numbers of data sets given, in order.
inline void expectRecords(const WeightedClassRun& run, const std::vector<long>& ids, const std::vector<int>& sets) {
  ASSERT_EQ(ids.size(), sets.size());
  EXPECT_EQ(run.start() + (long)ids.size(), run.end());
  for (size_t i = 0; i < ids.size() && (long)i < run.count(); ++i) {
    const Material& m = run.record((int)i);
    const bool separator = ids[i] < 0;
    EXPECT_EQ(ids[i], m.getUniqueID()) << i;
    EXPECT_EQ(sets[i], DataTest::countDataSets(m)) << i;
    EXPECT_EQ(separator, str(m.getFullName()) == str(Material::BREAK_STRING)) << i;
    EXPECT_EQ(separator, str(m.getElementFamily()).empty()) << i;
  }
}

/// The composition text of the atomic amounts (element index, atoms), built
/// with the element records' weights as the classes build their samples.
inline std::string compositionOf(const std::vector<std::pair<int, double>>& amounts) {
  int count = 0, elements[10];
  double atoms[10];
  for (const auto& a : amounts) {
    elements[count] = a.first;
    atoms[count++] = a.second;
  }
  return str(CompoStr::getCompoStr_from_at(atomicWeights(), &count, elements, atoms));
}
inline std::string compositionOf(std::initializer_list<std::pair<int, double>> amounts) {
  return compositionOf(std::vector<std::pair<int, double>>(amounts));
}

/// The number after `name` in a label ("m = 0.5, n = 1", "m = ") -> 0.5;
/// a failure when the label has no `name`.
inline double amountIn(const std::string& label, const std::string& name) {
  const size_t at = label.find(name);
  EXPECT_NE(std::string::npos, at) << label;
  return at == std::string::npos ? 0 : std::atof(label.c_str() + at + name.size());
}

/// The element index (atomic number - 1) of a symbol the labels use.
inline int elementIndex(const std::string& symbol) {
  const int index = Elements::findSymbol(symbol.c_str());
  if (index < 0) ADD_FAILURE() << "no element " << symbol;
  return index < 0 ? 0 : index;
}

/// The composition of the formula inside a label's CC(...)CC, such as
/// "x = 0.03, CC(Fe2VAl0.97Si0.03)CC" or "CC((Ga0.75In0.25)2Te3)CC": each
/// symbol with its amount (1 when none), a bracketed group times its count.
inline std::string compositionOfLabel(const std::string& label) {
  const size_t begin = label.find("CC(") + 3, end = label.rfind(")CC");
  const std::string f = label.substr(begin, end - begin);
  std::vector<std::pair<int, double>> amounts;
  size_t groupStart = 0;
  for (size_t i = 0; i < f.size();) {
    if (f[i] == '(') {
      groupStart = amounts.size();
      ++i;
    } else if (f[i] == ')') {
      char* next = nullptr;
      const double times = std::strtod(f.c_str() + i + 1, &next);
      for (size_t k = groupStart; k < amounts.size(); ++k) amounts[k].second *= times;
      i = next - f.c_str();
    } else {
      size_t j = i + 1;
      while (j < f.size() && std::islower(f[j])) ++j;
      char* next = nullptr;
      const double amount = std::strtod(f.c_str() + j, &next);
      amounts.push_back({elementIndex(f.substr(i, j - i)), next == f.c_str() + j ? 1.0 : amount});
      i = next - f.c_str();
    }
  }
  return compositionOf(amounts);
}

/// The set of property p in phase q (orientation o, or the phase-level set);
/// a failure when there is none.
inline const BlockOfData& set(const Material& m, int p, int q, int o = -1) {
  const BlockOfData* d = DataTest::dataSet(m, p, q, o);
  if (!d) ADD_FAILURE() << str(m.getFullName()) << " has no set " << p << "|" << q << "|" << o;
  return *d;
}

/// The breakpoints, equation texts and fit type of a curve in one text:
/// equal for two sets that store the same curve.
inline std::string curveTexts(const BlockOfData& d) {
  std::string all;
  for (int i = 0; i <= d.getNumOfEqu(); ++i) all += std::to_string(d.getTemperature(i)) + " ";
  for (int i = 0; i < d.getNumOfEqu(); ++i) all += str(d.getEquation(i)) + "|";
  return all + std::to_string(d.getEquationType());
}

/// The number of data sets of property p the record holds.
inline int countSetsOf(const Material& m, int p) {
  int n = 0;
  DataTest::forEachDataSet(m, [&](int property, int, int, const BlockOfData&) { n += property == p; });
  return n;
}

/// Expects an expansion record's curves by axis to fit together: dL/L zero
/// at 293 K, the mean CTE dL/L / (T - 293 K), the CTE its slope, the
/// polycrystal (orientation 0) (2 a-axis + c-axis) / 3 of orientations 1
/// and 2, and the phase-level density its 293 K value over (1 + dL/L)^3 of
/// the polycrystal, at T within `tolerance` g/cm^3.
inline void expectExpansionFitsTogether(const Material& m, double tolerance) {
  const int dll = DefinePropNames::DL_L, mte = DefinePropNames::MTE, cte = DefinePropNames::CTE,
            rho = DefinePropNames::DENSITY;
  const double hi = set(m, dll, 0, 0).getTemperature(1), rho293 = valueAt(set(m, rho, 0), rho, 293);
  for (int o = 0; o < 3; ++o) EXPECT_NEAR(0, valueAt(set(m, dll, 0, o), dll, 293), 1e-10) << o;
  for (double T : {350.0, 600.0, hi}) {
    for (int o = 0; o < 3; ++o) {
      const BlockOfData& e = set(m, dll, 0, o);
      EXPECT_NEAR(valueAt(e, dll, T) / (T - 293), valueAt(set(m, mte, 0, o), mte, T), 1e-10) << o << " " << T;
      const double slope = (valueAt(e, dll, T) - valueAt(e, dll, T - 0.02)) / 0.02;
      EXPECT_NEAR(slope, valueAt(set(m, cte, 0, o), cte, T - 0.01), 1e-10) << o << " " << T;
    }
    const double c = valueAt(set(m, dll, 0, 2), dll, T), a = valueAt(set(m, dll, 0, 1), dll, T);
    EXPECT_NEAR((2 * a + c) / 3, valueAt(set(m, dll, 0, 0), dll, T), 1e-9) << T;
    EXPECT_NEAR(rho293 / std::pow(1 + valueAt(set(m, dll, 0, 0), dll, T), 3), valueAt(set(m, rho, 0), rho, T),
                tolerance)
        << T;
  }
}

/// Expects a Seebeck coefficient (uV/K) to have the sign of the carriers its
/// note names at temperature T: positive for p-type, negative for n-type.
/// A note naming both types, or neither, is not checked.  Returns whether
/// the set was checked.
inline bool expectCarrierSign(const Material& m, const BlockOfData& seebeck, double T) {
  const std::string note = str(seebeck.getNote());
  const bool mixed = note.find("n-type and p-type") != std::string::npos;
  const bool p = note.find("p-type") != std::string::npos, n = note.find("n-type") != std::string::npos;
  if (mixed || p == n) return false;
  const double s = valueAt(seebeck, DefinePropNames::SEEBECK_COEFF, T);
  EXPECT_GT(p ? s : -s, 0) << str(m.getFullName()) << " at " << T << " K: " << s << " uV/K, " << note;
  return true;
}

/// Expects every Seebeck curve of the record to have the sign of its note's
/// carriers at both ends of its range (expectCarrierSign); returns the
/// number of curves whose note names one type.
inline int expectRecordCarrierSigns(const Material& m) {
  int checked = 0;
  DataTest::forEachDataSet(m, [&](int p, int, int, const BlockOfData& d) {
    if (p != DefinePropNames::SEEBECK_COEFF) return;
    checked += expectCarrierSign(m, d, d.getTemperature(0));
    expectCarrierSign(m, d, d.getTemperature(d.getNumOfEqu()));
  });
  return checked;
}

/// The figure of merit zT = S^2 T / (rho k) of a solid sample at T from its
/// stored Seebeck coefficient (uV/K), resistivity (ohm-m) and thermal
/// conductivity (W/cm-K).
inline double figureOfMerit(const BlockOfData& seebeck, const BlockOfData& resistivity, const BlockOfData& k,
                            double T) {
  const double s = valueAt(seebeck, DefinePropNames::SEEBECK_COEFF, T) * 1e-6;
  const double rho = valueAt(resistivity, DefinePropNames::ELECTRICAL_RESISTIVITY, T);
  const double kappa = valueAt(k, DefinePropNames::THERMAL_CONDUCTIVITY, T) * 100;
  return s * s * T / (rho * kappa);
}

/// The sets of one record's sample: its Seebeck coefficient, resistivity
/// and thermal conductivity curves with the same phase and orientation
/// labels (their indices may differ from property to property).
struct Sample {
  const BlockOfData* seebeck = nullptr;
  const BlockOfData* resistivity = nullptr;
  const BlockOfData* conductivity = nullptr;
};

/// The record's samples that have all three curves, by their labels.
inline std::vector<Sample> samplesOf(const Material& m) {
  std::map<std::string, Sample> byLabels;
  DataTest::forEachDataSet(m, [&](int p, int q, int o, const BlockOfData& d) {
    if (d.isSinglePointData()) return;
    const std::string key = str(DataTest::phaseLabel(m, p, q)) + "|" +
                            (o < 0 ? std::string() : str(DataTest::orientationLabel(m, p, q, o)));
    Sample& s = byLabels[key];
    if (p == DefinePropNames::SEEBECK_COEFF) s.seebeck = &d;
    if (p == DefinePropNames::ELECTRICAL_RESISTIVITY) s.resistivity = &d;
    if (p == DefinePropNames::THERMAL_CONDUCTIVITY) s.conductivity = &d;
  });
  std::vector<Sample> all;
  for (const auto& entry : byLabels)
    if (entry.second.seebeck && entry.second.resistivity && entry.second.conductivity) all.push_back(entry.second);
  return all;
}

/// Expects the curve of property p to fall (direction -1) or rise (+1) at
/// each of 50 steps from its first breakpoint up to `upTo` K (or its end).
inline void expectRunsOneWay(const BlockOfData& d, int p, int direction, double upTo) {
  const double lo = d.getTemperature(0), hi = std::fmin(upTo, d.getTemperature(d.getNumOfEqu()));
  for (int j = 1; j <= 50; ++j) {
    const double T = lo + (hi - lo) * j / 50, before = lo + (hi - lo) * (j - 1) / 50;
    EXPECT_GT(direction * (valueAt(d, p, T) - valueAt(d, p, before)), 0) << p << " at " << T << " K";
  }
}
/// Expects every supplied Seebeck curve of a class that `skip` does not
/// name (by its note) to grow in size with temperature up to `upTo` K, p-type
/// and n-type alike (40 steps); returns the number of curves checked.
inline int expectSeebeckGrowsInSize(const HandbookCheck::Family& family, double upTo,
                                    const std::function<bool(const std::string&)>& skip = nullptr) {
  int curves = 0;
  family.forEachSuppliedCurve({SEEBECK}, [&](const Material& m, int p, int q, int o, const BlockOfData& d) {
    if (skip && skip(str(d.getNote()))) return;
    ++curves;
    const double lo = d.getTemperature(0), hi = std::fmin(upTo, d.getTemperature(d.getNumOfEqu()));
    for (int j = 1; j <= 40; ++j) {
      const double T = lo + (hi - lo) * j / 40, before = lo + (hi - lo) * (j - 1) / 40;
      EXPECT_GT(std::fabs(valueAt(d, p, T)), std::fabs(valueAt(d, p, before)))
          << m.getUniqueID() << " " << q << " " << o << " " << T;
    }
  });
  return curves;
}

/// Expects the figure of merit of every sample of the run that has all three
/// curves to stay positive and below `most` wherever the three overlap (41
/// samples); returns the number of samples checked.
inline int expectPlausibleFigureOfMerit(const WeightedClassRun& run, double most) {
  int checked = 0;
  for (int i = 0; i < run.count(); ++i) {
    const Material& m = run.record(i);
    for (const Sample& sample : samplesOf(m)) {
      const BlockOfData &s = *sample.seebeck, &r = *sample.resistivity, &k = *sample.conductivity;
      ++checked;
      const double lo = std::fmax(s.getTemperature(0), std::fmax(r.getTemperature(0), k.getTemperature(0)));
      const double hi = std::fmin(s.getTemperature(s.getNumOfEqu()),
                                  std::fmin(r.getTemperature(r.getNumOfEqu()), k.getTemperature(k.getNumOfEqu())));
      for (int j = 0; j <= 40; ++j) {
        const double T = lo + (hi - lo) * j / 40, zt = figureOfMerit(s, r, k, T);
        EXPECT_TRUE(zt >= 0 && zt < most) << str(m.getFullName()) << ": zT " << zt << " at " << T << " K";
      }
    }
  }
  return checked;
}

/// The resistivity (ohm-m) 1 / (n e mu) of the carrier concentration (per
/// cm^3) and mobility (cm^2/V-s) a note states ("carrier concentration =
/// EE(1.4^20)EE/cm^3, mobility = 20 cm^2/(V-s)"); false when it states
/// neither.
inline bool statedCarrierResistivity(const std::string& note, double& rho) {
  const size_t c = note.find("carrier concentration = EE("), m = note.find("mobility = ");
  if (c == std::string::npos || m == std::string::npos) return false;
  char* end = nullptr;
  const double mantissa = std::strtod(note.c_str() + c + 27, &end);
  const double n = mantissa * std::pow(10.0, std::strtod(end + 1, nullptr));
  const double mu = std::strtod(note.c_str() + m + 11, nullptr);
  rho = 1 / (n * 1e6 * 1.602176634e-19 * mu * 1e-4);
  return true;
}

/// Expects every resistivity set of the record whose note or orientation
/// label states the carriers to give 1 / (n e mu) of them within the
/// relative `tolerance` at room temperature (300 K for a curve that starts
/// at low temperature, else 293 K); curves starting above room temperature
/// and the sets `skip` names (phase, orientation) are left out.  Returns the
/// number of sets compared.
inline int expectStatedCarrierResistivities(const Material& m, double tolerance,
                                            const std::function<bool(int, int)>& skip = nullptr) {
  int compared = 0;
  DataTest::forEachDataSet(m, [&](int p, int q, int o, const BlockOfData& d) {
    if (p != DefinePropNames::ELECTRICAL_RESISTIVITY || d.getTemperature(0) > 293 || (skip && skip(q, o))) return;
    const std::string carriers = str(d.getNote()) + " " + (o < 0 ? "" : str(DataTest::orientationLabel(m, p, q, o)));
    double rho = 0;
    if (!statedCarrierResistivity(carriers, rho)) return;
    const double T = d.getTemperature(0) < 290 ? 300 : 293;
    EXPECT_NEAR(rho, valueAt(d, p, T), tolerance * rho) << str(m.getFullName()) << " " << q << " " << o;
    ++compared;
  });
  return compared;
}

/// Expects every resistivity set of the record to have a conductivity twin
/// with the same texts whose value is its reciprocal, and the reciprocal to
/// be named on the set the source did not give: `gaveResistivity` says of a
/// resistivity set (its phase and the set) whether its source gave the
/// resistivity.  A single value's notes are compared without the remark the
/// model shows after them.  Returns the number of pairs.
inline int expectResistivityPairs(const Material& m,
                                  const std::function<bool(int, const BlockOfData&)>& gaveResistivity) {
  const std::string remark = ", room temperature value";
  const auto note = [&](const BlockOfData& d) {
    std::string n = str(d.getNote());
    const size_t at = n.size() < remark.size() ? std::string::npos : n.size() - remark.size();
    if (d.isSinglePointData() && at != std::string::npos && n.compare(at, remark.size(), remark) == 0) n.erase(at);
    return n;
  };
  int pairs = 0;
  DataTest::forEachDataSet(m, [&](int p, int q, int o, const BlockOfData& r) {
    if (p != DefinePropNames::ELECTRICAL_RESISTIVITY) return;
    const BlockOfData& c = set(m, DefinePropNames::ELECTRICAL_CONDUCTIVITY, q, o);
    ++pairs;
    for (int i = 0; i < r.getNumOfEqu(); ++i) EXPECT_EQ(str(r.getEquation(i)), str(c.getEquation(i)));
    const bool given = gaveResistivity(q, r);
    EXPECT_EQ(note(given ? r : c) + ", calculated as the reciprocal of the " + (given ? "resistivity" : "conductivity"),
              note(given ? c : r))
        << str(m.getFullName()) << " " << q << " " << o;
    const double T = r.getTemperature(0) + 10;
    EXPECT_NEAR(1,
                valueAt(r, DefinePropNames::ELECTRICAL_RESISTIVITY, T) *
                    valueAt(c, DefinePropNames::ELECTRICAL_CONDUCTIVITY, T),
                1e-9);
  });
  return pairs;
}

}  // namespace ThermoelectricsTest
