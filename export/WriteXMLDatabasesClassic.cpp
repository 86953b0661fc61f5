// The ZADAR Classic material file: APDL commands that define each
// material's properties for the runtime material number _MATL.
#include "export/WriteXMLDatabases.h"

#include "catalog/DefinePropNames.h"

#include "catalog/GlobalUnits.h"
#include "catalog/UnitsDefinitions.h"
#include "catalog/UserLabels.h"
#include "export/ExportText.h"
#include "notes/ConstantsForNumberDecimals.h"

#include <vector>

namespace {

constexpr int DIGITS = ConstantsForNumberDecimals::VALUES_DECIMALS;
constexpr int VALUES_PER_LINE = 3;
constexpr int MAX_MATERIAL_NUMBER = 30000;

}  // namespace

FXString WriteXMLDatabases::getZadarClassicHeader(int materialNumber) {
  FXString s = "/COM, ZADAR MP FILE CLASSIC VERSION\n/NOP\n", line;
  if (materialNumber >= 1 && materialNumber <= MAX_MATERIAL_NUMBER) {
    line.format("_MATL=%d\n", materialNumber);
    s += line;
  } else {
    s += "/COM, _MATL IS THE ZADAR SPECIFIC VARIABLE PASSED AT RUNTIME WITH A SPECIFIC USER SPECIFIED VALUE.\n";
  }
  return s + "TBDEL, ALL, _MATL\nMPDEL, ALL, _MATL\n";
}

FXString WriteXMLDatabases::getZadarClassicGroups(const FXString& head, const double* v, int n,
                                                  bool temperatures) {
  FXString s, number;
  for (int k = 1; k <= n; ++k) {
    if (k % VALUES_PER_LINE == 1) {
      if (k > 1) s += "\n";
      number.format("%s, %d", head.text(), k);
      s += number;
    }
    if (temperatures)
      number.format(", %.2lf", v[k - 1]);
    else
      number.format(", %.*le", DIGITS, v[k - 1]);
    s += number;
  }
  return n > 0 ? s + "\n" : s;
}

FXString WriteXMLDatabases::getZadarClassicMaterial(const FXString& fullName, SolidWorksProp* records,
                                                    const OutputOptions::Formatting& formatting) {
  bool any = false;
  for (unsigned p : ZADAR_CLASSIC_PROPERTY_ORDER) any = any || records[p].getProp();
  if (!any) return "";
  auto plain = [&](const FXString& t) {
    return UserLabels::getLabel(UserLabels::PLAIN_TEXT_ENCODING, formatting, t);
  };
  UnitsDefinitions units;
  int slots[SolidWorksProp::NUM_ENTRIES];
  units.setAllUnits(slots);
  const FXString temperatureLabel = UnitsDefinitions::getTemperatureUnitLongLabels(
      __global_unitsIndexClass.getTemperatureUnits());

  FXString out = ExportText::classicComments("/COM, MATERIAL ", plain(fullName)), line;
  for (unsigned p : ZADAR_CLASSIC_PROPERTY_ORDER) {
    SolidWorksProp& r = records[p];
    if (!r.getProp()) continue;
    if (!r.getReference().empty())
      out += ExportText::classicComments("/COM reference: ", plain(r.getReference()));
    const FXString compo = !r.getPropertyComposition().empty() ? r.getPropertyComposition()
                                                               : r.getMainComposition();
    if (!compo.empty()) out += ExportText::classicComments("/COM composition: ", plain(compo));
    if (!r.getNote().empty()) out += ExportText::classicComments("/COM note: ", plain(r.getNote()));
    out += "/COM TEMP IN DEGREES " + temperatureLabel + "\n";
    if (p == DefinePropNames::MTE) {
      line.format("MP,REFT,_MATL,%.1lf\n", r.getMTErefT_userTemp());
      out += line;
    }
    out += "MPTEMP,,,,,,,,,,\n";
    r.setUnitsStr(UnitsDefinitions::getUnitLabel(p, slots));
    // A constant Poisson's ratio is one value at room temperature.
    const bool single = !r.getTempDependent();
    const int n = single ? 1 : r.getArraySize();
    std::vector<double> t(n), v(n);
    for (int i = 0; i < n; ++i) {
      t[i] = single ? r.get_setRT_userTemp() : r.getTemperature(i);
      v[i] = single ? r.getRTvalue() : r.getValue(i);
    }
    out += getZadarClassicGroups("MPTEMP", t.data(), n, true);
    out += ExportText::classicComments("/COM, data is in units of ", r.getUnitsStr());
    out += getZadarClassicGroups("MPDATA, " + ExportText::classicLine(r.getXYZStr()) + ", _MATL",
                                 v.data(), n, false);
  }
  return out;
}
