// The first records of zDefinePBTsP29 landed so far: separators, Celanex
// J600 (40 % glass and mineral) and Celstran PBT-GF-40-08 (40 % long glass
// fibre): identity and counts, references and versions, the electrical
// values, the tensile notes, the expansion by flow direction with the
// density from it, J600's stress-strain curves from -40 to 120 C and its
// dielectric lines.
#include <gtest/gtest.h>

#include <string>

#include "data/PBTsP23_Support.h"
#include "data/PBTsTestSupport.h"
#include "notes/ConstantsForEstimatedFrom.h"
#include "notes/ConstantsForPlasticsData.h"

namespace {

using namespace PBTsTest;
using namespace PBTsTest::Ids;

constexpr long J600 = 3356, GF40 = 13385;

const PBTs& run() { return classRun(29, 4); }

// clang-format off
const Record RECORDS[] = {
    {-1,   "-----",        0, 0,      0,  0,  0},
    {J600, "Celanex J600", 0, 498.15, 40, 17, 8},
    {-1,   "-----",        0, 0,      0,  0,  0},
    {GF40, "Celstran PBT-GF-40-08", 0, 0, 40, 10, 5},
};
// clang-format on

// The manual gives the single values and the stress-strain curves, the
// data sheet the expansion and density, the grade's own data sheet the
// dielectric lines; the surface resistivity alone carries "992".
TEST(PBTsP29_CelanexJ600, AppendsASeparatorAndCelanexJ600) {
  expectRecords(run(), RECORDS);
  EXPECT_EQ(0u, str(run().byId(J600).getMaterialNote()).find(str(UserLabels::getULFlammability("HB", "0.82")) + ", "));
  DataTest::forEachDataSet(run().byId(J600), [&](int p, int q, int o, const BlockOfData& d) {
    const bool expansion = p == P::DL_L || p == P::MTE || p == P::CTE || p == P::DENSITY;
    const std::string want = (p == DK || p == DF) ? "Celanex J600 datasheet, Celanese" : expansion ? sheet() : manual();
    EXPECT_EQ(want, str(d.getReference())) << p << "|" << q << "|" << o;
  });
  EXPECT_EQ(str(run().at(J600, DK, 0, 0).getReference()), str(run().at(J600, DF, 0, 0).getReference()));
  expectVersions(run(), J600);
  expectReferences(run(), GF40, sheet(), sheet(), {});
  expectVersions(run(), GF40);
  EXPECT_EQ("", str(run().byId(GF40).getMaterialNote()));
  EXPECT_EQ(str(run().byId(GF40).getOtherNames()), str(run().byId(GF40).getComposition()));
}

// The surface resistivity a minimum naming no standard, the phase-level
// pair a minimum resistivity and maximum conductivity to IEC 60093; the
// tensile notes open with the standard, at 50 mm/min.
TEST(PBTsP29_CelanexJ600, ElectricalAndTensileValues) {
  expectSurfaceMinimum(run(), J600, 1e15, "");
  expectResistivityValuePair(run(), J600, 1e13, -1);
  EXPECT_EQ(str(ConstantsForEstimatedFrom::getElectricalMinMaxNoteStr(RES, "IEC(60093)IEC")),
            str(run().at(J600, RES, 0).note));
  const std::string note50 = str(UserLabels::getCrossHeadSpeedNote(50));
  EXPECT_EQ("ISO(527)ISO, " + note50, str(run().at(J600, UTS, 0, 0).note));
  EXPECT_EQ("ISO(527)ISO, " + note50 + ", " + str(ConstantsForPlasticsData::AT_BREAK),
            str(run().at(J600, EL, 0, 0).note));
  EXPECT_EQ(str(UserLabels::getCrossHeadSpeedLabel(50)), run().orientationLabel(J600, UTS, 0, 0));
  EXPECT_EQ("ISO 527, " + str(UserLabels::getCrossHeadSpeedLabel(50)), run().phaseLabel(J600, EL, 0));
  // Celstran's notes open with the speed, at 5 mm/min; it has no
  // electrical values.
  const std::string note5 = str(UserLabels::getCrossHeadSpeedNote(5));
  EXPECT_EQ(note5 + ", ISO(527)ISO", str(run().at(GF40, UTS, 0, 0).note));
  EXPECT_EQ(note5 + ", ISO(527)ISO, " + str(ConstantsForPlasticsData::AT_BREAK), str(run().at(GF40, EL, 0, 0).note));
  expectNoSetsOf(run(), GF40, {SR, RES, COND, DK, DF, SS});
}

// The expansion over the ISO 10350 range and the density from it; the
// dielectric lines at 23 C.
TEST(PBTsP29_CelanexJ600, ExpansionAndDielectricLines) {
  expectIso10350Expansion(run(), {{J600, 2e-5, 6.8e-5, 1.62}, {GF40, 1.6e-5, 8.7e-5, 1.61}});
  expectDielectricAt23C(run(), J600, 5.10, 4.40, 0.010, 0.022);
}

// Five curves to ISO 527 at an unstated speed, stopped before fracture,
// each in one piece from the origin, weakening as the test temperature
// rises.
TEST(PBTsP29_CelanexJ600, StressStrainCurvesStoppedBeforeFracture) {
  const int celsius[] = {-40, 23, 40, 93, 120};
  const double ends[] = {0.017, 0.017, 0.016, 0.038, 0.035};
  const std::string stop = str(ConstantsForPlasticsData::NOT_TESTED_TO_BREAK);
  EXPECT_EQ("ISO 527", run().phaseLabel(J600, SS, 0));
  EXPECT_EQ(nullptr, run().find(J600, SS, 0, 5));
  for (int o = 0; o < 5; ++o) {
    SCOPED_TRACE(o);
    const BlockOfData& d = run().at(J600, SS, 0, o);
    EXPECT_EQ("tested at $$" + std::to_string(celsius[o]) + "C$$, " + stop, run().orientationLabel(J600, SS, 0, o));
    EXPECT_EQ(TempConversion::convertCtoK(celsius[o]), d.getRefTemperatureK());
    EXPECT_EQ(ConstantsForPlasticsData::APPROXIMATE_STRAIN_RATE_ISO_527_UNKNOWN_MM_MIN,
              d.getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz());
    EXPECT_EQ("ISO(527)ISO, " + stop + ", " + str(ConstantsForPlasticsData::APPROXIMATE_STRAIN_RATE), str(d.note));
    EXPECT_EQ(1, d.getNumOfEqu());
    EXPECT_EQ(ends[o], d.getTemperature(1));
    EXPECT_NEAR(0.0, run().value(J600, SS, 0, o, 0), 1e-9);
    EXPECT_GT(run().value(J600, SS, 0, o, ends[o]), 0.0);
    if (o > 0) {
      EXPECT_LT(run().value(J600, SS, 0, o, 0.015), run().value(J600, SS, 0, o - 1, 0.015));
    }
  }
}

}  // namespace
