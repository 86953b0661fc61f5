// Numbers of user data sets that the editor's fields show rounded (x and
// zone bounds with 2 decimals or 7 figures, y with 7 figures, metadata with
// 2 or 3, the reference temperature with 2 decimals), typed with more
// digits and kept so by the file: each data set opened and saved again
// unchanged keeps every number, in the session it was typed in and after
// every start, and the file stays the same bytes however often; a field the
// user changes takes the number typed, and only that field changes.
#include <gtest/gtest.h>

#include <cstring>
#include <map>
#include <string>

#include "base/TypedNumber.h"
#include "catalog/FormattedEquation.h"
#include "tests/usermats/EditorDataSetKinds.h"
#include "tests/usermats/UserMatEditorSession.h"
#include "usermats/UserMatCopy.h"
#include "usermats/UserMatEquationTypes.h"
#include "usermats/UserMatTableRows.h"

namespace {

namespace K = EditorDataSetKinds;
using K::Entry;
using K::Kind;
using UserMatEditorSession::Session;
using UserMatEditorSession::numbersOf;
typedef DefinePropNames P;
typedef EquationTypeEnums E;

Entry withNumbers(Entry e, const char* referenceTemperature, const char* metaData = nullptr) {
  e.referenceTemperature = referenceTemperature;
  e.metaData = metaData;
  return e;
}

Kind kind(const char* name, Entry e) { return {name, {e}, {}, {}}; }

// Items of the units boxes: g/cm^3 0, lbm/in^3 1; W/(m-K) 2, Btu/(h-ft-F) 7;
// Btu/(lbm-F) 1; ksi 3; kG 2; W/lb 1; VA/lb 1; in^3/lbm 1.
std::vector<Kind> kinds() {
  return {
      kind("x-y, kelvin, g/cm^3",
           withNumbers(K::table(P::DENSITY, K::KELVIN, 0,
                                {{"300.123456789", "7.81234567891"}, {"412.987654321", "7.6543210987"},
                                 {"500.55555", "7.5123456789"}}),
                       "293.456789")),
      kind("x-y, Celsius, W/(m-K)",
           withNumbers(K::table(P::THERMAL_CONDUCTIVITY, K::CELSIUS, 2,
                                {{"20.987654321", "50.123456789"}, {"220.5", "45.98765432"},
                                 {"520.123", "40.01234567"}}),
                       "0.004")),
      kind("x-y, Rankine, Btu/(lbm-F)",
           withNumbers(K::table(P::SPECIFIC_HEAT, K::RANKINE, 1,
                                {{"540.0987654", "0.110123456789"}, {"900.333333", "0.1212121212"},
                                 {"1440.777", "0.13579246801"}}),
                       "1234.5678")),
      kind("x-y, Fahrenheit, lbm/in^3",
           withNumbers(K::table(P::DENSITY, K::FAHRENHEIT, 1,
                                {{"80.1234567", "0.161234567891"}, {"260.98765", "0.15876543219"},
                                 {"440.4444444", "0.1554321"}}),
                       "293.15")),
      kind("x-y at an orientation, B-H in kG",
           K::atOrientation(K::table(P::MAGNETIC_FLUX_DENSITY_B, K::KELVIN, 2,
                                     {{"10.123456789", "1.23456789012"}, {"100.98765432", "5.4321098765"}}),
                            1)),
      kind("x-y stress rupture against time (h)",
           K::table(P::STRESS_RUPTURE, K::KELVIN, 3, {{"10.123456789", "300.123456789"}, {"10000.98765", "150.987654321"}})),
      kind("fatigue S-N, R-value",
           withNumbers(K::table(P::FATIGUE_S_N_CURVE, K::KELVIN, 3,
                                {{"1000.123456", "400.123456789"}, {"1234567.891", "250.987654321"}}),
                       "300.005", "0.0512345")),
      kind("strain-life, R-value",
           withNumbers(K::table(P::FATIGUE_E_N_CURVE, K::KELVIN, 0,
                                {{"100.5", "0.0123456789"}, {"1000000.123", "0.00234567891"}}),
                       "293.15", "-1.00123")),
      kind("true stress-strain, strain rate",
           withNumbers(K::table(P::TRUE_STRESS_TRUE_STRAIN, K::KELVIN, 3,
                                {{"0.00123456789", "200.123456789"}, {"0.0512345678", "300.987654321"}}),
                       "293.15", "1.23456789e-3")),
      kind("compressive stress-strain, strain rate",
           withNumbers(K::table(P::COMP_TRUE_STRESS_STRAIN, K::KELVIN, 4,
                                {{"0.00123456789", "210.123456789"}, {"0.0612345678", "320.987654321"}}),
                       "293.15", "0.000987654321")),
      kind("creep modulus, stress",
           withNumbers(K::table(P::CREEP_MODULUS_PLASTICS, K::KELVIN, 2,
                                {{"1.23456789", "2.34567891"}, {"1000.98765", "1.98765432"}}),
                       "296.789", "12.3456")),
      kind("isochronous creep, creep time",
           withNumbers(K::table(P::ISOCHRONOUS_CREEP, K::KELVIN, 4,
                                {{"0.00123456789", "10.123456789"}, {"0.0298765432", "30.987654321"}}),
                       "293.15", "1234.5678")),
      kind("specific volume, pressure",
           withNumbers(K::table(P::SPECIFIC_VOLUME, K::CELSIUS, 1,
                                {{"26.123", "3.527654321"}, {"126.98765", "3.5987654321"}}),
                       "293.15", "0.123456")),
      kind("core loss, frequency",
           withNumbers(K::table(P::MAGNETIC_CORE_LOSS, K::KELVIN, 1,
                                {{"0.5123456789", "1.23456789"}, {"1.5987654321", "9.87654321"}}),
                       "293.15", "60.1234")),
      kind("exciting power, frequency",
           withNumbers(K::table(P::MAGNETIC_EXCITING_POWER, K::KELVIN, 1,
                                {{"0.5123456789", "2.23456789"}, {"1.6987654321", "19.87654321"}}),
                       "293.15", "400.567")),
      kind("refractive index against temperature, wavelength",
           withNumbers(K::table(P::REFRACTIVE_INDEX_VS_T, K::KELVIN, 0,
                                {{"300.123456", "1.51234567891"}, {"500.987654", "1.50987654321"}}),
                       "293.15", "632.8123")),
      kind("room-temperature density", K::roomValue(P::DENSITY, 0, "7.8512345678")),
      kind("room-temperature conductivity in Btu/(h-ft-F)", K::roomValue(P::THERMAL_CONDUCTIVITY, 7, "30.123456789")),
      kind("room-temperature specific volume in in^3/lbm, pressure",
           withNumbers(K::roomValue(P::SPECIFIC_VOLUME, 1, "3.5123456789"), "293", "0.0123456")),
      kind("polynomial, two zones",
           withNumbers(K::fitted(P::THERMAL_CONDUCTIVITY, E::POLYNOMINAL,
                                 {{"300.123456", "600.987654", {"0.6123456789012345", "-2.123456789012345e-4"}},
                                  {"600.987654", "900.5555", {"0.54", "-1e-4"}}}),
                       "293.456789")),
      kind("heat capacity",
           K::fitted(P::HEAT_CAPACITY, E::HEAT_CAPACITY,
                     {{"300.123456", "1000.987654", {"5.123456789", "1e-3", "-1e5", "1e-7"}}})),
      kind("vapour pressure",
           K::fitted(P::VAPOR_PRESSURE, E::VAPOR_PRESSURE,
                     {{"300.0049", "600.0051", {"-3000.5", "0", "0", "8.25", "0"}}})),
      kind("Arrhenius resistivity",
           K::fitted(P::ELECTRICAL_RESISTIVITY, E::POLYNOMINAL_FIT_OF_ARRHENIUS,
                     {{"300.125", "900.875", {"-16.5", "-200.25"}}})),
      kind("creep strength, ln-ln against time (h)",
           K::fitted(P::CREEP_STRENGTH, E::POLYNOMINAL_FIT_OF_LN_LN,
                     {{"10.123456789", "100000.987654321", {"6.1234", "-0.123456"}}})),
      kind("fatigue S-N in ln(x), R-value",
           withNumbers(K::fitted(P::FATIGUE_S_N_CURVE, E::POLYNOMINAL_FIT_OF_LN_X,
                                 {{"1000.123456", "10000000.98765", {"500.123", "-20.5"}}}),
                       "293.15", "0.1234567")),
      kind("isochronous creep polynomial, creep time",
           withNumbers(K::fitted(P::ISOCHRONOUS_CREEP, E::POLYNOMINAL,
                                 {{"0.00123456789", "0.0512345678", {"1.5", "1000.123"}}}),
                       "293.15", "98765.4321")),
  };
}

constexpr long INDEX = 19100;

FXString fileOf(const Material& m) {
  FXArray<Material> list;
  list.append(Material(m));
  return UserMatFileFixtures::compose(list);
}

/// The material of a kind as a file written with twelve figures gives it back.
Material fromTwelveFigures(const Kind& k, const Material& typed) {
  const UserMatFileFixtures::ReadResult r = UserMatFileFixtures::read(K::fileWithTypedFigures(k, typed), INDEX);
  EXPECT_TRUE(r.ok && !r.unitsMissing) << r.problems.text();
  return r.materials.no() == 1 ? r.materials[0] : Material();
}

/// The editor on the material, its name shown as stored.
Session editorOn(const Material& m) {
  Session s(m);
  s.form.name = m.getFullName();
  return s;
}

}  // namespace

