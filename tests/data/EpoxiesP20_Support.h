// The epoxy classes from zDefineEpoxiesP20 on, for their tests: the
// identity rules of their data sheets' records (the filler content read
// from the composition) and the relations that hold between the stored
// expansion curves of one record (dL/L from the piecewise coefficient, the
// mean coefficient from dL/L, the cured density from the room-temperature
// density and dL/L).
// Header only: the test folder builds its *Test.cpp files.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdlib>
#include <string>
#include <utility>
#include <vector>

#include "data/EpoxiesTestSupport.h"
#include "data/HandbookCheckSupport.h"

namespace EpoxiesP20Test {

using namespace EpoxiesTest;

/// The registered classes from P20 to the last of them landed, in load
/// order.
inline std::vector<std::string> registeredFromP20() {
  int last = 20;
  while (DataTest::isRegistered(classNames(last + 1, last + 1)[0])) ++last;
  return classNames(20, last);
}

/// Those classes loaded once for the handbook audits, records looked up by
/// unique ID (the family's earlier classes land apart).
inline const HandbookCheck::Family& laterEpoxies() {
  static const HandbookCheck::Family f(registeredFromP20(), 400, HandbookCheck::Family::BY_UNIQUE_ID);
  return f;
}

/// The note a single value holds for the note `base` it was given: the
/// model adds that it is a room-temperature value.
inline std::string singleNote(const std::string& base) {
  return base.empty() ? "room temperature value" : base + ", room temperature value";
}

/// The loadings a composition names, each a percentage or a range of
/// them ("20% CC(SiO2)CC, 1% to 5% Au" gives 20 to 20 and 1 to 5).
inline std::vector<std::pair<double, double>> loadingsOf(const std::string& composition) {
  std::vector<std::pair<double, double>> found;
  bool open = false;
  for (size_t at = composition.find('%'); at != std::string::npos; at = composition.find('%', at + 1)) {
    size_t from = at;
    while (from > 0 && (std::isdigit((unsigned char)composition[from - 1]) || composition[from - 1] == '.')) --from;
    if (from == at) continue;
    const double v = std::atof(composition.substr(from, at - from).c_str());
    if (open) {
      found.back().second = v;
      open = false;
    } else {
      found.push_back({v, v});
      open = composition.compare(at + 1, 4, " to ") == 0;
    }
  }
  return found;
}

/// Expects the filler content to be the loading the composition names: at
/// least its main filler, at most all it names together (filler and glass
/// fabric of a film; the upper ends of its ranges, "5% to 10% ...
/// filled"); 0 where it names none.
inline void expectFillerFromComposition(const Material& m) {
  SCOPED_TRACE(m.getUniqueID());
  const std::string c = str(m.getComposition());
  double lo = 0, hi = 0;
  for (const auto& l : loadingsOf(c)) {
    lo = std::fmax(lo, l.first);
    hi += l.second;
  }
  EXPECT_GE(m.getFillerContentWtPct(), lo) << c;
  EXPECT_LE(m.getFillerContentWtPct(), hi) << c;
}

/// Expects each material's identity (filler content, Tg, polymer type and
/// number of sets, the element family where `family` is given) and the
/// filler content the composition names: none where it is undefined, else
/// the loading, but for those in `ownFiller` (a data sheet's own figure
/// beside its composition).
template <size_t N>
void expectLaterIdentities(const Epoxies& run, const Identity (&rows)[N], const char* family = nullptr,
                           const std::vector<long>& ownFiller = {}) {
  for (const Identity& r : rows) {
    SCOPED_TRACE(r.uid);
    const Material& m = run.byId(r.uid);
    EXPECT_EQ(r.filler, m.getFillerContentWtPct());
    EXPECT_DOUBLE_EQ(r.tg, m.getTg());
    EXPECT_EQ(r.type, (int)m.getGenericPolymerType());
    EXPECT_EQ(r.sets, DataTest::countDataSets(m));
    if (family) {
      EXPECT_EQ(family, str(m.getElementFamily()));
    }
    bool own = false;
    for (long uid : ownFiller) own = own || uid == r.uid;
    if (r.filler < 0) {
      EXPECT_TRUE(loadingsOf(str(m.getComposition())).empty()) << str(m.getComposition());
    } else if (!own) {
      expectFillerFromComposition(m);
    }
  }
}

/// Expects the record's expansion curves to hold together as the data
/// sheets' recipe makes them: dL/L linear on each segment, zero at 293 K and
/// continuous; the coefficient (where stored) its constant slope; the mean
/// coefficient on the segment holding 293 K that slope, elsewhere
/// dL/L / (T - 293) within `mteWithin`; where a cured density is stored, on
/// the breakpoints of dL/L, the room-temperature density over
/// (1 + dL/L)^3 within `rhoWithin`.  All of them on one range.
inline void expectExpansionRecipe(const Epoxies& run, long uid, double mteWithin = 0.012, double rhoWithin = 1e-4) {
  SCOPED_TRACE(uid);
  const BlockOfData& dll = run.at(uid, P::DL_L, 0);
  const BlockOfData& mte = run.at(uid, P::MTE, 0);
  const int n = dll.getNumOfEqu();
  const double lo = dll.getTemperature(0), hi = dll.getTemperature(n);
  EXPECT_EQ(293.0, dll.getRefTemperatureK());
  EXPECT_EQ(293.0, mte.getRefTemperatureK());
  EXPECT_NEAR(0.0, valueAt(dll, P::DL_L, 293), 1e-12);
  EXPECT_EQ(lo, mte.getTemperature(0));
  EXPECT_EQ(hi, mte.getTemperature(mte.getNumOfEqu()));
  for (int k = 0; k < n; ++k) {
    const double a = dll.getTemperature(k), b = dll.getTemperature(k + 1), m = (a + b) / 2;
    const double slope = (valueAt(dll, P::DL_L, b - 1e-6) - valueAt(dll, P::DL_L, a + 1e-6)) / (b - a - 2e-6);
    EXPECT_NEAR(valueAt(dll, P::DL_L, a + 1e-6) + slope * (m - a - 1e-6), valueAt(dll, P::DL_L, m), 1e-9) << k;
    if (k > 0) {
      EXPECT_NEAR(valueAt(dll, P::DL_L, a - 1e-7), valueAt(dll, P::DL_L, a + 1e-7), 1e-9) << k;
    }
    if (a <= 293 && 293 <= b) {
      // A few sheets' constant is a rounded fit of the slope.
      EXPECT_NEAR(slope, valueAt(mte, P::MTE, std::fmin(b - 1e-6, std::fmax(a + 1e-6, 293.0))), 2e-3 * slope) << k;
      if (n == 1 && run.find(uid, P::CTE, 0, -1)) {
        EXPECT_NEAR(slope, valueAt(run.at(uid, P::CTE, 0), P::CTE, m), 1e-9 * slope);
      }
    }
  }
  if (n > 1) {
    EXPECT_EQ(nullptr, run.find(uid, P::CTE, 0, -1));
  }
  for (double t = lo; t <= hi; t += (hi - lo) / 40) {
    if (std::fabs(t - 293) > 5) {
      const double mean = valueAt(dll, P::DL_L, t) / (t - 293);
      EXPECT_NEAR(mean, valueAt(mte, P::MTE, t), mteWithin * std::fabs(mean)) << t;
    }
  }
  const BlockOfData* rho = run.find(uid, P::DENSITY, 0, -1);
  if (rho && !rho->isSinglePointData()) {
    ASSERT_EQ(n, rho->getNumOfEqu());
    for (int k = 0; k <= n; ++k) {
      EXPECT_EQ(dll.getTemperature(k), rho->getTemperature(k)) << k;
    }
    const double rho293 = valueAt(*rho, P::DENSITY, 293);
    for (double t = lo; t <= hi; t += (hi - lo) / 40) {
      const double expected = rho293 / std::pow(1 + valueAt(dll, P::DL_L, t), 3);
      EXPECT_NEAR(expected, valueAt(*rho, P::DENSITY, t), rhoWithin * expected) << t;
    }
  }
}

/// Expects a two-segment dL/L split at the glass transition in whole
/// degrees Celsius (Tg - 0.15 K).
inline void expectSplitAtTg(const Epoxies& run, long uid) {
  const BlockOfData& dll = run.at(uid, P::DL_L, 0);
  ASSERT_EQ(2, dll.getNumOfEqu()) << uid;
  EXPECT_NEAR(run.byId(uid).getTg() - 0.15, dll.getTemperature(1), 1e-9) << uid;
}

/// Expects the expansion recipe of every material of `ids` but those in
/// `skip`: a two-segment dL/L split at the glass transition, a one-segment
/// one ending below it with its coefficient (but for those in `ownBreaks`,
/// whose breakpoints are their sheet's own).
inline void expectRecipeOfAll(const Epoxies& run, const std::vector<long>& ids, const std::vector<long>& skip = {},
                              const std::vector<long>& ownBreaks = {}, double mteWithin = 0.012,
                              double rhoWithin = 1e-4) {
  auto in = [](const std::vector<long>& v, long uid) { return std::find(v.begin(), v.end(), uid) != v.end(); };
  for (long uid : ids) {
    if (uid < 0 || in(skip, uid)) continue;
    expectExpansionRecipe(run, uid, mteWithin, rhoWithin);
    const BlockOfData& dll = run.at(uid, P::DL_L, 0);
    if (dll.getNumOfEqu() == 1) {
      expectLimitedExpansion(run, uid);
      if (run.byId(uid).getTg() > 0 && !in(ownBreaks, uid)) {
        EXPECT_LT(dll.getTemperature(1), run.byId(uid).getTg()) << uid;
      }
    } else if (!in(ownBreaks, uid)) {
      expectSplitAtTg(run, uid);
    }
  }
}

/// Expects every set of the class's materials to carry `version` (the sets
/// of (unique ID, property) in `edited` the version of the later edit,
/// SURFACE_VERSION) and, where `ref` is not empty, that reference.
inline void expectVersionAndReference(const Epoxies& run, const std::string& version, const FXString& ref,
                                      const std::vector<std::pair<long, int>>& edited = {}) {
  for (long i = run.start(); i < run.end(); ++i) {
    const Material& m = run.materials()[(FXint)i];
    DataTest::forEachDataSet(m, [&](int p, int q, int o, const BlockOfData& d) {
      bool later = false;
      for (const auto& e : edited) later = later || (e.first == m.getUniqueID() && e.second == p);
      EXPECT_EQ(later ? SURFACE_VERSION : version, str(d.getAddEditHistoryVersionStr()))
          << m.getUniqueID() << " " << p << " " << q << "/" << o;
      if (!ref.empty()) {
        EXPECT_EQ(ref, d.getReference()) << m.getUniqueID() << " " << p << " " << q << "/" << o;
      }
    });
  }
}

}  // namespace EpoxiesP20Test
