// The defeaturings the part's factory makes: inserted like every factory feature, on the part's
// current feature (null when the factory refuses), at the level of ModifDefeaturing a test asked.
#pragma once

#include "qar/features/spec.h"

QARISpecObject_var QARInsertDefeaturing(QARSpecObject& part, bool volumeContext);
