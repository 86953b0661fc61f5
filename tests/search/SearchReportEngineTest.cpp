// The Search/Report engine as a function from a query to table rows: zones
// and ranges, conditions, limits, required and optional properties, formats
// and the checks of the query.
#include <gtest/gtest.h>

#include <string>

#include "catalog/DefinePropNames.h"
#include "catalog/UnitsDefinitions.h"
#include "search/SearchReportEngine.h"

namespace {

using E = SearchReportEngine;
using T = EquationTypeEnums;

// Runs search and report queries over five small materials and checks the table that comes back.
// SetUp gives the materials known curves and the query conditions that all pass, so that a test
// changes only what it is about. A test adds properties with include(), calls run(), and reads
// rows, titles and failures from the table. The query is text as typed, and values taken from it
// are also written to the options, which some tests inspect after the run.
constexpr int CONDUCTIVITY = 0;
constexpr int EXPANSION = 16;
constexpr int STRESS_RUPTURE = 22;

// The values are indices into the materials array and follow the order of the names in SetUp;
// COUNT gives its size.
enum { ALPHA, SEPARATOR, BETA, GAMMA, DELTA, COUNT };

class SearchReportEngineTest : public ::testing::Test {
protected:
  // The two assertions come first because the expected ranges depend on them: a curve over
  // temperature and a curve over hours at one test temperature are searched differently.
  void SetUp() override {
    ASSERT_TRUE(DefinePropNames::isPropTemperatureDependent(CONDUCTIVITY));
    ASSERT_FALSE(DefinePropNames::isPropTemperatureDependent(STRESS_RUPTURE));
    // Sizes the array, so that the materials can be set by index below.
    materials.no(COUNT);
    const char* names[COUNT] = {"Alpha", "-----", "Beta", "Gamma", "Delta"};
    for (int i = 0; i < COUNT; ++i) {
      materials[i].setFullName(names[i]);
      materials[i].setFullNamePlainText(names[i]);
      materials[i].setComposition(FXString("bal. Fe ") + names[i]);
    }
    // Alpha: the value is T below 500 K and 1000 above it.
    const double x2[3] = {300, 500, 800};
    // Two equations need three break points: the first holds from 300 to 500 K, the second from
    // 500 to 800 K. At 400 K the value is therefore 400.
    const FXString eq2[2] = {"1.0E+00x", "1.0E+03"};
    materials[ALPHA].setData(CONDUCTIVITY, 0, "solid", "", "", 0, 2, T::POLYNOMINAL, x2, eq2, "1");
    // The separator gets the same curve as Alpha, so if it is missing from a table, lack of data
    // is not the reason.
    materials[SEPARATOR].setData(CONDUCTIVITY, 0, "solid", "", "", 0, 2, T::POLYNOMINAL, x2, eq2, "1");
    // A single value at room temperature, with no curve around it.
    materials[BETA].setSinglePointRTData(EXPANSION, 0, "solid", "", "", 1.2e-5, "1");
    const double x1[2] = {300, 800};
    // A constant 5 from 300 to 800 K, easy to tell from Alpha's values.
    const FXString eq1[1] = {"5.0E+00"};
    materials[GAMMA].setData(CONDUCTIVITY, 0, "solid", "", "", 0, 1, T::POLYNOMINAL, x1, eq1, "1");
    // Delta: a rupture curve measured at 873 K over 100 to 100000 h.
    const double xt[2] = {100, 100000};
    const FXString eqt[1] = {"2.0E+02"};
    // The test temperature of 873 K stands where the curves over temperature pass 0, since the
    // break points here are hours.
    materials[DELTA].setData(STRESS_RUPTURE, 0, "solid", "", "", 873.0, 1, T::POLYNOMINAL, xt, eqt,
                             "1");
    // Both ends of a range belong to it, so this covers all five materials.
    query.ranges.push_back({0, COUNT - 1});
    query.temperature = "293";
    query.temperatureRange = "10";
    query.time = "10000";
    query.cycles = "10000";
    query.magneticFlux = "1";
    query.magneticField = "1000";
    query.shearRate = "1000";
    query.creepRate = "1e-8";
    query.frequency = "10000";
    query.wavelength = "800";
    query.wavelengthRange = "10";
    // The number of decimals may have blanks around it.
    query.numDecimalsText = "    4    ";
  }

