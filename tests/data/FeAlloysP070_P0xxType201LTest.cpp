// Type 201L of zDefineFeAlloysP071: the record, the counts of its data sets,
// the cold-work and cold-reduction tables, the sets it shares with 201, the
// tested sheet's lot and converted test temperatures.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>

#include "data/FeAlloysP070_P0xxSupport.h"
#include "model/Orientation.h"

using namespace FeAlloysP070Test;

// Compares type 201L with its expected record, tables and curves, and with type 201, from which it
// takes several properties. Most tests read the set cached by type201L(); the load-order test
// fills its own array, because it needs both loaders run one after the other. In the tables the
// phase selects the direction or kind of loading and the orientation index selects the level of
// cold work, while phase 0 holds the curve against temperature. The tested-sheet checks tie the
// stress-strain curves to the tensile curves, so a change to one can fail the other.
TEST(FeAlloysP071, AppendsType201L) {
  expectRows(type201L(), 71,
             {{T201L, "201L", {{0, "S20103"}}, "austenitic",
               "bal. Fe, (16-18) Cr, (5.5-7.5) Mn, (3.5-5.5) Ni, 0.75 Si max, 0.25 N max, 0.03 C max (wt %)", 17, 58, 0,
               0}});
  // 75 is 17 curves plus 58 single values. The single values are 3 x 16 from the cold-work table,
  // 8 moduli and the resistivity pair.
  type201L().expectVersionCounts(75, {});
  // per property: curves and single values
  expectPropertyCounts(type201L().byId(T201L), {{5, 1, 16}, {13, 1, 16}, {29, 1, 16}, {2, 0, 1}, {10, 0, 1}, {9, 1, 0}, {25, 1, 0}, {3, 1, 8},
              {0, 1, 0},  {16, 1, 0},  {8, 1, 0},   {24, 1, 0}, {1, 1, 0}, {20, 1, 0}, {4, 5, 0}}, 75);
}

// The loader puts 201L right behind 201.
TEST(FeAlloysP071, FollowsType201) {
  FXArray<Material> m;
  // Filling starts at index 10 and the result is the next free index: separator at 10, 201 at 11,
  // 201L at 12, hence 13.
  EXPECT_EQ(13, DataTest::load(m, {"zDefineFeAlloysP070", "zDefineFeAlloysP071"}, 10, 20));
  EXPECT_EQ(-1, m[10].getUniqueID());
  EXPECT_EQ(T201, m[11].getUniqueID());
  EXPECT_EQ(T201L, m[12].getUniqueID());
}

