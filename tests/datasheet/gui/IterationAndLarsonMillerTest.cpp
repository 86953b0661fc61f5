// The iteration dialog and the Larson-Miller form as the user sees them.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>

#include "catalog/DefinePropNames.h"
#include "catalog/UnitsDefinitions.h"
#include "catalog/UserOptionsEnums.h"
#include "datasheet/IterationDialog.h"
#include "datasheet/LMPForm.h"
#include "datasheet/LarsonMillerCurve.h"
#include "model/Material.h"
#include "catalog/GlobalUnits.h"
#include "support/DialogTestActions.h"
#include "support/GuiTestSupport.h"
#include "support/ModalDriverSupport.h"
#include "tests/datasheet/gui/OwnerWindowFixture.h"

namespace {

using O = UserOptionsEnums;

class Dialogs : public OwnerWindowFixture {
protected:
  IterationDialog* iterationDialog(const char* range, const char* abaqus, int format, int property) {
    IterationDialog* d = new IterationDialog(owner, range, abaqus, EquationTypeEnums::POLYNOMINAL,
                                             false, "", false, (O::EquationOutputFormatTypes)format,
                                             property, colors, true);
    d->setData(true, false, O::SPACES_SEPARATOR, false, false, false, true, &iteration);
    return d;
  }
  // Runs the dialog, which the test's driver accepts, and takes its data.
  void runAccepted(IterationDialog* d) {
    EXPECT_EQ(d->execute(PLACEMENT_OWNER), 1);
    bool headers = false;
    O::DataSeperatorTypes separator = O::TAB_SEPARATOR;
    d->getData(&headers, &separator);
  }
  // Clicks OK and answers the message box it brings, returning its text.
  std::string pressOkExpectingMessage(FXTopWindow* dialog) {
    std::string text;
    ModalDriver::expect("FXMessageBox", [&](FXTopWindow* box) {
      text = ModalDriver::textOf(box);
      box->handle(box, FXSEL(SEL_COMMAND, FXMessageBox::ID_CLICKED_OK), nullptr);
    });
    dialog->handle(dialog, FXSEL(SEL_COMMAND, IterationDialog::ID_OK), nullptr);
    return text;
  }
  // The Larson-Miller form over a master curve (ln stress = 5 - 0.1 LMP,
  // then 4.5 - 0.075 LMP; C = 20, fitted from 800 to 1100 K), shown.
  LMPForm* larsonMillerForm(const char* temperature, const char* time) {
    const double x[3] = {15.0, 20.0, 25.0};
    const FXString eq[2] = {"-1.0E-01x + 5.0E+00", "-7.5E-02x + 4.5E+00"};
    creep.setData(DefinePropNames::STRESS_RUPTURE, 0, 0, "aged", "Master curve (LMP)", "a note",
                  "Rupture data 1999", Composition(), LMP_info(20.0, 800, 1100, 10), 293.15, 2,
                  EquationTypeEnums::LMP, x, eq, "");
    const Orientation* curve = creep.getProperty(DefinePropNames::STRESS_RUPTURE)->getPhase(0)->getOrientation(0);
    EXPECT_TRUE(curve);
    output.formatting.tempUnitsToUseInLabels = O::CURRENT_UNIT_ONLY;
    LMPForm* form = new LMPForm(owner, curve, "Alloy 718", curve->getLMP_info(),
                                DefinePropNames::STRESS_RUPTURE, colors, 1, &output);
    form->setData(true, temperature, time, false, false, false, O::DATA_FORMAT, "/tmp", 0, 0, 0, 0, 0,
                  false, 0, 600, 800, "", false, "", "", true, nullptr, &iteration, &units);
    form->create();
    form->show(PLACEMENT_OWNER);
    EXPECT_TRUE(GuiTest::runUntilMappedAndIdle(form));
    return form;
  }
  IterationOptions iteration;
  Material creep;
  OutputOptions output;
  UnitOptions units;
};

}  // namespace

