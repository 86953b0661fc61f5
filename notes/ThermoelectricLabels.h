// Note parts of thermoelectric and semiconductor samples: charge-carrier
// concentration and mobility, and spark-plasma-sintering conditions.
#pragma once

#include "notes/ThermoelectricLabelsConstants.h"

class ThermoelectricLabels : public ThermoelectricLabelsConstants {
public:
  ThermoelectricLabels() {}
  ~ThermoelectricLabels() {}

  // Mobility in cm^2/(V-s); 0 gives an empty text.
  static FXString getCarrierConcMobility(int mobility);
  static FXString getCarrierConcMobility(double mobility);
  // Concentration text, normally power-of-ten markup ("EE(6^18)EE"); empty gives empty.
  static FXString getCarrierConcMobility(FXString concentration);
  static FXString getCarrierConcMobility(FXString concentration, int mobility);
  static FXString getCarrierConcMobility(FXString concentration, double mobility);
  static FXString getCarrierConcMobility(FXString concentration, FXString mobility);

  // "spark plasma sintered at $$750C$$ and SS(50 MPa)SS for 30 minutes"; a
  // value of 0 or less leaves its part out.  Safe from any start-up initialiser.
  static FXString getSparkPlasmaSinteredLabel(int celsius, int megapascals, int minutes);

private:
  static FXString mobilityPart(const FXString& number);
  static FXString joined(const FXString& concentrationPart, const FXString& mobilityPart);
};
