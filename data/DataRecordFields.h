// The identity setters a data file may call on a material record.
#pragma once

#include "data/DataBuilderArgs.h"

class Material;

class DataRecordFields {
public:
  struct Field {
    const char* name;
    const char* signature;  // 's' text, 'n' number per argument
    void (*set)(Material& M, DataBuilderArgs& a);  ///< takes the text arguments over
  };

  /// The field of that index (the order of DataRecordFields.def), or nullptr.
  static const Field* field(int index);
  static int count();
};
