/*
 * Writes the constant with two decimals, then again with fewer if it ends in zeros.
 */
#include "model/LMP_info.h"

FXString LMP_info::getConstantStr() const {
  FXString text;
  text.format("%.2lf", constant);
  if (text.find(".00") >= 0) {
    text.format("%.0lf", constant);
  } else if (text.length() > 0 && text[text.length() - 1] == '0') {
    text.format("%.1lf", constant);
  }
  return text;
}
