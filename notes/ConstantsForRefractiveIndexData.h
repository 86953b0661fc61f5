// Refractive-index and optical-transmission notes and spectral lines.  The
// constants come from notes/catalog/ConstantsForRefractiveIndexData.txt.
#pragma once

#include "notes/ConstantsForRefractiveIndexDataConstants.h"

class ConstantsForRefractiveIndexData : public ConstantsForRefractiveIndexDataConstants {
public:
  ConstantsForRefractiveIndexData() {}
  ~ConstantsForRefractiveIndexData() {}

  // "measured at 589.3 nm"; UNKNOWN_WAVELENGTH_NM (within 0.1) gives
  // "measured at an unknown wavelength".
  static FXString getRIwavelengthLabelNote(double nm);
  static FXString getRIwavelengthLabelNote(int nm);

  // "glass code: <code>"; from d- and e-codes "glass code: 517642 (d)",
  // "glass codes: 517642 (d), 518640 (e)", empty when both are 0.
  static FXString getGlassCodeStr(FXString code);
  static FXString getGlassCodeStr(unsigned long dCode, unsigned long eCode);

private:
  static bool isUnknownWavelength(double nm);
};
