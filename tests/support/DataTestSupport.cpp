/*
 * Fills material records through registered data classes or the complete loader, then reads them
 * back for checks. Classes are looked up by name in DataClassRegistry and run one after another on
 * a shared record index. The slot readers build on each other, from property to phase to
 * orientation to data set, and an empty slot at any step ends in nullptr or an empty label. Curve
 * values go through FormattedEquation, with NaN standing for a text it does not accept.
 */
#include "support/DataTestSupport.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>

#include "catalog/FormattedEquation.h"
#include "catalog/ListBoxIDs.h"
#include "data/DataClassRegistry.h"
#include "loader/SetUpTabsAndListboxes.h"
#include "model/BlockOfData.h"
#include "model/Orientation.h"
#include "model/Phase.h"
#include "model/Property.h"

namespace DataTest {

namespace {

// Slots a property holds: phases and the orientations of each phase.
const int PHASE_SLOTS = 86;
const int ORIENTATION_SLOTS = 64;

// Reads one segment text in an equation form.  Property 0 asks for no
// conversion of the value (no reciprocal, no division by x).
double segmentValue(const FXString& text, int equationType, double x) {
  FormattedEquation f;
  if (!f.setEquation(1.0, 0, 0, equationType, text, false, 1.0)) return NAN;
  return f.value(x);
}

}  // namespace

bool isRegistered(const std::string& className) {
  return DataClassRegistry::find(className.c_str()) != nullptr;
}

long load(FXArray<Material>& materials, const std::vector<std::string>& classes, long start, long capacity,
          const double* atomicWeights) {
  // Shrinking to zero first destroys the old records; resizing straight to the capacity would keep
  // those already in the array.
  materials.no(0);
  materials.no((FXint)capacity);
  // Stands in for a null atomicWeights, so a class that reads the weights gets 103 zeros instead
  // of a null pointer.
  double noWeights[103] = {0};
  long index = start;
  for (const std::string& c : classes) {
    DataClassRegistry::AssignFunction f = DataClassRegistry::find(c.c_str());
    if (!f) {
      ADD_FAILURE() << "data class " << c << " is not registered";
      // ADD_FAILURE records the failure without leaving the function, so the return is needed
      // before f is called. Records of the classes already run stay in the array.
      return -1;
    }
    // The index goes by address, so each class carries on from the value the previous one left.
    f(materials, &index, atomicWeights ? atomicWeights : noWeights);
  }
  return index;
}

std::vector<std::string> registeredOnly(const std::vector<std::string>& classNames) {
  std::vector<std::string> registered;
  for (const std::string& c : classNames)
    if (isRegistered(c)) registered.push_back(c);
  return registered;
}

const MaterialDatabase& wholeDatabase() {
  static MaterialDatabase* db = nullptr;
  if (!db) {
    // Static, so the boxes outlive this call along with the database; the tabs serve only the two
    // set-up calls, the first of which must fill them for the second.
    static ListBoxStruct boxes[ListBoxIDs::NUM_LIST_BOXES];
    TabIDs::TabStruct tabs[TabIDs::NUM_TABS];
    SetUpTabsAndListboxes::defineTabs(tabs);
    SetUpTabsAndListboxes::defineListBoxes(tabs, boxes);
    db = new MaterialDatabase(DatabaseLoader(21947).load(boxes));
  }
  return *db;
}

std::vector<std::string> range(const std::string& prefix, int first, int last, int digits) {
  std::vector<std::string> out;
  // Both ends are included, and first > last gives an empty list. The digits are a minimum width:
  // with 2, part 7 becomes "07" and part 123 stays "123".
  for (int i = first; i <= last; ++i) {
    char n[16];
    std::snprintf(n, sizeof n, "%0*d", digits, i);
    out.push_back(prefix + n);
  }
  return out;
}

void forEachDataSet(const Material& m, const std::function<void(int, int, int, const BlockOfData&)>& f) {
  for (int p = 0; p < Material::NUM_PROPERTIES; ++p) {
    const Property* prop = m.getProperty(p);
    if (!prop) continue;
    for (int q = 0; q < PHASE_SLOTS; ++q) {
      const Phase* ph = prop->getPhase(q);
      if (!ph) continue;
      if (ph->getDataSet()) f(p, q, -1, *ph->getDataSet());
      for (int r = 0; r < ORIENTATION_SLOTS; ++r) {
        const Orientation* o = ph->getOrientation(r);
        if (o && o->getDataSet()) f(p, q, r, *o->getDataSet());
      }
    }
  }
}

int countDataSets(const Material& m) {
  int n = 0;
  forEachDataSet(m, [&n](int, int, int, const BlockOfData&) { ++n; });
  return n;
}

const Phase* phase(const Material& m, int property, int phase) {
  const Property* p = m.getProperty(property);
  return p ? p->getPhase(phase) : nullptr;
}

// The parameter named phase hides the function of that name, hence the qualified call.
const Orientation* orientation(const Material& m, int property, int phase, int orientation) {
  const Phase* ph = DataTest::phase(m, property, phase);
  return ph ? ph->getOrientation(orientation) : nullptr;
}

const BlockOfData* dataSet(const Material& m, int property, int phase, int orientation) {
  // Any negative orientation selects the phase-level set, not just -1.
  if (orientation < 0) {
    const Phase* ph = DataTest::phase(m, property, phase);
    return ph ? ph->getDataSet() : nullptr;
  }
  const Orientation* o = DataTest::orientation(m, property, phase, orientation);
  return o ? o->getDataSet() : nullptr;
}

FXString phaseLabel(const Material& m, int property, int phase) {
  const Phase* ph = DataTest::phase(m, property, phase);
  return ph ? ph->getName() : FXString();
}

FXString orientationLabel(const Material& m, int property, int phase, int orientation) {
  const Orientation* o = DataTest::orientation(m, property, phase, orientation);
  return o ? o->getName() : FXString();
}

double polynomialValue(const FXString& text, double x) {
  return segmentValue(text, EquationTypeEnums::POLYNOMINAL, x);
}

double curveValue(const BlockOfData& d, double x) {
  const int n = d.getNumOfEqu();
  if (n < 1) return NAN;
  // Only the inner boundaries are compared. With three segments and boundaries 100 and 200, x =
  // 150 gives k = 1 and x = 500 stops at k = 2; x = 100 stays in segment 0, as a boundary belongs
  // to the segment before it.
  int k = 0;
  while (k + 1 < n && x > d.getTemperature(k + 1)) ++k;
  return segmentValue(d.getEquation(k), d.getEquationType(), x);
}

}  // namespace DataTest
