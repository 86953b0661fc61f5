// Saving, loading, deleting and plotting a data set of the user-material
// editor, on its form and its own copy of the material.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "catalog/DefinePropNames.h"
#include "usermats/UserMatDataSet.h"

namespace {

// Drives UserMatDataSet's save, load, remove and plotCurve through an Editor that holds the form,
// selection, units choice and material they share. Texts put into the form are read by save() into
// the material; load() starts a blank form and fills it back from that material, so what a test
// then finds there has made the whole round trip. Because the form is replaced, tests that save
// again after a load enter the material name first. Refusals are checked by their message text and
// by what the material holds afterwards. Plotting needs the form alone, without a stored data set.
const OutputOptions::Formatting FORMATTING;

struct Editor {
  // Type 5 reads the rows of the table; the tests of types 0 and 4 fill zone limits and
  // coefficients instead. With these defaults a test that adds two good rows can save at once.
  Editor() {
    material.setIsUserMat(true);
    form.name = "My alloy";
    form.eqnType = 5;
    at.property = 1;
    at.phase = 0;
    at.phaseName = "solid";
  }
  // Writes from row 0 on and leaves later rows as they were, so a shorter second call does not
  // clear the table. The table must already have as many rows as there are pairs, since none are
  // added here.
  void rows(std::initializer_list<std::pair<const char*, const char*>> cells) {
    int r = 0;
    for (const auto& c : cells) {
      form.table[r][0] = c.first;
      form.table[r][1] = c.second;
      ++r;
    }
  }
  // The 7 is the number the saved material is expected to return as its unique ID.
  UserMatDataSet::SaveResult save() { return UserMatDataSet::save(form, at, units, FORMATTING, material, 7); }
  // The form is blanked so that no typed text can pass for a loaded one. The units choice is not
  // reset; a test that checks units replaces it first.
  UserMatDataSet::LoadResult load() {
    form = UserMatForm();
    return UserMatDataSet::load(material, at, FORMATTING, form, units);
  }
  // Looks up the phase at the current selection, so changing `at` changes the answer. The property
  // must exist, as its pointer is used unchecked.
  const Phase* phase() const { return material.getProperty(at.property)->getPhase(at.phase); }

  Material material;
  UserMatForm form;
  UserMatSelection at;
  UserMatUnitsChoice units;
};

}  // namespace

TEST(UserMatDataSet, XyPairsStoreSegmentsAndLoadBack) {
  Editor e;
  e.rows({{"300", "10"}, {"400", "12"}, {"500", "16"}});
  const UserMatDataSet::SaveResult r = e.save();
  ASSERT_TRUE(r.stored) << r.message.text();
  EXPECT_TRUE(r.message.empty());
  EXPECT_STREQ(r.unitsText.text(), "T_K 1.000000000e+00");
  const Phase* phase = e.phase();
  ASSERT_NE(phase, nullptr);
  // Three points make two segments, bounded by temperatures 0 to 2.
  ASSERT_EQ(phase->getNumEquation(), 2);
  EXPECT_EQ(phase->getTemperature(0), 300);
  EXPECT_EQ(phase->getTemperature(2), 500);
  // A segment's text begins with its starting point, then gives the line through both ends. From
  // (300, 10) to (400, 12) the slope is 2/100 = 0.02 and the constant 10 - 0.02 * 300 = 4.
  EXPECT_STREQ(phase->getEquation(0).text(),
               "3.00000000E+02 + 1.00000000E+01 + 2.00000000E-02x + 4.00000000E+00");
  // The last segment has no successor to carry its end point, so it puts that first: (500, 16),
  // then its start (400, 12), then the line with slope 4/100 = 0.04 and constant 12 - 0.04 * 400 =
  // -4.
  EXPECT_STREQ(phase->getEquation(1).text(),
               "5.00000000E+02 + 1.60000000E+01 + 4.00000000E+02 + 1.20000000E+01 + "
               "4.00000000E-02x - 4.00000000E+00");
  EXPECT_STREQ(phase->getUserMatUnitsStr().text(), "T_K 1.000000000e+00");
  EXPECT_STREQ(phase->getAddEditHistoryVersionStr().text(), "100");
  EXPECT_STREQ(e.material.getFullName().text(), "My alloy");
  EXPECT_EQ(e.material.getUniqueID(), 7);

  const UserMatDataSet::LoadResult loaded = e.load();
  ASSERT_TRUE(loaded.found) << loaded.message.text();
  EXPECT_TRUE(loaded.message.empty()) << loaded.message.text();
  EXPECT_EQ(e.form.eqnType, 5);
  // The cells come back reformatted, not as typed: two decimals for the temperature, exponent form
  // with six decimals for the value.
  const char* expected[3][2] = {{"300.00", "1.000000e+01"}, {"400.00", "1.200000e+01"},
                                {"500.00", "1.600000e+01"}};
  for (int row = 0; row < 3; ++row)
    for (int c = 0; c < 2; ++c) EXPECT_STREQ(e.form.table[row][c].text(), expected[row][c]);
  EXPECT_TRUE(e.form.table[3][0].empty());
}

