// The CAD/FEA database windows as a user works with them, over the whole
// built-in database loaded by the program's loader:
// - the property selection a data sheet's "Add to database" opens for a
//   SOLIDWORKS database, from the press until the dialog is on the screen
//   and drawn, for 16 records picked with a fixed seed among those with
//   data, the one with the most data sets first (each record's tree built
//   first, as its open data sheet has it);
//   its floor is a dialog of the same size holding the same rows of plain
//   widgets with the same texts, shown and drawn; beside each, the windows
//   it has on the server once drawn (a combo box makes its popup's five
//   only when it is opened, the plain one with itself);
// - the constant Poisson's ratio prompt: "Write data" pressed with every
//   property of a record that has an elastic modulus and no Poisson's
//   ratio ticked ("Select all"), until the prompt is drawn; its floor is a
//   dialog of the same texts and fields;
// - "Start Mat" of the database window on the main window: OK in the name
//   prompt, holding a 10,000-character name and a short one, until the
//   colour box is drawn; its floor is the colour box alone, shown and drawn.
//
// Needs a display: run it under tests/support/with_display.sh.
#include <benchmark/benchmark.h>

#include <stdlib.h>

#include <algorithm>
#include <chrono>
#include <random>
#include <string>
#include <vector>

#include "app/Voru.h"
#include "bench/BenchSupport.h"
#include "bench/WindowDrawn.h"
#include "catalog/DefinePropNames.h"
#include "export/ConstantPoissonsRatio.h"
#include "export/DatabaseWindow.h"
#include "export/ExportMaterialWriter.h"
#include "export/ExportPropertyChoices.h"
#include "export/MultiplePropOutput.h"
#include "export/SolidWorksColorWindow.h"
#include "export/WriteXMLDatabases.h"
#include "widgets/ComboBox_zrk1.h"

