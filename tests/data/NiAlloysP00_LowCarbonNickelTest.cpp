// Nickel 201, Nickel 270 and Duranickel 301 (zDefineNiAlloysP01): the records
// the class appends, the version histories, the single values written before
// the curves, the resistivity pairs and the stress-rupture metadata.
#include <gtest/gtest.h>

#include "catalog/TempConversion.h"
#include "data/NiAlloysTestSupport.h"

using namespace NiAlloysTest;

namespace {

// The ids select the three records of part 1 in the lookups below. Nickel 201 holds only curves,
// while the other two mix curves with single values, which is why the tests treat them
// differently.
constexpr long NICKEL_201 = 1839, NICKEL_270 = 16168, DURANICKEL = 1840;

// The part is loaded once, on the first call, and the tests share the result without changing it.
const Alloys& lowCarbonNickel() {
  static const Alloys a(1, 1);
  return a;
}

}  // namespace

TEST(NiAlloysP01, AppendsItsRecordsInOrder) {
  expectRows(lowCarbonNickel(), 1,
             {{NICKEL_201, "Nickel 201",
               {{0, "N02201"}, {1, "2.4068"}, {2, "LC-Ni99"}, {3, "NW2201"}, {4, "B160 / B161 / B162"}, {6, "5553"},
                {7, "5553"}},
               "NAS Ni201", "Ni",
               "99 Ni min, 0.25 Cu max, 0.4 Fe max, 0.35 Mn max, 0.02 C max, 0.35 Si max, 0.01 S max (wt %)", 22, 0,
               1708.15, 1718.15},
              {NICKEL_270, "Nickel 270", {{0, "N02270"}, {1, "2.4050"}, {2, "Ni99.8 / NR9995"}, {4, "F3"}}, "", "Ni",
               "99.9 Ni+Co, 0.01 Cu max, 0.05 Fe max, 0.003 Mn max, 0.02 C max, 0.003 S max, 0.005 Ti max, 0.005 Mg max, "
               "0.005 Si max (wt %)",
               4, 8, 0, 0, 1727.15},
              {DURANICKEL, "Duranickel 301", {{0, "N03301"}, {1, "2.4128"}}, "", "Ni",
               "93 Ni+Co, (4-4.75) Al, 1 Si max, (0.25-1) Ti, 0.25 Cu max, 0.6 Fe max, 0.5 Mn max, 0.3 C max, 0.01 S max "
               "(wt %)",
               11, 5, 1673.15, 1713.15}});
  const Alloys& a = lowCarbonNickel();
  EXPECT_EQ("Curie point near $$633K$$", str(a.byId(NICKEL_201).getMaterialNote()));
  EXPECT_EQ("Curie point near $$200F$$", str(a.byId(DURANICKEL).getMaterialNote()));
  for (long uid : {NICKEL_201, NICKEL_270, DURANICKEL}) expectOwnIdentifiers(a.byId(uid));
}

TEST(NiAlloysP01, NickelTwoSeventyAloneCarriesItsOwnHistory) {
  const Alloys& a = lowCarbonNickel();
  for (long uid : {NICKEL_201, NICKEL_270, DURANICKEL}) {
    // Counting the visited sets keeps the history check from passing on an empty walk, in which no
    // expectation would run.
    int n = 0;
    DataTest::forEachDataSet(a.byId(uid), [&](int, int, int, const BlockOfData& d) {
      ++n;
      EXPECT_EQ(uid == NICKEL_270 ? "974" : "948", str(d.getAddEditHistoryVersionStr())) << uid;
    });
    // The totals are curves plus single values from the record rows: 22 + 0, 4 + 8 and 11 + 5.
    EXPECT_EQ(uid == NICKEL_201 ? 22 : uid == NICKEL_270 ? 12 : 16, n);
  }
}

TEST(NiAlloysP01, ResistivityPairsShareOneText) {
  const Alloys& a = lowCarbonNickel();
  expectTwin(a.at(NICKEL_201, 2, 0), a.at(NICKEL_201, 10, 0), "annealed");
  EXPECT_EQ(1273.16, a.at(NICKEL_201, 10, 0).getTemperature(2));
  // the misspelt base note of Duranickel 301 is the source's own
  expectTwin(a.at(DURANICKEL, 2, 0), a.at(DURANICKEL, 10, 0), "aged-hardened");
  expectTwin(a.at(NICKEL_270, 2, 0), a.at(NICKEL_270, 10, 0), "");
  const BlockOfData& sigma = a.at(NICKEL_270, 10, 0);
  EXPECT_TRUE(sigma.isSinglePointData());
  // Both sets of the pair belong to one measured point, yet they evaluate to reciprocal values:
  // 7.5e-8 for property 2 and 1 / 7.5e-8, about 1.333e7, for property 10. The tolerances differ so
  // widely because the magnitudes do.
  EXPECT_NEAR(7.5e-8, valueAt(a.at(NICKEL_270, 2, 0), 2, 293.15), 1e-20);
  EXPECT_NEAR(1 / 7.5e-8, valueAt(sigma, 10, 293.15), 1);
  // The identifier joins unique id, property, phase and orientation; -1 in the last place stands
  // for a set held at phase level.
  EXPECT_EQ("16168|2|0|-1", str(a.at(NICKEL_270, 2, 0).getDatasetUniqueIdentifierStr()));
}

