// The checks the copper tests of C19720 onwards share: a data sheet's
// temper table whose values each carry their kind (typical, minimum or
// maximum value) as their orientation's label, and the stress-strain
// curves of the low temperature monograph in their slots, a Larson-Miller
// master curve against its test curves, and the isochronous creep curves
// of a 0.25 inch sand casting by time.  Header only.
#pragma once

#include <cmath>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "catalog/DefinePropNames.h"
#include "data/CuAlloysTestSupport.h"
#include "data/FunctionsForDataInput.h"
#include "notes/ConstantsForEstimatedFrom.h"
#include "support/LarsonMillerCheck.h"

namespace CuAlloysTest {

/// A temper table: the phase after its last temper, the phases whose
/// tensile, yield or elongation value is not typical (with the kind it
/// is), the phases whose tensile note has no spread, those without an
/// elongation, its first phase, the phases that give only a tensile
/// strength, whether the table is the last of its property, and the
/// phases whose yield note names another kind than its label (with that
/// kind).
struct TemperKinds {
  int tempers;
  std::map<int, std::string> uts, ys, el;
  std::set<int> noSpread, noElongation;
  int first = 0;
  std::set<int> tensileOnly = {};
  bool last = true;  // no tensile strength on the phase after the table
  std::map<int, std::string> ysNote = {};
};

/// Expects each temper's values on orientation 0 of its phase, labelled by
/// their kind; the notes the temper, ", ", the kind and the property's
/// close (the tensile spread " +/- 10%", " +/- 15%" or " +/- 20%", ", 0.2% offset",
/// ", in LL(2 inch)LL"); the yield under the tensile strength; no phase
/// past the last table.
inline void expectDataSheetTempers(const Coppers& run, long uid, const TemperKinds& k) {
  using DP = DefinePropNames;
  const std::string typical = str(ConstantsForEstimatedFrom::TYPICAL_VALUE);
  auto kind = [&](const std::map<int, std::string>& m, int q) { return m.count(q) ? m.at(q) : typical; };
  for (int q = k.first; q < k.tempers; ++q) {
    SCOPED_TRACE(testing::Message() << "temper " << q << " of " << uid);
    const std::string temper = run.phaseLabel(uid, DP::ULTIMATE_TENSILE_STRENGTH, q);
    const std::string uts = kind(k.uts, q), ys = kind(k.ys, q), el = kind(k.el, q);
    EXPECT_EQ(uts, run.orientationLabel(uid, DP::ULTIMATE_TENSILE_STRENGTH, q, 0));
    const std::string utsNote = str(run.at(uid, DP::ULTIMATE_TENSILE_STRENGTH, q, 0).note);
    if (k.noSpread.count(q)) {
      EXPECT_EQ(temper + ", " + uts, utsNote);
    } else {
      const std::string lead = temper + ", " + uts + " +/- ";
      EXPECT_TRUE(utsNote == lead + "10%" || utsNote == lead + "15%" || utsNote == lead + "20%") << utsNote;
    }
    if (k.tensileOnly.count(q)) {
      EXPECT_EQ(nullptr, run.find(uid, DP::YIELD_STRENGTH, q, 0));
      EXPECT_EQ(nullptr, run.find(uid, DP::PERCENT_ELONGATION, q, 0));
      continue;
    }
    EXPECT_EQ(ys, run.orientationLabel(uid, DP::YIELD_STRENGTH, q, 0));
    const std::string ysNote = k.ysNote.count(q) ? k.ysNote.at(q) : ys;
    EXPECT_EQ(temper + ", " + ysNote + ", 0.2% offset", str(run.at(uid, DP::YIELD_STRENGTH, q, 0).note));
    if (k.noElongation.count(q)) {
      EXPECT_EQ(nullptr, run.find(uid, DP::PERCENT_ELONGATION, q, 0));
    } else {
      EXPECT_EQ(el, run.orientationLabel(uid, DP::PERCENT_ELONGATION, q, 0));
      EXPECT_EQ(temper + ", " + el + ", in LL(2 inch)LL", str(run.at(uid, DP::PERCENT_ELONGATION, q, 0).note));
      EXPECT_TRUE(run.at(uid, DP::PERCENT_ELONGATION, q, 0).isSinglePointData());
    }
    for (int p : {DP::ULTIMATE_TENSILE_STRENGTH, DP::YIELD_STRENGTH}) {
      EXPECT_EQ(temper, run.phaseLabel(uid, p, q)) << p;
      EXPECT_TRUE(run.at(uid, p, q, 0).isSinglePointData()) << p;
      EXPECT_EQ(nullptr, run.find(uid, p, q)) << p;
    }
    EXPECT_LE(run.rt(uid, DP::YIELD_STRENGTH, q, 0), run.rt(uid, DP::ULTIMATE_TENSILE_STRENGTH, q, 0));
  }
  if (k.last) {
    EXPECT_EQ(nullptr, run.find(uid, DP::ULTIMATE_TENSILE_STRENGTH, k.tempers, 0)) << uid;
  }
}

/// Expects the monograph's five stress-strain curves of `uid` on phase
/// `q` (labelled `phase`), written in any order, in the slots 0 to 4 from
/// the warmest test (295 K) to the coldest (4 K), each at `rate` (3.3e-4/s,
/// or 1e10 where the monograph gives none) from no plastic strain, its note
/// the warmest one's or that note continued; the first `stronger` slots the
/// stronger at a true strain of 0.3 the colder the test.
inline void expectStressStrainSlots(const Coppers& run, long uid, int q, const std::string& phase, int stronger,
                                    double rate = 0.00033) {
  using DP = DefinePropNames;
  const int SS = DP::TRUE_STRESS_TRUE_STRAIN;
  EXPECT_EQ(phase, run.phaseLabel(uid, SS, q));
  EXPECT_EQ(nullptr, run.find(uid, SS, q, 5));
  for (int o = 0; o < 5; ++o) {
    SCOPED_TRACE(testing::Message() << "stress-strain slot " << o << " of " << uid);
    const BlockOfData& d = run.at(uid, SS, q, o);
    if (o > 0) {
      EXPECT_LT(d.getRefTemperatureK(), run.at(uid, SS, q, o - 1).getRefTemperatureK());
      if (o < stronger) {
        EXPECT_GT(run.value(uid, SS, q, o, 0.3), run.value(uid, SS, q, o - 1, 0.3));
      }
    }
    expectExtras(d, rate, 1e10, 1.0);
    EXPECT_EQ(0, d.getTemperature(0));
    EXPECT_EQ(0u, str(d.note).find(str(run.at(uid, SS, q, 0).note)));
  }
  EXPECT_EQ(295, run.at(uid, SS, q, 0).getRefTemperatureK());
  EXPECT_EQ((-110 - 32.0) / 1.8 + 273.15, run.at(uid, SS, q, 1).getRefTemperatureK());
  EXPECT_EQ(4, run.at(uid, SS, q, 4).getRefTemperatureK());
}

/// Expects the master curve at orientation `master` of property `p`,
/// phase `q`, to give each test curve's value (orientations 0 to master -
/// 1, or the first `fitted` of them, from orientation `first`) within
/// `spread` at the Larson-Miller parameter T (C + log10 t) / 1000 of its
/// temperature and five times across its range, where the parameter lies
/// on the master curve; at least `least` such points.
inline void expectMasterFollowsTests(const Coppers& run, long uid, int p, int q, int master, double C, double spread,
                                     int least, int fitted = -1, int first = 0) {
  SCOPED_TRACE(testing::Message() << "master curve " << p << "|" << q << " of " << uid);
  const BlockOfData& m = run.at(uid, p, q, master);
  int compared = 0;
  for (int o = first; o < (fitted < 0 ? master : first + fitted); ++o) {
    const BlockOfData& t = run.at(uid, p, q, o);
    SCOPED_TRACE(testing::Message() << "orientation " << o);
    compared += LarsonMillerCheck::expectOnMaster(t, p, m, t.getRefTemperatureK(), C, LarsonMillerCheck::logTimes(t, 4),
                                                  spread, LarsonMillerCheck::RelativeTo::CURVE, 1e-9);
  }
  EXPECT_GE(compared, least);
}

/// The isochronous creep curves of a record: the times in hours, one
/// orientation per time in every phase (test temperature), and the first
/// and last orientation each phase holds.
struct IsochronousTimes {
  std::vector<double> hours;
  std::vector<int> first, last;
};

/// Expects the isochronous curves of `uid` (a 0.25 inch thick sand casting)
/// in the slots `t` gives and in no other: each labelled by its time (with
/// thousands separators from 1,000 h), its note the interpolation note for
/// that time, the time its extra, from zero stress, and the stress at 0.0015
/// plastic strain falling with time.
inline void expectIsochronousByTime(const Coppers& run, long uid, const IsochronousTimes& t) {
  using DP = DefinePropNames;
  for (size_t q = 0; q < t.first.size(); ++q) {
    SCOPED_TRACE(testing::Message() << "isochronous phase " << q << " of " << uid);
    double previous = 1e9;
    for (int o = 0; o < (int)t.hours.size(); ++o) {
      const BlockOfData* d = run.find(uid, DP::ISOCHRONOUS_CREEP, (int)q, o);
      EXPECT_EQ(o >= t.first[q] && o <= t.last[q], d != nullptr) << o;
      if (!d) continue;
      const double h = t.hours[o];
      const std::string time =
          h < 1000 ? std::to_string((int)h) : str(FunctionsForDataInput::getValueAsStringWithCommas(h));
      EXPECT_EQ(time + " h", run.orientationLabel(uid, DP::ISOCHRONOUS_CREEP, (int)q, o));
      EXPECT_EQ("LL(0.25 inch)LL thick sand casting, " +
                    str(FunctionsForDataInput::getPlasticStrain_IC_Note(0.001, time.c_str())),
                str(d->note));
      expectExtras(*d, h, 1e10, 1.0);
      EXPECT_NEAR(0, run.value(uid, DP::ISOCHRONOUS_CREEP, (int)q, o, 0), 1e-9);
      const double s = run.value(uid, DP::ISOCHRONOUS_CREEP, (int)q, o, 0.0015);
      EXPECT_LT(s, previous) << o;
      previous = s;
    }
  }
}

}  // namespace CuAlloysTest
