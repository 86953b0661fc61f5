// A separator and the basic polycarbonate grade Iupilon S-1000
// (zDefinePolycarbonatesP034): counts, the basic-grade sets of Iupilon
// H-4000 without a melt viscosity, and its own apparent viscosities.
#include <gtest/gtest.h>

#include <string>

#include "data/PolycarbonatesTestSupport.h"

namespace {

using namespace PolycarbonatesTest;
using P = DefinePropNames;

constexpr long H4000 = 9415, S1000 = 9418;

// The classes from Iupilon H-4000's to this one.
const Polycarbonates& run() {
  static const Polycarbonates n(33, 34, 8, 4);
  return n;
}

TEST(PolycarbonatesP034_IupilonS1000, AppendsASeparatorAndTheGrade) {
  const Polycarbonates only(34, 34, 8, 2);
  expectRecordCounts(only, {{-1, 0, 0}, {S1000, 95, 6}});
  EXPECT_EQ("C H", str(only.record(0).getElementFamily()));
  EXPECT_EQ(0u, str(run().byId(S1000).getMaterialNote()).find("UL 94: V-2, "));
}

// Every set of S-1000 is H-4000's, resistivity source included, but for the
// apparent viscosities; S-1000 has no melt viscosity.
TEST(PolycarbonatesP034_IupilonS1000, HoldsTheSetsOfH4000) {
  expectSetsOf(
      run().byId(H4000), run().byId(S1000),
      {{P::APPARENT_VISCOSITY, 0}, {P::APPARENT_VISCOSITY, 1}, {P::APPARENT_VISCOSITY, 2}, {P::APPARENT_VISCOSITY, 3}});
  EXPECT_EQ(nullptr, run().find(S1000, P::VISCOSITY, 1));
  expectIupilonDataSheet(run(), {S1000, 3e14, 3.1, 6.0e-4, 9.0e-3, 1.2});
}

// The apparent viscosity at 240 to 300 C thins with shear rate (within its
// flat first segments) and with temperature; the segments meet.
TEST(PolycarbonatesP034_IupilonS1000, ApparentViscosities) {
  const int segments[] = {1, 2, 2, 2};
  for (int o = 0; o < 4; ++o) {
    SCOPED_TRACE(o);
    const BlockOfData& d = run().at(S1000, P::APPARENT_VISCOSITY, 1, o);
    EXPECT_NEAR(513.15 + 20 * o, d.getRefTemperatureK(), 1e-9);
    EXPECT_EQ(segments[o], d.getNumOfEqu());
    for (double rate = 10; rate < 50000; rate *= 1.5) {
      const double v = valueAt(d, P::APPARENT_VISCOSITY, rate);
      EXPECT_GE(v * (1 + 1e-9), valueAt(d, P::APPARENT_VISCOSITY, rate * 1.5)) << rate;
      if (o > 0) {
        EXPECT_LT(v, valueOf(run(), S1000, P::APPARENT_VISCOSITY, 1, o - 1, rate)) << rate;
      }
    }
    if (d.getNumOfEqu() == 2) {
      const double x = d.getTemperature(1);
      EXPECT_NEAR(valueAt(d, P::APPARENT_VISCOSITY, x * (1 - 1e-9)), valueAt(d, P::APPARENT_VISCOSITY, x * (1 + 1e-9)),
                  0.01 * valueAt(d, P::APPARENT_VISCOSITY, x));
    }
  }
}

}  // namespace
