// Standard names of phases, orientations and test conditions that the data
// definitions give the slots of the data tree, and the version history that
// most data sets carry.
#pragma once

#include "base/TextConstant.h"
#include "base/FoxCompat.h"

class PhaseOrientationNames {
public:
  static constexpr TextConstant SOLID_PHASE{"solid"};
  static constexpr TextConstant LIQUID_PHASE{"liquid"};
  static constexpr TextConstant GAS_PHASE{"gas"};
  static constexpr TextConstant VAPOR_PHASE{"vapor"};
  static constexpr TextConstant FLUID_PHASE{"fluid"};
  static constexpr TextConstant CONDENSED_PHASE{"condensed phases"};
  static constexpr TextConstant ENTIRE_RANGE_VP{"entire range"};
  static constexpr TextConstant LIQUID_SOLID_PHASE{"liquid + solid"};
  static constexpr TextConstant SATURATED_LIQUID_PHASE{"saturated liquid"};
  static constexpr TextConstant SATURATED_VAPOR_PHASE{"saturated vapor"};
  static constexpr TextConstant DILUTE_GAS{"dilute gas"};
  static constexpr TextConstant IDEAL_GAS{"ideal gas"};
  static constexpr TextConstant FILAMENT_FUSION_PLASTICS{"fused filament fabrication"};
  static constexpr TextConstant LASER_POWDER_BED_FUSION{"laser powder bed fusion"};
  static constexpr TextConstant STOICHIOMETRIC{"stoichiometric"};
  static constexpr TextConstant NON_STOICHIOMETRIC{"non-stoichiometric"};
  static constexpr TextConstant MIXTURES{"mixtures"};
  static constexpr TextConstant DEFAULT_VERSION_HISTORY{"948"};

  // Built on first use; safe from any start-up initialiser.
  static const FXString& A_AXIS();
  static const FXString& B_AXIS();
  static const FXString& C_AXIS();
  static const FXString& POLYCRYSTAL();
  static const FXString& SPARK_PLASMA_SINTERED();
  static const FXString& AT_0p1_MPa_1_ATM();
};
