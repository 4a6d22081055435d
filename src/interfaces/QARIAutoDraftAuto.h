// QARIAutoDraftAuto: the automation interface of automatic drafts, through which macros drive the
// feature. The library declares it under its own identifier.
#pragma once

#include "qar/objectmodeler.h"

inline constexpr IID IID_QARIAutoDraftAuto = {
    0x5EF3C1E9, 0xD671, 0x45CB, {0x85, 0xBA, 0xBE, 0x14, 0x09, 0x13, 0x28, 0xE9}};

class QARIAutoDraftAuto : public QARBaseUnknown {
  QAR_DECLARE_INTERFACE(QARIAutoDraftAuto)
};
