/*
 * Turns fatigue kinds into their wording and finds that wording again in notes and data-set texts.
 * Two text tables serve both directions: getFatigueType() indexes them by kind, while the counters
 * and getYaxisLabel() search a text for their entries. S-N searches go through namesSNKind(),
 * because one stress wording contains another.
 */
#include "notes/ConstantsForCreepFatigueData.h"

#include "base/Utilities_zrk1.h"

namespace {
// Indexed by Fatigue_SN_Types, so the order must follow the enumeration and the length
// NUM_SN_TYPES.
const char* const SN_TEXTS[] = {"maximum stress", "stress amplitude", "stress range",
                                "equivalent stress amplitude"};
// Same rule for Fatigue_eN_Types and NUM_EN_TYPES. No entry is part of another, so a plain search
// is enough here.
const char* const EN_TEXTS[] = {"maximum strain",           "total strain amplitude",
                                "total strain range",       "plastic strain amplitude",
                                "plastic strain range",     "elastic strain amplitude",
                                "elastic strain range",     "equivalent strain amplitude",
                                "equivalent strain range"};

bool occursIn(const FXString& text, const char* what) { return text.find(what) >= 0; }
}  // namespace

const FXString& ConstantsForCreepFatigueData::TOTAL_STRAIN_CREEP_NOTE() {
  static const FXString text("total (plastic + elastic) strain");
  return text;
}

FXString ConstantsForCreepFatigueData::getFatigueType(Fatigue_SN_Types kind) {
  int k = int(kind);
  return (k >= 0 && k < NUM_SN_TYPES) ? FXString(SN_TEXTS[k]) : FXString("unknown");
}

FXString ConstantsForCreepFatigueData::getFatigueType(Fatigue_eN_Types kind) {
  int k = int(kind);
  return (k >= 0 && k < NUM_EN_TYPES) ? FXString(EN_TEXTS[k]) : FXString("unknown");
}

// "stress amplitude" is part of "equivalent stress amplitude": it counts
// only in a text that does not name the equivalent amplitude.
bool ConstantsForCreepFatigueData::namesSNKind(const FXString& text, int kind) {
  if (!occursIn(text, SN_TEXTS[kind])) return false;
  return kind != SN_STRESS_AMPLITUDE || !occursIn(text, SN_TEXTS[SN_EQUIVALENT_STRESS_AMPLITUDE]);
}

// A note with "equivalent stress amplitude" alone gives 1, not 2, as the plain amplitude inside it
// is not counted.
int ConstantsForCreepFatigueData::num_SN_LabelInNote(FXString note) {
  int n = 0;
  for (int k = 0; k < NUM_SN_TYPES; ++k) n += namesSNKind(note, k) ? 1 : 0;
  return n;
}

int ConstantsForCreepFatigueData::num_eN_LabelInNote(FXString note) {
  int n = 0;
  for (int k = 0; k < NUM_EN_TYPES; ++k) n += occursIn(note, EN_TEXTS[k]) ? 1 : 0;
  return n;
}

FXString ConstantsForCreepFatigueData::getYaxisLabel(int property, FXString stressUnits, FXString text1,
                                                     FXString text2) {
  FXString title;
  if (property == 6) {
    title = "Stress (" + stressUnits + ")";
    // The plain amplitude is dropped when either text names the equivalent
    // one, so the title never reads "Amplitude Amplitude".
    bool equivalent = occursIn(text1, SN_TEXTS[SN_EQUIVALENT_STRESS_AMPLITUDE]) ||
                      occursIn(text2, SN_TEXTS[SN_EQUIVALENT_STRESS_AMPLITUDE]);
    // Each kind found replaces the word "Stress" by a wording that contains it again, so kinds
    // build on each other: "Stress (MPa)" becomes "Maximum Stress (MPa)" and, if a range is named
    // too, "Maximum Stress Range (MPa)".
    for (int k = 0; k < NUM_SN_TYPES; ++k) {
      if (k == SN_STRESS_AMPLITUDE && equivalent) continue;
      if (namesSNKind(text1, k) || namesSNKind(text2, k))
        title.substitute("Stress", Utilities_zrk1::capitalizationFirstLetterOfEachWord(SN_TEXTS[k]));
    }
  } else if (property == 14) {
    // No unit is added for strain; the title stays "Strain" when neither text names a kind.
    title = "Strain";
    for (int k = 0; k < NUM_EN_TYPES; ++k) {
      if (occursIn(text1, EN_TEXTS[k]) || occursIn(text2, EN_TEXTS[k]))
        title.substitute("Strain", Utilities_zrk1::capitalizationFirstLetterOfEachWord(EN_TEXTS[k]));
    }
  }
  return title;
}
