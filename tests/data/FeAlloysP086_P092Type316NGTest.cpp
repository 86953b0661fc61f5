// The 316NG, 316 Ti, Alloy D9 and CF-8M stainless steels of
// zDefineFeAlloysP087: the records the class appends, the 316 sets they share
// with one another and with 316LN, the resistivity pair, converted test
// temperatures, metadata and the strain-life curves of Alloy D9.
#include <gtest/gtest.h>

#include <cmath>

#include "data/FeAlloysP086_P092Support.h"
#include "model/Orientation.h"

using namespace FeAlloysP086Test;

namespace {

const Steels& types316NG() { return only(87); }

// 316LN with them, for the sets the 316 family shares across the two classes
const Steels& types316LNto316NG() { return classes(86, 87); }

int countOf(long uid, int property) { return countSets(types316NG().byId(uid), property).all(); }

}  // namespace

TEST(FeAlloysP087, AppendsItsRecordsInOrder) {
  const std::vector<Designation> s31600 = {{0, "S31600"}, {1, "1.4401"}, {2, "X5CrNiMo17-12-2"}, {9, "0Cr17Ni12Mo2"}};
  expectRows(types316NG(), 87,
             {{S316NG, "316NG", s31600, "",
               "bal. Fe, 17.55 Cr, 13.5 Ni, 1.73 Mn, 2.5 Mo, 0.5 Si, 0.1 Cu, 0.1 N, 0.012 C, 0.02 P, 0.002 S (wt %)", 23,
               0, 1648.15, 1673.15},
              {S316TI, "316 Ti",
               {{0, "S31635"}, {1, "1.4571"}, {2, "X6CrNiMoTi17-12-2"}, {3, "SUS 316Ti"}, {8, "Z6CNDT17-12"},
                {9, "0Cr18Ni12Mo2Ti / 1Cr18Ni12Mo3Ti"}},
               "SINOXX 4571 Ravne PK12SP BS 320S31 SS 2350 17-11-2Ti 761",
               "bal. Fe, 0.08 C max, (16-18) Cr, (10-14) Ni, (2-3) Mo, 2 Mn max, 0.75 Si max, 0.7 Ti max, 0.1 N max, "
               "0.045 P max 0.03 S max (wt %)",
               25, 2, 0, 0},
              {D9, "Alloy D9", {}, "",
               "bal. Fe, 14.9 Ni, 14.8 Cr, 2.2 Mo, 1.5 Mn, 0.21 Ti, 0.045 N, 0.008 S, 0.013 P (wt %)", 26, 0, 0, 0},
              {CF8M, "CF-8M", s31600, "",
               "bal. Fe, (18-21) Cr, (9-12) Ni, (2-3) Mo, 1.5 Mn max, 1.5 Si max, 0.08 C max, 0.04 P max, 0.04 S max "
               "(wt %)",
               13, 0, 0, 0}});
}

// Sets per property: a set dropped, doubled or filed under the wrong
// property shows here.
TEST(FeAlloysP087, SetsPerProperty) {
  const struct {
    int property, ng, ti, d9, cf;
  } rows[] = {{0, 2, 2, 2, 1},  {1, 2, 2, 1, 0},  {2, 0, 1, 0, 0},  {3, 1, 1, 1, 1},  {4, 0, 6, 0, 0},
              {5, 0, 1, 0, 0},  {8, 2, 2, 2, 1},  {9, 2, 2, 1, 1},  {10, 0, 1, 0, 0}, {11, 1, 0, 1, 1},
              {13, 0, 1, 0, 0}, {14, 1, 0, 11, 2}, {16, 2, 2, 2, 1}, {19, 1, 0, 1, 1}, {24, 2, 2, 2, 1},
              {25, 2, 2, 1, 0}, {26, 1, 1, 0, 1}, {27, 1, 0, 1, 1}, {28, 3, 0, 0, 1}, {29, 0, 1, 0, 0}};
  int ng = 0, ti = 0, d9 = 0, cf = 0;
  for (const auto& r : rows) {
    SCOPED_TRACE(testing::Message() << "property " << r.property);
    EXPECT_EQ(r.ng, countOf(S316NG, r.property));
    EXPECT_EQ(r.ti, countOf(S316TI, r.property));
    EXPECT_EQ(r.d9, countOf(D9, r.property));
    EXPECT_EQ(r.cf, countOf(CF8M, r.property));
    ng += r.ng, ti += r.ti, d9 += r.d9, cf += r.cf;
  }
  EXPECT_EQ(23, ng);
  EXPECT_EQ(27, ti);
  EXPECT_EQ(26, d9);
  EXPECT_EQ(13, cf);
}

