// The anchor-direction arrow of ribs and slots.
#include "sweep/QARPrtSweepAnchorAxisInvertor.h"

QARPrtSweepAnchorAxisInvertor::QARPrtSweepAnchorAxisInvertor() = default;

QARPrtSweepAnchorAxisInvertor::~QARPrtSweepAnchorAxisInvertor() = default;
