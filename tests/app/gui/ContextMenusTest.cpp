// The right-click menus of the element buttons, the material lists and the
// tab buttons, and the texts their entries put on the clipboard; menus that
// quote a material's name of any length stay within the screen.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

#include "app/Voru.h"
#include "base/QuotedText.h"
#include "catalog/DefinePropNames.h"
#include "catalog/ListBoxIDs.h"
#include "support/GuiTestSupport.h"
#include "support/MenuChoiceSupport.h"
#include "support/ModalDriverSupport.h"
#include "support/SmallDatabaseSupport.h"
#include "tests/usermats/UserMatFileFixtures.h"

namespace {

using namespace SmallDatabase;

const int IRON_ELEMENT = 25;

struct Entry {
  std::string text;
  bool enabled;
  FXSelector id;
  FXMenuCaption* widget;
};

void collectEntries(FXWindow* parent, std::vector<Entry>* entries) {
  for (FXWindow* w = parent->getFirst(); w; w = w->getNext()) {
    if (w->isMemberOf(FXMETACLASS(FXMenuCaption))) {
      FXMenuCaption* caption = static_cast<FXMenuCaption*>(w);
      entries->push_back(
          Entry{caption->getText().text(), caption->isEnabled(), caption->getSelector(), caption});
    } else {
      collectEntries(w, entries);
    }
  }
}

const Entry* find(const std::vector<Entry>& entries, const std::string& start) {
  for (const Entry& e : entries)
    if (e.text.compare(0, start.size(), start) == 0) return &e;
  return nullptr;
}

class ContextMenus : public ::testing::Test {
protected:
  void SetUp() override { window = openWindow(); }

  void TearDown() override {
    delete window;
    GuiTest::runEventsFor(50);
  }

  // Sends the right-button release and reads the menu while it is shown;
  // `whileShown` may choose an entry, else the menu is closed.
  std::vector<Entry> rightClick(FXObject* sender, FXSelector id, FXuint state = 0,
                                bool moved = false,
                                std::function<void(const std::vector<Entry>&)> whileShown = {}) {
    std::vector<Entry> entries;
    GuiTest::runLater(100, [&] {
      FXMenuPane* pane = window->getPopUpPane();
      if (!pane || !pane->shown()) return;
      collectEntries(pane, &entries);
      paneX = pane->getX();
      paneY = pane->getY();
      if (whileShown) whileShown(entries);
      if (pane->shown()) pane->popdown();
    });
    FXEvent event{};
    event.root_x = 40;
    event.root_y = 60;
    event.state = state;
    event.moved = moved;
    // On a list the pointer stands on its current row, the row the test chose.
    FXList* list = dynamic_cast<FXList*>(sender);
    if (list && list->getCurrentItem() >= 0) pointAtRow(list, list->getCurrentItem(), &event);
    window->handle(sender, FXSEL(SEL_RIGHTBUTTONRELEASE, id), &event);
    GuiTest::runEventsFor(150); // lets a queued reader run when no menu came up
    return entries;
  }

  std::string clipboard() {
    FXString text;
    window->getDNDData(FROM_CLIPBOARD, FXWindow::stringType, text);
    return text.text();
  }

  void selectRow(int listBox, int row) { window->getMatList(listBox)->setCurrentItem(row); }

  // The event's pointer over the middle of a row, in the list's own pixels.
  static void pointAtRow(FXList* list, int row, FXEvent* event) {
    int y = list->getYPosition();
    for (int r = 0; r < row; ++r) y += list->getItemHeight(r);
    event->win_x = 10;
    event->win_y = y + list->getItemHeight(row) / 2;
  }

  // The program started again on a user material named by 10,000
  // characters (ending in "Z"), its list shown by a click on its tab; the
  // name, and the list in `shown`.
  std::string startWithAHugeUserMaterialName(FXList** shown) {
    std::string name;
    for (int n = 0; name.size() < 10000; ++n) name += "alloy " + std::to_string(n) + " ";
    name.resize(9999);
    name += "Z";
    FXArray<Material> materials;
    materials.append(UserMatFileFixtures::sample(name.c_str(), "", "", "solid"));
    home.writeUserMats(UserMatFileFixtures::compose(materials).text());
    delete window;
    window = openWindow();
    ModalDriver::reset();
    FXButton* tab = window->getTabButton(TAB_CARBONS);
    GuiTest::clickPointer(tab, tab->getWidth() / 2, tab->getHeight() / 2);
    FXList* list = window->getMatList(ListBoxIDs::USER_MATERIALS_LIST_BOX);
    EXPECT_TRUE(GuiTest::runUntilMappedAndIdle(list));
    EXPECT_EQ(list->getNumItems(), 1);
    *shown = list;
    return name;
  }

