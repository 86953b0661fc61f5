// The commercially pure nickel grades of zDefineNiAlloysP00 (Nickel A,
// Nickel D and Nickel 200): the records the class appends, the sets the
// grades share from one place, the resistivity pair, the temperatures
// converted at load and the metadata of the mechanical sets.
#include <gtest/gtest.h>

#include "catalog/TempConversion.h"
#include "data/NiAlloysTestSupport.h"

using namespace NiAlloysTest;

namespace {

constexpr long NICKEL = 1836, NICKEL_D = 1837, NICKEL_200 = 1838;

const Alloys& commercialNickel() {
  static const Alloys a(0, 0);
  return a;
}

int countOf(long uid, int property) { return countSets(commercialNickel().byId(uid), property).all(); }

}  // namespace

TEST(NiAlloysP00, AppendsItsRecordsInOrder) {
  expectRows(commercialNickel(), 0,
             {{NICKEL, "Nickel (commercially pure)", {}, "Nickel A", "Ni", "bal. Ni, 1 others max (wt %)", 37, 0},
              {NICKEL_D, "Nickel D (211)", {{0, "N02211"}, {1, "2.4116"}}, "", "Ni",
               "92.8 Ni, 4.35 Mn, 1.27 Co, 1.35 Fe, 0.16 C, 0.06 Si (wt %)", 5, 0},
              {NICKEL_200, "Nickel 200",
               {{0, "N02200"}, {1, "2.4036 / 2.4040"}, {2, "Ni99.0"}, {4, "B160 / B161 / B162"}}, "", "Ni",
               "99 Ni min, 0.25 Cu max, 0.4 Fe max, 0.35 Mn max, 0.15 C max, 0.35 Si max, 0.01 S max (wt %)", 34, 0,
               1708.15, 1718.15}});
  const Alloys& a = commercialNickel();
  EXPECT_EQ("Curie temperature = $$633K$$", str(a.byId(NICKEL_200).getMaterialNote()));
  EXPECT_EQ("", str(a.byId(NICKEL).getMaterialNote()));
  for (long uid : {NICKEL, NICKEL_D, NICKEL_200}) expectOwnIdentifiers(a.byId(uid));
}

// Sets per property: a set dropped, doubled or filed under the wrong
// property shows here.
TEST(NiAlloysP00, SetsPerProperty) {
  const struct {
    int property, nickel, nickelD, nickel200;
  } rows[] = {{0, 1, 1, 1},  {1, 2, 1, 1},  {2, 0, 0, 1},  {3, 1, 0, 1},  {4, 4, 0, 5},  {5, 0, 0, 1},
              {6, 8, 0, 10}, {8, 1, 1, 1},  {9, 3, 0, 1},  {10, 0, 0, 1}, {11, 1, 0, 1}, {13, 0, 0, 1},
              {14, 3, 0, 3}, {16, 0, 1, 1}, {18, 1, 0, 0}, {19, 1, 0, 1}, {22, 5, 0, 0}, {24, 1, 1, 1},
              {25, 2, 0, 1}, {26, 1, 0, 0}, {27, 1, 0, 1}, {29, 0, 0, 1}, {38, 1, 0, 0}};
  int n = 0, d = 0, t = 0;
  for (const auto& r : rows) {
    EXPECT_EQ(r.nickel, countOf(NICKEL, r.property)) << "property " << r.property;
    EXPECT_EQ(r.nickelD, countOf(NICKEL_D, r.property)) << "property " << r.property;
    EXPECT_EQ(r.nickel200, countOf(NICKEL_200, r.property)) << "property " << r.property;
    n += r.nickel;
    d += r.nickelD;
    t += r.nickel200;
  }
  EXPECT_EQ(37, n);
  EXPECT_EQ(5, d);
  EXPECT_EQ(34, t);
}

