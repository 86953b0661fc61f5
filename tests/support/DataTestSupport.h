// Loading compiled data-definition classes in tests, and reading what they
// stored: data sets by slot, slot labels and curve values.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "loader/DatabaseLoader.h"
#include "model/Material.h"

class BlockOfData;
class Orientation;
class Phase;

namespace DataTest {

/// Whether a class of that name is compiled into the program.
bool isRegistered(const std::string& className);

/// The classes of the list that are compiled into the program, in order.
std::vector<std::string> registeredOnly(const std::vector<std::string>& classNames);

/// Runs the named classes' AssignData in the given order into `materials`
/// (resized to `capacity` fresh records first), starting at index `start`.
/// atomicWeights (103 doubles, may be null) goes to the classes that take it.
/// Returns the index after the last record written; fails the current test
/// (and returns -1) when a class is not registered.
long load(FXArray<Material>& materials, const std::vector<std::string>& classes, long start = 0,
          long capacity = 2000, const double* atomicWeights = nullptr);

/// The whole compiled database as the program loads it, list boxes and all;
/// loaded once per test program.
const MaterialDatabase& wholeDatabase();

/// Class names prefix + part number, e.g. range("zDefineElementsP", 0, 5, 2)
/// gives zDefineElementsP00 ... zDefineElementsP05.
std::vector<std::string> range(const std::string& prefix, int first, int last, int digits);

/// Calls f(property, phase, orientation, set) for every data set of a
/// record, property by property; a phase-level set (orientation -1) comes
/// before the sets of its orientations.
void forEachDataSet(const Material& m, const std::function<void(int, int, int, const BlockOfData&)>& f);

/// Number of data sets (phase- and orientation-level) of a record.
int countDataSets(const Material& m);

/// The phase slot of a property; nullptr when it is empty.
const Phase* phase(const Material& m, int property, int phase);

/// The orientation slot of a phase; nullptr when it is empty.
const Orientation* orientation(const Material& m, int property, int phase, int orientation);

/// The set at (property, phase, orientation), orientation -1 for the
/// phase-level set; nullptr when there is none.
const BlockOfData* dataSet(const Material& m, int property, int phase, int orientation = -1);

/// The label of a phase slot ("" when the slot is empty).
FXString phaseLabel(const Material& m, int property, int phase);

/// The label of an orientation slot ("" when the slot is empty).
FXString orientationLabel(const Material& m, int property, int phase, int orientation);

/// Value at x of an equation text read as a plain polynomial
/// ("-1.2E-03x2 + 4.5E-01x - 6.7E+00"), by the program's equation reader;
/// NaN when the text does not parse.
double polynomialValue(const FXString& text, double x);

/// Value at x of a data set's piecewise curve as stored: the segment that
/// holds x (the end segments outside the range), read in the set's equation
/// form.  A conductivity set gives the resistivity curve it stores, a
/// permeability the flux density.  NaN when the segment does not parse.
double curveValue(const BlockOfData& d, double x);

}  // namespace DataTest