TEST(NumbersThroughSaves, AnUnchangedDataSetKeepsEveryNumberThroughEverySave) {
  for (const Kind& k : kinds()) {
    SCOPED_TRACE(k.name);
    const Material typed = K::make(k, INDEX);
    const UserMatSelection at = K::placeOf(k.entries[0]);
    ASSERT_NE(numbersOf(typed), "");
    {
      SCOPED_TRACE("in the session it was typed in");
      Session same = editorOn(typed);
      ASSERT_TRUE(same.resave(at).stored);
      EXPECT_EQ(numbersOf(same.material), numbersOf(typed));
    }
    Material back = fromTwelveFigures(k, typed);
    const FXString file = fileOf(back);
    const std::string numbers = numbersOf(back);
    for (int save = 1; save <= 3; ++save) {
      SCOPED_TRACE(save);
      Session edit = editorOn(back);
      const UserMatDataSet::SaveResult r = edit.resave(at);
      ASSERT_TRUE(r.stored) << r.message.text();
      // The units boxes show the units the set was typed in.
      const Entry& e = k.entries[0];
      const int family = UserMatUnitsChoice::familyOf(e.property);
      if (e.type == E::X_Y_PAIR_USER_DATA && family >= 0) {
        EXPECT_EQ(edit.units.shownItem((UserMatUnitsChoice::Family)family), e.unitItem);
      }
      EXPECT_EQ(numbersOf(edit.material), numbers);
      EXPECT_STREQ(fileOf(edit.material).text(), file.text());
      back = K::throughFile(edit.material);
      EXPECT_EQ(numbersOf(back), numbers);
    }
  }
}

