// A separator and Covestro's Makrolon Rx1452 and Rx1805
// (zDefinePolycarbonatesP127): counts, identities, single values, sources,
// expansion and density lines, Rx1805's yield lines and tensile curves, and
// the melts and isobars of both.
#include <gtest/gtest.h>

#include <string>

#include "data/PolycarbonatesP119_Support.h"

namespace {

using namespace PolycarbonatesTest;

constexpr long RX1452 = 13897, RX1805 = 13898, LED2045 = 13696;

const Polycarbonates& only() {
  static const Polycarbonates n(127, 127, 6, 3);
  return n;
}

// With the class of Makrolon LED2045, whose isobars both sheets give.
const Polycarbonates& run() {
  static const Polycarbonates n(std::vector<int>{121, 127}, 1, 6);
  return n;
}

// A separator and two unfilled grades; Rx1805 alone has a glass transition.
TEST(PolycarbonatesP127_MakrolonRx1452AndRx1805, AppendsASeparatorAndTwoGrades) {
  expectRecordCounts(only(), {{-1, 0, 0}, {RX1452, 21, 8}, {RX1805, 31, 6}});
  const Material& separator = only().record(0);
  EXPECT_EQ("C", str(separator.getElementFamily()));
  EXPECT_EQ(0u, propertyCount(separator));
  const struct {
    long uid;
    const char* name;
    int vicat;
    double tg;
  } grades[] = {{RX1452, "Makrolon Rx1452", 140, 0}, {RX1805, "Makrolon Rx1805", 144, 418.15}};
  for (const auto& g : grades) {
    SCOPED_TRACE(g.uid);
    const Material& m = only().byId(g.uid);
    EXPECT_EQ(g.name, str(m.getFullName()));
    EXPECT_EQ("polycarbonate PC", str(m.getOtherNames()));
    EXPECT_EQ("PC", str(m.getMaterialStandard((MaterialStandardsEnums::MaterialStandardsTypes)2)));
    EXPECT_EQ("unfilled, PC", str(m.getComposition()));
    EXPECT_EQ("C", str(m.getElementFamily()));
    EXPECT_EQ(45, (int)m.getGenericPolymerType());
    EXPECT_EQ(0.0, m.getFillerContentWtPct());
    EXPECT_EQ(0.0, m.getMolecularWeight());
    EXPECT_NEAR(g.tg, m.getTg(), 1e-9);
    EXPECT_EQ("Vicat softening temperature (50N) = $$" + std::to_string(g.vicat) + "C$$", str(m.getMaterialNote()));
  }
}

// The single values; Rx1805 holds curves where Rx1452 holds its yield
// strength and elongation at yield.
TEST(PolycarbonatesP127_MakrolonRx1452AndRx1805, SingleValues) {
  // clang-format off
  expectSingleValues(only(), {
      {RX1452, P::ELASTIC_MODULUS, 0, 2.4}, {RX1452, P::YIELD_STRENGTH, 0, 68},
      {RX1452, P::PERCENT_ELONGATION, 0, 130}, {RX1452, P::PERCENT_ELONGATION, 1, 6},
      {RX1452, P::FLEXURAL_MODULUS, 0, 2.4}, {RX1452, P::FLEXURAL_STRENGTH, 0, 100},
      {RX1452, P::FLEXURAL_STRENGTH, 1, 78}, {RX1452, P::THERMAL_CONDUCTIVITY, 0, 0.002},
      {RX1805, P::ELASTIC_MODULUS, 0, 2.4}, {RX1805, P::PERCENT_ELONGATION, 0, 130},
      {RX1805, P::FLEXURAL_MODULUS, 0, 2.4}, {RX1805, P::FLEXURAL_STRENGTH, 0, 98},
      {RX1805, P::FLEXURAL_STRENGTH, 1, 73}, {RX1805, P::THERMAL_CONDUCTIVITY, 0, 0.002}});
  // clang-format on
  for (const auto& slot : {std::make_pair((int)P::YIELD_STRENGTH, 0), std::make_pair((int)P::PERCENT_ELONGATION, 1)}) {
    SCOPED_TRACE(slot.first);
    EXPECT_TRUE(only().at(RX1452, slot.first, 0, slot.second).isSinglePointData());
    const BlockOfData& line = only().at(RX1805, slot.first, 0, slot.second);
    EXPECT_FALSE(line.isSinglePointData());
    EXPECT_EQ(233.0, line.getTemperature(0));
    EXPECT_EQ(393.16, line.getTemperature(1));
    EXPECT_EQ(0.0, line.getRefTemperatureK());
    EXPECT_EQ(std::string::npos, str(line.getNote()).find("humidity"));
    EXPECT_EQ(str(DataTest::orientationLabel(only().byId(RX1452), slot.first, 0, slot.second)),
              str(DataTest::orientationLabel(only().byId(RX1805), slot.first, 0, slot.second)));
  }
  expectNoSets(only().byId(RX1452), {P::ENG_STRESS_ENG_STRAIN, P::SURFACE_ELECTRICAL_RESISTIVITY});
  expectNoSets(only().byId(RX1805), {P::SURFACE_ELECTRICAL_RESISTIVITY, P::ELECTRICAL_RESISTIVITY,
                                     P::DIELECTRIC_CONSTANT_RELATIVE_PERMITTIVITY});
  for (long uid : {RX1452, RX1805}) expectBreakElongationIsMinimum(only(), uid, false);
}

// Every set cites the data sheet with the history 944.
TEST(PolycarbonatesP127_MakrolonRx1452AndRx1805, Sources) {
  const std::string sheet = referenceOf(only(), RX1452, P::ELASTIC_MODULUS, 0);
  for (long uid : {RX1452, RX1805}) {
    DataTest::forEachDataSet(only().byId(uid), [&](int p, int, int r, const BlockOfData& d) {
      EXPECT_EQ(sheet, str(d.getReference())) << uid << " property " << p << ", orientation " << r;
      EXPECT_EQ("944", str(d.getAddEditHistoryVersionStr())) << uid << " property " << p;
    });
  }
  EXPECT_EQ(referenceOf(run(), LED2045, P::SURFACE_ELECTRICAL_RESISTIVITY), sheet);
}

// 6.5e-5 1/K in every direction, the density line 1.20001 g/cm3 at 293 K
// and 1.19176 at 328.16 K, the same texts in both grades.
TEST(PolycarbonatesP127_MakrolonRx1452AndRx1805, ExpansionAndDensity) {
  expectFlowExpansions(only(), RX1452, {{RX1452, 1.20, 6.5e-5, 6.5e-5}, {RX1805, 1.20, 6.5e-5, 6.5e-5}});
  for (long uid : {RX1452, RX1805}) {
    EXPECT_NEAR(1.20001, valueOf(only(), uid, P::DENSITY, 0, -1, 293), 5e-6) << uid;
    EXPECT_NEAR(1.19176, valueOf(only(), uid, P::DENSITY, 0, -1, 328.16), 5e-6) << uid;
    EXPECT_NEAR(6.5e-5 * 35.16, valueOf(only(), uid, P::DL_L, 0, 2, 328.16), 1e-10) << uid;
  }
  for (int p : {(int)P::DL_L, (int)P::MTE, (int)P::CTE, (int)P::DENSITY}) {
    const int o = p == P::DENSITY ? -1 : 2;
    EXPECT_EQ(str(only().at(RX1452, p, 0, o).getEquation(0)), str(only().at(RX1805, p, 0, o).getEquation(0))) << p;
  }
}

// Rx1805's yield lines give 88.174, 64.197 and 36.817 MPa and 8.2705,
// 5.7221 and 2.8253 % at 233, 296.15 and 393.16 K; its tensile curves from
// -40 to 120 C start at zero with moduli that fall with temperature, rise to
// the yield lines and end at strains that fall from 0.0831 to 0.0291; at 23
// C both segments give 44.845 MPa at 0.0229 and the curve ends at 64.372 MPa.
TEST(PolycarbonatesP127_MakrolonRx1452AndRx1805, YieldLinesAndTensileCurves) {
  const struct {
    double t, ys, el;
  } lines[] = {{233, 88.174, 8.2705}, {296.15, 64.197, 5.7221}, {393.16, 36.817, 2.8253}};
  for (const auto& l : lines) {
    EXPECT_NEAR(l.ys, valueOf(only(), RX1805, P::YIELD_STRENGTH, 0, 0, l.t), 5e-4) << l.t;
    EXPECT_NEAR(l.el, valueOf(only(), RX1805, P::PERCENT_ELONGATION, 0, 1, l.t), 5e-5) << l.t;
  }
  expectTensileFamilyOnYieldLines(only(), RX1805, 8, {}, 1e-6, 0.03, 0.4);
  expectModuliFallWithTemperature(only(), RX1805, 8, 1500, 3, 2298, 0.001);
  double end = 1;
  for (int o = 0; o < 8; ++o) {
    SCOPED_TRACE(o);
    const BlockOfData& d = only().at(RX1805, P::ENG_STRESS_ENG_STRAIN, 0, o);
    EXPECT_LT(d.getTemperature(2), end);
    end = d.getTemperature(2);
    EXPECT_NEAR(0.01, d.getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz(), 1e-12);
    EXPECT_EQ("50 mm/min", str(DataTest::phaseLabel(only().byId(RX1805), P::ENG_STRESS_ENG_STRAIN, 0)));
  }
  EXPECT_EQ(0.0831, only().at(RX1805, P::ENG_STRESS_ENG_STRAIN, 0, 0).getTemperature(2));
  EXPECT_EQ(0.0291, end);
  EXPECT_NEAR(233.15, only().at(RX1805, P::ENG_STRESS_ENG_STRAIN, 0, 0).getRefTemperatureK(), 1e-9);
  EXPECT_NEAR(393.15, only().at(RX1805, P::ENG_STRESS_ENG_STRAIN, 0, 7).getRefTemperatureK(), 1e-9);
  for (int o = 0; o < 8; ++o) {
    expectSegmentDegrees(only().at(RX1805, P::ENG_STRESS_ENG_STRAIN, 0, o), {o == 6 ? 3 : 4, 4});
  }
  const BlockOfData& room = only().at(RX1805, P::ENG_STRESS_ENG_STRAIN, 0, 3);
  EXPECT_NEAR(44.845, DataTest::polynomialValue(room.getEquation(0), 0.0229), 5e-4);
  EXPECT_NEAR(44.845, DataTest::polynomialValue(room.getEquation(1), 0.0229), 5e-4);
  EXPECT_NEAR(64.372, valueAt(room, P::ENG_STRESS_ENG_STRAIN, 0.0563), 5e-4);
}

// The melts at 260 to 320 C of both grades, without notes, thin with shear
// rate and temperature; at 260 C Rx1452 gives 1317.5, 451.00 and 25.707
// Pa-s at 25, 1300 and 50000 1/s, Rx1805 3306.1, 697.20 and 35.739; both
// sheets give LED2045's isobars.
TEST(PolycarbonatesP127_MakrolonRx1452AndRx1805, MeltsAndIsobars) {
  expectNotelessMeltsThin(only(), RX1452, {{1317.5, 451.00, 25.707}}, 1e-4, 533.15, 20);
  expectNotelessMeltsThin(only(), RX1805, {{3306.1, 697.20, 35.739}}, 1e-4, 533.15, 20);
  for (long uid : {RX1452, RX1805}) {
    expectFourMeltsThin(only(), uid, 533.15);
    expectIsobarsOf(run(), LED2045, uid);
  }
  EXPECT_NEAR(0.83403, valueOf(only(), RX1452, P::SPECIFIC_VOLUME, 0, -1, 303), 5e-6);
  EXPECT_NEAR(0.97302, valueOf(only(), RX1805, P::SPECIFIC_VOLUME, 0, -1, 593.16), 5e-6);
}

}  // namespace
