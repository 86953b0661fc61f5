// The look-ups every family's run of loaded classes offers its tests: a
// record by unique ID and its data sets, orientations and labels by place.
// A run derives from RecordLookups<Run> and gives record(i) and count().
#pragma once

#include <string>

#include <gtest/gtest.h>

#include "model/BlockOfData.h"
#include "model/Material.h"
#include "model/Orientation.h"
#include "support/DataTestSupport.h"

template <class Run>
class RecordLookups {
 public:
  /// The record of that unique ID; a failure and the first record when
  /// there is none.
  const Material& byId(long uid) const {
    for (long i = 0; i < self().count(); ++i)
      if (self().record(i).getUniqueID() == uid) return self().record(i);
    ADD_FAILURE() << "no record with unique ID " << uid;
    return self().record(0);
  }

  /// The set at (property, phase, orientation), orientation -1 at phase
  /// level; nullptr when there is none.
  const BlockOfData* find(long uid, int property, int phase, int orientation = -1) const {
    return DataTest::dataSet(self().byId(uid), property, phase, orientation);
  }

  /// As find; a failure and an empty set when the set is missing.
  const BlockOfData& at(long uid, int property, int phase, int orientation = -1) const {
    return orNone(find(uid, property, phase, orientation), std::to_string(uid) + "|" + std::to_string(property) + "|" +
                                                               std::to_string(phase) + "|" + std::to_string(orientation));
  }

  /// The orientation slot; nullptr when it is empty.
  const Orientation* orientation(long uid, int property, int phase, int orientation) const {
    return DataTest::orientation(self().byId(uid), property, phase, orientation);
  }

  std::string phaseLabel(long uid, int property, int phase) const {
    return text(DataTest::phaseLabel(self().byId(uid), property, phase));
  }
  std::string orientationLabel(long uid, int property, int phase, int orientation) const {
    return text(DataTest::orientationLabel(self().byId(uid), property, phase, orientation));
  }

 protected:
  static const BlockOfData& orNone(const BlockOfData* d, const std::string& id) {
    static const BlockOfData none;
    if (d) return *d;
    ADD_FAILURE() << "no data set " << id;
    return none;
  }

 private:
  static std::string text(const FXString& s) { return s.text() ? s.text() : ""; }
  const Run& self() const { return static_cast<const Run&>(*this); }
};
