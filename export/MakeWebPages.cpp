// Data-set entries and range texts of the listings.
#include "export/MakeWebPages.h"

#include "catalog/DefinePropNames.h"
#include "data/DataSetOrder.h"
#include "data/FunctionsForDataInput.h"

namespace {

using U = UserOptionsEnums;

constexpr long CARBON_INDEX = 5;
const char* const TESTED_AT = "tested at";
const char* const RT_VALUE = "room temperature value";

double toC(double k) { return k - 273.15; }
double toF(double k) { return (k - 273.15) * 1.8 + 32.0; }

// The kelvin-and-Celsius form prints whole Celsius values without ".0".
FXString cleanKelvinForm(FXString s) {
  s.substitute(FXString(".0 ") + MakeWebPages::DEGREE_ENTITY + "C",
               FXString(" ") + MakeWebPages::DEGREE_ENTITY + "C");
  s.substitute("-0 K", "0 K");
  return s;
}

FXString number(double x, double limit) {
  return FunctionsForDataInput::getValueAsStringWithCommas(x, limit, true);
}

// The range of one data set: temperatures, the x range, or the
// room-temperature remark.
template <typename Level>
FXString rangeOf(int p, const Level& level, bool larsonMiller, bool testedAt, int lmpMin,
                 int lmpMax) {
  const FXString sep = MakeWebPages::DATASET_LINE_SEPARATOR_TEXT;
  if (level.isSinglePointData()) return sep + " " + RT_VALUE;
  const double first = level.getTemperature(0);
  const double last = level.getTemperature(level.getNumEquation());
  if (DefinePropNames::isPropTemperatureDependent(p))
    return MakeWebPages::getTemperatureRangeString(p, first, last, U::C_AND_F, sep);
  if (larsonMiller) return MakeWebPages::getTemperatureRangeString(p, lmpMin, lmpMax, U::C_AND_F, sep);
  FXString r = testedAt ? FXString() : MakeWebPages::getTemperatureRangeString(
                                           p, level.getRefTemperatureK(), 0.0, U::C_AND_F, sep);
  return r + MakeWebPages::getRangeString(p, first, last, UserLabels::PLAIN_TEXT_ENCODING);
}

}  // namespace

FXString MakeWebPages::getDataSetsDescription(int p, long index, const Material& m,
                                              const FXString& name) {
  const Property* property = m.getAvailableProperty(p) ? m.getProperty(p) : nullptr;
  if (!property) return FXString();
  OutputOptions::Formatting plain = pageFormatting();
  plain.powerOfTenTypeForLabelsNotes = U::TIMES_TEN_SUPERSCRIPT;
  const FXString sep = DATASET_LINE_SEPARATOR_TEXT;
  FXString text, entry;
  for (int q = 0; q < property->phases.used(); ++q) {
    const Phase* phase = property->phases.get(q);
    if (!phase) continue;
    const FXString phaseName = phase->getName();
    const FXString phaseLabel = UserLabels::getLabel(plain, phaseName);
    if (DataSetOrder::readsOrientations(*phase)) {
      for (int j = 0; j < phase->orientations.used(); ++j) {
        const Orientation* o = phase->orientations.get(j);
        if (!o) continue;
        const FXString oName = o->getName();
        const bool testedAt = phaseName.find(TESTED_AT) >= 0 || oName.find(TESTED_AT) >= 0;
        const bool lmp = o->getEquationType() == EquationTypeEnums::LMP;
        const FXString range = UserLabels::getLabel(
            plain, rangeOf(p, *o, lmp, testedAt, o->getLMP_MinT(), o->getLMP_MaxT()));
        entry.format("%s: %s %s %s %s\t%s\n", (name + (o->isSinglePointData() ? "*" : "")).text(),
                     phaseLabel.text(), sep.text(), UserLabels::getLabel(plain, oName).text(),
                     range.text(), o->getDatasetUniqueIdentifierStr().text());
        text += entry + "\n";
      }
    } else {
      const bool testedAt = phaseName.find(TESTED_AT) >= 0;
      const FXString range = UserLabels::getLabel(plain, rangeOf(p, *phase, false, testedAt, 0, 0));
      entry.format("%s: %s %s\t%s\n", (name + (phase->isSinglePointData() ? "*" : "")).text(),
                   phaseLabel.text(), range.text(), phase->getDatasetUniqueIdentifierStr().text());
      text += entry + "\n";
    }
  }
  if (index == CARBON_INDEX) return "see Carbons";
  text.substitute(DEGREE_ENTITY, "");
  text.substitute("-0 C", "0 C");
  return text;
}

