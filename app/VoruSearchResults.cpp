// The hand-off of every search's hits to the results window, and what the
// main window does with the user's choice there: open the data sheet, add
// to the multi-plot set, or search again.
#include "app/Voru.h"

#include "app/ResultsListRequest.h"
#include "catalog/DefinePropNames.h"
#include "search/PopUpMatLists.h"
#include "search/SearchHitList.h"
#include "utilities/Utilities_voru.h"

namespace {

// The quick-search-again timer: 0.1 ms.
const long long SEARCH_AGAIN_DELAY_NS = 100000LL;
// Used twice: between the columns of a result row and between the material indices that the window
// returns as multi-plot picks.
const unsigned char RESULT_SEPARATOR = '\t';

} // namespace

void Voru::fillInSearchResult(long index, SearchResults* hit) const {
  const Material& m = materialsArray[(FXint)index];
  hit->materialIndex = index;
  // The key ignores brackets, hyphens and case, so "Al-Cu (cast)" sorts as "AL CU CAST" and
  // spelling variants stand together.
  FXString key = m.getFullNamePlainText();
  key.substitute("(", "").substitute(")", "").substitute("-", " ");
  hit->sortKey = FoxCompat::upperCase(key);
  hit->fillerContentWtPct = m.getFillerContentWtPct();
  // The note, composition and properties shown for the hit are worked out
  // when the results list shows them: of 2,000 hits the list shows one's.
  hit->showTextsFrom(&Voru::fillInShownTexts, this);
}

// A static callback that receives the window as an untyped pointer. The cast is valid because
// fillInSearchResult registers it together with this, which must outlive the hits.
void Voru::fillInShownTexts(const void* window, SearchResults& hit) {
  const Voru& self = *static_cast<const Voru*>(window);
  const long index = hit.materialIndex;
  if (index < 0 || index >= self.materialsArray.no()) return;
  const Material& m = self.materialsArray[(FXint)index];
  const UserLabels::Encoding encoding =
      self.settings.useUnicodeSymbols ? UserLabels::UNICODE_ENCODING : UserLabels::PLAIN_TEXT_ENCODING;
  hit.materialNote = self.getMatNoteForSearchAndDisplay(encoding, index);
  hit.compositionText = UserLabels::getCompoWithSubScripts(encoding, m.getComposition());
  hit.availablePropertiesText = self.getAvailablePropertyStr(index);
}

// The code is cast without a check, so callers have to pass a value of SearchHitList::WarningCode.
void Voru::showTooManyWarning(int code) {
  Utilities_voru::ThemedMessageBox(this, getUIColors(), Utilities_voru::WARNING_ICON, MBOX_OK,
                                   "Warning",
                                   SearchHitList::tooManyMessage((SearchHitList::WarningCode)code));
}

