// Radon to plutonium: the sets that catch transcription faults.
#include <gtest/gtest.h>

#include <algorithm>

#include "catalog/DefinePropNames.h"
#include "data/ElementTestSupport.h"

using namespace ElementTest;

namespace {

// The indices run without a gap from radon, element 86, at 85 to plutonium, element 94, at 93;
// each is the atomic number less one.
const long RN = 85, FR = 86, RA = 87, AC = 88, TH = 89, PA = 90, U = 91, NP = 92, PU = 93;

// The texts keep the spelling of their set, so "2.48E+00" and "5.91 1.98e-3 0.0 0.0" are not
// brought to a common format. Actinium's specific heat is its heat capacity list with the molar
// mass 227.0280 appended, while thorium's is already divided: 10.99426 / 232.038 = 0.0473813.
const QuotedSet QUOTED[] = {
    {RN, DefinePropNames::VAPOR_PRESSURE, 0, -1,
     {"-6.042940660E-07x4 + 3.999273726E-04x3 - 9.936965167E-02x2 + 1.106800875E+01x - 4.657634053E+02",
      "-1.153676341E-08x4 + 1.089496876E-05x3 - 4.067110908E-03x2 + 7.415241323E-01x - 4.823988571E+01"}},
    {RN, DefinePropNames::DENSITY, 2, -1, {"2.656290E+00"}},
    {FR, DefinePropNames::DENSITY, 1, -1, {"2.48E+00"}},
    {FR, DefinePropNames::THERMAL_CONDUCTIVITY, 1, -1, {"1.5E-01"}},
    {AC, DefinePropNames::HEAT_CAPACITY, 0, -1, {"5.91 1.98e-3 0.0 0.0"}},
    {AC, DefinePropNames::SPECIFIC_HEAT, 0, -1, {"5.91 1.98e-3 0.0 0.0 227.0280"}},
    {TH, DefinePropNames::HEAT_CAPACITY, 1, -1, {"1.099426E+01"}},
    {TH, DefinePropNames::SPECIFIC_HEAT, 1, -1, {"4.738131E-02"}},
};

TEST(ElementsRadonToPlutonium, QuotedTextsStoredExactly) {
  expectQuoted(QUOTED);
}

TEST(ElementsRadonToPlutonium, RadonConductivityOnThreePhases) {
  const Material& rn = element(RN);
  // Vapor is phase 3 and gas is phase 2. Both start at 211 K, but the vapor curve stops at 377 K
  // together with the liquid, while the gas curve goes on to 1000 K.
  const struct { int phase; const char* label; double first, last; } phases[] = {
      {1, "liquid", 202, 377}, {3, "vapor", 211, 377}, {2, "gas", 211, 1000}};
  for (const auto& p : phases) {
    const BlockOfData* d = dataSet(rn, DefinePropNames::THERMAL_CONDUCTIVITY, p.phase);
    ASSERT_NE(nullptr, d) << p.label;
    EXPECT_EQ(p.label, str(phaseLabel(rn, DefinePropNames::THERMAL_CONDUCTIVITY, p.phase)));
    EXPECT_EQ(p.first, d->getTemperature(0));
    EXPECT_EQ(p.last, d->getTemperature(d->getNumOfEqu()));
  }
  EXPECT_EQ(nullptr, dataSet(rn, DefinePropNames::THERMAL_CONDUCTIVITY, 0));
  EXPECT_EQ("ideal gas", str(phaseLabel(rn, DefinePropNames::DENSITY, 2)));
  // The equation type decides how the stored text is read: the 2.656290E+00 quoted for this set is
  // an input to the ideal gas density and not a constant polynomial.
  EXPECT_EQ(EquationTypeEnums::IDEAL_GAS_DENSITY, dataSet(rn, DefinePropNames::DENSITY, 2)->getEquationType());
  EXPECT_EQ("948 990", str(dataSet(rn, DefinePropNames::VAPOR_PRESSURE, 0)->getAddEditHistoryVersionStr()));
}

TEST(ElementsRadonToPlutonium, FranciumLiquidRangeFollowsItsMeltingPoint) {
  const Material& fr = element(FR);
  for (int property : {DefinePropNames::DENSITY, DefinePropNames::THERMAL_CONDUCTIVITY}) {
    const BlockOfData* d = dataSet(fr, property, 1);
    ASSERT_NE(nullptr, d) << property;
    // The expected limits come from getTmp() and not from literals. If francium's melting point is
    // changed, both liquid ranges must move with it and keep their width of 10 K.
    EXPECT_EQ(fr.getTmp(), d->getTemperature(0));
    EXPECT_EQ(fr.getTmp() + 10, d->getTemperature(1));
  }
}

TEST(ElementsRadonToPlutonium, FranciumSingleValues) {
  const Material& fr = element(FR);
  // The values depend on each other. The specific heat is 7.6 / 223.02 = 0.0340776612, and the
  // diffusivity is conductivity over density times specific heat in joules: 0.15 / (2.48 *
  // 0.0340776612 * 4.184) = 0.424207. A new density or conductivity in QUOTED therefore changes
  // the first row here too.
  const struct { int property, phase; const char* text; } values[] = {
      {DefinePropNames::THERMAL_DIFFUSIVITY, 1, "4.24207400E-01"},
      {DefinePropNames::HEAT_CAPACITY, 0, "7.60000000E+00"},
      {DefinePropNames::SPECIFIC_HEAT, 0, "3.40776612E-02"},
      {DefinePropNames::HEAT_CAPACITY, 1, "7.60000000E+00"},
      {DefinePropNames::SPECIFIC_HEAT, 1, "3.40776612E-02"},
      {DefinePropNames::HEAT_CAPACITY, 2, "4.98000000E+00"},
      {DefinePropNames::SPECIFIC_HEAT, 2, "2.23298359E-02"},
  };
  for (const auto& v : values) {
    const BlockOfData* d = dataSet(fr, v.property, v.phase);
    ASSERT_NE(nullptr, d) << v.property << " " << v.phase;
    EXPECT_TRUE(d->isSinglePointData());
    EXPECT_EQ(v.text, str(d->getEquation(0)));
    EXPECT_EQ("970", str(d->getAddEditHistoryVersionStr()));
  }
  EXPECT_EQ(singleNote("same data given for solid and liquid phases"),
            str(dataSet(fr, DefinePropNames::HEAT_CAPACITY, 2)->getNote()));
}

TEST(ElementsRadonToPlutonium, ResistivityPairsShareTheirCurves) {
  // The two literals are joined at compile time, so the blank after "8 Ta," has to stay for the
  // text to match.
  const std::string pa = "99.95 (wt %) 0.05 at% impurities - 160 W, 97 Th, 73 Si, 36 Ti, 30 U, 24 Fe, 16 Zr, 12 Ac, 9 I, 8 Ta, "
                         "7 Sn, 6 Al, 6 K, 5 Ni, 6 Mg, 2 Cl, 2 Cu (ppm)";
  const TwinCase pairs[] = {
      {FR, 0, -1, "estimated data, 50% error", ""}, {FR, 1, -1, "estimated data, 50% error", ""},
      {RA, 0, -1, "estimated data, 80% uncertainty", ""}, {TH, 0, -1, "", ""},
      {PA, 0, -1, "sample prepared by reacting protactinium carbide with iodine, 14% error, average of 2 samples", pa},
      {NP, 0, -1, "", ""},
  };
  for (const auto& p : pairs) expectTwin(p);
  // The rows above have no field for the version, so it is checked separately, for radium only.
  EXPECT_EQ("970", str(dataSet(element(RA), DefinePropNames::ELECTRICAL_CONDUCTIVITY, 0)->getAddEditHistoryVersionStr()));
}

TEST(ElementsRadonToPlutonium, OrientationLevelConductivities) {
  // The last part of the identifier follows the orientation: 0 here, where the set sits under an
  // orientation, and -1 for uranium below, whose set hangs on the phase.
  EXPECT_EQ("924|1|0|0", str(dataSet(element(TH), DefinePropNames::THERMAL_CONDUCTIVITY, 0, 0)->getDatasetUniqueIdentifierStr()));
  EXPECT_EQ("928|1|0|0", str(dataSet(element(PU), DefinePropNames::THERMAL_CONDUCTIVITY, 0, 0)->getDatasetUniqueIdentifierStr()));
  EXPECT_EQ("annealed", str(orientationLabel(element(PU), DefinePropNames::THERMAL_CONDUCTIVITY, 0, 0)));
  EXPECT_EQ(nullptr, dataSet(element(TH), DefinePropNames::THERMAL_CONDUCTIVITY, 0));
  // Uranium's conductivity is phase level and starts at 0 K with no constant term.
  const BlockOfData* u = dataSet(element(U), DefinePropNames::THERMAL_CONDUCTIVITY, 0);
  ASSERT_NE(nullptr, u);
  EXPECT_EQ("926|1|0|-1", str(u->getDatasetUniqueIdentifierStr()));
  EXPECT_EQ(0.0, u->getTemperature(0));
}

TEST(ElementsRadonToPlutonium, ThoriumExpansionGroup) {
  const Material& th = element(TH);
  for (int property : {DefinePropNames::DL_L, DefinePropNames::MTE, DefinePropNames::DENSITY}) {
    const BlockOfData* d = dataSet(th, property, 0);
    ASSERT_NE(nullptr, d) << property;
    EXPECT_EQ(0.0, d->getTemperature(0));
    // Density is an absolute value and needs no reference temperature, so its field is 0, while
    // the two expansion properties refer to 293 K.
    EXPECT_EQ(property == DefinePropNames::DENSITY ? 0.0 : 293.0, d->getRefTemperatureK());
    // Three citations joined by two separators.
    const std::string ref = str(d->getReference());
    // The count is of single bars, so two separators give six bars and 6 / 3 = 2.
    EXPECT_EQ(2, (int)std::count(ref.begin(), ref.end(), '|') / 3) << ref;
  }
  // The gas specific heat breaks at 800 K, the heat capacity at 900 K.
  EXPECT_EQ(900.0, dataSet(th, DefinePropNames::HEAT_CAPACITY, 2)->getTemperature(1));
  // Index 1 is the boundary between the first and second equation. Dividing by the molar mass
  // would not move it, so the two gas sets were not simply scaled from one another and their
  // breaks must be kept apart.
  EXPECT_EQ(800.0, dataSet(th, DefinePropNames::SPECIFIC_HEAT, 2)->getTemperature(1));
}

TEST(ElementsRadonToPlutonium, PhaseChangeNotesAndLabels) {
  EXPECT_EQ("phase change near $$1650K$$", str(dataSet(element(TH), DefinePropNames::HEAT_CAPACITY, 0)->getNote()));
  EXPECT_EQ("phase change at $$1443K$$", str(dataSet(element(PA), DefinePropNames::SPECIFIC_HEAT, 0)->getNote()));
  EXPECT_EQ("phase changes at $$553K$$ and $$849K$$", str(dataSet(element(NP), DefinePropNames::HEAT_CAPACITY, 0)->getNote()));
  EXPECT_EQ("condensed phases", str(phaseLabel(element(RA), DefinePropNames::VAPOR_PRESSURE, 0)));
  EXPECT_EQ("entire range", str(phaseLabel(element(AC), DefinePropNames::VAPOR_PRESSURE, 0)));
  // Phase ranges need not meet the stored melting point.
  EXPECT_EQ(2023.16, dataSet(element(TH), DefinePropNames::SPECIFIC_HEAT, 0)->getTemperature(3));
  // The solid range ends at 2023.16 and the liquid one begins at 2023.0, so the two overlap by
  // 0.16 K. A lookup by temperature can find both phases in that interval.
  EXPECT_EQ(2023.0, dataSet(element(TH), DefinePropNames::SPECIFIC_HEAT, 1)->getTemperature(0));
  // Actinium's heat capacity has one equation, so index 1 is already the upper end of its range.
  EXPECT_EQ(1470.16, dataSet(element(AC), DefinePropNames::HEAT_CAPACITY, 0)->getTemperature(1));
}

TEST(ElementsRadonToPlutonium, SingleRoomTemperatureValues) {
  // These sets all hang on phase 0 without an orientation and hold one number as text. The version
  // is given per row because values of the same element can differ in it: radium's density has
  // "948", its conductivity "970".
  const struct { long index; int property; const char* text; const char* version; } values[] = {
      {RA, DefinePropNames::DENSITY, "5.00000000E+00", "948"},
      {RA, DefinePropNames::THERMAL_CONDUCTIVITY, "1.30000000E-02", "970"},
      {AC, DefinePropNames::DENSITY, "1.00700000E+01", "948"},
      {AC, DefinePropNames::THERMAL_CONDUCTIVITY, "1.20000000E-01", "948"},
      {AC, DefinePropNames::THERMAL_DIFFUSIVITY, "1.20000000E-01", "970"},
      {PA, DefinePropNames::THERMAL_DIFFUSIVITY, "2.56410000E-01", "948"},
      {PA, DefinePropNames::DENSITY, "1.53700000E+01", "948"},
      {PA, DefinePropNames::THERMAL_CONDUCTIVITY, "4.70000000E-01", "948"},
      {U, DefinePropNames::DENSITY, "1.89000000E+01", "948"},
      {NP, DefinePropNames::DENSITY, "2.04000000E+01", "948"},
      {PU, DefinePropNames::DENSITY, "1.98000000E+01", "948"},
  };
  for (const auto& v : values) {
    const BlockOfData* d = dataSet(element(v.index), v.property, 0);
    ASSERT_NE(nullptr, d) << v.index << " " << v.property;
    EXPECT_TRUE(d->isSinglePointData());
    EXPECT_EQ(v.text, str(d->getEquation(0)));
    EXPECT_EQ(v.version, str(d->getAddEditHistoryVersionStr()));
  }
  // Uranium's density is expected to carry no citation, so code that shows references has to cope
  // with an empty text.
  EXPECT_EQ("", str(dataSet(element(U), DefinePropNames::DENSITY, 0)->getReference()));
}

}  // namespace
