// The polypropylene classes zDefinePolypropylenesP23 and P24, for their
// tests, on top of the lines of P04 (pp04) and P25 (pp25): the
// record check of their Talcoprene and Tecnoprene grades and separators,
// the sources and versions of the Celanese sheets with their surface
// resistivity, and the values at 50 mm/min of the Talcoprene 1522SMT Y1
// and the 3K grades.  Header only: the test folder builds its *Test.cpp
// files.
#pragma once

#include <gtest/gtest.h>

#include <cstddef>
#include <string>

#include "catalog/UserLabels.h"
#include "data/PolypropylenesP25_Support.h"
#include "notes/ConstantsForPlasticsData.h"
#include "notes/PhaseOrientationNames.h"
#include "notes/ReferencesCelanese.h"

namespace pp23 {

using namespace pp25;

/// The family's record check for these classes (pp25::expectGradeRecords),
/// every separator also of no unique ID, no other names and no note.
template <std::size_t N>
void expectLineRecords(const Run& run, const Record (&rows)[N]) {
  pp25::expectGradeRecords(run, rows);
  for (std::size_t i = 0; i < N; ++i) {
    if (rows[i].uid != -1) continue;
    SCOPED_TRACE(testing::Message() << "separator " << i);
    const Material& m = run.record((int)i);
    EXPECT_EQ(-1, m.getUniqueID());
    EXPECT_EQ("", str(m.getOtherNames()));
    EXPECT_EQ("", str(m.getMaterialNote()));
  }
}

/// Expects every data set of `uid` to cite the Celanese sheet under the
/// default version history but the surface resistivity, under "992"; when
/// `surface`, that to be the single value 1e15 ohm to ASTM D257 at phase
/// level, else none.  Returns the number of sets.
inline int expectCelaneseSets(const Run& run, long uid, bool surface) {
  SCOPED_TRACE(uid);
  const int SR = P::SURFACE_ELECTRICAL_RESISTIVITY;
  const std::string standard = str(PhaseOrientationNames::DEFAULT_VERSION_HISTORY);
  int sets = 0;
  DataTest::forEachDataSet(run.byId(uid), [&](int p, int q, int o, const BlockOfData& d) {
    SCOPED_TRACE(testing::Message() << p << "|" << q << "|" << o);
    EXPECT_EQ(str(ReferencesCelanese::CELANESE_DATASHEET), str(d.getReference()));
    EXPECT_EQ(p == SR ? "992" : standard, str(d.getAddEditHistoryVersionStr()));
    ++sets;
  });
  if (!surface) {
    EXPECT_EQ(nullptr, run.find(uid, SR, 0));
    return sets;
  }
  const BlockOfData& d = run.at(uid, SR, 0);
  EXPECT_TRUE(d.isSinglePointData());
  EXPECT_EQ(str(PhaseOrientationNames::SOLID_PHASE), run.phaseLabel(uid, SR, 0));
  EXPECT_EQ("ASTM(D257)ASTM", str(d.note));
  EXPECT_EQ(1e15, run.value(uid, SR, 0, -1, 293.15));
  return sets;
}

/// Values to ISO 527 at 50 mm/min: the yield strength (MPa) and the
/// elongations at break and at yield (%).
struct At50 {
  long uid;
  double ys, atBreak, atYield;
};

/// Expects `v`'s yield strength at orientation 0 of phase "ISO 527"
/// labelled by the speed, and its elongations at break (orientation 0)
/// and at yield (1) of the phase labelled by the standard and the speed,
/// each noted after its label; and no tensile strength.
inline void expectValuesAt50(const Run& run, const At50& v) {
  SCOPED_TRACE(v.uid);
  const int YS = P::YIELD_STRENGTH, EL = P::PERCENT_ELONGATION;
  const std::string speed = str(UserLabels::getCrossHeadSpeedLabel(50)),
                    note = str(UserLabels::getCrossHeadSpeedNote(50)) + ", ISO(527)ISO";
  EXPECT_TRUE(run.at(v.uid, YS, 0, 0).isSinglePointData());
  EXPECT_EQ("ISO 527", run.phaseLabel(v.uid, YS, 0));
  EXPECT_EQ(speed, run.orientationLabel(v.uid, YS, 0, 0));
  EXPECT_EQ(note, str(run.at(v.uid, YS, 0, 0).note));
  EXPECT_EQ(v.ys, run.value(v.uid, YS, 0, 0, 293.15));
  EXPECT_EQ("ISO 527, " + speed, run.phaseLabel(v.uid, EL, 0));
  const FXString ends[] = {ConstantsForPlasticsData::AT_BREAK, ConstantsForPlasticsData::AT_YIELD};
  const double values[] = {v.atBreak, v.atYield};
  for (int o = 0; o < 2; ++o) {
    EXPECT_TRUE(run.at(v.uid, EL, 0, o).isSinglePointData()) << o;
    EXPECT_EQ(str(ends[o]), run.orientationLabel(v.uid, EL, 0, o));
    EXPECT_EQ(str(ends[o]) + ", " + note, str(run.at(v.uid, EL, 0, o).note));
    EXPECT_EQ(values[o], run.value(v.uid, EL, 0, o, 293.15));
  }
  EXPECT_EQ(nullptr, run.find(v.uid, EL, 0, 2));
  EXPECT_EQ(nullptr, run.find(v.uid, P::ULTIMATE_TENSILE_STRENGTH, 0, 0));
}

}  // namespace pp23
