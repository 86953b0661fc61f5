// The lists that need no query: materials with an element, the
// designations of one standard, the UNS numbers by letter, the filled and
// unfilled polymers and the materials with a property of one list box; and
// the Search/Report window.
#include "app/Voru.h"

#include <cstring>

#include "app/ResultsListRequest.h"
#include "catalog/DefinePropNames.h"
#include "data/RecordIndex.h"
#include "datasheet/PlotWindowOpener.h"
#include "export/ExportDatabaseLauncher.h"
#include "search/SearchHitList.h"
#include "search/SearchReport.h"
#include "utilities/Utilities_voru.h"
#include "widgets/WaitCursor.h"

namespace {

using Std = MaterialStandardsEnums;

// The position of a letter is part of the command id: letter n, counted from 0, belongs to
// ID_SEARCH_UNS_FIRST + 1 + n. The menu is built from an equal string in VoruMenus.cpp, so letters
// and order must agree in both.
const char* const UNS_LETTERS = "ACFGHJKLMNPRSTZ";
const char* const ALL_UNS = "ALL";
// A designation is split into at most this many '/'-separated parts.
const int MAX_DESIGNATION_PARTS = 100;
const int MAX_UNS_PARTS = 10;
// Both bounds are inclusive, in weight percent. The unfilled list asks for exactly 0, so a content
// of 0.5 belongs to neither list.
const double MIN_FILLED_PCT = 1.0, MAX_FILLED_PCT = 99.0;

// The parts of a designation between its '/', trimmed; at most `most`.
std::vector<FXString> designationParts(const FXString& designation, int most) {
  // There is one part more than there are slashes: "A/B/C" gives three. An empty designation would
  // give one empty part, which is why both callers pass over records without a designation before
  // they split.
  std::vector<FXString> parts;
  const int count = designation.contains('/') + 1;
  for (FXint n = 0; n < count && n < most; ++n) parts.push_back(designation.section('/', n).trim());
  return parts;
}

} // namespace

// Returning 1 tells FOX that the message has been handled.
long Voru::onCmdNothing(FXObject*, FXSelector, void*) { return 1; }

// Collects the materials whose element family names the chosen element, orders them and hands them
// with a request to makePopUpMatList. The other list commands here follow the same course: gather
// hits, order them, end the wait cursor, warn if the list is full, open the results.
long Voru::onCmdDisplayMatsWithSelectedElement(FXObject*, FXSelector sel, void*) {
  // The ids run in the order of ELEMENT_SYMBOLS, so the distance from the first one is the
  // element's index; an id outside the table does nothing.
  const int element = FXSELID(sel) - ID_ELEMENT_MATERIALS_FIRST;
  if (element < 0 || element >= Elements::NUM_ELEMENTS) return 1;
  const FXString symbol = Elements::ELEMENT_SYMBOLS[element].text();
  WaitCursor wait(getApp());
  SearchHitList hits;
  ResultsListRequest request;
  for (long i = Elements::NUM_ELEMENTS; i < materialsArray.no() && !hits.full(); ++i) {
    const Material& m = materialsArray[(FXint)i];
    if (MatsToExcludeEnum::excludeFromSearch(settings.excludeFromSearch, m.getMaterialType()))
      continue;
    const FXString family = m.getElementFamily();
    // A two-letter symbol may stand anywhere, but a one-letter symbol must be followed by a blank
    // or end the text. So C is found in "Fe C Cr" and in "Fe C" but not in "Fe Cr", where a plain
    // search would take the C of Cr.
    const bool holds = symbol.length() > 1
                           ? family.find(symbol) >= 0
                           : family.find(symbol + " ") >= 0 ||
                                 (!family.empty() && family.right(1) == symbol);
    if (!holds || m.getFullName().trim() == Material::BREAK_STRING.text()) continue;
    SearchResults hit;
    hit.displayText = settings.useUnicodeSymbols && !m.getUnicodeName().empty()
                          ? m.getUnicodeName()
                          : m.getFullNamePlainText();
    fillInSearchResult(i, &hit);
    request.fit(0, textWidth(hit.displayText));
    hits.add(hit);
  }
  hits.orderAlphabetically();
  wait.end();
  if (hits.full()) showTooManyWarning(SearchHitList::ELEMENT_OR_FILLED_LIST);
  request.countLimit = hits.count();
  request.headers[0] = "Name in database";
  makePopUpMatList(hits, request);
  focusQuickSearch();
  setShowAvailablePropCompositionMaterialNote();
  setQuickSearchLabel();
  return 1;
}

