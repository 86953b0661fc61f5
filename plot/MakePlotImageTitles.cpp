// Axis titles of plots, the Arrhenius titles, and the splitting of
// temperature, expansion-coefficient and note texts into drawn parts.
#include "catalog/DefinePropNames.h"
#include "catalog/UnitsDefinitions.h"
#include "catalog/UnitsNamesEnums.h"
#include "catalog/UserLabels.h"
#include "notes/ConstantsForCreepFatigueData.h"
#include "notes/ConstantsForPlasticsData.h"
#include "plot/MakePlotImage.h"
#include "base/Utilities_zrk1.h"

namespace {

using Level = GraphicsTextUtilities::TEXT_POSITION;

// Appends a part; past the caller's last entry the text joins that entry.
void addPart(int& count, FXString* parts, Level* levels, const FXString& text, Level level) {
  // A negative count is taken as an empty list, so callers may pass one to start afresh. The
  // arrays must hold MAX_TITLE_PARTS entries.
  if (count < 0) count = 0;
  if (count < MakePlotImage::MAX_TITLE_PARTS) {
    parts[count] = text;
    levels[count] = level;
    ++count;
  } else {
    // The joined text takes on the level of the last entry and its own is dropped, so a raised or
    // lowered part that comes too late is drawn like its neighbour; no text is lost.
    parts[count - 1] += text;
  }
}

// Serves both as the property number given to unitLabel and as an index into unitIndices, so a
// non-null array needs at least 53 entries.
constexpr int TEMPERATURE_UNIT_SLOT = 52;

FXString unitLabel(int property, const int* unitIndices) {
  return UnitsDefinitions::getUnitLabel(property, unitIndices);
}

// The property number alone picks the title, except for 39, where the note decides as well.
// Numbers without a case share the temperature title at the end.
FXString xTitleFor(int property, bool unicode, const int* unitIndices, const FXString& note) {
  using C = ConstantsForCreepFatigueData;
  switch (property) {
    case 4: case 12: return "Plastic True Strain";
    case 35: case 36: return "Engineering Strain";
    case 39:
      // The total strain note is tested first, so it wins where a note holds several of these
      // texts.
      if (note.find(C::TOTAL_STRAIN_CREEP_NOTE()) >= 0) return "Total Strain";
      if (note.find(C::PLASTIC_STRAIN_CREEP_NOTE.text()) >= 0 ||
          note.find(C::CREEP_FROM_CREEP_RATE_DATA_NOTE.text()) >= 0)
        return "Plastic Strain";
      return "Creep Strain";
    case 22: case 30: case 37: return "Time (h)";
    case 51: return Utilities_zrk1::capitalizationFirstLetterOfEachWord(C::MINIMUM_CREEP_RATE) + " (1/s)";
    case 6: case 14: return "Cycles";
    case 7: case 15: case 23: return "Magnetic Field Intensity - H (" + unitLabel(31, unitIndices) + ")";
    case 31: case 43: case 44: return "Magnetic Flux density - B (" + unitLabel(23, unitIndices) + ")";
    case 34: return "Shear rate (1/s)";
    case 41: case 42: return "Frequency (Hz)";
    case 45: case 49: return "Wavelength (nm)";
    default: break;
  }
  const FXString t = unitLabel(TEMPERATURE_UNIT_SLOT, unitIndices);
  // The first letter of the unit label is all that is used of it, and the bracket closed here is
  // the one the tag opens.
  FXString title = FXString(MakePlotImage::X_AXIS_TEMPERATURE_TAG) + t.left(1) + ")";
  if (unicode) title = UnitsNamesEnums::addDegreeSymbolTemperatureLabels(title);
  return title;
}

FXString subscriptP() { return "C" + UserLabels::getEncodingForSubScript_p(UserLabels::UNICODE_ENCODING); }

}  // namespace

