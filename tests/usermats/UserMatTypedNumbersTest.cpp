// The number fields of the user-material editor's data-set form as typed:
// every coefficient, the reference temperature and the metadata are read
// whole by the checked reader, each refusal naming its field.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>

#include "catalog/FormattedEquation.h"
#include "usermats/UserMatDataSet.h"
#include "usermats/UserMatZones.h"

namespace {

const OutputOptions::Formatting FORMATTING;
constexpr int CONDUCTIVITY = 1, ISOCHRONOUS_CREEP = 39;

/// A form that saves as it stands: a two-zone polynomial of thermal
/// conductivity, or two x-y rows of isochronous creep (with a reference
/// temperature and a creep time).
struct Form {
  explicit Form(int p) {
    material.setIsUserMat(true);
    at.property = p;
    at.phase = 0;
    at.phaseName = "solid";
    form.name = "Typed";
    if (p == CONDUCTIVITY) {
      form.eqnType = EquationTypeEnums::POLYNOMINAL;
      form.zoneCount = "2";
      form.zoneMin[0] = "300";
      form.zoneMax[0] = "600";
      form.zoneMax[1] = "900";
      form.coefficients[0][0] = "1";
      form.coefficients[1][0] = "1";
    } else {
      form.eqnType = EquationTypeEnums::X_Y_PAIR_USER_DATA;
      form.metaData = "100";
      form.table[0] = {"0.1", "1"};
      form.table[1] = {"0.2", "2"};
    }
  }
  UserMatDataSet::SaveResult save() {
    return UserMatDataSet::save(form, at, units, OutputOptions::Formatting(), material, 7);
  }
  const Phase* stored() const {
    const Property* p = material.getProperty(at.property);
    return p && p->getAvailability() ? p->getPhase(0) : nullptr;
  }
  /// Coefficient `power` of zone `zone` as stored.
  double coefficient(int zone, int power) const {
    FormattedEquation equation;
    equation.setUserMatEquationString(stored()->getEquation(zone), form.eqnType);
    double c[UserMatForm::NUM_COEFFICIENTS] = {};
    equation.getUserMatEquationCoefficients(c, false);
    return c[power];
  }

  Material material;
  UserMatForm form;
  UserMatSelection at;
  UserMatUnitsChoice units;
};

/// One number field of the form: where it is typed, what a refusal calls
/// it, where the value is stored, and the focus a refusal gives.
struct Field {
  const char* name;
  int property;
  std::function<void(Form&, const char*)> type;
  std::function<double(const Form&)> stored;
  UserMatDataSet::Focus focus;
  int zone, zoneField;
  const char* tooLarge;  ///< the refusal of a number too large for a double
};

}  // namespace