namespace {

/// The numbers of a data set as its fields show them: "x1", "y1" (the
/// table's rows, as typed), "value" (a room-temperature value, stored),
/// "bound0", "bound1" (zone bounds, "bound1" the first zone's maximum),
/// "C1.0" (zone 1's C0), "refT", "meta".
typedef std::map<std::string, double> FieldNumbers;

FieldNumbers fieldNumbersOf(const Material& m, const UserMatSelection& at) {
  const Phase* phase = m.getProperty(at.property)->getPhase(at.phase);
  const BlockOfData* d = at.orientation < 0 ? phase->getDataSet() : phase->getOrientation(at.orientation)->getDataSet();
  FieldNumbers f;
  f["refT"] = d->getRefTemperatureK();
  f["meta"] = d->getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz();
  const int n = d->getNumOfEqu();
  for (int i = 0; i < n; ++i) {
    FormattedEquation equation;
    double c[7] = {0, 0, 0, 0, 0, 0, 0};
    const std::string z = std::to_string(i + 1);
    if (d->isSinglePointData()) {
      const char* end = nullptr;
      f["value"] = FoxCompat::scanDouble(d->getEquation(0).text(), &end);
      continue;
    }
    equation.setUserMatEquationString(d->getEquation(i), d->getEquationType());
    EXPECT_TRUE(equation.getUserMatEquationCoefficients(c, false));
    if (d->getEquationType() == E::X_Y_PAIR_USER_DATA) {
      f["x" + z] = c[3];
      f["y" + z] = c[2];
      if (i + 1 == n) {
        f["x" + std::to_string(n + 1)] = c[5];
        f["y" + std::to_string(n + 1)] = c[4];
      }
      continue;
    }
    if (i == 0) f["bound0"] = d->getTemperature(0);
    f["bound" + z] = d->getTemperature(i + 1);
    for (int p = 0; p < 7; ++p) f["C" + z + "." + std::to_string(p)] = c[p];
  }
  return f;
}

/// A field's text with a number typed in its place: its own value times
/// `times`, with nine figures.
FXString typedInstead(const FXString& shown, double times) {
  double v = 0;
  EXPECT_TRUE(TypedNumber::parse(shown, &v)) << shown.text();
  FXString typed;
  return typed.format("%.9g", v * times);
}

/// One field changed by the user, named as FieldNumbers names its number.
struct Change {
  std::string field;
  FXString* (*in)(UserMatForm&);
  double times;
};

const Change CHANGES[] = {
    {"refT", [](UserMatForm& f) { return &f.referenceTemperature; }, 1.0123},
    {"meta", [](UserMatForm& f) { return &f.metaData; }, 1.0123},
    {"y2", [](UserMatForm& f) { return &f.table[1][1]; }, 1.25},
    {"x1", [](UserMatForm& f) { return &f.table[0][0]; }, 0.999},
    {"value", [](UserMatForm& f) { return &f.table[0][1]; }, 1.25},
    {"bound1", [](UserMatForm& f) { return &f.zoneMax[0]; }, 0.999},
    {"C1.0", [](UserMatForm& f) { return &f.coefficients[0][0]; }, 1.25},
};

bool applies(const Change& c, const Material& m, const UserMatSelection& at, const UserMatForm& loaded) {
  const FieldNumbers numbers = fieldNumbersOf(m, at);
  if (c.field == "meta") return !loaded.metaData.empty();
  // A room-temperature value has no reference temperature of its own.
  if (c.field == "refT") return !loaded.roomTemperature;
  if (c.field == "value") return loaded.roomTemperature;
  if (c.field[0] == 'x' || c.field[0] == 'y') return numbers.count(c.field) && !loaded.roomTemperature;
  return numbers.count(c.field) > 0;
}

}  // namespace

