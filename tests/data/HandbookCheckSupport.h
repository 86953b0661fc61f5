// Checks of a family's stored data against handbook values, shared by the
// handbook tests of the families: a table of cases (a set, a temperature, a
// handbook value and its tolerance), the value of a set at a temperature,
// the deviations that are the source's own (a quoted set, a stated single
// value, a set derived from a quoted one, a set whose note says how it
// departs), and sampling of the supplied curves over their whole range.
// Header only: the test folder builds its *Test.cpp files.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <map>
#include <sstream>
#include <string>
#include <tuple>
#include <vector>

#include "catalog/DefinePropNames.h"
#include "data/DataBlobFormat.h"
#include "data/DataChecker.h"
#include "data/DataSetWriter.h"
#include "model/BlockOfData.h"
#include "model/Material.h"
#include "support/DataTestSupport.h"

namespace HandbookCheck {

/// Why a stored value may differ from the handbook.
enum class Source {
  NONE,         // it may not: the set must agree
  QUOTED,       // the set is quoted from its source
  STATED,       // the set is a single value its source states
  FROM_QUOTED,  // the set is derived from a quoted set (sourceProperty)
  NOTED         // the set's note says how it departs (words in `why`)
};

struct Case {
  long record;           // the record: its position or its unique ID, as the family looks records up
  const char* name;      // its full name
  int property;
  int phase;
  int orientation;       // -1: the phase-level set
  double T;              // K
  double value;          // handbook value in the storage unit
  double tolerance;      // relative
  Source source = Source::NONE;
  int sourceProperty = -1;    // FROM_QUOTED: the quoted set it is derived from
  const char* why = nullptr;  // the reason; NOTED: words the set's note holds
};

/// Short names the tables of cases write their rows with.
namespace Shorthand {
constexpr int RHO = DefinePropNames::DENSITY;
constexpr int DLL = DefinePropNames::DL_L;
constexpr int CTE = DefinePropNames::CTE;
constexpr int MTE = DefinePropNames::MTE;
constexpr int K = DefinePropNames::THERMAL_CONDUCTIVITY;
constexpr int DIF = DefinePropNames::THERMAL_DIFFUSIVITY;
constexpr int CP = DefinePropNames::SPECIFIC_HEAT;
constexpr int RES = DefinePropNames::ELECTRICAL_RESISTIVITY;
constexpr int E = DefinePropNames::ELASTIC_MODULUS;
constexpr int G = DefinePropNames::SHEAR_MODULUS;
constexpr int NU = DefinePropNames::POISSONS_RATIO;
constexpr int B = DefinePropNames::BULK_MODULUS;
constexpr int UTS = DefinePropNames::ULTIMATE_TENSILE_STRENGTH;
constexpr int YS = DefinePropNames::YIELD_STRENGTH;

constexpr Source Q = Source::QUOTED;
constexpr Source S = Source::STATED;
constexpr Source DQ = Source::FROM_QUOTED;
constexpr Source N = Source::NOTED;
}  // namespace Shorthand

inline std::string propertyName(int property) {
  return DefinePropNames::propName(DefinePropNames::MEDIUM_NAME, property).text();
}

inline std::string describe(const Case& c) {
  std::ostringstream s;
  s << c.name << ", " << propertyName(c.property) << ", phase " << c.phase << ", orientation " << c.orientation
    << ", at " << c.T << " K";
  return s.str();
}

inline double deviation(const Case& c, double v) { return std::fabs(v - c.value) / std::fabs(c.value); }

/// The records of a run of data classes, loaded once (on first use) with
/// the checker hints of their sets, and with the atomic weights (may be
/// null) for the classes that take them.
class Family {
 public:
  enum Lookup { BY_INDEX, BY_UNIQUE_ID };

  Family(std::vector<std::string> classes, long capacity, Lookup lookup, const double* atomicWeights = nullptr)
      : classes_(std::move(classes)), capacity_(capacity), lookup_(lookup), atomicWeights_(atomicWeights) {}

  const FXArray<Material>& materials() const {
    load();
    return materials_;
  }

  /// Number of records the classes wrote.
  long size() const {
    load();
    return end_;
  }

  /// The position of the case's record; -1, with a failure, when there is
  /// none or its name is not the case's.
  long indexOf(const Case& c) const {
    load();
    long i = -1;
    if (lookup_ == BY_INDEX) {
      i = c.record >= 0 && c.record < end_ ? c.record : -1;
    } else {
      for (long k = 0; k < end_ && i < 0; ++k)
        if (materials_[(FXint)k].getUniqueID() == c.record) i = k;
    }
    if (i < 0) {
      ADD_FAILURE() << describe(c) << ": no record " << c.record;
    } else if (materials_[(FXint)i].getFullName() != c.name) {
      ADD_FAILURE() << describe(c) << ": record " << c.record << " is " << materials_[(FXint)i].getFullName().text();
      i = -1;
    }
    return i;
  }

