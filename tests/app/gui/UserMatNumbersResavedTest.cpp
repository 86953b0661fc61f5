// A user material whose file holds numbers with more figures than the
// editor's fields show (x-y points with twelve, zone bounds, a reference
// temperature and an R-value with seven) and an Arrhenius fit with terms
// the window gives no field, opened in the editor from its row's menu, each
// data set shown and saved again unchanged, and OK, every click through the
// display server: the fields show the numbers rounded and no field for the
// hidden terms, and the file is the same bytes.
#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "tests/app/gui/UserMatEditorHand.h"
#include "tests/app/gui/UserMatWindowFixture.h"
#include "tests/usermats/EditorDataSetKinds.h"
#include "usermats/AddMaterial.h"

namespace {

namespace K = EditorDataSetKinds;
typedef DefinePropNames P;

K::Kind numbersKind() {
  K::Entry conductivity = K::table(P::THERMAL_CONDUCTIVITY, K::CELSIUS, 2,
                                   {{"20.987654321", "50.123456789"}, {"220.5", "45.98765432"},
                                    {"520.123", "40.01234567"}});
  conductivity.referenceTemperature = "293.456789";
  const K::Entry density =
      K::fitted(P::DENSITY, EquationTypeEnums::POLYNOMINAL,
                {{"300.123456", "600.987654", {"7.9123456789", "-2.123456789e-4"}}, {"600.987654", "900.5555", {"7.8"}}});
  K::Entry fatigue = K::table(P::FATIGUE_S_N_CURVE, K::KELVIN, 3,
                              {{"1000.123456", "400.123456789"}, {"1234567.891", "250.987654321"}});
  fatigue.metaData = "0.0512345";
  // As a copy of nitrogen gives it: an Arrhenius fit in 1/T up to the
  // third power, where the window shows C0 and C1 alone.
  const K::Entry viscosity = K::fitted(P::VISCOSITY, EquationTypeEnums::POLYNOMINAL_FIT_OF_ARRHENIUS,
                                       {{"66.5", "121.11", {"-23.0330487", "3091.66335", "-236304.342", "6407883.02"}}});
  return {"Numbers kept", {conductivity, density, fatigue, viscosity}, {}, {}};
}

class UserMatNumbersResaved : public UserMatHomeTest {};

}  // namespace

TEST_F(UserMatNumbersResaved, EachDataSetSavedAgainUnchangedLeavesTheFileAsItWas) {
  const K::Kind kind = numbersKind();
  const std::string file = K::fileWithTypedFigures(kind, K::make(kind, 0)).text();
  std::ofstream(filePath(), std::ios::binary) << file;
  window = SmallDatabase::openWindow();
  UserMatEditorHand::click(window->getTabButton(SmallDatabase::TAB_CARBONS));
  ASSERT_TRUE(GuiTest::runUntilMappedAndIdle(window, [this] { return GuiTest::isViewable(userList()); }));
  ASSERT_EQ(userList()->getNumItems(), 1);

  std::string firstX, referenceTemperature, zoneMinimum, rValue, hiddenTerm = "not read";
  ModalDriver::expect("AddMaterial", [&](FXTopWindow* w) {
    UserMatEditorHand::Hand h(w);
    for (int property : {P::THERMAL_CONDUCTIVITY, P::DENSITY, P::FATIGUE_S_N_CURVE, P::VISCOSITY}) {
      h.property(property);
      EXPECT_TRUE(GuiTest::runUntilMappedAndIdle(h.editor));
      if (property == P::THERMAL_CONDUCTIVITY) {
        GuiTest::screenshotWhenAsked("user_material_numbers_resaved_editor.png");
        firstX = h.editor->getDataTable()->getItemText(0, 0).text();
        referenceTemperature = h.editor->getReferenceTemperatureField()->getText().text();
      }
      if (property == P::DENSITY) zoneMinimum = h.editor->getZoneMinField(0)->getText().text();
      if (property == P::FATIGUE_S_N_CURVE) rValue = h.editor->getMetaDataField()->getText().text();
      if (property == P::VISCOSITY) {
        GuiTest::screenshotWhenAsked("user_material_numbers_resaved_arrhenius.png");
        hiddenTerm = h.editor->getCoefficientField(0, 2)->getText().text();
      }
      h.press("Save dataset");
    }
    h.press("OK");
  });
  EXPECT_EQ(UserMatEditorHand::editMaterial(window, userList(), 0), "");
  EXPECT_EQ(ModalDriver::pending(), 0) << "the editor did not open";
  // The fields showed the numbers rounded.
  EXPECT_EQ(firstX, "20.99");
  EXPECT_EQ(referenceTemperature, "293.46");
  EXPECT_EQ(zoneMinimum, "300.12");
  EXPECT_EQ(rValue, "5.12e-02");
  EXPECT_EQ(hiddenTerm, "");
  const std::string saved = readAll(filePath());
  EXPECT_TRUE(saved == file) << saved << "\n--- was ---\n" << file;
}