// The same form saved where the material holds no data set gives every
// field's number as typed: the changed field's number must be that one,
// every other field's the stored one.
TEST(NumbersThroughSaves, AChangedFieldTakesTheNumberTypedAndTheOthersKeepTheirs) {
  int changes = 0;
  for (const Kind& k : kinds()) {
    const Material back = fromTwelveFigures(k, K::make(k, INDEX));
    const UserMatSelection at = K::placeOf(k.entries[0]);
    const FieldNumbers before = fieldNumbersOf(back, at);
    for (const Change& c : CHANGES) {
      Session edit = editorOn(back);
      UserMatDataSet::load(edit.material, at, OutputOptions::Formatting(), edit.form, edit.units);
      if (!applies(c, back, at, edit.form)) continue;
      SCOPED_TRACE(k.name + ", " + c.field + " changed");
      ++changes;
      FXString* field = c.in(edit.form);
      *field = typedInstead(*field, c.times);
      const UserMatForm typed = edit.form;
      ASSERT_TRUE(UserMatDataSet::save(edit.form, at, edit.units, OutputOptions::Formatting(), edit.material, 7).stored);
      const FieldNumbers after = fieldNumbersOf(edit.material, at);

      Session fresh = editorOn(back);
      bool phaseGone = false, propertyGone = false;
      UserMatDataSet::remove(fresh.material, at, &phaseGone, &propertyGone);
      fresh.form = typed;
      fresh.units = edit.units;
      ASSERT_TRUE(UserMatDataSet::save(fresh.form, at, fresh.units, OutputOptions::Formatting(), fresh.material, 7).stored);
      const FieldNumbers asTyped = fieldNumbersOf(fresh.material, at);

      ASSERT_EQ(after.size(), before.size());
      for (const auto& number : before) {
        if (number.first == c.field) {
          EXPECT_EQ(after.at(number.first), asTyped.at(number.first)) << number.first;
          EXPECT_NE(after.at(number.first), number.second) << number.first;
        } else {
          EXPECT_EQ(after.at(number.first), number.second) << number.first;
        }
      }
    }
  }
  EXPECT_GT(changes, 60);
}

namespace {

/// The user materials' copy of a built-in material of one fitted set of two zones.
Material copiedBuiltIn(const char* name, int property, int phase, const char* phaseName, double refT, int type,
                       const double x[3], const FXString equations[2]) {
  Material builtIn;
  builtIn.setFullName(name);
  builtIn.setFullNamePlainText(name);
  builtIn.setData(property, phase, phaseName, "", "a reference", refT, 2, (E::EquationFitTypes)type, x, equations,
                  "948 976");
  Material copy;
  EXPECT_TRUE(UserMatCopy::makeCopy(builtIn, false, &copy));
  return copy;
}

}  // namespace

// A built-in material's equations are written in its own form, with more
// figures than the editor's fields show (fifteen here) and bounds with more
// decimals: a copy's fitted set saved again unchanged keeps them as written.
TEST(NumbersThroughSaves, AnUnchangedFittedSetOfACopiedBuiltInKeepsItsEquationsAsWritten) {
  const double x[3] = {4.123456789, 340.987654321, 1263.5};
  const FXString equations[2] = {"1.18662608212345E-03x - 1.89373376612345E-03",
                                 "1.4375E-04x + 6.44375E-03"};
  const Material copy =
      copiedBuiltIn("Ti - 6 Al - 4 V", P::THERMAL_CONDUCTIVITY, 0, "solid", 296.4875, E::POLYNOMINAL, x, equations);
  Session s = editorOn(copy);
  ASSERT_TRUE(s.resave(s.at(P::THERMAL_CONDUCTIVITY, 0, -1)).stored);
  EXPECT_EQ(numbersOf(s.material), numbersOf(copy));
}