// The 316 sets come from one place: each record that has one holds the same
// breakpoints, texts, reference and version as the others.
TEST(FeAlloysP087, SharedSetsAreIdentical) {
  const Steels& s = types316LNto316NG();
  const struct {
    long a, b;
    int property, phase, orientation;
    bool sameNote;
  } shared[] = {
      {S316LN, S316NG, 0, 0, -1, true},  {S316LN, S316NG, 8, 0, -1, true},  {S316LN, S316NG, 24, 0, -1, true},
      {S316LN, S316NG, 16, 0, -1, false}, {S316LN, S316NG, 1, 0, -1, true},  {S316LN, S316NG, 1, 1, -1, true},
      {S316LN, S316NG, 9, 0, -1, true},  {S316LN, S316NG, 25, 0, -1, true}, {S316LN, S316NG, 25, 1, -1, true},
      {S316LN, S316NG, 3, 0, -1, true},  {S316LN, S316NG, 19, 0, -1, false}, {S316LN, S316NG, 28, 0, 2, false},
      {S316NG, S316TI, 0, 1, -1, true},  {S316NG, S316TI, 16, 1, -1, true}, {S316NG, S316TI, 8, 1, -1, true},
      {S316NG, S316TI, 24, 1, -1, true}, {S316NG, S316TI, 9, 0, -1, true},  {S316NG, S316TI, 9, 1, -1, true},
      {S316NG, S316TI, 26, 1, -1, true}, {S316NG, D9, 0, 0, -1, true},      {S316NG, D9, 8, 0, -1, true},
      {S316NG, D9, 24, 0, -1, true},     {S316NG, D9, 0, 1, -1, true},      {S316NG, D9, 24, 1, -1, true},
      {S316NG, CF8M, 16, 0, -1, true},   {S316NG, CF8M, 9, 0, -1, true},    {S316NG, CF8M, 26, 1, -1, true},
      {S316NG, CF8M, 3, 0, -1, true},    {S316NG, CF8M, 11, 0, -1, true},   {S316NG, CF8M, 19, 0, -1, true},
      {S316NG, CF8M, 27, 0, -1, true},   {S316LN, CF8M, 28, 1, -1, true}};
  for (const auto& k : shared) {
    SCOPED_TRACE(testing::Message() << k.a << " " << k.b << " " << k.property << " " << k.phase << " "
                                    << k.orientation);
    const BlockOfData& a = s.at(k.a, k.property, k.phase, k.orientation);
    const BlockOfData& b = s.at(k.b, k.property, k.phase, k.orientation);
    expectSameCurve(a, b);
    EXPECT_EQ(str(a.getAddEditHistoryVersionStr()), str(b.getAddEditHistoryVersionStr()));
    EXPECT_EQ(k.sameNote, str(a.note) == str(b.note));
  }
  // D9 takes the 316 moduli with notes and version of its own
  for (int p : {3, 11, 19, 27}) {
    expectSameSegments(s.at(S316NG, p, 0), s.at(D9, p, 0));
    EXPECT_EQ("820", str(s.at(D9, p, 0).getAddEditHistoryVersionStr()));
    EXPECT_NE(str(s.at(S316NG, p, 0).note), str(s.at(D9, p, 0).note));
  }
  // the liquid conductivity of 316 Ti begins at 1709 K on the same text
  const BlockOfData& kNG = s.at(S316NG, 1, 1);
  const BlockOfData& kTi = s.at(S316TI, 1, 1);
  EXPECT_EQ(kNG.getEquation(0), kTi.getEquation(0));
  EXPECT_EQ(1700, kNG.getTemperature(0));
  EXPECT_EQ(1709, kTi.getTemperature(0));
  EXPECT_EQ(kNG.getTemperature(1), kTi.getTemperature(1));
  // within the liquid block CTE and MTE hold one constant
  EXPECT_EQ(s.at(S316TI, 16, 1).getEquation(0), s.at(S316TI, 8, 1).getEquation(0));
  // D9's low-temperature CTE has the 316 breakpoints but texts of its own
  const BlockOfData& cteNG = s.at(S316NG, 16, 0);
  const BlockOfData& cteD9 = s.at(D9, 16, 0);
  for (int i = 0; i <= 3; ++i) EXPECT_EQ(cteNG.getTemperature(i), cteD9.getTemperature(i));
  for (int i = 0; i < 3; ++i) EXPECT_NE(cteNG.getEquation(i), cteD9.getEquation(i));
}

TEST(FeAlloysP087, ResistivityPairOf316Ti) {
  const Steels& s = types316NG();
  expectTwin(s.at(S316TI, 2, 0), s.at(S316TI, 10, 0), "");
  for (int p : {2, 10}) {
    const BlockOfData& d = s.at(S316TI, p, 0);
    EXPECT_TRUE(d.isSinglePointData());
    EXPECT_EQ(293.15, d.getTemperature(0));
  }
  EXPECT_NEAR(7.5e-7, valueAt(s.at(S316TI, 2, 0), 2, 293.15), 1e-15);
  EXPECT_NEAR(1.0 / 7.5e-7, valueAt(s.at(S316TI, 10, 0), 10, 293.15), 1);
}

