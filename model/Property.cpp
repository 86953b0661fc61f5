#include "model/Property.h"

#include <new>

#include "model/DataSetOrder.h"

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
  // The data sets the record holds, and no other: a phase's own data set
  // behind its orientations, or one marked not available, is not kept.
  for (int i = 0; i < other.phases.used(); ++i) {
    const Phase* source = other.phases.get(i);
    if (!source) continue;
    DataSetOrder::walk(propertyId, i, *source, [&](const DataSetOrder::Level& level) {
      if (!level.orientationNode) {
        if (!setAvailability(i, source->name, -1, SharedText())) return false;
        phases.get(i)->copy(*source);
        return true;
      }
      if (!setAvailability(i, source->name, level.orientation, level.orientationNode->name)) return false;
      phases.get(i)->getOrientation(level.orientation)->copy(*level.orientationNode);
      return true;
    });
  }
}