TEST_F(Dialogs, IncrementAboveTheMaximumIsRefusedAndReplaced) {
  IterationDialog* d = iterationDialog("300 500", "", O::DATA_FORMAT, 1);  // maximum 100
  int result = -1;
  ModalDriver::expect("IterationDialog", [&](FXTopWindow* dialog) {
    GuiTest::runEventsFor(200);
    GuiTest::screenshotWhenAsked("iteration_dialog.png");
    d->getIncrementField()->setText("102");
    const std::string message = pressOkExpectingMessage(dialog);
    EXPECT_NE(message.find("The maximum allowed value is 100.00"), std::string::npos) << message;
    EXPECT_STREQ(d->getIncrementField()->getText().text(), "100.00");
    d->getIncrementField()->setText("100.5");  // within the allowed half per cent
    dialog->handle(dialog, FXSEL(SEL_COMMAND, IterationDialog::ID_OK), nullptr);
  });
  result = d->execute(PLACEMENT_OWNER);
  EXPECT_EQ(result, 1);
  bool headers = false;
  O::DataSeperatorTypes separator = O::TAB_SEPARATOR;
  d->getData(&headers, &separator);
  EXPECT_DOUBLE_EQ(iteration.temperatureIncrementForData, 100.5);
  EXPECT_EQ(separator, O::SPACES_SEPARATOR);
  delete d;
}

// A fatigue curve's increments per decade typed into the dialog: what is
// no whole number from 10 to 100 is refused with its message (7 and 2.5
// had been taken and shown again as 10), and 30 is taken.
TEST_F(Dialogs, FatigueIncrementsPerDecadeAreWholeNumbersFrom10To100) {
  IterationDialog* d = iterationDialog("1.0e+03 1.0e+08", "", O::DATA_FORMAT, DefinePropNames::FATIGUE_S_N_CURVE);
  ModalDriver::expect("IterationDialog", [&](FXTopWindow* dialog) {
    EXPECT_TRUE(GuiTest::runUntilMappedAndIdle(dialog));
    const struct {
      const char* typed;
      const char* message;
      const char* shownAfter;
    } refused[] = {{"+007", "The minimum allowed value is 10", "10"},
                   {"2.5", "The minimum allowed value is 10", "10"},
                   {"-3", "The minimum allowed value is 10", "10"},
                   {"", "The minimum allowed value is 10", "10"},
                   {"1e999", "The maximum allowed value is 100", "100"},
                   {"100.5", "The maximum allowed value is 100", "100"},
                   {"25.5", "The allowed values are whole numbers from 10 to 100", "25.5"}};
    for (const auto& r : refused) {
      DialogTestActions::typeKeys(d->getIncrementField(), r.typed);
      ASSERT_STREQ(d->getIncrementField()->getText().text(), r.typed);
      const std::string message = pressOkExpectingMessage(dialog);
      EXPECT_NE(message.find(r.message), std::string::npos) << r.typed << ": " << message;
      EXPECT_STREQ(d->getIncrementField()->getText().text(), r.shownAfter) << r.typed;
    }
    EXPECT_TRUE(GuiTest::runUntilMappedAndIdle(dialog));
    GuiTest::screenshotWhenAsked("iteration_dialog_per_decade.png");
    DialogTestActions::typeKeys(d->getIncrementField(), "30");
    dialog->handle(dialog, FXSEL(SEL_COMMAND, IterationDialog::ID_OK), nullptr);
  });
  runAccepted(d);
  EXPECT_EQ(iteration.pointsPerDecadeForDataOutput, 30);
  delete d;
}