// A built-in's Arrhenius fit may run in 1/T up to the fifth power and over
// more zones than the first (the liquid viscosities of neon and nitrogen),
// where the window gives C0 and C1 of the first zone alone a field and keeps
// the others empty.  A copy's set saved again so keeps every term, a changed
// C0 changes C0 alone, and another equation type chosen takes none of the
// hidden terms along.
TEST(NumbersThroughSaves, TermsTheEquationTypeGivesNoFieldStayTheSets) {
  const double x[3] = {25, 38.9, 44.15};
  const FXString equations[2] = {"5.64504425E+04x3 - 6.26316658E+03x2 + 3.07873460E+02x - 1.46379784E+01",
                                 "1.90848040E+06x3 - 1.65488943E+05x2 + 4.85355808E+03x - 5.77327107E+01"};
  const Material copy =
      copiedBuiltIn("Neon", P::VISCOSITY, 1, "liquid", 0, E::POLYNOMINAL_FIT_OF_ARRHENIUS, x, equations);
  const FieldNumbers stored = fieldNumbersOf(copy, editorOn(copy).at(P::VISCOSITY, 1, -1));
  ASSERT_EQ(stored.at("C1.3"), 5.64504425E+04);
  // The data set loaded as the window shows it: the fields the type does
  // not use empty.
  const auto loadedInTheWindow = [&](Session& s, const UserMatSelection& at) {
    UserMatDataSet::load(s.material, at, OutputOptions::Formatting(), s.form, s.units);
    for (int z = 0; z < UserMatForm::MAX_ZONES; ++z)
      for (int p = 0; p < UserMatForm::NUM_COEFFICIENTS; ++p)
        if (!UserMatEquationTypes::coefficientUsed(s.form.eqnType, z, p)) s.form.coefficients[z][p] = FXString();
  };
  const auto save = [](Session& s, const UserMatSelection& at) {
    return UserMatDataSet::save(s.form, at, s.units, OutputOptions::Formatting(), s.material, 7);
  };
  {
    SCOPED_TRACE("unchanged");
    Session s = editorOn(copy);
    const UserMatSelection at = s.at(P::VISCOSITY, 1, -1);
    loadedInTheWindow(s, at);
    const UserMatDataSet::SaveResult r = save(s, at);
    ASSERT_TRUE(r.stored) << r.message.text();
    EXPECT_EQ(numbersOf(s.material), numbersOf(copy));
  }
  {
    SCOPED_TRACE("C0 changed");
    Session s = editorOn(copy);
    const UserMatSelection at = s.at(P::VISCOSITY, 1, -1);
    loadedInTheWindow(s, at);
    s.form.coefficients[0][0] = "-14.5";
    const UserMatDataSet::SaveResult r = save(s, at);
    ASSERT_TRUE(r.stored) << r.message.text();
    FieldNumbers expected = stored;
    expected["C1.0"] = -14.5;
    EXPECT_EQ(fieldNumbersOf(s.material, at), expected);
  }
  {
    SCOPED_TRACE("a polynomial instead, of one zone");
    Session s = editorOn(copy);
    const UserMatSelection at = s.at(P::VISCOSITY, 1, -1);
    loadedInTheWindow(s, at);
    s.form.eqnType = E::POLYNOMINAL;
    s.form.zoneCount = "1";
    const UserMatDataSet::SaveResult r = save(s, at);
    ASSERT_TRUE(r.stored) << r.message.text();
    const FieldNumbers now = fieldNumbersOf(s.material, at);
    EXPECT_EQ(now.at("C1.0"), stored.at("C1.0"));
    EXPECT_EQ(now.at("C1.1"), stored.at("C1.1"));
    for (const char* hidden : {"C1.2", "C1.3"}) EXPECT_EQ(now.at(hidden), 0) << hidden;
  }
}

namespace {

// A file another program wrote, whose units texts hold factors no unit of
// the editor has exactly: psi as 145.04 per MPa (the editor's 145.0377...),
// lbm/in^3 as 0.0361 per g/cm^3.
const char* const FILE_OF_ROUNDED_FACTORS =
    "version 9 95\n\"##############################\"\n\"Rounded factors\"\n1\n\"\"\n\"not used\"\n\"YSS DEN\"\n"
    "\"$$$$$$$$$$$$$$$$$$$$$$$$$$$$$$\"\n\"YSS\"\n1\n0 -1 \"solid\"  \"\"\n\"a reference\"\n\"\"\n0\n5\n0\n293.15\n"
    "\"T_K 145.04\"\n2\n300.123456789, 50012.3456789\n400, 45000\n500, 40000\n"
    "\"$$$$$$$$$$$$$$$$$$$$$$$$$$$$$$\"\n\"DEN\"\n1\n0 -1 \"solid\"  \"\"\n\"a reference\"\n\"\"\n0\n5\n1\n293.15\n"
    "\"T_K 0.0361\"\n1\n0.283456789\n"
    "\"@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@\"\n";

FXString unitsTextAt(const Material& m, int property) {
  return m.getProperty(property)->getPhase(0)->getUserMatUnitsStr();
}

}  // namespace