// The unit text is finished before it joins the property name, because the letter swaps would
// otherwise also hit capitals in the name. The last switch then adjusts or replaces the joined
// title for single properties.
void MakePlotImage::getPlotAxisLabels(int property, bool unicode, const int* unitIndices,
                                      const FXString& phaseName, const FXString& orientationName,
                                      const FXString& note, FXString& xTitle, FXString& yTitle) {
  xTitle = xTitleFor(property, unicode, unitIndices, note);
  FXString u = unitLabel(property, unitIndices);
  if (DefinePropNames::propHasTemperatureInUnits(property)) {
    // Without unitIndices the value is 0 and the label keeps its letters. A value of 1 turns K
    // into C, and 2 turns F into R.
    const int t = unitIndices ? unitIndices[TEMPERATURE_UNIT_SLOT] : 0;
    if (t == 1) u.substitute('K', 'C');
    if (t == 2) u.substitute('F', 'R');
  }
  if (unicode) {
    // The whole label must match. It gets its lowered p in place of the degree signs, so its
    // capital C is not handed on as a temperature unit.
    if (u == UnitsNamesEnums::HEAT_CAPACITY_LABELS[4].str()) u.substitute("Cp", subscriptP());
    else u = UnitsNamesEnums::addDegreeSymbolTemperatureLabels(u);
  }
  yTitle = DefinePropNames::propName(5, property);
  if (u != UnitsNamesEnums::UNITLESS.str()) yTitle += " (" + convertPlotYunitsLabel(u) + ")";
  const FXString storage = ConstantsForPlasticsData::STORAGE_MODULUS.str();
  switch (property) {
    case 17: yTitle.substitute("Cp", subscriptP()); break;
    case 3: case 11:
      // Either name may carry the storage modulus text. The whole title is then replaced, unit
      // included, and ends in E' for 3 and G' for 11.
      if (phaseName.find(storage) >= 0 || orientationName.find(storage) >= 0)
        yTitle = Utilities_zrk1::capitalizationFirstLetterOfEachWord(storage) + (property == 3 ? " E'" : " G'");
      break;
    case 0:
      if (unicode) yTitle = UserLabels::getUnicodePropertyRadioButton(0, yTitle);
      break;
    case 6:
      // This replaces the title built above, so the unit is passed in again; 14 passes an empty
      // one.
      yTitle = ConstantsForCreepFatigueData::getYaxisLabel(6, unitLabel(6, unitIndices), phaseName,
                                                           orientationName);
      break;
    case 14: yTitle = ConstantsForCreepFatigueData::getYaxisLabel(14, "", phaseName, orientationName); break;
    // The symbol goes in front of the unit's bracket: "(T)" becomes "- B (T)". These properties
    // have H along the X axis, and the next group has the two swapped, so both groups must agree
    // with xTitleFor.
    case 7: case 15: case 23: yTitle.substitute("(", "- B ("); break;
    case 31: case 43: case 44: yTitle.substitute("(", "- H ("); break;
    default: break;
  }
}

FXString MakePlotImage::convertPlotYunitsLabel(const FXString& units) {
  FXString u = units;
  const FXString sub = GraphicsTextUtilities::SUB_START, end = GraphicsTextUtilities::SUB_END;
  // The f or m is wrapped in the subscript marks: "kgf/mm" becomes "kg", a lowered "f", then
  // "/mm". A label with kgf is not searched for pounds, while one without may have both lbf and
  // lbm changed.
  if (u.find("kgf") >= 0) {
    u.substitute("kgf", "kg" + sub + "f" + end);
  } else {
    u.substitute("lbf", "lb" + sub + "f" + end);
    u.substitute("lbm", "lb" + sub + "m" + end);
  }
  return u;
}

