// The fixed order in which the data-definition classes fill the material
// array.  The order fixes the array index of every database entry.
#pragma once

/// A run of one family's classes, from its lowest to its highest part
/// number, e.g. zDefineFeAlloysP000 to zDefineFeAlloysP162.  Consecutive
/// runs with the same list box form one block of the load order.
struct LoadOrderFamily {
  int listBoxId;            ///< list box whose index range the block fills
  const char* classPrefix;  ///< class name up to the part number
  int firstPart;
  int lastPart;
  int digits;               ///< width of the part number, zero-padded
};

class LoadOrder {
public:
  static constexpr int NUM_BLOCKS = 100;
  static constexpr int NUM_CLASSES = 2597;
  /// Longest class name, terminating zero included.
  static constexpr int MAX_CLASS_NAME = 64;

  /// The load order, in order.
  static const LoadOrderFamily* families(int& count);

  /// Writes the name of the family's class with the given part number.
  static void className(const LoadOrderFamily& family, int part, char* name);
};
