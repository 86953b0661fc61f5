// Composition strings: formulas, compound mixtures and element lists as the
// database stores them, and the composition search over them with a typed
// element ("element|composition").
#include "fuzz/FuzzInput.h"
#include "model/CompoStr.h"
#include "model/ElementConcentration.h"
#include "model/Elements.h"

namespace {

// Weights that differ for every element, so that no sum is trivially 0.
const double* atomicWeights() {
  static double weights[Elements::NUM_ELEMENTS];
  for (int i = 0; i < Elements::NUM_ELEMENTS; ++i) weights[i] = 1.008 + 2.5 * i;
  return weights;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  FuzzInput in(data, size);
  const bool mustBeAbsent = in.choice(2) == 1;
  const bool wholeWord = in.choice(2) == 1;
  const FXString text = in.rest();
  const double* aw = atomicWeights();

  int groups = 0;
  FXString symbols[CompoStr::MAX_FORMULA_GROUPS + 1];
  double counts[CompoStr::MAX_FORMULA_GROUPS];
  if (CompoStr::parseCompoundName(text, &groups, symbols, counts))
    FuzzInput::fault(groups < 0 || groups > CompoStr::MAX_FORMULA_GROUPS);
  CompoStr::getFormulaWeight(text, aw);
  CompoStr::simplifyParenthesis(text);
  CompoStr::cleanStr(text);
  CompoStr::getCompoStrForSaltMixesAsCompounds(aw, text);
  CompoStr::getCompoStrForOrganicMixesAsCompounds(aw, text);
  int count = 3;
  int elements[3] = {Elements::findSymbol("Na"), Elements::findSymbol("K"), Elements::findSymbol("Cl")};
  double atoms[3] = {25, 25, 50};
  CompoStr::getCompoStrForSaltMixesCompoundsAndAtoms(aw, &count, elements, atoms, text);

  const FXint bar = text.find('|');
  const FXString element = bar < 0 ? FXString("Fe") : text.left(bar);
  const FXString composition = bar < 0 ? text : text.mid(bar + 1, text.length());
  ElementConcentration::elementConcentrationIsInRange(composition, element, 0, 50, mustBeAbsent,
                                                      wholeWord);
  ElementConcentration::getBalanceFromCompoStr(composition);
  return 0;
}
