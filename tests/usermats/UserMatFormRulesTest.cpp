// The user-material editor's rules without its window: equation types per
// property, their form texts, reading the zones and the change test.
#include <gtest/gtest.h>

#include "catalog/EquationTypeEnums.h"
#include "usermats/UserMatEquationTypes.h"
#include "usermats/UserMatForm.h"
#include "usermats/UserMatPropertyLabels.h"
#include "usermats/UserMatZones.h"

namespace {

typedef UserMatEquationTypes T;

}  // namespace

TEST(UserMatEquationTypes, AllowedTypesPerProperty) {
  struct Case {
    int property;
    const char* allowed;  // one letter per radio in layout order, '1' allowed
  } cases[] = {
      {17, "11111010"}, {18, "11111101"}, {39, "11000000"}, {45, "11000000"},
      {6, "10110000"},  {22, "10110000"}, {2, "11111001"},  {1, "11111000"},
      {26, "11111001"}, {24, "11111000"},
  };
  for (const Case& c : cases)
    for (int radio = 0; radio < T::NUM_RADIOS; ++radio)
      EXPECT_EQ(T::isAllowed(c.property, T::TYPE_OF_RADIO[radio]), c.allowed[radio] == '1')
          << "property " << c.property << " radio " << T::RADIO_LABELS[radio];
  EXPECT_FALSE(T::isAllowed(1, 2));
  EXPECT_FALSE(T::isAllowed(1, 6));
}

TEST(UserMatEquationTypes, FormTexts) {
  const char* prefix = "The equation must be in the following form:\n";
  EXPECT_STREQ(T::formText(0, false, "T").text(),
               (FXString(prefix) + "C6*T^6 + C5*T^5 + C4*T^4 + C3*T^3 + C2*T^2 + C1*T + C0").text());
  EXPECT_STREQ(T::getExampleEqn(3, 2, "C").text(), "exp(C2*ln(C)^2 + C1*ln(C) + C0)");
  EXPECT_STREQ(T::getExampleEqn(7, 1, "S").text(), "C1*ln(S) + C0");
  EXPECT_STREQ(T::getExampleEqn(8, 1, "T").text(), "exp(C1*T + C0)");
  EXPECT_STREQ(T::formText(5, true, "T").text(), (FXString(prefix) + "C0").text());
  EXPECT_STREQ(T::formText(5, false, "T").text(),
               (FXString(prefix) + "The data must be in x-y pairs").text());
  EXPECT_STREQ(T::getExampleEqn(9, 6, "T").text(), "exp(C1/T + C0)");
  // Arrhenius: C0 and C1 of the first zone only; vapour pressure C0 to C4.
  EXPECT_TRUE(T::coefficientUsed(9, 0, 1));
  EXPECT_FALSE(T::coefficientUsed(9, 0, 2));
  EXPECT_FALSE(T::coefficientUsed(9, 1, 0));
  EXPECT_TRUE(T::coefficientUsed(1, 3, 4));
  EXPECT_FALSE(T::coefficientUsed(4, 0, 4));
  EXPECT_FALSE(T::parseButtonEnabled(1));
  EXPECT_TRUE(T::parseButtonEnabled(9));
}

TEST(UserMatEquationTypes, TextHelpers) {
  EXPECT_STREQ(T::cleanString("  a\"b\r\nc \"  ").text(), "a'b  c '");
  EXPECT_STREQ(T::reverseEqnOrder("1E0 2E0 3E0 4E0 5E0 6E0 7E0").text(), "7E0 6E0 5E0 4E0 3E0 2E0 1E0");
  EXPECT_STREQ(T::reverseEqnOrder("1E0 2E0").text(), "1E0 2E0");
  const struct {
    double x;
    int nd;
  } nds[] = {{0.05, -1}, {0.5, 3}, {5, 2}, {50, 1}, {500, 0}, {5000, -1}, {-1, -1}};
  for (const auto& c : nds) EXPECT_EQ(T::getNd(c.x), c.nd) << c.x;
}

