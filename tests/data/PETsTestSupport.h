// The PET family, zDefinePETsP00 onwards, for its tests: runs of its
// classes, the identity and set counts of its records, the handbook run of
// its grades and the checks of the layouts the Impet grades share (the data
// sheet's expansion by flow direction over the ISO 10350 range, a
// resistivity stored alike as conductivity).  Header only: the test folder
// builds its *Test.cpp files.
#pragma once

#include <gtest/gtest.h>

#include <cstddef>
#include <string>
#include <vector>

#include "catalog/DefinePropNames.h"
#include "data/FeAlloysTestSupport.h"
#include "data/HandbookCheckSupport.h"
#include "data/PolymerGradesTestSupport.h"
#include "data/WeightedClassRun.h"
#include "model/Material.h"
#include "notes/ConstantsForPlasticsData.h"
#include "support/DataTestSupport.h"

namespace PETsTest {

using ElementTest::str;
using P = DefinePropNames;

/// The generic polymer types of PET and of PET-G.
constexpr int PET_TYPE = 58, PETG_TYPE = 59;

/// Names of the family's classes first to last ("zDefinePETsP00" ...).
inline std::vector<std::string> classNames(int first, int last) {
  return DataTest::range("zDefinePETsP", first, last, 2);
}

/// Names of the family's registered classes, from part 0 up to the first
/// part that is not registered.
inline std::vector<std::string> landedClassNames() { return PolymerGradesTest::landedClassNames("zDefinePETsP"); }

/// A run of the family's classes (see PolymerGradesTest::GradesRun).
using PETs = PolymerGradesTest::GradesRun;

/// The run of the family's class `part` alone, its `records` records
/// loaded once at index 5.
inline const PETs& classRun(int part, int records) {
  return PolymerGradesTest::cachedRun<PETs>(part,
                                            [records](int p) { return new PETs("zDefinePETsP", p, p, 5, records); });
}

/// A record as its class appends it (see PolymerGradesTest::GradeRecord).
using Record = PolymerGradesTest::GradeRecord;

/// Expects the run's records to be the rows, in append order, every one
/// tagged "C" and every material a PET or PET-G.
template <std::size_t N>
void expectRecords(const PETs& run, const Record (&rows)[N]) {
  PolymerGradesTest::expectRecordRows(run, rows);
  for (std::size_t i = 0; i < N; ++i) {
    const Material& m = run.record((int)i);
    EXPECT_EQ("C", str(m.getElementFamily())) << i;
    if (rows[i].uid != -1) {
      const int type = (int)m.getGenericPolymerType();
      EXPECT_TRUE(type == PET_TYPE || type == PETG_TYPE) << i << ": " << type;
    }
  }
}

/// The family's handbook run: every landed class, records by unique ID.
inline const HandbookCheck::Family& handbookFamily() {
  static const HandbookCheck::Family f(landedClassNames(), 100, HandbookCheck::Family::BY_UNIQUE_ID,
                                       ElementTest::atomicWeights());
  return f;
}

/// What the family's handbook tests are written in: the handbook case, its
/// shorthand property names and those of the polymer properties, and the
/// family's handbook run; a class's handbook test opens with
/// `using namespace PETsTest::Handbook;`.
namespace Handbook {
using HandbookCheck::Case;
using namespace HandbookCheck::Shorthand;
using P = DefinePropNames;
constexpr int FM = P::FLEXURAL_MODULUS, FS = P::FLEXURAL_STRENGTH, EL = P::PERCENT_ELONGATION,
              SS = P::ENG_STRESS_ENG_STRAIN, DK = P::DIELECTRIC_CONSTANT_RELATIVE_PERMITTIVITY,
              DF = P::DISSIPATION_FACTOR, CM = P::CREEP_MODULUS_PLASTICS, HC = P::HEAT_CAPACITY,
              EN = P::FATIGUE_E_N_CURVE, CS = P::CREEP_STRENGTH, IC = P::ISOCHRONOUS_CREEP;
inline const HandbookCheck::Family& grades() { return handbookFamily(); }
}  // namespace Handbook

/// Expects the data sheet's expansion of `uid` over the ISO 10350 range:
/// parallel (0) and transverse (1) mean coefficients `par` and `tra`, their
/// weighted average (2) (par + 2 tra) / 3, each orientation's MTE and CTE
/// one text, dL/L zero at 293 K and MTE (T - 293) at the range's end, and
/// the density line falling at three times the average coefficient.
inline void expectFlowExpansion(const PETs& run, long uid, double par, double tra) {
  SCOPED_TRACE(uid);
  const double a[] = {par, tra, (par + 2 * tra) / 3};
  const double hi = ConstantsForPlasticsData::ISO_10350_MAX_T;
  for (int o = 0; o < 3; ++o) {
    SCOPED_TRACE(o);
    const BlockOfData &mte = run.at(uid, P::MTE, 0, o), &cte = run.at(uid, P::CTE, 0, o);
    EXPECT_EQ(str(mte.getEquation(0)), str(cte.getEquation(0)));
    EXPECT_EQ(293.0, mte.getRefTemperatureK());
    EXPECT_EQ(0.0, cte.getRefTemperatureK());
    EXPECT_EQ(293.0, run.at(uid, P::DL_L, 0, o).getRefTemperatureK());
    EXPECT_NEAR(a[o], run.value(uid, P::MTE, 0, o, 300), 1e-12);
    EXPECT_NEAR(0.0, run.value(uid, P::DL_L, 0, o, 293), 1e-10);
    EXPECT_NEAR(a[o] * (hi - 293), run.value(uid, P::DL_L, 0, o, hi), 1e-9);
  }
  const double rho293 = run.value(uid, P::DENSITY, 0, -1, 293), rhoHi = run.value(uid, P::DENSITY, 0, -1, hi);
  EXPECT_NEAR(3 * a[2], (rho293 - rhoHi) / (rho293 * (hi - 293)), 0.02 * 3 * a[2]);
}

}  // namespace PETsTest
