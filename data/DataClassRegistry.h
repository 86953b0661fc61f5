// The data-definition classes compiled into this program.
//
// Each class of the built-in database appears here once, by name, with its
// AssignData operation.  The loader walks its fixed load order and asks the
// registry for each class; a class that has not been written yet is simply
// absent.  The registry is a plain constant table: no class registers itself
// from a static initialiser.
#pragma once

#include <cstddef>

#include "base/FoxCompat.h"

class Material;

class DataClassRegistry {
public:
  /// Appends the class's entries at *index and raises *index by one per
  /// entry.  atomicWeights (103 doubles) is passed to every class; the
  /// element classes ignore it.
  typedef void (*AssignFunction)(FXArray<Material>& materials, long* index,
                                 const double* atomicWeights);

  struct Entry {
    const char* className;
    AssignFunction assign;
  };

  /// All registered classes, sorted by class name.
  static const Entry* entries(int& count);

  /// The bytes of all compiled tables together: what a load reads.
  static std::size_t tableBytes();

  /// The compiled record index of the registered classes (see
  /// CompiledRecords) and its size.
  static const unsigned char* recordIndex(std::size_t* bytes);

  /// The class's operation, or nullptr when it is not registered.
  static AssignFunction find(const char* className);

  /// The weights the loader hands the classes after the element classes
  /// (ElementWeights::COUNT values): those of the records the registered
  /// element classes write, in name order, handed no weights themselves.
  static void elementWeights(double* weights);
};
