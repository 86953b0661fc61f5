// What the tests of the nylon classes from zDefineNylonsPolyamidesP12 on
// share: the table of a class's records with their set counts, the
// resistivity and conductivity pair, and the checks of a family of tensile
// curves.  Header only: the test folder builds its *Test.cpp files.
#pragma once

#include <cmath>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "catalog/DefinePropNames.h"
#include "data/NylonsTestSupport.h"

namespace NylonsP12Test {

using namespace NylonsTest;

/// One record of a class in append order: its unique ID (-1 for a
/// separator) and its curves and single values; a separator whose
/// definition gives it no family tag is `untagged`.
struct RecordCount {
  long uid;
  int curves, singles;
  bool untagged = false;
};

/// Expects the run to append exactly the records of the table, in order,
/// the separators where the table has them, and the table's set counts,
/// `total` sets in all.
inline void expectRecordCounts(const Nylons& run, const std::vector<RecordCount>& rows, int total) {
  ASSERT_EQ(run.start() + (long)rows.size(), run.end());
  EXPECT_EQ(-1, run.materials()[(FXint)run.end()].getUniqueID()) << "a record past the class's end";
  int sets = 0;
  for (size_t i = 0; i < rows.size(); ++i) {
    const Material& m = run.record((int)i);
    SCOPED_TRACE(testing::Message() << "position " << i + 1 << ", unique ID " << rows[i].uid);
    EXPECT_EQ(rows[i].uid, m.getUniqueID());
    if (rows[i].uid < 0) {
      expectSeparator(m, rows[i].untagged ? "" : family());
      continue;
    }
    const auto n = countSets(m);
    EXPECT_EQ(rows[i].curves, n.curves);
    EXPECT_EQ(rows[i].singles, n.singles);
    sets += n.curves + n.singles;
  }
  EXPECT_EQ(total, sets);
}

/// Expects every set of the record to carry the version code `version`
/// except those of the properties listed in `others` with their codes.
inline void expectVersions(const Nylons& run, long uid, const std::string& version,
                           const std::vector<std::pair<int, std::string>>& others = {}) {
  DataTest::forEachDataSet(run.byId(uid), [&](int p, int q, int o, const BlockOfData& d) {
    std::string want = version;
    for (const auto& e : others)
      if (e.first == p) want = e.second;
    EXPECT_EQ(want, str(d.getAddEditHistoryVersionStr())) << uid << " " << p << " " << q << " " << o;
  });
}

/// Expects the resistivity and conductivity pair of a loop: the same place,
/// labels, value or curve and citation under properties 2 and 10, the
/// conductivity's note the resistivity's with the reciprocal remark.
inline void expectResistivityPair(const Nylons& run, long uid, int phase, int orientation) {
  using P = DefinePropNames;
  const BlockOfData& r = run.at(uid, P::ELECTRICAL_RESISTIVITY, phase, orientation);
  const BlockOfData& c = run.at(uid, P::ELECTRICAL_CONDUCTIVITY, phase, orientation);
  EXPECT_EQ(run.phaseLabel(uid, P::ELECTRICAL_RESISTIVITY, phase), run.phaseLabel(uid, P::ELECTRICAL_CONDUCTIVITY, phase));
  if (orientation >= 0) {
    EXPECT_EQ(run.orientationLabel(uid, P::ELECTRICAL_RESISTIVITY, phase, orientation),
              run.orientationLabel(uid, P::ELECTRICAL_CONDUCTIVITY, phase, orientation));
  }
  EXPECT_EQ(r.getNumOfEqu(), c.getNumOfEqu());
  for (int k = 0; k < r.getNumOfEqu(); ++k) EXPECT_EQ(str(r.getEquation(k)), str(c.getEquation(k)));
  EXPECT_EQ(str(r.getReference()), str(c.getReference()));
  EXPECT_EQ(str(r.getAddEditHistoryVersionStr()), str(c.getAddEditHistoryVersionStr()));
  const std::string remark = "calculated as the reciprocal of the resistivity";
  const std::string rn = str(r.note), cn = str(c.note);
  EXPECT_EQ(std::string::npos, rn.find(remark)) << rn;
  ASSERT_GE(cn.size(), remark.size()) << cn;
  EXPECT_EQ(remark, cn.substr(cn.size() - remark.size())) << cn;
  const double x = r.getTemperature(0);
  EXPECT_NEAR(1.0, valueAt(r, P::ELECTRICAL_RESISTIVITY, x) * valueAt(c, P::ELECTRICAL_CONDUCTIVITY, x), 1e-9);
}

/// A curve by its phase and orientation.
struct Place {
  int phase, orientation;
};

/// Expects every engineering stress-strain curve of the record to start at
/// zero stress at zero strain, rise with strain up to its end (within 0.1 %
/// of the highest value so far; the quoted curves in `fallsAsQuoted` fall
/// after their yield as their sources draw them), stay continuous and carry
/// a strain rate; returns how many curves there are.
inline int expectTensileCurves(const Nylons& run, long uid, const std::vector<Place>& fallsAsQuoted = {}) {
  using P = DefinePropNames;
  int curves = 0;
  DataTest::forEachDataSet(run.byId(uid), [&](int p, int q, int o, const BlockOfData& d) {
    if (p != P::ENG_STRESS_ENG_STRAIN) return;
    ++curves;
    SCOPED_TRACE(testing::Message() << uid << " phase " << q << " orientation " << o);
    EXPECT_EQ(0, d.getTemperature(0));
    EXPECT_EQ(0.0, valueAt(d, p, 0));
    EXPECT_GT(d.getRefTemperatureK(), 200.0);
    EXPECT_LT(d.getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz(), 1.0);
    const int n = d.getNumOfEqu();
    const double top = d.getTemperature(n);
    double slack = 1e-3;
    for (const Place& f : fallsAsQuoted)
      if (f.phase == q && f.orientation == o) slack = 1.0;
    double best = 0;
    for (int k = 1; k <= 200; ++k) {
      const double v = valueAt(d, p, top * k / 200);
      EXPECT_GE(v, best * (1 - slack)) << "at strain " << top * k / 200;
      best = std::fmax(best, v);
    }
    for (int k = 1; k < n; ++k) {
      const double x = d.getTemperature(k);
      EXPECT_NEAR(DataTest::polynomialValue(d.getEquation(k - 1), x), DataTest::polynomialValue(d.getEquation(k), x),
                  1e-3 * best)
          << "at the breakpoint " << x;
    }
  });
  return curves;
}

}  // namespace NylonsP12Test
