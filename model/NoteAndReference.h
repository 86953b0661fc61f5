// Turns the stored note and reference of a data set into the texts a user
// reads: the display note (test conditions worked out from the property and
// the data set's values, the material's characteristic temperatures, the
// stored note and the caller's text) and the shown reference (citations
// joined by "; ", titles quoted, unmarked or cut out).
#pragma once

#include "catalog/UserLabels.h"
#include "model/BlockOfData.h"
#include "model/LMP_info.h"
#include "base/TextConstant.h"
#include "base/FoxCompat.h"

class NoteAndReference {
public:
  static constexpr TextConstant REF_SEP_CHAR{"; "};             ///< between citations as shown
  static constexpr TextConstant REF_SEP_CHAR_SEEN_IN_UI{"; "};  ///< what getNumOfReferences counts
  static constexpr TextConstant LEFT_SYM{"TT("};                ///< opens the title of a cited work
  static constexpr TextConstant RIGHT_SYM{")TT"};               ///< closes it
  static constexpr double MIN_Tg_Tmp_Tsol_Tliq_Tbp = 0.1;       ///< shown only above this (kelvin)

  /// "|||", the separator between citations in a stored reference; built on
  /// first use, safe from any start-up initialiser.
  static const FXString& getReferenceSeparator();
  static FXString getRefSepChar() { return REF_SEP_CHAR; }
  /// Number of "; " in a shown reference plus 1.
  static int getNumOfReferences(const FXString& shownReference);

  /// The shown reference.  With showTitles the titles are kept, between
  /// double quotes (quoteTitles) or unmarked, and chemical formulas are
  /// rendered; without it each title is cut with its markers and the ", "
  /// after it (unbalanced title markers leave the citations as they are).
  static FXString getReference(FXString reference, bool showTitles, bool quoteTitles,
                               UserLabels::Encoding encoding);

  /// The shown reference of a data set; "" when there is none.
  static FXString getReference(const BlockOfData* data, bool showTitles, bool quoteTitles,
                               UserLabels::Encoding encoding);

  /// "Tg = $$350.0K$$, Tmp = $$600.0K$$" for the temperatures above 0.1 K.
  static FXString getTgTmpTsolTliqTbpString(double Tg, double Tmp, double Tsol, double Tliq,
                                            double Tbp);

  /// The display note of a data set (empty when there is none).  A user
  /// material's data set shows its stored note alone.
  static FXString getNote(const BlockOfData* data, LMP_info lmp, int propertyId, double Tg,
                          double Tmp, double Tsol, double Tliq, double Tbp,
                          const FXString& extraText, bool showTestTemperature);

private:
  static FXString cutTitles(const FXString& reference);
  static FXString conditionClause(const BlockOfData& data, const LMP_info& lmp, int propertyId,
                                  bool showTestTemperature);
  static FXString creepFatigueClause(const BlockOfData& data, const LMP_info& lmp, int propertyId,
                                     bool showTestTemperature);
  static void addStrainRateClauses(const BlockOfData& data, int propertyId,
                                   const FXString& storedNote, FXString& clause);
  static FXString testedAt(double refTemperatureK);
  static FXString strainRateText(double rate, const char* known, const char* unknown);
};
