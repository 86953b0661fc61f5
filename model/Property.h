// The data of one property id of a material: up to 86 phases.
#pragma once

#include "model/Phase.h"
#include "model/PooledNode.h"
#include "model/SlotArray.h"
#include "base/FoxCompat.h"

class Property : public PooledNode<Property> {
public:
  static constexpr int MAX_PHASES = 86;

  bool availability;
  bool isUserMat;
  int propertyId;
  typedef SlotArray<Phase, MAX_PHASES> PhaseSlots;
  PhaseSlots phases;

  Property(int propertyId, bool isUserMat);
  Property(int propertyId, int phase, const SharedText& phaseName, int orientation,
           const SharedText& orientationName, bool isUserMat);
  Property(const Property&) = delete;
  Property& operator=(const Property& other);
  ~Property();

  /// Deep copy of the phases and orientations with their data sets.
  void copy(const Property& other);
  void zeroLocals();

  /// Makes the path to phase (0 to 85) and orientation (0 to 63, or -1 for
  /// the phase level) if it is missing and renames the phase; an index out
  /// of range changes nothing.  Returns whether the path stands.
  bool setAvailability(int phase, const SharedText& phaseName, int orientation,
                       const SharedText& orientationName);
  void setAvailability(bool available) { availability = available; }
  bool getAvailability() const { return availability; }

  /// The phase at q, or null; a const property gives it to read only.
  const Phase* getPhase(int phase) const { return phases.get(phase); }
  Phase* getPhase(int phase) { return phases.get(phase); }

  /// Deletes every phase.
  void deletePhases();
  /// Deletes the phase at q with everything under it.
  void deletePhase(int phase);
};
