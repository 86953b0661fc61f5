// The epoxy classes from zDefineEpoxiesP35 on, for their tests: those of
// them registered in one unbroken run, loaded together for the handbook
// audits; the checks that hold over every set of a class (identifiers,
// version codes, sign over the range, cured densities falling); values
// given in ksi; and the curves their Stycast data sheets give against
// temperature (moduli) and frequency (permittivity and dissipation factor
// at one or more test temperatures).
// Header only: the test folder builds its *Test.cpp files.
#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "data/EpoxiesHandbookSupport.h"
#include "data/EpoxiesP20_Support.h"
#include "notes/ConstantsForSinglePointData.h"

namespace EpoxiesP35Test {

using namespace EpoxiesP20Test;

/// The registered classes from P35 to the last of an unbroken run of them,
/// in load order.
inline std::vector<std::string> registeredFromP35() {
  int last = 35;
  while (DataTest::isRegistered(classNames(last + 1, last + 1)[0])) ++last;
  return classNames(35, last);
}

/// Those classes loaded once for the handbook audits, records looked up by
/// unique ID (the family's earlier classes may not all have landed).
inline const HandbookCheck::Family& fromP35() {
  static const HandbookCheck::Family f(registeredFromP35(), 400, HandbookCheck::Family::BY_UNIQUE_ID);
  return f;
}

/// The (unique ID, property) of the surface resistivities of `uids`, the
/// sets of the later version code.
inline std::vector<std::pair<long, int>> surfaceSets(const std::vector<long>& uids) {
  std::vector<std::pair<long, int>> sets;
  for (long uid : uids) sets.push_back({uid, P::SURFACE_ELECTRICAL_RESISTIVITY});
  return sets;
}

/// Expects every set of the class's materials to carry the identifier made
/// from its record's unique ID, its property, phase and orientation (-1 at
/// phase level), as "11428|24|0|-1".
inline void expectSetIdentifiers(const Epoxies& run) {
  for (long i = run.start(); i < run.end(); ++i) {
    const Material& m = run.materials()[(FXint)i];
    DataTest::forEachDataSet(m, [&](int p, int q, int o, const BlockOfData& d) {
      const std::string expected =
          std::to_string(m.getUniqueID()) + "|" + std::to_string(p) + "|" + std::to_string(q) + "|" + std::to_string(o);
      EXPECT_EQ(expected, str(d.getDatasetUniqueIdentifierStr()));
    });
  }
}

/// Expects every curve of the class's materials but dL/L (which is negative
/// below its reference temperature) to stay positive over its whole range:
/// 201 samples, in ln x for the frequency curves (a slip of a sign in a
/// transcribed coefficient shows here).  A curve may touch 0 at its lower
/// end (a coefficient at 0 K).
inline void expectCurvesPositive(const Epoxies& run) {
  for (long i = run.start(); i < run.end(); ++i) {
    const Material& m = run.materials()[(FXint)i];
    DataTest::forEachDataSet(m, [&](int p, int q, int o, const BlockOfData& d) {
      if (p == P::DL_L || d.isSinglePointData()) return;
      const bool lnX = p == DK || p == DF;
      const double lo = d.getTemperature(0), hi = d.getTemperature(d.getNumOfEqu());
      for (int k = 0; k <= 200; ++k) {
        const double x = lnX ? lo * std::pow(hi / lo, k / 200.0) : lo + (hi - lo) * k / 200;
        if (k == 0) {
          EXPECT_GE(valueAt(d, p, x), -1e-12) << m.getUniqueID() << " " << p << " " << q << "/" << o;
        } else {
          EXPECT_GT(valueAt(d, p, x), 0) << m.getUniqueID() << " " << p << " " << q << "/" << o << " at " << x;
        }
      }
    });
  }
}

/// Expects every cured density curve of the class (phase 0, phase level) to
/// fall with temperature over its range.
inline void expectCuredDensitiesFalling(const Epoxies& run) {
  for (long i = run.start(); i < run.end(); ++i) {
    const long uid = run.materials()[(FXint)i].getUniqueID();
    if (uid < 0) continue;
    const BlockOfData* rho = run.find(uid, P::DENSITY, 0);
    if (rho && !rho->isSinglePointData()) expectFallingCurve(run, uid, P::DENSITY);
  }
}

/// A set of a later version code than the class's own: its record's unique
/// ID, its property and the code.
struct EditedSet {
  long uid;
  int property;
  const char* version;
};

/// Expects every set of the class's materials to carry `version` but the
/// `edited` ones, which carry theirs, and, where `ref` is not empty, that
/// reference.
inline void expectVersionCodes(const Epoxies& run, const std::string& version, const FXString& ref,
                               const std::vector<EditedSet>& edited) {
  for (long i = run.start(); i < run.end(); ++i) {
    const Material& m = run.materials()[(FXint)i];
    DataTest::forEachDataSet(m, [&](int p, int, int, const BlockOfData& d) {
      std::string expected = version;
      for (const EditedSet& e : edited)
        if (e.uid == m.getUniqueID() && e.property == p) expected = e.version;
      EXPECT_EQ(expected, str(d.getAddEditHistoryVersionStr())) << m.getUniqueID() << " " << p;
      if (!ref.empty()) {
        EXPECT_EQ(ref, d.getReference()) << m.getUniqueID() << " " << p;
      }
    });
  }
}

/// A room-temperature value a data sheet gives in ksi: the record's unique
/// ID, the property and the figure.
struct KsiValue {
  long uid;
  int property;
  double ksi;
};

/// Expects each value stored in MPa, converted with the shared factor.
template <size_t N>
void expectKsiValues(const Epoxies& run, const KsiValue (&values)[N]) {
  for (const KsiValue& v : values) {
    EXPECT_DOUBLE_EQ(v.ksi * ConstantsForSinglePointData::KSI_TO_MPA, valueOf(run, v.uid, v.property, 0, -1, 293.15))
        << v.uid << " " << v.property;
  }
}

/// A value a data sheet gives on a curve: the set of `uid` at (property,
/// phase 0, orientation) at x (K or Hz).
struct SheetPoint {
  long uid;
  int property, orientation;
  double x, value;
};

/// Expects each curve to pass through its sheet's value (to the printed
/// digits of the fit, or to the relative `within`).
template <size_t N>
void expectSheetPoints(const Epoxies& run, const SheetPoint (&points)[N], double within = 1e-6) {
  for (const SheetPoint& p : points) {
    EXPECT_NEAR(p.value, valueOf(run, p.uid, p.property, 0, p.orientation, p.x), within * p.value)
        << p.uid << " " << p.property << " at " << p.x;
  }
}

/// Expects the curve `d` of `property` to be continuous at its inner
/// breakpoints (to `within` of the value there; the frequency curves
/// compared a hair either side in ln x).
inline void expectContinuous(const BlockOfData& d, int property, double within) {
  for (int k = 1; k < d.getNumOfEqu(); ++k) {
    const double x = d.getTemperature(k);
    EXPECT_NEAR(valueAt(d, property, x * (1 - 1e-9)), valueAt(d, property, x * (1 + 1e-9)),
                within * std::fabs(valueAt(d, property, x)) + 1e-9)
        << x;
  }
}

/// Expects the elastic modulus of each of `uids` against temperature (phase
/// 0, whatever its label) continuous and lower at the top of its range than
/// at room temperature.
inline void expectModulusCurves(const Epoxies& run, const std::vector<long>& uids) {
  for (long uid : uids) {
    SCOPED_TRACE(uid);
    const BlockOfData& e = run.at(uid, P::ELASTIC_MODULUS, 0);
    EXPECT_FALSE(e.isSinglePointData());
    EXPECT_EQ(0.0, e.getRefTemperatureK());
    expectContinuous(e, P::ELASTIC_MODULUS, 2e-3);
    EXPECT_GT(valueAt(e, P::ELASTIC_MODULUS, 293), valueAt(e, P::ELASTIC_MODULUS, e.getTemperature(e.getNumOfEqu())));
  }
}

/// Expects the permittivity and dissipation factor of `uid` on phase 0
/// labelled `method`, one orientation per test temperature in `celsius`, in
/// order (its label and reference temperature), the two curves of one
/// orientation noted alike, continuous and positive at every given
/// frequency, and no further orientation.
inline void expectDielectricsAt(const Epoxies& run, long uid, const std::string& method,
                                const std::vector<int>& celsius) {
  for (int p : {DK, DF}) {
    EXPECT_EQ(method, run.phaseLabel(uid, p, 0)) << uid << " " << p;
    for (int o = 0; o < (int)celsius.size(); ++o) {
      SCOPED_TRACE(std::to_string(uid) + " " + std::to_string(p) + " " + std::to_string(o));
      const BlockOfData& d = run.at(uid, p, 0, o);
      EXPECT_EQ("tested at $$" + std::to_string(celsius[o]) + "C$$", run.orientationLabel(uid, p, 0, o));
      EXPECT_DOUBLE_EQ(celsius[o] + 273.15, d.getRefTemperatureK());
      EXPECT_EQ(str(run.at(uid, DK, 0, o).getNote()), str(d.getNote()));
      EXPECT_EQ(0u, str(d.getNote()).find("cured material, "));
      expectContinuous(d, p, 1e-4);
      for (int k = 0; k <= d.getNumOfEqu(); ++k) {
        EXPECT_GT(valueAt(d, p, d.getTemperature(k)), 0) << d.getTemperature(k);
      }
    }
    EXPECT_EQ(nullptr, run.find(uid, p, 0, (int)celsius.size())) << uid << " " << p;
  }
}

/// The same of each of `uids`, by a method the sheets do not name, at the
/// one test temperature `celsius` C.
inline void expectUnnamedMethodDielectrics(const Epoxies& run, const std::vector<long>& uids, int celsius) {
  for (long uid : uids) expectDielectricsAt(run, uid, "unknown method", {celsius});
}

}  // namespace EpoxiesP35Test
