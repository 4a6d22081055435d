// Scalings: the entries this area makes in the host's class dictionary while the library loads.
#include "framework/registration/QARPrtRegistrations.h"
#include "scaling/QARPrtCreateScalingCom.h"
#include "scaling/QARPrtScalingEdit.h"

QAR_PRT_NAMED_CREATION(QARPrtCreateScalingCom);
QAR_PRT_BOA_EXTENSION(QARIEdit, QARPrtScalingEdit);
