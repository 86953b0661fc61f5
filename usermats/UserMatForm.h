// What the data-set part of the user-material editor holds, as plain texts
// and numbers apart from the widgets, and the test whether it differs from
// the copy taken right after it was filled in a way that counts.
#pragma once

#include <array>
#include <vector>

#include "base/FoxCompat.h"
#include "usermats/UserMatUnitsChoice.h"

struct UserMatForm {
  static constexpr int MAX_ZONES = 8;
  static constexpr int NUM_COEFFICIENTS = 7;
  static constexpr int TABLE_ROWS = 1000;
  static constexpr int NO_EQUATION_TYPE = 11;
  typedef std::array<FXString, 2> Row;

  bool roomTemperature = false;
  int unitsItems[UserMatUnitsChoice::NUM_FAMILIES] = {};  ///< shown item of each units box
  std::vector<FXString> userFields{FXString()};
  int eqnType = NO_EQUATION_TYPE;
  FXString name, reference, note;
  FXString referenceTemperature{"293"};
  FXString metaData;
  FXString zoneCount{"1"};  ///< the number-of-equations field
  FXString zoneMin[MAX_ZONES], zoneMax[MAX_ZONES];
  FXString coefficients[MAX_ZONES][NUM_COEFFICIENTS];  ///< index = power
  std::vector<Row> table = std::vector<Row>(TABLE_ROWS);
  FXString xHeading;  ///< the table's x heading, named in messages (not compared)

  /// Empties the data set: bounds, coefficients, table cells (the table
  /// keeps its size), the metadata, reference temperature "293", one zone.
  void clearDataSet();
  /// Whether this form differs from the snapshot in a way that counts: a
  /// changed name or unit alone does not while neither holds any data.
  bool hasAnyDataChanged(const UserMatForm& snapshot) const;
};

/// Numbers of the user data sets shared by the editor's logic.
namespace UserMatFormConstants {
constexpr double SINGLE_POINT_TEMPERATURE = 293.15;  ///< K, where a room-temperature value sits
constexpr int TEMPERATURE_DECIMALS = 2;
constexpr int NON_TEMPERATURE_DECIMALS = 6;
constexpr int EQN_DECIMALS = 12;
constexpr int SEGMENT_DECIMALS = 8;  ///< of the numbers of an x-y segment text the editor writes
constexpr int VALUES_DECIMALS = 6;
constexpr const char* USER_MAT_HISTORY = "100";  ///< the version history of every user data set
}  // namespace UserMatFormConstants
