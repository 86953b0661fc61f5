// The circuit board substrate classes zDefineCircuitBoardsSubstratesP64
// to P69 (the Rogers laminates, the Thermal Clad dielectrics, the Cem-3
// and FR-4 boards), for their tests: the line's record check, the sources
// and versions of the sets, the expansion of one mean coefficient per
// direction, the density from it, and the thermal values the diffusivity
// follows from.  The class runs are the family's (CircuitBoardsTest).
// Header only: the test folder builds its *Test.cpp files.
#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <cstddef>
#include <string>
#include <vector>

#include "data/CircuitBoardsTestSupport.h"
#include "data/PolymerGradesTestSupport.h"
#include "notes/ConstantsForEstimatedFrom.h"
#include "notes/ConstantsForSinglePointData.h"
#include "notes/PhaseOrientationNames.h"
#include "notes/ReferencesCircuitBoardsSubstrates.h"

namespace cb64 {

// The family's names but its grade record: the line describes its records
// with a record of its own.
using CircuitBoardsTest::boardDirection;
using CircuitBoardsTest::classFamily;
using CircuitBoardsTest::classRun;
using CircuitBoardsTest::P;
using CircuitBoardsTest::Run;
using CircuitBoardsTest::str;

constexpr int SR = DefinePropNames::SURFACE_ELECTRICAL_RESISTIVITY;

/// A record as its class appends it (uid -1: a separator): full name,
/// composition text, Tg (K, 0 when not set), material note, curves and
/// single values; other names and filler content where it sets them.
struct Record {
  long uid;
  const char* name;
  const char* composition;
  double tg;
  const char* note;
  int curves, singles;
  const char* otherNames = "";
  double filler = 0;
};

/// The family's record check: the run's records are the rows in append
/// order, every record tagged "C" and of no molecular weight, standard or
/// polymer type; every separator named as a break and of no unique ID,
/// composition, other names, filler content, note or data.
template <std::size_t N>
void expectRecords(const Run& run, const Record (&rows)[N]) {
  ASSERT_EQ((long)N, run.end() - run.start());
  for (std::size_t i = 0; i < N; ++i) {
    const Record& want = rows[i];
    const Material& m = run.record((int)i);
    SCOPED_TRACE(testing::Message() << "record " << i << " " << (want.name ? want.name : "separator"));
    const bool separator = want.uid == -1;
    EXPECT_EQ(want.uid, m.getUniqueID());
    EXPECT_EQ(separator ? str(Material::BREAK_STRING) : std::string(want.name), str(m.getFullName()));
    EXPECT_EQ("C", str(m.getElementFamily()));
    EXPECT_EQ(separator ? "" : want.composition, str(m.getComposition()));
    EXPECT_EQ(0.0, m.getMolecularWeight());
    EXPECT_DOUBLE_EQ(want.tg, m.getTg());
    EXPECT_EQ(separator ? "" : want.note, str(m.getMaterialNote()));
    EXPECT_EQ(separator ? "" : want.otherNames, str(m.getOtherNames()));
    EXPECT_EQ(separator ? 0.0 : want.filler, m.getFillerContentWtPct());
    EXPECT_EQ(0, (int)m.getGenericPolymerType());
    const auto n = FeAlloysTest::countSets(m);
    EXPECT_EQ(separator ? 0 : want.curves, n.curves);
    EXPECT_EQ(separator ? 0 : want.singles, n.singles);
  }
}

/// Expects every data set of `uid` to cite the Rogers sheet under the
/// default version, the surface resistivity under "992", every curve but
/// the dielectric ones a plain polynomial; returns the number of sets.  The
/// sets of property `fromGuide` cite the Rogers product selection guide.
inline int expectRogersSources(const Run& run, long uid, int fromGuide = -1) {
  SCOPED_TRACE(uid);
  int sets = 0;
  DataTest::forEachDataSet(run.byId(uid), [&](int p, int q, int o, const BlockOfData& d) {
    SCOPED_TRACE(testing::Message() << p << "|" << q << "|" << o);
    EXPECT_EQ(str(p == fromGuide ? ReferencesCircuitBoardsSubstrates::ROGERS_PRODUCT_SELECTION_GUIDE
                                 : ReferencesCircuitBoardsSubstrates::ROGERS_DATA_SHEET),
              str(d.getReference()));
    EXPECT_EQ(p == SR ? "992" : str(PhaseOrientationNames::DEFAULT_VERSION_HISTORY),
              str(d.getAddEditHistoryVersionStr()));
    if (p != P::DIELECTRIC_CONSTANT_RELATIVE_PERMITTIVITY && p != P::DISSIPATION_FACTOR) {
      EXPECT_EQ(EquationTypeEnums::POLYNOMINAL, d.getEquationType());
    }
    ++sets;
  });
  return sets;
}

/// Expects every data set of `uid` to cite `ref` under the default version
/// and every curve of property `ofType` to be of equation type `type`
/// (the others plain polynomials); returns the number of sets.
inline int expectEverySetCites(const Run& run, long uid, const std::string& ref, int ofType = -1,
                               int type = EquationTypeEnums::POLYNOMINAL) {
  SCOPED_TRACE(uid);
  int sets = 0;
  DataTest::forEachDataSet(run.byId(uid), [&](int p, int q, int o, const BlockOfData& d) {
    SCOPED_TRACE(testing::Message() << p << "|" << q << "|" << o);
    EXPECT_EQ(ref, str(d.getReference()));
    EXPECT_EQ(str(PhaseOrientationNames::DEFAULT_VERSION_HISTORY), str(d.getAddEditHistoryVersionStr()));
    EXPECT_EQ(p == ofType ? type : (int)EquationTypeEnums::POLYNOMINAL, (int)d.getEquationType());
    ++sets;
  });
  return sets;
}

/// Expects `uid`'s expansion at phase 0 "solid" along X, Y and Z (the
/// coefficients `a`, 1/K; the first directions only where fewer are given)
/// over lo to hi K, one segment each (see
/// PolymerGradesTest::expectConstantExpansionAt); the MTE noted `notes` by
/// direction ("limited data, " + direction + the IPC method where none are
/// given), dL/L and CTE that note and the calculated-from-MTE words.
inline void expectConstantExpansion(const Run& run, long uid, double lo, double hi, const std::vector<double>& a,
                                    const std::vector<std::string>& notes = {}) {
  ASSERT_LE(a.size(), 3u);
  for (int o = 0; o < (int)a.size(); ++o) {
    const std::string mteNote =
        notes.empty() ? "limited data, " + boardDirection(o) + ", IPC650(2.4.41)IPC650" : notes.at(o);
    const std::string derived = mteNote + ", " + str(ConstantsForEstimatedFrom::CALCULATED_FROM_MTE());
    PolymerGradesTest::expectConstantExpansionAt(run, uid, o, boardDirection(o), lo, hi, a[o], mteNote, derived);
  }
}

/// Expects `uid`'s density curve at phase 0 "solid" on the expansion's
/// breakpoints (reference temperature 0) to be `rho` at 293 K and, over
/// its range, the room-temperature density over the volume growth of the
/// three expansions within `within` g/cm3.
inline void expectDensityFromExpansion(const Run& run, long uid, double rho, double within = 1e-4) {
  SCOPED_TRACE(uid);
  const BlockOfData& d = run.at(uid, P::DENSITY, 0, -1);
  EXPECT_EQ(str(ConstantsForEstimatedFrom::CALCULATED_FROM_RT_DENSITY_AND_DL_L), str(d.note));
  EXPECT_EQ(0.0, d.getRefTemperatureK());
  const BlockOfData& x = run.at(uid, P::DL_L, 0, 0);
  EXPECT_EQ(x.getTemperature(0), d.getTemperature(0));
  EXPECT_EQ(x.getTemperature(1), d.getTemperature(1));
  EXPECT_NEAR(rho, DataTest::curveValue(d, 293.0), 1e-4);
  const double lo = d.getTemperature(0), hi = d.getTemperature(1);
  for (int i = 0; i <= 20; ++i) {
    const double t = lo + (hi - lo) * i / 20;
    double growth = 1;
    for (int o = 0; o < 3; ++o) growth *= 1 + DataTest::curveValue(run.at(uid, P::DL_L, 0, o), t);
    EXPECT_NEAR(rho / growth, DataTest::curveValue(d, t), within) << t;
  }
}

/// Expects `uid`'s thermal conductivity `k` (W/(cm-K), ASTM C518), its
/// specific heat of `cpJ` J/(g-K) stored in cal/(g-K) with an empty note,
/// and its diffusivity k / (rho cpJ) (cm2/s, five digits) noted as
/// calculated from them.
inline void expectThermalValues(const Run& run, long uid, double k, double cpJ, double rho) {
  SCOPED_TRACE(uid);
  EXPECT_DOUBLE_EQ(k, run.value(uid, P::THERMAL_CONDUCTIVITY, 0, -1, 293.15));
  EXPECT_EQ("ASTM(C518)ASTM", str(run.at(uid, P::THERMAL_CONDUCTIVITY, 0, -1).note));
  // Single values are stored as texts of nine to ten digits.
  const double cp = cpJ * ConstantsForSinglePointData::JOULES_TO_CALS;
  EXPECT_NEAR(cp, run.value(uid, P::SPECIFIC_HEAT, 0, -1, 293.15), 5e-9 * cp);
  EXPECT_EQ("", str(run.at(uid, P::SPECIFIC_HEAT, 0, -1).note));
  const double dif = run.value(uid, P::THERMAL_DIFFUSIVITY, 0, -1, 293.15);
  EXPECT_NEAR(k / (rho * cpJ), dif, 5e-5 * dif);
  EXPECT_EQ(str(ConstantsForEstimatedFrom::CALCULATED_FROM_TC_SH_DENSITY),
            str(run.at(uid, P::THERMAL_DIFFUSIVITY, 0, -1).note));
}

/// Expects `uid`'s surface resistivity `surface` (ohm, "condition A",
/// IPC-TM-650 2.5.17.1) and its volume resistivity `volume` (ohm-m,
/// orientation 0 "condition A") stored as resistivity and conductivity,
/// the resistivity noted `base`.
inline void expectResistivities(const Run& run, long uid, double surface, double volume, const std::string& base) {
  SCOPED_TRACE(uid);
  EXPECT_DOUBLE_EQ(surface, run.value(uid, SR, 0, -1, 293.15));
  EXPECT_EQ("condition A", run.phaseLabel(uid, SR, 0));
  EXPECT_EQ("condition A, IPC650(2.5.17.1)IPC650", str(run.at(uid, SR, 0, -1).note));
  PolymerGradesTest::expectResistivityPairOf(run, uid, volume, 0);
  EXPECT_EQ(base, str(run.at(uid, P::ELECTRICAL_RESISTIVITY, 0, 0).note));
  for (int p : {P::ELECTRICAL_RESISTIVITY, P::ELECTRICAL_CONDUCTIVITY}) {
    EXPECT_EQ(str(PhaseOrientationNames::SOLID_PHASE), run.phaseLabel(uid, p, 0));
    EXPECT_EQ("condition A", run.orientationLabel(uid, p, 0, 0));
  }
}

/// Expects every permittivity and dissipation-factor curve of `uid` to be
/// tested at 23 C (296.15 K), of equation type `fit`, a sample's two
/// curves (orientation level) sharing labels, the permittivity's note
/// opening with the dissipation factor's, each permittivity
/// falling with frequency and each dissipation factor staying positive;
/// returns the number of curves checked.
inline int expectDielectricCurves(const Run& run, long uid, int fit) {
  SCOPED_TRACE(uid);
  int curves = 0;
  const Material& m = run.byId(uid);
  DataTest::forEachDataSet(m, [&](int p, int q, int o, const BlockOfData& d) {
    if (p != P::DIELECTRIC_CONSTANT_RELATIVE_PERMITTIVITY && p != P::DISSIPATION_FACTOR) return;
    SCOPED_TRACE(testing::Message() << p << "|" << q << "|" << o);
    EXPECT_DOUBLE_EQ(296.15, d.getRefTemperatureK());
    EXPECT_EQ(fit, (int)d.getEquationType());
    if (o >= 0 && p == P::DIELECTRIC_CONSTANT_RELATIVE_PERMITTIVITY) {
      const BlockOfData& df = run.at(uid, P::DISSIPATION_FACTOR, q, o);
      EXPECT_EQ(0u, str(d.note).rfind(str(df.note), 0));
      EXPECT_EQ(run.phaseLabel(uid, p, q), run.phaseLabel(uid, P::DISSIPATION_FACTOR, q));
      EXPECT_EQ(run.orientationLabel(uid, p, q, o), run.orientationLabel(uid, P::DISSIPATION_FACTOR, q, o));
      EXPECT_EQ(0u, run.orientationLabel(uid, p, q, o).rfind("tested at $$23C$$", 0));
    }
    HandbookCheck::Family::expectMonotone(m, p, q, o, d, true, p == P::DISSIPATION_FACTOR ? 1e9 : 1e-5, NAN, true);
    ++curves;
  });
  return curves;
}

}  // namespace cb64