TEST(UserMatDataSet, UnitsOfXyPairsComeBackFromTheFile) {
  Editor e;
  e.units.choose(UserMatUnitsChoice::TEMPERATURE, 1);
  e.units.choose(UserMatUnitsChoice::THERMAL_CONDUCTIVITY, 2);  // W/(m-K)
  // The form's own units item for the first column has to agree with the units choice, so both are
  // set to item 1.
  e.form.unitsItems[0] = 1;
  e.rows({{"20", "15"}, {"100", "16"}});
  ASSERT_TRUE(e.save().stored);
  // The units string records the temperature scale and the factor of the value's unit, here 100
  // for item 2.
  EXPECT_STREQ(e.phase()->getUserMatUnitsStr().text(), "T_C 1.000000000e+02");
  // Temperatures are stored in kelvin whatever was typed: 20 C becomes 20 + 273.15 = 293.15.
  EXPECT_NEAR(e.phase()->getTemperature(0), 293.15, 1e-9);
  // With an unused units choice, items 1 and 2 can come back only from the stored units string.
  UserMatUnitsChoice fresh;
  e.units = fresh;
  ASSERT_TRUE(e.load().found);
  EXPECT_EQ(e.units.shownItem(UserMatUnitsChoice::TEMPERATURE), 1);
  EXPECT_EQ(e.units.shownItem(UserMatUnitsChoice::THERMAL_CONDUCTIVITY), 2);
  EXPECT_STREQ(e.form.table[0][0].text(), "20.00");
}

TEST(UserMatDataSet, RoomTemperatureValue) {
  Editor e;
  e.form.roomTemperature = true;
  // A room-temperature value is a table of a single row, and the load must give back that size
  // too.
  e.form.table.assign(1, UserMatForm::Row());
  e.rows({{"293.15", "5"}});
  ASSERT_TRUE(e.save().stored);
  EXPECT_TRUE(e.phase()->isSinglePointData());
  // Another temperature unit chosen after the save must not alter the 293.15 that the load shows.
  e.units.choose(UserMatUnitsChoice::TEMPERATURE, 3);
  ASSERT_TRUE(e.load().found);
  EXPECT_TRUE(e.form.roomTemperature);
  ASSERT_EQ(e.form.table.size(), 1u);
  EXPECT_STREQ(e.form.table[0][0].text(), "293.15");
  EXPECT_STREQ(e.form.table[0][1].text(), "5.000000e+00");
  // A value of 0 is no data.
  Editor zero;
  zero.form.roomTemperature = true;
  zero.form.table.assign(1, UserMatForm::Row());
  zero.rows({{"293.15", "0"}});
  EXPECT_STREQ(zero.save().message.text(), "At least 1 coefficient must be non-zero.");
}