TEST(FeAlloysP087, TestTemperaturesAreConverted) {
  const Steels& s = types316NG();
  const double f550 = (550 - 32) / 1.8 + 273.15;
  const struct {
    long uid;
    int property, phase, orientation;
    double kelvin;
  } rows[] = {{S316NG, 14, 0, 0, f550},  {CF8M, 14, 0, 0, f550},  {CF8M, 14, 0, 1, 598.15},
              {D9, 14, 0, 0, 823.15},    {D9, 14, 0, 5, 923.15},  {D9, 14, 1, 4, 923.15},
              {S316TI, 4, 0, 0, 298.15}, {S316TI, 4, 0, 5, 1023.15}, {S316NG, 0, 1, -1, 1707},
              {CF8M, 0, 0, -1, 293},     {S316TI, 16, 0, -1, 0}};
  for (const auto& r : rows)
    EXPECT_NEAR(r.kelvin, s.at(r.uid, r.property, r.phase, r.orientation).getRefTemperatureK(), 1e-9)
        << r.uid << " " << r.property << " " << r.phase << " " << r.orientation;
  // kelvin breakpoints stand as written
  EXPECT_EQ(1173.16, s.at(S316NG, 3, 0).getTemperature(2));
  EXPECT_EQ(1255.41, s.at(S316TI, 5, 0).getTemperature(3));
  EXPECT_EQ(1320.16, s.at(D9, 9, 0).getTemperature(1));
  EXPECT_EQ(673.16, s.at(S316TI, 3, 0).getTemperature(1));
}

TEST(FeAlloysP087, MetadataCarryTheirValues) {
  const Steels& s = types316NG();
  expectExtras(s.at(S316NG, 14, 0, 0), -1, 1e10, 1.0);
  expectExtras(s.at(CF8M, 14, 0, 1), -1, 1e10, 1.0);
  for (int o = 0; o < 6; ++o) expectExtras(s.at(D9, 14, 0, o), -1, 0.003, 1.0);
  for (int o = 0; o < 5; ++o) expectExtras(s.at(D9, 14, 1, o), -1, 0.003, 1.0);
  EXPECT_EQ(nullptr, s.find(D9, 14, 1, 5));
  for (int o = 0; o < 6; ++o) {
    const BlockOfData& d = s.at(S316TI, 4, 0, o);
    EXPECT_EQ(0.0004, d.getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz());
    EXPECT_FALSE(d.getComposition().empty());
    EXPECT_EQ(0, d.getTemperature(0));
  }
  // the tested lots' compositions differ from the record's own
  for (const BlockOfData* d : {&s.at(CF8M, 28, 1), &s.at(CF8M, 14, 0, 0), &s.at(CF8M, 14, 0, 1)}) {
    EXPECT_FALSE(d->getComposition().empty());
    EXPECT_NE(str(s.byId(CF8M).getComposition()), str(d->getComposition()));
  }
  EXPECT_EQ(1783, s.at(CF8M, 28, 1).getTemperature(0));
  // the CF-8M expansion passes through zero inside its range
  EXPECT_NEAR(0, valueAt(s.at(CF8M, 0, 0), 0, 293), 1e-8);
  EXPECT_EQ(273, s.at(CF8M, 0, 0).getTemperature(0));
}

TEST(FeAlloysP087, PhaseLabelsCountPerProperty) {
  const Steels& s = types316NG();
  EXPECT_EQ("solid", s.phaseLabel(S316NG, 24, 0));
  EXPECT_EQ("air", s.phaseLabel(S316NG, 14, 0));
  EXPECT_EQ("air", s.phaseLabel(CF8M, 14, 0));
  EXPECT_EQ("liquid", s.phaseLabel(D9, 24, 1));
  EXPECT_EQ("swaged 20%", s.phaseLabel(D9, 14, 1));
  EXPECT_EQ("solid", s.phaseLabel(S316TI, 9, 0));
  EXPECT_EQ("condition not specified, probably annealed", s.phaseLabel(S316TI, 5, 0));
  EXPECT_EQ("annealed at $$1100C$$, water quenched", s.phaseLabel(S316TI, 4, 0));
}

// Alloy D9's plastic strain-life curves are its total less its elastic
// curves; a sign or coefficient slip in any of the three breaks the sum.
TEST(FeAlloysP087, D9StrainAmplitudesAddUp) {
  const Steels& s = types316NG();
  const struct {
    int phase, total, elastic, plastic;
  } sets[] = {{0, 0, 1, 2}, {0, 3, 4, 5}, {1, 0, 1, 2}};
  for (const auto& k : sets) {
    const BlockOfData& t = s.at(D9, 14, k.phase, k.total);
    const double lo = t.getTemperature(0), hi = t.getTemperature(1);
    for (double n = lo; n <= hi; n *= 1.5) {
      SCOPED_TRACE(testing::Message() << k.phase << " " << k.total << " at " << n);
      const double total = valueAt(t, 14, n), elastic = valueAt(s.at(D9, 14, k.phase, k.elastic), 14, n),
                   plastic = valueAt(s.at(D9, 14, k.phase, k.plastic), 14, n);
      EXPECT_GT(plastic, 0);
      EXPECT_NEAR(total, elastic + plastic, 0.01 * total);
    }
  }
  // the swaged 650 C pair has no elastic curve: plastic stays below total
  for (double n = 100; n <= 4000; n *= 2)
    EXPECT_LT(valueAt(s.at(D9, 14, 1, 4), 14, n), valueAt(s.at(D9, 14, 1, 3), 14, n));
}
