// Covestro's Makrolon ET3113, ET3113 RE and ET3117 (zDefinePolycarbonatesP116):
// counts, identity, their sheets, ET3117's tensile curve at 23 C, and the
// melts of Makrolon 3105's sheet and the isobars that ET3113 and ET3117
// share.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "data/PolycarbonatesP091_Support.h"

namespace {

using namespace PolycarbonatesTest;

constexpr long MAS145 = 13811, AX2477ST = 13855, AX2677 = 13859, ET3113 = 13862, ET3113RE = 13863, ET3117 = 13864;
constexpr int SS = DefinePropNames::ENG_STRESS_ENG_STRAIN;

// With the classes of Makrolon 2805 MAS145 (the data sheet's citation),
// 3105 (its melts), AX2477 ST and AX2677.
const Polycarbonates& run() {
  static const Polycarbonates n(std::vector<int>{91, 94, 114, 115, 116}, 8, 21);
  return n;
}

// Three grades, no separator: ET3113 of 23 curves, ET3113 RE of 12 and
// ET3117 of 24, each of 12 single values.
TEST(PolycarbonatesP116_MakrolonET3113ToET3117, AppendsThreeGrades) {
  const Polycarbonates only(116, 116, 8, 3);
  expectRecordCounts(only, {{ET3113, 23, 12}, {ET3113RE, 12, 12}, {ET3117, 24, 12}});
}

// Each grade is named, designated and composed as AX2677, rated as AX2477 ST
// but at 0.75/1.5 mm, of its Vicat temperature (148 C, 148 C, 146 C), which
// is its glass transition, and 34 kV/mm; no filler.
TEST(PolycarbonatesP116_MakrolonET3113ToET3117, Identity) {
  const Material &ax = run().byId(AX2677), &st = run().byId(AX2477ST);
  const auto iso = (MaterialStandardsEnums::MaterialStandardsTypes)2;
  const std::pair<long, int> grades[] = {{ET3113, 148}, {ET3113RE, 148}, {ET3117, 146}};
  for (const auto& g : grades) {
    SCOPED_TRACE(g.first);
    const Material& m = run().byId(g.first);
    EXPECT_EQ(str(ax.getOtherNames()), str(m.getOtherNames()));
    EXPECT_EQ(str(ax.getMaterialStandard(iso)), str(m.getMaterialStandard(iso)));
    EXPECT_EQ(str(ax.getComposition()), str(m.getComposition()));
    EXPECT_EQ("C", str(m.getElementFamily()));
    EXPECT_EQ(replaced(noteWithVicat(st, g.second), "0.75/2.7", "0.75/1.5"), str(m.getMaterialNote()));
    EXPECT_NEAR(g.second, m.getTg() - 273.15, 1e-9);
    EXPECT_EQ(45, (int)m.getGenericPolymerType());
    EXPECT_EQ(0.0, m.getFillerContentWtPct());
    EXPECT_EQ(0.0, m.getMolecularWeight());
  }
}

// ET3113: 2.23 GPa, a yield of 65 MPa at 6.3 %, 130 % at break, 2.35 GPa
// with 96 and 72 MPa in flexure, the index 1.587, the dissipation factor
// from 0.0008 to 0.0100; ET3113 RE the same of 2.34 GPa; ET3117 2.4 GPa in
// tension and flexure, 98 and 74 MPa, the index 1.586, 0.0010 to 0.0095.
// All cite the data sheet.
TEST(PolycarbonatesP116_MakrolonET3113ToET3117, Sheets) {
  expectEtSheets(run(), {{{ET3113, 2.23, 65, 130, 6.3, 2.35, 96, 72, 1.587, false}, 8e-4, 1e-2},
                         {{ET3113RE, 2.34, 65, 130, 6.3, 2.35, 96, 72, 1.587, false}, 8e-4, 1e-2},
                         {{ET3117, 2.4, 65, 130, 6.3, 2.4, 98, 74, 1.586, false}, 1e-3, 9.5e-3}});
  expectWordedAs(run().byId(AX2677), run().byId(ET3113),
                 {{P::REFRACTIVE_INDEX_VS_T, 0},
                  {P::APPARENT_VISCOSITY, 0},
                  {P::APPARENT_VISCOSITY, 1},
                  {P::APPARENT_VISCOSITY, 2},
                  {P::APPARENT_VISCOSITY, 3},
                  {P::SPECIFIC_VOLUME, -1}});
  expectMakrolonSheetSources(run(), MAS145, {ET3113, ET3113RE, ET3117});
  expectSetsOf(run().byId(ET3113), run().byId(ET3113RE), {{P::ELASTIC_MODULUS, 0}});
  expectNoSets(run().byId(ET3113RE), {P::APPARENT_VISCOSITY, SS, P::SPECIFIC_VOLUME});
  expectNoSets(run().byId(ET3113), {SS});
}

// ET3113's and ET3117's melts are those of Makrolon 3105's sheet, through
// the viscosities of the sheet at 25, 1300 and 50000 1/s; their isobars
// from 0.1 to 200 MPa are one set, 0.83403 and 0.76318 cm3/g at 303 K at
// 0.1 and 200 MPa, 0.97302 and 0.83216 cm3/g at 593.16 K, without a note.
TEST(PolycarbonatesP116_MakrolonET3113ToET3117, MeltsAndIsobars) {
  const double stated[4][3] = {
      {3471.1, 719.07, 38.176}, {1495.5, 533.41, 32.886}, {717.83, 375.21, 28.742}, {382.27, 255.23, 25.572}};
  for (long uid : {ET3113, ET3117}) {
    SCOPED_TRACE(uid);
    for (int o = 0; o < 4; ++o) {
      FeAlloysTest::expectSameCurve(run().at(M3105, P::APPARENT_VISCOSITY, 1, o),
                                    run().at(uid, P::APPARENT_VISCOSITY, 1, o));
    }
    expectNotelessMeltsThin(run(), uid, stated, 1e-4, 533.15, 20);
  }
  expectIsobarsOf(run(), ET3113, ET3117);
  const double pressures[] = {0.1, 20, 40, 80, 120, 160, 200};
  for (int k = 0; k < 7; ++k) {
    SCOPED_TRACE(k);
    const BlockOfData& d = run().at(ET3113, P::SPECIFIC_VOLUME, k);
    EXPECT_EQ(pressures[k], d.getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz());
    EXPECT_EQ("", str(d.getNote()));
    EXPECT_EQ(0.0, d.getRefTemperatureK());
    EXPECT_EQ(303, d.getTemperature(0));
    EXPECT_EQ(593.16, d.getTemperature(3));
    expectSegmentsMeet(d, 2e-7);
  }
  EXPECT_NEAR(0.83403, valueOf(run(), ET3113, P::SPECIFIC_VOLUME, 0, -1, 303), 1e-5);
  EXPECT_NEAR(0.76318, valueOf(run(), ET3113, P::SPECIFIC_VOLUME, 6, -1, 303), 1e-5);
  EXPECT_NEAR(0.97302, valueOf(run(), ET3113, P::SPECIFIC_VOLUME, 0, -1, 593.16), 1e-5);
  EXPECT_NEAR(0.83216, valueOf(run(), ET3113, P::SPECIFIC_VOLUME, 6, -1, 593.16), 1e-5);
}

// ET3117's tensile curve at 23 C drawn to yield at 50 mm/min (0.01 1/s):
// from zero through 61.057 MPa at 0.042 from both sides to its peak of about
// 66.05 MPa near 0.0627 and 65.795 MPa at 0.0661; its initial slope within
// 4 % of the tensile modulus.
TEST(PolycarbonatesP116_MakrolonET3113ToET3117, ET3117TensileCurve) {
  const BlockOfData& d = run().at(ET3117, SS, 0, 0);
  EXPECT_EQ(nullptr, run().find(ET3117, SS, 0, 1));
  EXPECT_NEAR(296.15, d.getRefTemperatureK(), 1e-12);
  EXPECT_NEAR(0.01, d.getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz(), 1e-12);
  EXPECT_EQ(run().orientationLabel(MAS145, P::YIELD_STRENGTH, 0, 0), run().phaseLabel(ET3117, SS, 0));
  EXPECT_EQ(0u, run().orientationLabel(ET3117, SS, 0, 0).find("tested at $$23C$$, "));
  expectSegmentsMeet(d, 2e-7 * 61.057);
  EXPECT_EQ(0.0, valueAt(d, SS, 0));
  EXPECT_NEAR(61.057, valueAt(d, SS, 0.042), 5e-4);
  EXPECT_NEAR(65.795, valueAt(d, SS, 0.0661), 5e-4);
  double peak = 0, at = 0, last = -1;
  for (int k = 0; k <= 661; ++k) {
    const double e = k * 1e-4, v = valueAt(d, SS, e);
    if (v > peak) {
      peak = v;
      at = e;
    }
    if (e <= 0.062) {
      EXPECT_GT(v, last) << e;
    }
    last = v;
  }
  EXPECT_NEAR(66.05, peak, 0.01);
  EXPECT_NEAR(0.0627, at, 0.0005);
  EXPECT_NEAR(1000 * valueOf(run(), ET3117, P::ELASTIC_MODULUS, 0, 0, 293.15), valueAt(d, SS, 1e-5) / 1e-5,
              0.04 * 2400);
}

}  // namespace
