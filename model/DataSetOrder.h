// The order in which a record's data sets are visited, and the one answer
// to which data sets a record holds.  The data sheet, the searches, the
// copies of a record, the user-material file and the editor's availability
// all ask it; the compiled record index lists every record's data sets by it
// (and the searches read them there in that order), and the searches'
// recorded results depend on it: a change of the order is a change here
// alone.
//
// Property by property, by ascending id, each the record offers; in a
// property phase by phase (slots 0 to 85); in a phase its orientations in
// slot order (0 to 63), or the phase's own data set when it holds no
// orientation (readsOrientations).  Phases and orientations marked not
// available (the data sets a user dropped) are passed over.  A stop gives
// data when it holds a data set (givesData): the sheet's phase and
// orientation buttons, the export's choices, the editor's form and the file
// all ask that one rule, through walkSets and offersData.
#pragma once

#include "catalog/UserLabels.h"
#include "model/Material.h"
#include "model/NoteAndReference.h"
#include "model/Property.h"

class DataSetOrder {
public:
  /// One stop of the walk: a phase-level or an orientation-level data set.
  struct Level {
    int property;
    int phase;
    int orientation;  ///< -1 at phase level
    const Phase* phaseNode;
    const Orientation* orientationNode;  ///< null at phase level

    /// The level's data set (built when first read), or null when it holds none.
    const BlockOfData* dataSet() const {
      return orientationNode ? orientationNode->getDataSet() : phaseNode->getDataSet();
    }
    /// The shown reference of the level's data set ("" when it holds none).
    FXString reference(bool showTitles, bool quoteTitles, UserLabels::Encoding encoding) const {
      return NoteAndReference::getReference(dataSet(), showTitles, quoteTitles, encoding);
    }
    /// The identifier of the level's data set ("" when it holds none).
    FXString identifier() const {
      const BlockOfData* d = dataSet();
      return d ? d->getDatasetUniqueIdentifierStr() : FXString();
    }
  };

  /// Whether a phase's data sets are those of its orientations (it holds at
  /// least one orientation entry, available or not) rather than its own:
  /// its own data set counts only when it holds none.  The flag
  /// Phase::getDoesPhaseHaveAnyOrientations is no answer: it stays set once
  /// the phase's orientations are gone.
  static bool readsOrientations(const Phase& phase) { return phase.hasOrientationEntries(); }

  /// Visits the data sets of one property of the record in order while
  /// visit(const Level&) returns true; false when visit stopped the walk.
  template <class Visit>
  static bool walk(const Material& m, int property, Visit&& visit) {
    if (!m.getAvailableProperty(property)) return true;
    const Property* p = m.getProperty(property);
    for (int ph = 0; ph < Property::MAX_PHASES; ++ph)
      if (const Phase* phase = p->getPhase(ph))
        if (!walk(property, ph, *phase, visit)) return false;
    return true;
  }

  /// The same over one phase (at slot ph of property).
  template <class Visit>
  static bool walk(int property, int ph, const Phase& phase, Visit&& visit) {
    if (!phase.getAvailability()) return true;
    if (!readsOrientations(phase)) return visit(Level{property, ph, -1, &phase, nullptr});
    for (int o = 0; o < Phase::MAX_ORIENTATIONS; ++o) {
      const Orientation* orientation = phase.getOrientation(o);
      if (orientation && orientation->getAvailability() && !visit(Level{property, ph, o, &phase, orientation}))
        return false;
    }
    return true;
  }

  /// Whether the stop gives data: it holds a data set (a deferred one is
  /// built to tell).  A stop without one has nothing to show or keep.
  static bool givesData(const Level& level) { return level.dataSet() != nullptr; }

  /// The stops of one phase that give data, in order, while
  /// visit(const Level&) returns true.
  template <class Visit>
  static bool walkSets(int property, int ph, const Phase& phase, Visit&& visit) {
    return walk(property, ph, phase, [&](const Level& level) { return !givesData(level) || visit(level); });
  }

  /// Whether the phase gives a data set.
  static bool offersData(int property, int ph, const Phase& phase) {
    return !walkSets(property, ph, phase, [](const Level&) { return false; });
  }

  /// The same over every property of the record.
  template <class Visit>
  static bool walk(const Material& m, Visit&& visit) {
    for (int p = 0; p < Material::NUM_PROPERTIES; ++p)
      if (!walk(m, p, visit)) return false;
    return true;
  }

  /// The stops of one property that give data, in order, while
  /// visit(const Level&) returns true.
  template <class Visit>
  static bool walkSets(const Material& m, int property, Visit&& visit) {
    return walk(m, property, [&](const Level& level) { return !givesData(level) || visit(level); });
  }

  /// Whether the record holds a data set of the property: what counts as the
  /// property being there.
  static bool holdsData(const Material& m, int property) {
    return !walkSets(m, property, [](const Level&) { return false; });
  }
};