// The constant Poisson's ratio of an Abaqus elastic modulus: its field
// takes no typing, and the arrows step from the number it shows, or from
// the record's when it shows none of the range (its own reader had taken
// "0x1p-2" for 0.25 and a lone "-" for 0).
TEST_F(Dialogs, PoissonsRatioFieldTakesNoTypingAndItsArrowsStepWhatItShows) {
  iteration.constantPoissonsRatio = 0.33;
  IterationDialog* d = iterationDialog("300 800", "293 1e10", O::ABAQUS_FORMAT, DefinePropNames::ELASTIC_MODULUS);
  ModalDriver::expect("IterationDialog", [&](FXTopWindow* dialog) {
    EXPECT_TRUE(GuiTest::runUntilMappedAndIdle(dialog));
    FXTextField* field = d->getPoissonField();
    ASSERT_TRUE(field->getParent()->getParent()->shown());
    for (const char* typed : {"-", ".", "0x1p-2", "1e999", "2.5"}) {
      field->handle(field, FXSEL(SEL_COMMAND, FXTextField::ID_INSERT_STRING), (void*)typed);
      EXPECT_STREQ(field->getText().text(), "0.33") << typed;
    }
    DialogTestActions::send(dialog, IterationDialog::ID_POISSON_UP_HUNDREDTH);
    EXPECT_STREQ(field->getText().text(), "0.34");
    for (const char* shown : {"-", ".", "0x1p-2", "1e999", "2.5", "nan"}) {
      field->setText(shown);  // no key can put it there
      DialogTestActions::send(dialog, IterationDialog::ID_POISSON_DOWN_HUNDREDTH);
      EXPECT_STREQ(field->getText().text(), "0.33") << shown;
      DialogTestActions::send(dialog, IterationDialog::ID_POISSON_UP_HUNDREDTH);
      EXPECT_STREQ(field->getText().text(), "0.34") << shown;
    }
    for (int i = 0; i < 3; ++i) DialogTestActions::send(dialog, IterationDialog::ID_POISSON_UP_TENTH);
    EXPECT_STREQ(field->getText().text(), "0.49");
    EXPECT_TRUE(GuiTest::runUntilMappedAndIdle(dialog));
    GuiTest::screenshotWhenAsked("iteration_dialog_poissons_ratio.png");
    ModalDriver::cancel(dialog);
  });
  d->execute(PLACEMENT_OWNER);
  EXPECT_DOUBLE_EQ(iteration.constantPoissonsRatio, 0.49);  // stored at once, kept when cancelled
  delete d;
}

// "1e999" and a 10,000-digit number are too large, not too small; the
// note under the range tells when the table shrinks the increment.
TEST_F(Dialogs, NumbersTooLargeForADoubleAreAboveTheMaximum) {
  IterationDialog* d = iterationDialog("300 2000", "", O::DATA_FORMAT, 1);  // maximum 850
  ModalDriver::expect("IterationDialog", [&](FXTopWindow* dialog) {
    for (const std::string& typed : {std::string("1e999"), std::string(10000, '9')}) {
      d->getIncrementField()->setText(typed.c_str());
      const std::string message = pressOkExpectingMessage(dialog);
      EXPECT_NE(message.find("The maximum allowed value is 850.00"), std::string::npos) << message;
      EXPECT_STREQ(d->getIncrementField()->getText().text(), "850.00");
    }
    // 850 degree steps would give 3 rows: the table takes 17.17 degree steps, and says so.
    EXPECT_TRUE(d->getShrunkIncrementNote()->shown());
    EXPECT_NE(std::string(d->getShrunkIncrementNote()->getText().text()).find("steps of 17.17 "),
              std::string::npos);
    GuiTest::runEventsFor(150);
    GuiTest::screenshotWhenAsked("iteration_dialog_shrunk_increment.png");
    d->getIncrementField()->setText("10");
    d->handle(d->getIncrementField(), FXSEL(SEL_CHANGED, IterationDialog::ID_INCREMENT_FIELD), nullptr);
    EXPECT_FALSE(d->getShrunkIncrementNote()->shown());  // 171 rows
    dialog->handle(dialog, FXSEL(SEL_COMMAND, IterationDialog::ID_OK), nullptr);
  });
  runAccepted(d);
  EXPECT_DOUBLE_EQ(iteration.temperatureIncrementForData, 10.0);
  delete d;
}

