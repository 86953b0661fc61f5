// The circuit board substrate classes zDefineCircuitBoardsSubstratesP00
// onwards (the TACONIC laminates and bonding films of AGC's data sheets),
// for their tests: the run of a class, the family's record check (identity
// of laminates, films and separators), the sources and version codes, and
// the relations the data sheets' sets keep: the expansion triplets by
// direction, the resistivity stored twice, the diffusivity from
// conductivity, specific heat and density, and the dielectric curves
// against frequency by test temperature.  Header only: the test folder
// builds its *Test.cpp files.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <string>
#include <vector>

#include "catalog/TempConversion.h"
#include "data/HandbookCheckSupport.h"
#include "data/CircuitBoardsTestSupport.h"
#include "data/PolymerGradesTestSupport.h"
#include "model/Material.h"
#include "notes/ConstantsForEstimatedFrom.h"
#include "notes/PhaseOrientationNames.h"
#include "notes/ReferencesCircuitBoardsSubstrates.h"
#include "support/DataTestSupport.h"

namespace cb00 {

using namespace CircuitBoardsTest;

/// The family's check of one record: every record is tagged "C", of no
/// molecular weight, no generic polymer type and no other names; a
/// material is a TACONIC product of a trimmed name and a composition that
/// names no molecular weight; a separator is named as a break and holds no
/// unique ID, composition, note or data.  (Of the form
/// FamilyCountTable::RecordCheck.)
inline void expectFamilyRecord(const Material& m, bool separator) {
  EXPECT_EQ("C", str(m.getElementFamily()));
  EXPECT_EQ(0.0, m.getMolecularWeight());
  EXPECT_EQ(0, (int)m.getGenericPolymerType());
  EXPECT_EQ("", str(m.getOtherNames()));
  if (separator) {
    EXPECT_EQ(Material::BREAK_STRING, m.getFullName());
    EXPECT_EQ(-1, m.getUniqueID());
    EXPECT_EQ("", str(m.getComposition()));
    EXPECT_EQ("", str(m.getMaterialNote()));
    EXPECT_EQ(0, DataTest::countDataSets(m));
    return;
  }
  const std::string name = str(m.getFullName()), composition = str(m.getComposition());
  EXPECT_EQ(0u, name.find("TACONIC ")) << name;
  EXPECT_NE(' ', name.back());
  EXPECT_FALSE(composition.empty());
  EXPECT_EQ(std::string::npos, composition.find("MW =")) << composition;
  EXPECT_LT(0, DataTest::countDataSets(m));
}

/// The family's record check of a run: its records are the rows, in
/// append order, each passing the family's check.
template <std::size_t N>
void expectRecords(const Run& run, const Record (&rows)[N]) {
  PolymerGradesTest::expectPlainGradeRows(run, rows, 0);
  for (std::size_t i = 0; i < N; ++i) {
    SCOPED_TRACE(testing::Message() << "record " << i);
    expectFamilyRecord(run.record((int)i), rows[i].uid == -1);
  }
}

/// A data set of a record: unique ID, property, phase and orientation (-1:
/// phase level).
struct SetKey {
  long uid;
  int property, phase, orientation;
};

/// Expects every data set of the run's materials to cite AGC's data sheets
/// under the version code 936, the surface resistivities under 992, and
/// its identifier to be "uid|property|phase|orientation"; the sets in
/// `unsourced` cite nothing.  Returns the number of sets.
inline int expectSources(const Run& run, const std::vector<SetKey>& unsourced = {}) {
  int sets = 0;
  for (int i = 0; i < run.records(); ++i) {
    const Material& m = run.record(i);
    const long uid = m.getUniqueID();
    if (uid == -1) continue;
    DataTest::forEachDataSet(m, [&](int p, int q, int r, const BlockOfData& d) {
      SCOPED_TRACE(testing::Message() << uid << ": " << p << "|" << q << "|" << r);
      bool none = false;
      for (const SetKey& k : unsourced) none = none || (k.uid == uid && k.property == p && k.phase == q && k.orientation == r);
      EXPECT_EQ(none ? std::string() : str(ReferencesCircuitBoardsSubstrates::AGC_MULTI_MATERIAL_DATASHEET),
                str(d.getReference()));
      EXPECT_EQ(p == P::SURFACE_ELECTRICAL_RESISTIVITY ? "992" : "936", str(d.getAddEditHistoryVersionStr()));
      EXPECT_EQ(std::to_string(uid) + "|" + std::to_string(p) + "|" + std::to_string(q) + "|" + std::to_string(r),
                str(d.getDatasetUniqueIdentifierStr()));
      ++sets;
    });
  }
  return sets;
}

/// Expects `uid`'s expansion, per direction o (0 X, 1 Y, 2 Z) of mean
/// coefficient a[o] from 293 to `hi` K, to be the triplet of the solid
/// phase: dL/L (reference 293 K) the line of slope a zero at 293 K, the
/// mean coefficient (293 K) and the coefficient (no reference temperature)
/// the one text a, dL/L and the coefficient noted as the mean coefficient
/// is and as calculated from it (but for the directions in `ownMteNote`,
/// whose mean coefficient has a note of its own); and no further direction.
inline void expectExpansion(const Run& run, long uid, const std::vector<double>& a, double hi,
                            const std::vector<int>& ownMteNote = {}) {
  SCOPED_TRACE(uid);
  const std::string cfm = str(ConstantsForEstimatedFrom::CALCULATED_FROM_MTE());
  for (int o = 0; o < (int)a.size(); ++o) {
    SCOPED_TRACE(o);
    for (int p : {P::DL_L, P::MTE, P::CTE}) {
      const BlockOfData& d = run.at(uid, p, 0, o);
      EXPECT_FALSE(d.isSinglePointData()) << p;
      EXPECT_EQ(str(PhaseOrientationNames::SOLID_PHASE), run.phaseLabel(uid, p, 0)) << p;
      EXPECT_EQ(boardDirection(o), run.orientationLabel(uid, p, 0, o)) << p;
      EXPECT_EQ(1, d.getNumOfEqu()) << p;
      EXPECT_EQ(0, (int)d.getEquationType()) << p;
      EXPECT_EQ(293.0, d.getTemperature(0)) << p;
      EXPECT_EQ(hi, d.getTemperature(1)) << p;
      EXPECT_EQ(p == P::CTE ? 0.0 : 293.0, d.getRefTemperatureK()) << p;
    }
    const BlockOfData &dl = run.at(uid, P::DL_L, 0, o), &mte = run.at(uid, P::MTE, 0, o),
                      &cte = run.at(uid, P::CTE, 0, o);
    EXPECT_EQ(str(mte.getEquation(0)), str(cte.getEquation(0)));
    if (std::find(ownMteNote.begin(), ownMteNote.end(), o) == ownMteNote.end()) {
      EXPECT_EQ(str(mte.note) + ", " + cfm, str(dl.note));
    }
    EXPECT_EQ(str(dl.note), str(cte.note));
    EXPECT_EQ(0u, str(mte.note).find("limited data, " + boardDirection(o))) << str(mte.note);
    EXPECT_NEAR(a[o], run.value(uid, P::MTE, 0, o, 350), 1e-12);
    EXPECT_NEAR(a[o], run.value(uid, P::CTE, 0, o, 350), 1e-12);
    EXPECT_NEAR(0.0, run.value(uid, P::DL_L, 0, o, 293), 1e-12);
    EXPECT_NEAR(a[o] * (hi - 293), run.value(uid, P::DL_L, 0, o, hi), 1e-11);
  }
  for (int p : {P::DL_L, P::MTE, P::CTE}) {
    EXPECT_EQ(nullptr, run.find(uid, p, 0, (int)a.size())) << p;
    EXPECT_EQ(nullptr, run.find(uid, p, 0)) << p;
  }
}

/// A laminate's expansion from 293 K to `hi` (mean coefficients `a` by
/// direction), its density `rho` g/cm3 at 293 K (0: none stored over the
/// range) and whether its sheet extrapolates the expansion from 50 C.
struct ExpansionRow {
  long uid;
  std::vector<double> a;
  double hi, rho;
  bool extrapolated;
};

/// Expects `r`'s expansion (expectExpansion), each mean coefficient noted
/// "limited data, " and the direction (and the extrapolated-from-50 C words
/// where the sheet extrapolates); and, where it has a density, the density
/// calculated from the room-temperature one and dL/L up to `hi`, within
/// `extrapolatedSpread` of rho over the volume growth at 330, 360 K and
/// `hi` for an extrapolating sheet (1e-4 for any other).
inline void expectExpansionAndDensity(const Run& run, const ExpansionRow& r, double extrapolatedSpread) {
  SCOPED_TRACE(r.uid);
  const std::string e50 = str(ConstantsForEstimatedFrom::EXTRAP_50C_TO_20C);
  expectExpansion(run, r.uid, r.a, r.hi);
  for (int o = 0; o < 3; ++o)
    EXPECT_EQ("limited data, " + boardDirection(o) + (r.extrapolated ? ", " + e50 : std::string()),
              str(run.at(r.uid, P::MTE, 0, o).note));
  if (r.rho == 0) return;
  const BlockOfData& d = run.at(r.uid, P::DENSITY, 0);
  EXPECT_EQ(str(ConstantsForEstimatedFrom::CALCULATED_FROM_RT_DENSITY_AND_DL_L), str(d.note));
  EXPECT_EQ(r.hi, d.getTemperature(1));
  for (double t : {330.0, 360.0, r.hi}) {
    double grown = 1;
    for (int o = 0; o < 3; ++o) grown *= 1 + run.value(r.uid, P::DL_L, 0, o, t);
    const double spread = (r.extrapolated ? extrapolatedSpread : 1e-4) * r.rho;
    EXPECT_NEAR(r.rho / grown, run.value(r.uid, P::DENSITY, 0, -1, t), spread) << t;
  }
}

/// Expects `uid`'s resistivity and conductivity at phase `q` (labelled
/// `label`, phase level) to store the one number `v`, the conductivity
/// reading its reciprocal under the note the shared builder makes of the
/// resistivity's, which is `note`.
inline void expectResistivityPair(const Run& run, long uid, int q, const std::string& label, double v,
                                  const std::string& note) {
  SCOPED_TRACE(testing::Message() << uid << " phase " << q);
  const BlockOfData &r = run.at(uid, P::ELECTRICAL_RESISTIVITY, q), &c = run.at(uid, P::ELECTRICAL_CONDUCTIVITY, q);
  EXPECT_TRUE(r.isSinglePointData());
  EXPECT_TRUE(c.isSinglePointData());
  EXPECT_EQ(label, run.phaseLabel(uid, P::ELECTRICAL_RESISTIVITY, q));
  EXPECT_EQ(label, run.phaseLabel(uid, P::ELECTRICAL_CONDUCTIVITY, q));
  EXPECT_EQ(str(r.getEquation(0)), str(c.getEquation(0)));
  EXPECT_EQ(v, run.value(uid, P::ELECTRICAL_RESISTIVITY, q, -1, 293.15));
  EXPECT_NEAR(1 / v, run.value(uid, P::ELECTRICAL_CONDUCTIVITY, q, -1, 293.15), 1e-9 / v);
  EXPECT_EQ(note, str(r.note));
  EXPECT_EQ(str(ConstantsForEstimatedFrom::getConductivityFromResistivityNote(P::ELECTRICAL_CONDUCTIVITY, r.note)),
            str(c.note));
}

/// Expects `uid`'s thermal diffusivity (phase 0, orientation `o`, -1 phase
/// level) to be the conductivity `k` (W/(cm-K)) over the specific heat
/// `cp` (cal/(g-K)) in joules and the density `rho` (g/cm3), within
/// `tolerance` cm2/s, noted as so calculated after `head`.
inline void expectDiffusivity(const Run& run, long uid, int o, double k, double cp, double rho, double tolerance,
                              const std::string& head = "") {
  SCOPED_TRACE(uid);
  const BlockOfData& d = run.at(uid, P::THERMAL_DIFFUSIVITY, 0, o);
  EXPECT_TRUE(d.isSinglePointData());
  EXPECT_EQ(head + str(ConstantsForEstimatedFrom::CALCULATED_FROM_TC_SH_DENSITY), str(d.note));
  EXPECT_NEAR(k / (cp * 4.184 * rho), run.value(uid, P::THERMAL_DIFFUSIVITY, 0, o, 293.15), tolerance);
}

/// The label of a dielectric curve tested at `c` degrees C.
inline std::string testedAt(int c) { return "tested at $$" + std::to_string(c) + "C$$"; }

/// Expects `uid`'s curve of property `p` (41 or 42) at phase `q`,
/// orientation `o` to be tested at `c` degrees C (label and reference
/// temperature), of equation type `fit` on the breakpoints `x` (Hz), its
/// segments (polynomials in ln f) meeting at the inner ones to 1e-5.
inline void expectDielectricCurve(const Run& run, long uid, int p, int q, int o, int c, int fit,
                                  const std::vector<double>& x) {
  SCOPED_TRACE(testing::Message() << uid << ": " << p << "|" << q << "|" << o);
  const BlockOfData& d = run.at(uid, p, q, o);
  EXPECT_FALSE(d.isSinglePointData());
  EXPECT_EQ(testedAt(c), run.orientationLabel(uid, p, q, o));
  EXPECT_EQ(TempConversion::convertCtoK(c), d.getRefTemperatureK());
  EXPECT_EQ(fit, (int)d.getEquationType());
  ASSERT_EQ((int)x.size() - 1, d.getNumOfEqu());
  for (std::size_t i = 0; i < x.size(); ++i) EXPECT_EQ(x[i], d.getTemperature((int)i)) << i;
  for (std::size_t i = 1; i + 1 < x.size(); ++i) {
    const double below = DataTest::polynomialValue(d.getEquation((int)i - 1), std::log(x[i])),
                 above = DataTest::polynomialValue(d.getEquation((int)i), std::log(x[i]));
    EXPECT_NEAR(below, above, 1e-5) << x[i];
  }
}

/// A family of permittivity curves of one phase: the test temperature (C)
/// and the factor on the 23 C member's coefficients of each orientation.
/// A member above `ownFrom` Hz has a course of its own, and one not
/// `ordered` may cross its neighbours (its class's tests check it).
struct Member {
  int celsius;
  double factor;
  double ownFrom = INFINITY;
  bool ordered = true;
};

/// The 21 test temperatures of a family, -50 to 150 C by tens with 23 C in
/// place of 20 C, each with its factor k[i] (1 at 23 C).
inline std::vector<Member> standardFamily(const std::vector<double>& k) {
  static const int celsius[] = {-50, -40, -30, -20, -10, 0,   10,  23,  30,  40, 50,
                                60,  70,  80,  90,  100, 110, 120, 130, 140, 150};
  std::vector<Member> members;
  for (std::size_t i = 0; i < k.size() && i < 21; ++i) members.push_back({celsius[i], k[i], INFINITY, true});
  return members;
}

/// Expects `uid`'s permittivity family at phase `q`, on the breakpoints
/// `x` (Hz), to be the members in orientation order, each the 23 C member
/// (the one of factor 1) times its factor at every frequency (to `slack`,
/// 2e-7 by default: the coefficients are rounded to nine digits and their
/// terms cancel fifty-fold), noted `note`, the 23 C member `note23`; and no
/// further member.  Each member lies above the one of the next colder test
/// temperature.
inline void expectPermittivityFamily(const Run& run, long uid, int q, const std::vector<double>& x,
                                     const std::vector<Member>& members, const std::string& note,
                                     const std::string& note23, double slack = 2e-7) {
  const int p = P::DIELECTRIC_CONSTANT_RELATIVE_PERMITTIVITY;
  int base = -1;
  for (int o = 0; o < (int)members.size(); ++o)
    if (members[o].factor == 1.0) base = o;
  ASSERT_LE(0, base);
  EXPECT_EQ(nullptr, run.find(uid, p, q));
  EXPECT_EQ(nullptr, run.find(uid, p, q, (int)members.size()));
  for (int o = 0; o < (int)members.size(); ++o) {
    expectDielectricCurve(run, uid, p, q, o, members[o].celsius, 7, x);
    SCOPED_TRACE(testing::Message() << uid << " phase " << q << " at " << members[o].celsius << " C");
    EXPECT_EQ(o == base ? note23 : note, str(run.at(uid, p, q, o).note));
    const double lo = x.front(), hi = x.back();
    for (int k = 0; k <= 40; ++k) {
      const double f = lo * std::pow(hi / lo, k / 40.0), v = run.value(uid, p, q, o, f);
      if (f <= members[o].ownFrom) {
        EXPECT_NEAR(members[o].factor, v / run.value(uid, p, q, base, f), slack) << f;
      }
      if (o > 0 && members[o].ordered && members[o - 1].ordered) {
        EXPECT_GT(v, run.value(uid, p, q, o - 1, f)) << f;
      }
    }
  }
}

/// What the line's handbook tests are written in.
namespace Handbook {
using HandbookCheck::Case;
using namespace HandbookCheck::Shorthand;
using P = DefinePropNames;
constexpr int DK = P::DIELECTRIC_CONSTANT_RELATIVE_PERMITTIVITY, DF = P::DISSIPATION_FACTOR,
              SR = P::SURFACE_ELECTRICAL_RESISTIVITY, FS = P::FLEXURAL_STRENGTH;
}  // namespace Handbook

}  // namespace cb00
