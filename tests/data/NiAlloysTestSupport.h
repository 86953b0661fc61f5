// The nickel-alloy family, zDefineNiAlloysP00 onward, for its tests: a run of
// its classes loaded once, its records and data sets by unique ID, and the
// record table each class's test writes.  The checks of data sets (curves
// stored twice, extra values, master curves) are the steel family's, which
// hold for any family.  Header only: the test folder builds its *Test.cpp files.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <functional>
#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include "catalog/TempConversion.h"
#include "data/FeAlloysTestSupport.h"
#include "data/HandbookCheckSupport.h"
#include "data/RecordLookups.h"
#include "data/WeightedClassRun.h"
#include "model/BlockOfData.h"
#include "model/Material.h"
#include "model/Orientation.h"
#include "support/DataTestSupport.h"
#include "support/LarsonMillerCheck.h"

namespace NiAlloysTest {

using FeAlloysTest::countSets;
using FeAlloysTest::Designation;
using FeAlloysTest::expectDesignations;
using FeAlloysTest::expectExtras;
using FeAlloysTest::expectMasterCurve;
using FeAlloysTest::expectSameCurve;
using FeAlloysTest::expectTwin;
using FeAlloysTest::sameCurve;
using FeAlloysTest::SetCounts;
using FeAlloysTest::valueAt;
using ElementTest::str;

/// Joules per calorie: specific heat is stored in cal/(g K), diffusivity in
/// cm^2/s and conductivity in W/(cm K).
constexpr double JOULES_PER_CALORIE = 4.184;

/// The producer's ladder of isochronous creep times in hours, one per
/// orientation: 0.1 h to 1,000,000 h, with no 3 h.
constexpr double TIME_LADDER_HOURS[13] = {0.1, 1, 10, 30, 100, 300, 1000, 3000, 10000, 30000, 100000, 300000, 1000000};

/// Names of the family's classes first to last ("zDefineNiAlloysP00" ...).
inline std::vector<std::string> classNames(int first, int last) {
  return DataTest::range("zDefineNiAlloysP", first, last, 2);
}

/// A run of the family's classes, loaded once (on first use) from index 0
/// with the atomic weights the loader hands on (the classes from
/// zDefineNiAlloysP84 on build compositions from them), with the checker
/// hints of their sets (for the handbook audit) and its records by unique ID.
class Alloys : public RecordLookups<Alloys> {
 public:
  Alloys(int first, int last) : Alloys(classNames(first, last)) {}
  explicit Alloys(std::vector<std::string> classes)
      : family_(std::move(classes), 800, HandbookCheck::Family::BY_UNIQUE_ID, ElementTest::atomicWeights()) {}

  const HandbookCheck::Family& family() const { return family_; }
  long records() const { return family_.size(); }
  const Material& record(long i) const { return family_.materials()[(FXint)i]; }
  long count() const { return records(); }

