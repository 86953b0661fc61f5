// The composition search of the main window: the materials of the list
// boxes marked for it whose family holds the query's base (an element, or
// the glasses, salts or filled polymers) and whose composition meets every
// row of the query.  Glasses and salts are compared in their wt % or mol %
// part, filled polymers by their filler content.  No widgets.
#pragma once

#include <vector>

#include "base/FoxCompat.h"
#include "loader/ListBoxStruct.h"
#include "model/Material.h"

class CompositionSearch {
public:
  /// The built-in list boxes looked at (the user materials never are).
  static constexpr int NUM_BUILT_IN_LIST_BOXES = 100;
  /// Value of getSearchTypeForThisMaterial for a material that takes part.
  static constexpr int TAKES_PART = 3;
  /// Both filler limits are raised by this much.
  static constexpr double FILLER_RAISE = 0.001;

  struct Options {
    bool saltsByWeightPercent = false;     ///< else the mol % part
    bool includeUnknownFiller = false;     ///< filled polymers of undefined filler content
    bool includeComplexOxides = false;     ///< the glass search takes complex oxides too
  };

  struct Result {
    std::vector<long> indices;  ///< in material order, at most `limit`
    bool filled = false;        ///< a filled-polymer search (ordered by filler)
    bool limitReached = false;
  };

  /// TAKES_PART when the material has a composition and the first built-in
  /// list box that holds it is marked for the composition search; else 0.
  /// `boxes` has NUM_BUILT_IN_LIST_BOXES entries (or more).
  static int getSearchTypeForThisMaterial(const FXArray<Material>& materials,
                                          const ListBoxStruct* boxes, long index);

  /// Runs the query (the dialog's composition query string) over the whole
  /// array; stops after `limit` hits.
  static Result run(const FXArray<Material>& materials, const ListBoxStruct* boxes,
                    const FXString& query, const Options& options, int limit);

  /// The part of a glass or salt composition that is compared, written with
  /// "(wt %)" either way; empty when the text has no single wt % and mol % pair.
  static FXString saltOrGlassPart(const FXString& composition, bool byWeightPercent);
  /// An alloy composition up to and including its one "(wt %)"; empty otherwise.
  static FXString weightPercentPart(const FXString& composition);

private:
  static const ListBoxStruct* listBoxOf(const ListBoxStruct* boxes, long index);
};