FXString MakeWebPages::getRangeString(int p, double x1, double x2, UserLabels::Encoding e) {
  const FXString prefix =
      e == UserLabels::HTML_ENCODING ? DATASET_LINE_SEPARATOR_WEB : DATASET_LINE_SEPARATOR_TEXT;
  FXString s;
  auto between = [&](double limit, const char* unitFirst, const char* unitLast) {
    s.format("%s %s%s to %s%s", prefix.text(), number(x1, limit).text(), unitFirst,
             number(x2, limit).text(), unitLast);
  };
  switch (p) {
    case 6: case 14: between(999, " cycles", " cycles"); break;
    case 4: case 12: case 35: case 36: case 39: between(999, "", " mm/mm strain"); break;
    case 34: case 51: between(999, "/s", "/s"); break;
    case 22: case 30: case 37: between(x2 < 10000 ? 10001 : 999, " h", " h"); break;
    case 41: case 42:
      s.format("%s %s to %s", prefix.text(), UserLabels::Hz_str(x1).text(),
               UserLabels::Hz_str(x2).text());
      break;
    case 45: case 49: {
      const bool micro = x1 > 999.99 && x2 > 999.99;
      auto wave = [&](double x) {
        FXString v;
        if (!micro) return v.format("%.0lf", x), v;
        v.format("%.*lf", 1, x / 1000.0);
        if (v.length() >= 2 && v.right(2) == ".0") v.format("%.0lf", x / 1000.0);
        return v;
      };
      const FXString unit = micro ? (e == UserLabels::HTML_ENCODING ? "&micro;" : "u") : "n";
      s.format("%s %s %sm to %s %sm", prefix.text(), wave(x1).text(), unit.text(), wave(x2).text(),
               unit.text());
      break;
    }
    default: break;
  }
  return s;
}

FXString MakeWebPages::getTemperatureRangeString(int p, double t1, double t2,
                                                 U::TemperatureLabelUnits u,
                                                 const FXString& prefix) {
  const char* d = DEGREE_ENTITY.text();
  const char* pre = prefix.text();
  FXString s;
  if (DefinePropNames::isPropTemperatureDependent(p)) {
    if (u == U::C_AND_F)
      s.format("%s %.0lf %sC to %.0lf %sC (%.0lf %sF to %.0lf %sF)", pre, toC(t1), d, toC(t2), d,
               toF(t1), d, toF(t2), d);
    else
      s.format("%s %.0lf K to %.0lf K (%.1lf %sC to %.1lf %sC)", pre, t1, t2, toC(t1), d, toC(t2), d);
  } else if (u == U::C_AND_F) {
    s.format("%s %.0lf %sC (%.0lf %sF)", pre, toC(t1), d, toF(t1), d);
  } else {
    s.format("%s %.0lf K (%.1lf %sC)", pre, t1, toC(t1), d);
  }
  return u == U::K_AND_C ? cleanKelvinForm(s) : s;
}

FXString MakeWebPages::getTemperatureRangeString(int, int t1, int t2, U::TemperatureLabelUnits u,
                                                 const FXString& prefix) {
  const char* d = DEGREE_ENTITY.text();
  FXString s;
  if (u == U::C_AND_F)
    s.format("%s %.0lf %sC to %.0lf %sC (%.0lf %sF to %.0lf %sF)", prefix.text(), toC(t1), d,
             toC(t2), d, toF(t1), d, toF(t2), d);
  else
    s.format("%s %d K to %d K (%.1lf %sC to %.1lf %sC)", prefix.text(), t1, t2, toC(t1), d, toC(t2), d);
  return u == U::K_AND_C ? cleanKelvinForm(s) : s;
}

OutputOptions::Formatting MakeWebPages::pageFormatting() {
  OutputOptions::Formatting f;
  f.tempUnitsToUseInLabels = U::C_AND_F;
  f.outputOrderTypeForLabelsNoteInchMM = U::MM_AND_INCH;
  f.outputOrderTypeForLabelsNoteStress = U::MPA_AND_KSI;
  f.powerOfTenTypeForLabelsNotes = U::BLANK_TIMES_TEN_SUPERSCRIPT;
  return f;
}
