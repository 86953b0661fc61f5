// Fills the material array from the built-in data definitions in their fixed
// load order and returns it as a MaterialDatabase; needs no display.  Whoever
// shows progress (the splash screen) listens through a callback.
#pragma once

#include <functional>

#include "data/DataClassRegistry.h"
#include "loader/ListBoxStruct.h"
#include "loader/LoadOrder.h"
#include "loader/MaterialDatabase.h"

class DatabaseLoader {
public:
  /// Finds a data-definition class by name; null when it is not compiled in.
  typedef DataClassRegistry::AssignFunction (*ClassLookup)(const char* className);
  /// Told the entries written so far as a percentage of the expected number
  /// (it can pass 100), after about every 10 classes and after each block.
  typedef std::function<void(long percent)> ProgressListener;

  /// Loads the program's load order from the compiled-in classes.
  explicit DatabaseLoader(long expectedCount);

  /// Loads from another load order and class source (for tests).
  void setDataSource(const LoadOrderFamily* families, int numFamilies, ClassLookup lookup);
  void setProgressListener(ProgressListener listener) { progressListener = listener; }

  /// Runs every class of the load order, derives the atomic weights, symbols
  /// and phases of the elements right after the element block, records the
  /// index range of each list box 0-99, trims the array to the entries
  /// written and names every entry (array index, list box, the class of
  /// its list box from `definitions`, plain-text and Unicode names).
  MaterialDatabase load(const ListBoxStruct* definitions) const;

private:
  void reportProgress(long entriesWritten) const;
  void runClass(const LoadOrderFamily& family, int part, FXArray<Material>& materials,
                long* count, const double* atomicWeights) const;
  static void deriveElementValues(MaterialDatabase& db, long numEntries);
  static void nameEntries(MaterialDatabase::ListBoxRange& range, int listBoxId,
                          FXArray<Material>& materials);

  long expectedCount;
  const LoadOrderFamily* loadOrder;
  int numLoadOrderFamilies;
  ClassLookup findClass;
  ProgressListener progressListener;
};
