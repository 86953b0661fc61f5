/*
 * Sets the defaults of the sampling options and copies the record. Both assignments, the copy
 * constructor and the pointer form end in the copy that takes a reference, so a new field has to
 * be handled there and in the default constructor. The status reports whether the strings and the
 * member count checked out.
 */
#include "numeric/IterationOptions.h"

// Each default is paired with a count. A new field needs its own increment and a higher
// NUM_MEMBERS, or copies report a false status.
IterationOptions::IterationOptions() : status(true), numMembers(0) {
  makingPlotData = false;                        ++numMembers;
  abaqusStressStrainOutputTemperature = true;    ++numMembers;
  abaqusStressStrainOutputStrainRate = true;     ++numMembers;
  pointsPerDecadeForDataOutput = 20;             ++numMembers;
  strainIncrementForStressStrainData = 0.001;    ++numMembers;
  incrementForCreep_SR_FatigueData = 10000.0;    ++numMembers;
  incrementForLMP = 0.1;                         ++numMembers;
  incrementForWavelength = 10.0;                 ++numMembers;
  constantPoissonsRatio = DEFAULT_POISSONS_RATIO; ++numMembers;
  temperatureIncrementForData = 10.0;            ++numMembers;
  zadarPropertySpecifier = "X";                  ++numMembers;
  zadarMaterialNumber = "1";                     ++numMembers;
  propertyOrTemperatureFirst = 0;                ++numMembers;
  decimalSeparatorDataOutputFormat = 0;          ++numMembers;
}

// The default constructor must run first: copy compares numMembers, which it does not set itself.
IterationOptions::IterationOptions(const IterationOptions& other) : IterationOptions() {
  copy(other);
}

IterationOptions& IterationOptions::operator=(const IterationOptions& other) {
  if (this != &other) copy(other);
  return *this;
}

IterationOptions& IterationOptions::operator=(const IterationOptions* other) {
  copy(other);
  return *this;
}

void IterationOptions::copy(const IterationOptions* other) {
  if (other && other != this) copy(*other);
}

void IterationOptions::copy(const IterationOptions& other) {
  // Taken over first, so the checks below can only lower it; copying a failed record yields a
  // failed one.
  status = other.status;
  makingPlotData = other.makingPlotData;
  abaqusStressStrainOutputTemperature = other.abaqusStressStrainOutputTemperature;
  abaqusStressStrainOutputStrainRate = other.abaqusStressStrainOutputStrainRate;
  pointsPerDecadeForDataOutput = other.pointsPerDecadeForDataOutput;
  strainIncrementForStressStrainData = other.strainIncrementForStressStrainData;
  incrementForCreep_SR_FatigueData = other.incrementForCreep_SR_FatigueData;
  incrementForLMP = other.incrementForLMP;
  incrementForWavelength = other.incrementForWavelength;
  constantPoissonsRatio = other.constantPoissonsRatio;
  temperatureIncrementForData = other.temperatureIncrementForData;
  zadarPropertySpecifier = other.zadarPropertySpecifier;
  zadarMaterialNumber = other.zadarMaterialNumber;
  // Reads the strings back after assignment, so a copy that did not take shows in getStatus.
  if (zadarPropertySpecifier != other.zadarPropertySpecifier ||
      zadarMaterialNumber != other.zadarMaterialNumber)
    status = false;
  propertyOrTemperatureFirst = other.propertyOrTemperatureFirst;
  decimalSeparatorDataOutputFormat = other.decimalSeparatorDataOutputFormat;
  if (numMembers != NUM_MEMBERS) status = false;
}