void MakePlotImage::getAxisLabelForArrheniusPlots(double factor, FXString& xTitle, bool& secondAxisShown,
                                                  FXString& secondAxisTitle) const {
  const PlotOptions& o = scales.options;
  const bool rankine = o.temperatureUnits == 2 || o.temperatureUnits == 3;
  // An Arrhenius axis runs over the inverse of absolute temperature, so the choice is between K
  // and R. Of the two closing brackets, the first ends the tag's and the second the one after the
  // slash.
  xTitle.format(rankine ? "%.0lf/(%sR))" : "%.0lf/(%sK))", factor, X_AXIS_TEMPERATURE_TAG);
  if (useUnicode && rankine) xTitle = UnitsNamesEnums::addDegreeSymbolTemperatureLabels(xTitle);
  secondAxisShown = o.showTemperatureScale2ndXaxisOnArrheniusPlots;
  static const char* const UNIT_FORMATS[4] = {"%s K)", "%s C)", "%s R)", "%s F)"};
  // A unit outside 0 to 3 falls back to 1, Celsius, which also keeps the table lookup below in
  // range.
  int unit = scales.secondAxisUnit < 0 || scales.secondAxisUnit > 3 ? 1 : scales.secondAxisUnit;
  // Absolute units give way to the everyday one of the same scale: R and F both give 3, K and C
  // both give 1.
  if (o.temperatureScale2ndXaxisOnArrheniusPlotsAlwaysCorF) unit = (unit == 2 || unit == 3) ? 3 : 1;
  secondAxisTitle.format(UNIT_FORMATS[unit], X_AXIS_TEMPERATURE_TAG);
}

void MakePlotImage::parseXaxisTemperatureLabelString(const FXString& title, int& count, FXString* parts,
                                                     Level* levels) const {
  if (useUnicode) {
    FXString t = UnitsNamesEnums::addDegreeSymbolTemperatureLabels(title);
    t.substitute("( ", "(");
    t.trim();
    addPart(count, parts, levels, t, GraphicsTextUtilities::NORMAL);
    return;
  }
  // The letters are tried in this order, not by position, so a title in R must hold no capital C
  // or F before or after its unit. A title with none of the three, such as one in K, stays in one
  // piece.
  int at = title.find('C');
  if (at < 0) at = title.find('F');
  if (at < 0) at = title.find('R');
  if (at < 0) {
    addPart(count, parts, levels, title, GraphicsTextUtilities::NORMAL);
    return;
  }
  // The blank kept before the unit letter is where the degree sign goes.
  FXString before = title.left(at);
  // For "T ( C)" the blank is dropped and the parts are "T (", a raised "o" and "C)".
  if (before.length() >= 2 && before[before.length() - 1] == ' ' && before[before.length() - 2] == '(')
    before.trunc(before.length() - 1);
  addPart(count, parts, levels, before, GraphicsTextUtilities::NORMAL);
  addPart(count, parts, levels, "o", GraphicsTextUtilities::SUPERSCRIPT);
  addPart(count, parts, levels, title.mid(at, title.length() - at), GraphicsTextUtilities::NORMAL);
}

void MakePlotImage::parseYaxisMteCteLabelString(const FXString& title, int& count, FXString* parts,
                                                Level* levels, bool& hasRaisedPart) const {
  hasRaisedPart = false;
  if (useUnicode) {
    FXString t = title;
    // CTE is spelt with a Z while the degree signs are added, so that its own C cannot be taken
    // for a unit.
    t.substitute("CTE", "ZTE");
    t = UnitsNamesEnums::addDegreeSymbolMteCteLabels(t);
    t.substitute("ZTE", "CTE");
    t.trim();
    addPart(count, parts, levels, t, GraphicsTextUtilities::NORMAL);
    return;
  }
  if (title.find("/C") >= 0 || title.find("/F") >= 0 || title.find("/R") >= 0) {
    // The split is at the first slash of the title: "CTE (1/C)" gives "CTE (1/ ", a raised "o" and
    // "C)". The flag tells the caller of the raised part; with Unicode the sign is within the text
    // and the flag stays false.
    const int slash = title.find('/');
    addPart(count, parts, levels, title.left(slash) + "/ ", GraphicsTextUtilities::NORMAL);
    addPart(count, parts, levels, "o", GraphicsTextUtilities::SUPERSCRIPT);
    addPart(count, parts, levels, title.mid(slash + 1, title.length() - slash - 1), GraphicsTextUtilities::NORMAL);
    hasRaisedPart = true;
    return;
  }
  addPart(count, parts, levels, title, GraphicsTextUtilities::NORMAL);
}