TEST(UserMatDataSet, FittedEquationsLoadBackTheirCoefficients) {
  Editor e;
  e.at.property = 17;
  e.form.eqnType = 4;
  e.form.zoneMin[0] = "300";
  e.form.zoneMax[0] = "500";
  const char* c[4] = {"1.5", "2.5", "-3.5", "4.5"};
  for (int p = 0; p < 4; ++p) e.form.coefficients[0][p] = c[p];
  ASSERT_TRUE(e.save().stored);
  ASSERT_TRUE(e.load().found);
  for (int p = 0; p < 4; ++p)
    EXPECT_DOUBLE_EQ(FoxCompat::toDouble(e.form.coefficients[0][p]), FoxCompat::toDouble(c[p])) << p;
  EXPECT_STREQ(e.form.zoneMin[0].text(), "300.00");

  Editor poly;
  poly.form.eqnType = 0;
  poly.form.zoneMin[0] = "100";
  poly.form.zoneMax[0] = "900";
  poly.form.coefficients[0][1] = "2";
  ASSERT_TRUE(poly.save().stored);
  ASSERT_TRUE(poly.load().found);
  // Index 1 is the factor of x. Powers with a coefficient of zero come back as empty cells, the
  // constant at index 0 included.
  EXPECT_STREQ(poly.form.coefficients[0][1].text(), "2.000000000000e+00");
  EXPECT_TRUE(poly.form.coefficients[0][6].empty());
  EXPECT_TRUE(poly.form.coefficients[0][0].empty());
}

TEST(UserMatDataSet, RefusedEntriesLeaveTheMaterialAlone) {
  // Fewer than two readable rows ask for at least 2 rows; with two good rows, a bad or half-filled
  // third one, or a blank row before a filled one, is a datapoint error. Scale 1 is Celsius, so
  // -300 is -26.85 K and too low, though 20 is fine.
  struct Case {
    std::vector<std::pair<const char*, const char*>> rows;
    int scale;
    const char* start;  // of the message
  } cases[] = {
      {{{"300", "1"}, {"300", "2"}}, 0, "Check your data points.\n\nThe \"T (K)\" values must increase"},
      {{{"-300", "1"}, {"20", "2"}}, 1, "Check your data points.\n\nSome of the \"T (K)\" values are too low."},
      {{{"300", "1"}, {"400", "2"}, {"500", ""}}, 0, "Check your datapoints, either a non-number"},
      {{{"300", "1"}, {"400", ""}}, 0, "You must enter at least 2 rows"},
      {{{"300", "1"}, {"400", "12abc"}}, 0, "You must enter at least 2 rows"},
      {{{"300", "1"}, {"400", "2"}, {"500", "12abc"}}, 0, "Check your datapoints"},
      {{{"300", "1"}, {"400", "2"}, {"", ""}, {"600", "3"}}, 0, "Check your datapoints"},
  };
  for (const Case& c : cases) {
    Editor e;
    e.form.xHeading = "T (K)";
    e.form.unitsItems[0] = c.scale;
    e.units.choose(UserMatUnitsChoice::TEMPERATURE, c.scale);
    int r = 0;
    for (const auto& cell : c.rows) {
      e.form.table[r][0] = cell.first;
      e.form.table[r][1] = cell.second;
      ++r;
    }
    const UserMatDataSet::SaveResult result = e.save();
    EXPECT_FALSE(result.stored);
    // find() returning 0 means the message begins with the expected text; the rest of it is left
    // open.
    EXPECT_EQ(result.message.find(c.start), 0) << result.message.text();
    EXPECT_FALSE(e.material.getAvailableProperty(1));
  }
  Editor e;
  // Exponent notation is a valid number in a cell.
  e.rows({{"1e3", "1"}, {"2e3", "2"}});
  EXPECT_TRUE(e.save().stored);
  // A second row without y keeps the stored data set available.
  e.rows({{"300", "1"}, {"400", ""}});
  e.save();
  EXPECT_TRUE(e.phase()->getAvailability());
  // An empty table drops it.
  e.form.clearDataSet();
  // Clearing the form leaves the material untouched; it is this save that makes the stored set
  // unavailable.
  e.save();
  EXPECT_FALSE(e.phase()->getAvailability());
}

