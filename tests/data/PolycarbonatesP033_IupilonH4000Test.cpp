// A separator and the basic polycarbonate grade Iupilon H-4000
// (zDefinePolycarbonatesP033): counts, the basic-grade sets of Iupilon
// H-3000 with the resistivity from another source, and its own thinner melt.
#include <gtest/gtest.h>

#include <string>

#include "data/PolycarbonatesTestSupport.h"

namespace {

using namespace PolycarbonatesTest;
using P = DefinePropNames;

constexpr long H3000 = 9414, H4000 = 9415;

// The classes from Iupilon H-3000's to this one.
const Polycarbonates& run() {
  static const Polycarbonates n(30, 33, 8, 10);
  return n;
}

TEST(PolycarbonatesP033_IupilonH4000, AppendsASeparatorAndTheGrade) {
  const Polycarbonates only(33, 33, 8, 2);
  expectRecordCounts(only, {{-1, 0, 0}, {H4000, 96, 6}});
  EXPECT_EQ("C", str(only.record(0).getElementFamily()));
  const std::string note = str(run().byId(H4000).getMaterialNote());
  EXPECT_EQ(std::string::npos, note.find("UL 94")) << note;
}

// Every set of H-3000 is H-4000's too, with its keys, curve, note and
// source, but for the resistivity pair, cited from the properties guide, and
// the melt viscosities.
TEST(PolycarbonatesP033_IupilonH4000, HoldsTheSetsOfH3000) {
  const Material& h = run().byId(H4000);
  const std::string guide = str(run().at(H3000, P::DISSIPATION_FACTOR, 0, 0).getReference());
  int sets = 0;
  DataTest::forEachDataSet(run().byId(H3000), [&](int p, int q, int r, const BlockOfData& d) {
    SCOPED_TRACE(testing::Message() << "property " << p << ", phase " << q << ", orientation " << r);
    const BlockOfData* same = DataTest::dataSet(h, p, q, r);
    ASSERT_NE(nullptr, same);
    ++sets;
    if (p == P::VISCOSITY || p == P::APPARENT_VISCOSITY) {
      EXPECT_NE(str(d.getEquation(0)), str(same->getEquation(0)));
      return;
    }
    EXPECT_EQ(str(d.getNote()), str(same->getNote()));
    if (p == P::ELECTRICAL_RESISTIVITY || p == P::ELECTRICAL_CONDUCTIVITY) {
      FeAlloysTest::expectSameSegments(d, *same);
      EXPECT_NE(str(d.getReference()), str(same->getReference()));
      EXPECT_EQ(guide, str(same->getReference()));
      return;
    }
    FeAlloysTest::expectSameCurve(d, *same);
  });
  EXPECT_EQ(102, sets);
  expectIupilonDataSheet(run(), {H4000, 3e14, 3.1, 6.0e-4, 9.0e-3, 1.2});
}

// Its melt is thinner than H-3000's at every temperature; its apparent
// viscosity at 240 to 300 C thins with shear rate and with temperature.
TEST(PolycarbonatesP033_IupilonH4000, MeltViscosities) {
  EXPECT_EQ("906 952", str(run().at(H4000, P::VISCOSITY, 1).getAddEditHistoryVersionStr()));
  for (double t = 530; t <= 600; t += 5)
    EXPECT_LT(valueOf(run(), H4000, P::VISCOSITY, 1, -1, t), valueOf(run(), H3000, P::VISCOSITY, 1, -1, t)) << t;
  for (int o = 0; o < 4; ++o) {
    SCOPED_TRACE(o);
    const BlockOfData& d = run().at(H4000, P::APPARENT_VISCOSITY, 1, o);
    EXPECT_NEAR(513.15 + 20 * o, d.getRefTemperatureK(), 1e-9);
    EXPECT_EQ(1, d.getNumOfEqu());
    for (double rate = 10; rate < 50000; rate *= 1.5) {
      const double v = valueAt(d, P::APPARENT_VISCOSITY, rate);
      EXPECT_GT(v, valueAt(d, P::APPARENT_VISCOSITY, rate * 1.5)) << rate;
      if (o > 0) {
        EXPECT_LT(v, valueOf(run(), H4000, P::APPARENT_VISCOSITY, 1, o - 1, rate)) << rate;
      }
    }
  }
}

}  // namespace