// The ZADAR material number typed as a user types it: every key kept (the
// field's integer filter made 1e999 the 1999 of the "UIMP" lines) and OK
// refusing what is no whole number from 1 up; a number taken is kept as
// typed, trimmed.
TEST_F(Dialogs, ZadarMaterialNumberIsAWholeNumberOrRefused) {
  IterationDialog* d = iterationDialog("300 500", "", O::ZADAR_FORMAT, 1);
  const std::string digits(10000, '9');
  const std::string refused[] = {"1e999", "-1e999", "1e301", "nan", "", "12abc", "0", digits};
  ModalDriver::expect("IterationDialog", [&](FXTopWindow* dialog) {
    FXTextField* field = d->getMaterialNumberField();
    ASSERT_TRUE(field->shown());
    for (const std::string& typed : refused) {
      DialogTestActions::typeKeys(field, typed);
      EXPECT_EQ(std::string(field->getText().text()), typed);
      const std::string message = pressOkExpectingMessage(dialog);
      EXPECT_NE(message.find("The material number must be a whole number from 1 to 2147483647."), std::string::npos)
          << typed.substr(0, 12) << ": " << message;
      EXPECT_TRUE(dialog->shown());
    }
    EXPECT_TRUE(GuiTest::runUntilMappedAndIdle(dialog));
    GuiTest::screenshotWhenAsked("iteration_dialog_material_number.png");
    DialogTestActions::typeKeys(field, " +007 ");
    dialog->handle(dialog, FXSEL(SEL_COMMAND, IterationDialog::ID_OK), nullptr);
  });
  EXPECT_EQ(d->execute(PLACEMENT_OWNER), 1);
  bool headers = false;
  O::DataSeperatorTypes separator = O::TAB_SEPARATOR;
  d->getData(&headers, &separator);
  EXPECT_STREQ(iteration.zadarMaterialNumber.text(), "+007");
  delete d;
}

TEST_F(Dialogs, CommaCannotBeSeparatorAndDecimalSymbolAtOnce) {
  IterationDialog* d = iterationDialog("300 1300", "", O::DATA_FORMAT, 1);
  ModalDriver::expect("IterationDialog", [&](FXTopWindow* dialog) {
    // The second separator radio and the second decimal radio are the commas.
    int separators = 0, decimals = 0;
    std::function<void(FXWindow*)> walk = [&](FXWindow* w) {
      for (FXWindow* c = w->getFirst(); c; c = c->getNext()) {
        if (c->isMemberOf(FXMETACLASS(FXRadioButton))) {
          FXRadioButton* r = static_cast<FXRadioButton*>(c);
          if (r->getSelector() == IterationDialog::ID_SEPARATOR && separators++ == 1)
            dialog->handle(r, FXSEL(SEL_COMMAND, IterationDialog::ID_SEPARATOR), nullptr);
          if (r->getSelector() == IterationDialog::ID_DECIMAL && decimals++ == 1)
            dialog->handle(r, FXSEL(SEL_COMMAND, IterationDialog::ID_DECIMAL), nullptr);
        }
        walk(c);
      }
    };
    walk(dialog);
    const std::string message = pressOkExpectingMessage(dialog);
    EXPECT_NE(message.find("You can't select the comma for both"), std::string::npos) << message;
    ModalDriver::cancel(dialog);
  });
  EXPECT_EQ(d->execute(PLACEMENT_OWNER), 0);
  // The decimal symbol is taken at once, even when the dialog is cancelled.
  EXPECT_EQ(iteration.decimalSeparatorDataOutputFormat, 1);
  delete d;
}

TEST_F(Dialogs, UnknownStrainRateIsShownAsSuchAndCannotBeChecked) {
  IterationDialog* d = iterationDialog("0 0.2", "293.15 1e10", O::ABAQUS_FORMAT, 4);
  const std::string text = ModalDriver::textOf(d);
  EXPECT_NE(text.find("Include strain rate in output (unknown"), std::string::npos) << text;
  EXPECT_NE(text.find("Include test temperature in output (293 K)"), std::string::npos) << text;
  delete d;
}