TEST(UserMatDataSet, FormChecks) {
  Editor noName;
  // A name of blanks counts as none.
  noName.form.name = "  ";
  EXPECT_STREQ(noName.save().message.text(), "You must enter a material name.");
  Editor creep;
  creep.at.property = 39;
  creep.form.metaData = "0";
  EXPECT_STREQ(creep.save().message.text(), "The creep time must be > 0 and < 1.0e+09.");
  // The lower limit is exclusive but has no margin: 1e-6 passes where 0 was refused.
  creep.form.metaData = "1e-6";
  creep.rows({{"0.1", "1"}, {"0.2", "2"}});
  EXPECT_TRUE(creep.save().stored);
  Editor quoted;
  quoted.form.name = "a\"b\nc";
  quoted.rows({{"300", "1"}, {"400", "2"}});
  ASSERT_TRUE(quoted.save().stored);
  // Double quotes become single ones and a line break becomes a blank in the stored name.
  EXPECT_STREQ(quoted.material.getFullName().text(), "a'b c");
}

// The reference temperature, the metadata and the table's cells are read
// by the checked reader: a text it refuses is refused with the field's
// message and stores nothing ("nan" and "1e999" had been stored as the
// reference temperature, "nan" as a creep time, "0x10" as a point's 16).
TEST(UserMatDataSet, TypedTextsAreReadByTheCheckedReader) {
  const char* const CHECK = "Check your datapoints, either a non-number was entered or there are some empty cells in the table.";
  const char* const CREEP = "The creep time must be > 0 and < 1.0e+09.";
  // A refused row has one faulty field and valid ones beside it, so the message shows which check
  // stopped the save. An overflowing 1e999 gets a message of its own as a reference temperature,
  // the range message as a creep time, and the general one in a cell.
  const struct Case {
    int property;
    const char *referenceTemperature, *metaData, *cell;
    const char* message;  // empty: stored
  } cases[] = {
      {1, "293", "", "2", ""},
      {1, " 293 ", "", "2", ""},
      {1, "293K", "", "2", "The reference temperature must be a number."},  // the whole field
      {1, "nan", "", "2", "The reference temperature must be a number."},
      {1, "0x1p8", "", "2", "The reference temperature must be a number."},
      {1, "1e999", "", "2", "The reference temperature is too large."},
      {39, "293", "nan", "2", "The creep time must be a number."},
      {39, "293", "0x10", "2", "The creep time must be a number."},
      {39, "293", "1e999", "2", CREEP},
      {1, "293", "", "0x10", CHECK},
      {1, "293", "", "nan", CHECK},
      {1, "293", "", "inf", CHECK},
      {1, "293", "", "1e999", CHECK},
  };
  for (const Case& c : cases) {
    Editor e;
    e.at.property = c.property;
    e.form.referenceTemperature = c.referenceTemperature;
    e.form.metaData = c.metaData;
    // The cell under test sits in the third row: two good rows stay before it, so a bad cell
    // cannot be mistaken for too few rows.
    e.rows({{"300", "1"}, {"400", "2"}, {"500", c.cell}});
    const UserMatDataSet::SaveResult r = e.save();
    EXPECT_STREQ(r.message.text(), c.message) << c.referenceTemperature << " " << c.metaData << " " << c.cell;
    EXPECT_EQ(r.stored, !*c.message);
    if (r.stored) {
      EXPECT_EQ(e.phase()->getRefTemperatureK(), 293);
    }
    // Its plot takes the rows down to a cell that does not read.
    const UserMatDataSet::PlotCurve plot = UserMatDataSet::plotCurve(e.form, 1, false);
    // Compared as std::string, by content. A bad third cell leaves two points to plot; faults in
    // the other fields do not shorten the curve, which keeps three.
    EXPECT_EQ(plot.x.no(), std::string(c.message) == CHECK ? 2 : 3) << c.cell;
    for (int i = 0; i < plot.y.no(); ++i) EXPECT_TRUE(std::isfinite(plot.y[i])) << c.cell;
  }
}