// Nickel A and Nickel 200 take the elastic constants and the strain-life
// curves of annealed nickel from one place; only the modulus and ratio
// references are their own.
TEST(NiAlloysP00, SharedSetsAreIdentical) {
  const Alloys& a = commercialNickel();
  const struct {
    int property, phase, orientation;
    bool sameReference;
  } shared[] = {{3, 0, -1, false}, {11, 0, -1, true}, {19, 0, -1, false}, {27, 0, -1, false},
                {14, 0, 0, true},  {14, 0, 1, true},  {14, 0, 2, true}};
  for (const auto& k : shared) {
    SCOPED_TRACE(testing::Message() << k.property << " " << k.phase << " " << k.orientation);
    const BlockOfData& x = a.at(NICKEL, k.property, k.phase, k.orientation);
    const BlockOfData& y = a.at(NICKEL_200, k.property, k.phase, k.orientation);
    EXPECT_TRUE(sameCurve(x, y));
    EXPECT_EQ(str(x.note), str(y.note));
    EXPECT_EQ(k.sameReference, str(x.getReference()) == str(y.getReference()));
    EXPECT_EQ(a.orientationLabel(NICKEL, k.property, k.phase, k.orientation),
              a.orientationLabel(NICKEL_200, k.property, k.phase, k.orientation));
    expectExtras(x, y.getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz(),
                 y.getTrueStrainAtOnsetOfNecking_eNStrainRate(), y.getKtForFatigue());
  }
  // the e-N notes name the bath each curve was tested in
  EXPECT_NE(std::string::npos, str(a.at(NICKEL, 14, 0, 0).note).find("tested in liquid helium"));
  EXPECT_NE(std::string::npos, str(a.at(NICKEL, 14, 0, 2).note).find("tested in air"));
  EXPECT_NE(str(a.at(NICKEL, 3, 0).getReference()), str(a.at(NICKEL_200, 3, 0).getReference()));
}

TEST(NiAlloysP00, ResistivityPairSharesOneText) {
  const Alloys& a = commercialNickel();
  const BlockOfData& rho = a.at(NICKEL_200, 2, 0);
  const BlockOfData& sigma = a.at(NICKEL_200, 10, 0);
  expectTwin(rho, sigma, "annealed");
  const double breaks[] = {173, 673, 1373.16};
  for (int i = 0; i < 3; ++i) EXPECT_EQ(breaks[i], sigma.getTemperature(i));
  for (double T : {200.0, 673.0, 1000.0})
    EXPECT_NEAR(1 / valueAt(rho, 2, T), valueAt(sigma, 10, T), 1e-9 / valueAt(rho, 2, T));
}

TEST(NiAlloysP00, TemperaturesAreConvertedAtLoad) {
  const Alloys& a = commercialNickel();
  const struct {
    long uid;
    int property, phase, orientation;
    double kelvin;
  } rows[] = {{NICKEL, 4, 0, 0, 293.15},       {NICKEL, 4, 0, 1, 195},          {NICKEL, 6, 0, 0, 294.261111},
              {NICKEL, 6, 0, 1, 194.261111},   {NICKEL, 6, 1, 2, 77.594444},    {NICKEL, 6, 1, 3, 20.372222},
              {NICKEL, 14, 0, 0, 4},           {NICKEL, 14, 0, 2, 293.15},      {NICKEL, 22, 0, 0, 422.038889},
              {NICKEL, 22, 0, 1, 644.261111},  {NICKEL, 22, 0, 2, 755.372222},  {NICKEL, 22, 0, 3, 922.038889},
              {NICKEL, 22, 0, 4, 0},           {NICKEL, 0, 0, -1, 293},         {NICKEL, 24, 0, -1, 0},
              {NICKEL_200, 4, 0, 0, 293.15},   {NICKEL_200, 4, 1, 2, 76},       {NICKEL_200, 6, 0, 2, 293.15},
              {NICKEL_200, 6, 2, 1, 194.261111}, {NICKEL_200, 6, 2, 2, 77},     {NICKEL_200, 8, 0, -1, 293}};
  for (const auto& r : rows)
    EXPECT_NEAR(r.kelvin, a.at(r.uid, r.property, r.phase, r.orientation).getRefTemperatureK(), 1e-6)
        << r.uid << "|" << r.property << "|" << r.phase << "|" << r.orientation;
  EXPECT_DOUBLE_EQ(TempConversion::convertFtoK(-423), a.at(NICKEL, 6, 0, 3).getRefTemperatureK());
}

