// Loading compiled data-definition classes in tests.
#pragma once

#include <string>
#include <vector>

#include "model/Material.h"

namespace DataTest {

/// Whether a class of that name is compiled into the program.
bool isRegistered(const std::string& className);

/// Runs the named classes' AssignData in the given order into `materials`
/// (resized to `capacity` fresh records first), starting at index `start`.
/// atomicWeights (103 doubles, may be null) goes to the classes that take it.
/// Returns the index after the last record written; fails the current test
/// (and returns -1) when a class is not registered.
long load(FXArray<Material>& materials, const std::vector<std::string>& classes, long start = 0,
          long capacity = 2000, const double* atomicWeights = nullptr);

/// Class names prefix + part number, e.g. range("zDefineElementsP", 0, 5, 2)
/// gives zDefineElementsP00 ... zDefineElementsP05.
std::vector<std::string> range(const std::string& prefix, int first, int last, int digits);

/// Number of data sets (phase- and orientation-level) of a record.
int countDataSets(const Material& m);

}  // namespace DataTest
