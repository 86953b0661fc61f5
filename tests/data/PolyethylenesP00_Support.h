// The polyethylenes from zDefinePolyethylenesP00 on, for their tests: the
// run of a class, the family's record check, and the handbook run of the
// family's classes.  Header only: the test folder builds its *Test.cpp
// files.
#pragma once

#include <gtest/gtest.h>

#include <cstddef>
#include <string>

#include "catalog/DefinePropNames.h"
#include "catalog/EquationTypeEnums.h"
#include "catalog/TempConversion.h"
#include "catalog/UserLabels.h"
#include "data/HandbookCheckSupport.h"
#include "data/PolymerGradesTestSupport.h"
#include "model/Material.h"
#include "notes/ConstantsForCreepFatigueData.h"
#include "notes/ConstantsForEstimatedFrom.h"
#include "notes/ConstantsForPlasticsData.h"
#include "notes/PhaseOrientationNames.h"
#include "notes/ReferencesCelanese.h"
#include "support/DataTestSupport.h"

namespace PolyethylenesP00Test {

using ElementTest::str;
using P = DefinePropNames;

constexpr const char* PREFIX = "zDefinePolyethylenesP";

using Run = PolymerGradesTest::GradesRun;
using Record = PolymerGradesTest::GradeRecord;

/// The run of the family's class `part` alone, its `records` records
/// loaded once at index 5.
inline const Run& classRun(int part, int records) { return PolymerGradesTest::classRunOf(PREFIX, part, records); }

/// The family's check of one record: a separator is tagged "C", named as
/// a break and holds no unique ID, composition or data; a material has a
/// unique ID, a name, a composition and a polyethylene generic type (15
/// HDPE or 52 PE).
inline void expectFamilyRecord(const Material& m, bool separator) {
  if (separator) {
    EXPECT_EQ("C", str(m.getElementFamily()));
    EXPECT_EQ(Material::BREAK_STRING, m.getFullName());
    EXPECT_EQ(-1, m.getUniqueID());
    EXPECT_EQ("", str(m.getComposition()));
    EXPECT_EQ(0, DataTest::countDataSets(m));
  } else {
    EXPECT_GT(m.getUniqueID(), 0);
    EXPECT_NE(Material::BREAK_STRING, m.getFullName());
    EXPECT_NE("", str(m.getComposition()));
    const int type = (int)m.getGenericPolymerType();
    EXPECT_TRUE(type == 15 || type == 52) << type;
  }
}

/// Expects the run's records to be the rows, in append order, each
/// passing the family's record check.
template <std::size_t N>
void expectRecords(const Run& run, const Record (&rows)[N]) {
  PolymerGradesTest::expectRecordRows(run, rows);
  for (std::size_t i = 0; i < N; ++i) {
    SCOPED_TRACE(i);
    expectFamilyRecord(run.record((int)i), rows[i].uid == -1);
  }
}

/// The nine data-sheet sets of a Celanese high- or ultra-high-molecular-
/// weight grade (`sets` sets in all): every set of the grade citing the
/// sheet (its Larson-Miller master curves the creep strengths they are
/// made of) under the default version history but for the surface
/// resistivity's "992", the bound notes of the surface resistivity and of
/// the resistivity pair (one text, the bounds swapped), the elongations by
/// test speed, the strain at yield below the strain at break.
inline void expectHmwGradeSets(const Run& run, long uid, int sets = 9) {
  SCOPED_TRACE(uid);
  const std::string speed = str(UserLabels::getCrossHeadSpeedNote(50));
  int n = 0;
  DataTest::forEachDataSet(run.byId(uid), [&](int p, int, int, const BlockOfData& d) {
    EXPECT_EQ(str(d.getEquationType() == EquationTypeEnums::LMP ? ConstantsForCreepFatigueData::LARSON_MILLER_CREEP_STRENGTH_REFERENCE
                                           : ReferencesCelanese::CELANESE_DATASHEET),
              str(d.getReference()))
        << p;
    EXPECT_EQ(p == P::SURFACE_ELECTRICAL_RESISTIVITY ? "992" : str(PhaseOrientationNames::DEFAULT_VERSION_HISTORY),
              str(d.getAddEditHistoryVersionStr()))
        << p;
    ++n;
  });
  EXPECT_EQ(sets, n);
  EXPECT_EQ(str(ConstantsForEstimatedFrom::getElectricalMinMaxNoteStr(P::ELECTRICAL_RESISTIVITY, "IEC(62631-3-2)IEC")),
            str(run.at(uid, P::SURFACE_ELECTRICAL_RESISTIVITY, 0).note));
  for (int p : {P::ELASTIC_MODULUS, P::YIELD_STRENGTH}) EXPECT_EQ("ISO 527", run.phaseLabel(uid, p, 0)) << p;
  EXPECT_EQ("ISO 527, " + str(UserLabels::getCrossHeadSpeedLabel(50)), run.phaseLabel(uid, P::PERCENT_ELONGATION, 0));
  EXPECT_EQ(str(ConstantsForPlasticsData::AT_BREAK) + ", nominal strain, " + speed + ", ISO(527)ISO",
            str(run.at(uid, P::PERCENT_ELONGATION, 0, 0).note));
  EXPECT_EQ(str(ConstantsForPlasticsData::AT_YIELD) + ", " + speed + ", ISO(527)ISO",
            str(run.at(uid, P::PERCENT_ELONGATION, 0, 1).note));
  EXPECT_LT(run.value(uid, P::PERCENT_ELONGATION, 0, 1, 293.15), run.value(uid, P::PERCENT_ELONGATION, 0, 0, 293.15));
  const BlockOfData &r = run.at(uid, P::ELECTRICAL_RESISTIVITY, 0, 0), &c = run.at(uid, P::ELECTRICAL_CONDUCTIVITY, 0, 0);
  EXPECT_EQ(str(r.getEquation(0)), str(c.getEquation(0)));
  const double rho = run.value(uid, P::ELECTRICAL_RESISTIVITY, 0, 0, 293);
  EXPECT_NEAR(1 / rho, run.value(uid, P::ELECTRICAL_CONDUCTIVITY, 0, 0, 293), 1e-6 / rho);
  EXPECT_EQ(str(ConstantsForEstimatedFrom::getConductivityFromResistivityNote(
                P::ELECTRICAL_CONDUCTIVITY,
                ConstantsForEstimatedFrom::getElectricalMaxMinNoteStr(P::ELECTRICAL_CONDUCTIVITY, "IEC(62631-3-1)IEC"))),
            str(c.note));
  EXPECT_EQ("IEC 62631-3-1", run.orientationLabel(uid, P::ELECTRICAL_RESISTIVITY, 0, 0));
  EXPECT_EQ(str(ConstantsForEstimatedFrom::getElectricalMaxMinNoteStr(P::ELECTRICAL_RESISTIVITY, "IEC(62631-3-1)IEC")),
            str(r.note));
}

/// What every tensile curve at 23 C of such a grade shares: the strain
/// rate approximated for an unstated speed, `segments` segments from zero
/// stress to `end`, positive all along.
inline void expectTensileCurveAt23C(const Run& run, long uid, int segments, double end) {
  constexpr int SS = P::ENG_STRESS_ENG_STRAIN;
  const BlockOfData& d = run.at(uid, SS, 0, 0);
  EXPECT_EQ(ConstantsForPlasticsData::APPROXIMATE_STRAIN_RATE_ISO_527_UNKNOWN_MM_MIN,
            d.getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz());
  EXPECT_EQ(TempConversion::convertCtoK(23), d.getRefTemperatureK());
  ASSERT_EQ(segments, d.getNumOfEqu());
  EXPECT_EQ(0.0, d.getTemperature(0));
  EXPECT_EQ(end, d.getTemperature(segments));
  EXPECT_NEAR(0.0, run.value(uid, SS, 0, 0, 0.0), 1e-12);
  for (int k = 1; k <= 100; ++k) EXPECT_GT(run.value(uid, SS, 0, 0, end * k / 100), 0.0) << k;
}

/// The tensile curve at 23 C to fracture of such a grade (see
/// expectTensileCurveAt23C): continuous, ending at the elongation at break
/// and (unless `aboveYield` is false) above the yield strength there.
inline void expectTensileCurveToFracture(const Run& run, long uid, int segments, double end, bool aboveYield = true) {
  SCOPED_TRACE(uid);
  constexpr int SS = P::ENG_STRESS_ENG_STRAIN;
  const BlockOfData& d = run.at(uid, SS, 0, 0);
  EXPECT_EQ("tested at $$23C$$, " + str(ConstantsForPlasticsData::TESTED_TO_BREAK), run.orientationLabel(uid, SS, 0, 0));
  expectTensileCurveAt23C(run, uid, segments, end);
  for (int j = 1; j < segments && j < d.getNumOfEqu(); ++j) {
    const double x = d.getTemperature(j), left = DataTest::polynomialValue(d.getEquation(j - 1), x);
    EXPECT_NEAR(left, DataTest::polynomialValue(d.getEquation(j), x), 1e-3 * left) << x;
  }
  EXPECT_NEAR(100 * end, run.value(uid, P::PERCENT_ELONGATION, 0, 0, 293.15), 1e-6);
  if (aboveYield) EXPECT_GT(run.value(uid, SS, 0, 0, end), run.value(uid, P::YIELD_STRENGTH, 0, -1, 293.15));
}

/// The handbook run of the family's landed classes.
inline const HandbookCheck::Family& grades() { return PolymerGradesTest::handbookFamilyOf(PREFIX); }

}  // namespace PolyethylenesP00Test
