// The graphite-filled Makrolon TC8030 of zDefineThermalCondPolymersP03, the
// last thermally conductive polymer: the record, the sources, the
// conductive surface and volume resistivity, the values at 50 % relative
// humidity, the conductivity by two methods, the expansion by flow
// direction and the density along its weighted average.
#include <gtest/gtest.h>

#include <string>

#include "data/ThermalCondPolymersP02_Support.h"

namespace {

using namespace tcp02;

const Run& run() { return tcpRun(3, 1); }

constexpr long TC8030 = 13914;

}  // namespace

// The filler content is marked undefined, not left at 0.
TEST(ThermalCondPolymersP02_MakrolonTC8030, AppendsOneGrade) {
  const Identity rows[] = {
      {{TC8030, "Makrolon TC8030", 0, 0, Material::UNDEFINED_FILLER_CONTENT_WT_PCT, 10, 11}, "polycarbonate PC", "PC-CD35",
       "graphite filled, PC",
       str(UserLabels::getULFlammability("V-0", "2")) + ", Vicat softening temperature (50N) = $$148C$$", 45},
  };
  expectIdentities(run(), rows);
  EXPECT_EQ(-1.0, run().record(0).getFillerContentWtPct());
  EXPECT_EQ(21, expectSources(run(), TC8030, ReferencesCovestro::COVESTRO_DATASHEET));
}

// Conductive: the surface resistivity at phase level under the humidity
// condition, the volume resistivity a plain value under it, stored alike
// as the conductivity.
TEST(ThermalCondPolymersP02_MakrolonTC8030, ConductiveResistivities) {
  EXPECT_DOUBLE_EQ(18.0, run().value(TC8030, SR, 0, -1, 293.15));
  EXPECT_EQ("50% relative humidity", run().phaseLabel(TC8030, SR, 0));
  EXPECT_EQ(nullptr, run().orientation(TC8030, SR, 0, 0));
  EXPECT_EQ("IEC(60093)IEC", str(run().at(TC8030, SR, 0).note));
  PolymerGradesTest::expectResistivityPairOf(run(), TC8030, 160.0, 0);
  expectBoundedResistivityPair(run(), TC8030, 160.0, "50% relative humidity",
                               [](int) { return FXString("at 50% relative humidity, IEC(60093)IEC"); });
  EXPECT_EQ("at 50% relative humidity, IEC(60093)IEC", str(run().at(TC8030, P::ELECTRICAL_RESISTIVITY, 0, 0).note));
}

// The moduli at orientation 0 by speed (1 and 2 mm/min), the strengths by
// speed or result; the elongation a lower bound.
TEST(ThermalCondPolymersP02_MakrolonTC8030, MechanicalValuesAtFiftyPercentHumidity) {
  const std::string rh = ", ISO(527)ISO, at 50% relative humidity", rhf = ", ISO(178)ISO, at 50% relative humidity";
  const std::string atBreak = str(ConstantsForPlasticsData::AT_BREAK);
  struct Value {
    int property;
    const char* phase;
    std::string orientation, note;
    double v;
  };
  const Value values[] = {
      {P::ELASTIC_MODULUS, "ISO 527", str(UserLabels::getCrossHeadSpeedLabel(1)),
       str(UserLabels::getCrossHeadSpeedNote(1)) + rh, 6.2},
      {P::ULTIMATE_TENSILE_STRENGTH, "ISO 527", str(UserLabels::getCrossHeadSpeedLabel(5)),
       str(UserLabels::getCrossHeadSpeedNote(5)) + rh, 37.0},
      {P::FLEXURAL_MODULUS, "ISO 178", str(UserLabels::getCrossHeadSpeedLabel(2)),
       str(UserLabels::getCrossHeadSpeedNote(2)) + rhf, 7.1},
      {P::FLEXURAL_STRENGTH, "ISO 178", atBreak, atBreak + rhf, 51.0},
      {P::PERCENT_ELONGATION, "", atBreak,
       atBreak + ", " + str(UserLabels::getCrossHeadSpeedNote(5)) + rh + ", " + str(ConstantsForEstimatedFrom::MINIMUM_VALUE),
       1.0},
  };
  for (const Value& v : values) {
    SCOPED_TRACE(v.property);
    EXPECT_DOUBLE_EQ(v.v, run().value(TC8030, v.property, 0, 0, 293.15));
    EXPECT_EQ(*v.phase ? std::string(v.phase) : "ISO 527, " + str(UserLabels::getCrossHeadSpeedLabel(5)),
              run().phaseLabel(TC8030, v.property, 0));
    EXPECT_EQ(v.orientation, run().orientationLabel(TC8030, v.property, 0, 0));
    EXPECT_EQ(v.note, str(run().at(TC8030, v.property, 0, 0).note));
    EXPECT_EQ(nullptr, run().orientation(TC8030, v.property, 0, 1));
  }
  EXPECT_EQ(nullptr, run().find(TC8030, P::YIELD_STRENGTH, 0, 0));
}