TEST_F(Dialogs, LarsonMillerFormGivesOneStressForATemperatureAndATime) {
  LMPForm* form = larsonMillerForm("1000.0", "100");
  EXPECT_STREQ(form->getTemperatureField()->getText().text(), "1000");
  ASSERT_TRUE(form->display(false));
  UnitsDefinitions u;
  u.setAllUnits();
  FXString expected;
  expected.format("%.6le", std::exp(4.5 - 0.075 * 22.0) * u.getUnitConversionFactor(22));
  EXPECT_STREQ(form->getResults()->getText().text(), expected.text());
  GuiTest::runEventsFor(200);
  GuiTest::screenshotWhenAsked("larson_miller_form.png");

  // Far too hot: every time on the curve is below a minute; no row, and
  // the form says so.
  form->getTemperatureField()->setText("5000");
  form->getTimeField()->setText("");
  ModalDriver::expect("FXMessageBox", [](FXTopWindow* box) {  // outside the fitted range
    box->handle(box, FXSEL(SEL_COMMAND, FXMessageBox::ID_CLICKED_OK), nullptr);
  });
  std::string said;
  ModalDriver::expectMessageBox(nullptr, &said);
  EXPECT_FALSE(form->display(false));
  EXPECT_NE(said.find("Your values are out of range."), std::string::npos) << said;
  EXPECT_STREQ(form->getResults()->getText().text(), "");
  EXPECT_FALSE(form->getWriteButton()->isEnabled());

  bool showUnits = false;
  FXString temperature, time, path;
  int w = 0, h = 0;
  form->getData(&showUnits, &temperature, &time, &w, &h, &path);
  EXPECT_STREQ(temperature.text(), "5000.0");
  delete form;
}

// The temperature (kelvin) and time the settings file kept from the last
// form come back only when the checked reader takes them as numbers above
// 0: "0x3E8" and "0x10" had come back as 1000 K and as the time "0x10".
TEST_F(Dialogs, LarsonMillerFormTakesBackOnlyTheSavedNumbers) {
  const struct {
    const char* temperature;
    const char* time;
    const char* temperatureShown;
    const char* timeShown;
  } saved[] = {{"1000.0", "100", "1000", "100"}, {"0x3E8", "0x10", "", ""}, {"nan", "nan", "", ""},
               {"-", ".", "", ""},                {"12abc", "5h", "", ""},   {"-5", "0", "", ""},
               {" 873.15 ", " 2.5e3 ", "873", "2.5e3"}};
  for (const auto& s : saved) {
    LMPForm* form = larsonMillerForm(s.temperature, s.time);
    EXPECT_STREQ(form->getTemperatureField()->getText().text(), s.temperatureShown) << s.temperature;
    EXPECT_STREQ(form->getTimeField()->getText().text(), s.timeShown) << s.time;
    delete form;
  }
}

// The form's temperature and time typed as a user types them, the other
// field empty, and "Display data" pressed: what the field shows and what the
// form says.  1e999 was "it must be greater than -273 C" and "greater than 0".
TEST_F(Dialogs, LarsonMillerFormSaysATypedTemperatureOrTimeIsTooHigh) {
  const UnitsIndexClass unitsBefore = __global_unitsIndexClass;
  __global_unitsIndexClass.setUnitIndex(UnitsNamesEnums::TEMPERATURE_FAMILY, UnitsNamesEnums::CELSIUS);
  LMPForm* form = larsonMillerForm("", "");
  const std::string digits(10000, '9');
  const char* NOTHING = "You must enter temperature and/or time values. (0)";
  const char* OUT_OF_RANGE = "Your temperature is out of the suggested range";
  const char* TAKEN = "";  // no message: the table's iteration dialog comes up
  struct Case {
    bool temperature;  // typed into the temperature field, else the time field
    std::string typed, shown;
    const char* says;
  } cases[] = {
      {true, "1e999", "1e999", "Check your temperature, it is too high: it must be at most 1e+300 C. (1)"},
      {true, "-1e999", "-1e999", "Check your temperature, it must be greater than -273 C. (1)"},
      {true, "1e301", "1e301", "Check your temperature, it is too high"},
      {true, "nan", "", NOTHING},
      {true, "", "", NOTHING},
      {true, "12abc", "12", OUT_OF_RANGE},
      {true, "0", "0", OUT_OF_RANGE},
      {true, digits, digits, "Check your temperature, it is too high"},
      {false, "1e999", "1e999", "Check your time, it is too high: it must be at most 1e+300 h. (2)"},
      {false, "-1e999", "-1e999", "Check your time, it must be greater than 0. (2)"},
      {false, "1e301", "1e301", "Check your time, it is too high"},
      {false, "nan", "", NOTHING},
      {false, "", "", NOTHING},
      {false, "12abc", "12", TAKEN},
      {false, "0", "0", "Check your time, it must be greater than 0. (2)"},
      {false, digits, digits, "Check your time, it is too high"},
  };
  for (const Case& c : cases) {
    const std::string what = (c.temperature ? "temperature " : "time ") + c.typed.substr(0, 12);
    FXTextField* field = c.temperature ? form->getTemperatureField() : form->getTimeField();
    form->getTemperatureField()->setText("");
    form->getTimeField()->setText("");
    DialogTestActions::typeKeys(field, c.typed);
    EXPECT_EQ(std::string(field->getText().text()), c.shown) << what;
    std::string said;
    if (*c.says)
      ModalDriver::expect("FXMessageBox", [&](FXTopWindow* box) {
        said = ModalDriver::textOf(box);
        ModalDriver::accept(box);
      });
    if (*c.says == 0 || c.says == OUT_OF_RANGE) ModalDriver::expect("IterationDialog", ModalDriver::cancel);
    form->handle(form, FXSEL(SEL_COMMAND, LMPForm::ID_DISPLAY), nullptr);
    EXPECT_NE(said.find(c.says), std::string::npos) << what << ": " << said;
    EXPECT_EQ(ModalDriver::pending(), 0) << what;
    EXPECT_STREQ(form->getResults()->getText().text(), "") << what;
  }
  EXPECT_TRUE(GuiTest::runUntilMappedAndIdle(form));
  GuiTest::screenshotWhenAsked("larson_miller_typed_inputs.png");
  delete form;
  __global_unitsIndexClass = unitsBefore;
}

