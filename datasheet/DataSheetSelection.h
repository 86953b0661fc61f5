// Which properties, phases and orientations of a material the data sheet
// offers, and which of them is chosen: the cascade property -> phase ->
// orientation, with the properties narrowed by the output format (and, for
// the database formats, by the database being built).
//
// Plain logic over the material; the data sheet enables and checks its
// radio buttons from the result.  The choice itself lives in the sheet's
// MaterialDataFormOptions record, which setAvailable... updates.
#pragma once

#include <vector>

#include "numeric/MaterialDataFormOptions.h"
#include "model/Material.h"
#include "model/Phase.h"
#include "model/Property.h"

class DataSheetSelection {
public:
  static constexpr int NUM_PROPERTIES = Material::NUM_PROPERTIES;
  static constexpr int NUM_PHASES = Property::MAX_PHASES;
  static constexpr int NUM_ORIENTATIONS = Phase::MAX_ORIENTATIONS;
  static constexpr int NUM_FORMATS = 13;
  /// Value of the database format when no CAD/FEA database is being built.
  static constexpr int NO_DATABASE = 7;

  /// The CAD/FEA database kinds (the values the settings keep).
  enum DatabaseFormat {
    SOLIDWORKS_DB = 0, ZADAR_WB_10_11_DB = 1, ZADAR_CLASSIC_DB = 2, ZADAR_WB_12_DB = 3,
    FLOW3D_SOLIDS_DB = 4, FLOW3D_FLUIDS_DB = 5, FLOW3D_CSV_DB = 6
  };

  explicit DataSheetSelection(const Material* material);

  /// The highest phase and orientation index any available property uses;
  /// the phase is 0 and the orientation -1 when there are none.
  int getHighestPhase() const { return highestPhase; }
  int getHighestOrientation() const { return highestOrientation; }

  /// The choice a sheet opens with: a property outside 0-51, a format
  /// outside 0-12, a phase outside 0-85 and an orientation outside 0-63
  /// become 0 (they may come from an edited settings file), and the
  /// database formats become Data unless a database material is open.
  static void clampChoice(MaterialDataFormOptions* options);
  /// "Exit program" is offered only from the main window and not for the
  /// formats that add to a database.
  static bool exitAllowed(int outputFormat, bool openedFromSearchReport);

  /// Whether the output format takes a property at all (before the
  /// material is asked).
  static bool formatAllowsProperty(int outputFormat, int databaseFormat, int property);

  /// Enables the material's properties the format takes and chooses one:
  /// the options' property when enabled, else the lowest enabled id (which
  /// is stored); with none enabled nothing is chosen and the options keep
  /// their value.  Runs the phases and orientations after it.
  void setAvailableProperties(MaterialDataFormOptions* options, int databaseFormat);
  /// Phases of the chosen property; with select, a phase the property lacks
  /// is replaced by its lowest available one (0 when none).
  void setAvailablePhases(MaterialDataFormOptions* options, bool select);
  void setAvailableOrientations(MaterialDataFormOptions* options, bool select);

  bool isPropertyEnabled(int property) const;
  bool isPhaseEnabled(int phase) const;
  bool isOrientationEnabled(int orientation) const;
  bool anyPropertyEnabled() const;
  bool isPropertySelected() const { return propertySelected; }
  /// The chosen phase has orientations of the chosen property.
  bool phaseHasOrientations() const { return orientationsShown; }
  int getNumAvailablePhases() const { return numPhases; }
  int getNumAvailableOrientations() const { return numOrientations; }

  /// The orientations of the chosen phase whose tables the all-orientations
  /// output puts side by side: those whose data sets the phase gives
  /// (DataSetOrder, as its buttons are), in slot order, room-temperature
  /// values and sets without a segment left out.
  std::vector<int> orientationsWithCurves(const MaterialDataFormOptions& options) const;

  /// The chosen phase, and its chosen orientation when it exists; null when
  /// absent.  The selected data set is the orientation's, else the phase's.
  const Phase* selectedPhase(const MaterialDataFormOptions& options) const;
  const Orientation* selectedOrientation(const MaterialDataFormOptions& options) const;

private:
  void computeHighestIndices();
  const Phase* phaseOf(int property, int phase) const;

  const Material* material;
  int highestPhase = -1;
  int highestOrientation = -1;
  bool propertyEnabled[NUM_PROPERTIES] = {};
  bool phaseEnabled[NUM_PHASES] = {};
  bool orientationEnabled[NUM_ORIENTATIONS] = {};
  bool propertySelected = false;
  bool orientationsShown = false;
  int numPhases = 0;
  int numOrientations = 0;
};