  // Appends to the query, so the order of the calls is the order of the columns, and a test that
  // loops must clear the list first. Empty limits are fine for a report but are refused in search
  // mode.
  void include(int id, const char* lower = "", const char* upper = "", bool optional = false) {
    SearchReportQuery::Included p;
    p.id = id;
    p.lowerText = lower;
    p.upperText = upper;
    p.optional = optional;
    query.standard.push_back(p);
  }

  // Each call gives a new table, while the options keep what earlier runs in the same test wrote
  // to them.
  E::Table run() {
    return E::run(query, materials, units, unitIndex, &options);
  }

  // Column 0 holds the material name, so the first included property is in column 1.
  static std::vector<std::string> names(const E::Table& t) {
    std::vector<std::string> out;
    for (const auto& row : t.rows()) out.push_back(row[0].text());
    return out;
  }
  // Gives "?" for a cell outside the table, so that a missing row fails the comparison and does
  // not read past the end.
  static std::string cell(const E::Table& t, size_t row, size_t column) {
    return row < t.rowCount() && column < t.titles.size() ? std::string(t.cell(row, column).text()) : "?";
  }

  FXArray<Material> materials;
  SearchReportQuery query;
  SearchReportOptions options;
  UnitsDefinitions units;
  int unitIndex[54] = {};
};

TEST_F(SearchReportEngineTest, AConditionOnABreakPointTakesTheLowerZone) {
  include(CONDUCTIVITY);
  query.temperature = "500";
  E::Table t = run();
  ASSERT_TRUE(t.failures.empty());
  ASSERT_EQ(names(t), (std::vector<std::string>{"Alpha", "Gamma"}));
  // At 500 K Alpha's lower zone gives 500 and the upper one would give 1000.
  EXPECT_EQ(cell(t, 0, 1), "5.0000e+02");
  EXPECT_EQ(t.rowMaterial[0], ALPHA);
  // A table row is not a material index: Gamma is in row 1 but has index 3.
  EXPECT_EQ(t.rowMaterial[1], GAMMA);
}

// As on the data sheet: a break point's lower zone reaches 0.001 K above it.
TEST_F(SearchReportEngineTest, JustAboveABreakPointTheLowerZoneReachesAsFarAsTheNumericEngines) {
  include(CONDUCTIVITY);
  // 500.0009 is within 0.001 K of the break point and still reads 500; 500.0011 is past it and
  // reads 1000.
  for (const auto& c : std::vector<std::pair<const char*, const char*>>{{"500.0009", "5.0000e+02"},
                                                                         {"500.0011", "1.0000e+03"}}) {
    query.temperature = c.first;
    E::Table t = run();
    ASSERT_EQ(names(t), (std::vector<std::string>{"Alpha", "Gamma"})) << c.first;
    EXPECT_EQ(cell(t, 0, 1), c.second) << c.first;
  }
}

TEST_F(SearchReportEngineTest, TemperatureDependentDataReachOneKelvinBeyondTheirRange) {
  include(CONDUCTIVITY);
  struct Case {
    const char* temperature;
    bool found;
  } cases[] = {{"800.5", true}, {"802", false}, {"299.5", true}, {"298", false}};
  // The curves end at 300 and 800 K, so with 1 K added on each side they answer from 299 to 801 K.
  for (const Case& c : cases) {
    query.temperature = c.temperature;
    E::Table t = run();
    EXPECT_EQ(!(t.rowCount() == 0), c.found) << c.temperature;
  }
}

TEST_F(SearchReportEngineTest, ATypedRangeOfZeroBehavesAsOneKelvin) {
  include(EXPANSION);
  // The single value sits at 293.15 K, widened by 1 K and by R.
  struct Case {
    const char* range;
    const char* temperature;
    bool found;
  } cases[] = {{"0", "295.0", true}, {"0", "295.3", false}, {"10", "304", true},
               {"10", "305", false}};
  // With a range of 0, taken as 1, the reach is 293.15 + 1 + 1 = 295.15 K: 295.0 is inside and
  // 295.3 outside. With a range of 10 it is 304.15 K.
  for (const Case& c : cases) {
    query.temperatureRange = c.range;
    query.temperature = c.temperature;
    E::Table t = run();
    EXPECT_EQ(names(t) == std::vector<std::string>{"Beta"}, c.found) << c.range << " " << c.temperature;
  }
}

TEST_F(SearchReportEngineTest, ExpansionAsPpmIsPrintedAndComparedForBothCoefficients) {
  for (int id : {8, EXPANSION}) {
    // SetUp gives Beta a value only for the second of the two coefficients, so the first needs its
    // own here.
    materials[BETA].setSinglePointRTData(id, 0, "solid", "", "", 1.2e-5, "1");
    query.standard.clear();
    include(id, "11", "13");
    // The limits of 11 and 13 count only in a search.
    query.searchMode = true;
    query.expansionAsPpm = true;
    E::Table t = run();
    ASSERT_EQ(names(t), (std::vector<std::string>{"Beta"})) << id;
    // 1.2e-5 times a million is 12, inside the limits; unscaled, the value is far below 11 and the
    // row disappears.
    EXPECT_EQ(cell(t, 0, 1), "1.2000e+01") << id;
    query.expansionAsPpm = false;
    EXPECT_TRUE((run().rowCount() == 0)) << id;
  }
  // Other properties are never scaled.
  query.standard.clear();
  include(CONDUCTIVITY);
  query.expansionAsPpm = true;
  query.searchMode = false;
  query.temperature = "400";
  EXPECT_EQ(cell(run(), 0, 1), "4.0000e+02");
}

TEST_F(SearchReportEngineTest, ARuptureCurveCountsOnlyNearItsTestTemperature) {
  include(STRESS_RUPTURE);
  // 880 K is 7 K from the test temperature of 873 K, within the range of 10 typed in SetUp; 900 K
  // is 27 K away. The time of 10000 h lies on the curve in both cases.
  query.temperature = "880";
  EXPECT_EQ(names(run()), (std::vector<std::string>{"Delta"}));
  query.temperature = "900";
  EXPECT_TRUE((run().rowCount() == 0));
}

TEST_F(SearchReportEngineTest, SearchNeedsEveryRequiredPropertyReportOne) {
  include(CONDUCTIVITY, "0", "1000");
  include(EXPANSION, "0", "1");
  // At 300 K Alpha and Gamma have a conductivity, and Beta's expansion value at 293.15 K is still
  // within reach, so each of the three has exactly one of the properties.
  query.temperature = "300";
  query.searchMode = true;
  EXPECT_TRUE((run().rowCount() == 0));  // no material has both
  query.standard[1].optional = true;
  E::Table t = run();
  EXPECT_EQ(names(t), (std::vector<std::string>{"Alpha", "Gamma"}));
  // An optional property without data leaves dashes in its column and does not drop the row.
  EXPECT_EQ(cell(t, 0, 2), " --- ");
  query.searchMode = false;
  t = run();
  // A report lists a material that has any of the properties, so Beta joins with dashes for its
  // conductivity.
  EXPECT_EQ(names(t), (std::vector<std::string>{"Alpha", "Beta", "Gamma"}));
  EXPECT_EQ(cell(t, 1, 1), " --- ");
}

TEST_F(SearchReportEngineTest, ASingleOptionalPropertyIsStillRequired) {
  include(CONDUCTIVITY, "0", "10", true);
  query.searchMode = true;
  query.temperature = "400";
  // Alpha's value of 400 is above the limit of 10. It would be listed if the only property really
  // were optional.
  EXPECT_EQ(names(run()), (std::vector<std::string>{"Gamma"}));
}

TEST_F(SearchReportEngineTest, SeparatorsAreNeverListed) {
  include(CONDUCTIVITY);
  query.temperature = "400";
  for (const auto& n : names(run())) EXPECT_NE(n, "-----");
}

TEST_F(SearchReportEngineTest, FormatsCommasAndComposition) {
  include(CONDUCTIVITY);
  query.temperature = "400";
  query.decimalComma = true;
  query.showComposition = true;
  E::Table t = run();
  // The composition adds a last column after the name and the property.
  ASSERT_EQ(t.titles.size(), 3u);
  EXPECT_EQ(std::string(t.titles[2].text()), "Composition");
  EXPECT_EQ(cell(t, 0, 1), "4,0000e+02");
  EXPECT_EQ(cell(t, 0, 2), "bal. Fe Alpha");
  query.outputAsDecimal = true;
  query.numDecimalsText = "2";
  // Decimal output drops the exponent and uses the typed number of decimals, here 2.
  EXPECT_EQ(cell(run(), 0, 1), "400,00");
  std::vector<FXString> formats;
  query.numDecimalsText = "9";  // outside 0 to 6: four decimals
  // Asks for the formats alone, without running a query.
  E::numericFormats(query, 0, &formats, nullptr);
  EXPECT_EQ(std::string(formats[0].text()), "%.4lf");
  EXPECT_EQ(std::string(formats[45].text()), "%.4lf");
  // This entry has three decimals, although the others checked here fall back to four.
  EXPECT_EQ(std::string(formats[49].text()), "%.3lf");
}

TEST_F(SearchReportEngineTest, MultipleValuesGiveOneRowPerDataSet) {
  const double x1[2] = {300, 800};
  const FXString eq[1] = {"7.0E+00"};
  // A second data set for the same property. It also covers 400 K, so Gamma has two values to
  // show.
  materials[GAMMA].setData(CONDUCTIVITY, 1, "liquid", "", "", 0, 1, T::POLYNOMINAL, x1, eq, "1");
  include(CONDUCTIVITY);
  query.temperature = "400";
  query.multipleValues = true;
  // Gamma's sets give a row each; without multiple values a material has one row, whatever the
  // number of its sets.
  EXPECT_EQ(names(run()), (std::vector<std::string>{"Alpha", "Gamma", "Gamma"}));
  query.multipleValues = false;
  EXPECT_EQ(names(run()), (std::vector<std::string>{"Alpha", "Gamma"}));
}

TEST_F(SearchReportEngineTest, UserFieldsGiveCustomProperties) {
  // The number of fields is set before any of them is filled; two stay empty here.
  materials[ALPHA].setNumberOfUserFields(3);
  materials[ALPHA].setUserField(0, "Hardness 7,5 HV: note");
  materials[BETA].setNumberOfUserFields(1);
  // The name fits, but the number stands after the colon, so Beta has no value. Alpha's stands
  // before it.
  materials[BETA].setUserField(0, "HARDNESS: 45");
  SearchReportQuery::Included h;
  h.name = "HARDNESS";
  // A custom property alone is enough for a query, with no standard one included.
  query.custom.push_back(h);
  query.userMaterialsSearchedLast = true;
  E::Table t = run();
  ASSERT_EQ(names(t), (std::vector<std::string>{"Alpha"}));
  // The name matches whatever its letter case, and the decimal comma in "7,5" is read as a point.
  EXPECT_EQ(cell(t, 0, 1), "7.5000e+00");
  query.userMaterialsSearchedLast = false;
  EXPECT_TRUE((run().rowCount() == 0));
}

TEST_F(SearchReportEngineTest, ChecksOfTheQueryInOrder) {
  // Nothing is included yet, so this is the only failure; no condition is needed by any property.
  E::Table t = run();
  ASSERT_EQ(t.failures.size(), 1u);
  EXPECT_EQ(t.failures[0].code, 7);
  EXPECT_EQ(std::string(t.failures[0].message.text()), "You must select at least one property. (E7)");

  // Equal limits are a bad pair, since the maximum must be larger than the minimum.
  include(CONDUCTIVITY, "5", "5");
  include(STRESS_RUPTURE, "", "");
  query.searchMode = true;
  query.time = "0";
  query.temperatureRange = "0";
  query.temperature = "-300";
  query.temperatureUnit = 1;  // C
  t = run();
  std::vector<int> codes;
  for (const auto& f : t.failures) codes.push_back(f.code);
  // Two bad pairs give a single failure 8. After it come the time of 0, the range of 0 and the
  // temperature.
  EXPECT_EQ(codes, (std::vector<int>{8, 9, 11, 18}));
  EXPECT_EQ(t.badLimitStandard, (std::vector<int>{0, 1}));
  EXPECT_EQ(t.failures.back().field, E::TEMPERATURE);
  EXPECT_TRUE((t.rowCount() == 0));
  // -300 C is -26.85 K. The converted value is written to the options even though the query is
  // refused for it.
  EXPECT_NEAR(options.searchReportConstraints[SearchReportOptions::TEMPERATURE_K], -26.85, 1e-9);
}

}  // namespace

