// zDefineFeAlloysP127: 2304, 2315 and 2330.  The records and their sets,
// the elastic and resistivity sets 2304 shares with 2205, the expansion and
// diffusivity relations, the strain rates and test temperatures of the
// tension and hot-deformation curves, and the fatigue of carburized
// specimens.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "data/FeAlloysP116_Support.h"

using namespace FeAlloysP116Test;

namespace {

// The shorthand sits in an unnamed namespace, so the `s()` of another test file can't clash with
// it at link time. Tests below also reach for `duplex2205()` by name where 2304 is compared with
// 2205.
const Steels& s() { return duplex2304AndNickelSteels(); }

}  // namespace

TEST(FeAlloysP127, AppendsItsRecords) {
  // The four numbers that close a record start with its curve sets and its single-point sets, so
  // 2330's 9 and 1 mean nine curves and one single value. A set added to or taken from a record
  // must change its row here and the total below.
  expectRows(
      s(), 127,
      {{DUPLEX2304, "2304",
        {{0, "S32304"}, {1, "1.4362"}, {2, "X2CrNiN23-4"}, {4, "A276 / A479 / A955M"}, {8, "Z3CN 23-04 Az"}},
        "duplex enduramet 2304 SA479 BS 6744 SAF 2304 SS 2327",
        "bal. Fe, (22-24) Cr, (3.5-5.5) Ni, (0.2-0.6) Mo, (0.1-0.6) Cu, (0.05-0.2) N, 2 Mn max, 1 Si max, 0.03 C max, "
        "0.035 P max, 0.015 S max (wt %)",
        28, 0, 0, 0},
       {NICKEL2315, "2315", {{4, "A203"}}, "",
        "bal. Fe, (3.25-3.75) Ni, 0.16 C, (0.4-0.6) Mn, (0.2-0.35) Si, 0.04 P max, 0.04 S max (wt %)", 14, 0, 0, 0},
       {NICKEL2330, "2330", {{4, "A203"}}, "",
        "bal. Fe, (3.25-3.75) Ni, (0.28-0.33) C, (0.6-0.8) Mn, (0.2-0.35) Si, 0.04 P max, 0.04 S max (wt %)", 9, 1, 0,
        0}});
  // The total is the sum of the rows above: 28 + 14 + 9 curves and 1 single value make 52. The
  // identifiers must come to the same number.
  s().expectVersionCounts(52, {});
  EXPECT_EQ(52u, identifiers(s()).size());
  // This density is the one single-point set counted in 2330's row. Its note has to say that it is
  // an estimate, and its reference stays empty because no source is cited for it.
  const BlockOfData& rho = s().at(NICKEL2330, 24, 0, -1);
  EXPECT_TRUE(rho.isSinglePointData());
  EXPECT_EQ("estimated value", str(rho.note));
  EXPECT_EQ("", str(rho.reference));
}

// 2304's elastic constants and resistivity are the sets 2205 carries, from
// one place; only the notes differ.
TEST(FeAlloysP127, DuplexSetsSharedWith2205) {
  // Properties 3, 11, 19 and 27 are E, G, Poisson's ratio and the bulk modulus.
  for (int p : {3, 11, 19, 27}) {
    SCOPED_TRACE(p);
    const BlockOfData &own = s().at(DUPLEX2304, p, 0, -1), &other = duplex2205().at(DUPLEX2205, p, 0, -1);
    expectSameCurve(own, other);
    // 2205's note is 2304's note with the remark appended. An empty note gives just "same data as
    // for 2304", without a leading comma; a note "x" gives "x, same data as for 2304".
    EXPECT_EQ(str(own.note).empty() ? "same data as for 2304" : str(own.note) + ", same data as for 2304",
              str(other.note));
  }
  expectTwin(s().at(DUPLEX2304, 2, 0, -1), s().at(DUPLEX2304, 10, 0, -1), "");
  expectSameCurve(s().at(DUPLEX2304, 2, 0, -1), duplex2205().at(DUPLEX2205, 2, 0, -1));
  // The density at 293 K is handed over as the value from which the expansion scales the density
  // at other temperatures. 293 K is left out of the list, since the mean coefficient divides dL/L
  // by T - 293.
  expectExpansionRelations(s(), DUPLEX2304, valueAt(s().at(DUPLEX2304, 24, 0, -1), 24, 293), {373, 450, 570}, 1e-5);
  expectDiffusivityRelation(s(), DUPLEX2304, {293, 400, 500, 573}, 1e-3);
  expectExpansionRelations(s(), NICKEL2315, valueAt(s().at(NICKEL2315, 24, 0, -1), 24, 293), {180, 250, 365}, 2e-5);
  // Breakpoint 0 is where the first segment starts, so 2315's expansion begins at 172 K and the
  // 180 K tried above lies just inside its range.
  EXPECT_EQ(172, s().at(NICKEL2315, 0, 0, -1).getTemperature(0));
  // 2315's conductivity is of its normalized and tempered plate
  EXPECT_EQ((std::set<int>{0}), orientations(s(), NICKEL2315, 1, 0));
  // Orientation -1 addresses a set that has no orientation. With the plate's condition stored as
  // orientation 0, a lookup with -1 must find nothing, which is why the handbook table asks for
  // 2315's conductivity with 0.
  EXPECT_EQ(nullptr, s().find(NICKEL2315, 1, 0, -1));
}

