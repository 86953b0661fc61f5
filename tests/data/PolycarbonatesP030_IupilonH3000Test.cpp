// A separator and the basic polycarbonate grade Iupilon H-3000
// (zDefinePolycarbonatesP030): counts, the data-sheet values, the curves of
// all basic grades as Iupilon E-2000 holds them, and its own melt
// viscosities.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "data/PolycarbonatesTestSupport.h"

namespace {

using namespace PolycarbonatesTest;
using P = DefinePropNames;

constexpr long E2000 = 9413, H3000 = 9414;

// The classes from Iupilon E-2000's to this one.
const Polycarbonates& run() {
  static const Polycarbonates n(25, 30, 8, 24);
  return n;
}

TEST(PolycarbonatesP030_IupilonH3000, AppendsASeparatorAndTheGrade) {
  const Polycarbonates only(30, 30, 8, 2);
  expectRecordCounts(only, {{-1, 0, 0}, {H3000, 96, 6}});
  EXPECT_EQ("C", str(only.record(0).getElementFamily()));
  EXPECT_EQ(0u, str(run().byId(H3000).getMaterialNote()).find("UL 94: V-2, "));
}

// The shear and bulk moduli come from the modulus curve at 293 K.
TEST(PolycarbonatesP030_IupilonH3000, DataSheetValues) {
  expectIupilonDataSheet(run(), {H3000, 3e14, 3.1, 6.0e-4, 9.0e-3, 1.2});
  expectModuliFromEAndV(run(), H3000, valueOf(run(), H3000, P::ELASTIC_MODULUS, 0, -1, 293));
  EXPECT_EQ("992", str(run().at(H3000, P::SURFACE_ELECTRICAL_RESISTIVITY, 0).getAddEditHistoryVersionStr()));
}

// Every set of E-2000 is H-3000's too, the same curve, note and source, but
// for the moduli from E and v, which keep their values under other notes;
// H-3000 adds only its surface resistivity and melt viscosities.
TEST(PolycarbonatesP030_IupilonH3000, HoldsTheBasicGradeCurvesOfE2000) {
  const Material& h = run().byId(H3000);
  DataTest::forEachDataSet(run().byId(E2000), [&](int p, int q, int r, const BlockOfData& d) {
    SCOPED_TRACE(testing::Message() << "property " << p << ", phase " << q << ", orientation " << r);
    const BlockOfData* same = DataTest::dataSet(h, p, q, r);
    ASSERT_NE(nullptr, same);
    if (p == P::SHEAR_MODULUS || p == P::BULK_MODULUS) {
      FeAlloysTest::expectSameSegments(d, *same);
      EXPECT_NE(str(d.getNote()), str(same->getNote()));
      return;
    }
    FeAlloysTest::expectSameCurve(d, *same);
    EXPECT_EQ(str(d.getNote()), str(same->getNote()));
  });
  std::set<int> added;
  DataTest::forEachDataSet(h, [&](int p, int q, int r, const BlockOfData&) {
    if (!DataTest::dataSet(run().byId(E2000), p, q, r)) added.insert(p);
  });
  EXPECT_EQ((std::set<int>{P::VISCOSITY, P::APPARENT_VISCOSITY, P::SURFACE_ELECTRICAL_RESISTIVITY}), added);
}

// The melt's viscosity falls with temperature; its apparent viscosity at
// 260 to 320 C thins with shear rate and with temperature, and its two
// segments at 280 C meet.
TEST(PolycarbonatesP030_IupilonH3000, MeltViscosities) {
  const BlockOfData& eta = run().at(H3000, P::VISCOSITY, 1);
  EXPECT_EQ("908 952", str(eta.getAddEditHistoryVersionStr()));
  EXPECT_EQ(nullptr, run().find(H3000, P::VISCOSITY, 0));
  for (double t = 530; t < 600; t += 5)
    EXPECT_GT(valueAt(eta, P::VISCOSITY, t), valueAt(eta, P::VISCOSITY, t + 5)) << t;
  EXPECT_EQ(nullptr, run().find(H3000, P::APPARENT_VISCOSITY, 1, 4));
  for (int o = 0; o < 4; ++o) {
    SCOPED_TRACE(o);
    EXPECT_NEAR(533.15 + 20 * o, run().at(H3000, P::APPARENT_VISCOSITY, 1, o).getRefTemperatureK(), 1e-9);
    for (double rate = 10; rate < 50000; rate *= 1.5) {
      const double v = valueOf(run(), H3000, P::APPARENT_VISCOSITY, 1, o, rate);
      EXPECT_GT(v, valueOf(run(), H3000, P::APPARENT_VISCOSITY, 1, o, rate * 1.5)) << rate;
      if (o > 0) {
        EXPECT_LT(v, valueOf(run(), H3000, P::APPARENT_VISCOSITY, 1, o - 1, rate)) << rate;
      }
    }
  }
  EXPECT_NEAR(valueOf(run(), H3000, P::APPARENT_VISCOSITY, 1, 1, 349.999),
              valueOf(run(), H3000, P::APPARENT_VISCOSITY, 1, 1, 350.001), 0.01);
}

}  // namespace
