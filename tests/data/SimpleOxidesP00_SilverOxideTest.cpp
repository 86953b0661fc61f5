// Silver oxide and the separator after it (zDefineSimpleOxidesP00): the two
// records, the six solid-phase sets and the relations their texts keep.
#include <cmath>
#include <string>

#include <gtest/gtest.h>

#include "catalog/DefinePropNames.h"
#include "data/SimpleOxidesTestSupport.h"
#include "notes/PhaseOrientationNames.h"

namespace {

using namespace SimpleOxidesTest;
using P = DefinePropNames;

constexpr long UID = 2646;
const Oxides& run() { return silverOxide(); }

double at(int property, double x) { return FeAlloysTest::valueAt(run().at(UID, property, 0), property, x); }

TEST(SimpleOxidesP00_SilverOxide, AppendsTheOxideAndASeparator) {
  EXPECT_EQ(run().start() + 2, run().end());
  EXPECT_EQ(-1, run().materials()[(FXint)run().end()].getUniqueID());  // nothing written past them
  expectIdentity(run().record(0), {UID, "CC(Ag2O)CC", "disilver oxide", "silver oxide", "Ag O", {{46, 2}, {7, 1}}, 0});
  expectSeparator(run().record(1), "O");
}

TEST(SimpleOxidesP00_SilverOxide, SixSolidPhaseSets) {
  const struct {
    int property;
    double lo, hi, refT;
  } rows[] = {
      {P::DL_L, 173, 573.16, 293},        {P::CTE, 173, 573.16, 0},      {P::MTE, 173, 573.16, 293},
      {P::DENSITY, 173, 573.16, 0},       {P::HEAT_CAPACITY, 293, 500, 0}, {P::SPECIFIC_HEAT, 293, 500, 0},
  };
  const Material& m = run().byId(UID);
  EXPECT_EQ(6, DataTest::countDataSets(m));
  for (const auto& r : rows) {
    SCOPED_TRACE(testing::Message() << "property " << r.property);
    const BlockOfData& d = run().at(UID, r.property, 0);
    EXPECT_EQ(str(PhaseOrientationNames::SOLID_PHASE), run().phaseLabel(UID, r.property, 0));
    EXPECT_EQ(nullptr, run().orientation(UID, r.property, 0, 0));
    EXPECT_EQ(std::to_string(UID) + "|" + std::to_string(r.property) + "|0|-1", str(d.getDatasetUniqueIdentifierStr()));
    EXPECT_EQ(1, d.getNumOfEqu());
    EXPECT_EQ(EquationTypeEnums::POLYNOMINAL, d.getEquationType());
    EXPECT_EQ(r.lo, d.getTemperature(0));
    EXPECT_EQ(r.hi, d.getTemperature(1));
    EXPECT_EQ(r.refT, d.getRefTemperatureK());
    EXPECT_EQ(str(PhaseOrientationNames::DEFAULT_VERSION_HISTORY), str(d.getAddEditHistoryVersionStr()));
  }
}

// The four expansion sets share one note (the density its own) and one
// citation; the two calorimetric sets another pair.
TEST(SimpleOxidesP00_SilverOxide, SetsOfOneSourceShareTheirTexts) {
  const BlockOfData& dll = run().at(UID, P::DL_L, 0);
  for (int p : {P::CTE, P::MTE, P::DENSITY}) EXPECT_EQ(str(dll.getReference()), str(run().at(UID, p, 0).getReference()));
  EXPECT_EQ(str(dll.note), str(run().at(UID, P::CTE, 0).note));
  EXPECT_EQ(str(dll.note), str(run().at(UID, P::MTE, 0).note));
  EXPECT_NE(str(dll.note), str(run().at(UID, P::DENSITY, 0).note));
  const BlockOfData& cp = run().at(UID, P::HEAT_CAPACITY, 0);
  EXPECT_EQ(str(cp.note), str(run().at(UID, P::SPECIFIC_HEAT, 0).note));
  EXPECT_EQ(str(cp.getReference()), str(run().at(UID, P::SPECIFIC_HEAT, 0).getReference()));
  EXPECT_NE(str(dll.getReference()), str(cp.getReference()));
}

// The coefficient, the mean coefficient, the density and the specific heat
// are written out from the expansion and the molar heat capacity.
TEST(SimpleOxidesP00_SilverOxide, DerivedSetsKeepTheirRelations) {
  EXPECT_NEAR(0.0, at(P::DL_L, 293), 1e-12);
  for (double x = 173; x <= 573.16; x += 20) {
    SCOPED_TRACE(testing::Message() << x << " K");
    const double h = 0.01;
    EXPECT_NEAR((at(P::DL_L, x + h) - at(P::DL_L, x - h)) / (2 * h), at(P::CTE, x), 1e-9);
    if (std::fabs(x - 293) > 1) {
      EXPECT_NEAR(at(P::DL_L, x), at(P::MTE, x) * (x - 293), 1e-10);
    }
    EXPECT_NEAR(7.220 / std::pow(1 + at(P::DL_L, x), 3), at(P::DENSITY, x), 1e-4 * 7.22);
  }
  for (double x = 293; x <= 500; x += 20)
    EXPECT_NEAR(231.7364, at(P::HEAT_CAPACITY, x) / at(P::SPECIFIC_HEAT, x), 1e-6 * 231.7364) << x;
}

// It decomposes before it melts: no melting temperature is given.
TEST(SimpleOxidesP00_SilverOxide, NoMeltingTemperature) {
  const Material& m = run().byId(UID);
  EXPECT_EQ(0.0, m.getTmp());
  EXPECT_EQ(0.0, m.getTbp());
  EXPECT_NE(std::string::npos, str(run().at(UID, P::HEAT_CAPACITY, 0).note).find("decomposes"));
}

}  // namespace