TEST(UserMatPropertyLabels, CaptionsAndHeadings) {
  UserMatUnitsChoice units;
  EXPECT_STREQ(UserMatPropertyLabels::unitsSentence(14, units).text(),
               "c is the cycles and the strain is unitless");
  EXPECT_STREQ(UserMatPropertyLabels::metaDataCaption(14).text(), "R-value");
  EXPECT_STREQ(UserMatPropertyLabels::metaDataCaption(39).text(), "Isochronous Creep time (h)");
  EXPECT_STREQ(UserMatPropertyLabels::zoneCaptions(39).zone, "Strain zone %d");
  EXPECT_STREQ(UserMatPropertyLabels::xHeading(1, units, "").text(), "T (Kelvin)");
  EXPECT_STREQ(UserMatPropertyLabels::xHeading(6, units, "").text(), "Cycles");
  EXPECT_STREQ(UserMatPropertyLabels::xHeading(49, units, "kept").text(), "Wavelength (nm)");
  EXPECT_STREQ(UserMatPropertyLabels::xHeading(51, units, "kept").text(), "Creep rate (1/h)");
  EXPECT_STREQ(UserMatPropertyLabels::xHeading(7, units, "kept").text(), "kept");
  units.choose(UserMatUnitsChoice::TEMPERATURE, 3);
  EXPECT_STREQ(UserMatPropertyLabels::yHeading(8, units).right(5).text(), "(1/F)");
}

TEST(UserMatZones, ReadsBoundsAndRefusesBadZones) {
  UserMatForm form;
  form.eqnType = 0;
  form.zoneCount = "3";
  form.zoneMin[0] = "100";
  form.zoneMin[1] = "999";  // ignored: the previous maximum
  form.zoneMax[0] = "300";
  form.zoneMax[1] = "500";
  form.zoneMax[2] = "900";
  for (int z = 0; z < 3; ++z) form.coefficients[z][1] = "2";
  UserMatZones::Result r = UserMatZones::getEquations(form);
  ASSERT_TRUE(r.ok) << r.message.text();
  EXPECT_EQ(r.n, 3);
  const double expected[4] = {100, 300, 500, 900};
  for (int i = 0; i < 4; ++i) EXPECT_EQ(r.bounds[i], expected[i]);
  EXPECT_STREQ(form.zoneMin[1].text(), "300");

  struct Refusal {
    const char* count;
    const char* min;
    const char* max;
    const char* c0;
    const char* message;
    UserMatZones::Field field;
  } refusals[] = {
      {"0", "1", "2", "1", "Unknown error (AddMaterial).", UserMatZones::NO_FIELD},
      {"1", "-0.1", "2", "1", "The minimum temperature must be greater than 0.", UserMatZones::MIN_FIELD},
      {"1", "5", "5", "1", "The minimum temperature must be less than the maximum temperature.",
       UserMatZones::MAX_FIELD},
      {"1", "0", "5", "", "At least 1 coefficient must be non-zero.", UserMatZones::C0_FIELD},
  };
  for (const Refusal& c : refusals) {
    UserMatForm f;
    f.eqnType = 0;
    f.zoneCount = c.count;
    f.zoneMin[0] = c.min;
    f.zoneMax[0] = c.max;
    f.coefficients[0][0] = c.c0;
    const UserMatZones::Result bad = UserMatZones::getEquations(f);
    EXPECT_FALSE(bad.ok);
    EXPECT_STREQ(bad.message.text(), c.message);
    EXPECT_EQ(bad.field, c.field);
  }
}

