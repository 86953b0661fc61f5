// The element records platinum to lawrencium (indices 77 to 102), loaded
// once for their tests, with counts of their curves and single values.
#pragma once

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "data/ElementData.h"
#include "notes/ConstantsForSinglePointData.h"

namespace HeavyElements {

/// The first index of the block: platinum, atomic number 78.
constexpr long FIRST_INDEX = 77;

/// The element classes of the block, in load order.
inline std::vector<std::string> classes() { return DataTest::range("zDefineElementsP", 36, 40, 2); }

/// The index the first class is loaded at.
constexpr long START_INDEX = FIRST_INDEX;

/// The records, loaded on first use; indices are those of the full load.
inline const FXArray<Material>& records() {
  static FXArray<Material> materials;
  static bool loaded = false;
  if (!loaded) {
    DataTest::load(materials, classes(), START_INDEX, 120);
    loaded = true;
  }
  return materials;
}

inline const Material& record(long index) { return records()[(FXint)index]; }

/// A stored text as a std::string, for readable test messages.
inline std::string str(const FXString& s) { return s.text(); }

/// The note a single room-temperature value shows: its own note followed by
/// the room-temperature note.
inline std::string singleNote(const std::string& note) {
  const std::string suffix = str(ConstantsForSinglePointData::RT_VALUE_NOTE_STRING);
  return note.empty() ? suffix : note + ", " + suffix;
}

struct Counts {
  int curves = 0;
  int singles = 0;
};

/// Curves and single room-temperature values of a record, phase and
/// orientation level together.
inline Counts countSets(const Material& m) {
  Counts c;
  auto add = [&c](const BlockOfData* d) {
    if (!d) return;
    if (d->isSinglePointData()) ++c.singles;
    else ++c.curves;
  };
  for (int p = 0; p < Material::NUM_PROPERTIES; ++p) {
    const Property* prop = m.getProperty(p);
    if (!prop) continue;
    for (int q = 0; q < 86; ++q) {
      const Phase* ph = prop->getPhase(q);
      if (!ph) continue;
      add(ph->getDataSet());
      for (int r = 0; r < 64; ++r) {
        const Orientation* o = ph->getOrientation(r);
        if (o) add(o->getDataSet());
      }
    }
  }
  return c;
}

/// The phase slot of a property (nullptr when empty).
inline const Phase* phaseSlot(const Material& m, int property, int phase) {
  const Property* p = m.getProperty(property);
  return p ? p->getPhase(phase) : nullptr;
}

/// The label of a phase slot ("" when the slot is empty).
inline FXString phaseLabel(const Material& m, int property, int phase) {
  const Phase* ph = phaseSlot(m, property, phase);
  return ph ? ph->getName() : FXString();
}

/// The label of an orientation slot ("" when the slot is empty).
inline FXString orientationLabel(const Material& m, int property, int phase, int orientation) {
  const Phase* ph = phaseSlot(m, property, phase);
  const Orientation* o = ph ? ph->getOrientation(orientation) : nullptr;
  return o ? o->getName() : FXString();
}

/// One data set's stored equation texts, segment by segment.
struct QuotedCase {
  long index;
  int property, phase, orientation;
  std::vector<const char*> segments;
};

/// Expects each data set to hold exactly its listed texts.
template <size_t N>
void expectQuoted(const QuotedCase (&cases)[N]) {
  for (const QuotedCase& c : cases) {
    SCOPED_TRACE(testing::Message() << "record " << c.index << ", property " << c.property << ", phase " << c.phase
                                    << ", orientation " << c.orientation);
    const BlockOfData* d = ElementData::dataSet(record(c.index), c.property, c.phase, c.orientation);
    ASSERT_NE(nullptr, d);
    ASSERT_EQ((int)c.segments.size(), d->getNumOfEqu());
    for (int k = 0; k < d->getNumOfEqu(); ++k) EXPECT_EQ(c.segments[k], str(d->getEquation(k))) << "segment " << k;
  }
}

/// A resistivity set and its conductivity twin of one loop.
struct PairCase {
  long index;
  int phase, orientation;
  std::string note;         // the resistivity note
  std::string composition;  // the tested batch, in both
};

/// Expects the conductivity set to hold the resistivity's breakpoints, texts,
/// reference, batch and history, and its note to end with the reciprocal note.
inline void expectResistivityPair(const PairCase& p) {
  SCOPED_TRACE(testing::Message() << "record " << p.index << " phase " << p.phase << " orientation " << p.orientation);
  const BlockOfData* rho = ElementData::dataSet(record(p.index), 2, p.phase, p.orientation);
  const BlockOfData* sigma = ElementData::dataSet(record(p.index), 10, p.phase, p.orientation);
  ASSERT_NE(nullptr, rho);
  ASSERT_NE(nullptr, sigma);
  ASSERT_EQ(rho->getNumOfEqu(), sigma->getNumOfEqu());
  for (int k = 0; k < rho->getNumOfEqu(); ++k) EXPECT_EQ(str(rho->getEquation(k)), str(sigma->getEquation(k)));
  for (int k = 0; k <= rho->getNumOfEqu(); ++k) EXPECT_EQ(rho->getTemperature(k), sigma->getTemperature(k));
  EXPECT_EQ(str(rho->getReference()), str(sigma->getReference()));
  EXPECT_EQ(str(rho->getAddEditHistoryVersionStr()), str(sigma->getAddEditHistoryVersionStr()));
  EXPECT_EQ(p.composition, str(rho->getComposition()));
  EXPECT_EQ(p.composition, str(sigma->getComposition()));
  EXPECT_EQ(p.note, str(rho->getNote()));
  const std::string reciprocal = "calculated as the reciprocal of the resistivity";
  EXPECT_EQ(p.note.empty() ? reciprocal : p.note + ", " + reciprocal, str(sigma->getNote()));
}

}  // namespace HeavyElements