TEST(FeAlloysP071, ColdWorkAndColdReductionTables) {
  const Steels& s = type201L();
  int estimated = 0;
  s.forEachSet([&](const Material&, int, int, int, const BlockOfData& d) {
    // rfind with position 0 can match only at the start of the note, so the phrase further inside
    // does not count.
    if (str(d.note).rfind("estimated value, ", 0) == 0) ++estimated;
  });
  // One estimate for each of the three properties, all at the transverse 0% level, as the loop
  // below confirms. An estimate added anywhere else in the record breaks this count.
  EXPECT_EQ(3, estimated);
  for (int p : {5, 13, 29}) {
    EXPECT_EQ("estimated value, transverse, 0% cold work, annealed, hardness HRB 93", str(s.at(T201L, p, 2, 0).note));
    EXPECT_EQ("effect of cold work on room temperature value, transverse", s.phaseLabel(T201L, p, 2));
    for (int phase : {1, 2})
      for (int k = 0; k < 8; ++k) {
        EXPECT_TRUE(s.at(T201L, p, phase, k).isSinglePointData());
      }
  }
  // values at both ends of the table, and the transverse yield at 40 % that
  // the source gives below the one at 30 %
  const struct {
    // The orientation is the row of the table, 0 to 7. Rows 4 and 5 of the transverse yield hold
    // 1093 and 1078, so a check that strength rises at each step would fail for this steel.
    int property, phase, orientation;
    double value;
  } values[] = {{5, 1, 0, 785},   {13, 1, 0, 396},  {29, 2, 0, 63},   {13, 2, 0, 416},  {29, 1, 3, 22.3},
                {13, 2, 4, 1093}, {13, 2, 5, 1078}, {5, 1, 7, 1766},  {13, 1, 7, 1649}, {29, 1, 7, 3},
                {5, 2, 7, 1762},  {13, 2, 7, 1623}, {29, 2, 7, 3.3}};
  for (const auto& v : values)
    EXPECT_DOUBLE_EQ(v.value, valueAt(s.at(T201L, v.property, v.phase, v.orientation), v.property, 293.15))
        << v.property << " " << v.phase << " " << v.orientation;
  // Table values are stored with six decimals, the resistivity below with eight; the text
  // comparison catches a change of format that a numeric one would miss.
  EXPECT_EQ("7.850000E+02", str(s.at(T201L, 5, 1, 0).getEquation(0)));
  EXPECT_EQ("2.070000E+02", str(s.at(T201L, 3, 1, 0).getEquation(0)));
  EXPECT_EQ("6.70000000E-07", str(s.at(T201L, 2, 0).getEquation(0)));
  expectTwin(s.at(T201L, 2, 0), s.at(T201L, 10, 0), "");
  EXPECT_EQ("effect of cold work on room temperature value, in tension", s.phaseLabel(T201L, 3, 1));
  EXPECT_EQ("effect of cold work on room temperature value, in compression", s.phaseLabel(T201L, 3, 2));
  const char* levels[] = {"annealed", "10% cold reduction", "20% cold reduction", "40% cold reduction"};
  // Both rows start from the same annealed 207, but tension first rises to 210 while compression
  // falls at once, so swapped phases show up from the second level on.
  const double tension[] = {207, 210, 192, 183}, compression[] = {207, 195, 190, 185};
  for (int k = 0; k < 4; ++k) {
    EXPECT_EQ(levels[k], s.orientationLabel(T201L, 3, 1, k));
    EXPECT_EQ(std::string("in tension, ") + levels[k], str(s.at(T201L, 3, 1, k).note));
    EXPECT_EQ(std::string("in compression, ") + levels[k], str(s.at(T201L, 3, 2, k).note));
    EXPECT_DOUBLE_EQ(tension[k], valueAt(s.at(T201L, 3, 1, k), 3, 293.15));
    EXPECT_DOUBLE_EQ(compression[k], valueAt(s.at(T201L, 3, 2, k), 3, 293.15));
  }
  EXPECT_FALSE(s.at(T201L, 3, 0).isSinglePointData());
  s.forEachSet([&](const Material&, int, int, int, const BlockOfData& d) {
    // Curves are left out because they may carry a reference temperature: the stress-strain sets
    // hold their test temperature there.
    if (d.isSinglePointData()) {
      EXPECT_EQ(0.0, d.getRefTemperatureK());
    }
  });
}

// Conductivity, specific heat, modulus and emissivity are 201's, from one place.
TEST(FeAlloysP071, SharedDataWith201) {
  const Steels& a = type201();
  const Steels& b = type201L();
  expectSameCurve(a.at(T201, 1, 0), b.at(T201L, 1, 0));
  expectSameCurve(a.at(T201, 9, 0), b.at(T201L, 9, 0));
  expectSameCurve(a.at(T201, 3, 0), b.at(T201L, 3, 0));
  expectSameCurve(a.at(T201, 20, 0, 0), b.at(T201L, 20, 0, 0));
  // The emissivity note is the same text in both records, while the three notes below are worded
  // for 201L and name 201 as the source.
  EXPECT_EQ(str(a.at(T201, 20, 0, 0).note), str(b.at(T201L, 20, 0, 0).note));
  EXPECT_EQ("data interpolated between $$20C$$ and $$100C$$, same data as for 201", str(b.at(T201L, 1, 0).note));
  EXPECT_EQ("limited data, data for 201", str(b.at(T201L, 9, 0).note));
  EXPECT_EQ("limited data, data for 201", str(b.at(T201L, 3, 0).note));
  // the coefficient is the derivative of dL/L, dL/L zero at 293 K
  EXPECT_NEAR(0, valueAt(b.at(T201L, 0, 0), 0, 293), 1e-6);
  for (double T : {400.0, 800.0, 1100.0})
    EXPECT_NEAR((valueAt(b.at(T201L, 0, 0), 0, T + 0.5) - valueAt(b.at(T201L, 0, 0), 0, T - 0.5)),
                valueAt(b.at(T201L, 16, 0), 16, T), 1e-9)
        << T;
}