namespace {

/// A stored number outside the range the editor takes of a typed one, as a
/// copied built-in material or the file's reader gives it, and the field
/// that shows it, typed anew with that number.
struct StoredOutsideRange {
  const char* what;
  int property;
  EquationTypeEnums::EquationFitTypes type;  ///< X_Y_PAIR_USER_DATA with single: a room-temperature value
  bool single;
  // Temperatures at the two ends of the zone; left empty for a single value, which does not use
  // them.
  double bounds[2];
  // For a single value this is a plain number and is converted to one; otherwise it is stored as
  // the equation's text.
  const char* equation;
  // metaData reaches the material only if the property has such a field, and refT only if the
  // value is not single.
  double refT, metaData;
  // Enters the stored number in its field as a user would, leaving the other fields as loaded.
  void (*typeAnew)(UserMatForm&);
  const char* refusal;  ///< of the number typed
};

const StoredOutsideRange STORED_OUTSIDE_RANGES[] = {
    {"a strain rate of 0", 4, EquationTypeEnums::POLYNOMINAL, false, {0.001, 0.2}, "1.0E+03x + 1.0E+02", 293, 0,
     [](UserMatForm& f) { f.metaData = "0"; }, "The strain rate must be > 0 and < 1.0e+06."},
    {"an R-value not given", 6, EquationTypeEnums::POLYNOMINAL_FIT_OF_LN_X, false, {1e3, 1e7}, "-2.0E+01x + 5.0E+02",
     293, 1e10, [](UserMatForm& f) { f.metaData = "1e10"; }, "The R-value must be > -100 and < 1.0e+02."},
    {"a measurement wavelength of 0", 46, EquationTypeEnums::X_Y_PAIR_USER_DATA, true, {}, "1.5", 293.15, 0,
     [](UserMatForm& f) { f.metaData = "0"; }, "The measurement wavelength must be > 1 and < 1.0e+06."},
    {"a reference temperature below 0", 4, EquationTypeEnums::POLYNOMINAL, false, {0.001, 0.2}, "1.0E+03x", -5, 1,
     [](UserMatForm& f) { f.referenceTemperature = "-5"; }, "The reference temperature must be >= 0.0."},
    {"a zone of zeros", 0, EquationTypeEnums::POLYNOMINAL, false, {300, 900}, "0.000000000E+00", 293, 0,
     [](UserMatForm& f) { f.coefficients[0][0] = "0"; }, "At least 1 coefficient must be non-zero."},
    {"a room-temperature value of 0", 1, EquationTypeEnums::X_Y_PAIR_USER_DATA, true, {}, "0", 293.15, 0,
     [](UserMatForm& f) { f.table[0][1] = "0"; }, "At least 1 coefficient must be non-zero."},
    {"a zone below 0", 1, EquationTypeEnums::POLYNOMINAL, false, {-10, 300}, "1.0E-03x + 1.0E+00", 293, 0,
     [](UserMatForm& f) { f.zoneMin[0] = "-10"; }, "The minimum temperature must be greater than 0."},
    {"a zone that ends where it starts", 1, EquationTypeEnums::POLYNOMINAL, false, {300, 300}, "1.0E+00", 293, 0,
     [](UserMatForm& f) { f.zoneMax[0] = "300"; }, "The minimum temperature must be less than the maximum temperature."},
};

// Builds the material directly, past the checks of save(), which would refuse these numbers when
// typed. Whether the value is single and whether the property has metadata select one of four
// setters.
Material withStored(const StoredOutsideRange& c) {
  Material m;
  m.setIsUserMat(true);
  m.setFullName("My alloy");
  m.setFullNamePlainText("My alloy");
  const FXString equations[1] = {c.equation};
  const bool meta = DefinePropNames::userMatHasMetaData(c.property);
  if (c.single && meta)
    m.setSinglePointRTData(c.property, 0, "solid", "", "", FoxCompat::toDouble(c.equation), c.metaData, "100");
  else if (c.single)
    m.setSinglePointRTData(c.property, 0, "solid", "", "", FoxCompat::toDouble(c.equation), "100");
  else if (meta)
    m.setData(c.property, 0, "solid", "", "", c.refT, 1, c.type, c.bounds, equations, c.metaData, "100");
  else
    m.setData(c.property, 0, "solid", "", "", c.refT, 1, c.type, c.bounds, equations, "100");
  // The single-value setters are given no units, so kelvin and a factor of 1 are written here for
  // the load to find.
  if (c.single) m.getProperty(c.property)->getPhase(0)->setUserMatUnitsStr("T_K 1.000000000e+00");
  return m;
}

}  // namespace