// A typed bound is the whole of its field, read by the checked reader: a
// text that is no number is refused with the field's message ("abc",
// "12abc", "1e" and an empty field had been taken as 0 K, "nan" as a bound,
// "1e999" as an infinite one, "0x10" as 16).  A coefficient is the whole of
// its field too (0 when it is empty; "2abc" had been taken as 2).
TEST(UserMatZones, TypedTextsAreReadByTheCheckedReader) {
  const char* notANumber = "The minimum temperature must be a number.";
  const char* maxNotANumber = "The maximum temperature must be a number.";
  const UserMatZones::Field C3 = UserMatZones::coefficientField(3);
  const struct Case {
    const char *min, *max, *c3;
    const char* message;  // empty: read
    UserMatZones::Field field;
    double bound0, bound1;
  } cases[] = {
      {"100", "300", "2", "", UserMatZones::NO_FIELD, 100, 300},
      {" 100 ", "3e2", "2", "", UserMatZones::NO_FIELD, 100, 300},   // blanks around it
      {"0", "+300.5", "2", "", UserMatZones::NO_FIELD, 0, 300.5},
      {"-0", "300", "2", "", UserMatZones::NO_FIELD, 0, 300},
      {"100", "300", "2abc", "The coefficient C3 must be a number.", C3, 0, 0},  // a coefficient: its whole field
      {"100", "300", " 2 ", "", UserMatZones::NO_FIELD, 100, 300},
      {"100", "300", "", "At least 1 coefficient must be non-zero.", UserMatZones::C0_FIELD, 0, 0},
      {"abc", "300", "2", notANumber, UserMatZones::MIN_FIELD, 0, 0},
      {"12abc", "300", "2", notANumber, UserMatZones::MIN_FIELD, 0, 0},
      {"1e", "300", "2", notANumber, UserMatZones::MIN_FIELD, 0, 0},
      {"", "300", "2", notANumber, UserMatZones::MIN_FIELD, 0, 0},
      {"  ", "300", "2", notANumber, UserMatZones::MIN_FIELD, 0, 0},
      {"100 K", "300", "2", notANumber, UserMatZones::MIN_FIELD, 0, 0},
      {"1,5", "300", "2", notANumber, UserMatZones::MIN_FIELD, 0, 0},
      {"nan", "300", "2", notANumber, UserMatZones::MIN_FIELD, 0, 0},
      {"0x10", "300", "2", notANumber, UserMatZones::MIN_FIELD, 0, 0},
      {"1e999", "1e999", "2", "The minimum temperature is too large.", UserMatZones::MIN_FIELD, 0, 0},
      {"-1e999", "300", "2", "The minimum temperature must be greater than 0.", UserMatZones::MIN_FIELD, 0, 0},
      {"abc", "abc", "2", notANumber, UserMatZones::MIN_FIELD, 0, 0},  // the first field first
      {"100", "abc", "2", maxNotANumber, UserMatZones::MAX_FIELD, 0, 0},
      {"100", "300abc", "2", maxNotANumber, UserMatZones::MAX_FIELD, 0, 0},
      {"100", "1e", "2", maxNotANumber, UserMatZones::MAX_FIELD, 0, 0},
      {"100", "", "2", maxNotANumber, UserMatZones::MAX_FIELD, 0, 0},
      {"100", "inf", "2", maxNotANumber, UserMatZones::MAX_FIELD, 0, 0},
      {"100", "1e999", "2", "The maximum temperature is too large.", UserMatZones::MAX_FIELD, 0, 0},
      {"100", "-1e999", "2", "The minimum temperature must be less than the maximum temperature.",
       UserMatZones::MAX_FIELD, 0, 0},
      {"100", "0x1p9", "2", maxNotANumber, UserMatZones::MAX_FIELD, 0, 0},
      {"100", "300", "0x1p-2", "The coefficient C3 must be a number.", C3, 0, 0},
      {"100", "300", "-1e999", "The coefficient C3 is too large.", C3, 0, 0},
      {"100", "300", "NaN", "The coefficient C3 must be a number.", C3, 0, 0},
  };
  for (const Case& c : cases) {
    UserMatForm f;
    f.eqnType = 0;
    f.zoneCount = "1";
    f.zoneMin[0] = c.min;
    f.zoneMax[0] = c.max;
    f.coefficients[0][3] = c.c3;
    const UserMatZones::Result r = UserMatZones::getEquations(f);
    EXPECT_STREQ(r.message.text(), c.message) << c.min << " " << c.max << " " << c.c3;
    EXPECT_EQ(r.ok, !*c.message);
    EXPECT_EQ(r.field, c.field);
    if (!r.ok) continue;
    EXPECT_EQ(r.bounds[0], c.bound0);
    EXPECT_EQ(r.bounds[1], c.bound1);
  }
}