TEST(FeAlloysP071, TestedSheet) {
  const Steels& s = type201L();
  // Composition and reference of the first tensile set serve as the yardstick for the other
  // tensile sets and the five stress-strain curves.
  const std::string lot = str(s.at(T201L, 5, 0).composition.getComposition());
  const std::string ref = str(s.at(T201L, 5, 0).getReference());
  EXPECT_EQ("bal. Fe, 0.047 C, 17.48 Cr, 6.74 Mn, 3.71 Ni, 0.32 Si, 0.23 Cu, 0.205 N, 0.05 Mo (wt %)", lot);
  EXPECT_NE(std::string::npos, ref.find("(2014)"));
  const double firstSpan[] = {20, 50, 150};
  const int props[] = {5, 13, 29};
  for (int i = 0; i < 3; ++i) {
    const BlockOfData& d = s.at(T201L, props[i], 0);
    EXPECT_EQ("annealed, pickled and skin-passed condition", s.phaseLabel(T201L, props[i], 0));
    EXPECT_EQ(0.0001, d.getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz());
    EXPECT_EQ(0.0, d.getRefTemperatureK());
    // Only the width of the first segment is compared, 20, 50 or 150 K, not its start.
    EXPECT_EQ(firstSpan[i], d.getTemperature(1) - d.getTemperature(0));
    // 200 C converted with 273.16, whereas the stress-strain sets below use 273.15. The two
    // offsets must not be unified without changing the expected values.
    EXPECT_EQ(473.16, d.getTemperature(2));
    EXPECT_EQ(lot, str(d.composition.getComposition()));
    EXPECT_EQ(ref, str(d.getReference()));
  }
  const double celsius[] = {0, 20, 50, 150, 200};
  for (int o = 0; o < 5; ++o) {
    SCOPED_TRACE(o);
    const BlockOfData& d = s.at(T201L, 4, 0, o);
    EXPECT_DOUBLE_EQ(celsius[o] + 273.15, d.getRefTemperatureK());
    char label[64];
    // %g prints whole degrees without decimals, so 150 gives "tested at $$150C$$, ...".
    std::snprintf(label, sizeof label, "tested at $$%gC$$, EE(1^-4)EE/s", celsius[o]);
    EXPECT_EQ(label, s.orientationLabel(T201L, 4, 0, o));
    EXPECT_EQ(lot, str(d.composition.getComposition()));
    EXPECT_EQ(ref, str(d.getReference()));
    EXPECT_EQ(0.0001, d.getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz());
    // The end strain is read at index 2 below, which is the last limit only while there are two
    // equations.
    EXPECT_EQ(2, d.getNumOfEqu());
    // the curve ends at the tensile strength times exp(uniform true strain)
    const double end = d.getTemperature(2);
    // For property 4 the limits are strains, not temperatures. The factor turns engineering
    // strength into true stress: an end strain of 0.3 would raise it by exp(0.3), about 1.35. The
    // margin is 2 % of the curve's own end value.
    EXPECT_NEAR(valueAt(s.at(T201L, 5, 0), 5, celsius[o] + 273.15) * std::exp(end), valueAt(d, 4, end),
                0.02 * valueAt(d, 4, end));
    // and starts at the yield strength
    EXPECT_NEAR(valueAt(s.at(T201L, 13, 0), 13, celsius[o] + 273.15), valueAt(d, 4, 0), 5);
  }
}
