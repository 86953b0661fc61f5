// Titanium grades 2 to 4 (zDefineTiAlloysP01 to P03) for their tests: each
// class loaded alone at an index away from 0, and the sets of the
// commercially pure block the grades share with grade 1.
// Header only: the test folder builds its *Test.cpp files.
#pragma once

#include <vector>

#include "catalog/DefinePropNames.h"
#include "data/TiAlloysTestSupport.h"

namespace TiAlloysTest {

inline const Titanium& grade2() { static const Titanium t(1, 1, 57, 1); return t; }
inline const Titanium& grade3() { static const Titanium t(2, 2, 31, 1); return t; }
inline const Titanium& grade4() { static const Titanium t(3, 3, 73, 1); return t; }

/// A set of the commercially pure block: property, phase, orientation (-1
/// at phase level).
struct BlockSet {
  int property, phase, orientation;
};

/// The 19 sets of the block, the solid expansion pair first.
inline const std::vector<BlockSet>& commercialPureBlock() {
  using P = DefinePropNames;
  static const std::vector<BlockSet> sets = {
      {P::DL_L, 0, -1},          {P::MTE, 0, -1},           {P::DL_L, 1, -1},
      {P::MTE, 1, -1},           {P::CTE, 1, -1},           {P::DENSITY, 0, -1},
      {P::DENSITY, 1, -1},       {P::THERMAL_CONDUCTIVITY, 0, 0}, {P::SPECIFIC_HEAT, 0, -1},
      {P::THERMAL_DIFFUSIVITY, 0, 0}, {P::THERMAL_CONDUCTIVITY, 1, -1}, {P::THERMAL_DIFFUSIVITY, 1, -1},
      {P::SPECIFIC_HEAT, 1, -1}, {P::ELASTIC_MODULUS, 0, -1}, {P::SHEAR_MODULUS, 0, -1},
      {P::POISSONS_RATIO, 0, -1}, {P::BULK_MODULUS, 0, -1}, {P::HEMI_TOTAL_EMISSIVITY, 0, 0},
      {P::HEMI_TOTAL_EMISSIVITY, 0, 1},
  };
  return sets;
}

/// Expects two sets alike: curve, note, reference, tested material and
/// version history.
inline void expectSameSet(const BlockOfData& a, const BlockOfData& b) {
  EXPECT_TRUE(FeAlloysTest::sameCurve(a, b));
  EXPECT_EQ(str(a.note), str(b.note));
  EXPECT_EQ(str(a.getReference()), str(b.getReference()));
  EXPECT_EQ(str(a.getComposition()), str(b.getComposition()));
  EXPECT_EQ(str(a.getAddEditHistoryVersionStr()), str(b.getAddEditHistoryVersionStr()));
}

/// Expects every set of the block in the record as grade 2 stores it.
inline void expectBlockAsGradeTwo(const Titanium& t, long uid) {
  for (const BlockSet& s : commercialPureBlock()) {
    SCOPED_TRACE(testing::Message() << s.property << "|" << s.phase << "|" << s.orientation);
    expectSameSet(grade2().at(2832, s.property, s.phase, s.orientation), t.at(uid, s.property, s.phase, s.orientation));
  }
}

/// A property's phase: whether it holds a phase-level set and how many
/// orientation sets (from orientation 0 on).
struct PhaseRow {
  int property, phase;
  bool phaseLevel;
  int orientations;
};

/// Expects the rows of a record; the number of sets they hold.
inline int expectPhaseRows(const Titanium& t, long uid, const std::vector<PhaseRow>& rows) {
  int total = 0;
  for (const PhaseRow& r : rows) {
    SCOPED_TRACE(testing::Message() << "property " << r.property << " phase " << r.phase);
    EXPECT_EQ(r.phaseLevel, t.find(uid, r.property, r.phase) != nullptr);
    int n = 0;
    while (t.find(uid, r.property, r.phase, n)) ++n;
    EXPECT_EQ(r.orientations, n);
    total += (r.phaseLevel ? 1 : 0) + n;
  }
  return total;
}

}  // namespace TiAlloysTest
