// R ratio, e-N strain rate and stress concentration factor Kt of a fatigue
// curve, as handed to the data-entry operations.
#pragma once

#include "notes/ConstantsForCreepFatigueData.h"

class FatigueMetaData {
public:
  double Rratio;
  double eN_strain_rate;
  double Kt;

  FatigueMetaData(double r, double strainRate, double kt)
      : Rratio(r), eN_strain_rate(strainRate), Kt(kt) {}
  FatigueMetaData(double r, double strainRate)
      : FatigueMetaData(r, strainRate, ConstantsForCreepFatigueData::SMOOTH_UNNOTCHED_FATIGUE_KT) {}
  explicit FatigueMetaData(double r)
      : FatigueMetaData(r, ConstantsForCreepFatigueData::UNKNOWN_VALUE) {}

  double getRratio() const { return Rratio; }
  double get_eN_strain_rate() const { return eN_strain_rate; }
  double getKt() const { return Kt; }
};