  // The right button pressed and released on the list's first row through
  // the server, and the entry of its menu that `entryOf` picks (from the
  // pane, once shown) clicked: what went otherwise than for a user.
  std::string chooseInFirstRowsMenu(FXList* list, const std::function<FXWindow*(FXMenuPane*)>& entryOf) {
    return MenuChoice::chooseInPopup(
        [list] {
          GuiTest::pressPointer(list, 20, list->getItemHeight(0) / 2, 3);
          GuiTest::releasePointer(list, 20, list->getItemHeight(0) / 2, 3);
        },
        [&]() -> FXWindow* {
          FXMenuPane* pane = window->getPopUpPane();
          return pane && pane->shown() ? entryOf(pane) : nullptr;
        });
  }

  TemporaryHome home;
  Voru* window = nullptr;
  int paneX = 0, paneY = 0;
};

TEST_F(ContextMenus, ElementMenuOffersTheElementsActions) {
  const std::vector<Entry> entries =
      rightClick(window->getElementButton(IRON_ELEMENT), Voru::ID_ELEMENT_FIRST + IRON_ELEMENT);
  ASSERT_EQ(entries.size(), 5u);
  EXPECT_EQ(entries[0].text, "Copy element name to clipboard \"Iron\"");
  EXPECT_EQ(entries[0].id, (FXSelector)Voru::ID_COPY_ELEMENT_NAME_FIRST + IRON_ELEMENT);
  EXPECT_EQ(entries[1].text, "List materials with \"Iron\" as a major component");
  EXPECT_EQ(entries[1].id, (FXSelector)Voru::ID_ELEMENT_MATERIALS_FIRST + IRON_ELEMENT);
  EXPECT_EQ(entries[2].text, "Add \"Iron\" to multi-material plot (0/75)");
  EXPECT_EQ(entries[2].id, (FXSelector)Voru::ID_ADD_ELEMENT_TO_MULTI_PLOT_FIRST + IRON_ELEMENT);
  EXPECT_EQ(entries[3].text.compare(0, 34, "Copy atomic weight to clipboard (5"), 0)
      << entries[3].text;
  EXPECT_EQ(entries[4].text, "Dismiss");
  EXPECT_EQ(paneX, 40);
  EXPECT_EQ(paneY, 60);
}

TEST_F(ContextMenus, ListMenuNamesTheRowAndItsListsProperties) {
  selectRow(IRON, 0);
  const std::vector<Entry> entries = rightClick(window->getMatList(IRON), Voru::ID_MAT_LIST);
  const Entry* copy = find(entries, "Copy material name to clipboard");
  ASSERT_NE(copy, nullptr);
  EXPECT_EQ(copy->text, "Copy material name to clipboard \"Steel A\"");
  const Entry* add = find(entries, "Add \"Steel A\" to multi-material plot (0/75)");
  ASSERT_NE(add, nullptr);
  EXPECT_TRUE(add->enabled);
  EXPECT_FALSE(find(entries, "List filled materials")->enabled); // not a polymer list
  EXPECT_FALSE(find(entries, "List unfilled materials")->enabled);
  ASSERT_NE(find(entries, "Searching: "), nullptr);
  ASSERT_NE(find(entries, "Quick search..."), nullptr);
  EXPECT_EQ(find(entries, "Quick search...")->id, (FXSelector)Voru::ID_QUICK_SEARCH_FROM_LIST_BOX);
  EXPECT_EQ(entries.back().text, "Dismiss");
  EXPECT_EQ(find(entries, "Edit material"), nullptr); // only for the user materials

  int properties = 0, enabled = 0;
  for (const Entry& e : entries)
    if (e.id >= (FXSelector)Voru::ID_POPUP_PROPERTIES_FIRST &&
        e.id <= (FXSelector)Voru::ID_POPUP_PROPERTIES_LAST) {
      ++properties;
      if (e.enabled) ++enabled;
      const int property = (int)e.id - Voru::ID_POPUP_PROPERTIES_FIRST;
      EXPECT_TRUE(property != DefinePropNames::THERMAL_CONDUCTIVITY || e.enabled);
    }
  EXPECT_EQ(properties, DefinePropNames::NUM_PROPERTIES);
  EXPECT_EQ(enabled, 2); // conductivity and density of Steel A
  EXPECT_EQ(window->getPopUpListBoxIndex(), IRON);
}

TEST_F(ContextMenus, SeparatorRowsAndAmpersandsInTheListMenu) {
  selectRow(IRON, 2);
  std::vector<Entry> entries = rightClick(window->getMatList(IRON), Voru::ID_MAT_LIST);
  EXPECT_NE(find(entries, "Copy material name to clipboard \"-----\""), nullptr);
  const Entry* add = find(entries, "Add \"-----\"");
  ASSERT_NE(add, nullptr);
  EXPECT_FALSE(add->enabled);

  selectRow(NICKEL, 2);
  entries = rightClick(window->getMatList(NICKEL), Voru::ID_MAT_LIST);
  EXPECT_NE(find(entries, "Copy material name to clipboard \"Nickel & Cobalt 3\""), nullptr);
  EXPECT_NE(find(entries, "Add \"Nickel & Cobalt 3\" to multi-material plot"), nullptr);
}

TEST_F(ContextMenus, ControlClickOffersTheRunUpToTheNextBreak) {
  selectRow(IRON, 0);
  const std::vector<Entry> entries =
      rightClick(window->getMatList(IRON), Voru::ID_MAT_LIST, CONTROLMASK);
  const std::string upToBreak = "Add all materials up to the next break to multi-material plot ";
  const Entry* run = find(entries, upToBreak + "(0/75)");
  const Entry* salts = find(entries, upToBreak + "(including the pure salts) (0/75)");
  ASSERT_NE(run, nullptr);
  ASSERT_NE(salts, nullptr);
  EXPECT_TRUE(run->enabled);
  EXPECT_FALSE(salts->enabled); // only for the salt-mixture lists
  EXPECT_EQ(find(entries, "Add \"Steel A\""), nullptr);
}

TEST_F(ContextMenus, MovedPointerOrEmptyListOpensNothing) {
  selectRow(IRON, 0);
  EXPECT_TRUE(rightClick(window->getMatList(IRON), Voru::ID_MAT_LIST, 0, true).empty());
  EXPECT_TRUE(rightClick(window->getMatList(20), Voru::ID_MAT_LIST).empty());
}

TEST_F(ContextMenus, TabMenuListsAllListBoxesAndJumpsToOne) {
  std::vector<Entry> chosen;
  const std::vector<Entry> entries =
      rightClick(window->getTabButton(0), Voru::ID_MAT_TAB_BUTTON, 0, false,
                 [](const std::vector<Entry>& shown) {
                   for (const Entry& e : shown)
                     if (e.id == (FXSelector)(Voru::ID_MAT_LIST_MENU_FIRST + WOODS))
                       e.widget->getTarget()->handle(e.widget, FXSEL(SEL_COMMAND, e.id), nullptr);
                 });
  ASSERT_EQ(entries.size(), (size_t)ListBoxIDs::NUM_LIST_BOXES + 1);
  EXPECT_EQ(entries.back().text, "Dismiss");
  for (size_t i = 1; i + 1 < entries.size(); ++i)
    EXPECT_LE(strcasecmp(entries[i - 1].text.c_str(), entries[i].text.c_str()), 0)
        << entries[i - 1].text << " / " << entries[i].text;
  EXPECT_EQ(paneX, window->getX());
  EXPECT_EQ(paneY, window->getY());
  EXPECT_EQ(window->getMaterialIndexToGetDataFor(), window->getListBoxDefinition(WOODS).firstIndex);
  EXPECT_EQ(window->getCurrentTab(), window->getListBoxDefinition(WOODS).tabIndex);
}

TEST_F(ContextMenus, CopyCommandsPutTheTextsOnTheClipboard) {
  window->handle(window, FXSEL(SEL_COMMAND, Voru::ID_COPY_ELEMENT_NAME_FIRST + IRON_ELEMENT),
                 nullptr);
  EXPECT_EQ(clipboard(), "Iron");
  window->handle(window, FXSEL(SEL_COMMAND, Voru::ID_COPY_ELEMENT_NAME_FIRST + 104 + IRON_ELEMENT),
                 nullptr);
  EXPECT_EQ(clipboard(), "\"Iron\"");
  // The weight always has four decimals, whatever the menu entry showed.
  window->handle(window, FXSEL(SEL_COMMAND, Voru::ID_ELEMENT_ATOMIC_WEIGHT_FIRST + IRON_ELEMENT),
                 nullptr);
  EXPECT_EQ(clipboard(), "52.0000");

  selectRow(IRON, 1);
  rightClick(window->getMatList(IRON), Voru::ID_MAT_LIST);
  window->handle(window, FXSEL(SEL_COMMAND, Voru::ID_COPY_MAT_NAME), nullptr);
  EXPECT_EQ(clipboard(), "Steel B");
  window->handle(window, FXSEL(SEL_COMMAND, Voru::ID_COPY_MAT_NAME_QUOTED), nullptr);
  EXPECT_EQ(clipboard(), "\"Steel B\"");
  window->handle(window, FXSEL(SEL_COMMAND, Voru::ID_COPY_MAT_LIST_NAMES), nullptr);
  EXPECT_EQ(clipboard(), "Steel A\nSteel B\n-----\nSteel C\nSteel D\n");
}

TEST_F(ContextMenus, RightClickChoosesTheRowUnderThePointerFirst) {
  ASSERT_EQ(GuiTest::app()->getRootWindow()->getWidth(), 1600);
  ASSERT_EQ(GuiTest::app()->getRootWindow()->getHeight(), 1000);
  window->onCmdMatTabButton(window->getTabButton(TAB_IRON), FXSEL(SEL_COMMAND, Voru::ID_MAT_TAB_BUTTON),
                            nullptr);
  GuiTest::runEventsFor(200);
  FXList* list = window->getMatList(IRON);
  selectRow(IRON, 0);  // "Steel A" chosen before
  const int row = 3;   // "Steel C", below the separator
  ASSERT_STREQ(list->getItemText(row).text(), "Steel C");
  FXEvent event{};
  pointAtRow(list, row, &event);
  event.root_x = 200;
  event.root_y = 300;
  std::vector<Entry> entries;
  GuiTest::runLater(100, [&] {
    FXMenuPane* pane = window->getPopUpPane();
    if (!pane || !pane->shown()) return;
    collectEntries(pane, &entries);
    GuiTest::runEventsFor(200);
    GuiTest::screenshotWhenAsked("list-menu-right-clicked-row.png");
    for (const Entry& e : entries)
      if (e.text.find("Add \"Steel C\" to ") == 0)
        e.widget->getTarget()->handle(e.widget, FXSEL(SEL_COMMAND, e.id), nullptr);
    if (pane->shown()) pane->popdown();
  });
  window->handle(list, FXSEL(SEL_RIGHTBUTTONRELEASE, Voru::ID_MAT_LIST), &event);
  GuiTest::runEventsFor(150);
  EXPECT_EQ(list->getCurrentItem(), row);
  EXPECT_TRUE(list->isItemSelected(row));
  EXPECT_FALSE(list->isItemSelected(0));
  EXPECT_EQ(window->getMaterialIndexToGetDataFor(), window->getListBoxDefinition(IRON).firstIndex + row);
  EXPECT_NE(find(entries, "Copy material name to clipboard \"Steel C\""), nullptr);
  ASSERT_EQ(window->getMultiPlotMaterials().no(), 1);
  EXPECT_STREQ(window->getMultiPlotMaterials()[0].getFullNamePlainText().text(), "Steel C");
}

namespace {

// A menu as drawn: its edges on the screen and the entries that quote `quoted`.
struct DrawnMenu {
  int left = -1, right = -1;
  std::vector<std::string> quoting;
};

DrawnMenu drawn(FXPopup* pane, const std::string& quoted) {
  DrawnMenu menu;
  EXPECT_TRUE(GuiTest::runUntilMappedAndIdle(pane));
  menu.left = pane->getX();
  menu.right = pane->getX() + pane->getWidth();
  std::vector<Entry> entries;
  collectEntries(pane, &entries);
  for (const Entry& e : entries)
    if (e.text.find(quoted) != std::string::npos && e.widget->shown()) menu.quoting.push_back(e.text);
  return menu;
}

}  // namespace

// A user material named by 10,000 characters: the list's menu, the
// Multi-plot menu that lists it and the Materials menu's recent entry stay
// within the screen (the list's menu was more than 13,000 pixels wide, most
// of its entries past the screen's edge).  The name is quoted as a message
// quotes it: its start and end around "...".
TEST_F(ContextMenus, AHugeUserMaterialNameKeepsEveryMenuOnTheScreen) {
  FXList* list = nullptr;
  const std::string name = startWithAHugeUserMaterialName(&list);
  ASSERT_EQ(list->getNumItems(), 1);
  const int screen = GuiTest::app()->getRootWindow()->getWidth();
  const std::string start = name.substr(0, 12), quote = QuotedText::of(name.c_str()).text();

  DrawnMenu context;
  const std::string choice = chooseInFirstRowsMenu(list, [&](FXMenuPane* pane) -> FXWindow* {
        context = drawn(pane, start);
        GuiTest::screenshotWhenAsked("list_menu_huge_user_material_name.png");
        std::vector<Entry> entries;
        collectEntries(pane, &entries);
        const Entry* add = find(entries, "Add \"");
        return add ? add->widget : nullptr;
      });
  EXPECT_EQ(choice, "");
  EXPECT_EQ(window->getMultiPlotMaterials().no(), 1);
  // Opening its data sheet puts it in the recent list.
  ModalDriver::expect("MaterialDataForm", ModalDriver::cancel);
  list->setCurrentItem(0);
  window->handle(list, FXSEL(SEL_DOUBLECLICKED, Voru::ID_MAT_LIST), (void*)(FXival)0);
  EXPECT_EQ(ModalDriver::pending(), 0);

  const struct {
    const char* menu;
    size_t quoting;
  } menus[] = {
      {"list", 6},  // edit, delete, the two spacers, copy, add
      {"Multi-plot", 1},
      {"Materials", 1},
  };
  std::vector<DrawnMenu> shown = {context};
  for (FXMenuPane* pane : {window->getMultiPlotMenu(), window->getMaterialsMenu()}) {
    EXPECT_EQ(MenuChoice::openMenu(pane), "");
    shown.push_back(drawn(pane, start));
    GuiTest::screenshotWhenAsked("menu_huge_user_material_name.png");
    EXPECT_EQ(MenuChoice::closeMenu(pane), "");
  }
  for (size_t m = 0; m < shown.size(); ++m) {
    SCOPED_TRACE(menus[m].menu);
    EXPECT_GE(shown[m].left, 0);
    EXPECT_LE(shown[m].right, screen);
    EXPECT_EQ(shown[m].quoting.size(), menus[m].quoting);
    for (const std::string& entry : shown[m].quoting) EXPECT_NE(entry.find(quote), std::string::npos) << entry.substr(0, 200);
  }
  EXPECT_EQ(ModalDriver::unexpected(), 0);
}

// Deleting the user material of 10,000 characters: the question quotes the
// name cut to its start and end around "..." and keeps its sentence whole,
// closing quote and question mark, in a box within the screen (the box cut
// the text to the screen in the middle of the name).  No keeps it.
TEST_F(ContextMenus, TheDeleteQuestionOfAHugeNameKeepsItsSentence) {
  FXList* list = nullptr;
  const std::string name = startWithAHugeUserMaterialName(&list);
  ASSERT_EQ(list->getNumItems(), 1);

  std::string asked;
  bool onScreen = false;
  ModalDriver::expect("FXMessageBox", [&](FXTopWindow* box) {
    EXPECT_TRUE(GuiTest::runUntilMappedAndIdle(box));
    GuiTest::screenshotWhenAsked("delete_question_huge_user_material_name.png");
    asked = ModalDriver::textOf(box);
    onScreen = box->getX() >= 0 && box->getX() + box->getWidth() <= GuiTest::app()->getRootWindow()->getWidth();
    ModalDriver::clickNo(box);
  });
  const std::string choice = chooseInFirstRowsMenu(list, [](FXMenuPane* pane) -> FXWindow* {
    std::vector<Entry> entries;
    collectEntries(pane, &entries);
    const Entry* remove = find(entries, "Delete material (");
    return remove ? remove->widget : nullptr;
  });
  EXPECT_EQ(choice, "");
  const std::string sentence =
      std::string("Are you sure you want to delete \"") + QuotedText::of(name.c_str()).text() + "\"?";
  EXPECT_NE(asked.find(sentence), std::string::npos) << asked.substr(0, 300);
  EXPECT_NE(asked.find(name.substr(0, 12)), std::string::npos);
  EXPECT_NE(asked.find(name.substr(name.size() - 10) + "\"?"), std::string::npos) << asked.substr(0, 300);
  EXPECT_TRUE(onScreen);
  EXPECT_EQ(list->getNumItems(), 1);
  EXPECT_EQ(ModalDriver::pending(), 0);
  EXPECT_EQ(ModalDriver::unexpected(), 0);
}

TEST_F(ContextMenus, ListMenuScreenshotWhenAsked) {
  if (!GuiTest::screenshotDir()) GTEST_SKIP() << "set VORU_SCREENSHOT_DIR to keep a picture";
  window->onCmdMatTabButton(window->getTabButton(TAB_IRON),
                            FXSEL(SEL_COMMAND, Voru::ID_MAT_TAB_BUTTON), nullptr);
  GuiTest::runEventsFor(200);
  selectRow(IRON, 0);
  rightClick(window->getMatList(IRON), Voru::ID_MAT_LIST, 0, false, [&](const std::vector<Entry>&) {
    GuiTest::runEventsFor(300);
    GuiTest::screenshotWhenAsked("list-menu.png");
  });
}

} // namespace