// The room-temperature box gives the table's one row to a value of x-y
// pairs, its hidden maximum field unread; a fitted equation is read from its
// zones whatever the box holds (found by the editor fuzz target: a heat
// capacity stored from 2 K to 0 K).
TEST(UserMatZones, OnlyARoomTemperatureValueTakesTheTableRowForItsZone) {
  UserMatForm value;
  value.eqnType = EquationTypeEnums::X_Y_PAIR_USER_DATA;
  value.roomTemperature = true;
  value.zoneCount = "1";
  value.table.assign(1, UserMatForm::Row());
  value.table[0][0] = "293.15";
  value.table[0][1] = "7.8";
  const UserMatZones::Result read = UserMatZones::getEquations(value);
  ASSERT_TRUE(read.ok) << read.message.text();
  EXPECT_EQ(read.bounds[0], 293.15);
  EXPECT_STREQ(value.coefficients[0][0].text(), "7.8");

  UserMatForm fitted;
  fitted.eqnType = EquationTypeEnums::HEAT_CAPACITY;
  fitted.roomTemperature = true;
  fitted.zoneCount = "1";
  fitted.zoneMin[0] = "2";
  fitted.zoneMax[0] = "2";
  fitted.coefficients[0][0] = "1";
  fitted.table.assign(1, UserMatForm::Row());
  const UserMatZones::Result refused = UserMatZones::getEquations(fitted);
  EXPECT_FALSE(refused.ok);
  EXPECT_STREQ(refused.message.text(), "The minimum temperature must be less than the maximum temperature.");
}

TEST(UserMatForm, ChangeTest) {
  UserMatForm snapshot;
  UserMatForm form = snapshot;
  EXPECT_FALSE(form.hasAnyDataChanged(snapshot));
  // Name and units alone do not count while no data is held.
  form.name = "renamed";
  form.unitsItems[1] = 3;
  EXPECT_FALSE(form.hasAnyDataChanged(snapshot));
  // Once a coefficient is filled they do.
  snapshot.coefficients[0][0] = form.coefficients[0][0] = "1";
  EXPECT_TRUE(form.hasAnyDataChanged(snapshot));
  // A bound counts alone.
  UserMatForm bound = UserMatForm();
  bound.zoneMax[4] = "10";
  EXPECT_TRUE(bound.hasAnyDataChanged(UserMatForm()));
  // The hidden x cell of a room-temperature value does not.
  UserMatForm single;
  single.table.assign(1, UserMatForm::Row());
  UserMatForm singleNow = single;
  singleNow.table[0][0] = "293.15";
  EXPECT_FALSE(singleNow.hasAnyDataChanged(single));
  singleNow.table[0][1] = "4";
  EXPECT_TRUE(singleNow.hasAnyDataChanged(single));
  // A changed table size always counts.
  EXPECT_TRUE(single.hasAnyDataChanged(UserMatForm()));
  // A user field counts once data is held.
  UserMatForm withData;
  withData.table[0][1] = "3";
  UserMatForm fields = withData;
  fields.userFields[0] = "hardness: 3";
  EXPECT_TRUE(fields.hasAnyDataChanged(withData));
}