long Voru::onCmdListByStandards(FXObject* sender, FXSelector, void*) {
  resetUserMatSelectionType();
  // The menu entries share one id, so the standard is found by comparing the sender with the
  // stored entries. If none from 1 up matches, standard 1 is listed.
  int standard = 1;
  for (int s = 1; s < Std::NUM_STANDARDS; ++s)
    if (sender == listByStandardEntries[s]) standard = s;
  WaitCursor wait(getApp());
  SearchHitList hits;
  ResultsListRequest request;
  for (long i = Elements::NUM_ELEMENTS; i < materialsArray.no() && !hits.full(); ++i) {
    const Material& m = materialsArray[(FXint)i];
    const FXString designation = m.getMaterialStandard((Std::MaterialStandardsTypes)standard);
    if (designation.empty()) continue;
    const FXString name = settings.useUnicodeSymbols && !m.getUnicodeName().empty()
                              ? m.getUnicodeName()
                              : m.getFullNamePlainText();
    // Each part gets a row of its own: a designation "A/B" gives two rows with the same name, both
    // filled in from record i.
    for (const FXString& part : designationParts(designation, MAX_DESIGNATION_PARTS)) {
      SearchResults hit;
      hit.displayText = part + "\t" + name;
      fillInSearchResult(i, &hit);
      // The key is the number by itself in upper case, without the name that follows the tab in
      // displayText.
      hit.sortKey = FoxCompat::upperCase(part);
      request.fit(0, textWidth(part));
      // This leaves the loop over the parts; the outer loop then makes its own test of
      // hits.full().
      if (!hits.add(hit)) break;
    }
  }
  // These ids are ordered as numbers, since as text "100" would come before "20".
  if (standard == Std::IMDS_ID)
    hits.orderNumerically();
  else
    hits.orderAlphabetically();
  wait.end();
  if (hits.full()) showTooManyWarning(SearchHitList::STANDARD_LIST);
  request.columns = 2;
  request.widths[1] = ResultsListRequest::DEFAULT_COLUMN_WIDTH;
  request.headers[0] = "Standard number";
  request.headers[1] = "Name in database";
  makePopUpMatList(hits, request);
  focusQuickSearch();
  return 1;
}

// Id 0 stands for the whole set and ids 1 to 15 for the letters, so id 3 is UNS_LETTERS[2], an F.
// The upper bound includes the string's length because the letters start at 1.
long Voru::onCmdSearchUNS(FXObject*, FXSelector sel, void*) {
  resetUserMatSelectionType();
  const int id = FXSELID(sel) - ID_SEARCH_UNS_FIRST;
  if (id < 0 || id > (int)std::strlen(UNS_LETTERS)) return 1;
  const bool all = id == 0;
  const FXString letter = all ? FXString(ALL_UNS) : FXString(UNS_LETTERS[id - 1], 1);
  WaitCursor wait(getApp());
  SearchHitList hits;
  ResultsListRequest request;
  for (long i = Elements::NUM_ELEMENTS; i < materialsArray.no() && !hits.full(); ++i) {
    const Material& m = materialsArray[(FXint)i];
    const FXString uns = m.getMaterialStandard(Std::UNS);
    // With the entry for the whole set a non-empty designation is enough; otherwise the letter has
    // to occur somewhere in it before it is worth splitting.
    if (!(uns.find(letter) >= 0 || (all && !uns.empty()))) continue;
    for (const FXString& part : designationParts(uns, MAX_UNS_PARTS)) {
      const FXString text = part + "\t" + m.getDisplayName();
      if (!all && text.find(letter) < 0) continue;
      SearchResults hit;
      hit.displayText = text;
      fillInSearchResult(i, &hit);
      hit.sortKey = FoxCompat::upperCase(part);
      request.fit(0, textWidth(text));
      if (!hits.add(hit)) break;
    }
  }
  hits.orderAlphabetically();
  wait.end();
  if (hits.full()) showTooManyWarning(SearchHitList::UNS_LIST);
  request.columns = 2;
  request.headers[0] = "Standard number";
  request.headers[1] = "Name in database";
  makePopUpMatList(hits, request);
  focusQuickSearch();
  return 1;
}