namespace {

typedef std::chrono::steady_clock Clock;
using W = WriteXMLDatabases;
using DP = DefinePropNames;

const int RECORDS_OPENED = 16;
const unsigned SEED = 1;
const int NAME_RUNS = 5;
const int LONG_NAME_CHARS = 10000;

double msSince(Clock::time_point start) {
  return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

MaterialDatabase& database() {
  static MaterialDatabase db = BenchSupport::loadRealDatabase();
  return db;
}

FXMainWindow* owner() {
  static FXMainWindow* window = nullptr;
  if (!window) {
    window = new FXMainWindow(WindowDrawn::application(), "owner", nullptr, nullptr, DECOR_ALL, 0, 0, 800, 600);
    window->create();
    window->show(PLACEMENT_SCREEN);
    WindowDrawn::waitUntilDrawn(window);
  }
  return window;
}

// The data sets of a record a SOLIDWORKS database takes.
long setsWritten(const Material& m) {
  long n = 0;
  for (int p = 0; p < DP::NUM_PROPERTIES; ++p)
    if (W::formatWritesProperty(W::SOLIDWORKS_DB, p)) n += (long)RecordIndex::of(m).sets(p).size();
  return n;
}

// The records opened: fixed picks among those with data; each a copy with
// its tree built, as a data sheet holds it.
std::vector<Material> recordsOpened() {
  std::vector<FXint> withData;
  const FXArray<Material>& m = database().materials;
  for (FXint i = 0; i <= database().lastDatabaseIndex; ++i)
    for (int p = 0; p < DP::NUM_PROPERTIES; ++p)
      if (RecordIndex::hasCurveData(m[i], p) && W::formatWritesProperty(W::SOLIDWORKS_DB, p)) {
        withData.push_back(i);
        break;
      }
  // The record with the most data sets first, then picks.
  std::iter_swap(withData.begin(),
                 std::max_element(withData.begin(), withData.end(),
                                  [&](FXint a, FXint b) { return setsWritten(m[a]) < setsWritten(m[b]); }));
  std::mt19937 pick(SEED);
  std::shuffle(withData.begin() + 1, withData.end(), pick);
  std::vector<Material> opened;
  for (int k = 0; k < RECORDS_OPENED && k < (int)withData.size(); ++k) {
    opened.push_back(m[withData[(size_t)k]]);
    opened.back().getProperty(0);  // the tree built
  }
  return opened;
}

// Of the records with an elastic modulus and no Poisson's ratio, the one
// with the most data sets the database takes: the most is written before
// the prompt comes.
Material recordWithoutPoissonsRatio() {
  const FXArray<Material>& m = database().materials;
  FXint most = -1;
  for (FXint i = 0; i <= database().lastDatabaseIndex; ++i)
    if (RecordIndex::offers(m[i], DP::ELASTIC_MODULUS) && !RecordIndex::offers(m[i], DP::POISSONS_RATIO) &&
        RecordIndex::hasCurveData(m[i], DP::ELASTIC_MODULUS) && (most < 0 || setsWritten(m[i]) > setsWritten(m[most])))
      most = i;
  return most < 0 ? Material() : m[most];
}

MultiplePropOutput::Setup setup(MultiplePropOutputOptions* options) {
  MultiplePropOutput::Setup s;
  s.options = options;
  s.outputFormat = UserOptionsEnums::SOLIDWORKS_XML_FORMAT;
  return s;
}

// The windows of the tree on the server, with the popups of its drop-down
// lists (children of the screen, not of the dialog).
int windowsOnServer(FXWindow* w) {
  int n = w->id() ? 1 : 0;
  for (FXWindow* child = w->getFirst(); child; child = child->getNext()) n += windowsOnServer(child);
  FXWindow* arrow = w->getFirst() ? w->getFirst()->getNext() : nullptr;
  if (w->isMemberOf(FXMETACLASS(FXComboBox)) && arrow && arrow->isMemberOf(FXMETACLASS(FXMenuButton)))
    if (FXPopup* popup = static_cast<FXMenuButton*>(arrow)->getMenu()) n += windowsOnServer(popup);
  return n;
}

// "Add to database": from the press to the dialog drawn, as the launcher
// makes it; the texts of its rows are handed back for the floor.
double selectionMs(const Material& m, std::vector<std::vector<FXString>>* rows, int* windows) {
  MultiplePropOutputOptions options;
  double ms = -1;
  const Clock::time_point start = Clock::now();
  MultiplePropOutput dialog(owner(), m, W::SOLIDWORKS_DB, UIColorsStruct{}, OutputOptions::Formatting(), true);
  dialog.setData(setup(&options));
  WindowDrawn::ModalAnswers answers([&](FXTopWindow* modal) {
    if (!WindowDrawn::waitUntilDrawn(modal)) return;
    ms = msSince(start);
    *windows = windowsOnServer(modal);
    for (int p = 0; rows && p < DP::NUM_PROPERTIES; ++p) {
      std::vector<FXString> texts{DP::propName(DP::MEDIUM_NAME, p)};
      for (ComboBox_zrk1* list : {dialog.getPhaseList(p), dialog.getOrientationList(p)})
        for (FXint i = 0; i < list->getNumItems(); ++i) texts.push_back(list->getItemText(i));
      rows->push_back(texts);
    }
    modal->handle(modal, FXSEL(SEL_COMMAND, MultiplePropOutput::ID_CLOSE), nullptr);
  });
  dialog.execute(PLACEMENT_OWNER);
  return ms;
}

// The same rows as plain widgets in a dialog of the same size.
double selectionFloorMs(const std::vector<std::vector<FXString>>& rows, int* windows) {
  const Clock::time_point start = Clock::now();
  FXDialogBox box(owner(), "floor", DECOR_ALL, 0, 0, MultiplePropOutputOptions::DEFAULT_WIDTH,
                  MultiplePropOutputOptions::DEFAULT_HEIGHT);
  FXScrollWindow* scroll = new FXScrollWindow(&box, LAYOUT_FILL_X | LAYOUT_FILL_Y);
  FXMatrix* matrix = new FXMatrix(scroll, 5, MATRIX_BY_COLUMNS | LAYOUT_FILL_X);
  for (const std::vector<FXString>& row : rows) {
    FXGroupBox* group = new FXGroupBox(matrix, row[0], GROUPBOX_TITLE_LEFT | FRAME_GROOVE | LAYOUT_FILL_X);
    FXHorizontalFrame* line = new FXHorizontalFrame(group, LAYOUT_FILL_X);
    new FXCheckButton(line, "include");
    FXComboBox* phases = new FXComboBox(line, 9, nullptr, 0, COMBOBOX_STATIC | FRAME_SUNKEN | LAYOUT_FILL_X);
    FXComboBox* orientations = new FXComboBox(line, 9, nullptr, 0, COMBOBOX_STATIC | FRAME_SUNKEN | LAYOUT_FILL_X);
    for (size_t i = 1; i < row.size(); ++i) (i == 1 ? phases : orientations)->appendItem(row[i]);
  }
  box.create();
  box.show(PLACEMENT_OWNER);
  WindowDrawn::waitUntilDrawn(&box);
  const double ms = msSince(start);
  *windows = windowsOnServer(&box);
  return ms;
}

// "Write data" with the modulus ticked, to the prompt drawn.
double poissonsPromptMs(const Material& m) {
  MultiplePropOutputOptions options;
  double ms = -1;
  MultiplePropOutput dialog(owner(), m, W::SOLIDWORKS_DB, UIColorsStruct{}, OutputOptions::Formatting(), true);
  dialog.setData(setup(&options));
  Clock::time_point start;
  // The prompt comes up inside the write the dialog's answer runs: a second
  // watcher answers it.
  WindowDrawn::ModalAnswers prompt([&](FXTopWindow* modal) {
    if (!modal->isMemberOf(FXMETACLASS(ConstantPoissonsRatio)) || !WindowDrawn::waitUntilDrawn(modal)) return;
    ms = msSince(start);
    modal->handle(modal, FXSEL(SEL_COMMAND, FXDialogBox::ID_CANCEL), nullptr);
  });
  WindowDrawn::ModalAnswers answers([&](FXTopWindow* modal) {
    if (modal != &dialog || !WindowDrawn::waitUntilDrawn(modal)) return;
    dialog.handle(&dialog, FXSEL(SEL_COMMAND, MultiplePropOutput::ID_SELECT_ALL), nullptr);
    start = Clock::now();
    dialog.handle(dialog.getWriteButton(), FXSEL(SEL_COMMAND, MultiplePropOutput::ID_WRITE), nullptr);
    dialog.handle(&dialog, FXSEL(SEL_COMMAND, MultiplePropOutput::ID_CLOSE), nullptr);
  });
  dialog.execute(PLACEMENT_OWNER);
  return ms;
}

double poissonsFloorMs() {
  const Clock::time_point start = Clock::now();
  FXDialogBox box(owner(), "Constant Poisson's ratio", DECOR_TITLE | DECOR_BORDER);
  FXVerticalFrame* frame = new FXVerticalFrame(&box, LAYOUT_FILL_X | LAYOUT_FILL_Y);
  new FXLabel(frame, ConstantPoissonsRatio::explanation(W::SOLIDWORKS_DB), nullptr, JUSTIFY_LEFT);
  new FXTextField(frame, 10);
  new FXButton(frame, "OK");
  new FXButton(frame, "Cancel");
  box.create();
  box.show(PLACEMENT_OWNER);
  WindowDrawn::waitUntilDrawn(&box);
  return msSince(start);
}

// The check button of that text among the window's children, at any depth.
FXCheckButton* findCheck(FXWindow* parent, const char* text) {
  for (FXWindow* w = parent->getFirst(); w; w = w->getNext()) {
    if (w->isMemberOf(FXMETACLASS(FXCheckButton)) && FXString(static_cast<FXCheckButton*>(w)->getText()) == text)
      return static_cast<FXCheckButton*>(w);
    if (FXCheckButton* inner = findCheck(w, text)) return inner;
  }
  return nullptr;
}

// The main window with the database window of a SOLIDWORKS database
// started, in a fresh settings folder.
char home[] = "/tmp/voru-database-window-XXXXXX";
DatabaseWindow* databaseWindow(Voru** main) {
  static Voru* window = nullptr;
  if (!window) {
    window = WindowDrawn::drawnInFreshHome<Voru>(home);
    // The menu's own command, which says the format, and its name check
    // off: the name is asked for.
    if (FXCheckButton* check = findCheck(window->getSolidWorksZadarMenu(), "Use database material name")) {
      check->setCheck(FALSE);
      check->getTarget()->handle(check, FXSEL(SEL_COMMAND, check->getSelector()), (void*)(FXival)0);
    }
    for (FXWindow* w = window->getSolidWorksZadarMenu()->getFirst(); w; w = w->getNext()) {
      if (w->isMemberOf(FXMETACLASS(FXMenuCommand)) &&
          FXString(static_cast<FXMenuCommand*>(w)->getText()).find("Create/Edit a SOLIDWORKS") == 0)
        window->handle(w, FXSEL(SEL_COMMAND, Voru::ID_CREATE_NEW_DB), nullptr);
    }
    DatabaseWindow* dw = window->getDatabaseWindow();
    dw->handle(dw->getButton(DatabaseWindow::ID_START), FXSEL(SEL_COMMAND, DatabaseWindow::ID_START), nullptr);
  }
  *main = window;
  return window->getDatabaseWindow();
}

// "Start Mat": from OK in the name prompt to the colour box drawn; the
// material is cancelled again.
double nameToColourMs(const FXString& name) {
  Voru* main = nullptr;
  DatabaseWindow* dw = databaseWindow(&main);
  double ms = -1;
  Clock::time_point start;
  WindowDrawn::ModalAnswers answers([&](FXTopWindow* modal) {
    if (modal->isMemberOf(FXMETACLASS(FXInputDialog))) {
      if (!WindowDrawn::waitUntilDrawn(modal)) return;
      // As typed: the field shows the name before OK is pressed.
      static_cast<FXInputDialog*>(modal)->setText(name);
      WindowDrawn::waitUntilDrawn(modal);
      start = Clock::now();
      modal->handle(modal, FXSEL(SEL_COMMAND, FXDialogBox::ID_ACCEPT), nullptr);
    } else if (modal->isMemberOf(FXMETACLASS(SolidWorksColorWindow))) {
      if (!WindowDrawn::waitUntilDrawn(modal)) return;
      ms = msSince(start);
      modal->handle(modal, FXSEL(SEL_COMMAND, FXDialogBox::ID_CANCEL), nullptr);
    }
  });
  dw->handle(dw->getButton(DatabaseWindow::ID_START), FXSEL(SEL_COMMAND, DatabaseWindow::ID_START), nullptr);
  dw->handle(dw->getButton(DatabaseWindow::ID_CANCEL), FXSEL(SEL_COMMAND, DatabaseWindow::ID_CANCEL), nullptr);
  return ms;
}

double colourFloorMs() {
  const Clock::time_point start = Clock::now();
  SolidWorksColorWindow box(owner(), 0xff808080, 0xffffffff, 0xffe0e0e0);
  box.create();
  box.show(PLACEMENT_OWNER);
  WindowDrawn::waitUntilDrawn(&box);
  return msSince(start);
}

using BenchSupport::median;

void BM_PropertySelection(benchmark::State& state) {
  if (!WindowDrawn::application()) {
    state.SkipWithError("no display (run under tests/support/with_display.sh)");
    return;
  }
  const std::vector<Material> records = recordsOpened();
  std::vector<double> opened, floors, windows, floorWindows;
  for (auto _ : state)
    for (const Material& m : records) {
      std::vector<std::vector<FXString>> rows;
      int made = 0, floorMade = 0;
      opened.push_back(selectionMs(m, &rows, &made));
      floors.push_back(selectionFloorMs(rows, &floorMade));
      windows.push_back(made);
      floorWindows.push_back(floorMade);
    }
  if (std::count(opened.begin(), opened.end(), -1.0) > 0) state.SkipWithError("a dialog was not drawn");
  const size_t slowest = (size_t)(std::max_element(opened.begin(), opened.end()) - opened.begin());
  state.SetLabel(("slowest: " + std::string(records[slowest % records.size()].getFullNamePlainText().text())).c_str());
  state.counters["opens"] = (double)opened.size();
  state.counters["ms"] = median(opened);
  state.counters["min_ms"] = *std::min_element(opened.begin(), opened.end());
  state.counters["max_ms"] = *std::max_element(opened.begin(), opened.end());
  state.counters["floor_ms"] = median(floors);
  state.counters["windows"] = median(windows);
  state.counters["floor_windows"] = median(floorWindows);
}

// Runs one action and its floor NAME_RUNS times each and reports their
// medians; false (and the benchmark skipped) when the action's window was
// not drawn.
template <class Action, class Floor>
bool timeRuns(benchmark::State& state, Action action, Floor floor, const char* missing) {
  if (!WindowDrawn::application()) {
    state.SkipWithError("no display (run under tests/support/with_display.sh)");
    return false;
  }
  std::vector<double> shown, floors;
  for (auto _ : state)
    for (int run = 0; run < NAME_RUNS; ++run) {
      shown.push_back(action());
      floors.push_back(floor());
    }
  state.counters["ms"] = median(shown);
  state.counters["floor_ms"] = median(floors);
  if (std::count(shown.begin(), shown.end(), -1.0) == 0) return true;
  state.SkipWithError(missing);
  return false;
}

void BM_ConstantPoissonsRatioPrompt(benchmark::State& state) {
  const Material m = WindowDrawn::application() ? recordWithoutPoissonsRatio() : Material();
  if (timeRuns(state, [&] { return poissonsPromptMs(m); }, poissonsFloorMs, "the prompt was not drawn"))
    state.SetLabel(m.getFullNamePlainText().text());
}

void BM_NameToColourBox(benchmark::State& state) {
  const FXString name = state.range(0) ? FXString('W', LONG_NAME_CHARS) : FXString("Steel 4340");
  if (timeRuns(state, [&] { return nameToColourMs(name); }, colourFloorMs, "the colour box was not drawn"))
    state.SetLabel(state.range(0) ? "10,000-character name" : "short name");
  if (state.range(0)) BenchSupport::removeFolder(home);  // the last run
}

}  // namespace

BENCHMARK(BM_PropertySelection)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ConstantPoissonsRatioPrompt)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_NameToColourBox)->Arg(0)->Arg(1)->Iterations(1)->Unit(benchmark::kMillisecond);