TEST(FeAlloysP127, TensionAndHotDeformation) {
  for (int p : {5, 13, 29}) EXPECT_TRUE(s().find(DUPLEX2304, p, 0, -1)) << p;
  EXPECT_EQ((std::set<int>{0, 1, 2, 3, 4}), orientations(s(), DUPLEX2304, 4, 0));
  // Property 4 holds two studies: phase 0 is the sheet pulled at 20 C, phases 1 to 4 are hot
  // deformation, one strain rate each. Just the last phase has more than one test temperature.
  for (int q = 1; q < 4; ++q) EXPECT_EQ((std::set<int>{0}), orientations(s(), DUPLEX2304, 4, q)) << q;
  EXPECT_EQ((std::set<int>{0, 1, 2, 3}), orientations(s(), DUPLEX2304, 4, 4));
  const std::string sheet = str(s().at(DUPLEX2304, 4, 0, 0).getComposition());
  for (int r = 0; r < 5; ++r) {
    s().expectReferenceTemperature({DUPLEX2304, 4, 0, r, celsius(20)});
    s().expectExtras({DUPLEX2304, 4, 0, r, 0.000556, 1e10, 1});
    EXPECT_EQ(sheet, str(s().at(DUPLEX2304, 4, 0, r).getComposition())) << r;
  }
  const double rates[] = {0.1, 1.0, 10.0, 15.0};
  const std::string hot = str(s().at(DUPLEX2304, 4, 1, 0).getComposition());
  // The two studies tested different batches. Without this check, the composition comparisons on
  // either side would still pass if one batch had been copied to both.
  EXPECT_NE(sheet, hot);
  for (int q = 1; q < 5; ++q) {
    // Phase 4, at a rate of 15, has four curves, at 850, 900, 950 and 1000 C for r = 0 to 3. The
    // phases at 0.1, 1 and 10 have r = 0 alone, hence 850 C. Because phase 0 is the sheet, the
    // rate of phase q is `rates[q - 1]`.
    const int n = q == 4 ? 4 : 1;
    for (int r = 0; r < n; ++r) {
      SCOPED_TRACE(testing::Message() << q << "/" << r);
      s().expectReferenceTemperature({DUPLEX2304, 4, q, r, celsius(850 + 50 * r)});
      s().expectExtras({DUPLEX2304, 4, q, r, rates[q - 1], 1e10, 1});
      EXPECT_EQ(hot, str(s().at(DUPLEX2304, 4, q, r).getComposition()));
      EXPECT_EQ("the value at 0 plastic strain was difficult to determine and is an approximate value",
                str(s().at(DUPLEX2304, 4, q, r).note));
    }
    // Orientation 0 means 850 C in all four hot phases, so its label must not vary with the strain
    // rate.
    EXPECT_EQ(s().orientationLabel(DUPLEX2304, 4, 1, 0), s().orientationLabel(DUPLEX2304, 4, q, 0)) << q;
  }
  // the nickel steels' tensile sets by condition, one phase each
  for (int q = 0; q < 3; ++q) {
    for (int p : {5, 13}) EXPECT_TRUE(s().find(NICKEL2315, p, q, -1)) << q << " " << p;
    for (int p : {5, 29}) EXPECT_TRUE(s().find(NICKEL2330, p, q, -1)) << q << " " << p;
  }
  // Breakpoint 1 ends the first segment. The values are compared exactly, so a changed range in
  // the data shows up here.
  EXPECT_EQ(182, s().at(NICKEL2315, 13, 1, -1).getTemperature(1));
  EXPECT_EQ(188, s().at(NICKEL2315, 13, 2, -1).getTemperature(1));
  EXPECT_EQ(190, s().at(NICKEL2330, 29, 2, -1).getTemperature(1));
}

TEST(FeAlloysP127, FatigueOfCarburizedSpecimens) {
  EXPECT_EQ((std::set<int>{0, 1, 2}), orientations(s(), NICKEL2315, 6, 0));
  // The two steels file their three curves differently: 2315 as orientations of one phase, 2330 as
  // three phases with orientation 0.
  const struct {
    long uid;
    int phase, orientation;
  } curves[] = {{NICKEL2315, 0, 0}, {NICKEL2315, 0, 1}, {NICKEL2315, 0, 2},
                {NICKEL2330, 0, 0}, {NICKEL2330, 1, 0}, {NICKEL2330, 2, 0}};
  for (const auto& c : curves) {
    SCOPED_TRACE(testing::Message() << c.uid << " " << c.phase << "/" << c.orientation);
    const BlockOfData& d = s().at(c.uid, 6, c.phase, c.orientation);
    // Equation type 3 is the ln-ln form.
    EXPECT_EQ(3, (int)d.getEquationType());
    // The slot that holds the strain rate of a tension curve holds the stress ratio of a fatigue
    // curve, here R = -1.
    s().expectExtras({c.uid, 6, c.phase, c.orientation, -1, 1e10, 1});
    s().expectReferenceTemperature({c.uid, 6, c.phase, c.orientation, celsius(20)});
    const std::string label = s().orientationLabel(c.uid, 6, c.phase, c.orientation), note = str(d.note);
    // "maximum stress" has 14 characters, so the last 14 are compared. A shorter text would make
    // the start position wrap around and `substr` throw, which also fails the test.
    EXPECT_EQ("maximum stress", label.substr(label.size() - 14));
    EXPECT_EQ("maximum stress", note.substr(note.size() - 14));
    EXPECT_NE(std::string::npos, note.find("at room temperature: UTS = SS("));
  }
  for (int q = 0; q < 3; ++q) EXPECT_EQ((std::set<int>{0}), orientations(s(), NICKEL2330, 6, q)) << q;
  // the 2330 phases are named by their full treatment
  EXPECT_EQ("carburized at $$1650F$$ for 3 h, furnace cooled to $$1375F$$, oil quenched, tempered at $$300F$$",
            s().phaseLabel(NICKEL2330, 6, 0));
}
