// How the user chose units; edited directly by the units dialog.
#pragma once

class UnitOptions {
public:
  static constexpr int NUM_MEMBERS = 2;

  UnitOptions() : status(true), numMembers(0) {
    unitsSelectIndex = 0;          ++numMembers;
    consistentUnitsSetsIndex = 0;  ++numMembers;
  }

  bool getStatus() const { return status; }
  int getNumMembers() const { return numMembers; }

  /// 0 units chosen one by one, 1 a consistent system, 2 the storage units
  /// (the units dialog adds further presets above 2).
  int unitsSelectIndex;
  /// UserOptionsEnums::ConsistentUnitsTypes.
  int consistentUnitsSetsIndex;

private:
  bool status;
  int numMembers;
};