namespace {

/// A data set whose units text is not the one the editor's boxes would
/// compose for the units it names.
struct StoredUnits {
  const char* what;
  int property;
  bool single;
  const char* units;
};

const StoredUnits STORED_UNITS[] = {
    // What a copy of a built-in material gives its single values.
    {"copied refractive index, room temperature", P::REFRACTIVE_INDEX_VS_T, true, "T_K 1.000000000e+00"},
    {"copied surface resistivity, room temperature", P::SURFACE_ELECTRICAL_RESISTIVITY, true,
     "T_K 1.000000000e+00"},
    {"copied conductivity, room temperature", P::THERMAL_CONDUCTIVITY, true, "T_K 1.000000000e+00"},
    // The editor shows a room-temperature value in kelvin.
    {"room temperature in Celsius, W/(m-K)", P::THERMAL_CONDUCTIVITY, true, "T_C 1.000000000e+02"},
    {"refractive index against temperature, a factor read as none", P::REFRACTIVE_INDEX_VS_T, false,
     "T_K 1.000000000e+00"},
    // W/(m-K) is the unit within 1 % of the factor: not to the last digit.
    {"x-y, a factor near W/(m-K)", P::THERMAL_CONDUCTIVITY, false, "T_K 1.000000100e+02"},
    // The expansion coefficient's unit is the temperature scale.
    {"x-y expansion in Fahrenheit", P::CTE, false, "T_F 5.555555556e-01"},
    {"x-y expansion in Rankine", P::CTE, false, "T_R 5.555555556e-01"},
};

Material withStoredUnits(const StoredUnits& c) {
  Material m;
  m.setFullName("Stored units");
  m.setFullNamePlainText("Stored units");
  m.setIsUserMat(true);
  if (c.single) {
    m.setSinglePointRTData(c.property, 0, "solid", "a note", "a reference", 1.4567891234, "100");
  } else {
    const double x[3] = {300, 400, 500};
    const FXString xy[2] = {
        "3.000000000000E+02 + 1.000000000000E+00 + 1.000000000000E-02x - 2.000000000000E+00",
        "5.000000000000E+02 + 4.000000000000E+00 + 4.000000000000E+02 + 2.000000000000E+00 + "
        "2.000000000000E-02x - 6.000000000000E+00"};
    m.setData(c.property, 0, "solid", "a note", "a reference", 293.0, 2, E::X_Y_PAIR_USER_DATA, x, xy, "100");
  }
  m.getProperty(c.property)->getPhase(0)->setUserMatUnitsStr(c.units);
  // As a start reads it: the points' lines in the units the text names
  // (units marked unassigned are told as missing).
  const UserMatFileFixtures::ReadResult r = UserMatFileFixtures::read(fileOf(m), INDEX);
  EXPECT_TRUE(r.ok) << r.problems.text();
  EXPECT_EQ(r.unitsMissing, FXString(c.units).contains("UNASSIGNED") > 0);
  return r.materials.no() == 1 ? r.materials[0] : Material();
}

/// The set shown in the editor as the window shows it (a room-temperature
/// value in kelvin), and saved; `choose` may change the units first.
UserMatDataSet::SaveResult showAndSave(Session& s, const UserMatSelection& at,
                                       void (*choose)(UserMatUnitsChoice&) = nullptr) {
  UserMatDataSet::load(s.material, at, OutputOptions::Formatting(), s.form, s.units);
  if (s.form.roomTemperature) s.units.choose(UserMatUnitsChoice::TEMPERATURE, 0);
  if (choose) choose(s.units);
  return UserMatDataSet::save(s.form, at, s.units, OutputOptions::Formatting(), s.material, 7);
}

}  // namespace

// Saved again unchanged, such a set keeps its units text as stored, and so
// every number and the file's bytes, however often.
TEST(NumbersThroughSaves, AnUnchangedSetKeepsItsUnitsTextAsStored) {
  for (const StoredUnits& c : STORED_UNITS) {
    SCOPED_TRACE(c.what);
    const Material stored = withStoredUnits(c);
    const FXString file = fileOf(stored);
    Material m = stored;
    for (int save = 1; save <= 3; ++save) {
      SCOPED_TRACE(save);
      Session s = editorOn(m);
      const UserMatDataSet::SaveResult r = showAndSave(s, s.at(c.property, 0, -1));
      ASSERT_TRUE(r.stored) << r.message.text();
      EXPECT_STREQ(r.unitsText.text(), c.units);
      EXPECT_EQ(numbersOf(s.material), numbersOf(stored));
      EXPECT_STREQ(fileOf(s.material).text(), file.text());
      m = K::throughFile(s.material);
    }
  }
}

