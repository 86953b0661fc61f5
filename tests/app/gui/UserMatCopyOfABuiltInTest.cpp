// Copying a built-in material whose curve the user-material file cannot
// hold as it is (Pebax 4533 SP 01's stress-strain curve at -30 C is in x^7)
// through the main window: the copy is made and said to be made, and after
// a restart the copy in the list gives the built-in curve's values.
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
#include "support/ModalDriverSupport.h"
#include "support/SmallDatabaseSupport.h"

namespace {

constexpr int PEBA_LIST = 60;
constexpr int STRESS_STRAIN = 35;
const char* const PEBAX = "Pebax 4533 SP 01";

// The small database and the built-in class that holds Pebax 4533 SP 01.
const Voru::LoadSource& pebaxSource() {
  static const std::vector<LoadOrderFamily> families =
      SmallDatabase::familiesWith(LoadOrderFamily{PEBA_LIST, "zDefinePEBAsP", 3, 3, 2});
  static Voru::LoadSource source;
  source = {families.data(), (int)families.size(), [](const char* name) {
              return std::string(name) == "zDefinePEBAsP03" ? DataClassRegistry::find(name)
                                                            : SmallDatabase::source().lookup(name);
            }};
  return source;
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

  showListBox(window, PEBA_LIST);
  ModalDriver::expectMessageBox(nullptr, nullptr);  // "The next material you select will be copied ..."
  window->handle(window, FXSEL(SEL_COMMAND, Voru::ID_COPY_MAT_TO_USER_MATS), nullptr);
  std::string title, shown;
  ModalDriver::expectMessageBox(&title, &shown, "user_material_copy_of_pebax.png");
  FXList* list = window->getMatList(PEBA_LIST);
  const int row = (int)(source - box.firstIndex);
  list->setCurrentItem(row);
  list->selectItem(row);
  window->handle(list, FXSEL(SEL_DOUBLECLICKED, Voru::ID_MAT_LIST), (void*)(FXival)row);
  EXPECT_TRUE(GuiTest::runUntilMappedAndIdle(window, [] { return ModalDriver::pending() == 0; }));
  EXPECT_EQ(title, "Copy material to a user material");
  EXPECT_NE(shown.find(std::string("\"") + PEBAX + "\" was successfully copied."), std::string::npos) << shown;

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

}  // namespace
