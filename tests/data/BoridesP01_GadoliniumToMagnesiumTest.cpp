// The gadolinium to magnesium borides (zDefineBoridesP01): thirteen records
// in five groups, the resistivity pairs with their notes in either
// direction, the heat-capacity fits, the single-value densities at phase
// and orientation level and the sets of MgB2's wire.
#include <string>

#include <gtest/gtest.h>

#include "catalog/DefinePropNames.h"
#include "data/BoridesTestSupport.h"
#include "notes/ConstantsForEstimatedFrom.h"
#include "notes/PhaseOrientationNames.h"

namespace {

using namespace BoridesTest;
using P = DefinePropNames;

// These are the unique ids the lookups take. The same number opens each dataset identifier string,
// as 154 does in "154|24|0|-1".
constexpr long GDB4 = 154, GDB6 = 155, HFB2 = 156, LAB4 = 157, LAB6 = 158, LUB4 = 3253, MGB2 = 159, MGB4 = 15937;
const Borides& run() { return gadoliniumToMagnesium(); }
// The property p is used twice: to find the dataset and to tell valueAt how to read it. That is
// how one stored curve can give a resistivity under one property and its reciprocal under the
// other.
double value(long uid, int p, int phase, int o, double x) { return FeAlloysTest::valueAt(run().at(uid, p, phase, o), p, x); }

TEST(BoridesP01_GadoliniumToMagnesium, ThirteenRecordsInFiveGroups) {
  // The first list gives the five separator positions, the second the eight materials, together 13
  // records. In each row the last three numbers are the metal's element index, its atom count and
  // the boron count, so LuB4's 70, 1, 4 matches {70, 1}, {4, 4} below. The closing 62 and 3 are
  // the sums of the third and fourth columns, so a changed row needs its total changed too.
  expectRecords(run(), 13, {{1, "B"}, {4, "B"}, {6, "B"}, {9, "B"}, {11, "B"}},
                {{2, GDB4, 2, 1, 63, 1, 4}, {3, GDB6, 7, 1, 63, 1, 6}, {5, HFB2, 17, 0, 71, 1, 2}, {7, LAB4, 2, 1, 56, 1, 4},
                 {8, LAB6, 9, 0, 56, 1, 6}, {10, LUB4, 10, 0, 70, 1, 4}, {12, MGB2, 13, 0, 11, 1, 2}, {13, MGB4, 2, 0, 11, 1, 4}},
                62, 3);
  // Positions count from one but record() from zero, hence pos - 1. The list leaves out the
  // separators at 1, 4, 6, 9 and 11.
  for (int pos : {2, 3, 5, 7, 8, 10, 12, 13}) EXPECT_EQ(0.0, run().record(pos - 1).getTmp()) << pos;
  expectIdentity(run().byId(LUB4), {LUB4, "CC(LuB4)CC", "lutetinum tetraboride", "lutetinum boride lutetinum tetraboride", "Lu B",
                                    {{70, 1}, {4, 4}}, 0});
  expectIdentity(run().byId(LAB6), {LAB6, "CC(LaB6)CC", "lanthanum hexaboride", "lanthanum boride lanthanum hexaboride LAB6",
                                    "La B", {{56, 1}, {4, 6}}, 0});
}

TEST(BoridesP01_GadoliniumToMagnesium, DensitiesAtPhaseAndOrientationLevel) {
  const BlockOfData& gd = run().at(GDB4, P::DENSITY, 0);
  EXPECT_TRUE(gd.isSinglePointData());
  // The identifier reads unique id, property, phase, orientation. The -1 marks a set held at phase
  // level, which is what at() looks up when no orientation is given.
  EXPECT_EQ("154|24|0|-1", str(gd.getDatasetUniqueIdentifierStr()));
  EXPECT_EQ("", str(gd.note));
  EXPECT_EQ("", str(gd.getReference()));
  EXPECT_DOUBLE_EQ(6.47, value(GDB4, P::DENSITY, 0, -1, 293.15));
  EXPECT_DOUBLE_EQ(4.99, value(GDB6, P::DENSITY, 0, -1, 293.15));
  const BlockOfData& la = run().at(LAB4, P::DENSITY, 0, 0);
  EXPECT_TRUE(la.isSinglePointData());
  EXPECT_EQ("157|24|0|0", str(la.getDatasetUniqueIdentifierStr()));
  EXPECT_EQ("tetragonal", run().orientationLabel(LAB4, P::DENSITY, 0, 0));
  EXPECT_DOUBLE_EQ(5.41, value(LAB4, P::DENSITY, 0, 0, 293.15));
  // LaB4's density exists only under orientation 0, so the phase-level lookup has to come back
  // null.
  EXPECT_EQ(nullptr, run().find(LAB4, P::DENSITY, 0));
}

// One equation for both: GdB6's source gave the conductivity, the others
// the resistivity; the reciprocal remark goes to the derived property only.
TEST(BoridesP01_GadoliniumToMagnesium, ResistivityPairsNoteTheirDerivedSide) {
  // The remark is appended to the source's note, so the expected text starts with the joining
  // comma and space.
  const std::string fromConductivity = ", " + str(ConstantsForEstimatedFrom::CALCULATED_AS_1_OVER_THE_CONDUCTIVITY);
  const std::string fromResistivity = ", " + str(ConstantsForEstimatedFrom::CALCULATED_AS_1_OVER_THE_RESISTIVITY);
  const struct {
    long uid;
    int orientation;
    bool sourceGaveConductivity;
  } pairs[] = {{GDB6, -1, true}, {HFB2, 0, false}, {LAB6, -1, false}, {MGB2, 0, false}, {MGB2, 1, false}};
  for (const auto& p : pairs) {
    SCOPED_TRACE(testing::Message() << p.uid << " orientation " << p.orientation);
    const BlockOfData& r = run().at(p.uid, P::ELECTRICAL_RESISTIVITY, 0, p.orientation);
    const BlockOfData& c = run().at(p.uid, P::ELECTRICAL_CONDUCTIVITY, 0, p.orientation);
    // Both properties hold the same curve, and only the property it is read under decides which of
    // them is inverted.
    EXPECT_TRUE(FeAlloysTest::sameCurve(r, c));
    const std::string rn = str(r.note), cn = str(c.note);
    if (p.sourceGaveConductivity) {
      EXPECT_EQ(cn + fromConductivity, rn);
    } else {
      EXPECT_EQ(rn + fromResistivity, cn);
    }
    // With the resistivity as source, an empty note would still satisfy the comparison above, so
    // it is ruled out here.
    EXPECT_FALSE(rn.empty());
    // Temperature 1 is the upper limit of the first equation, so the point lies within the range
    // of both sets. The product is near 1 whatever the size of the two values, which lets one
    // tolerance serve every pair.
    const double x = r.getTemperature(1);
    EXPECT_NEAR(1.0, value(p.uid, P::ELECTRICAL_RESISTIVITY, 0, p.orientation, x) *
                         value(p.uid, P::ELECTRICAL_CONDUCTIVITY, 0, p.orientation, x), 1e-9);
  }
  EXPECT_EQ("hot-pressed", run().orientationLabel(HFB2, P::ELECTRICAL_RESISTIVITY, 0, 0));
  EXPECT_EQ("988", str(run().at(GDB6, P::ELECTRICAL_RESISTIVITY, 0).getAddEditHistoryVersionStr()));
  EXPECT_EQ(str(PhaseOrientationNames::DEFAULT_VERSION_HISTORY) + " 988",
            str(run().at(LAB6, P::ELECTRICAL_CONDUCTIVITY, 0).getAddEditHistoryVersionStr()));
  // Index 0 is the lower limit of the whole range and index 4 the fifth limit, so four equations
  // run from 2 to 2300 K.
  EXPECT_EQ(2.0, run().at(LAB6, P::ELECTRICAL_RESISTIVITY, 0).getTemperature(0));
  EXPECT_EQ(2300.0, run().at(LAB6, P::ELECTRICAL_RESISTIVITY, 0).getTemperature(4));
}

TEST(BoridesP01_GadoliniumToMagnesium, HeatCapacityFitsAndSeparatePairs) {
  for (long uid : {HFB2, LAB6, MGB2, MGB4}) {
    SCOPED_TRACE(uid);
    expectSpecificHeatOfFit(run().byId(uid), run().at(uid, P::HEAT_CAPACITY, 0), run().at(uid, P::SPECIFIC_HEAT, 0));
  }
  EXPECT_EQ("970", str(run().at(MGB4, P::HEAT_CAPACITY, 0).getAddEditHistoryVersionStr()));
  EXPECT_EQ(str(PhaseOrientationNames::DEFAULT_VERSION_HISTORY),
            str(run().at(MGB2, P::SPECIFIC_HEAT, 0).getAddEditHistoryVersionStr()));
  // These three have separate polynomials for the two properties, so their ratio meets the
  // molecular weight only within 0.2 percent, about 0.4 for GdB4 at roughly 200 g/mol.
  for (long uid : {GDB4, GDB6, LAB4}) {
    SCOPED_TRACE(uid);
    const Material& m = run().byId(uid);
    EXPECT_EQ(EquationTypeEnums::POLYNOMINAL, run().at(uid, P::SPECIFIC_HEAT, 0).getEquationType());
    for (double x : {400.0, 750.0, 1500.0})
      EXPECT_NEAR(m.getMolecularWeight(), value(uid, P::HEAT_CAPACITY, 0, -1, x) / value(uid, P::SPECIFIC_HEAT, 0, -1, x),
                  0.002 * m.getMolecularWeight()) << x;
  }
}

// HfB2 keeps phase-level sets beside its axis sets; MgB2's wire is a phase
// of the resistivity alone, its other sets stay in the solid.
TEST(BoridesP01_GadoliniumToMagnesium, PhasesAndOrientations) {
  for (int p : {P::DENSITY, P::THERMAL_CONDUCTIVITY, P::HEAT_CAPACITY, P::SPECIFIC_HEAT, P::THERMAL_DIFFUSIVITY,
                P::NORMAL_TOTAL_EMISSIVITY})
    EXPECT_NE(nullptr, run().find(HFB2, p, 0)) << p;
  // The expansion sets sit under orientations alone: 0 for the polycrystal, 1 for the a axis, 2
  // for the c axis.
  for (int p : {P::DL_L, P::CTE, P::MTE}) {
    EXPECT_EQ(nullptr, run().find(HFB2, p, 0)) << p;
    EXPECT_EQ(str(PhaseOrientationNames::A_AXIS()), run().orientationLabel(HFB2, p, 0, 1));
    EXPECT_EQ(str(PhaseOrientationNames::C_AXIS()), run().orientationLabel(HFB2, p, 0, 2));
    EXPECT_EQ(str(PhaseOrientationNames::POLYCRYSTAL()), run().orientationLabel(HFB2, p, 0, 0));
    EXPECT_EQ(str(PhaseOrientationNames::POLYCRYSTAL()), run().orientationLabel(LUB4, p, 0, 0));
  }
  // Phase labels belong to a property, not to the material: phase 0 is the wire here and the solid
  // for the properties checked below.
  EXPECT_EQ("wire", run().phaseLabel(MGB2, P::ELECTRICAL_RESISTIVITY, 0));
  EXPECT_EQ("wire", run().phaseLabel(MGB2, P::ELECTRICAL_CONDUCTIVITY, 0));
  EXPECT_EQ("0 T field", run().orientationLabel(MGB2, P::ELECTRICAL_RESISTIVITY, 0, 0));
  EXPECT_EQ("18 T field", run().orientationLabel(MGB2, P::ELECTRICAL_CONDUCTIVITY, 0, 1));
  for (int p : {P::DL_L, P::DENSITY, P::MTE, P::HEAT_CAPACITY})
    EXPECT_EQ(str(PhaseOrientationNames::SOLID_PHASE), run().phaseLabel(MGB2, p, 0)) << p;
  EXPECT_EQ(nullptr, DataTest::phase(run().byId(MGB2), P::CTE, 0));
  // MgB2's field raises its resistivity at every temperature the two share.
  for (double x : {40.0, 100.0, 200.0, 250.0})
    EXPECT_GT(value(MGB2, P::ELECTRICAL_RESISTIVITY, 0, 1, x), value(MGB2, P::ELECTRICAL_RESISTIVITY, 0, 0, x)) << x;
  // The quoted polycrystal coefficients of HfB2 are the slope and the mean of
  // its quoted expansion.
  for (double x : {400.0, 900.0, 1400.0}) {
    // A central difference over 2 K stands in for the slope: at 400 K it takes the expansion at
    // 401 and 399 K and divides by 2.
    const double h = 1.0;
    EXPECT_NEAR((value(HFB2, P::DL_L, 0, 0, x + h) - value(HFB2, P::DL_L, 0, 0, x - h)) / (2 * h),
                value(HFB2, P::CTE, 0, 0, x), 1e-9);
    // The expansion is counted from 293 K, so at 900 K the mean coefficient is the expansion
    // divided by 607. A sample at 293 K itself would divide by zero.
    EXPECT_NEAR(value(HFB2, P::DL_L, 0, 0, x) / (x - 293), value(HFB2, P::MTE, 0, 0, x), 1e-8);
  }
}

}  // namespace
