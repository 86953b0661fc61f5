// The GUR grades of zDefinePolyethylenesP01 (GUR 4014 to GUR 4120): the
// nine data-sheet sets of the layout shared with zDefinePolyethylenesP00,
// the sheets' surface resistivity of 1e12 ohm, the strain at yield of GUR
// 4120 written before its strain at break, the sheet's own tensile curve
// of GUR 4014 and the supplied curves of the others, and their values
// against handbook values of PE-HMW and PE-UHMW.
#include <gtest/gtest.h>

#include <string>

#include "data/HandbookCheckSupport.h"
#include "data/PolyethylenesP00_Support.h"

namespace {

using namespace PolyethylenesP00Test;

const Run& run() { return classRun(1, 5); }

// The grades, their tensile curves' segment counts and last breakpoints.
const struct {
  long uid;
  int segments;
  double end;
} GRADES[] = {{13055, 6, 4.93}, {13056, 7, 7.2}, {13057, 5, 4.47}, {13058, 5, 3.04}, {13059, 5, 4.95}};

TEST(PolyethylenesP00_GUR4014ToGUR4120, RecordsInAppendOrder) {
  // No glass transition, melting point or filler; one curve and eight
  // single values each.
  const Record rows[] = {{13055, "GUR 4014", 0, 0, 0, 1, 8},
                         {13056, "GUR 4016", 0, 0, 0, 1, 8},
                         {13057, "GUR 4022-6", 0, 0, 0, 1, 8},
                         {13058, "GUR 4050-3 L", 0, 0, 0, 1, 8},
                         {13059, "GUR 4120", 0, 0, 0, 1, 8}};
  expectRecords(run(), rows);
  for (const auto& g : GRADES) {
    const Material& m = run().byId(g.uid);
    EXPECT_EQ("PE polyethylene", str(m.getComposition()));
    EXPECT_EQ(52, (int)m.getGenericPolymerType());
    EXPECT_EQ("", str(m.getElementFamily()));
  }
}

TEST(PolyethylenesP00_GUR4014ToGUR4120, NineDataSheetSetsEach) {
  for (const auto& g : GRADES) {
    expectHmwGradeSets(run(), g.uid);
    EXPECT_EQ(1e12, run().value(g.uid, P::SURFACE_ELECTRICAL_RESISTIVITY, 0, -1, 293.15));
    EXPECT_EQ(1e12, run().value(g.uid, P::ELECTRICAL_RESISTIVITY, 0, 0, 293.15));
  }
  EXPECT_EQ(0.94, run().value(13055, P::DENSITY, 0, -1, 293.15));
  EXPECT_EQ("ISO(1183)ISO", str(run().at(13055, P::DENSITY, 0).note));
}

// GUR 4120 writes its strain at yield before its strain at break; the
// orientations stay 1 at yield and 0 at break, the yield strain the
// smaller.
TEST(PolyethylenesP00_GUR4014ToGUR4120, Gur4120KeepsTheElongationOrientations) {
  EXPECT_EQ(str(ConstantsForPlasticsData::AT_YIELD), run().orientationLabel(13059, P::PERCENT_ELONGATION, 0, 1));
  EXPECT_EQ(str(ConstantsForPlasticsData::AT_BREAK), run().orientationLabel(13059, P::PERCENT_ELONGATION, 0, 0));
  EXPECT_EQ(14, run().value(13059, P::PERCENT_ELONGATION, 0, 1, 293.15));
  EXPECT_EQ(495, run().value(13059, P::PERCENT_ELONGATION, 0, 0, 293.15));
}

TEST(PolyethylenesP00_GUR4014ToGUR4120, TensileCurvesToFracture) {
  for (const auto& g : GRADES) expectTensileCurveToFracture(run(), g.uid, g.segments, g.end);
}

// PE-HMW and PE-UHMW (plastics handbooks): 0.93 to 0.945 g/cm3, 0.7 to
// 0.9 GPa, 17 to 22 MPa yield; on the tensile curve about the yield
// strength at 20 % strain and 30 to 40 MPa at break.  The sheet's GUR 4014
// curve reads 19.0 MPa at 100 % strain, 36.3 MPa at break.
TEST(PolyethylenesP00_GUR4014ToGUR4120, HandbookValuesAgree) {
  using namespace HandbookCheck::Shorthand;
  using HandbookCheck::Case;
  constexpr int SS = P::ENG_STRESS_ENG_STRAIN;
  const Case cases[] = {
      {13055, "GUR 4014", RHO, 0, -1, 293.15, 0.94, 0.01},
      {13055, "GUR 4014", SS, 0, 0, 1.0, 20, 0.15},
      {13056, "GUR 4016", E, 0, -1, 293.15, 0.85, 0.15},
      {13056, "GUR 4016", SS, 0, 0, 0.2, 20, 0.15},
      {13057, "GUR 4022-6", YS, 0, -1, 293.15, 17, 0.1},
      {13057, "GUR 4022-6", SS, 0, 0, 4.47, 32, 0.15},
      {13058, "GUR 4050-3 L", E, 0, -1, 293.15, 0.7, 0.15},
      {13058, "GUR 4050-3 L", SS, 0, 0, 0.5, 15, 0.15},
      {13059, "GUR 4120", RHO, 0, -1, 293.15, 0.93, 0.01},
      {13059, "GUR 4120", SS, 0, 0, 4.95, 32, 0.15},
  };
  EXPECT_EQ(10, grades().expectAgreeingUnsourced(cases));
}

}  // namespace