// The ranges are those of a number typed: a stored number outside them,
// left as loaded, is one the file's reader takes (a copied built-in's
// strain rate of 0), and an unchanged save keeps it; typed, it is refused.
TEST(UserMatDataSet, StoredNumbersOutsideTheTypedRangesStandWhenLeftAsLoaded) {
  for (const StoredOutsideRange& c : STORED_OUTSIDE_RANGES) {
    SCOPED_TRACE(c.what);
    Editor e;
    e.material = withStored(c);
    e.at.property = c.property;
    // Taken before the saves, as the reference for what an unchanged save must preserve.
    const Material stored = e.material;
    ASSERT_TRUE(e.load().found);
    e.form.name = "My alloy";
    // Both saves start from this loaded form, so the typed field is the one difference between the
    // kept and the refused number.
    const UserMatForm shown = e.form;
    const UserMatDataSet::SaveResult unchanged = e.save();
    EXPECT_TRUE(unchanged.stored) << unchanged.message.text();
    EXPECT_STREQ(unchanged.message.text(), "");
    const BlockOfData* was = stored.getProperty(c.property)->getPhase(0)->getDataSet();
    const BlockOfData* is = e.phase()->getDataSet();
    EXPECT_EQ(is->getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz(),
              was->getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz());
    EXPECT_EQ(is->getRefTemperatureK(), was->getRefTemperatureK());
    EXPECT_STREQ(is->getEquation(0).text(), was->getEquation(0).text());
    EXPECT_EQ(is->getTemperature(0), was->getTemperature(0));

    e.form = shown;
    c.typeAnew(e.form);
    const UserMatDataSet::SaveResult typed = e.save();
    EXPECT_STREQ(typed.message.text(), c.refusal);
    EXPECT_FALSE(typed.stored);
  }
}

// A zone the load did not fill, the set new or the zone one more than it
// held, is typed: without a coefficient it is refused.
TEST(UserMatDataSet, AZoneTypedWithoutACoefficientIsRefused) {
  Editor e;
  e.form.eqnType = EquationTypeEnums::POLYNOMINAL;
  e.form.zoneMin[0] = "300";
  e.form.zoneMax[0] = "900";
  EXPECT_STREQ(e.save().message.text(), "At least 1 coefficient must be non-zero.");
  e.form.coefficients[0][1] = "1e-3";
  ASSERT_TRUE(e.save().stored);
  ASSERT_TRUE(e.load().found);
  e.form.name = "My alloy";
  // The first zone is still as loaded and passes; the second has an end temperature but no
  // coefficient.
  e.form.zoneCount = "2";
  e.form.zoneMax[1] = "1200";
  const UserMatDataSet::SaveResult r = e.save();
  EXPECT_STREQ(r.message.text(), "At least 1 coefficient must be non-zero.");
  // Zones are numbered from 0, so 1 is the second zone, the one just added.
  EXPECT_EQ(r.zone, 1);
}

