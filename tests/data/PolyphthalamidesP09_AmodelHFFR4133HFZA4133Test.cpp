// Amodel HFFR-4133 and HFZ A-4133 L (zDefinePolyphthalamidesP09): the
// separator ahead of the two records and their counts, the data sheet's
// values with their release, the resistivity of conditioned samples stored
// alike as conductivity, the expansion with constant coefficients and the
// density on it, and the dielectric lines with their test temperature
// converted at load.
#include <gtest/gtest.h>

#include <string>

#include "data/PolyphthalamidesTestSupport.h"
#include "notes/ConstantsForPlasticsData.h"
#include "notes/PhaseOrientationNames.h"

namespace {

using namespace PolyphthalamidesTest;

constexpr long HFFR = 15063, HFZ = 15064;

const Polyphthalamides& run() { return classRun(9, 3); }

const Record RECORDS[] = {{-1, "-----", 0, 0, 0, 0, 0},
                          {HFFR, "Amodel HFFR-4133", 0, 0, 33, 12, 7},
                          {HFZ, "Amodel HFZ A-4133 L", 0, 600.15, 33, 12, 8}};

// Every set carries release 952 but HFZ A-4133 L's surface resistivity,
// 992, the only one of the two grades.
TEST(PolyphthalamidesP09_AmodelHFFR4133HFZA4133, AppendsASeparatorAndTwoRecords) {
  expectRecords(run(), RECORDS);
  EXPECT_EQ("", str(run().record(0).getOtherNames()));
  EXPECT_EQ("", str(run().record(0).getComposition()));
  PolyarylamidesTest::expectVersionsOf(run(), 1, [](int) { return "952"; });
  PolyarylamidesTest::expectVersionsOf(run(), 2,
                                       [](int p) { return p == P::SURFACE_ELECTRICAL_RESISTIVITY ? "992" : "952"; });
  EXPECT_EQ(1e16, run().value(HFZ, P::SURFACE_ELECTRICAL_RESISTIVITY, 0, -1, 293.15));
  EXPECT_EQ(nullptr, run().find(HFFR, P::SURFACE_ELECTRICAL_RESISTIVITY, 0));
}

// HFFR-4133's tensile value is a yield strength, HFZ A-4133 L's an
// ultimate strength, both to ISO 527-2 in phase "ISO 527" like the
// modulus; the elongation stands under "ASTM D638" noted to ISO 527-2.
TEST(PolyphthalamidesP09_AmodelHFFR4133HFZA4133, TensileValueByGrade) {
  EXPECT_EQ(152, run().value(HFFR, P::YIELD_STRENGTH, 0, -1, 293.15));
  EXPECT_EQ(nullptr, run().find(HFFR, P::ULTIMATE_TENSILE_STRENGTH, 0));
  EXPECT_EQ(180, run().value(HFZ, P::ULTIMATE_TENSILE_STRENGTH, 0, -1, 293.15));
  EXPECT_EQ(nullptr, run().find(HFZ, P::YIELD_STRENGTH, 0));
  EXPECT_EQ(str(run().at(HFFR, P::YIELD_STRENGTH, 0).note), str(run().at(HFZ, P::ULTIMATE_TENSILE_STRENGTH, 0).note));
  for (long uid : {HFFR, HFZ}) {
    SCOPED_TRACE(uid);
    const std::string el = str(run().at(uid, P::PERCENT_ELONGATION, 0, 0).note);
    EXPECT_EQ("ASTM D638", run().phaseLabel(uid, P::PERCENT_ELONGATION, 0));
    EXPECT_EQ(str(ConstantsForPlasticsData::AT_BREAK), run().orientationLabel(uid, P::PERCENT_ELONGATION, 0, 0));
    EXPECT_EQ(0u, el.find(str(run().at(HFFR, P::YIELD_STRENGTH, 0).note) + ", "));
    EXPECT_EQ("ISO 527", run().phaseLabel(uid, P::ELASTIC_MODULUS, 0));
    EXPECT_EQ(12, run().value(uid, P::ELASTIC_MODULUS, 0, -1, 293.15));
  }
}

// Conditioned samples, orientation 0 of the solid: one number stored for
// both ids, the conductivity reading its reciprocal.
TEST(PolyphthalamidesP09_AmodelHFFR4133HFZA4133, ConditionedResistivityStoredAlikeAsConductivity) {
  const double volume[] = {1.3e14, 1e13};
  const long uids[] = {HFFR, HFZ};
  for (int k = 0; k < 2; ++k) {
    SCOPED_TRACE(uids[k]);
    expectResistivityPair(run(), uids[k], volume[k], 0);
    EXPECT_EQ(volume[k], run().value(uids[k], P::ELECTRICAL_RESISTIVITY, 0, 0, 293.15));
    EXPECT_EQ(str(PhaseOrientationNames::SOLID_PHASE), run().phaseLabel(uids[k], P::ELECTRICAL_RESISTIVITY, 0));
    EXPECT_EQ("conditioned", run().orientationLabel(uids[k], P::ELECTRICAL_CONDUCTIVITY, 0, 0));
    EXPECT_EQ(nullptr, run().find(uids[k], P::ELECTRICAL_RESISTIVITY, 0));
  }
}

// Constant coefficients from 273 to 363.16 K: the coefficient and the mean
// one the same text, the weighted one (parallel + 2 transverse) / 3 to the
// texts' eight digits, and the density 1.46 g/cm3 at 293 K carried along
// the weighted dL/L.
TEST(PolyphthalamidesP09_AmodelHFFR4133HFZA4133, ConstantExpansionAndItsDensity) {
  for (long uid : {HFFR, HFZ}) {
    SCOPED_TRACE(uid);
    for (int o = 0; o < 3; ++o) {
      PolyarylamidesTest::expectExpansionRelations(run(), uid, o, 273, 363.16, 1e-10);
      EXPECT_EQ(str(run().at(uid, P::MTE, 0, o).getEquation(0)), str(run().at(uid, P::CTE, 0, o).getEquation(0)));
    }
    EXPECT_EQ("ASTM E831", run().phaseLabel(uid, P::DL_L, 0));
    EXPECT_NEAR(1.46, expectGuideExpansion(run(), uid, 273, 363.16, {1e-10, 1e-12, 1e-6, 1e-5}), 1e-5);
    EXPECT_EQ(str(PhaseOrientationNames::SOLID_PHASE), run().phaseLabel(uid, P::DENSITY, 0));
  }
  EXPECT_NEAR(6e-5, run().value(HFFR, P::CTE, 0, 2, 300), 1e-15);
  EXPECT_NEAR(4.86666667e-5, run().value(HFZ, P::CTE, 0, 2, 300), 1e-15);
}

// Against ln(frequency) at 23 C converted at load, from the lowest
// frequency the note names to 1 MHz; permittivity and dissipation factor
// share one note.
TEST(PolyphthalamidesP09_AmodelHFFR4133HFZA4133, DielectricLines) {
  for (long uid : {HFFR, HFZ}) {
    SCOPED_TRACE(uid);
    const BlockOfData &k = run().at(uid, P::DIELECTRIC_CONSTANT_RELATIVE_PERMITTIVITY, 0, 0),
                      &f = run().at(uid, P::DISSIPATION_FACTOR, 0, 0);
    for (const BlockOfData* d : {&k, &f}) {
      EXPECT_NEAR(296.15, d->getRefTemperatureK(), 1e-9);
      EXPECT_EQ(uid == HFFR ? 100.0 : 60.0, d->getTemperature(0));
      EXPECT_EQ(1e6, d->getTemperature(1));
      EXPECT_EQ(EquationTypeEnums::POLYNOMINAL_FIT_OF_LN_X, d->getEquationType());
    }
    EXPECT_EQ(str(k.note), str(f.note));
    EXPECT_NE(std::string::npos, str(k.note).find(uid == HFFR ? "100 Hz and 1 MHz" : "60 Hz and 1 MHz"));
    EXPECT_EQ("ASTM D150", run().phaseLabel(uid, P::DISSIPATION_FACTOR, 0));
  }
}

}  // namespace