// The in-plane conductivity by the hot disc (phase 0) and by laser flash
// with the through-plane one (phase 1); the flash method's notes write
// the standard without its letter (the source's own).
TEST(ThermalCondPolymersP02_MakrolonTC8030, ConductivityByTwoMethods) {
  constexpr int K = DefinePropNames::THERMAL_CONDUCTIVITY;
  EXPECT_EQ("ISO 22007-2", run().phaseLabel(TC8030, K, 0));
  EXPECT_EQ("ASTM E1461", run().phaseLabel(TC8030, K, 1));
  EXPECT_DOUBLE_EQ(0.22, run().value(TC8030, K, 0, 0, 293.15));
  EXPECT_EQ(nullptr, run().orientation(TC8030, K, 0, 1));
  EXPECT_DOUBLE_EQ(0.14, run().value(TC8030, K, 1, 0, 293.15));
  EXPECT_DOUBLE_EQ(0.013, run().value(TC8030, K, 1, 1, 293.15));
  const char* labels[] = {"in-plane", "through-plane"};
  for (int o = 0; o < 2; ++o) {
    EXPECT_EQ(labels[o], run().orientationLabel(TC8030, K, 1, o));
    EXPECT_EQ(std::string(labels[o]) + ", ASTM(1461)ASTM, at 50% relative humidity", str(run().at(TC8030, K, 1, o).note));
  }
  EXPECT_EQ("in-plane", run().orientationLabel(TC8030, K, 0, 0));
  EXPECT_EQ("in-plane, ISO(22007-2)ISO", str(run().at(TC8030, K, 0, 0).note));
}

// 24 ppm/K along the flow (8.4384E-4 at 328.16 K), 38 across it; the
// density 1.42 g/cm3 at 293 K, the only phase-level curve.  The sheet's
// density line ends 1.4e-5 g/cm3 under the volume growth at 328.16 K (the
// source's own).
TEST(ThermalCondPolymersP02_MakrolonTC8030, ExpansionByFlowDirectionAndDensity) {
  expectFlowExpansion(run(), TC8030, 2.4e-5, 3.8e-5);
  EXPECT_NEAR(8.4384e-4, run().value(TC8030, P::DL_L, 0, 0, 328.16), 1e-10);
  expectDensityAlongWeightedExpansion(run(), TC8030, 1.42, 2e-5,
                                      str(ConstantsForEstimatedFrom::CALCULATED_FROM_RT_DENSITY_AND_WEIGHTED_AVERAGE_DL_L));
  int phaseLevelCurves = 0;
  DataTest::forEachDataSet(run().byId(TC8030), [&](int, int, int o, const BlockOfData& d) {
    if (o == -1 && !d.isSinglePointData()) ++phaseLevelCurves;
  });
  EXPECT_EQ(1, phaseLevelCurves);
}
