// Strain rate and true strain at the onset of necking of a stress-strain
// curve, as handed to the data-entry operations.
#pragma once

class StressStrainMetaData {
public:
  double strainRate;
  double trueStrainAtNecking;

  StressStrainMetaData(double rate, double neckingStrain)
      : strainRate(rate), trueStrainAtNecking(neckingStrain) {}

  double getStrainRate() const { return strainRate; }
  double getTrueStrainAtNecking() const { return trueStrainAtNecking; }
};