// A unit chosen anew is the one saved; and a text the file's reader made up
// for a set without units gives way to the editor's own, which names them.
TEST(NumbersThroughSaves, UnitsChosenAnewOrAssignedByTheReaderAreSavedAsTheEditorWritesThem) {
  const StoredUnits nearWmK = STORED_UNITS[5];
  Session chosen = editorOn(withStoredUnits(nearWmK));
  const UserMatDataSet::SaveResult r = showAndSave(
      chosen, chosen.at(nearWmK.property, 0, -1), [](UserMatUnitsChoice& u) { u.choose(UserMatUnitsChoice::THERMAL_CONDUCTIVITY, 0); });
  ASSERT_TRUE(r.stored) << r.message.text();
  EXPECT_STREQ(r.unitsText.text(), "T_K 1.000000000e+00");

  for (bool single : {true, false}) {
    SCOPED_TRACE(single ? "room temperature" : "x-y");
    const StoredUnits unassigned = {"", P::THERMAL_CONDUCTIVITY, single, "T_K 1.000000000e+00 UNASSIGNED"};
    Session s = editorOn(withStoredUnits(unassigned));
    const UserMatDataSet::SaveResult saved = showAndSave(s, s.at(P::THERMAL_CONDUCTIVITY, 0, -1));
    ASSERT_TRUE(saved.stored) << saved.message.text();
    EXPECT_STREQ(saved.unitsText.text(), "T_K 1.000000000e+00");
    const UserMatFileFixtures::ReadResult back = UserMatFileFixtures::read(fileOf(s.material), INDEX);
    EXPECT_TRUE(back.ok && !back.unitsMissing) << back.problems.text();
  }
}

// A set whose units the reader did not know, its points taken over into the
// default units (kelvin): points the reader took out of order stand through
// an unchanged save as they do under units it knew, written under the
// editor's own text for those units.
TEST(NumbersThroughSaves, PointsReadWithDefaultUnitsStandThroughAnUnchangedSave) {
  const char* const file =
      "version 9 95\n\"##############################\"\n\"Default units\"\n1\n\"\"\n\"not used\"\n\"TCC\"\n"
      "\"$$$$$$$$$$$$$$$$$$$$$$$$$$$$$$\"\n\"TCC\"\n1\n0 -1 \"solid\"  \"\"\n\"a reference\"\n\"\"\n0\n5\n0\n293.15\n"
      "\"T_C 2.5x\"\n2\n2098.7654321, 50.123456789\n220.5, 45.98765432\n520.123, 40.01234567\n"
      "\"@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@\"\n";
  const UserMatFileFixtures::ReadResult read = UserMatFileFixtures::read(file, INDEX);
  ASSERT_TRUE(read.ok && read.unitsMissing && read.materials.no() == 1) << read.problems.text();
  Material m = read.materials[0];
  // Every number as read, the units text the editor's own.
  std::string numbers = numbersOf(m);
  const size_t marker = numbers.find(" UNASSIGNED");
  ASSERT_NE(marker, std::string::npos) << numbers;
  numbers.erase(marker, std::strlen(" UNASSIGNED"));
  for (int save = 1; save <= 2; ++save) {
    SCOPED_TRACE(save);
    Session s = editorOn(m);
    const UserMatDataSet::SaveResult r = s.resave(s.at(P::THERMAL_CONDUCTIVITY, 0, -1));
    ASSERT_TRUE(r.stored) << r.message.text();
    EXPECT_STREQ(r.unitsText.text(), "T_K 1.000000000e+00");
    EXPECT_EQ(numbersOf(s.material), numbers);
    m = K::throughFile(s.material);
  }
}