// The single values stand where they belong: Nickel 270's at phase
// level but for its strength, which lies on the annealed orientation.
TEST(NiAlloysP01, SingleValuesAreRoomTemperaturePoints) {
  const Alloys& a = lowCarbonNickel();
  // An orientation of -1 addresses a set at phase level and 0 the first orientation. Nickel 270
  // has six rows here for its eight single values, as its resistivity pair is covered by the test
  // above.
  const struct {
    long uid;
    int property, orientation;
    double value;
  } singles[] = {{NICKEL_270, 9, -1, 0.1099426},   {NICKEL_270, 1, -1, 0.86},     {NICKEL_270, 25, -1, 0.2098277},
                 {NICKEL_270, 5, 0, 345},          {NICKEL_270, 13, 0, 110},      {NICKEL_270, 29, 0, 50},
                 {DURANICKEL, 9, -1, 0.10396749521988527}, {DURANICKEL, 25, -1, 0.066292}, {DURANICKEL, 19, -1, 0.31},
                 {DURANICKEL, 11, -1, 79.00660305}, {DURANICKEL, 27, -1, 181.5765789}};
  for (const auto& s : singles) {
    SCOPED_TRACE(testing::Message() << s.uid << "|" << s.property << "|" << s.orientation);
    const BlockOfData& d = a.at(s.uid, s.property, 0, s.orientation);
    EXPECT_TRUE(d.isSinglePointData());
    EXPECT_EQ(293.15, d.getTemperature(0));
    // The tolerance scales with the value because the table runs from 0.066 to 345. It needs
    // positive values: a negative one would make the tolerance negative, and zero would demand an
    // exact match.
    EXPECT_NEAR(s.value, valueAt(d, s.property, 293.15), 1e-6 * s.value);
  }
  EXPECT_EQ("annealed", a.orientationLabel(NICKEL_270, 5, 0, 0));
  // Duranickel's moduli are those of its drawn-rod modulus and its ratio
  const double E = valueAt(a.at(DURANICKEL, 3, 0), 3, 293);
  // The shear modulus is E / (2 * (1 + 0.31)), so 79.0066 asks for an E of about 207. The
  // tolerance of 0.79 lets E stray by roughly 2, as the single value and the curve are stored
  // separately.
  EXPECT_NEAR(E / (2 * 1.31), 79.00660305, 0.01 * 79);
}

TEST(NiAlloysP01, StressRuptureCarriesItsTemperaturesAndMasterCurve) {
  const Alloys& a = lowCarbonNickel();
  // One temperature for each of the orientations 0 to 4, in that order; orientation 5 is the
  // master curve and is checked apart.
  const double fahrenheit[] = {800, 900, 1000, 1100, 1200};
  for (int o = 0; o < 5; ++o) {
    const BlockOfData& d = a.at(NICKEL_201, 22, 0, o);
    EXPECT_DOUBLE_EQ(TempConversion::convertFtoK(fahrenheit[o]), d.getRefTemperatureK()) << o;
    EXPECT_EQ(1, d.getNumOfEqu());
    EXPECT_EQ(3, (int)d.getEquationType());
  }
  // A worked value guards the conversion itself: (800 - 32) * 5 / 9 + 273.15 = 699.8167 K.
  EXPECT_NEAR(699.8167, a.at(NICKEL_201, 22, 0, 0).getRefTemperatureK(), 1e-4);
  // For a rupture curve these breakpoints limit the time, not the temperature; the test
  // temperature is kept in getRefTemperatureK.
  EXPECT_EQ(600, a.at(NICKEL_201, 22, 0, 0).getTemperature(0));
  EXPECT_EQ(4000, a.at(NICKEL_201, 22, 0, 0).getTemperature(1));
  EXPECT_EQ("1839|22|0|5", str(a.at(NICKEL_201, 22, 0, 5).getDatasetUniqueIdentifierStr()));
  // 699 and 922 are the whole kelvins of 800 F and 1200 F. The lower limit again fits the
  // parameter formula: 699.8 * (12 + 2) / 1000 is about 9.8.
  expectMasterCurve(a.find(NICKEL_201, 22, 0, 5), a.orientation(NICKEL_201, 22, 0, 5), {12, 699, 922, 10}, 9.8, 15.68);
}

// Nickel 201 takes Nickel 200's specific heat from one place; the step at the
// Curie point is the data sheet's, and the diffusivity follows it.
TEST(NiAlloysP01, SpecificHeatIsNickelTwoHundreds) {
  const Alloys& a = lowCarbonNickel();
  // Nickel 200 belongs to part 0, so that part is loaded as a second table beside the shared one,
  // just for this comparison.
  static const Alloys p00(0, 0);
  expectSameCurve(a.at(NICKEL_201, 9, 0, 0), p00.at(1838, 9, 0, 0));
  EXPECT_EQ(str(p00.at(1838, 9, 0, 0).note), str(a.at(NICKEL_201, 9, 0, 0).note));
  const BlockOfData& dif = a.at(NICKEL_201, 25, 0, 0);
  // The two temperatures straddle the 633 K Curie point given in the record's note, so a curve
  // that runs smoothly through it would fail the 10 percent step.
  EXPECT_GT(valueAt(dif, 25, 640) / valueAt(dif, 25, 630), 1.1);
  // the MTE and CTE follow the quoted expansion exactly
  const BlockOfData& dll = a.at(NICKEL_201, 0, 0);
  // The quotient below divides by T - 293, so the sample points have to stay away from 293 K.
  for (double T : {400.0, 900.0, 1300.0})
    EXPECT_NEAR(valueAt(dll, 0, T) / (T - 293), valueAt(a.at(NICKEL_201, 8, 0), 8, T), 1e-10) << T;
  // A difference across one kelvin centred on 500 K gives the slope there directly, which property
  // 16 must match.
  EXPECT_NEAR(valueAt(dll, 0, 500.5) - valueAt(dll, 0, 499.5), valueAt(a.at(NICKEL_201, 16, 0), 16, 500), 1e-10);
}
