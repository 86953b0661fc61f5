// Saving, deleting and loading one data set of the user-material editor:
// between the editor's form (UserMatForm) and its own copy of the material.
// The editor only shows the messages and moves the focus.
#pragma once

#include "base/FoxCompat.h"
#include "catalog/OutputOptions.h"
#include "model/Material.h"
#include "usermats/UserMatEditorNumbers.h"
#include "usermats/UserMatForm.h"
#include "usermats/UserMatUnitsChoice.h"

/// Where the data set shown sits in the material.
struct UserMatSelection {
  static constexpr int NO_PROPERTY = 100;
  static constexpr int NO_PHASE = -100;
  int property = NO_PROPERTY;
  int phase = NO_PHASE;
  int orientation = -1;  ///< -1: the data set of the phase itself
  FXString phaseName, orientationName;  ///< the labels of the checked radios
};

class UserMatDataSet {
public:
  enum Focus { NO_FOCUS, NAME_FIELD, REFERENCE_TEMPERATURE_FIELD, META_DATA_FIELD, ZONE_FIELD };
  struct SaveResult {
    bool stored = false;    ///< a data set was stored
    bool dropped = false;   ///< the data set at the selection was dropped (an empty entry saved)
    bool changed = false;   ///< the material changed (user fields, a drop): OK becomes usable
    FXString title, message;  ///< shown when not empty
    /// Asked (Yes/No) before anything is stored: saving would put the
    /// phase's own data set behind its orientations.  Yes saves again with
    /// dropPhaseDataSet.
    FXString question;
    Focus focus = NO_FOCUS;
    int zone = 0;
    int zoneField = 0;      ///< UserMatZones::Field of the zone field to focus
    FXString unitsText;     ///< of the data set stored
  };
  /// The checks and the store of "Save dataset"; the user fields are stored
  /// first, whatever the data checks find.  A note or reference box that
  /// still shows what load gave it (with the same formatting) keeps the
  /// stored text (UserMatEditorTexts), and a number field that does keeps
  /// the stored number (UserMatEditorNumbers); the checks apply to the
  /// numbers stored; x-y points or a room-temperature value saved with the
  /// unit choices that loading the set showed keep its units text as
  /// stored.  An empty table (or no zones)
  /// drops the data set the material holds at the selection.  A phase with
  /// orientations gives their data sets alone (DataSetOrder): a set at an
  /// orientation of a phase that holds its own set is stored only with
  /// dropPhaseDataSet (the phase's own set is dropped then), and one of a
  /// phase itself is refused while the phase holds orientation sets.
  static SaveResult save(UserMatForm& form, const UserMatSelection& at,
                         const UserMatUnitsChoice& units, OutputOptions::Formatting formatting,
                         Material& material, long newUniqueID, bool dropPhaseDataSet = false);

  /// The segment text of x-y points j (x1, y1) to j + 1 (x2, y2) with the
  /// line a x + b in stored units, its numbers with `decimals` decimals.
  static FXString segmentText(bool last, double x1, double y1, double x2, double y2, double a,
                              double b, int decimals = UserMatFormConstants::SEGMENT_DECIMALS);

  enum DeleteOutcome { DELETED_PHASE, DELETED_ORIENTATION, MISSING, NOTHING, PHASE_HOLDS_ORIENTATIONS };
  /// Removes the selected data set and no other; a phase left without
  /// orientations goes too, and a property left without a data set
  /// (DataSetOrder: dropped ones count as none) becomes unavailable.  The
  /// phase level of a phase that holds orientation sets is not a data set
  /// of its own: nothing is removed there.
  static DeleteOutcome remove(Material& material, const UserMatSelection& at,
                              bool* phaseDeleted, bool* propertyEmptied);

  /// Marks the property unavailable when the material holds none of its
  /// data sets (DataSetOrder).
  static void setPropertyAvailability(Material& material, int property);

  struct LoadResult {
    bool found = false;     ///< a data set was there and is shown
    FXString message, title;  ///< a problem to show
    FXString unitsText;
    UserMatEditorNumbers numbers;  ///< behind the number fields filled
    UserMatUnitsChoice unitsShown;  ///< the unit choices the load leaves
  };
  /// Whether the material holds a data set at the selection (DataSetOrder).
  static bool holdsSetAt(const Material& material, const UserMatSelection& at);
  /// The orientation to show when a phase is chosen: -1 when the material
  /// holds the phase's own data set (it is the one to show), else the
  /// orientation chosen before.
  static int orientationToShow(const Material& material, int property, int phase, int chosen);

  /// Fills the data-set part of the form from the material (emptied first);
  /// a data set the material does not hold (one dropped, or a phase's own set
  /// behind orientation sets) leaves it empty.
  /// The unit choices named by the units text of x-y pairs go into units.
  static LoadResult load(const Material& material, const UserMatSelection& at,
                         OutputOptions::Formatting formatting, UserMatForm& form,
                         UserMatUnitsChoice& units);

  /// The x and y values to plot of what the form holds; false with the
  /// message when there is nothing to plot.
  struct PlotCurve {
    bool ok = false;
    FXString message;   ///< titled "Data error"; empty when a zone message came first
    FXString zoneMessage;  ///< the zones' own "Input error" message, shown before
    FXArray<double> x, y;
  };
  static PlotCurve plotCurve(UserMatForm form, int property, bool dataCheck);
};