 private:
  HandbookCheck::Family family_;
};

/// A record as its class's table lists it.  A separator has unique ID -1,
/// the name "-----", its group's element family and nothing else.
struct Row {
  long uid;
  const char* name;
  std::vector<Designation> designations;
  const char* otherNames;
  const char* elementFamily;
  const char* composition;
  int curves, singles;
  double solidus = 0, liquidus = 0, melting = 0;
};

inline Row separator(const char* elementFamily) { return {-1, "-----", {}, "", elementFamily, "", 0, 0}; }

/// Expects the rows' records in order from `alloys` (which loads the one
/// class `part`), and the index to advance by their number, and nothing to
/// be written past them, when the class is loaded alone at another index.
inline void expectRows(const Alloys& alloys, int part, const std::vector<Row>& rows) {
  ASSERT_EQ((long)rows.size(), alloys.records());
  for (size_t i = 0; i < rows.size(); ++i) {
    const Row& r = rows[i];
    const Material& m = alloys.record((long)i);
    SCOPED_TRACE(testing::Message() << "record " << i << ": " << r.name);
    EXPECT_EQ(r.uid, m.getUniqueID());
    EXPECT_EQ(r.name, str(m.getFullName()));
    EXPECT_EQ(r.otherNames, str(m.getOtherNames()));
    EXPECT_EQ(r.elementFamily, str(m.getElementFamily()));
    EXPECT_EQ(r.composition, str(m.getComposition()));
    EXPECT_EQ(0.0, m.getMolecularWeight());
    expectDesignations(m, r.designations);
    EXPECT_EQ(r.solidus, m.getTsol());
    EXPECT_EQ(r.liquidus, m.getTliq());
    EXPECT_EQ(r.melting, m.getTmp());
    const SetCounts n = countSets(m);
    EXPECT_EQ(r.curves, n.curves);
    EXPECT_EQ(r.singles, n.singles);
    if (r.uid < 0) {
      EXPECT_EQ("", str(m.getMaterialNote()));
    }
  }
  FXArray<Material> m;
  const long at = 57;
  EXPECT_EQ(at + (long)rows.size(),
            DataTest::load(m, classNames(part, part), at, at + (long)rows.size() + 5, ElementTest::atomicWeights()));
  EXPECT_EQ(rows.front().uid, m[(FXint)at].getUniqueID());
  EXPECT_EQ(-1, m[(FXint)(at + rows.size())].getUniqueID());
  EXPECT_EQ("", str(m[(FXint)(at + rows.size())].getFullName()));
}

/// Expects every set of a record to carry that record's unique ID in its
/// identifier, never -1.
inline void expectOwnIdentifiers(const Material& m) {
  DataTest::forEachDataSet(m, [&](int p, int q, int r, const BlockOfData& d) {
    char id[64];
    std::snprintf(id, sizeof id, "%ld|%d|%d|%d", m.getUniqueID(), p, q, r);
    EXPECT_EQ(id, str(d.getDatasetUniqueIdentifierStr())) << str(m.getFullName());
  });
}

/// Expects the record to hold, per property, the number of sets each pair
/// {property, sets} gives, and the pairs to add up to `total`.
inline void expectSetsPerProperty(const Material& m, const std::vector<std::pair<int, int>>& counts, int total) {
  int all = 0;
  for (const auto& c : counts) {
    EXPECT_EQ(c.second, countSets(m, c.first).all()) << "property " << c.first;
    all += c.second;
  }
  EXPECT_EQ(total, all);
}

/// The pairs {property, 1} of the properties a record holds one set of,
/// followed by the pairs {property, sets} of `more`: the counts
/// expectSetsPerProperty takes.
inline std::vector<std::pair<int, int>> oneEach(std::initializer_list<int> properties,
                                                std::vector<std::pair<int, int>> more = {}) {
  std::vector<std::pair<int, int>> counts;
  for (int p : properties) counts.push_back({p, 1});
  counts.insert(counts.end(), more.begin(), more.end());
  return counts;
}

/// Expects a fatigue set's note to end with the stress or strain kind that
/// ends its orientation label (the text after the label's last ", ").
inline void expectNoteEndsWithLabelKind(const std::string& label, const std::string& note) {
  const std::string kind = label.substr(label.rfind(", ") + 2);
  ASSERT_LE(kind.size(), note.size()) << note;
  EXPECT_EQ(kind, note.substr(note.size() - kind.size()));
}

/// Expects a fatigue set (property p, phase q, orientation o) to carry the
/// R ratio, no e-N strain rate and the Kt of its test, its test temperature
/// and a note that ends with the kind its label names; returns the set.
inline const BlockOfData& expectFatigueSet(const Alloys& a, long uid, int p, int q, int o, double r, double kt,
                                           double kelvin) {
  const BlockOfData& d = a.at(uid, p, q, o);
  expectExtras(d, r, 1e10, kt);
  EXPECT_DOUBLE_EQ(kelvin, d.getRefTemperatureK());
  expectNoteEndsWithLabelKind(a.orientationLabel(uid, p, q, o), str(d.note));
  return d;
}

/// Expects a curve's zones to meet at its inner breakpoints, within
/// `tolerance` of the value.
inline void expectZonesMeet(const BlockOfData& d, int property, double tolerance) {
  for (int i = 1; i < d.getNumOfEqu(); ++i) {
    const double x = d.getTemperature(i), below = valueAt(d, property, x * (1 - 1e-9));
    EXPECT_NEAR(below, valueAt(d, property, x * (1 + 1e-9)), tolerance * std::fabs(below)) << "at " << x;
  }
}

/// Expects every set of a record to carry the default version code "948"
/// and every curve of several segments to meet at its inner breakpoints.
inline void expectDefaultVersionsAndContinuity(const Material& m) {
  DataTest::forEachDataSet(m, [&](int p, int, int, const BlockOfData& d) {
    EXPECT_EQ("948", str(d.getAddEditHistoryVersionStr())) << p;
    if (d.getNumOfEqu() > 1) expectZonesMeet(d, p, 1e-6);
  });
}

/// Expects a record's dL/L (phase 0) to be zero at its reference temperature
/// of 293 K, and its expansion coefficient and mean coefficient from 293 K to
/// follow from it within the relative tolerances, every 50 K from 343 K to
/// the end of its range.
inline void expectExpansionFollowsDlL(const Alloys& a, long uid, double cteTolerance, double mteTolerance) {
  const int DLL = DefinePropNames::DL_L, CTE = DefinePropNames::CTE, MTE = DefinePropNames::MTE;
  const BlockOfData &dll = a.at(uid, DLL, 0), &cte = a.at(uid, CTE, 0), &mte = a.at(uid, MTE, 0);
  EXPECT_EQ(293, dll.getRefTemperatureK());
  EXPECT_EQ(293, mte.getRefTemperatureK());
  EXPECT_NEAR(0, valueAt(dll, DLL, 293), 1e-8);
  for (double T = 343; T <= dll.getTemperature(dll.getNumOfEqu()); T += 50) {
    const double h = 0.5, slope = (valueAt(dll, DLL, T + h) - valueAt(dll, DLL, T - h)) / (2 * h);
    EXPECT_NEAR(1, valueAt(cte, CTE, T) / slope, cteTolerance) << T;
    EXPECT_NEAR(1, valueAt(mte, MTE, T) * (T - 293) / valueAt(dll, DLL, T), mteTolerance) << T;
  }
}

/// Expects a record's density (phase 0) to be its room-temperature value
/// `rho293` over (1 + dL/L)^3 within the relative `tolerance`, every 25 K over
/// the range of its dL/L.
inline void expectDensityFollowsDlL(const Alloys& a, long uid, double rho293, double tolerance) {
  const BlockOfData &dll = a.at(uid, DefinePropNames::DL_L, 0), &rho = a.at(uid, DefinePropNames::DENSITY, 0);
  for (double T = dll.getTemperature(0); T <= dll.getTemperature(dll.getNumOfEqu()); T += 25)
    EXPECT_NEAR(
        1, valueAt(rho, DefinePropNames::DENSITY, T) * std::pow(1 + valueAt(dll, DefinePropNames::DL_L, T), 3) / rho293,
        tolerance)
        << T;
}

/// Expects a diffusivity curve to be the conductivity over 4.184 times the
/// specific heat and the density, within the relative `tolerance`, every
/// `step` K from `from` to `to`.
inline void expectDiffusivityFollows(const BlockOfData& dif, const BlockOfData& k, const BlockOfData& cp,
                                     const BlockOfData& rho, double from, double to, double step, double tolerance) {
  const int DIF = DefinePropNames::THERMAL_DIFFUSIVITY, K = DefinePropNames::THERMAL_CONDUCTIVITY,
            CP = DefinePropNames::SPECIFIC_HEAT, RHO = DefinePropNames::DENSITY;
  for (double T = from; T <= to; T += step)
    EXPECT_NEAR(
        1, valueAt(dif, DIF, T) * JOULES_PER_CALORIE * valueAt(cp, CP, T) * valueAt(rho, RHO, T) / valueAt(k, K, T),
        tolerance)
        << T;
}

/// Samples every supplied curve of the `rising` and `falling` properties over
/// its range: each keeps its direction (to 1e-7 of its value, the rounding of
/// a plateau) and stays above zero, but for the properties that start at zero
/// (dL/L at its reference temperature, isochronous creep at zero strain).
/// Returns the number of curves sampled.
inline int expectSuppliedTrends(const HandbookCheck::Family& family, const std::vector<int>& rising,
                                const std::vector<int>& falling) {
  std::vector<int> all = rising;
  all.insert(all.end(), falling.begin(), falling.end());
  int sampled = 0;
  family.forEachSuppliedCurve(all, [&](const Material& m, int p, int q, int r, const BlockOfData& d) {
    ++sampled;
    const bool down = std::find(falling.begin(), falling.end(), p) != falling.end();
    const bool fromZero = p == DefinePropNames::DL_L || p == DefinePropNames::ISOCHRONOUS_CREEP;
    HandbookCheck::Family::expectMonotone(m, p, q, r, d, down, 1e-7, NAN, !fromZero);
  });
  return sampled;
}

/// Expects a grid of hot compression curves (property 12): phase p at the
/// strain rate rates[p], orientation o tested at celsius[o] (converted at
/// load), segments(p, o) segments from zero strain, one batch and one note
/// throughout; and the flow stress at `strain` rising with the strain rate
/// and falling with the test temperature, but where `repeatsBefore`(p, o)
/// says that the source gives orientation o the curve of o - 1.
inline void expectFlowCurveGrid(const Alloys& a, long uid, const std::vector<double>& rates,
                                const std::vector<double>& celsius, const std::function<int(int, int)>& segments,
                                double strain, const std::function<bool(int, int)>& repeatsBefore = nullptr) {
  const int P = 12;
  const BlockOfData& first = a.at(uid, P, 0, 0);
  for (int p = 0; p < (int)rates.size(); ++p)
    for (int o = 0; o < (int)celsius.size(); ++o) {
      SCOPED_TRACE(testing::Message() << "phase " << p << ", orientation " << o);
      const BlockOfData& d = a.at(uid, P, p, o);
      EXPECT_EQ(rates[p], d.getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz());
      EXPECT_DOUBLE_EQ(TempConversion::convertCtoK(celsius[o]), d.getRefTemperatureK());
      EXPECT_EQ(segments(p, o), d.getNumOfEqu());
      EXPECT_EQ(0, d.getTemperature(0));
      EXPECT_EQ(str(first.getComposition()), str(d.getComposition()));
      EXPECT_EQ(str(first.note), str(d.note));
      if (p > 0) {
        EXPECT_GT(valueAt(d, P, strain), valueAt(a.at(uid, P, p - 1, o), P, strain));
      }
      if (o > 0 && repeatsBefore && repeatsBefore(p, o)) {
        ElementTest::expectSameSegments(d, a.at(uid, P, p, o - 1));
      } else if (o > 0) {
        EXPECT_LT(valueAt(d, P, strain), valueAt(a.at(uid, P, p, o - 1), P, strain));
      }
    }
}

/// Expects an isochronous creep curve at T (K) and `hours` to start at zero
/// and to pass, within the relative `tolerance`, through each creep-strength
/// master curve of `masters` (strain as a fraction, phase, orientation of
/// the master curve) at its strain, where the curve reaches it, rising from
/// one strain to the next.
struct StrainMaster {
  double strain;
  int phase, orientation;
};
inline void expectThroughMasterCurves(const Alloys& a, long uid, const BlockOfData& iso, double T, double hours,
                                      const std::vector<StrainMaster>& masters, double tolerance) {
  const int ISO = DefinePropNames::ISOCHRONOUS_CREEP, CREEP = DefinePropNames::CREEP_STRENGTH;
  EXPECT_EQ(0, valueAt(iso, ISO, 0));
  double before = 0;
  for (const StrainMaster& s : masters) {
    if (s.strain > iso.getTemperature(iso.getNumOfEqu()) * (1 + 1e-9)) continue;
    const BlockOfData& m = a.at(uid, CREEP, s.phase, s.orientation);
    const double lmp = LarsonMillerCheck::parameter(T, m.getLMP_Constant(), hours);
    const double stress = valueAt(iso, ISO, s.strain);
    EXPECT_NEAR(1, valueAt(m, CREEP, lmp) / stress, tolerance) << "strain " << s.strain;
    EXPECT_GT(stress, before) << "strain " << s.strain;
    before = stress;
  }
}

/// Expects an isochronous grid on the producer's time ladder
/// (TIME_LADDER_HOURS): phase q at kelvin(q), with a curve at orientation o
/// wherever T (c + log10 t) / 1000 lies within [lo, hi] and none elsewhere;
/// each curve at its hold time, on the breakpoints 0, 0.005 and 0.01, its
/// note naming its first segment as interpolated and ending with its hold
/// time, through the creep master curves `masters` within `tolerance`, and
/// falling with time and temperature.  Returns the number of curves.
inline int expectIsochronousGrid(const Alloys& a, long uid, int phases, const std::function<double(int)>& kelvin,
                                 double c, double lo, double hi, const std::vector<StrainMaster>& masters,
                                 double tolerance) {
  const int ISO = DefinePropNames::ISOCHRONOUS_CREEP;
  int curves = 0;
  for (int q = 0; q < phases; ++q) {
    const double T = kelvin(q);
    EXPECT_EQ(nullptr, a.find(uid, ISO, q));
    for (int o = 0; o < 13; ++o) {
      SCOPED_TRACE(testing::Message() << "phase " << q << ", orientation " << o);
      const double hours = TIME_LADDER_HOURS[o], lmp = LarsonMillerCheck::parameter(T, c, hours);
      const BlockOfData* d = a.find(uid, ISO, q, o);
      EXPECT_EQ(lmp >= lo && lmp <= hi, d != nullptr) << lmp;
      if (!d) continue;
      ++curves;
      expectExtras(*d, hours, 1e10, 1);
      EXPECT_DOUBLE_EQ(T, d->getRefTemperatureK());
      EXPECT_EQ(0.005, d->getTemperature(1));
      EXPECT_EQ(0.01, d->getTemperature(2));
      const std::string note = str(d->note);
      EXPECT_NE(std::string::npos, note.find("EE(5^-3)EE"));
      EXPECT_EQ("data for " + a.orientationLabel(uid, ISO, q, o) + ", plastic strain, elastic strain is not included",
                note.substr(std::min(note.size(), note.find("data for "))));
      expectThroughMasterCurves(a, uid, *d, T, hours, masters, tolerance);
      if (const BlockOfData* shorter = o > 0 ? a.find(uid, ISO, q, o - 1) : nullptr) {
        EXPECT_LT(valueAt(*d, ISO, 0.007), valueAt(*shorter, ISO, 0.007));
      }
      if (const BlockOfData* cooler = q > 0 ? a.find(uid, ISO, q - 1, o) : nullptr) {
        EXPECT_LT(valueAt(*d, ISO, 0.003), valueAt(*cooler, ISO, 0.003));
      }
    }
  }
  return curves;
}

/// Expects a rupture or creep-strength curve over time (property p, phase q,
/// orientation o) to give, at its reference temperature, the stresses of its
/// phase's master curve (at orientation `master`) within the relative
/// `tolerance`, at nine times spread evenly in log t over the curve, wherever
/// T (C + log10 t) / 1000 lies within the master curve's range.  Returns the
/// number of times compared.
inline int expectOnMasterCurve(const Alloys& a, long uid, int p, int q, int o, int master, double tolerance) {
  const BlockOfData &d = a.at(uid, p, q, o), &m = a.at(uid, p, q, master);
  SCOPED_TRACE(testing::Message() << "phase " << q << ", orientation " << o);
  return LarsonMillerCheck::expectOnMaster(d, p, m, d.getRefTemperatureK(), m.getLMP_Constant(),
                                           LarsonMillerCheck::logTimes(d, 8), tolerance,
                                           LarsonMillerCheck::RelativeTo::MASTER, 1e-8);
}

}  // namespace NiAlloysTest
