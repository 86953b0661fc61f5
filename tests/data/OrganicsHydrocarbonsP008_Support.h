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

/// The last class of the line: n-pentane, cyclohexane and n-hexane.
constexpr int LAST = 10;

/// The line's classes loaded together (see lineHandbook).
inline const HandbookCheck::Family& handbook() { return lineHandbook(FIRST, LAST); }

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

// Cyclohexane (zDefineOrganicsHydrocarbonsP009): its isobars of the density
// and expansion, and the record loaded alone, for its tests.
namespace OrganicsHydrocarbonsTest {
namespace Cyclohexane {

constexpr long UID = 2117;

/// The class loaded alone at index 40.
inline const Fluids& run() { return classRun(9, 40, 1); }

/// A liquid set of the record at an orientation of its property.
inline const BlockOfData& isobar(int property, int o) { return run().at(UID, property, Liquids::LIQUID_PHASE, o); }

/// The density and expansion isobars: pressure in bar and range in K.
struct Isobar {
  int bar;
  double low, high;
};
constexpr Isobar ISOBARS[] = {
    {1, 290, 350},    {2, 290, 370},    {5, 290, 410},    {7, 290, 430},    {10, 290, 450},   {15, 290, 480},
    {20, 290, 490},   {30, 290, 520},   {40, 290, 520},   {60, 290, 520},   {80, 290, 520},   {100, 290, 520},
    {120, 290, 520},  {140, 290, 520},  {160, 293, 520},  {180, 293, 520},  {200, 293, 520},  {220, 293, 520},
    {240, 293, 520},  {260, 298, 520},  {280, 298, 520},  {300, 298, 520},  {350, 298, 520},  {400, 303, 520},
    {450, 310, 520},  {500, 310, 520},  {550, 310, 520},  {600, 313, 520},  {650, 313, 520},  {700, 320, 520},
    {750, 320, 490},  {800, 330, 470},  {850, 330, 410},  {900, 340, 410},  {950, 340, 410},  {1000, 340, 410},
    {1100, 340, 410}, {1200, 350, 410}, {1300, 350, 410}, {1400, 350, 410}, {1500, 350, 410}, {1600, 350, 410},
    {1700, 350, 410}, {1800, 350, 410},
};
constexpr int COUNT = sizeof(ISOBARS) / sizeof(ISOBARS[0]);

/// The pressure text of an isobar.
inline std::string pressure(int o) { return std::to_string(ISOBARS[o].bar) + " bar"; }

}  // namespace Cyclohexane
}  // namespace OrganicsHydrocarbonsTest

// The supplied curves of one record of these classes.
namespace OrganicsHydrocarbonsTest {
namespace Liquids {

/// Expects every supplied curve of the properties in the record of this
/// unique ID to stay non-negative over its whole range (401 samples).
inline void expectNonNegativeOf(long uid, const std::vector<int>& properties) {
  int curves = 0;
  handbook().forEachSuppliedCurve(properties, [&](const Material& m, int p, int q, int r, const BlockOfData& d) {
    if (m.getUniqueID() != uid) return;
    ++curves;
    const double lo = d.getTemperature(0), hi = d.getTemperature(d.getNumOfEqu());
    for (int k = 0; k <= 400; ++k) {
      const double x = lo + (hi - lo) * k / 400;
      const double v = DataChecker::value(d, p, x);
      if (v < 0) {
        ADD_FAILURE() << uid << ", property " << p << ", phase " << q << ", orientation " << r << ": " << v << " at "
                      << x << " K";
        break;
      }
    }
  });
  EXPECT_GT(curves, 0) << uid;
}

}  // namespace Liquids
}  // namespace OrganicsHydrocarbonsTest