// Lists one list box, the one in popUpListBoxIndex, and takes filled or unfilled polymers
// according to the selector. An index outside the boxes ends the command without a list.
long Voru::onCmdListFilledPolymers(FXObject*, FXSelector sel, void*) {
  if (popUpListBoxIndex < 0 || popUpListBoxIndex >= ListBoxIDs::NUM_LIST_BOXES) return 1;
  const bool filled = FXSELID(sel) == ID_LIST_FILLED_POLYMERS;
  const ListBoxStruct& box = _listBoxDefinition[popUpListBoxIndex];
  WaitCursor wait(getApp());
  SearchHitList hits;
  ResultsListRequest request;
  bool tooMany = false;
  // The range comes from the box definition and is held within the array here and by the test for
  // negative indices; a box whose last index is below its first gives no rows.
  for (long i = box.firstIndex; i <= box.lastIndex && i < materialsArray.no(); ++i) {
    if (i < 0) continue;
    const Material& m = materialsArray[(FXint)i];
    if (m.getFullName().trim() == Material::BREAK_STRING.text()) continue;
    const double pct = m.getFillerContentWtPct();
    // An undefined filler content counts as filled, so such a material appears in that list though
    // it has no percentage between the bounds.
    const bool take = filled ? (pct >= MIN_FILLED_PCT && pct <= MAX_FILLED_PCT) ||
                                   Material::fillerContentIsUndefined(pct)
                             : pct == 0.0;
    if (!take) continue;
    // Fullness is tested only when a further match has turned up, so tooMany means that at least
    // one match was left out, not just that the list is exactly full.
    if (hits.full()) {
      tooMany = true;
      break;
    }
    SearchResults hit;
    hit.displayText = getDisplayName(i);
    // The name is measured before the composition is appended, because afterwards displayText
    // holds both columns.
    request.fit(0, textWidth(hit.displayText));
    hit.displayText += "\t" + getCompositionStr(i);
    request.fit(1, textWidth(m.getComposition()));
    fillInSearchResult(i, &hit);
    hits.add(hit);
  }
  if (filled)
    hits.orderByFillerContent();
  else
    hits.orderAlphabetically();
  wait.end();
  if (tooMany) showTooManyWarning(SearchHitList::ELEMENT_OR_FILLED_LIST);
  // The loop above doesn't consult settings.excludeFromSearch, so there is no exclusion for the
  // results to mention.
  noteExcludedClasses = false;
  request.columns = 2;
  request.orderByFillerHeader = filled;
  request.searchAgainTarget = 0;
  request.headers[0] = "Name in database";
  request.headers[1] = "Composition";
  makePopUpMatList(hits, request);
  return 1;
}

// The property number is the distance from the first id. Box 0 is refused here, unlike in
// onCmdListFilledPolymers, and a refused command still returns the focus to the quick search.
long Voru::onCmdPopUpMenu_Properties(FXObject*, FXSelector sel, void*) {
  const int property = FXSELID(sel) - ID_POPUP_PROPERTIES_FIRST;
  if (popUpListBoxIndex < 1 || popUpListBoxIndex >= ListBoxIDs::NUM_LIST_BOXES || property < 0 ||
      property >= DefinePropNames::NUM_PROPERTIES) {
    focusQuickSearch();
    return 1;
  }
  const ListBoxStruct& box = _listBoxDefinition[popUpListBoxIndex];
  WaitCursor wait(getApp());
  SearchHitList hits;
  ResultsListRequest request;
  for (long i = box.firstIndex; i <= box.lastIndex && i < materialsArray.no() && !hits.full(); ++i) {
    if (i < 0) continue;
    const Material& m = materialsArray[(FXint)i];
    if (!RecordIndex::offers(m, property)) continue;  // no tree built for the list
    SearchResults hit;
    hit.displayText = settings.useUnicodeSymbols && !m.getUnicodeName().empty()
                          ? m.getUnicodeName()
                          : m.getDisplayName();
    fillInSearchResult(i, &hit);
    request.fit(0, textWidth(hit.displayText));
    hits.add(hit);
  }
  // The pop-up menu that sent this closes before the results open; its
  // entry is still running this handler, so the pane itself is deleted
  // with the next menu.
  if (popUpPane && popUpPane->shown()) popUpPane->popdown();
  hits.orderAlphabetically();
  wait.end();
  if (hits.full()) showTooManyWarning(SearchHitList::PROPERTY_LIST);
  request.property = property;
  request.multiPlotMode = true;
  request.headers[0] = "Name in database";
  makePopUpMatList(hits, request);
  focusQuickSearch();
  return 1;
}

// Tab 0 has a fixed title; other tabs take the title of the current list box, or of box 0 when the
// index is out of range.
FXString Voru::getSearchReportTitle() const {
  if (getCurrentTab() == 0) return "Elements";
  int box = currentListBoxIndex;
  if (box < 0 || box >= ListBoxIDs::NUM_LIST_BOXES) box = 0;
  return _listBoxDefinition[box].title;
}

