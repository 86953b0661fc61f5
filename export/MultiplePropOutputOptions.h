// The choices of the property-selection dialog of the CAD/FEA exports
// (size, where the Poisson's ratio of an elastic modulus comes from) and the
// state of the database being built: its material name, the constant
// Poisson's ratio last entered and which ZADAR Classic properties and
// directions the open file already holds.  A plain option record owned by
// the main window; size and Poisson's ratio choices are kept in the
// settings file under the member names.
#pragma once

#include "base/FoxCompat.h"

class MultiplePropOutputOptions {
public:
  static constexpr int NUM_PROPERTIES = 52;
  static constexpr int NUM_DIRECTIONS = 3;
  static constexpr int NUM_MEMBERS = 1 + NUM_PROPERTIES * NUM_DIRECTIONS + 3 + 1 + 1;
  static constexpr int DEFAULT_WIDTH = 1200;
  static constexpr int DEFAULT_HEIGHT = 520;
  /// poissonsRatioType values.
  enum PoissonsRatioSource { DATABASE_POISSONS_RATIO = 0, CONSTANT_POISSONS_RATIO = 1 };

  MultiplePropOutputOptions();
  MultiplePropOutputOptions(const MultiplePropOutputOptions& other) : MultiplePropOutputOptions() {
    copy(other);
  }
  ~MultiplePropOutputOptions() {}

  MultiplePropOutputOptions& operator=(const MultiplePropOutputOptions& other);
  MultiplePropOutputOptions& operator=(const MultiplePropOutputOptions* other);
  void copy(const MultiplePropOutputOptions& other);
  void copy(const MultiplePropOutputOptions* other);
  void copy_ptr_to_obj(const MultiplePropOutputOptions& other) { copy(other); }

  bool getStatus() const { return status; }
  int getNumMembers() const { return numMembers; }
  /// Forgets what a ZADAR Classic file holds (a new database was started).
  void clearZadarClassicWritten();

  bool usePoissonsRatioFromDBforFEA;
  bool zadarClassicWritten[NUM_PROPERTIES][NUM_DIRECTIONS];
  int multiplePropOutput_w;
  int multiplePropOutput_h;
  double constantPoissonsRatio;  ///< last constant of this run, 0 when none
  FXString databaseMaterialName;
  int poissonsRatioType;  ///< PoissonsRatioSource

private:
  bool status;
  int numMembers;
  friend class MultiplePropOutputOptionsTestAccess;
};