// Unless the reader itself would refuse the stored number: a coefficient
// that is no finite number (the file can hold none) is refused as shown.
TEST(UserMatDataSet, AStoredNumberTheReaderRefusesIsRefusedLeftAsLoaded) {
  Editor e;
  const double bounds[2] = {300, 900};
  // 1.0E+400 is beyond the largest double, about 1.8E+308, so the factor of x, which the message
  // calls C1, is not finite. The load still finds the set; it is the save that refuses it.
  const FXString equations[1] = {"1.0E+400x + 1.0E+00"};
  e.material.setData(1, 0, "solid", "", "", 293, 1, EquationTypeEnums::POLYNOMINAL, bounds, equations, "100");
  ASSERT_TRUE(e.load().found);
  e.form.name = "My alloy";
  const UserMatDataSet::SaveResult r = e.save();
  EXPECT_FALSE(r.stored);
  EXPECT_STREQ(r.message.text(), "The coefficient C1 must be a number.");
}

TEST(UserMatDataSet, DeleteRemovesEmptyPhasesAndProperties) {
  Editor e;
  e.at.orientation = 2;
  e.at.orientationName = "longitudinal";
  e.rows({{"300", "1"}, {"400", "2"}});
  ASSERT_TRUE(e.save().stored);
  // The second save goes to another orientation of the same phase, so one deletion cannot empty
  // the phase.
  e.at.orientation = 4;
  ASSERT_TRUE(e.save().stored);
  bool phaseGone = false, propertyGone = false;
  EXPECT_EQ(UserMatDataSet::remove(e.material, e.at, &phaseGone, &propertyGone),
            UserMatDataSet::DELETED_ORIENTATION);
  // Orientation 2 still holds data, so the phase must stay. Deleting that one too removes the
  // phase and, as it was the last, the property.
  EXPECT_FALSE(phaseGone);
  e.at.orientation = 2;
  EXPECT_EQ(UserMatDataSet::remove(e.material, e.at, &phaseGone, &propertyGone),
            UserMatDataSet::DELETED_ORIENTATION);
  EXPECT_TRUE(phaseGone);
  EXPECT_TRUE(propertyGone);
  EXPECT_FALSE(e.material.getAvailableProperty(1));
  // Deleting from a property that is already gone is reported as MISSING.
  EXPECT_EQ(UserMatDataSet::remove(e.material, e.at, &phaseGone, &propertyGone),
            UserMatDataSet::MISSING);
}

TEST(UserMatDataSet, PlotCurves) {
  UserMatForm poly;
  poly.eqnType = 0;
  poly.zoneMin[0] = "300";
  poly.zoneMax[0] = "800";
  poly.coefficients[0][1] = "1";
  UserMatDataSet::PlotCurve curve = UserMatDataSet::plotCurve(poly, 1, false);
  ASSERT_TRUE(curve.ok) << curve.message.text();
  // An equation is sampled at 500 points with both ends included, so the step is 500/499 = 1.002
  // and the second point lies at 301.002. With a factor of 1 on x, y equals x.
  ASSERT_EQ(curve.x.no(), 500);
  EXPECT_EQ(curve.y.no(), 500);
  EXPECT_NEAR(curve.x[1], 301.002, 1e-3);
  EXPECT_EQ(curve.x[499], 800);
  EXPECT_NEAR(curve.y[499], 800, 1e-6);

  UserMatForm xy;
  xy.eqnType = 5;
  xy.table[0] = {"300", "10"};
  xy.table[1] = {"400", "12"};
  // Table points are plotted as they are, without sampling between them.
  EXPECT_EQ(UserMatDataSet::plotCurve(xy, 1, false).x.no(), 2);
  xy.table[1] = {"", ""};
  EXPECT_STREQ(UserMatDataSet::plotCurve(xy, 1, false).message.text(),
               "There are not enough data points to plot.");
  // The table still has too few points here, so the property is checked before the data.
  EXPECT_STREQ(UserMatDataSet::plotCurve(xy, 100, false).message.text(), "You must select a property.");
  UserMatForm none;
  none.eqnType = 0;
  // With no zones there is nothing to read: the zone error and the plot error are reported in
  // separate messages.
  none.zoneCount = "0";
  const UserMatDataSet::PlotCurve bad = UserMatDataSet::plotCurve(none, 1, false);
  EXPECT_STREQ(bad.zoneMessage.text(), "Unknown error (AddMaterial).");
  EXPECT_STREQ(bad.message.text(), "Unknown plot data error (1).");
}