  bool isQuoted(long index, int property, int phase, int orientation) const {
    load();
    auto it = hints_.find(SetKey(index, property, phase, orientation));
    return it != hints_.end() && (it->second & DataBlobFormat::CHECK_QUOTED);
  }

  /// The set of a case and its value at the case's temperature (which must
  /// lie within a few kelvin of the set's range); false, with a failure,
  /// otherwise.
  bool valueOf(const Case& c, long& index, const BlockOfData*& d, double& v) const {
    index = indexOf(c);
    if (index < 0) return false;
    d = DataTest::dataSet(materials_[(FXint)index], c.property, c.phase, c.orientation);
    if (!d) {
      ADD_FAILURE() << describe(c) << ": no such data set";
      return false;
    }
    double lo = d->getTemperature(0), hi = d->getTemperature(d->getNumOfEqu());
    if (c.T < lo - 10 || c.T > hi + 10) {
      ADD_FAILURE() << describe(c) << ": outside the set's range " << lo << " to " << hi << " K";
      return false;
    }
    v = DataChecker::value(*d, c.property, c.T);
    return true;
  }

  /// Expects a case without a source to agree with the handbook; true when
  /// it was compared.
  bool expectAgrees(const Case& c) const {
    long index = -1;
    const BlockOfData* d = nullptr;
    double v = 0;
    if (!valueOf(c, index, d, v)) return false;
    EXPECT_LE(deviation(c, v), c.tolerance)
        << describe(c) << ": stored " << v << ", handbook " << c.value << " (" << 100 * deviation(c, v) << " % off)";
    return true;
  }

  /// Expects every case of a table to agree (expectAgrees); the number of
  /// cases compared.
  template <size_t N>
  int expectAgreeing(const Case (&cases)[N]) const {
    int compared = 0;
    for (const Case& c : cases)
      if (expectAgrees(c)) ++compared;
    return compared;
  }

  /// Expects the cases of a table that name no source to agree
  /// (expectAgrees); the number of them compared.  The cases that name one
  /// are for expectSourcesOwnOf.
  template <size_t N>
  int expectAgreeingUnsourced(const Case (&cases)[N]) const {
    int compared = 0;
    for (const Case& c : cases)
      if (c.source == Source::NONE && expectAgrees(c)) ++compared;
    return compared;
  }

  /// Expects each case of a table that names a source to be the source's
  /// own deviation (expectSourcesOwn).
  template <size_t N>
  void expectSourcesOwnOf(const Case (&cases)[N]) const {
    for (const Case& c : cases)
      if (c.source != Source::NONE) expectSourcesOwn(c);
  }

  /// Expects a case with a source to part from the handbook, and the set to
  /// be what its source says it is.  When such a set is corrected, its row
  /// goes back to an ordinary comparison.
  void expectSourcesOwn(const Case& c) const {
    long i = -1;
    const BlockOfData* d = nullptr;
    double v = 0;
    if (!valueOf(c, i, d, v)) return;
    EXPECT_GT(deviation(c, v), c.tolerance) << describe(c) << ": stored " << v << " now agrees; drop the deviation";
    switch (c.source) {
      case Source::QUOTED:
        EXPECT_TRUE(isQuoted(i, c.property, c.phase, c.orientation)) << describe(c) << ": not quoted";
        break;
      case Source::STATED:
        EXPECT_TRUE(d->isSinglePointData()) << describe(c) << ": not a stated single value";
        break;
      case Source::FROM_QUOTED:
        EXPECT_FALSE(isQuoted(i, c.property, c.phase, c.orientation)) << describe(c) << ": itself quoted";
        EXPECT_TRUE(DataTest::dataSet(materials_[(FXint)i], c.sourceProperty, c.phase, c.orientation))
            << describe(c) << ": no source set";
        EXPECT_TRUE(isQuoted(i, c.sourceProperty, c.phase, c.orientation))
            << describe(c) << ": its source set is not quoted";
        break;
      case Source::NOTED:
        EXPECT_FALSE(isQuoted(i, c.property, c.phase, c.orientation)) << describe(c) << ": quoted, not noted";
        EXPECT_NE(std::string::npos, std::string(d->note.text()).find(c.why ? c.why : "?"))
            << describe(c) << ": the note \"" << d->note.text() << "\" does not say \"" << (c.why ? c.why : "") << "\"";
        break;
      case Source::NONE:
        break;
    }
  }