// Loaded, such a set shows the nearest unit (psi, lbm/in^3); saved again
// with those units it keeps its units text, and so every value it gives,
// a table point changed too; another unit chosen writes that unit's text.
TEST(NumbersThroughSaves, AUnitsTextOfFactorsNoUnitHasStandsWhileItsUnitsStayChosen) {
  const UserMatFileFixtures::ReadResult file = UserMatFileFixtures::read(FILE_OF_ROUNDED_FACTORS, INDEX);
  ASSERT_TRUE(file.ok && !file.unitsMissing && file.materials.no() == 1) << file.problems.text();
  const Material back = file.materials[0];
  for (int property : {P::YIELD_STRENGTH, P::DENSITY}) {
    SCOPED_TRACE(property);
    Session s = editorOn(back);
    const UserMatSelection at = s.at(property, 0, -1);
    ASSERT_TRUE(s.resave(at).stored);
    EXPECT_EQ(numbersOf(s.material), numbersOf(back));
  }
  {
    SCOPED_TRACE("a point changed");
    Session s = editorOn(back);
    const UserMatSelection at = s.at(P::YIELD_STRENGTH, 0, -1);
    UserMatDataSet::load(s.material, at, OutputOptions::Formatting(), s.form, s.units);
    EXPECT_EQ(s.units.shownItem(UserMatUnitsChoice::STRESS), 5);  // psi
    s.form.table[2][1] = "39000";
    ASSERT_TRUE(UserMatDataSet::save(s.form, at, s.units, OutputOptions::Formatting(), s.material, 7).stored);
    EXPECT_STREQ(unitsTextAt(s.material, P::YIELD_STRENGTH).text(), "T_K 145.04");
    // The segment changed gives 39000 in the file's units: midway, 42000 of them.
    const BlockOfData* d = s.material.getProperty(P::YIELD_STRENGTH)->getPhase(0)->getDataSet();
    FormattedEquation segment;
    segment.setUserMatEquationString(d->getEquation(1), E::X_Y_PAIR_USER_DATA);
    double c[7] = {0, 0, 0, 0, 0, 0, 0};
    ASSERT_TRUE(segment.getUserMatEquationCoefficients(c, false));
    EXPECT_EQ(c[4], 39000);
    // (the segment's line printed with nine figures; psi would be 0.004 off)
    EXPECT_NEAR(c[1] * 450 + c[0], 42000 / 145.04, 1e-5);
    EXPECT_STREQ(d->getEquation(0).text(), back.getProperty(P::YIELD_STRENGTH)->getPhase(0)->getDataSet()->getEquation(0).text());
  }
  {
    SCOPED_TRACE("MPa chosen");
    Session s = editorOn(back);
    const UserMatSelection at = s.at(P::YIELD_STRENGTH, 0, -1);
    UserMatDataSet::load(s.material, at, OutputOptions::Formatting(), s.form, s.units);
    s.units.choose(UserMatUnitsChoice::STRESS, 4);
    ASSERT_TRUE(UserMatDataSet::save(s.form, at, s.units, OutputOptions::Formatting(), s.material, 7).stored);
    EXPECT_STREQ(unitsTextAt(s.material, P::YIELD_STRENGTH).text(), "T_K 1.000000000e+00");
  }
}

// The table's row commands move rows: a point deleted, or a row inserted and
// a point typed into it, leaves every other point its stored numbers, not
// the seven figures its cells show.
TEST(NumbersThroughSaves, PointsTheRowCommandsMoveKeepTheirNumbers) {
  const Kind k = kind("x-y of four points", K::table(P::DENSITY, K::CELSIUS, 0,
                                                     {{"20.123456789", "7.81234567891"}, {"120.987654321", "7.7543210987"},
                                                      {"220.55555", "7.6123456789"}, {"320.111111111", "7.51234567891"}}));
  const Material back = fromTwelveFigures(k, K::make(k, INDEX));
  const UserMatSelection at = K::placeOf(k.entries[0]);
  const FieldNumbers stored = fieldNumbersOf(back, at);
  struct Command {
    const char* what;
    void (*apply)(UserMatForm&);
    std::vector<const char*> left;  ///< the stored points left, in order
  };
  const Command commands[] = {
      {"the second point deleted", [](UserMatForm& f) { UserMatTableRows(f.table).remove(1); }, {"1", "3", "4"}},
      {"a row inserted above the second and typed",
       [](UserMatForm& f) {
         UserMatTableRows(f.table).insert(1, false);
         f.table[1] = {"70", "7.8"};
       },
       {"1", nullptr, "2", "3", "4"}},
  };
  for (const Command& c : commands) {
    SCOPED_TRACE(c.what);
    Session s = editorOn(back);
    UserMatDataSet::load(s.material, at, OutputOptions::Formatting(), s.form, s.units);
    c.apply(s.form);
    const UserMatDataSet::SaveResult r = UserMatDataSet::save(s.form, at, s.units, OutputOptions::Formatting(), s.material, 7);
    ASSERT_TRUE(r.stored) << r.message.text();
    const FieldNumbers now = fieldNumbersOf(s.material, at);
    for (size_t i = 0; i < c.left.size(); ++i) {
      if (!c.left[i]) continue;
      const std::string row = std::to_string(i + 1);
      EXPECT_EQ(now.at("x" + row), stored.at(std::string("x") + c.left[i])) << row;
      EXPECT_EQ(now.at("y" + row), stored.at(std::string("y") + c.left[i])) << row;
    }
  }
}