TEST(NiAlloysP00, MetadataCarryTheirValues) {
  const Alloys& a = commercialNickel();
  expectMasterCurve(a.find(NICKEL, 22, 0, 4), a.orientation(NICKEL, 22, 0, 4), {9.8, 422, 923, 17}, 4.371, 12.57);
  // the notched sheet (phase 1) carries Kt 3, the smooth sheet Kt 1
  for (int o = 0; o < 4; ++o) {
    expectExtras(a.at(NICKEL, 6, 0, o), -1, 1e10, 1.0);
    expectExtras(a.at(NICKEL, 6, 1, o), -1, 1e10, 3.0);
  }
  for (int o = 0; o < 3; ++o) expectExtras(a.at(NICKEL_200, 14, 0, o), -1, 1e10, 1.0);
  // strain rates: unknown for the sheet, 3.3e-4/s for the bars
  EXPECT_EQ(1e10, a.at(NICKEL_200, 4, 0, 0).getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz());
  for (int o = 0; o < 4; ++o) {
    EXPECT_EQ(0.00033, a.at(NICKEL_200, 4, 1, o).getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz());
    EXPECT_EQ(0.00033, a.at(NICKEL, 4, 0, o).getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz());
  }
  // tested batches: on the sets that name one, each its own; the record's composition stays
  EXPECT_EQ("bal. Ni, 0.23 Mn, 0.19 Fe, 0.05 C, 0.05 Si, 0.006 S, 0.04 Cu (wt %)", str(a.at(NICKEL, 6, 1, 3).getComposition()));
  EXPECT_EQ(str(a.at(NICKEL, 22, 0, 0).getComposition()), str(a.at(NICKEL, 22, 0, 4).getComposition()));
  EXPECT_EQ("bal. Ni, 0.3 Mn, 0.1 Fe, 0.06 C, 0.01 S (wt %)", str(a.at(NICKEL_200, 4, 1, 3).getComposition()));
  EXPECT_EQ("", str(a.at(NICKEL_200, 4, 0, 0).getComposition()));
  EXPECT_EQ("", str(a.at(NICKEL, 14, 0, 0).getComposition()));
  EXPECT_EQ("bal. Ni, 1 others max (wt %)", str(a.byId(NICKEL).getComposition()));
}

TEST(NiAlloysP00, SetsLieWhereTheirLabelsSay) {
  const Alloys& a = commercialNickel();
  // Nickel 200's conductivity, specific heat and diffusivity are of the annealed orientation
  for (int p : {1, 9, 25}) {
    EXPECT_EQ(nullptr, a.find(NICKEL_200, p, 0)) << p;
    EXPECT_EQ("annealed", a.orientationLabel(NICKEL_200, p, 0, 0)) << p;
  }
  EXPECT_NE(nullptr, a.find(NICKEL, 1, 0));
  EXPECT_EQ("liquid", a.phaseLabel(NICKEL, 1, 1));
  EXPECT_EQ("entire range", a.phaseLabel(NICKEL, 18, 0));
  EXPECT_EQ("annealed, Kt = 3", a.phaseLabel(NICKEL, 6, 1));
  EXPECT_EQ("Master curve (LMP)", a.orientationLabel(NICKEL, 22, 0, 4));
  // the solid specific heat of Nickel A has no note; its liquid one is a constant
  EXPECT_EQ("", str(a.at(NICKEL, 9, 0).note));
  EXPECT_EQ(1, a.at(NICKEL, 9, 1).getNumOfEqu());
  EXPECT_EQ(3184, a.at(NICKEL, 9, 1).getTemperature(1));
  // Nickel 200's S-N curves with a knee run flat to 1e9 cycles, but for the
  // cold-drawn rod in fresh water, which keeps falling
  const struct {
    int phase, orientation;
    bool flat;
  } knees[] = {{0, 0, true}, {0, 1, false}, {1, 0, true}, {1, 1, true}, {1, 2, true}};
  for (const auto& k : knees) {
    const BlockOfData& d = a.at(NICKEL_200, 6, k.phase, k.orientation);
    ASSERT_EQ(2, d.getNumOfEqu());
    EXPECT_EQ(1e9, d.getTemperature(2));
    EXPECT_EQ(k.flat, valueAt(d, 6, 1e9) == valueAt(d, 6, 2 * d.getTemperature(1))) << k.phase << " " << k.orientation;
  }
  EXPECT_EQ(1, a.at(NICKEL_200, 6, 0, 2).getNumOfEqu());
}

// Nickel 200's expansion is the data sheet's mean coefficient: its dL/L is
// MTE (T - 293 K) and zero at 293 K, its CTE the slope of that.
TEST(NiAlloysP00, ExpansionFollowsTheMeanCoefficient) {
  const Alloys& a = commercialNickel();
  const BlockOfData& dll = a.at(NICKEL_200, 0, 0);
  const BlockOfData& mte = a.at(NICKEL_200, 8, 0);
  const BlockOfData& cte = a.at(NICKEL_200, 16, 0);
  EXPECT_NEAR(0, valueAt(dll, 0, 293), 1e-12);
  for (double T : {100.0, 500.0, 900.0, 1300.0}) {
    EXPECT_NEAR(valueAt(mte, 8, T) * (T - 293), valueAt(dll, 0, T), 1e-9) << T;
    EXPECT_NEAR((valueAt(dll, 0, T + 0.5) - valueAt(dll, 0, T - 0.5)), valueAt(cte, 16, T), 1e-9) << T;
  }
}