// Copies the menu state and settings into a context, runs the Search/Report window until it
// closes, then reads back what it changed and moves to the material chosen there.
long Voru::onCmdSearchReport(FXObject*, FXSelector, void*) {
  // A reference into settings, not a copy: the window gets its address through the context, and
  // iPhaseToGetDataFor is read from it again after the window has closed.
  MaterialDataFormOptions& sheet = settings.materialDataFormOptions;
  sheet.showAllMatDesignationsInNote_Menu_Chk = showAllDesignationsInNoteCheck->getCheck() != FALSE;
  sheet.useLinuxOSXSystemTextEditor_Chk = useSystemProgramCheck->getCheck() != FALSE;
  markOpenDatabaseInSheetOptions();  // for the sheets it opens and its units dialog
  resetUserMatSelectionType();
  // FOX counts these calls, so the matching endWaitCursor before execute must be reached; a return
  // added in between would leave the busy pointer on.
  getApp()->beginWaitCursor();
  if (materialIndexToGetDataFor >= 0 && materialIndexToGetDataFor < materialsArray.no())
    currentListBoxIndex = materialsArray[(FXint)materialIndexToGetDataFor].getListBoxIndex();

  SearchReport::Context context;
  context.useColorsForHighlighting = settings.enableHighlighting;
  context.listBoxFirstIndex = firstIndices;
  context.listBoxLastIndex = lastIndices;
  // The context keeps a pointer to this local array, which therefore has to stay in scope for as
  // long as the window runs.
  MaterialTypes::MatType types[ListBoxIDs::NUM_LIST_BOXES];
  for (int b = 0; b < ListBoxIDs::NUM_LIST_BOXES; ++b) types[b] = _listBoxDefinition[b].type;
  context.listBoxMaterialType = types;
  const int box = currentListBoxIndex >= 0 && currentListBoxIndex < ListBoxIDs::NUM_LIST_BOXES
                      ? currentListBoxIndex
                      : 0;
  context.currentListName = _listBoxDefinition[box].title;
  context.flow3dUnits = settings.flow_3d_units_type;
  context.solidWorksTemperatureDependentData = settings.solidWorksTemperatureDependentData;
  context.lastFileWritten = lastFileWrittenType;
  context.solidWorksZadarXML_dt = settings.solidWorksZadarXML_dt;
  context.feaTemperatureRange = settings.solidWorksZadarTempRange;
  context.databaseFormat = settings.xml_DB_Format;
  context.lastDatabaseIndex = lastBuiltInIndex;
  context.userDirectory = dataDirectory;
  context.useBoldFont = settings.useBoldFontForSelectedItems;
  context.lastFilePath = settings.lastFilenamePathManuallyOpened;
  context.errorReportAddress = VoruConstants::ERROR_E_MAIL.text();
  context.useUnicodeSymbols = settings.useUnicodeSymbols;
  context.outputOptions = outputOptions;
  context.iterationOptions = &settings.iterationOptions;
  context.materialDataFormOptions = &sheet;
  context.unitOptions = unitOptions;
  // Both launchers are passed by address, so they are declared outside the window's block and are
  // destroyed after the window.
  PlotWindowOpener plotWindows;
  ExportDatabaseLauncher database;
  setUpExportLauncher(&database);
  context.plotLauncher = &plotWindows;
  context.databaseLauncher = &database;
  context.excelOptions = &settings.excelOptions;
  context.plotOptions = &settings.plotOptions;
  context.multiPlotOptions = &settings.multiMaterialsPropertyPlotsOptions;

  // The names the user fields define, as the user materials stand now.
  settings.searchReportOptions.userCustomPropertyNames = userCustomProperties;
  // Stays -1 unless getData stores an index, and then the current material is kept.
  long gotoIndex = -1;
  {
    SearchReport window(this, getSearchReportTitle(), &materialsArray, getCurrentTab(), box,
                        getUIColors(), &settings.searchReportOptions, 0, programOSType);
    window.setData(context);
    getApp()->endWaitCursor();
    window.execute(PLACEMENT_SCREEN);
    // The window object must still exist here, so this comes after execute but inside the block.
    // The bold-font setting and the last file path, which went in through the context, come back
    // by this call.
    window.getData(&gotoIndex, &settings.useBoldFontForSelectedItems,
                   &settings.lastFilenamePathManuallyOpened);
  }
  if (gotoIndex >= 0 && gotoIndex < materialsArray.no() && sheet.iPhaseToGetDataFor >= 0) {
    // The new index is set before the recent list and the highlighting are brought up to date, and
    // the focus step below then uses it too.
    materialIndexToGetDataFor = gotoIndex;
    addMatToRecentlyUsedList(true, gotoIndex);
    highlightLastSelectedMaterial(true);
  }
  if (materialIndexToGetDataFor >= 0 && materialIndexToGetDataFor < materialsArray.no()) {
    // The list box is looked up afresh because the material may just have changed; the focus moves
    // only if that box has a list widget.
    const int current = materialsArray[(FXint)materialIndexToGetDataFor].getListBoxIndex();
    if (current >= 0 && current < ListBoxIDs::NUM_LIST_BOXES && materialList(current))
      materialList(current)->setFocus();
  }
  setHighlightCurrentTab();
  setElementButtonsToolTips();
  return 1;
}
