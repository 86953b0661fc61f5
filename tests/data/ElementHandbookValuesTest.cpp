// The element data against handbook values near room temperature, and the
// supplied curves of the elements against plain physics over their whole
// range.  A wrong unit, magnitude or fit shows here with the element, the
// property and the set.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <map>
#include <sstream>
#include <tuple>

#include "data/DataBlobFormat.h"
#include "data/DataChecker.h"
#include "data/DataSetWriter.h"
#include "data/ElementData.h"
#include "data/ElementHandbookTable.h"
#include "model/Orientation.h"
#include "model/Phase.h"
#include "model/Property.h"

using ElementHandbook::CASES;
using ElementHandbook::Case;
using ElementHandbook::Source;

namespace {

typedef std::tuple<long, int, int, int> SetKey;

std::map<SetKey, std::uint32_t>& hints() {
  static std::map<SetKey, std::uint32_t> h;
  return h;
}

void remember(long index, int property, int phase, int orientation, std::uint32_t h) {
  hints()[SetKey(index, property, phase, orientation)] = h;
}

/// All 103 element records, loaded once, with the checker hints of their sets.
const FXArray<Material>& elements() {
  static FXArray<Material> materials;
  static bool loaded = false;
  if (!loaded) {
    DataSetWriter::setObserver(remember);
    DataTest::load(materials, DataTest::range("zDefineElementsP", 0, 40, 2), 0, 110);
    DataSetWriter::setObserver(nullptr);
    loaded = true;
  }
  return materials;
}

bool isQuoted(long index, int property, int phase, int orientation) {
  auto it = hints().find(SetKey(index, property, phase, orientation));
  return it != hints().end() && (it->second & DataBlobFormat::CHECK_QUOTED);
}

std::string describe(const Case& c) {
  std::ostringstream s;
  s << c.element << ", " << DefinePropNames::propName(DefinePropNames::MEDIUM_NAME, c.property).text() << ", phase " << c.phase << ", orientation "
    << c.orientation << ", at " << c.T << " K";
  return s.str();
}

/// The set of a case and its value at the case's temperature (which must lie
/// within a few kelvin of the set's range); false, with a failure, otherwise.
bool valueOf(const Case& c, const BlockOfData*& d, double& v) {
  const Material& m = elements()[(FXint)c.index];
  if (m.getFullName() != c.element) {
    ADD_FAILURE() << describe(c) << ": record " << c.index << " is " << m.getFullName().text();
    return false;
  }
  d = ElementData::dataSet(m, c.property, c.phase, c.orientation);
  if (!d) {
    ADD_FAILURE() << describe(c) << ": no such data set";
    return false;
  }
  double lo = d->getTemperature(0), hi = d->getTemperature(d->getNumOfEqu());
  if (c.T < lo - 10 || c.T > hi + 10) {
    ADD_FAILURE() << describe(c) << ": outside the set's range " << lo << " to " << hi << " K";
    return false;
  }
  v = DataChecker::value(*d, c.property, c.T);
  return true;
}

double deviation(const Case& c, double v) { return std::fabs(v - c.value) / std::fabs(c.value); }

}  // namespace

TEST(ElementHandbookValues, RoomTemperatureValuesAgreeWithTheHandbook) {
  int checked = 0;
  for (const Case& c : CASES) {
    if (c.source != Source::NONE) continue;
    const BlockOfData* d = nullptr;
    double v = 0;
    if (!valueOf(c, d, v)) continue;
    ++checked;
    EXPECT_LE(deviation(c, v), c.tolerance)
        << describe(c) << ": stored " << v << ", handbook " << c.value << " (" << 100 * deviation(c, v) << " % off)";
  }
  EXPECT_GT(checked, 300);
}

// Where the handbook and the stored value part, the stored value must be the
// source's own: a quoted set, a single value its source states, or a set
// derived from a quoted one.  When such a set is corrected, its row here
// goes back to an ordinary comparison.
TEST(ElementHandbookValues, DeviationsAreTheSourcesOwn) {
  for (const Case& c : CASES) {
    if (c.source == Source::NONE) continue;
    const BlockOfData* d = nullptr;
    double v = 0;
    if (!valueOf(c, d, v)) continue;
    EXPECT_GT(deviation(c, v), c.tolerance) << describe(c) << ": stored " << v << " now agrees; drop the deviation";
    switch (c.source) {
      case Source::QUOTED:
        EXPECT_TRUE(isQuoted(c.index, c.property, c.phase, c.orientation)) << describe(c) << ": not quoted";
        break;
      case Source::STATED:
        EXPECT_TRUE(d->isSinglePointData()) << describe(c) << ": not a stated single value";
        break;
      case Source::FROM_QUOTED:
        EXPECT_FALSE(isQuoted(c.index, c.property, c.phase, c.orientation)) << describe(c) << ": itself quoted";
        EXPECT_TRUE(ElementData::dataSet(elements()[(FXint)c.index], c.sourceProperty, c.phase, c.orientation))
            << describe(c) << ": no source set";
        EXPECT_TRUE(isQuoted(c.index, c.sourceProperty, c.phase, c.orientation))
            << describe(c) << ": its source set is not quoted";
        break;
      case Source::NONE:
        break;
    }
  }
}

// Conductivity, density, heat capacity and the moduli are never negative.
// The supplied curves (not the quoted ones, which are the source's) are
// sampled over their whole range.
TEST(ElementHandbookValues, SuppliedCurvesStayNonNegative) {
  const int positive[] = {DefinePropNames::THERMAL_CONDUCTIVITY, DefinePropNames::DENSITY,
                          DefinePropNames::SPECIFIC_HEAT,        DefinePropNames::HEAT_CAPACITY,
                          DefinePropNames::THERMAL_DIFFUSIVITY,  DefinePropNames::ELASTIC_MODULUS,
                          DefinePropNames::SHEAR_MODULUS,        DefinePropNames::BULK_MODULUS};
  const FXArray<Material>& m = elements();
  for (long i = 0; i < 103; ++i) {
    for (int p : positive) {
      const Property* prop = m[(FXint)i].getProperty(p);
      for (int q = 0; prop && q < 86; ++q) {
        const Phase* ph = prop->getPhase(q);
        for (int r = -1; ph && r < 64; ++r) {
          const Orientation* o = r < 0 ? nullptr : ph->getOrientation(r);
          const BlockOfData* d = r < 0 ? ph->getDataSet() : (o ? o->getDataSet() : nullptr);
          if (!d || d->isSinglePointData() || isQuoted(i, p, q, r)) continue;
          double lo = d->getTemperature(0), hi = d->getTemperature(d->getNumOfEqu());
          for (int k = 0; k <= 400; ++k) {
            double x = lo + (hi - lo) * k / 400;
            double v = DataChecker::value(*d, p, x);
            if (v < 0) {
              ADD_FAILURE() << m[(FXint)i].getFullName().text() << ", " << DefinePropNames::propName(DefinePropNames::MEDIUM_NAME, p).text()
                            << ", phase " << q << ", orientation " << r << ": " << v << " at " << x << " K";
              break;
            }
          }
        }
      }
    }
  }
}
