/*
 * Gives the main window a small hand-made database in the form it loads from: a table of families
 * and a lookup from class name to fill function. Each fill function writes its records at the
 * shared index and moves it on, so the order of the calls decides the rows. openWindow() builds a
 * window on such a source and waits until it rests; the find and click helpers then work its
 * widgets. A TemporaryHome has to be made before the window that is to use its folder.
 */
#include "support/SmallDatabaseSupport.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <fstream>

#include "catalog/DefinePropNames.h"
#include "data/DataClassRegistry.h"
#include "support/GuiTestSupport.h"
#include "support/ProgramRunSupport.h"

namespace SmallDatabase {

namespace {

// The ID comes from the row, so no two rows filled here share one: row 103 gets 5103, well above
// the elements' 800 and up.
void addEntry(FXArray<Material>& m, long* index, const char* name) {
  Material& entry = m[(FXint)*index];
  entry.setUniqueID(5000 + *index);
  entry.setFullName(name);
  ++*index;
}

void elements(FXArray<Material>& m, long* index, const double*) {
  for (int i = 0; i < Elements::NUM_ELEMENTS; ++i) {
    Material& e = m[(FXint)*index];
    // The ID follows the loop, not the row: hydrogen gets 800, iron (i = 25) gets 825, and carbon
    // (i = 5) gets -1.
    e.setUniqueID(i == 5 ? -1 : 800 + i);
    e.setFullName(FXString("Element ") + Elements::getSymbol(i));
    e.setOtherNames(Elements::getSymbol(i));
    e.setMolecularWeight(2.0 * (i + 1));
    ++*index;
  }
  // An absolute row, not one counted from *index: it is iron only when the elements start at row
  // 0. The name set here replaces "Element Fe".
  m[25].setFullName("Iron");
  m[25].setTmp(1811.0);
}

void ironAlloys(FXArray<Material>& m, long* index, const double*) {
  // addEntry() moves the index on, so the row of Steel A is kept to fill in its data after all
  // five rows are added.
  const long first = *index;
  addEntry(m, index, "Steel A");
  addEntry(m, index, "Steel B");
  // The separator takes a row and an ID like a material, so Steel C lies at first + 3, not first +
  // 2.
  addEntry(m, index, Material::BREAK_STRING.text());
  addEntry(m, index, "Steel C");
  addEntry(m, index, "Steel D");
  Material& a = m[(FXint)first];
  const double x[2] = {200, 400};
  const FXString eq[1] = {"1.0"};
  a.setData(DefinePropNames::THERMAL_CONDUCTIVITY, 0, "solid", "", "", 293.15, 1,
            EquationTypeEnums::POLYNOMINAL, x, eq, "");
  a.setSinglePointRTData(DefinePropNames::DENSITY, 0, "solid", "", "", 7.8, "");
  a.setComposition("Fe bal, C 0.2");
  a.setMaterialNote("normalised");
}

void nickelAlloys(FXArray<Material>& m, long* index, const double*) {
  addEntry(m, index, "Nickel 1");
  addEntry(m, index, "Nickel 2");
  addEntry(m, index, "Nickel & Cobalt 3");
  // The index is already past the three rows, so three back is Nickel 1.
  m[(FXint)(*index - 3)].setMaterialStandard(MaterialStandardsEnums::UNS, "N06625");
}

void expansionAlloys(FXArray<Material>& m, long* index, const double*) {
  addEntry(m, index, "Invar");
}

void carbons(FXArray<Material>& m, long* index, const double*) {
  addEntry(m, index, "Graphite A");
  addEntry(m, index, "Graphite B");
}

void woods(FXArray<Material>& m, long* index, const double*) { addEntry(m, index, "Oak"); }

void otherMaterials(FXArray<Material>& m, long* index, const double*) {
  addEntry(m, index, "Cork");
}

// The first number is the list box, and the rows rise by it, which familiesWith() needs to find
// its place. The names are stems: lookup() knows them with "00" added.
const LoadOrderFamily FAMILIES[] = {
    {0, "zFixtureElementsP", 0, 0, 2}, {1, "zFixtureIronP", 0, 0, 2},
    {2, "zFixtureNickelP", 0, 0, 2},   {4, "zFixtureExpansionP", 0, 0, 2},
    {15, "zFixtureCarbonsP", 0, 0, 2}, {43, "zFixtureWoodsP", 0, 0, 2},
    {74, "zFixtureOtherP", 0, 0, 2},
};

// Gives nullptr for a name not listed, so a source with a further family needs a lookup that knows
// that family's class too.
DataClassRegistry::AssignFunction lookup(const char* name) {
  static const DataClassRegistry::Entry classes[] = {
      {"zFixtureElementsP00", elements},   {"zFixtureIronP00", ironAlloys},
      {"zFixtureNickelP00", nickelAlloys}, {"zFixtureExpansionP00", expansionAlloys},
      {"zFixtureCarbonsP00", carbons},     {"zFixtureWoodsP00", woods},
      {"zFixtureOtherP00", otherMaterials}};
  for (const DataClassRegistry::Entry& c : classes)
    if (std::strcmp(c.className, name) == 0) return c.assign;
  return nullptr;
}

const Voru::LoadSource SOURCE = {FAMILIES, (int)(sizeof(FAMILIES) / sizeof(FAMILIES[0])), lookup};

} // namespace

const Voru::LoadSource& source() { return SOURCE; }

TemporaryHome::TemporaryHome() : home(ProgramRun::makeTempDir()) {
  const char* saved = std::getenv("HOME");
  // Copied before setenv(), which may change the text that getenv() points at.
  savedHome = saved ? saved : "";
  setenv("HOME", home.c_str(), 1);
}

TemporaryHome::~TemporaryHome() { setenv("HOME", savedHome.c_str(), 1); }

void TemporaryHome::writeIni(const std::string& text) const {
  // The result is ignored because the folder may be there already, from writeUserMats() for
  // instance; the two can be called in either order.
  mkdir((home + "/VORU_WEXO").c_str(), 0700);
  std::ofstream(iniPath(), std::ios::binary) << text;
}

void TemporaryHome::writeUserMats(const std::string& text) const {
  mkdir((home + "/VORU_WEXO").c_str(), 0700);
  std::ofstream(home + "/VORU_WEXO/user_mats.txt", std::ios::binary) << text;
}

// Works on a copy, so FAMILIES stays as it is. A family for list box 3 goes before that of box 4,
// one for box 1 after the iron family, and one above 74 at the end. The vector has to outlive a
// LoadSource that points into it.
std::vector<LoadOrderFamily> familiesWith(const LoadOrderFamily& family) {
  const Voru::LoadSource& small = source();
  std::vector<LoadOrderFamily> families(small.families, small.families + small.numFamilies);
  auto after = std::find_if(families.begin(), families.end(),
                            [&](const LoadOrderFamily& f) { return f.listBoxId > family.listBoxId; });
  families.insert(after, family);
  return families;
}

Voru* openWindow() { return openWindow(SOURCE); }

Voru* openWindow(const Voru::LoadSource& source) {
  Voru* window = new Voru(GuiTest::app(), source);
  window->create();
  // Up when it is mapped and the timers it set for its start (placing it,
  // the update check) have run.
  FXApp* app = GuiTest::app();
  const bool up = GuiTest::runUntilMappedAndIdle(window, [app, window] {
    return !app->hasTimeout(window, Voru::ID_MAIN_WINDOW_POSITION_TIMER) &&
           !app->hasTimeout(window, Voru::ID_CHECK_FOR_UPDATES_TIMER);
  });
  // A failed wait is reported but does not stop the helper: the caller still gets the window.
  EXPECT_TRUE(up) << "the main window was not mapped or did not come to rest";
  // Without a window manager nothing gives the window the keyboard focus.
  FXEvent event{};
  window->handle(window, FXSEL(SEL_FOCUSIN, 0), &event);
  return window;
}

// Goes depth first: a child and everything below it come before the next sibling. An empty text
// matches the first check button met.
FXCheckButton* findCheck(FXWindow* pane, const std::string& text) {
  for (FXWindow* w = pane->getFirst(); w; w = w->getNext()) {
    if (w->isMemberOf(FXMETACLASS(FXCheckButton))) {
      FXCheckButton* check = static_cast<FXCheckButton*>(w);
      if (std::string(check->getText().text()).compare(0, text.size(), text) == 0) return check;
    }
    if (FXCheckButton* inner = findCheck(w, text)) return inner;
  }
  return nullptr;
}

FXMenuCommand* findCommand(FXWindow* pane, const std::string& text) {
  for (FXWindow* w = pane->getFirst(); w; w = w->getNext())
    if (w->isMemberOf(FXMETACLASS(FXMenuCommand))) {
      FXMenuCommand* command = static_cast<FXMenuCommand*>(w);
      if (std::string(command->getText().text()).find(text) != std::string::npos) return command;
    }
  return nullptr;
}

void clickCheck(FXCheckButton* check) {
  // The state changes before the message goes out, so the target finds the new state both in the
  // button and in the message data.
  check->setCheck(!check->getCheck());
  if (check->getTarget())
    check->getTarget()->handle(check, FXSEL(SEL_COMMAND, check->getSelector()),
                               (void*)(FXuval)check->getCheck());
}

} // namespace SmallDatabase
