// The iodides against well-established handbook values at room and at
// elevated temperature.  Every set of the iodide classes is its sources'
// own; where a source parts from the handbook the deviation stays
// recorded here.
#include <gtest/gtest.h>

#include "data/HandbookCheckSupport.h"
#include "data/SaltsIodidesP00_Support.h"

namespace {

using HandbookCheck::Case;
using namespace HandbookCheck::Shorthand;

constexpr int VP_ = DefinePropNames::VAPOR_PRESSURE;
constexpr int CPM = DefinePropNames::HEAT_CAPACITY;
constexpr int RI = DefinePropNames::REFRACTIVE_INDEX_VS_WL;
constexpr double CAL = 1 / 4.184;

const HandbookCheck::Family& iodides() {
  static const HandbookCheck::Family f(iodides00::classNames(), 40, HandbookCheck::Family::BY_UNIQUE_ID,
                                       ElementTest::atomicWeights());
  return f;
}

const Case CASES[] = {
    // Caesium iodide: 4.51 g/cm3 and alpha 48e-6 / K near room temperature,
    // Cp 52.8 J/mol-K at 298 K, n = 1.788 at 589 nm; silver iodide 56.8
    // J/mol-K at 298 K; the melts of silver and caesium iodide 5.5 and 3.1
    // g/cm3 near 1000 K.
    {2461, "CsI", RHO, 0, -1, 293, 4.51, 0.005},
    {2461, "CsI", CTE, 0, -1, 293, 48.6e-6, 0.05},
    {2461, "CsI", CPM, 0, -1, 298, 52.8 * CAL, 0.02},
    {2461, "CsI", RI, 0, -1, 589, 1.788, 1e-3},
    {2460, "AgI", CPM, 0, -1, 298, 56.8 * CAL, 0.03},
    {2460, "AgI", RHO, 1, -1, 1000, 5.39, 0.02},
    {2461, "CsI", RHO, 1, -1, 1000, 3.08, 0.02},
    // Silver iodide boils at 1779 K, cadmium diiodide at 1015 K.
    {2460, "AgI", VP_, 1, -1, 1779, 760, 0.03},
    // Potassium iodide: 3.12 g/cm3, Cp 52.9 J/mol-K and n = 1.6664 at 589
    // nm at room temperature.
    {2462, "KI", RHO, 0, -1, 293, 3.12, 0.005},
    {2462, "KI", CPM, 0, -1, 298, 52.9 * CAL, 0.02},
    {2462, "KI", RI, 0, -1, 589, 1.6664, 1e-3},
};

// The bulletin's fit for cadmium diiodide gives 404 mm Hg at its 1015 K
// boiling point, 757 only at 1069 K; its fit for mercury diiodide 691 mm
// Hg at the 623 K boiling point.
const Case SOURCES_OWN[] = {
    {3472, "CC(CdI2)CC", VP_, 0, -1, 1015, 760, 0.1, Q},
    {2502, "CC(HgI2)CC", VP_, 0, -1, 623, 760, 0.05, Q},
};

}  // namespace

TEST(SaltsIodidesP00_HandbookValues, RoomAndElevatedTemperatureValuesAgree) {
  EXPECT_EQ(11, iodides().expectAgreeing(CASES));
}

TEST(SaltsIodidesP00_HandbookValues, TheSourcesOwnDeviationsStayRecorded) {
  for (const Case& c : SOURCES_OWN) iodides().expectSourcesOwn(c);
}
