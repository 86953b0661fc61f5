// Impet 830R, 2700 GV1/20 and 2700 GV1/30 (zDefinePETsP01): records and
// counts, the resistivity pairs at phase and orientation level, the
// surface resistivities, the labels of the tensile values, the expansion
// groups, the stress-strain curves ending at the strength curves, and the
// test temperatures converted at load.
#include <gtest/gtest.h>

#include <string>

#include "catalog/TempConversion.h"
#include "catalog/UserLabels.h"
#include "data/PETsTestSupport.h"
#include "notes/ConstantsForEstimatedFrom.h"
#include "notes/ConstantsForPlasticsData.h"
#include "notes/PhaseOrientationNames.h"

namespace {

using namespace PETsTest;

constexpr long I830 = 3359, GV20 = 13122, GV30 = 13123;

const PETs& run() { return classRun(1, 3); }

// clang-format off
const Record RECORDS[] = {
    {I830, "Impet 830R",        349.15, 517.15, 35, 14, 7},
    {GV20, "Impet 2700 GV1/20", 353.15, 528.15, 20, 17, 6},
    {GV30, "Impet 2700 GV1/30", 353.15, 525.15, 30, 17, 6},
};
// clang-format on

TEST(PETsP01_Impet830RToGV1_30, AppendsThreeGradesWithoutASeparator) {
  expectRecords(run(), RECORDS);
  for (long uid : {I830, GV20, GV30}) EXPECT_EQ(PET_TYPE, (int)run().byId(uid).getGenericPolymerType()) << uid;
  EXPECT_EQ(str(run().byId(I830).getOtherNames()), str(run().byId(I830).getComposition()));
  for (long uid : {GV20, GV30}) {
    EXPECT_NE(str(run().byId(uid).getOtherNames()), str(run().byId(uid).getComposition())) << uid;
    EXPECT_EQ(0u, str(run().byId(uid).getMaterialNote()).find(str(UserLabels::getULFlammability("HB", "0.8-1.6"))))
        << uid;
  }
}

// Each grade stores its volume resistivity alike as conductivity: 830R and
// GV1/20 at phase level, GV1/30 at orientation 0 of the solid.
TEST(PETsP01_Impet830RToGV1_30, ResistivitiesAreStoredAlikeAsConductivity) {
  PolymerGradesTest::expectResistivityPairOf(run(), I830, 7e13, -1);
  PolymerGradesTest::expectResistivityPairOf(run(), GV20, 3e14, -1);
  PolymerGradesTest::expectResistivityPairOf(run(), GV30, 2e14, 0);
  EXPECT_EQ("13123|10|0|0", str(run().at(GV30, P::ELECTRICAL_CONDUCTIVITY, 0, 0).getDatasetUniqueIdentifierStr()));
  EXPECT_EQ("13122|2|0|-1", str(run().at(GV20, P::ELECTRICAL_RESISTIVITY, 0).getDatasetUniqueIdentifierStr()));
  EXPECT_EQ(run().phaseLabel(GV20, P::ELECTRICAL_RESISTIVITY, 0),
            run().orientationLabel(GV30, P::ELECTRICAL_RESISTIVITY, 0, 0));
}

// The glass fibre grades' surface resistivities differ in phase label,
// note and value, both at version "992"; 830R has none, and no dielectric
// lines.
TEST(PETsP01_Impet830RToGV1_30, SurfaceResistivitiesDifferByGrade) {
  const int SR = P::SURFACE_ELECTRICAL_RESISTIVITY;
  const BlockOfData &a = run().at(GV20, SR, 0), &b = run().at(GV30, SR, 0);
  EXPECT_EQ(str(PhaseOrientationNames::SOLID_PHASE), run().phaseLabel(GV30, SR, 0));
  EXPECT_NE(run().phaseLabel(GV20, SR, 0), run().phaseLabel(GV30, SR, 0));
  EXPECT_EQ(str(ConstantsForEstimatedFrom::getElectricalMinMaxNoteStr(P::ELECTRICAL_RESISTIVITY, b.note)), str(a.note));
  EXPECT_EQ(1e14, run().value(GV20, SR, 0, -1, 293.15));
  EXPECT_EQ(3e15, run().value(GV30, SR, 0, -1, 293.15));
  for (const BlockOfData* d : {&a, &b}) EXPECT_EQ("992", str(d->getAddEditHistoryVersionStr()));
  for (int p : {SR, (int)P::DIELECTRIC_CONSTANT_RELATIVE_PERMITTIVITY, (int)P::DISSIPATION_FACTOR}) {
    EXPECT_EQ(nullptr, run().find(I830, p, 0)) << p;
    EXPECT_EQ(nullptr, run().find(I830, p, 0, 0)) << p;
  }
  // Every other set carries the default version.
  for (long uid : {I830, GV20, GV30})
    DataTest::forEachDataSet(run().byId(uid), [&](int p, int q, int r, const BlockOfData& d) {
      if (p == SR) return;
      EXPECT_EQ(str(PhaseOrientationNames::DEFAULT_VERSION_HISTORY), str(d.getAddEditHistoryVersionStr()))
          << uid << ", " << p << "|" << q << "|" << r;
    });
}

// 830R's elongation carries the cross-head speed in its phase label and
// "at break" as orientation; its modulus and strength "ISO 527" and the
// speed.  The glass fibre grades give strength and elongation as curves,
// not single values.
TEST(PETsP01_Impet830RToGV1_30, TensileLabelsNameTheCrossHeadSpeed) {
  const std::string c5 = str(UserLabels::getCrossHeadSpeedLabel(5));
  EXPECT_EQ("ISO 527, " + c5, run().phaseLabel(I830, P::PERCENT_ELONGATION, 0));
  EXPECT_EQ(str(ConstantsForPlasticsData::AT_BREAK), run().orientationLabel(I830, P::PERCENT_ELONGATION, 0, 0));
  EXPECT_EQ("ISO 527", run().phaseLabel(I830, P::ELASTIC_MODULUS, 0));
  EXPECT_EQ(str(UserLabels::getCrossHeadSpeedLabel(1)), run().orientationLabel(I830, P::ELASTIC_MODULUS, 0, 0));
  EXPECT_EQ(c5, run().orientationLabel(I830, P::ULTIMATE_TENSILE_STRENGTH, 0, 0));
  for (long uid : {GV20, GV30}) {
    for (int p : {P::ULTIMATE_TENSILE_STRENGTH, P::PERCENT_ELONGATION})
      EXPECT_FALSE(run().at(uid, p, 0, 0).isSinglePointData()) << uid << ", " << p;
    EXPECT_EQ(c5 + ", " + str(ConstantsForPlasticsData::AT_BREAK),
              run().orientationLabel(uid, P::PERCENT_ELONGATION, 0, 0));
  }
  // The two-piece curves switch at 333 K.
  EXPECT_EQ(333.0, run().at(GV20, P::ULTIMATE_TENSILE_STRENGTH, 0, 0).getTemperature(1));
  EXPECT_EQ(333.0, run().at(GV30, P::PERCENT_ELONGATION, 0, 0).getTemperature(1));
}

TEST(PETsP01_Impet830RToGV1_30, ExpansionGroupsHoldTheirRelations) {
  expectFlowExpansion(run(), I830, 2.1e-5, 8e-5);
  expectFlowExpansion(run(), GV20, 2.3e-5, 9.5e-5);
  expectFlowExpansion(run(), GV30, 2.1e-5, 6.4e-5);
}

// The stress-strain curves: test temperatures converted at load (830R's
// "-40 F" curve at -40 C, the same temperature), the strain rates, and the
// glass fibre grades' curves ending within 3 % of their strength curve's
// value at the test temperature.
struct StressStrain {
  long uid;
  int orientation;
  double refT;
};

TEST(PETsP01_Impet830RToGV1_30, StressStrainCurvesByTestTemperature) {
  const StressStrain cases[] = {
      {I830, 0, TempConversion::convertCtoK(-40)}, {I830, 1, TempConversion::convertCtoK(23)},
      {I830, 2, TempConversion::convertFtoK(200)}, {I830, 3, TempConversion::convertFtoK(300)},
      {GV20, 0, TempConversion::convertCtoK(23)},  {GV20, 1, TempConversion::convertCtoK(60)},
      {GV20, 2, TempConversion::convertCtoK(120)}, {GV30, 0, TempConversion::convertCtoK(23)},
      {GV30, 1, TempConversion::convertCtoK(60)},  {GV30, 2, TempConversion::convertCtoK(120)}};
  for (const StressStrain& c : cases) {
    SCOPED_TRACE(testing::Message() << c.uid << ", orientation " << c.orientation);
    const BlockOfData& d = run().at(c.uid, P::ENG_STRESS_ENG_STRAIN, 0, c.orientation);
    EXPECT_EQ(c.refT, d.getRefTemperatureK());
    EXPECT_EQ(c.uid == I830 ? ConstantsForPlasticsData::APPROXIMATE_STRAIN_RATE_ISO_527_UNKNOWN_MM_MIN
                            : ConstantsForPlasticsData::APPROXIMATE_STRAIN_RATE_ISO_527_5_MM_MIN,
              d.getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz());
    if (c.uid != I830) {
      const double end = d.getTemperature(d.getNumOfEqu());
      EXPECT_NEAR(run().value(c.uid, P::ULTIMATE_TENSILE_STRENGTH, 0, 0, c.refT),
                  run().value(c.uid, P::ENG_STRESS_ENG_STRAIN, 0, c.orientation, end),
                  0.03 * run().value(c.uid, P::ULTIMATE_TENSILE_STRENGTH, 0, 0, c.refT));
    }
  }
  EXPECT_NEAR(233.15, run().at(I830, P::ENG_STRESS_ENG_STRAIN, 0, 0).getRefTemperatureK(), 1e-9);
  // The 120 C curves switch at 1.75 and 1.35 % strain.
  EXPECT_EQ(0.0175, run().at(GV20, P::ENG_STRESS_ENG_STRAIN, 0, 2).getTemperature(1));
  EXPECT_EQ(0.0135, run().at(GV30, P::ENG_STRESS_ENG_STRAIN, 0, 2).getTemperature(1));
}

}  // namespace