void Voru::makePopUpMatList(SearchHitList& hits, const ResultsListRequest& request) {
  MaterialDataFormOptions& sheet = settings.materialDataFormOptions;
  // A negative value means the search made no choice, and the data sheet keeps its present
  // setting. The others are written to the settings at once, before the window opens.
  if (request.dataProperty >= 0) sheet.iMaterialProperty = request.dataProperty;
  if (request.dataPhase >= 0) sheet.iPhaseToGetDataFor = request.dataPhase;
  if (request.dataOrientation >= 0) sheet.iOrientationToGetDataFor = request.dataOrientation;

  int count = hits.count();
  // A break entry at the end is a separator, not a hit. A list holding nothing else therefore
  // counts as empty and gets the message for no hits.
  if (count > 0 && hits.back().displayText == Material::BREAK_STRING.text()) --count;
  if (count < 1) {
    FXString excluded;
    if (noteExcludedClasses)
      for (int i = 0; i < MatsToExcludeEnum::NUM_GROUPS; ++i)
        if (settings.excludeFromSearch[i]) {
          // The separator goes in before every label but the first, giving "A, B" for two excluded
          // groups and an empty text for none.
          if (!excluded.empty()) excluded += ", ";
          excluded += MatsToExcludeEnum::MAT_CLASS_LABELS[i].text();
        }
    const FXString text = SearchHitList::noHitsMessage(excluded, offerSearchAgain);
    if (offerSearchAgain) {
      // The new search is started by a timer rather than a direct call, so this method and the
      // search that called it have returned before the dialog opens again.
      if (Utilities_voru::ThemedMessageBox(this, getUIColors(), Utilities_voru::QUESTION_ICON,
                                           MBOX_YES_NO, "Material Search", text) == MBOX_CLICKED_YES)
        getApp()->addTimeout(this, ID_QUICK_SEARCH_AGAIN_TIMER,
                             FoxCompat::timeoutMs(SEARCH_AGAIN_DELAY_NS));
    } else {
      Utilities_voru::ThemedMessageBox(this, getUIColors(), "Material search", text);
    }
    // Both flags apply to one search. They return to their resting values on this path and on the
    // one with hits, so the next search starts from a known state.
    offerSearchAgain = false;
    noteExcludedClasses = true;
    return;
  }
  offerSearchAgain = false;
  noteExcludedClasses = true;

  long chosen = -1;
  bool searchAgain = false;
  int windowProperty = -1;
  FXString multiPlotPicks;
  bool accepted = false;
  {
    PopUpMatLists window(this, request.columns, 0, request.widths, request.showSearchAgain,
                         request.showCompositionPane, request.multiPlotMode,
                         request.orderByFillerHeader, request.headers, getUIColors());
    // The window gets the limit and the present size of the set, so it can count additions without
    // access to the set itself.
    window.setData(request.countLimit, count, hits.data(), request.showReferencePane,
                   RESULT_SEPARATOR, VoruConstants::MAX_MULTI_PLOT_MATERIALS,
                   materialsArrayForMultiPlot.no(), request.searchText, outputOptions->formatting);
    accepted = window.execute(PLACEMENT_OWNER) != 0;
    if (accepted) window.getData(&chosen, &searchAgain, &windowProperty);
    // Materials added with "Add to Multi-plot" join the set however the
    // window is closed: its caption has already counted them.
    if (request.multiPlotMode) multiPlotPicks = window.getMultiPlotData();
  }

  if (request.multiPlotMode && !multiPlotPicks.empty()) {
    bool refused = false;
    for (FXint n = 0;; ++n) {
      // With picks of "12", tab, "40" the parts are 12, 40 and then an empty one, which ends the
      // loop.
      const FXString part = multiPlotPicks.section(RESULT_SEPARATOR, n);
      if (part.empty()) break;
      const long index = FoxCompat::toLong(part);
      if (index < 0 || index >= materialsArray.no()) continue;
      // The loop goes on after a refusal so that one message can be shown at the end instead of
      // one for each pick.
      if (materialsArrayForMultiPlot.no() >= VoruConstants::MAX_MULTI_PLOT_MATERIALS) {
        refused = true;
        continue;
      }
      // Duplicates are recognised by unique ID here, not by name, so two different records with
      // the same name can both join.
      bool present = false;
      for (FXint k = 0; k < materialsArrayForMultiPlot.no() && !present; ++k)
        present = materialsArrayForMultiPlot[k].getMatUniqueID() ==
                  materialsArray[(FXint)index].getMatUniqueID();
      if (!present) materialsArrayForMultiPlot.append(materialsArray[(FXint)index]);
    }
    updateMultiPlotMenuListing();
    if (refused) showMultiPlotFull();
  }

  // The picks have been merged by now; what follows applies to a window that was accepted.
  if (!accepted) return;
  if (searchAgain) {
    // The target is the mode the search was started in. Values other than 0 and 1 start nothing.
    if (request.searchAgainTarget == 0)
      handle(this, FXSEL(SEL_COMMAND, ID_SEARCH_BY_COMPOSITION), nullptr);
    else if (request.searchAgainTarget == 1)
      handle(this, FXSEL(SEL_COMMAND, ID_SEARCH_BY_NAME), nullptr);
    return;
  }
  if (chosen < 0 || chosen >= materialsArray.no()) return;
  materialIndexToGetDataFor = chosen;
  // A break row may be picked in the window but has no data sheet to open.
  if (materialsArray[(FXint)chosen].getFullName().trim() == Material::BREAK_STRING.text()) return;
  addMatToRecentlyUsedList(true, chosen);
  // A property fixed by the search takes precedence over the one chosen in the window. If neither
  // is in range, the sheet keeps its own.
  const int property = request.property >= 0 ? request.property : windowProperty;
  if (property >= 0 && property < DefinePropNames::NUM_PROPERTIES) sheet.iMaterialProperty = property;
  highlightLastSelectedMaterial(true);
  callMaterialDataForm();
  highlightLastSelectedMaterial(true);
}
