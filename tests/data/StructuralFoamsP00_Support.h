// The structural-foam line, zDefineStructuralFoamsP00 on, for its tests:
// runs of the family's classes, and the family's record checks (kept
// general for every class of the family): a grade is tagged "C", of no
// molecular weight, of a generic polymer type and with its material note
// (flammability or dielectric strength); a separator is tagged "C" and
// carries nothing else.
// Header only: the test folder builds its *Test.cpp files.
#pragma once

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "data/MineralsRocksSoilsP03_Support.h"
#include "data/PolymerGradesTestSupport.h"
#include "notes/ConstantsForEstimatedFrom.h"
#include "notes/ConstantsForPlasticsData.h"

namespace foams00 {

using min03::P;
using min03::str;
using min03::valueAt;
using PolymerGradesTest::GradeRecord;

/// The family's class prefix.
inline const char* prefix() { return "zDefineStructuralFoamsP"; }

/// The run of class `part` alone (see PolymerGradesTest::classRunOf).
inline const PolymerGradesTest::GradesRun& classRun(int part, int records) {
  return PolymerGradesTest::classRunOf(prefix(), part, records);
}

/// The family's check of one record.
inline void expectFoamRecord(const Material& r, bool separator) {
  EXPECT_EQ("C", str(r.getElementFamily()));
  EXPECT_EQ(0.0, r.getMolecularWeight());
  if (separator) {
    SimpleOxidesTest::expectSeparator(r, "C");
    return;
  }
  EXPECT_GT(r.getUniqueID(), 0);
  EXPECT_GT((int)r.getGenericPolymerType(), 0);
  EXPECT_FALSE(str(r.getMaterialNote()).empty()) << str(r.getFullName());
}

/// Expects every stress-strain and isochronous-creep curve of a record to
/// start at strain 0 with no stress (its first segment has no constant
/// term) and, but for a curve tested to fracture (which falls past its
/// peak) or, when `crushPeak`, a compression curve (a foam's cells buckle
/// past a first peak), to rise over its range.
inline void expectCurvesFromTheOrigin(const Material& m, bool crushPeak = false) {
  DataTest::forEachDataSet(m, [&](int p, int q, int o, const BlockOfData& d) {
    if (p != P::ENG_STRESS_ENG_STRAIN && p != P::COMP_ENG_STRESS_ENG_STRAIN && p != P::ISOCHRONOUS_CREEP) return;
    SCOPED_TRACE(testing::Message() << str(m.getFullName()) << " " << p << "|" << q << "|" << o);
    EXPECT_EQ(0.0, d.getTemperature(0));
    EXPECT_NEAR(0.0, valueAt(d, p, 0.0), 1e-9);
    if (str(d.note).find(str(ConstantsForPlasticsData::TESTED_TO_BREAK)) == std::string::npos &&
        !(crushPeak && p == P::COMP_ENG_STRESS_ENG_STRAIN))
      HandbookCheck::Family::expectMonotone(m, p, q, o, d, false, 1e-3, NAN, false);
  });
}

/// Expects a surface-resistivity note to start with the bound label of the
/// conductivity ("maximum"), then ", " and the test conditions.
inline void expectMaximumValueNote(const BlockOfData& d) {
  const std::string bound =
      str(ConstantsForEstimatedFrom::getElectricalMinMaxNoteStr(DefinePropNames::ELECTRICAL_CONDUCTIVITY, ""));
  EXPECT_FALSE(bound.empty());
  EXPECT_EQ(0u, str(d.note).find(bound + ", ")) << str(d.note);
}

}  // namespace foams00
