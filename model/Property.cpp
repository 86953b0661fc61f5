#include "model/Property.h"

#include <new>

Property::Property(int id, bool userMat) : availability(false), isUserMat(userMat), propertyId(id) {}

Property::Property(int id, int phase, const SharedText& phaseName, int orientation,
                   const SharedText& orientationName, bool userMat)
    : Property(id, userMat) {
  setAvailability(phase, phaseName, orientation, orientationName);
}

Property::~Property() { deletePhases(); }

Property& Property::operator=(const Property& other) {
  if (this != &other) copy(other);
  return *this;
}

void Property::deletePhases() {
  for (int i = 0; i < phases.used(); ++i) delete phases.get(i);
  phases.clear();
}

void Property::deletePhase(int q) {
  delete phases.get(q);
  phases.set(q, nullptr);
}

void Property::zeroLocals() {
  availability = false;
  isUserMat = false;
  propertyId = 0;
  phases.clear();
}

bool Property::setAvailability(int phase, const SharedText& phaseName, int orientation,
                               const SharedText& orientationName) {
  if (!phases.isValidIndex(phase)) return false;
  if (orientation != -1 && !Phase::SlotArrayOfOrientations::isValidIndex(orientation)) return false;
  availability = true;
  Phase* existing = phases.get(phase);
  if (orientation == -1) {
    if (!existing) {
      existing = new (std::nothrow) Phase(propertyId, isUserMat);
      if (!existing) return false;
      if (!phases.set(phase, existing)) {
        delete existing;
        return false;
      }
    }
    existing->setName(phaseName);
    return true;
  }
  if (existing) {
    existing->addOrientation(orientation, orientationName, isUserMat);
    existing->setName(phaseName);
  } else {
    existing = new (std::nothrow) Phase(propertyId, phaseName, orientation, orientationName, isUserMat);
    if (!existing) return false;
    if (!phases.set(phase, existing)) {
      delete existing;
      return false;
    }
  }
  return existing->getOrientation(orientation) != nullptr;
}

void Property::copy(const Property& other) {
  if (this == &other) return;
  deletePhases();
  propertyId = other.propertyId;
  isUserMat = other.isUserMat;
  for (int i = 0; i < other.phases.used(); ++i) {
    const Phase* source = other.phases.get(i);
    if (!source) continue;
    if (source->hasOrientationEntries()) {
      for (int j = 0; j < source->orientations.used(); ++j) {
        const Orientation* sourceOrientation = source->orientations.get(j);
        if (!sourceOrientation) continue;
        if (!setAvailability(i, source->name, j, sourceOrientation->name)) return;
        phases.get(i)->getOrientation(j)->copy(*sourceOrientation);
      }
    } else {
      if (!setAvailability(i, source->name, -1, SharedText())) return;
      phases.get(i)->copy(*source);
    }
  }
}
