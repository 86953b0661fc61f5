// The phase-change and biological materials
// (zDefineOrganicsHydrocarbonsP095), for their tests: the class loaded
// alone, its records' unique IDs, and the checks their sets share (the slot
// and texts of a set, a set's end values).
// Header only: the test folder builds its *Test.cpp files.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/OrganicsHydrocarbonsHandbookSupport.h"
#include "notes/ConstantsForEstimatedFrom.h"
#include "notes/ConstantsForSinglePointData.h"
#include "notes/PhaseOrientationNames.h"

namespace OrganicsHydrocarbonsTest {
namespace p095 {

constexpr long PCM = 16198, SILKWORM = 12297, SPIDER = 9272, HAIR = 2150, BLOOD = 12289, BONE = 16132,
               SKIN = 17398, ENAMEL = 17403, DENTIN = 17404, HARD_TISSUE = 17235;

/// The records the class holds.
constexpr int RECORDS = 13;

/// The class loaded for the handbook audit (see lineHandbook).
inline const HandbookCheck::Family& handbook() { return lineHandbook(95, 95); }

/// The class loaded alone at index 40.
inline const Fluids& run() { return classRun(95, 40, RECORDS); }

/// A set's slot and texts: property, phase and orientation (-1 at the
/// phase), their labels ("" for none), note, reference and version.
struct SetRow {
  int property, phase, orientation;
  std::string phaseLabel, orientationLabel, note, ref, version;
};

/// Expects the set of a record at a row's slot to carry the row's labels,
/// texts and the identifier of its unique ID and slot.
inline const BlockOfData& expectSet(long uid, const SetRow& r) {
  SCOPED_TRACE(testing::Message() << uid << " property " << r.property << " phase " << r.phase << " orientation "
                                  << r.orientation);
  const BlockOfData& d = run().at(uid, r.property, r.phase, r.orientation);
  EXPECT_EQ(std::to_string(uid) + "|" + std::to_string(r.property) + "|" + std::to_string(r.phase) + "|" +
                std::to_string(r.orientation),
            str(d.getDatasetUniqueIdentifierStr()));
  EXPECT_EQ(r.phaseLabel, run().phaseLabel(uid, r.property, r.phase));
  if (r.orientation >= 0) {
    EXPECT_EQ(r.orientationLabel, run().orientationLabel(uid, r.property, r.phase, r.orientation));
  }
  EXPECT_EQ(r.note, str(d.getNote()));
  EXPECT_EQ(r.ref, str(d.getReference()));
  EXPECT_EQ(r.version, str(d.getAddEditHistoryVersionStr()));
  return d;
}

/// A single value's note as it reads back: the note and the room-temperature
/// text.
inline std::string singleNote(const std::string& note) {
  const std::string rt = str(ConstantsForSinglePointData::RT_VALUE_NOTE_STRING);
  return note.empty() ? rt : note + ", " + rt;
}

/// Expects a curve's value at each breakpoint, relative to `tolerance`,
/// and each inner breakpoint met from both sides.
inline void expectBreakpointValues(const BlockOfData& d, int property, const std::vector<double>& x,
                                   const std::vector<double>& values, double tolerance) {
  ASSERT_EQ(x.size(), values.size());
  expectBreakpoints(d, x);
  for (size_t i = 0; i < x.size(); ++i) {
    EXPECT_NEAR(values[i], valueAt(d, property, x[i]), tolerance * values[i]) << x[i];
    if (i > 0 && i + 1 < x.size()) {
      EXPECT_NEAR(valueAt(d, property, x[i] - 1e-9), valueAt(d, property, x[i] + 1e-9), tolerance * values[i])
          << x[i];
    }
  }
}

}  // namespace p095
}  // namespace OrganicsHydrocarbonsTest
