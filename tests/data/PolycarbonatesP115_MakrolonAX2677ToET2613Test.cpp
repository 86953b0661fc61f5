// Covestro's Makrolon AX2677, AX ST, DP1-1821, EM9417 and ET2613 with their
// three separators (zDefinePolycarbonatesP115): counts, identity, the sheet
// of AX2675 that AX2677 shares, AX ST's two spectra, DP1-1821's sheet on
// Makrolon 3105's melts, EM9417's sheet of 10 % glass fibre and ET2613's
// values from its data sheet and the product range.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "catalog/UserLabels.h"
#include "data/PolycarbonatesP091_Support.h"

namespace {

using namespace PolycarbonatesTest;

constexpr long MAS145 = 13811, AG2477DQ = 13837, AX2477ST = 13855, AX2675 = 13856, AX2677 = 13859, AXST = 18842,
               DP1 = 13860, EM9417 = 13861, ET2613 = 13919;
constexpr int TR = DefinePropNames::TRANSMISSION_VS_WL;

// With the classes of Makrolon 2805 MAS145 (the data sheet's citation),
// 3105 (its melts), AG2477 DQ (the optical brochure's citation) and AX2675.
const Polycarbonates& run() {
  static const Polycarbonates n(std::vector<int>{91, 94, 108, 114, 115}, 8, 22);
  return n;
}

// AX2677 and AX ST, then DP1-1821, EM9417 and ET2613 each after a
// separator tagged "C" alone.
TEST(PolycarbonatesP115_MakrolonAX2677ToET2613, AppendsTheGradesAndSeparators) {
  const Polycarbonates only(115, 115, 8, 8);
  expectRecordCounts(only, {{AX2677, 12, 11},
                            {AXST, 2, 0},
                            {-1, 0, 0},
                            {DP1, 14, 9},
                            {-1, 0, 0},
                            {EM9417, 10, 7},
                            {-1, 0, 0},
                            {ET2613, 12, 8}});
  for (int i : {2, 4, 6}) {
    const Material& m = only.record(i);
    EXPECT_EQ("C", str(m.getElementFamily())) << i;
    EXPECT_EQ("", str(m.getOtherNames())) << i;
  }
}

// AX2677 is named, designated and composed as AX2477 ST, noted as AX2675 of
// its Vicat temperature of 142 C, which is its glass transition; its sets
// are AX2675's.
TEST(PolycarbonatesP115_MakrolonAX2677ToET2613, AX2677) {
  const Material &m = run().byId(AX2677), &st = run().byId(AX2477ST), &pc = run().byId(AX2675);
  const auto iso = (MaterialStandardsEnums::MaterialStandardsTypes)2;
  EXPECT_EQ(str(st.getOtherNames()), str(m.getOtherNames()));
  EXPECT_EQ(str(st.getMaterialStandard(iso)), str(m.getMaterialStandard(iso)));
  EXPECT_EQ(str(st.getComposition()), str(m.getComposition()));
  EXPECT_EQ(noteWithVicat(pc, 142), str(m.getMaterialNote()));
  EXPECT_EQ(142.0, m.getTg() - 273.15);
  EXPECT_EQ(45, (int)m.getGenericPolymerType());
  EXPECT_EQ("C", str(m.getElementFamily()));
  expectSetsOf(pc, m);
  expectSetsOf(m, pc);
  expectSheetValues(run(), {{AX2677, 2.4, 65, 120, 6, 2.4, 98, 74, 0, false}});
  expectMakrolon6p5Sheet(run(), AX2677);
  expectMakrolonSheetSources(run(), MAS145, {AX2677});
}

// AX ST is named and designated as AX2677, of its glass transition, without
// composition or note; DP1-1821 is named, designated and composed as AX2677,
// noted by its Vicat temperature of 144 C alone, of a glass transition of 145
// C; ET2613 is unfilled, noted as AX2677 of 145 C, of a glass transition of
// 147 C.
TEST(PolycarbonatesP115_MakrolonAX2677ToET2613, AXSTDP1AndET2613Identity) {
  const Material &ax = run().byId(AX2677), &st = run().byId(AXST), &dp = run().byId(DP1), &et = run().byId(ET2613);
  const auto iso = (MaterialStandardsEnums::MaterialStandardsTypes)2;
  for (const Material* m : {&st, &dp, &et}) {
    SCOPED_TRACE(m->getUniqueID());
    EXPECT_EQ(str(ax.getOtherNames()), str(m->getOtherNames()));
    EXPECT_EQ(str(ax.getMaterialStandard(iso)), str(m->getMaterialStandard(iso)));
    EXPECT_EQ("C", str(m->getElementFamily()));
    EXPECT_EQ(45, (int)m->getGenericPolymerType());
    EXPECT_EQ(0.0, m->getFillerContentWtPct());
  }
  EXPECT_EQ("", str(st.getComposition()));
  EXPECT_EQ("", str(st.getMaterialNote()));
  EXPECT_EQ(ax.getTg(), st.getTg());
  EXPECT_EQ(str(ax.getComposition()), str(dp.getComposition()));
  const std::string note = noteWithVicat(ax, 144);
  EXPECT_EQ(note.substr(0, note.find(", breakdown")), str(dp.getMaterialNote()));
  EXPECT_NEAR(145.0, dp.getTg() - 273.15, 1e-9);
  std::string composition = str(ax.getComposition());
  EXPECT_EQ(composition.erase(0, composition.find("unfilled")), str(et.getComposition()));
  EXPECT_EQ(noteWithVicat(ax, 145), str(et.getMaterialNote()));
  EXPECT_NEAR(147.0, et.getTg() - 273.15, 1e-9);
}

// EM9417: of 10 % glass fibre so named and composed ahead of AX2677's
// composition, of no designation and no glass transition, rated V-0 at 1.5
// mm ahead of its Vicat temperature of 143 C, without a breakdown strength;
// UV-stabilised, not unfilled.
TEST(PolycarbonatesP115_MakrolonAX2677ToET2613, EM9417Identity) {
  const Material &ax = run().byId(AX2677), &m = run().byId(EM9417);
  const auto iso = (MaterialStandardsEnums::MaterialStandardsTypes)2;
  EXPECT_EQ("10% glass fiber reinforced " + str(ax.getOtherNames()), str(m.getOtherNames()));
  std::string composition = str(ax.getComposition());
  EXPECT_EQ("10% glass fiber reinforced, " + composition.erase(composition.find(", unfilled"), 10),
            str(m.getComposition()));
  EXPECT_EQ("", str(m.getMaterialStandard(iso)));
  EXPECT_EQ(10.0, m.getFillerContentWtPct());
  EXPECT_EQ(0.0, m.getTg());
  EXPECT_EQ(45, (int)m.getGenericPolymerType());
  const std::string vicat = noteWithVicat(ax, 143);
  EXPECT_EQ(str(UserLabels::getULFlammability("V-0", "1.5")) + ", " + vicat.substr(0, vicat.find(", breakdown")),
            str(m.getMaterialNote()));
}

// AX ST's two spectra of 2 mm on phase 1 from the optical brochure: 978001
// from 0.022 at 693 nm to 0.90 at 829 nm, 0.89 to 0.905 to 1080 nm, dips to
// 0.79 at 1133 nm and 0.82 at 1186 and 1384 nm, 0.836 at 1600 nm; 978007
// from 0.027 at 753 nm to 0.74 at 800 nm, then 8.055e-4 below 978001 from
// 870.8 nm on.  Both of segments of degree 4 but the fourth (3) and the
// fourteenth (2), meeting at every inner breakpoint.
TEST(PolycarbonatesP115_MakrolonAX2677ToET2613, AXSTSpectra) {
  const BlockOfData &t1 = run().at(AXST, TR, 1, 0), &t2 = run().at(AXST, TR, 1, 1),
                    &model = run().at(AG2477DQ, TR, 1, 0);
  std::vector<int> degrees(18, 4);
  degrees[3] = 3;
  degrees[13] = 2;
  for (const BlockOfData* d : {&t1, &t2}) {
    EXPECT_EQ("994", str(d->getAddEditHistoryVersionStr()));
    EXPECT_NEAR(293.15, d->getRefTemperatureK(), 1e-12);
    EXPECT_EQ(str(model.getReference()), str(d->getReference()));
    EXPECT_EQ(1600, d->getTemperature(18));
    expectSegmentDegrees(*d, degrees);
    expectSegmentsMeet(*d, 1e-7);
  }
  EXPECT_EQ("LL(2 mm)LL thick", run().phaseLabel(AXST, TR, 1));
  std::string label = run().orientationLabel(AXST, TR, 1, 0), note = str(t1.getNote());
  EXPECT_EQ(0u, label.find("color shade 978001, "));
  EXPECT_EQ(label.replace(label.find("978001"), 6, "978007"), run().orientationLabel(AXST, TR, 1, 1));
  EXPECT_EQ(note.replace(note.find("978001"), 6, "978007"), str(t2.getNote()));
  EXPECT_EQ(693, t1.getTemperature(0));
  EXPECT_EQ(753, t2.getTemperature(0));
  struct Point {
    const BlockOfData* d;
    double x, t, tolerance;
  };
  const Point points[] = {{&t1, 693, 0.022, 0.001}, {&t1, 829, 0.90, 0.002},  {&t1, 1133, 0.79, 0.005},
                          {&t1, 1186, 0.82, 0.005}, {&t1, 1384, 0.82, 0.005}, {&t1, 1600, 0.836, 0.001},
                          {&t2, 753, 0.027, 0.003}, {&t2, 800, 0.74, 0.002}};
  for (const Point& p : points) EXPECT_NEAR(p.t, valueAt(*p.d, TR, p.x), p.tolerance) << p.x;
  for (double x = 753; x <= 1080; x += 1) {
    const double v = valueAt(t1, TR, x);
    if (x >= 829) {
      EXPECT_TRUE(v > 0.885 && v < 0.905) << v << " at " << x;
    }
    if (x <= 829) {
      EXPECT_LT(valueAt(t2, TR, x), v) << x;
    }
  }
  for (double x = 693; x < 828; x += 1) EXPECT_LT(valueAt(t1, TR, x), valueAt(t1, TR, x + 1)) << x;
  for (double x = 753; x <= 810; x += 1) EXPECT_LT(valueAt(t2, TR, x), valueAt(t2, TR, x + 1)) << x;
  for (double x = 870.8; x <= 1600; x += 0.5) EXPECT_NEAR(8.055e-4, valueAt(t1, TR, x) - valueAt(t2, TR, x), 2e-7) << x;
  for (int k = 4; k <= 18; ++k) EXPECT_EQ(t1.getTemperature(k), t2.getTemperature(k)) << k;
}

// DP1-1821: AX2677's sheet but a yield of 66 MPa at 6.2 %, 130 % at break
// and the index 1.586, without surface, volume and dielectric values, worded
// as AX2677's; the melts of Makrolon 3105's sheet, through the viscosities
// it states at 25, 1300 and 50000 1/s.
TEST(PolycarbonatesP115_MakrolonAX2677ToET2613, DP1Sheet) {
  // clang-format off
  expectSingleValues(run(), {
      {DP1, P::ELASTIC_MODULUS, 0, 2.4},     {DP1, P::YIELD_STRENGTH, 0, 66},
      {DP1, P::PERCENT_ELONGATION, 0, 130},  {DP1, P::PERCENT_ELONGATION, 1, 6.2},
      {DP1, P::FLEXURAL_MODULUS, 0, 2.4},    {DP1, P::FLEXURAL_STRENGTH, 0, 98},
      {DP1, P::FLEXURAL_STRENGTH, 1, 74},    {DP1, P::THERMAL_CONDUCTIVITY, 0, 0.002},
      {DP1, P::REFRACTIVE_INDEX_VS_T, 0, 1.586}});
  // clang-format on
  EXPECT_NEAR(
      589.26,
      run().at(DP1, P::REFRACTIVE_INDEX_VS_T, 0, 0).getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz(),
      1e-12);
  EXPECT_EQ("measured at 589.3 nm", run().orientationLabel(DP1, P::REFRACTIVE_INDEX_VS_T, 0, 0));
  expectNoSets(run().byId(DP1),
               {P::SURFACE_ELECTRICAL_RESISTIVITY, P::ELECTRICAL_RESISTIVITY, P::ELECTRICAL_CONDUCTIVITY,
                P::DIELECTRIC_CONSTANT_RELATIVE_PERMITTIVITY, P::DISSIPATION_FACTOR});
  expectWordedAs(run().byId(AX2677), run().byId(DP1),
                 {{P::REFRACTIVE_INDEX_VS_T, 0},
                  {P::APPARENT_VISCOSITY, 0},
                  {P::APPARENT_VISCOSITY, 1},
                  {P::APPARENT_VISCOSITY, 2},
                  {P::APPARENT_VISCOSITY, 3}});
  expectExpansionTriple(run(), DP1, 1.20, 5e-5, 293, 328.16);
  expectMakrolonSheetSources(run(), MAS145, {DP1});
  for (int o = 0; o < 4; ++o) {
    FeAlloysTest::expectSameCurve(run().at(M3105, P::APPARENT_VISCOSITY, 1, o),
                                  run().at(DP1, P::APPARENT_VISCOSITY, 1, o));
  }
  expectMeltsAt(run(), DP1, M3105, 1.0, 0, 1e-12);
  const double stated[4][3] = {{3.47e3, 719, 38.2}, {1.50e3, 533, 32.9}, {718, 375, 28.7}, {382, 255, 25.6}};
  const double rates[] = {25, 1300, 50000};
  for (int o = 0; o < 4; ++o) {
    const BlockOfData& d = run().at(DP1, P::APPARENT_VISCOSITY, 1, o);
    EXPECT_NEAR(DataTest::polynomialValue(d.getEquation(0), std::log(1300.0)),
                DataTest::polynomialValue(d.getEquation(1), std::log(1300.0)), 3e-9);
    for (int k = 0; k < 3; ++k)
      EXPECT_NEAR(stated[o][k], valueAt(d, P::APPARENT_VISCOSITY, rates[k]), 0.005 * stated[o][k]);
  }
}

// EM9417: the surface resistivity, 3.8 GPa, a yield of 60 MPa at 5 % and 15 %
// at break, 1e14 ohm-m; 4e-5 1/K along and 6e-5 across the flow with the
// density line of 1.27 g/cm3 (1.4064e-3 and 2.1096e-3 in dL/L at 328.16 K),
// worded as AX2677's; no flexural, thermal or dielectric values.
TEST(PolycarbonatesP115_MakrolonAX2677ToET2613, EM9417Sheet) {
  // clang-format off
  expectSingleValues(run(), {
      {EM9417, P::ELASTIC_MODULUS, 0, 3.8},   {EM9417, P::YIELD_STRENGTH, 0, 60},
      {EM9417, P::PERCENT_ELONGATION, 0, 15}, {EM9417, P::PERCENT_ELONGATION, 1, 5}});
  // clang-format on
  EXPECT_EQ(1e16, valueOf(run(), EM9417, P::SURFACE_ELECTRICAL_RESISTIVITY, 0, -1, 293.15));
  expectResistivityPair(run(), EM9417, 0, 1e14);
  expectFlowExpansions(run(), AX2677, {{EM9417, 1.27, 4e-5, 6e-5}});
  EXPECT_NEAR(1.4064e-3, valueOf(run(), EM9417, P::DL_L, 0, 0, 328.16), 1e-12);
  EXPECT_NEAR(2.1096e-3, valueOf(run(), EM9417, P::DL_L, 0, 1, 328.16), 1e-12);
  EXPECT_NEAR(1.27001, valueOf(run(), EM9417, P::DENSITY, 0, -1, 293), 5e-6);
  expectWordedAs(run().byId(AX2677), run().byId(EM9417));
  expectMakrolonSheetSources(run(), MAS145, {EM9417});
  expectNoSets(run().byId(EM9417),
               {P::FLEXURAL_MODULUS, P::FLEXURAL_STRENGTH, P::THERMAL_CONDUCTIVITY, P::REFRACTIVE_INDEX_VS_T,
                P::DIELECTRIC_CONSTANT_RELATIVE_PERMITTIVITY, P::DISSIPATION_FACTOR});
}

// ET2613: the surface resistivity of the data sheet, as AX2677's; 2.35 GPa,
// a yield of 65 MPa at 6.3 %, 130 % at break, the index 1.586, 1e14 ohm-m,
// 6.5e-5 1/K with the density line of 1.20 g/cm3 and the dielectric lines
// through 3.1 and 3.0, 0.0005 and 0.009, worded as AX2677's but cited from
// the product range.
TEST(PolycarbonatesP115_MakrolonAX2677ToET2613, ET2613Sheet) {
  // clang-format off
  expectSingleValues(run(), {
      {ET2613, P::ELASTIC_MODULUS, 0, 2.35},   {ET2613, P::YIELD_STRENGTH, 0, 65},
      {ET2613, P::PERCENT_ELONGATION, 0, 130}, {ET2613, P::PERCENT_ELONGATION, 1, 6.3},
      {ET2613, P::REFRACTIVE_INDEX_VS_T, 0, 1.586}});
  // clang-format on
  EXPECT_EQ(1e16, valueOf(run(), ET2613, P::SURFACE_ELECTRICAL_RESISTIVITY, 0, -1, 293.15));
  expectMakrolon6p5Sheet(run(), ET2613);
  expectSameValues(run().byId(AX2677), run().byId(ET2613),
                   {P::ELASTIC_MODULUS, P::YIELD_STRENGTH, P::PERCENT_ELONGATION, P::REFRACTIVE_INDEX_VS_T});
  for (const auto& po : std::vector<std::pair<int, int>>{
           {P::ELASTIC_MODULUS, 0}, {P::YIELD_STRENGTH, 0}, {P::PERCENT_ELONGATION, 0}, {P::PERCENT_ELONGATION, 1}}) {
    EXPECT_EQ(str(run().at(AX2677, po.first, 0, po.second).getNote()),
              str(run().at(ET2613, po.first, 0, po.second).getNote()))
        << po.first;
  }
  EXPECT_EQ(str(run().at(DP1, P::REFRACTIVE_INDEX_VS_T, 0, 0).getNote()),
            str(run().at(ET2613, P::REFRACTIVE_INDEX_VS_T, 0, 0).getNote()));
  const std::string sheet = referenceOf(run(), AX2677, P::SURFACE_ELECTRICAL_RESISTIVITY),
                    range = referenceOf(run(), ET2613, P::ELASTIC_MODULUS, 0);
  EXPECT_EQ(sheet, referenceOf(run(), AX2677, P::ELASTIC_MODULUS, 0));
  EXPECT_EQ(sheet, referenceOf(run(), ET2613, P::SURFACE_ELECTRICAL_RESISTIVITY));
  EXPECT_NE(sheet, range);
  expectMakrolonSheetSources(run(), ET2613, {ET2613});
  expectNoSets(run().byId(ET2613), {P::FLEXURAL_MODULUS, P::FLEXURAL_STRENGTH, P::THERMAL_CONDUCTIVITY});
}

}  // namespace
