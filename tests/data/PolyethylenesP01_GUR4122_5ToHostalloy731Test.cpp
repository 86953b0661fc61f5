// The GUR grades of zDefinePolyethylenesP02 (GUR 4122-5 to GUR 4550 and
// the high-density GUR HOSTALLOY 731): the data-sheet sets of the layout
// shared with zDefinePolyethylenesP00 and P01, the elastic constants and
// the yield strength over temperature of GUR 4550, the yield strength at 5
// mm/min of GUR HOSTALLOY 731 without resistivities, and the tensile
// curves, GUR 4170's stopped before fracture.
#include <gtest/gtest.h>

#include <string>

#include "data/PolyethylenesP01_Support.h"
#include "notes/ConstantsForSinglePointData.h"

namespace {

using namespace pe01;

const Run& run() { return classRun(2, 6); }

constexpr long GUR4550 = 13064, HOSTALLOY = 13065;

// The grades tested to fracture with all nine data-sheet sets (GUR 4550
// with three more), their tensile curves' segment counts and last
// breakpoints.
const struct {
  long uid;
  int sets, segments;
  double end;
} GRADES[] = {{13060, 9, 5, 3.8}, {13061, 9, 5, 3.33}, {13062, 9, 5, 3.03}, {GUR4550, 12, 5, 4.47}};

TEST(PolyethylenesP01_GUR4122_5ToHostalloy731, RecordsInAppendOrder) {
  const Record rows[] = {{13060, "GUR 4122-5", 0, 0, 0, 1, 8},        {13061, "GUR 4150", 0, 0, 0, 1, 8},
                         {13062, "GUR 4152", 0, 0, 0, 1, 8},          {13063, "GUR 4170", 0, 0, 0, 1, 8},
                         {GUR4550, "GUR 4550", 0, 0, 0, 2, 10},       {HOSTALLOY, "GUR HOSTALLOY 731", 0, 0, 0, 1, 5}};
  expectRecords(run(), rows);
  for (const Record& r : rows) {
    const Material& m = run().byId(r.uid);
    EXPECT_EQ("PE polyethylene", str(m.getComposition())) << r.name;
    EXPECT_EQ(52, (int)m.getGenericPolymerType()) << r.name;
    EXPECT_EQ("", str(m.getElementFamily())) << r.name;
  }
  EXPECT_EQ("polyethylene (PE-HD)", str(run().byId(HOSTALLOY).getOtherNames()));
  EXPECT_EQ("polyethylene (PE-UHMW)", str(run().byId(13060).getOtherNames()));
}

// The first five grades: the data-sheet layout, the sheets' 1e12 ohm and
// ohm-m, the resistivity pair one stored number under two notes.
TEST(PolyethylenesP01_GUR4122_5ToHostalloy731, DataSheetSetsOfTheUhmwGrades) {
  for (const auto& g : GRADES) expectHmwGradeSets(run(), g.uid, g.sets);
  expectHmwGradeSets(run(), 13063);
  for (long uid = 13060; uid <= GUR4550; ++uid) {
    EXPECT_EQ(1e12, run().value(uid, P::SURFACE_ELECTRICAL_RESISTIVITY, 0, -1, 293.15)) << uid;
    EXPECT_EQ(1e12, run().value(uid, P::ELECTRICAL_RESISTIVITY, 0, 0, 293.15)) << uid;
  }
  EXPECT_EQ("13060|2|0|0", str(run().at(13060, P::ELECTRICAL_RESISTIVITY, 0, 0).getDatasetUniqueIdentifierStr()));
  EXPECT_EQ("13060|10|0|0", str(run().at(13060, P::ELECTRICAL_CONDUCTIVITY, 0, 0).getDatasetUniqueIdentifierStr()));
  EXPECT_EQ("13060|13|0|-1", str(run().at(13060, P::YIELD_STRENGTH, 0).getDatasetUniqueIdentifierStr()));
  EXPECT_EQ(0.93, run().value(13060, P::DENSITY, 0, -1, 293.15));
  EXPECT_EQ("ISO(1183)ISO, " + str(ConstantsForSinglePointData::RT_VALUE_NOTE_STRING),
            str(run().at(13060, P::DENSITY, 0).getNote()));
}

// Every grade keeps the strain at yield at orientation 1 and the strain at
// break at orientation 0, the yield strain the smaller.
TEST(PolyethylenesP01_GUR4122_5ToHostalloy731, ElongationOrientations) {
  for (long uid = 13060; uid <= HOSTALLOY; ++uid) {
    EXPECT_EQ(str(ConstantsForPlasticsData::AT_YIELD), run().orientationLabel(uid, P::PERCENT_ELONGATION, 0, 1)) << uid;
    EXPECT_EQ(str(ConstantsForPlasticsData::AT_BREAK), run().orientationLabel(uid, P::PERCENT_ELONGATION, 0, 0)) << uid;
    EXPECT_LT(run().value(uid, P::PERCENT_ELONGATION, 0, 1, 293.15), run().value(uid, P::PERCENT_ELONGATION, 0, 0, 293.15))
        << uid;
  }
}

// GUR 4550: Poisson's ratio without a note, the shear and bulk moduli from
// it and the tensile modulus; its yield strength only as the phase-level
// curve over -40 to 80 C, of no reference temperature, falling, 17 MPa at
// 23 C (the sheet's text is three to four times too high; see the data
// file).
TEST(PolyethylenesP01_GUR4122_5ToHostalloy731, Gur4550ElasticConstantsAndYieldCurve) {
  const double e = run().value(GUR4550, P::ELASTIC_MODULUS, 0, -1, 293.15),
               nu = run().value(GUR4550, P::POISSONS_RATIO, 0, -1, 293.15);
  EXPECT_EQ(0.6, e);
  EXPECT_EQ(0.399, nu);
  EXPECT_NEAR(e / (2 * (1 + nu)), run().value(GUR4550, P::SHEAR_MODULUS, 0, -1, 293.15), 1e-9);
  EXPECT_NEAR(e / (3 * (1 - 2 * nu)), run().value(GUR4550, P::BULK_MODULUS, 0, -1, 293.15), 1e-8);
  EXPECT_EQ("", str(run().at(GUR4550, P::POISSONS_RATIO, 0).note));
  EXPECT_EQ(str(ConstantsForSinglePointData::RT_VALUE_NOTE_STRING), str(run().at(GUR4550, P::POISSONS_RATIO, 0).getNote()));
  for (int p : {P::SHEAR_MODULUS, P::BULK_MODULUS})
    EXPECT_EQ(str(ConstantsForEstimatedFrom::CALCULATED_FROM_E_V), str(run().at(GUR4550, p, 0).note)) << p;
  const BlockOfData& ys = run().at(GUR4550, P::YIELD_STRENGTH, 0);
  ASSERT_FALSE(ys.isSinglePointData());
  EXPECT_EQ("13064|13|0|-1", str(ys.getDatasetUniqueIdentifierStr()));
  EXPECT_EQ("ISO 527", run().phaseLabel(GUR4550, P::YIELD_STRENGTH, 0));
  EXPECT_EQ("ISO(527)ISO", str(ys.note));
  EXPECT_EQ(1, ys.getNumOfEqu());
  EXPECT_EQ(233.0, ys.getTemperature(0));
  EXPECT_EQ(353.16, ys.getTemperature(1));
  EXPECT_EQ(0.0, ys.getRefTemperatureK());
  EXPECT_EQ(1e10, ys.getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz());
  // The sheet's text as written: 71.7 MPa at 23 C, four times PE-UHMW's.
  EXPECT_NEAR(71.6826, run().value(GUR4550, P::YIELD_STRENGTH, 0, -1, 296.15), 1e-4);
  for (double t = 233; t < 353; t += 10)
    EXPECT_GT(run().value(GUR4550, P::YIELD_STRENGTH, 0, -1, t), run().value(GUR4550, P::YIELD_STRENGTH, 0, -1, t + 10));
  EXPECT_EQ(nullptr, run().find(GUR4550, P::YIELD_STRENGTH, 0, 0));
}

// GUR HOSTALLOY 731: its yield strength at orientation level at 5 mm/min,
// no surface or volume resistivity, no conductivity.
TEST(PolyethylenesP01_GUR4122_5ToHostalloy731, HostalloyYieldAt5MmPerMin) {
  const BlockOfData& ys = run().at(HOSTALLOY, P::YIELD_STRENGTH, 0, 0);
  EXPECT_EQ("13065|13|0|0", str(ys.getDatasetUniqueIdentifierStr()));
  EXPECT_EQ(str(UserLabels::getCrossHeadSpeedLabel(5)), run().orientationLabel(HOSTALLOY, P::YIELD_STRENGTH, 0, 0));
  EXPECT_EQ(str(UserLabels::getCrossHeadSpeedNote(5)) + ", ISO(527)ISO", str(ys.note));
  EXPECT_EQ(26, run().value(HOSTALLOY, P::YIELD_STRENGTH, 0, 0, 293.15));
  for (int p : {P::ELECTRICAL_RESISTIVITY, P::ELECTRICAL_CONDUCTIVITY, P::SURFACE_ELECTRICAL_RESISTIVITY})
    EXPECT_EQ(nullptr, run().find(HOSTALLOY, p, 0, -1)) << p;
  EXPECT_EQ(nullptr, run().find(HOSTALLOY, P::ELECTRICAL_RESISTIVITY, 0, 0));
  DataTest::forEachDataSet(run().byId(HOSTALLOY), [&](int p, int, int, const BlockOfData& d) {
    EXPECT_EQ(str(ReferencesCelanese::CELANESE_DATASHEET), str(d.getReference())) << p;
    EXPECT_EQ(str(PhaseOrientationNames::DEFAULT_VERSION_HISTORY), str(d.getAddEditHistoryVersionStr())) << p;
  });
}

// The tensile curves at 23 C: to fracture, ending at the elongation at
// break above the yield strength; GUR 4170's (the sheet's) stopped at 246
// % strain, below its elongation at break.
TEST(PolyethylenesP01_GUR4122_5ToHostalloy731, TensileCurves) {
  // GUR 4550's tensile curve ends below its sheet's yield strength of 71.7
  // MPa, odd as that is.
  for (const auto& g : GRADES) expectTensileCurveToFracture(run(), g.uid, g.segments, g.end, g.uid != GUR4550);
  EXPECT_LT(run().value(GUR4550, P::ENG_STRESS_ENG_STRAIN, 0, 0, 4.47),
            run().value(GUR4550, P::YIELD_STRENGTH, 0, -1, 293.15));
  expectStressStrainCurve(run(), HOSTALLOY, 6, 7.93, true);
  EXPECT_NEAR(793, run().value(HOSTALLOY, P::PERCENT_ELONGATION, 0, 0, 293.15), 1e-9);
  EXPECT_GT(run().value(HOSTALLOY, P::ENG_STRESS_ENG_STRAIN, 0, 0, 7.93),
            run().value(HOSTALLOY, P::YIELD_STRENGTH, 0, 0, 293.15));
  expectStressStrainCurve(run(), 13063, 4, 2.46, false);
  EXPECT_GT(run().value(13063, P::PERCENT_ELONGATION, 0, 0, 293.15), 246);
}

}  // namespace
