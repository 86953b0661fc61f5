// Mixed-kind warnings and titles of the multi-curve plot.
#include "plot/MultiPlotTypeWarnings.h"

#include "base/Utilities_zrk1.h"
#include "notes/ConstantsForCreepFatigueData.h"
#include "notes/ConstantsForRefractiveIndexData.h"

namespace {
using C = ConstantsForCreepFatigueData;
using R = ConstantsForRefractiveIndexData;

// Reads the note of each drawn curve, sorts the curves into kinds by the phrases the notes
// contain, and from that picks axis titles and a warning. classify chooses one helper by property
// number, and the helper fills a Result that starts out empty. A kind's own title needs every
// curve to agree, while a mixture brings the warning. Nothing is kept between calls.
constexpr int FATIGUE_SN = 6, FATIGUE_EN = 14, STRAIN_TIME = 30, CREEP = 39, TRANSMISSION = 49;
constexpr int MIN_CREEP_RATE = 51;

bool names(const FXString& note, const FXString& text) { return note.find(text) >= 0; }

// The tests run in order, so a note naming two kinds counts once, under the first, and the four
// counts add up to the number of curves.
void classifyStrain(int property, const FXArray<PlotData>& drawn, MultiPlotTypeWarnings::Result& r) {
  int plastic = 0, creep = 0, total = 0, other = 0;
  for (FXint i = 0; i < drawn.no(); ++i) {
    const FXString note = drawn[i].getNote();
    if (names(note, C::PLASTIC_STRAIN_CREEP_NOTE.text())) ++plastic;
    else if (names(note, C::CREEP_FROM_CREEP_RATE_DATA_LABEL.text())) ++creep;
    else if (names(note, C::TOTAL_STRAIN_CREEP_NOTE())) ++total;
    else ++other;
  }
  // The mixed case is assumed first and withdrawn only when one count equals n. With 2 plastic and
  // 1 creep curve no count reaches 3, so title and warning stay mixed.
  r.warning = MultiPlotTypeWarnings::STRAIN_WARNING;
  FXString title = "Strain (mixed types)";
  const int n = drawn.no();
  if (other == 0) {
    if (n == plastic) title = "Plastic Strain", r.warning.clear();
    else if (n == creep) title = "Creep Strain", r.warning.clear();
    else if (n == total) title = "Total Strain", r.warning.clear();
  }
  // Only the creep property takes the title; for strain against time just the warning is used.
  if (property == CREEP) r.xTitle = title;
}

void classifyFatigue(int property, const FXArray<PlotData>& drawn, const FXString& defaultYTitle,
                     MultiPlotTypeWarnings::Result& r) {
  int recorded = -1;
  bool same = true;
  for (FXint i = 0; i < drawn.no(); ++i) {
    const int t = MultiPlotTypeWarnings::fatigueKind(property, drawn[i].getNote());
    // The first curve sets the kind the others are compared with. If its note names none, the
    // result is mixed even when all the others are alike.
    if (i == 0) {
      recorded = t;
      if (t < 0) same = false;
    } else if (t != recorded) {
      same = false;
    }
  }
  r.yTitle = defaultYTitle;
  const FXint open = defaultYTitle.find('(');
  // The closing bracket stays in the units: "Stress (MPa)" gives "MPa)", so only " (" has to be
  // put back in front below.
  const FXString units = open >= 0 ? defaultYTitle.mid(open + 1, defaultYTitle.length()) : FXString();
  if (same && recorded >= 0) {
    const FXString kind = property == FATIGUE_SN ? C::getFatigueType((C::Fatigue_SN_Types)recorded)
                                                 : C::getFatigueType((C::Fatigue_eN_Types)recorded);
    r.yTitle = Utilities_zrk1::capitalizationFirstLetterOfEachWord(kind);
    if (property == FATIGUE_SN || !units.empty()) r.yTitle += " (" + units;
  }
  if (!same) r.warning = property == FATIGUE_SN ? MultiPlotTypeWarnings::STRESS_WARNING
                                                : MultiPlotTypeWarnings::STRAIN_WARNING;
}

void classifyTransmission(const FXArray<PlotData>& drawn, MultiPlotTypeWarnings::Result& r) {
  int internal = 0, external = 0, unknown = 0;
  for (FXint i = 0; i < drawn.no(); ++i) {
    const FXString note = drawn[i].getNote();
    if (names(note, R::INTERNAL_TRANSMISSION.text())) ++internal;
    else if (names(note, R::EXTERNAL_TRANSMISSION.text())) ++external;
    else if (names(note, R::UNKNOWN_TRANSMISSION.text())) ++unknown;
  }
  // A note naming none of the three kinds is not counted, so no count can reach n and the plot is
  // reported as mixed.
  const int n = drawn.no();
  if (n == internal) r.yTitle = "Internal Transmission";
  else if (n == external) r.yTitle = "External Transmission";
  else if (n == unknown) r.yTitle = "Unknown Transmission";
  else r.yTitle = "Mixed Transmission Types", r.warning = MultiPlotTypeWarnings::TRANSMISSION_WARNING;
}
}  // namespace

// The number returned is an index into the kinds of that property, so it has a meaning only
// together with the property. The lowest matching index wins.
int MultiPlotTypeWarnings::fatigueKind(int property, const FXString& note) {
  if (property == FATIGUE_SN) {
    for (int k = 0; k < C::NUM_SN_TYPES; ++k)
      if (names(note, C::getFatigueType((C::Fatigue_SN_Types)k))) return k;
  } else if (property == FATIGUE_EN) {
    for (int k = 0; k < C::NUM_EN_TYPES; ++k)
      if (names(note, C::getFatigueType((C::Fatigue_eN_Types)k))) return k;
  }
  return -1;
}

MultiPlotTypeWarnings::Result MultiPlotTypeWarnings::classify(int property, const FXArray<PlotData>& drawn,
                                                              const FXString& defaultYTitle) {
  Result r;
  switch (property) {
    case STRAIN_TIME: case CREEP: classifyStrain(property, drawn, r); break;
    case MIN_CREEP_RATE:
      r.xTitle = Utilities_zrk1::capitalizationFirstLetterOfEachWord(C::MINIMUM_CREEP_RATE.text()) + " (1/s)";
      break;
    case FATIGUE_SN: case FATIGUE_EN: classifyFatigue(property, drawn, defaultYTitle, r); break;
    case TRANSMISSION: classifyTransmission(drawn, r); break;
    default: break;
  }
  return r;
}
