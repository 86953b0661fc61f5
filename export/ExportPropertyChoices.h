// What the property-selection dialog of the exports offers for a material,
// without widgets: the phases and orientations of a property that hold
// data (by their rendered names, each with its own index), the orientation
// preferred for curves measured at room temperature, the ZADAR Classic
// directions of a property, and the stress-strain rules of Workbench.
#pragma once

#include <vector>

#include "catalog/OutputOptions.h"
#include "model/Material.h"

class ExportPropertyChoices {
public:
  /// A listed phase or orientation: its slot index and rendered name.
  struct Entry {
    int index;
    FXString name;
  };
  /// The orientations of one phase offered, and the one to select (-1: none
  /// listed).
  struct Orientations {
    std::vector<Entry> entries;
    int selected = -1;     ///< position in entries
    bool anyWithData = false;  ///< the phase has an orientation with data at all
  };

  static constexpr double ZERO_STRAIN = 1e-6;
  static constexpr double ROOM_TEMPERATURE_K = 293.0;
  static constexpr double ROOM_TEMPERATURE_WINDOW_K = 8.0;

  ExportPropertyChoices(const Material* material, int format, OutputOptions::Formatting formatting);

  /// The phases of the property that hold data, as the set order reads
  /// them (DataSetOrder).
  std::vector<Entry> phases(int property) const;
  /// The orientations of the phase that hold data; for Workbench the
  /// stress-strain curves that do not start at zero strain are left out.
  Orientations orientations(int property, int phase) const;
  /// Whether some listed phase of a stress-strain curve has a curve
  /// from zero strain (Workbench only offers those).
  bool stressStrainFromZero(int property) const;
  /// Whether Poisson's ratio data sit at a listed phase of the modulus.
  bool modulusPairsWithPoissonsRatio() const;
  /// The Classic directions of a property ("EX", "EY", "EZ"); empty when
  /// the format has none for it.
  static std::vector<FXString> classicDirections(int property);
  /// More than one of the four stress-strain curves is ticked.
  static bool moreThanOneStressStrain(const bool* ticked);
  /// "Select all" over the 52 properties: ticks every enabled one that can
  /// be written with the others, so of the stress-strain curves only one:
  /// the one already ticked, else the first enabled.
  static void selectAll(const bool* enabled, bool* ticked);

  static bool isStressStrain(int property) {
    return property == 4 || property == 12 || property == 35 || property == 36;
  }

private:
  FXString rendered(const FXString& name) const;
  bool startsAtZeroStrain(const Phase* phase, const Orientation* o) const;

  const Material* material;
  int format;
  OutputOptions::Formatting formatting;
};