void MakePlotImage::parsePlotNoteString(bool lmpPlot, bool temperatureDependent, const FXString& note,
                                        int& count, FXString* parts, Level* levels) const {
  // Parts already in the list stay in front, and the final loop starts here so as not to change
  // their letters.
  const int start = count < 0 ? 0 : count;
  count = start;
  FXString text = note;
  const bool tref = note.find("Tref") >= 0;
  if (tref) {
    addPart(count, parts, levels, " T", GraphicsTextUtilities::NORMAL);
    addPart(count, parts, levels, "ref", GraphicsTextUtilities::SUBSCRIPT);
    addPart(count, parts, levels, " = ", GraphicsTextUtilities::NORMAL);
    // What follows the first equals sign is parsed further. Without one, find gives -1 and the
    // whole note follows the lowered "ref".
    const int eq = note.find('=');
    text = note.mid(eq + 1, note.length() - eq - 1);
  } else if (temperatureDependent || lmpPlot) {
    addPart(count, parts, levels, note, GraphicsTextUtilities::NORMAL);
    return;
  }
  const bool hasR = text.find(UserLabels::FATIGUE_R_STR.text()) >= 0;
  const bool hasKt = text.find(UserLabels::FATIGUE_KT_STR.text()) >= 0;
  // The R and Kt labels are masked by Q and $ while units are marked, since their capitals would
  // otherwise pass for Rankine and kelvin. The last loop puts the letters back.
  text.substitute(UserLabels::FATIGUE_R_STR.text(), "Q =");
  text.substitute(UserLabels::FATIGUE_KT_STR.text(), "$ =");
  if (useUnicode) {
    const int dollar = hasKt ? text.find('$') : -1;
    // The text is cut just after the first mask sign, so that the t can be a lowered part of its
    // own.
    if (dollar >= 0) {
      addPart(count, parts, levels, UnitsNamesEnums::addDegreeSymbolTemperatureLabels(text.left(dollar + 1)),
              GraphicsTextUtilities::NORMAL);
      addPart(count, parts, levels, "t", GraphicsTextUtilities::SUBSCRIPT);
      addPart(count, parts, levels, text.mid(dollar + 1, text.length() - dollar - 1),
              GraphicsTextUtilities::NORMAL);
    } else {
      addPart(count, parts, levels, UnitsNamesEnums::addDegreeSymbolTemperatureLabels(text),
              GraphicsTextUtilities::NORMAL);
    }
  } else {
    FXString current;
    for (int i = 0; i < text.length(); ++i) {
      const char c = text[i];
      if (c == 'C' || c == 'F' || c == 'R') {
        // A unit letter ends the run and takes three entries, the first of them empty if no text
        // came before. "Q = 0.1, 20 C" gives "Q = 0.1, 20 ", a raised " o" and "C".
        addPart(count, parts, levels, current, GraphicsTextUtilities::NORMAL);
        addPart(count, parts, levels, " o", GraphicsTextUtilities::SUPERSCRIPT);
        addPart(count, parts, levels, FXString(c, 1), GraphicsTextUtilities::NORMAL);
        current = FXString();
      } else if (c == 'K') {
        // A blank before every K, but not a second one.
        if (!(i > 0 && text[i - 1] == ' ')) current += " ";
        current += "K";
      } else if (c == '$' && hasKt) {
        // The K of Kt, with its t lowered.
        current.append(c);
        addPart(count, parts, levels, current, GraphicsTextUtilities::NORMAL);
        addPart(count, parts, levels, "t", GraphicsTextUtilities::SUBSCRIPT);
        current = FXString();
      } else {
        current.append(c);
      }
    }
    // A note that ends in a unit or in Kt leaves nothing over, and no empty part is added for it.
    if (!current.empty()) addPart(count, parts, levels, current, GraphicsTextUtilities::NORMAL);
  }
  for (int i = start; i < count; ++i) {
    // The masks stand in normal parts; raised and lowered ones hold just the fixed texts added
    // above.
    if (levels[i] != GraphicsTextUtilities::NORMAL) continue;
    if (hasR) parts[i].substitute('Q', 'R');
    if (hasKt) parts[i].substitute('$', 'K');
  }
}
