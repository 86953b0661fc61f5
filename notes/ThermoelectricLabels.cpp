/*
 * Assembles the note parts on charge carriers and sintering. The one-argument overloads turn a
 * missing value (zero or empty text) into an empty part, and joined puts the comma only between
 * two parts that both exist. The two-argument overloads rely on this and need no tests of their
 * own.
 */
#include "notes/ThermoelectricLabels.h"

#include "notes/PhaseOrientationNames.h"

namespace {
// Constant-initialised, so the label builders work at any time.
constexpr TextConstant CARRIER_CONC_UNITS_STR{"/cm^3"};
constexpr TextConstant CARRIER_MOBILITY_UNITS_STR{"cm^2/(V-s)"};
}  // namespace

FXString ThermoelectricLabels::mobilityPart(const FXString& number) {
  return number.empty() ? FXString() : "mobility = " + number + " " + CARRIER_MOBILITY_UNITS_STR;
}

FXString ThermoelectricLabels::joined(const FXString& concentrationPart, const FXString& mobility) {
  if (mobility.empty()) return concentrationPart;
  return concentrationPart.empty() ? mobility : concentrationPart + ", " + mobility;
}

FXString ThermoelectricLabels::getCarrierConcMobility(int mobility) {
  FXString n;
  return mobility == 0 ? FXString() : mobilityPart(n.format("%d", mobility));
}

FXString ThermoelectricLabels::getCarrierConcMobility(double m) {
  if (m == 0.0) return FXString();
  FXString t;
  // The precision falls as the size grows: 12500 gives 1.25e+04, 150.4 gives 150, 12.34 gives 12.3
  // and 1.234 gives 1.23. The branches must run from large to small, as each tests only its lower
  // limit.
  if (m > 9999.0) {
    t.format("%.2le", m).substitute(".00", "");
  } else if (m > 99.99) {
    t.format("%.0lf", m);
  } else if (m > 9.99) {
    t.format("%.1lf", m).substitute(".0", "");
  } else {
    t.format("%.2lf", m).substitute(".00", "");
    // Drops one trailing zero, so 1.50 becomes 1.5. The test for a point protects whole numbers:
    // 0.001 is already "0" here and would otherwise become empty.
    if (t.find('.') >= 0 && t[t.length() - 1] == '0') t.trunc(t.length() - 1);
  }
  return mobilityPart(t);
}

FXString ThermoelectricLabels::getCarrierConcMobility(FXString concentration) {
  return concentration.empty() ? FXString() : "carrier concentration = " + concentration + CARRIER_CONC_UNITS_STR;
}

FXString ThermoelectricLabels::getCarrierConcMobility(FXString concentration, int mobility) {
  return joined(getCarrierConcMobility(concentration), getCarrierConcMobility(mobility));
}

FXString ThermoelectricLabels::getCarrierConcMobility(FXString concentration, double mobility) {
  return joined(getCarrierConcMobility(concentration), getCarrierConcMobility(mobility));
}

FXString ThermoelectricLabels::getCarrierConcMobility(FXString concentration, FXString mobility) {
  return joined(getCarrierConcMobility(concentration), mobilityPart(mobility));
}

FXString ThermoelectricLabels::getSparkPlasmaSinteredLabel(int celsius, int megapascals, int minutes) {
  FXString label = PhaseOrientationNames::SPARK_PLASMA_SINTERED();
  FXString part;
  if (celsius > 0) {
    label += part.format(" at $$%dC$$", celsius);
    // The pressure joins with "and" after a temperature but opens with "at" when it stands alone.
    if (megapascals > 0) label += part.format(" and SS(%d MPa)SS", megapascals);
  } else if (megapascals > 0) {
    label += part.format(" at SS(%d MPa)SS", megapascals);
  }
  if (minutes > 0) label += part.format(" for %d minutes", minutes);
  return label;
}
