// Monel 401 and Monel 404 (zDefineNiAlloysP04): the records, the ranges and
// labels of their sets, and the expansion of Monel 404 that follows its
// quoted mean coefficient.
#include <gtest/gtest.h>

#include "data/NiAlloysTestSupport.h"

using namespace NiAlloysTest;

namespace {

// The tests read one shared table loaded from part 4 and pick its records by these unique ids, so
// the ids have to match what that part appends. The record test checks order and text, the later
// ones the sets behind each id.
constexpr long MONEL_401 = 1843, MONEL_404 = 1844;

// The table is built on the first call and then shared by every test here, which is why it is
// handed out as const. The two arguments are the first and last part to load.
const Alloys& copperNickel() {
  static const Alloys a(4, 4);
  return a;
}

}  // namespace

TEST(NiAlloysP04, AppendsItsRecordsInOrder) {
  expectRows(copperNickel(), 4,
             {{MONEL_401, "Monel 401", {{0, "N04401"}}, "", "Ni",
               "bal. Cu, (40-45) Ni, 2.25 Mn max, 0.75 Fe max, 0.25 Co max, 0.25 Si max, 0.1 C max, 0.015 S max (wt %)", 4, 0},
              {MONEL_404, "Monel 404", {{0, "N04404"}}, "", "Ni",
               "(52-57) Ni+Co, (47-42) Cu, 0.15 C max, 0.5 Fe max, 0.1 Mn max, 0.1 Si max, 0.05 Al max, 0.024 S max (wt %)", 11,
               0}});
  for (long uid : {MONEL_401, MONEL_404}) expectOwnIdentifiers(copperNickel().byId(uid));
}

TEST(NiAlloysP04, SetsSpanTheirRangesUnderTheirLabels) {
  const Alloys& a = copperNickel();
  // One row per set: its outer breakpoints, the number of segments between them and its phase
  // label. Property 5 of Monel 404, for instance, has two segments with breakpoints 293, 755 and
  // 1255.41, of which the row holds the first and last.
  const struct {
    long uid;
    int property;
    double first, last;
    int segments;
    const char* phase;
  } rows[] = {{MONEL_401, 0, 77, 1366.51, 1, "solid"},     {MONEL_401, 16, 77, 1366.51, 1, "solid"},
              {MONEL_401, 24, 77, 1366.51, 1, "solid"},    {MONEL_401, 8, 77, 1366.51, 1, "solid"},
              {MONEL_404, 0, 293, 1088.71, 1, "solid"},    {MONEL_404, 16, 293, 1088.71, 1, "solid"},
              {MONEL_404, 24, 293, 1088.71, 1, "solid"},   {MONEL_404, 8, 293, 1088.71, 1, "solid"},
              {MONEL_404, 3, 293, 533.16, 1, "solid"},     {MONEL_404, 11, 293, 533.16, 1, "solid"},
              {MONEL_404, 19, 293, 533.16, 1, "solid"},    {MONEL_404, 27, 293, 533.16, 1, "solid"},
              {MONEL_404, 5, 293, 1255.41, 2, "annealed"}, {MONEL_404, 13, 293, 1255.41, 2, "annealed"},
              {MONEL_404, 29, 293, 1255.41, 2, "annealed"}};
  for (const auto& r : rows) {
    SCOPED_TRACE(testing::Message() << r.uid << " " << r.property);
    const BlockOfData& d = a.at(r.uid, r.property, 0);
    // A set of n segments has n + 1 breakpoints, so the segment count doubles as the index of the
    // last one below. The assertion stops the test before a wrong count is used as an index.
    ASSERT_EQ(r.segments, d.getNumOfEqu());
    EXPECT_EQ(r.first, d.getTemperature(0));
    EXPECT_EQ(r.last, d.getTemperature(r.segments));
    EXPECT_EQ(r.phase, a.phaseLabel(r.uid, r.property, 0));
    // Sets of both alloys must cite the same reference as property 0 of Monel 401; the first row
    // compares that set with itself.
    EXPECT_EQ(str(a.at(MONEL_401, 0, 0).getReference()), str(d.getReference()));
  }
  // The rows cover only the ends of a curve, so the inner breakpoints are checked here. They
  // differ between properties 5 and 29 although the outer ones agree.
  EXPECT_EQ(755, a.at(MONEL_404, 5, 0).getTemperature(1));
  EXPECT_EQ(810, a.at(MONEL_404, 29, 0).getTemperature(1));
  EXPECT_EQ("", str(a.at(MONEL_404, 3, 0).note));
  EXPECT_EQ("", str(a.at(MONEL_404, 11, 0).note));
  // The expansion is zero at its reference temperature, and the same 293 is subtracted in the next
  // test. Property 16 is a slope and carries 0 instead.
  EXPECT_EQ(293, a.at(MONEL_404, 0, 0).getRefTemperatureK());
  EXPECT_EQ(0, a.at(MONEL_404, 16, 0).getRefTemperatureK());
}

TEST(NiAlloysP04, Monel404ExpansionFollowsItsMeanCoefficient) {
  const Alloys& a = copperNickel();
  const BlockOfData& dll = a.at(MONEL_404, 0, 0);
  for (double T : {400.0, 700.0, 1000.0}) {
    // The mean coefficient times the distance from 293 K must give back the expansion; at 400 K
    // the factor is 107.
    EXPECT_NEAR(valueAt(a.at(MONEL_404, 8, 0), 8, T) * (T - 293), valueAt(dll, 0, T), 1e-10) << T;
    // The two points lie one kelvin apart, so their plain difference is already the slope at T and
    // needs no division.
    EXPECT_NEAR(valueAt(dll, 0, T + 0.5) - valueAt(dll, 0, T - 0.5), valueAt(a.at(MONEL_404, 16, 0), 16, T), 1e-10) << T;
  }
  // Poisson's ratio is E / (2G) - 1 of the record's moduli
  for (double T : {293.0, 533.16})
    EXPECT_NEAR(valueAt(a.at(MONEL_404, 3, 0), 3, T) / (2 * valueAt(a.at(MONEL_404, 11, 0), 11, T)) - 1,
                valueAt(a.at(MONEL_404, 19, 0), 19, T), 0.002);
}
