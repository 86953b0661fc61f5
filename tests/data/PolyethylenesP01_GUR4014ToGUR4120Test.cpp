// The GUR grades of zDefinePolyethylenesP01 (GUR 4014 to GUR 4120): the
// nine data-sheet sets of the layout shared with zDefinePolyethylenesP00
// (GUR 4120 with its creep data besides), the sheets' surface resistivity
// of 1e12 ohm, the strain at yield of GUR 4120 written before its strain
// at break, the sheet's own tensile curve of GUR 4014 and the supplied
// curves of the others.
#include <gtest/gtest.h>

#include <string>

#include "data/PolyethylenesP01_Support.h"

namespace {

using namespace pe01;

const Run& run() { return classRun(1, 5); }

// The grades, their tensile curves' segment counts and last breakpoints.
const struct {
  long uid;
  int segments;
  double end;
} GRADES[] = {{13055, 6, 4.93}, {13056, 7, 7.2}, {13057, 5, 4.47}, {13058, 5, 3.04}, {13059, 5, 4.95}};

TEST(PolyethylenesP01_GUR4014ToGUR4120, RecordsInAppendOrder) {
  // No glass transition, melting point or filler; one curve and eight
  // single values each, GUR 4120 its 40 creep curves besides.
  const Record rows[] = {{13055, "GUR 4014", 0, 0, 0, 1, 8},
                         {13056, "GUR 4016", 0, 0, 0, 1, 8},
                         {13057, "GUR 4022-6", 0, 0, 0, 1, 8},
                         {13058, "GUR 4050-3 L", 0, 0, 0, 1, 8},
                         {13059, "GUR 4120", 0, 0, 0, 41, 8}};
  expectRecords(run(), rows);
  for (const auto& g : GRADES) {
    const Material& m = run().byId(g.uid);
    EXPECT_EQ("PE polyethylene", str(m.getComposition()));
    EXPECT_EQ(52, (int)m.getGenericPolymerType());
    EXPECT_EQ("", str(m.getElementFamily()));
  }
}

TEST(PolyethylenesP01_GUR4014ToGUR4120, DataSheetSetsOfEachGrade) {
  for (const auto& g : GRADES) {
    expectHmwGradeSets(run(), g.uid, g.uid == 13059 ? 49 : 9);
    EXPECT_EQ(1e12, run().value(g.uid, P::SURFACE_ELECTRICAL_RESISTIVITY, 0, -1, 293.15));
    EXPECT_EQ(1e12, run().value(g.uid, P::ELECTRICAL_RESISTIVITY, 0, 0, 293.15));
  }
  EXPECT_EQ(0.94, run().value(13055, P::DENSITY, 0, -1, 293.15));
  EXPECT_EQ("ISO(1183)ISO", str(run().at(13055, P::DENSITY, 0).note));
}

// GUR 4120 writes its strain at yield before its strain at break; the
// orientations stay 1 at yield and 0 at break, the yield strain the
// smaller.
TEST(PolyethylenesP01_GUR4014ToGUR4120, Gur4120KeepsTheElongationOrientations) {
  EXPECT_EQ(str(ConstantsForPlasticsData::AT_YIELD), run().orientationLabel(13059, P::PERCENT_ELONGATION, 0, 1));
  EXPECT_EQ(str(ConstantsForPlasticsData::AT_BREAK), run().orientationLabel(13059, P::PERCENT_ELONGATION, 0, 0));
  EXPECT_EQ(14, run().value(13059, P::PERCENT_ELONGATION, 0, 1, 293.15));
  EXPECT_EQ(495, run().value(13059, P::PERCENT_ELONGATION, 0, 0, 293.15));
}

TEST(PolyethylenesP01_GUR4014ToGUR4120, TensileCurvesToFracture) {
  for (const auto& g : GRADES) expectTensileCurveToFracture(run(), g.uid, g.segments, g.end);
}

}  // namespace