  /// Calls f for every supplied curve (neither quoted nor a single value)
  /// of the given properties, record by record.
  void forEachSuppliedCurve(
      const std::vector<int>& properties,
      const std::function<void(const Material&, int, int, int, const BlockOfData&)>& f) const {
    load();
    for (long i = 0; i < end_; ++i) {
      const Material& m = materials_[(FXint)i];
      DataTest::forEachDataSet(m, [&](int p, int q, int r, const BlockOfData& d) {
        bool wanted = false;
        for (int w : properties) wanted = wanted || w == p;
        if (wanted && !d.isSinglePointData() && !isQuoted(i, p, q, r)) f(m, p, q, r, d);
      });
    }
  }

  /// Expects every supplied curve of the properties to stay non-negative
  /// over its whole range (401 samples).
  void expectNonNegative(const std::vector<int>& properties) const {
    forEachSuppliedCurve(properties, [](const Material& m, int p, int q, int r, const BlockOfData& d) {
      double lo = d.getTemperature(0), hi = d.getTemperature(d.getNumOfEqu());
      for (int k = 0; k <= 400; ++k) {
        double x = lo + (hi - lo) * k / 400;
        double v = DataChecker::value(d, p, x);
        if (v < 0) {
          ADD_FAILURE() << where(m, p, q, r) << ": " << v << " at " << x << " K";
          break;
        }
      }
    });
  }

  /// Expects every supplied curve of the property to fall (direction -1) or
  /// rise (+1) with temperature up to `upTo` K: no sample comes back past
  /// the best value so far by more than `slack` of it.
  /// Records in `followQuoted` are left out: their supplied set follows a
  /// quoted set of the same record that runs the other way (a source's own
  /// deviation, recorded where the call names them). Where `only` is given,
  /// the records in it alone are checked.
  void expectTrend(int property, int direction, double slack, double upTo, const std::vector<long>& followQuoted = {},
                   const std::vector<long>& only = {}) const {
    forEachSuppliedCurve({property}, [&](const Material& m, int p, int q, int r, const BlockOfData& d) {
      for (long id : followQuoted)
        if (m.getUniqueID() == id) return;
      if (!only.empty() && std::find(only.begin(), only.end(), m.getUniqueID()) == only.end()) return;
      double lo = d.getTemperature(0), hi = std::fmin(upTo, d.getTemperature(d.getNumOfEqu()));
      if (hi <= lo) return;
      double best = DataChecker::value(d, p, lo);
      for (int k = 1; k <= 400; ++k) {
        double x = lo + (hi - lo) * k / 400;
        double v = DataChecker::value(d, p, x);
        if (direction * (best - v) > slack * std::fabs(best)) {
          ADD_FAILURE() << where(m, p, q, r) << ": " << v << " at " << x << " K, past " << best << " at a lower temperature";
          break;
        }
        if (direction * (v - best) > 0) best = v;
      }
    });
  }

  /// Below the ferrite-austenite change (about 1000 K) a steel's density
  /// and moduli fall with temperature and its resistivity and specific heat
  /// rise; the samples may wander back by a fraction of a per cent (fit
  /// ripple).
  void expectSteelTrends() const {
    // CF3 (9641), 304 (1250) and 304L (1251): the shear modulus is
    // E / (2 (1 + v)) of the quoted type 304 modulus, which rises 2 % from 5
    // to 60 K.  316 (1259): its shear and bulk moduli and those of 316H
    // (12277) and 316L (1260), the same sets, follow their quoted dynamic
    // modulus, which rises 1 % from 5 to 60 K.  Stainless W (1035): its
    // bulk moduli follow the quoted line of its tempered bar, which rises
    // with its Poisson's ratio.
    const std::vector<long> shearFollowsQuotedModulus = {1250, 1251, 1259, 1260, 9641, 12277};
    const std::vector<long> bulkFollowsQuotedModulus = {1035, 1259, 1260, 12277};
    const struct {
      int property, direction;
      double slack;
      std::vector<long> followQuoted;
    } trends[] = {
        {DefinePropNames::DENSITY, -1, 0.0005, {}},
        {DefinePropNames::ELASTIC_MODULUS, -1, 0.002, {}},
        {DefinePropNames::SHEAR_MODULUS, -1, 0.002, shearFollowsQuotedModulus},
        {DefinePropNames::BULK_MODULUS, -1, 0.01, bulkFollowsQuotedModulus},
        {DefinePropNames::ELECTRICAL_RESISTIVITY, 1, 0.001, {}},
        {DefinePropNames::SPECIFIC_HEAT, 1, 0.002, {}},
    };
    for (const auto& t : trends) expectTrend(t.property, t.direction, t.slack, 950, t.followQuoted);
  }