// "12abc" had been stored as 12, "1e" as 1, "5 6" as 5, "293K" as 293: the
// number at the start of the field.  Now a field is one number, blanks
// around it allowed, or it is refused with its name and focused.
TEST(UserMatTypedNumbers, EveryNumberFieldIsReadWholeAndARefusalNamesIt) {
  const Field fields[] = {
      {"coefficient C3 of zone 1", CONDUCTIVITY, [](Form& f, const char* t) { f.form.coefficients[0][3] = t; },
       [](const Form& f) { return f.coefficient(0, 3); }, UserMatDataSet::ZONE_FIELD, 0,
       UserMatZones::coefficientField(3), "The coefficient C3 of zone 1 is too large."},
      {"coefficient C0 of zone 2", CONDUCTIVITY, [](Form& f, const char* t) { f.form.coefficients[1][0] = t; },
       [](const Form& f) { return f.coefficient(1, 0); }, UserMatDataSet::ZONE_FIELD, 1,
       UserMatZones::coefficientField(0), "The coefficient C0 of zone 2 is too large."},
      {"coefficient C6 of zone 2", CONDUCTIVITY, [](Form& f, const char* t) { f.form.coefficients[1][6] = t; },
       [](const Form& f) { return f.coefficient(1, 6); }, UserMatDataSet::ZONE_FIELD, 1,
       UserMatZones::coefficientField(6), "The coefficient C6 of zone 2 is too large."},
      {"reference temperature", ISOCHRONOUS_CREEP, [](Form& f, const char* t) { f.form.referenceTemperature = t; },
       [](const Form& f) { return f.stored()->getRefTemperatureK(); }, UserMatDataSet::REFERENCE_TEMPERATURE_FIELD, 0,
       0, "The reference temperature is too large."},
      {"creep time", ISOCHRONOUS_CREEP, [](Form& f, const char* t) { f.form.metaData = t; },
       [](const Form& f) { return f.stored()->getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz(); },
       UserMatDataSet::META_DATA_FIELD, 0, 0, "The creep time must be > 0 and < 1.0e+09."},
  };
  const struct Typed {
    const char* text;
    double value;  ///< stored, when no refusal
    enum { TAKEN, NOT_A_NUMBER, TOO_LARGE } verdict;
  } typed[] = {
      {"12", 12, Typed::TAKEN},
      {" 12 ", 12, Typed::TAKEN},
      {"\t1.5e2\t", 150, Typed::TAKEN},
      {"+0.5", 0.5, Typed::TAKEN},
      {".5", 0.5, Typed::TAKEN},
      {"5.", 5, Typed::TAKEN},
      {"2E1", 20, Typed::TAKEN},
      {"12abc", 0, Typed::NOT_A_NUMBER},
      {"1e", 0, Typed::NOT_A_NUMBER},
      {"1e+", 0, Typed::NOT_A_NUMBER},
      {"5 6", 0, Typed::NOT_A_NUMBER},
      {"293K", 0, Typed::NOT_A_NUMBER},
      {"1,5", 0, Typed::NOT_A_NUMBER},
      {"--5", 0, Typed::NOT_A_NUMBER},
      {"abc", 0, Typed::NOT_A_NUMBER},
      {"nan", 0, Typed::NOT_A_NUMBER},
      {"inf", 0, Typed::NOT_A_NUMBER},
      {"0x10", 0, Typed::NOT_A_NUMBER},
      {"1e999", 0, Typed::TOO_LARGE},
      {"-1e999", 0, Typed::TOO_LARGE},
  };
  for (const Field& field : fields)
    for (const Typed& t : typed) {
      // A reference temperature and a creep time below zero have their own refusals.
      if (t.text[0] == '-' && field.property == ISOCHRONOUS_CREEP) continue;
      Form f(field.property);
      field.type(f, t.text);
      const UserMatDataSet::SaveResult r = f.save();
      const std::string what = std::string(field.name) + " typed \"" + t.text + "\"";
      if (t.verdict == Typed::TAKEN) {
        ASSERT_TRUE(r.stored) << what << ": " << r.message.text();
        EXPECT_DOUBLE_EQ(field.stored(f), t.value) << what;
        continue;
      }
      const std::string message = t.verdict == Typed::TOO_LARGE
                                      ? field.tooLarge
                                      : "The " + std::string(field.name) + " must be a number.";
      EXPECT_FALSE(r.stored) << what;
      EXPECT_EQ(f.stored(), nullptr) << what;
      EXPECT_EQ(r.title, FXString("Input error")) << what;
      EXPECT_EQ(std::string(r.message.text()), message) << what;
      EXPECT_EQ(r.focus, field.focus) << what;
      if (field.focus != UserMatDataSet::ZONE_FIELD) continue;
      EXPECT_EQ(r.zone, field.zone) << what;
      EXPECT_EQ(r.zoneField, field.zoneField) << what;
    }
}

// With one zone the refusal needs no zone; an empty coefficient is 0.
TEST(UserMatTypedNumbers, OneZoneNamesNoZoneAndAnEmptyCoefficientIsZero) {
  Form f(CONDUCTIVITY);
  f.form.zoneCount = "1";
  f.form.zoneMax[0] = "900";
  f.form.coefficients[0][2] = "2x";
  EXPECT_STREQ(f.save().message.text(), "The coefficient C2 must be a number.");
  f.form.coefficients[0][2] = "   ";
  ASSERT_TRUE(f.save().stored);
  EXPECT_EQ(f.coefficient(0, 2), 0);
  EXPECT_EQ(f.coefficient(0, 0), 1);
}

// The plot of a fitted equation reads the zones as the save does: it says
// what the save would say and draws nothing of a field that is no number.
TEST(UserMatTypedNumbers, ThePlotRefusesWhatTheSaveRefuses) {
  Form f(CONDUCTIVITY);
  f.form.coefficients[1][4] = "3e-5 K";
  const UserMatDataSet::PlotCurve plot = UserMatDataSet::plotCurve(f.form, CONDUCTIVITY, false);
  EXPECT_FALSE(plot.ok);
  EXPECT_STREQ(plot.zoneMessage.text(), "The coefficient C4 of zone 2 must be a number.");
  EXPECT_EQ(plot.x.no(), 0);
}
