// Copying a built-in material through the main window: one whose curve the
// user-material file cannot hold as it is (Pebax 4533 SP 01's stress-strain
// curve at -30 C is in x^7) is made and said to be made, and after a
// restart the copy in the list gives the built-in curve's values; one whose
// data sets are edited again unchanged (Ti - 6 Al - 4 V) keeps their texts.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "app/Voru.h"
#include "catalog/FormattedEquation.h"
#include "catalog/ListBoxIDs.h"
#include "data/DataClassRegistry.h"
#include "loader/TabIDs.h"
#include "support/GuiTestSupport.h"
#include "support/MenuChoiceSupport.h"
#include "support/ModalDriverSupport.h"
#include "support/SmallDatabaseSupport.h"
#include "tests/app/gui/UserMatEditorHand.h"
#include "tests/app/gui/UserMatWindowFixture.h"
#include "usermats/AddMaterial.h"

namespace {

constexpr int PEBA_LIST = 60;
constexpr int STRESS_STRAIN = 35;
const char* const PEBAX = "Pebax 4533 SP 01";
constexpr int TITANIUM_LIST = 7;
constexpr int CONDUCTIVITY = 1;
const char* const TI_6_AL_4_V = "Ti - 6 Al - 4 V";

// The small database and one built-in class of a family (the one window
// open at a time uses it).
const Voru::LoadSource& sourceWith(const LoadOrderFamily& family, const char* className) {
  static std::vector<LoadOrderFamily> families;
  static std::string added;
  static Voru::LoadSource source;
  families = SmallDatabase::familiesWith(family);
  added = className;
  source = {families.data(), (int)families.size(), [](const char* name) {
              return added == name ? DataClassRegistry::find(name) : SmallDatabase::source().lookup(name);
            }};
  return source;
}

const Voru::LoadSource& pebaxSource() {
  return sourceWith(LoadOrderFamily{PEBA_LIST, "zDefinePEBAsP", 3, 3, 2}, "zDefinePEBAsP03");
}

/// Clicks, through the display server, the tab that shows the list box.
void showListBox(Voru* window, int listBox) {
  for (int t = 0; t < TabIDs::NUM_TABS; ++t) {
    const TabIDs::TabStruct& tab = window->getTab(t);
    if (std::find(tab.listBoxIds, tab.listBoxIds + tab.numListBoxes, listBox) == tab.listBoxIds + tab.numListBoxes)
      continue;
    FXButton* button = window->getTabButton(t);
    GuiTest::clickPointer(button, button->getWidth() / 2, button->getHeight() / 2);
    break;
  }
  EXPECT_TRUE(GuiTest::runUntilMappedAndIdle(window, [&] { return GuiTest::isViewable(window->getMatList(listBox)); }))
      << "list box " << listBox;
}

/// The row of a list box whose material has this name, -1 when none has.
int rowOf(Voru* window, int listBox, const char* name) {
  const ListBoxStruct& box = window->getListBoxDefinition(listBox);
  for (long i = box.firstIndex; i <= box.lastIndex; ++i)
    if (window->getMaterials()[(FXint)i].getFullNamePlainText() == name) return (int)(i - box.firstIndex);
  return -1;
}

/// "Copy material to User Materials" chosen in the User Materials menu, then
/// a double click on the row of a list box, and the message that says it is
/// done.
void copyRow(Voru* window, int listBox, int row, const char* name, const char* picture) {
  showListBox(window, listBox);
  ModalDriver::expectMessageBox(nullptr, nullptr);  // "The next material you select will be copied ..."
  EXPECT_EQ(MenuChoice::choose(UserMatEditorHand::entryOf(window->getUserMaterialsMenu(), "Copy material to User")), "");
  std::string title, shown;
  ModalDriver::expectMessageBox(&title, &shown, picture);
  FXList* list = window->getMatList(listBox);
  list->makeItemVisible(row);  // as the user scrolls to it
  UserMatEditorHand::doubleClickRow(list, row);
  EXPECT_TRUE(GuiTest::runUntilMappedAndIdle(window, [] { return ModalDriver::pending() == 0; }));
  EXPECT_EQ(title, "Copy material to a user material");
  EXPECT_NE(shown.find(std::string("\"") + name + "\" was successfully copied."), std::string::npos) << shown;
}

/// The -30 C curve's value at a strain, as the set holds it.
double stressAt(const Orientation& set, double strain) {
  int k = 0;
  while (k + 1 < set.getNumEquation() && strain > set.getTemperature(k + 1)) ++k;
  FormattedEquation f;
  EXPECT_TRUE(f.setEquation(1.0, STRESS_STRAIN, 0, set.getEquationType(), set.getEquation(k), false, 1.0));
  return f.value(strain);
}

TEST(UserMatCopyOfABuiltIn, ACurveInXToTheSeventhIsCopiedAndKeepsItsValues) {
  SmallDatabase::TemporaryHome home;
  mkdir((home.path() + "/VORU_WEXO").c_str(), 0700);
  ModalDriver::reset();
  Voru* window = SmallDatabase::openWindow(pebaxSource());
  const ListBoxStruct& box = window->getListBoxDefinition(PEBA_LIST);
  long source = -1;
  for (long i = box.firstIndex; i <= box.lastIndex; ++i)
    if (window->getMaterials()[(FXint)i].getFullNamePlainText() == PEBAX) source = i;
  ASSERT_GE(source, 0);
  const Orientation* builtIn =
      window->getMaterials()[(FXint)source].getProperty(STRESS_STRAIN)->getPhase(0)->getOrientation(0);
  ASSERT_NE(builtIn, nullptr);
  const std::vector<double> strains = {0.01, 0.1, 0.2, 0.3, 0.39};
  std::vector<double> expected;
  for (double strain : strains) expected.push_back(stressAt(*builtIn, strain));

  copyRow(window, PEBA_LIST, (int)(source - box.firstIndex), PEBAX, "user_material_copy_of_pebax.png");

  delete window;
  GuiTest::runEventsFor(50);
  window = SmallDatabase::openWindow(pebaxSource());
  showListBox(window, ListBoxIDs::USER_MATERIALS_LIST_BOX);
  GuiTest::screenshotWhenAsked("user_material_copy_of_pebax_after_restart.png");
  FXList* users = window->getMatList(ListBoxIDs::USER_MATERIALS_LIST_BOX);
  ASSERT_EQ(users->getNumItems(), 1);
  EXPECT_STREQ(users->getItemText(0).text(), (std::string(PEBAX) + " - copy").c_str());
  const Material& copy = window->getMaterials()[(FXint)(window->getLastBuiltInIndex() + 1)];
  const Orientation* copied = copy.getProperty(STRESS_STRAIN)->getPhase(0)->getOrientation(0);
  ASSERT_NE(copied, nullptr);
  EXPECT_GT(copied->getNumEquation(), 1);  // pieces of degree 6
  for (size_t i = 0; i < strains.size(); ++i)
    EXPECT_NEAR(stressAt(*copied, strains[i]), expected[i], 1e-9 * std::fabs(expected[i])) << strains[i];
  EXPECT_EQ(ModalDriver::pending(), 0);
  EXPECT_EQ(ModalDriver::unexpected(), 0);
  delete window;
  GuiTest::runEventsFor(50);
}

// Thermal conductivity of Ti - 6 Al - 4 V: an orientation of the solid
// ("annealed") and the liquid's own set, copied, the copy opened from its
// row's menu, every click through the display server.  Choosing the
// property shows the liquid's set, not an empty form under the solid's
// orientation; each set shows its note as stored and, saved again with
// nothing changed, keeps its texts: the file is the one the copy wrote,
// with no quotes added to the titles of the references and no solidus or
// liquidus put into the notes.
class UserMatCopyEditedAgain : public UserMatHomeTest {};

TEST_F(UserMatCopyEditedAgain, DataSetsSavedAgainUnchangedKeepTheirTexts) {
  window = SmallDatabase::openWindow(
      sourceWith(LoadOrderFamily{TITANIUM_LIST, "zDefineTiAlloysP", 4, 4, 2}, "zDefineTiAlloysP04"));
  const int row = rowOf(window, TITANIUM_LIST, TI_6_AL_4_V);
  ASSERT_GE(row, 0);
  copyRow(window, TITANIUM_LIST, row, TI_6_AL_4_V, nullptr);
  const std::string copied = readAll(filePath());
  ASSERT_NE(copied.find(std::string(TI_6_AL_4_V) + " - copy"), std::string::npos) << copied.substr(0, 200);

  showListBox(window, ListBoxIDs::USER_MATERIALS_LIST_BOX);
  FXList* users = window->getMatList(ListBoxIDs::USER_MATERIALS_LIST_BOX);
  ASSERT_EQ(users->getNumItems(), 1);
  std::string liquidMinimum, solidMinimum, liquidPhase, solidOrientation, liquidNote, solidNote;
  int liquidOrientation = 0;
  ModalDriver::expect("AddMaterial", [&](FXTopWindow* w) {
    UserMatEditorHand::Hand h(w);
    AddMaterial* editor = h.editor;
    h.property(CONDUCTIVITY);
    EXPECT_TRUE(GuiTest::runUntilMappedAndIdle(editor));
    GuiTest::screenshotWhenAsked("user_material_copied_titanium_liquid_set.png");
    EXPECT_EQ(editor->getCurrentPhase(), 1);
    liquidPhase = editor->getPhaseRadio(1)->getText().text();
    liquidOrientation = editor->getCurrentOrientation();
    liquidMinimum = editor->getZoneMinField(0)->getText().text();
    liquidNote = h.note();
    // An empty form would be refused with a message (or stored as a new set): no further then.
    if (liquidMinimum.empty()) return h.press("Cancel");
    h.press("Save dataset");
    h.phase(0);
    EXPECT_TRUE(GuiTest::runUntilMappedAndIdle(editor));
    GuiTest::screenshotWhenAsked("user_material_copied_titanium_solid_set.png");
    EXPECT_EQ(editor->getCurrentOrientation(), 0);
    solidOrientation = editor->getOrientationRadio(0)->getText().text();
    solidMinimum = editor->getZoneMinField(0)->getText().text();
    solidNote = h.note();
    if (solidMinimum.empty()) return h.press("Cancel");
    h.press("Save dataset");
    h.press("OK");
  });
  EXPECT_EQ(UserMatEditorHand::editMaterial(window, users, 0), "");
  EXPECT_EQ(ModalDriver::pending(), 0) << "the editor did not open";
  EXPECT_EQ(liquidPhase, "liquid");
  EXPECT_EQ(solidOrientation, "annealed");
  // The notes show as stored: the liquid's empty, the solid's with no
  // solidus or liquidus put in front.
  EXPECT_EQ(liquidNote, "");
  EXPECT_EQ(solidNote.find("mill annealed"), 0u) << solidNote;
  EXPECT_EQ(liquidOrientation, -1);
  EXPECT_EQ(liquidMinimum, "1905.00");
  EXPECT_EQ(solidMinimum, "4.00");
  const std::string saved = readAll(filePath());
  EXPECT_TRUE(saved == copied) << saved.substr(0, 4000);
  EXPECT_EQ(saved.find("Tsol"), std::string::npos);
}

}  // namespace