namespace {

// What a run says of a typed condition it refuses: the check's own message,
// or that it is too high.
enum Outcome { OWN_MESSAGE, TOO_HIGH };

}  // namespace

// Every condition field, each with the typed inputs that must never pass
// as a number (the run took 1e999, an empty field or ten thousand digits
// as 0 K, 0 h ...): refused with its check's message, or as too high.
TEST_F(SearchReportEngineTest, EveryConditionRefusesWhatItCannotTakeAndNeverTakesItAsZero) {
  const std::string digits(10000, '9');
  // The order matters: each field's outcomes below are matched to these inputs by position.
  const std::vector<std::string> inputs = {"1e999", "-1e999", "1e301", "nan", "", "12abc", "0", digits};
  const Outcome H = TOO_HIGH, P = OWN_MESSAGE;
  // Holds a pointer to the member of the query that carries the text, so one loop can test every
  // condition.
  struct Field {
    const char* name;
    FXString SearchReportQuery::*text;
    int property;  // one that needs the field
    int code;
    int constraint;  // where a taken value is kept, -1 for nowhere
    // A negative overflow is not too high and gets the field's own message. Ten thousand digits
    // are a whole number, so even the temperature range calls them too high, while it refuses
    // 1e999 for its form.
    Outcome outcomes[8];
  } fields[] = {
      {"temperature", &SearchReportQuery::temperature, CONDUCTIVITY, 18, SearchReportOptions::TEMPERATURE_K,
       {H, P, H, P, P, P, P, H}},
      {"time", &SearchReportQuery::time, STRESS_RUPTURE, 9, SearchReportOptions::TIME_H, {H, P, H, P, P, P, P, H}},
      {"number of cycles", &SearchReportQuery::cycles, 6, 10, -1, {H, P, H, P, P, P, P, H}},
      // Whole degrees: 1e999 and 1e301 are no whole numbers.
      {"temperature range", &SearchReportQuery::temperatureRange, STRESS_RUPTURE, 11,
       SearchReportOptions::TEMPERATURE_RANGE, {P, P, P, P, P, P, P, H}},
      {"magnetic flux density", &SearchReportQuery::magneticFlux, 31, 12, SearchReportOptions::MAGNETIC_FLUX,
       {H, P, H, P, P, P, P, H}},
      {"magnetic field intensity", &SearchReportQuery::magneticField, 23, 13, SearchReportOptions::MAGNETIC_FIELD,
       {H, P, H, P, P, P, P, H}},
      {"shear rate", &SearchReportQuery::shearRate, 34, 14, SearchReportOptions::SHEAR_RATE,
       {H, P, H, P, P, P, P, H}},
      {"creep rate", &SearchReportQuery::creepRate, 51, 18, SearchReportOptions::CREEP_RATE,
       {H, P, H, P, P, P, P, H}},
      {"frequency", &SearchReportQuery::frequency, 41, 15, SearchReportOptions::FREQUENCY, {H, P, H, P, P, P, P, H}},
      {"wavelength", &SearchReportQuery::wavelength, 45, 16, SearchReportOptions::WAVELENGTH,
       {H, P, H, P, P, P, P, H}},
      {"wavelength range", &SearchReportQuery::wavelengthRange, 46, 17, SearchReportOptions::WAVELENGTH_RANGE,
       {H, P, H, P, P, P, P, H}},
  };
  const SearchReportQuery defaults = query;
  for (const Field& field : fields) {
    for (size_t i = 0; i < inputs.size(); ++i) {
      // Starts from the valid conditions again, so that one bad text is the only possible failure.
      query = defaults;
      include(field.property);
      query.*field.text = inputs[i].c_str();
      // No condition typed here is -42, so finding it afterwards proves that the run wrote nothing
      // over it.
      const double kept = -42;
      if (field.constraint >= 0) options.searchReportConstraints[field.constraint] = kept;
      const E::Table t = run();
      // Only the first 12 characters are shown, or the ten thousand digits would fill the message.
      const std::string what = std::string(field.name) + " " + inputs[i].substr(0, 12);
      ASSERT_EQ(t.failures.size(), 1u) << what;
      const E::Failure& f = t.failures[0];
      EXPECT_EQ(f.code, field.code) << what;
      EXPECT_NE(f.field, E::NO_FIELD) << what << ": the field is marked";
      const std::string message = f.message.text();
      if (field.outcomes[i] == TOO_HIGH) {
        // A result of 0 means the message begins with this text; the limit that follows is not
        // compared.
        EXPECT_EQ(message.find("The " + std::string(field.name) + " is too high: it can be at most "), 0u)
            << what << ": " << message;
      } else {
        EXPECT_EQ(message.find("You must specify a"), 0u) << what << ": " << message;
      }
      // These two inputs are left out because a number refused for its size can still be kept, as
      // -26.85 K is in ChecksOfTheQueryInOrder.
      if (field.constraint >= 0 && inputs[i] != "0" && inputs[i] != "-1e999") {
        EXPECT_EQ(options.searchReportConstraints[field.constraint], kept) << what << ": nothing kept of it";
      }
      EXPECT_EQ(t.rowCount(), 0u) << what;
    }
    // What the field is for passes.
    query = defaults;
    // The unchanged condition must pass with the same property, which shows that the refusals
    // above came from the typed text.
    include(field.property);
    EXPECT_TRUE(run().failures.empty()) << field.name;
  }
}

