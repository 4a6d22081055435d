// The normal-axis arrow of ribs and slots.
#include "sweep/QARPrtSweepNormalAxisInvertor.h"

QARPrtSweepNormalAxisInvertor::QARPrtSweepNormalAxisInvertor() = default;

QARPrtSweepNormalAxisInvertor::~QARPrtSweepNormalAxisInvertor() = default;
