// Small hooks of the main window that other parts of it call: the names of
// the multi-plot set for the settings file and the quick-search label.
#include "app/Voru.h"

// ---- hooks ----------------------------------------------------------------------------------

// Before the settings are written: the names of the current multi-plot set
// (their plain full names) go into settings.savedMultiPlotMatNames.  The set
// was built from the saved names at start-up, so an emptied set stays empty.
void Voru::collectMultiPlotMatNames() {
  settings.savedMultiPlotMatNames.clear();
  for (FXint i = 0; i < materialsArrayForMultiPlot.no(); ++i)
    settings.savedMultiPlotMatNames.append(materialsArrayForMultiPlot[i].getFullNamePlainText());
}

// The excluded classes in flag order: "a", "a && b", "a, b, && c".
FXString Voru::getExcludedMatsList() const {
  FXString list;
  int count = 0;
  for (int i = 0; i < MatsToExcludeEnum::NUM_GROUPS; ++i)
    if (settings.excludeFromSearch[i]) {
      if (count++) list += ", ";
      list += MatsToExcludeEnum::MAT_CLASS_LABELS[i];
    }
  if (count == 2) list.substitute(", ", " && ");
  if (count > 2) {
    const FXint last = list.rfind(',');
    list.replace(last, 1, ", &&");
  }
  return list;
}

// The label before the quick-search field names the excluded classes.
void Voru::setQuickSearchLabel() {
  const FXString excluded = getExcludedMatsList();
  quickSearchLabel->setText(excluded.empty() ? FXString("Quick search")
                                             : "Quick search (exclude " + excluded + ")");
}

void Voru::focusQuickSearch() { quickSearchField->setFocus(); }
