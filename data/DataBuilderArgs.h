// The evaluated arguments of one builder or setter call of a data file.
#pragma once

#include <vector>

#include "widgets/FoxCompat.h"

class DataBuilderArgs {
public:
  void clear() {
    texts_.clear();
    numbers_.clear();
    kinds_.clear();
  }
  void addText(const FXString& s) {
    kinds_.push_back('s');
    texts_.push_back(s);
    numbers_.push_back(0.0);
  }
  void addNumber(double v) {
    kinds_.push_back('n');
    texts_.push_back(FXString());
    numbers_.push_back(v);
  }
  const FXString& text(int i) const { return texts_[i]; }
  double number(int i) const { return numbers_[i]; }
  int integer(int i) const { return (int)numbers_[i]; }
  /// "s" and "n" letters of the arguments, in order.
  const std::vector<char>& kinds() const { return kinds_; }

private:
  std::vector<FXString> texts_;
  std::vector<double> numbers_;
  std::vector<char> kinds_;
};
