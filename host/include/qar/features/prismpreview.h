// What a prism's preview asks of the prism before anything is built.
#pragma once

#include "qar/objectmodeler.h"

// Whether the feature is a prism (it answers as one) with nothing to preview, as its prism
// interface's CanBePreviewed answers; a feature that does not answer as a prism is not refused.
// Where the host's own prism would answer, the answer is read without making it for the question.
bool QARPrtPrismRefusesPreview(QARBaseUnknown* feature);
