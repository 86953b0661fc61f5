// Label markup (formulas, stresses, lengths, temperatures, numbers) rendered
// for every encoding and every choice of the label options.
#include "catalog/UserLabels.h"
#include "fuzz/FuzzInput.h"

// The results are discarded, so a run fails only if a conversion itself crashes, hangs or trips a
// sanitizer. The order of the choice calls fixes which leading byte sets which option; reordering
// them changes what saved inputs mean.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  FuzzInput in(data, size);
  const UserLabels::Encoding encoding = UserLabels::Encoding(in.choice(4));
  OutputOptions::Formatting f;
  f.tempUnitsToUseInLabels =
      UserOptionsEnums::TemperatureLabelUnits(in.choice(UserOptionsEnums::NUM_TEMPERATURE_LABEL_UNITS));
  // The choice yields only 0 to 4, so this table maps it to the enum: a byte of 9 gives 9 % 5 = 4,
  // hence AS_ENTERED_IN_DATABASE.
  const int lengthOrders[] = {0, 1, 2, 3, UserOptionsEnums::AS_ENTERED_IN_DATABASE};
  f.outputOrderTypeForLabelsNoteInchMM = UserOptionsEnums::LengthOrder(lengthOrders[in.choice(5)]);
  f.outputOrderTypeForLabelsNoteStress = UserOptionsEnums::StressOrder(in.choice(4));
  f.powerOfTenTypeForLabelsNotes = UserOptionsEnums::PowerOfTenType(in.choice(4));
  const bool skipUnitConversions = in.choice(2) == 1;
  // Taken after the last choice, since rest() returns whatever bytes remain; it is empty for short
  // inputs.
  const FXString text = in.rest();

  UserLabels::getLabel(encoding, f, text, skipUnitConversions);
  UserLabels::getCompoWithSubScripts(encoding, text);
  UserLabels::convertCrystallographicString(encoding, text);
  UserLabels::convertStressString(f.outputOrderTypeForLabelsNoteStress, text);
  if (encoding != UserLabels::PLAIN_TEXT_ENCODING) UserLabels::convertSingle_CC_ChemicalName(encoding, text);
  return 0;
}
