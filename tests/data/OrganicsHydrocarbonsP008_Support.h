// The liquid hydrocarbons from zDefineOrganicsHydrocarbonsP008 on, for their
// tests: the classes loaded together for the handbook checks, the labels of
// their liquid isobars, and the references their isobars join.
// Header only: the test folder builds its *Test.cpp files.
#pragma once

#include <string>
#include <vector>

#include "catalog/UserLabels.h"
#include "data/OrganicsHydrocarbonsHandbookSupport.h"
#include "data/OrganicsHydrocarbonsTestSupport.h"
#include "model/NoteAndReference.h"
#include "notes/PhaseOrientationNames.h"
#include "support/DataTestSupport.h"

namespace OrganicsHydrocarbonsTest {
namespace Liquids {

/// The first of these classes.
constexpr int FIRST = 8;

/// The last class registered without a gap from the first one on.
inline int lastContiguous() {
  int last = FIRST;
  while (DataTest::isRegistered(classNames(last + 1, last + 1)[0])) ++last;
  return last;
}

/// The classes from the first to the last contiguous one, loaded once at
/// index 30, their records looked up by unique ID.
inline const HandbookCheck::Family& handbook() {
  static const HandbookCheck::Family f(classNames(FIRST, lastContiguous()), 30, HandbookCheck::Family::BY_UNIQUE_ID,
                                       ElementTest::atomicWeights());
  return f;
}

/// The liquid phase of these records' isobars.
constexpr int LIQUID_PHASE = 1;

/// The label of a liquid isobar: one atmosphere's own text at 0.1 MPa, the
/// pressure label of its text elsewhere.
inline std::string isobarLabel(const std::string& pressure) {
  return str(pressure == "0.1 MPa" ? PhaseOrientationNames::AT_0p1_MPa_1_ATM()
                                   : UserLabels::getPressureMeasuredAtLabel(pressure.c_str()));
}

/// Citations joined into one reference text.
inline std::string joined(const std::vector<FXString>& citations) {
  std::string s;
  for (const FXString& c : citations) s += (s.empty() ? "" : str(NoteAndReference::getReferenceSeparator())) + str(c);
  return s;
}

}  // namespace Liquids
}  // namespace OrganicsHydrocarbonsTest