// A condition the included properties do not need is not checked, and a
// text there that is no number leaves the value kept before.
TEST_F(SearchReportEngineTest, ConditionsNotNeededAreNeitherCheckedNorTakenAsZero) {
  include(CONDUCTIVITY);
  query.temperature = "400";
  query.time = "12abc";
  query.wavelength = "";
  // 5000 and 633 differ from the 10000 and 800 typed in SetUp and from 0, so any write to them
  // would show.
  options.searchReportConstraints[SearchReportOptions::TIME_H] = 5000;
  options.searchReportConstraints[SearchReportOptions::WAVELENGTH] = 633;
  const E::Table t = run();
  EXPECT_TRUE(t.failures.empty());
  EXPECT_EQ(names(t), (std::vector<std::string>{"Alpha", "Gamma"}));
  EXPECT_EQ(options.searchReportConstraints[SearchReportOptions::TIME_H], 5000);
  EXPECT_EQ(options.searchReportConstraints[SearchReportOptions::WAVELENGTH], 633);
}

// The temperature range takes whole degrees: a number with decimals or an
// exponent is refused saying so (it was told to be greater than 0, which
// 5.5 is), a whole number below 0.1 as before, and one with blanks around
// it passes.
TEST_F(SearchReportEngineTest, ATemperatureRangeThatIsNoWholeNumberIsRefusedSayingSo) {
  // Which message comes depends on what was typed: -0.5 is a number but not whole, -5 is whole but
  // too small, and 12abc is no number at all and counts as not above 0.
  const std::string WHOLE = "You must specify a temperature range in whole degrees. (E11)";
  const std::string ABOVE_ZERO = "You must specify a temperature range greater than 0. (E11)";
  const struct {
    const char* typed;
    std::string says;  // empty: taken
  } cases[] = {{"5.5", WHOLE},        {"7.0", WHOLE},       {"1e3", WHOLE},     {"-0.5", WHOLE},
               {"1e999", WHOLE},      {"0", ABOVE_ZERO},    {"-5", ABOVE_ZERO}, {"12abc", ABOVE_ZERO},
               {"", ABOVE_ZERO},      {" 7 ", ""},          {"+10", ""}};
  for (const auto& c : cases) {
    query.standard.clear();
    include(STRESS_RUPTURE);
    // Delta's own test temperature, so that nothing but the range can be refused.
    query.temperature = "873";
    query.temperatureRange = c.typed;
    const E::Table t = run();
    if (c.says.empty()) {
      EXPECT_TRUE(t.failures.empty()) << c.typed;
      continue;
    }
    ASSERT_EQ(t.failures.size(), 1u) << c.typed;
    EXPECT_EQ(t.failures[0].code, 11) << c.typed;
    EXPECT_EQ(t.failures[0].field, E::TEMPERATURE_RANGE) << c.typed;
    EXPECT_EQ(std::string(t.failures[0].message.text()), c.says) << c.typed;
  }
}

