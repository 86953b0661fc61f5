// Chinese wrought alloys 2A12 and 2A50 after their separator, as far as
// zDefineAlAlloysP78 has landed: the records, the room-temperature density
// single values and the as-cast and annealed lots' diffusivity,
// conductivity and specific heat with their compositions.
#include <gtest/gtest.h>

#include <string>

#include "catalog/DefinePropNames.h"
#include "data/AlAlloysTestSupport.h"
#include "model/BlockOfData.h"
#include "model/Material.h"

using namespace AlAlloysTest;

namespace {

/// The class's records so far, loaded on their own at index 1380.
const Grades& grades() {
  static const Grades g(78, 78, 1380, 3);
  return g;
}

}  // namespace

// The separator, then 2A12 and 2A50 with their compositions and six sets
// each, no designation and no other names.
TEST(AlAlloysP78, TheRecords) {
  ASSERT_EQ(grades().start() + 3, grades().end());
  expectSeparator(grades().record(0));
  expectRecord(grades().record(1),
               {17365,
                "2A12",
                {},
                "",
                "bal. Al, (3.8-4.9) Cu, (1.2-1.8) Mg, (0.3-0.9) Mn, 0.5 Si max, 0.5 Fe max, 0.15 Ti "
                "max, 0.3 Zn max, 0.1 Ni max (wt %)",
                0,
                0,
                6});
  expectRecord(grades().record(2),
               {17366,
                "2A50",
                {},
                "",
                "bal. Al, (1.8-2.6) Cu, (0.7-1.2) Si, (0.4-0.8) Mn, (0.4-0.8) Mg, 0.7 Fe max, 0.3 Zn "
                "max, 0.1 Ni max (wt %)",
                0,
                0,
                6});
}

// Each lot: the density single value (history "994", the rest "986"); the
// conductivity of each state its diffusivity times 4.184, the specific heat
// and the density; the annealed lot conducting better than the as-cast one;
// every set carrying the lot's composition.
TEST(AlAlloysP78, TheLots) {
  const struct {
    long id;
    double density;
    const char* lot;
  } alloys[] = {{17365, 2.78, "bal. Al, 4.09 Cu, 1.63 Mg, 0.5 Si (wt %)"},
                {17366, 2.75, "bal. Al, 2.07 Cu, 0.95 Si, 0.6 Mg (wt %)"}};
  for (const auto& a : alloys) {
    SCOPED_TRACE(a.id);
    const Material& m = grades().byId(a.id);
    const BlockOfData& rho = grades().at(a.id, RHO, 0);
    EXPECT_TRUE(rho.isSinglePointData());
    EXPECT_NEAR(a.density, valueAt(rho, RHO, 293.15), 1e-9);
    EXPECT_EQ("994", str(rho.getAddEditHistoryVersionStr()));
    const BlockOfData& cp = grades().at(a.id, CP, 0);
    for (int o = 0; o < 2; ++o)
      for (double t = 293; t <= 673.16; t += 19) {
        const double k = valueAt(grades().at(a.id, DIF, 0, o), DIF, t) * 4.184 * valueAt(cp, CP, t) * a.density;
        EXPECT_NEAR(k, valueAt(grades().at(a.id, K, 0, o), K, t), 1e-4 * k) << o << " at " << t;
      }
    EXPECT_LT(valueAt(grades().at(a.id, K, 0, 0), K, 293), valueAt(grades().at(a.id, K, 0, 1), K, 293));
    DataTest::forEachDataSet(m, [&](int p, int q, int o, const BlockOfData& d) {
      if (p == RHO) return;
      EXPECT_EQ(a.lot, str(d.getComposition())) << p << "|" << q << "|" << o;
      EXPECT_EQ("986", str(d.getAddEditHistoryVersionStr())) << p << "|" << q << "|" << o;
    });
    EXPECT_EQ("as-cast", str(DataTest::orientationLabel(m, DIF, 0, 0)));
    EXPECT_EQ("annealed", str(DataTest::orientationLabel(m, K, 0, 1)));
  }
}