  /// Expects every supplied yield curve to stay under the tensile curve of
  /// the same labels (and the other way round) over their common range;
  /// `differentBatches` lists (unique ID, phase, orientation) whose two sets
  /// are of different batches by their notes.
  void expectYieldBelowTensile(const std::vector<std::tuple<long, int, int>>& differentBatches = {}) const {
    const int YS = DefinePropNames::YIELD_STRENGTH, UTS = DefinePropNames::ULTIMATE_TENSILE_STRENGTH;
    forEachSuppliedCurve({YS, UTS}, [&](const Material& m, int p, int q, int r, const BlockOfData& d) {
      const int other = p == YS ? UTS : YS;
      const BlockOfData* o = DataTest::dataSet(m, other, q, r);
      if (!o || DataTest::phaseLabel(m, p, q) != DataTest::phaseLabel(m, other, q) ||
          DataTest::orientationLabel(m, p, q, r) != DataTest::orientationLabel(m, other, q, r))
        return;
      for (const auto& x : differentBatches)
        if (x == std::make_tuple(m.getUniqueID(), q, r)) return;
      const BlockOfData& ys = p == YS ? d : *o;
      const BlockOfData& uts = p == YS ? *o : d;
      double lo = std::fmax(ys.getTemperature(0), uts.getTemperature(0));
      double hi = std::fmin(ys.getTemperature(ys.getNumOfEqu()), uts.getTemperature(uts.getNumOfEqu()));
      for (int k = 0; k <= 200 && hi > lo; ++k) {
        double x = lo + (hi - lo) * k / 200;
        double y = DataChecker::value(ys, YS, x), u = DataChecker::value(uts, UTS, x);
        if (y > u) {
          ADD_FAILURE() << m.getFullName().text() << ", phase " << q << ", orientation " << r << ": yield " << y
                        << " MPa above the tensile strength " << u << " MPa at " << x << " K";
          break;
        }
      }
    });
  }

  /// Expects a time, cycle or strain curve to fall (or rise) over its range
  /// up to `hi` (its last breakpoint when NaN), sampled in ln x where the
  /// range spans more than a factor 20 (Larson-Miller curves in x); no
  /// sample may come back past the one before by more than `slack` of its
  /// size.  With `positive`, every sample must also be above 0.
  static void expectMonotone(const Material& m, int p, int q, int r, const BlockOfData& d, bool falling,
                             double slack = 0.001, double hi = NAN, bool positive = false) {
    const double lo = d.getTemperature(0);
    if (std::isnan(hi)) hi = d.getTemperature(d.getNumOfEqu());
    const bool logX = lo > 0 && d.getEquationType() != 6 && hi / lo > 20;
    double last = 0;
    for (int k = 0; k <= 200; ++k) {
      const double x = logX ? lo * std::pow(hi / lo, k / 200.0) : lo + (hi - lo) * k / 200;
      const double v = DataChecker::value(d, p, x);
      if (positive && !(v > 0)) {
        ADD_FAILURE() << where(m, p, q, r) << ": " << v << " at " << x;
        return;
      }
      const double wander = slack * std::fabs(last);  // of the value's size, negative values too
      if (k > 0 && (falling ? v > last + wander : v < last - wander)) {
        ADD_FAILURE() << where(m, p, q, r) << ": " << v << " after " << last << " at " << x;
        return;
      }
      last = v;
    }
  }

 private:
  typedef std::tuple<long, int, int, int> SetKey;

  static std::string where(const Material& m, int p, int q, int r) {
    std::ostringstream s;
    s << m.getFullName().text() << ", " << propertyName(p) << ", phase " << q << ", orientation " << r;
    return s.str();
  }

  // The writer's observer is a plain function: it fills the hints of the
  // family being loaded.
  static std::map<SetKey, std::uint32_t>*& loading() {
    static std::map<SetKey, std::uint32_t>* h = nullptr;
    return h;
  }
  static void remember(long index, int property, int phase, int orientation, std::uint32_t hints) {
    if (loading()) (*loading())[SetKey(index, property, phase, orientation)] = hints;
  }

  void load() const {
    if (loaded_) return;
    loaded_ = true;
    loading() = &hints_;
    DataSetWriter::setObserver(remember);
    end_ = DataTest::load(materials_, classes_, 0, capacity_, atomicWeights_);
    DataSetWriter::setObserver(nullptr);
    loading() = nullptr;
  }

  std::vector<std::string> classes_;
  long capacity_;
  Lookup lookup_;
  const double* atomicWeights_;
  mutable bool loaded_ = false;
  mutable long end_ = 0;
  mutable FXArray<Material> materials_;
  mutable std::map<SetKey, std::uint32_t> hints_;
};

}  // namespace HandbookCheck