// Search limits that are no number the field holds make a bad pair (E8):
// an upper limit of 1e999 was read as 0.  The message says what the limits
// must be (it said the maximum must be larger than the minimum, which 1e999
// is); a pair in the wrong order keeps its own message.
TEST_F(SearchReportEngineTest, LimitsThatAreNoNumberAreABadPair) {
  // Limits are checked only in search mode; a report runs with them empty.
  query.searchMode = true;
  const std::string NOT_NUMBERS = "The minimum and maximum values must be numbers from -1e+300 to 1e+300. (E8)";
  const std::string ORDER = "The maximum value must be larger than the minimum value. (E8)";
  const struct {
    const char* lower;
    const char* upper;
    std::string says;
  } cases[] = {{"-5", "1e999", NOT_NUMBERS}, {"-5", "nan", NOT_NUMBERS}, {"-5", "12abc", NOT_NUMBERS},
               {"-5", "1e301", NOT_NUMBERS}, {"-1e999", "5", NOT_NUMBERS}, {"5", "-5", ORDER}};
  for (const auto& c : cases) {
    query.standard.clear();
    // 1e301 still fits in a double but lies beyond the 1e300 a limit may reach, so it is refused
    // like 1e999.
    include(CONDUCTIVITY, c.lower, c.upper);
    const E::Table t = run();
    ASSERT_EQ(t.failures.size(), 1u) << c.upper;
    EXPECT_EQ(t.failures[0].code, 8) << c.upper;
    EXPECT_EQ(std::string(t.failures[0].message.text()), c.says) << c.lower << " " << c.upper;
    // The bad pair is reported by the property's place in the included list, not by its id.
    EXPECT_EQ(t.badLimitStandard, (std::vector<int>{0})) << c.upper;
  }
  query.standard.clear();
  // The bound itself is still a valid limit.
  include(CONDUCTIVITY, "-5", "1e300");
  EXPECT_TRUE(run().failures.empty());
}