// A time alone so short that C + log10 t is not above 0 (C = 20, 1e-21 h
// and 1e-25 h): every sample of the curve lies on it, yet none gives a
// temperature.  The results stayed blank without a word while "Write to
// file" and "Append to file" came on, and Write then said "You must first
// display the data...".  Now the form says "Your values are out of range."
// and leaves both buttons off, also after a display that gave rows.
TEST_F(Dialogs, LarsonMillerFormSaysAnEmptyResultIsOutOfRangeAndLeavesTheFileButtonsOff) {
  LMPForm* form = larsonMillerForm("", "100");
  auto pressDisplay = [form] {
    FXButton* display = form->getDisplayButton();
    GuiTest::clickPointer(display, display->getWidth() / 2, display->getHeight() / 2);
    EXPECT_TRUE(GuiTest::runUntilMappedAndIdle(form));
  };
  ModalDriver::expect("IterationDialog", ModalDriver::accept);
  pressDisplay();
  ASSERT_EQ(ModalDriver::pending(), 0);
  ASSERT_FALSE(form->getResults()->getText().empty());
  ASSERT_TRUE(form->getWriteButton()->isEnabled());
  for (const char* time : {"1e-21", "1e-25"}) {
    FXTextField* field = form->getTimeField();
    field->setText("");
    field->setFocus();
    ASSERT_TRUE(GuiTest::typeText(field, time));
    ASSERT_STREQ(field->getText().text(), time);
    std::string title, said;
    ModalDriver::expect("IterationDialog", ModalDriver::accept);
    ModalDriver::expect("FXMessageBox", [&](FXTopWindow* box) {
      title = box->getTitle().text();
      said = ModalDriver::textOf(box);
      GuiTest::runEventsFor(200);
      GuiTest::screenshotWhenAsked("larson_miller_values_out_of_range.png");
      ModalDriver::accept(box);
    });
    pressDisplay();
    EXPECT_EQ(ModalDriver::pending(), 0) << time;
    EXPECT_EQ(title, "Error") << time;
    EXPECT_NE(said.find("Your values are out of range."), std::string::npos) << time << ": " << said;
    EXPECT_STREQ(form->getResults()->getText().text(), "") << time;
    EXPECT_FALSE(form->getWriteButton()->isEnabled()) << time;
    EXPECT_FALSE(form->getAppendButton()->isEnabled()) << time;
  }
  GuiTest::screenshotWhenAsked("larson_miller_file_buttons_off.png");
  delete form;
}
